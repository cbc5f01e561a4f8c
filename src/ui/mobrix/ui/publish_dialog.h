// "registerfrm": the publication window of the game-over window. The
// player's account comes from the account file; Send publishes the local
// seat's score without blocking the window, and a score that was recorded
// goes into the published register so that the game cannot be sent twice.
#pragma once

#include <QPointer>
#include <filesystem>
#include <functional>

#include "mobrix/engine/game.h"
#include "mobrix/online/online_settings.h"
#include "mobrix/online/score_publisher.h"
#include "mobrix/storage/game_register.h"
#include "mobrix/ui/widgets.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace mobrix::ui {

struct PublishPlaces {
  std::filesystem::path accountFile;  // "mbuser.dat"
  GameRegister published;
};

class PublishDialog : public BackgroundDialog {
  Q_OBJECT
 public:
  // `settings` supplies the server, the proxy and Remember; `keepRemember`
  // stores the check box's state when the window closes.
  PublishDialog(Game& game, OnlineSettings& settings, PublishPlaces places, std::function<void(bool)> keepRemember,
                QWidget* parent = nullptr);
  QPushButton* SendButton() const { return send_; }
  ScorePublisher& Publisher() { return publisher_; }

 signals:
  // A score was recorded: the game-over window disables its button.
  void Published();
  // The account button: the page of "registerURL" should be shown.
  void OpenPage(const QString& url);

 protected:
  void done(int result) override;

 private:
  QString T(const char* id) const { return QString::fromStdString(game_.Text(id)); }
  void Send();
  void OnFinished(const PublishOutcome& outcome);

  Game& game_;
  OnlineSettings& settings_;
  PublishPlaces places_;
  std::function<void(bool)> keepRemember_;
  ScorePublisher publisher_;
  QLineEdit* name_;
  QLineEdit* password_;
  QCheckBox* remember_;
  QPushButton* send_;
  QLabel* status_;
};

}  // namespace mobrix::ui
