// The analysis panel: for any turn of the game in progress, of a loaded
// saved game or of a GCG file opened for review, the best moves by the
// expert's equity with the move played marked. A click on a move shows it
// on the panel's board, over the position, without playing it. The turns
// of the game in progress follow it: after each move the list shows the
// latest turn.
#pragma once

#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

#include "mobrix/ai/leave_table.h"
#include "mobrix/ai/move_generator.h"
#include "mobrix/ai/review.h"
#include "mobrix/engine/game.h"

class QAction;
class QComboBox;
class QLabel;
class QTimer;
class QTreeWidget;

namespace mobrix::ui {

// The position of a turn with the tiles of one move drawn over it.
class MovePreview : public QWidget {
 public:
  explicit MovePreview(QWidget* parent);
  void Show(const Board& board, const std::optional<CandidateMove>& move);
  QSize sizeHint() const override { return {15 * 22 + 1, 15 * 22 + 1}; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  Board board_;
  std::optional<CandidateMove> move_;
};

class AnalysisPanel : public QWidget {
  Q_OBJECT
 public:
  AnalysisPanel(Game& game, QWidget* parent);
  // The game menu's entry that opens the panel.
  QAction* OpenAction() const { return open_; }
  // Reviews this history (a GCG file's) instead of the game in progress.
  void Review(const MoveHistory& history, int players);
  // Back to the game in progress.
  void FollowGame();
  // The turns listed, and the moves of the one shown.
  const std::vector<ReviewedTurn>& Turns() const { return turns_; }
  QTreeWidget* MoveList() const { return list_; }
  QComboBox* TurnChoice() const { return turnChoice_; }

 private:
  QString T(const char* id) const { return QString::fromStdString(game_.Text(id)); }
  bool Ready();
  // The game's rule set and squares, for replaying a history from the start.
  RuleSetFile GameLayout() const;
  void Reload();
  void ShowTurn(int index);
  void ShowMove();
  void OpenGcgFile();
  void Poll();

  Game& game_;
  QAction* open_ = nullptr;
  QComboBox* turnChoice_ = nullptr;
  QTreeWidget* list_ = nullptr;
  QLabel* note_ = nullptr;
  MovePreview* preview_ = nullptr;
  QTimer* poll_ = nullptr;
  MoveGenerator generator_;
  std::uint64_t dictionaryVersion_ = 0;
  LeaveTable leaves_;
  std::string leavesLanguage_;
  // The history reviewed: the game's (followed) or a file's.
  bool following_ = true;
  MoveHistory history_;
  int players_ = 2;
  bool stale_ = true;  // the game's history is to be reviewed again
  std::vector<ReviewedTurn> turns_;
};

}  // namespace mobrix::ui
