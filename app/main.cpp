// Mobrix: the desktop game.
#include <QApplication>
#include <QDir>
#include <QLocale>

#include "mobrix/engine/game.h"
#include "mobrix/ui/main_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  mobrix::StdRandom random;
  mobrix::SystemTime time;
  mobrix::SilentView startupView;  // answers for the game until the window exists
  mobrix::Game game(startupView, random, time);

  // The installation folder is the share/mobrix tree beside the program.
  QDir share(QCoreApplication::applicationDirPath());
  share.cd(QStringLiteral("../share/mobrix"));
  game.settings.Path = share.absolutePath().toStdString();
  game.settings.Language = QLocale::system().language() == QLocale::French ? 0 : 1;
  game.settings.Config = mobrix::DefaultConfigPath(game.settings.Path, game.settings.Language).string();
  game.LoadLanguages();

  mobrix::ui::MainWindow window(game);
  window.show();
  return app.exec();
}
