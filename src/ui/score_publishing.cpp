/*
 * Lets the player publish the score of a finished game from the game-over dialog. The online
 * settings are read once, when the object is built, from a settings store it owns. Each click on
 * the dialog's publish button opens a modal publishing dialog. The publishing dialog writes the
 * player's remember choice back into that same store.
 */
#include "mobrix/ui/score_publishing.h"

#include "mobrix/online/publication.h"
#include "mobrix/storage/settings_store.h"
#include "mobrix/ui/publish_dialog.h"

namespace mobrix::ui {

std::unique_ptr<QSettings> UserSettingsStore() {
#ifdef Q_OS_WIN
  // Windows keeps these settings in the native store, and other platforms keep them in an INI file
  // at the same file name.
  constexpr QSettings::Format kFormat = QSettings::NativeFormat;
#else
  constexpr QSettings::Format kFormat = QSettings::IniFormat;
#endif
  return std::make_unique<QSettings>(SettingsStore().FileName(), kFormat);
}

ScorePublishing::ScorePublishing(Game& game, std::unique_ptr<QSettings> store, QObject* parent)
    : QObject(parent), game_(game), store_(std::move(store)), settings_(ReadOnlineSettings(*store_)) {}

void ScorePublishing::Offer(GameOverDialog& dialog, QWidget* over, const WindowColours& colours) {
  QToolButton* button = dialog.PublishButton();
  // The button starts disabled when the game cannot be published, judged against the register of
  // scores already published.
  button->setEnabled(CanPublish(game_, PublishedRegister()));
  // The connection's context is the game-over dialog, so it ends with that dialog and the captured
  // reference does not outlive it.
  connect(button, &QToolButton::clicked, &dialog, [this, button, over, colours, &dialog] {
    PublishDialog publish(game_, settings_, {UserDataFolder() / "mbuser.dat", PublishedRegister()},
                          [this](bool remember) { WriteRemember(*store_, remember); }, &dialog);
    ApplyWindowColours(&publish, colours);
    // A successful publication disables the button, so the same score is not offered twice.
    connect(&publish, &PublishDialog::Published, button, [button] { button->setEnabled(false); });
    connect(&publish, &PublishDialog::OpenPage, this, &ScorePublishing::OpenPage);
    publish.adjustSize();
    publish.CentreOn(over);
    publish.exec();
  });
}

}  // namespace mobrix::ui
