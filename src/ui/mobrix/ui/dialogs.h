// The small windows of the game: the game-over window, the rules window,
// the duplicate round table and the message boxes with localised buttons.
#pragma once

#include <array>
#include <functional>

#include "mobrix/engine/game.h"
#include "mobrix/ui/pictures.h"
#include "mobrix/ui/widgets.h"

class QLabel;
class QMessageBox;
class QTableWidget;

namespace mobrix::ui {

// "frmgameover": who won, and the button that publishes the score (it
// starts disabled).
class GameOverDialog : public BackgroundDialog {
  Q_OBJECT
 public:
  GameOverDialog(const GameOverInfo& info, const QString& publishCaption, QWidget* parent = nullptr);
  QToolButton* PublishButton() const { return publish_; }

 private:
  QToolButton* publish_;
};

// The name of a square kind as a player knows it ("Double letter",
// "Triple word", a wall); empty for a plain square.
QString SquareName(const Game& game, int kind);

// The rule set of the game in play and what is left in the bag.
class RulesWindow : public BackgroundDialog {
  Q_OBJECT
 public:
  // The premium kinds in the order of the premium lines.
  static constexpr std::array<int, 4> kPremiumOrder = {LightBlue, DarkBlue, Pink, Red};

  RulesWindow(const Game& game, QWidget* parent = nullptr);
  // The pictures of the board's premium squares beside their lines; without
  // them, the plain colours the board falls back to.
  void SetPremiumPictures(const Pictures* pictures);
  QTableWidget* Grid() const { return grid_; }
  // The premium, bonus and option lines beside the grid.
  QStringList Lines() const { return lines_; }

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void FillGrid();
  void FillLines();
  const Game& game_;
  QTableWidget* grid_;
  QStringList lines_;
  std::array<QLabel*, 4> swatches_{};
};

// "duplicatefrm": the entries of a duplicate round; its button starts the
// next round. It is modal to the main window but does not block the caller.
class RoundTableWindow : public BackgroundDialog {
  Q_OBJECT
 public:
  RoundTableWindow(const Game& game, const RoundTable& table, std::function<void()> next, QWidget* parent = nullptr);
  // At the right edge of the main window, vertically centred on it.
  void PlaceBeside(const QWidget* main);
  // Closes it without starting a round (a new game, another table).
  void Dismiss() {
    closing_ = true;
    close();
  }

 protected:
  // Only its button closes it: the next round must be started from there.
  void closeEvent(QCloseEvent* e) override;
  void reject() override {}

 private:
  bool closing_ = false;
};

// Room a window frame takes beside its title: icon and buttons.
constexpr int kTitleBarExtras = 160;

// Makes a message box at least as wide as its title needs, so that the
// frame does not cut it.
void WidenForTitle(QMessageBox& box);

// Message boxes titled like the main window, with the localised button
// captions of the game.
class MessageBoxes {
 public:
  MessageBoxes(QWidget* parent, const Game& game) : parent_(parent), game_(game) {}
  void Inform(const QString& text) const;
  bool AskYesNo(const QString& question) const;

 private:
  QWidget* parent_;
  const Game& game_;
};

}  // namespace mobrix::ui
