// ui_prefs_screenshot FOLDER [INSTALLATION]
// Saves each page of the preferences in each language, over the real main
// window with the generated pictures and dictionaries of the build (or of
// the installation folder given), as FOLDER/prefs-<page>-<en|fr>.png.
#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <cstdio>

#include "fake_view.h"
#include "mobrix/ui/main_window.h"
#include "mobrix/ui/preferences_dialog.h"

// The program saves one picture per page per language, and each language gets its own Game, main
// window and dialog, so no state carries over between the two.
int main(int argc, char** argv) {
  using namespace mobrix;
  QApplication app(argc, argv);
  const QStringList args = app.arguments().mid(1);
  // Exit code 2 means the folder argument is missing, and code 1 means at least one picture could
  // not be written.
  if (args.isEmpty()) {
    std::fprintf(stderr, "usage: ui_prefs_screenshot FOLDER [INSTALLATION]\n");
    return 2;
  }
  QDir().mkpath(args[0]);
  SilentView silent;
  StdRandom random;
  SystemTime time;
  int failures = 0;
  for (int language : {1, 0}) {
    Game game(silent, random, time);
    // The second argument, if given, replaces the build's data folder.
    game.settings.Path = args.size() > 1 ? args[1].toStdString() : std::string(MOBRIX_SHARE_DIR);
    game.settings.UserFolder = QDir::tempPath().toStdString();
    game.settings.Language = static_cast<std::uint8_t>(language);
    // Config must be set before LoadRuleSet so the rule set matches the language. Language 1 is
    // saved as "en" and 0 as "fr".
    game.settings.Config = DefaultConfigPath(game.settings.Path, language).string();
    game.LoadLanguages();
    game.LoadDictionaries();
    game.LoadRuleSet();
    ui::MainWindow window(game);
    window.Sounds().SetMuted(true);
    window.show();
    window.ShowPreferences();
    ui::PreferencesDialog* dialog = window.Preferences();
    for (int page = 0; page < dialog->Pages()->count(); ++page) {
      dialog->Pages()->setCurrentIndex(page);
      // Pending events are processed so the newly chosen page is laid out before the grab.
      QApplication::processEvents();
      const QString file = QStringLiteral("%1/prefs-%2-%3.png")
                               .arg(args[0], QString::fromLatin1(ui::PreferencesDialog::kPageNames[page]),
                                    QString::fromLatin1(language ? "en" : "fr"));
      if (!dialog->grab().save(file)) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(file));
        ++failures;
      }
    }
    dialog->close();
  }
  return failures ? 1 : 0;
}
