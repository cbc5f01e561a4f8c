// Mobrix: the desktop game.
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QLocale>
#include <QTimer>
#include <memory>

#include "mobrix/ai/computer_seats.h"
#include "mobrix/ai/player_aids.h"
#include "mobrix/engine/game.h"
#include "mobrix/storage/game_register.h"
#include "mobrix/storage/settings_store.h"
#include "mobrix/ui/looks_store.h"
#ifdef MOBRIX_HAVE_LOBBY
#include "mobrix/ui/lobby_link.h"
#endif
#include "mobrix/ui/main_window.h"
#include "mobrix/ui/network_session.h"
#include "mobrix/ui/pictures.h"
#include "mobrix/ui/splash_window.h"

namespace {

// Both dictionary instances; the error text when no file can be used.
std::string LoadDictionaries(mobrix::Game& game) {
  std::string error = game.LoadDictionaries();
  return error.empty() ? error : game.Text("nodictionary") + "\n" + error;
}

// Answers for the game until the window exists, and keeps what the game had
// to say meanwhile (a chosen dictionary that gave way to the default).
class StartupView : public mobrix::SilentView {
 public:
  void ShowMessage(const std::string& text) override { said += (said.empty() ? "" : "\n") + text; }
  std::string said;
};

// The installation folder: the share/mobrix tree beside the program (a
// build, or an installation moved elsewhere), else the one of the prefix
// it was installed to.
QString InstallFolder() {
  QDir share(QCoreApplication::applicationDirPath());
  if (share.cd(QStringLiteral("../share/mobrix")) && share.exists(QStringLiteral("languages")))
    return share.absolutePath();
  return QStringLiteral(MOBRIX_INSTALLED_DATA);
}

std::string JoinLines(const std::string& a, const std::string& b) {
  return a.empty() ? b : b.empty() ? a : a + "\n" + b;
}

}  // namespace

int main(int argc, char** argv) {
#ifdef MOBRIX_HAVE_LOBBY
  // Qt WebEngine shares its graphics contexts with the windows.
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
#endif
  QApplication app(argc, argv);
  // The desktop's menu entry (mobrix.desktop) and its icon belong to this window.
  QGuiApplication::setDesktopFileName(QStringLiteral("mobrix"));
  const QStringList args = app.arguments();
  mobrix::StdRandom random;
  mobrix::SystemTime time;
  StartupView startupView;
  mobrix::Game game(startupView, random, time);

  game.settings.Path = InstallFolder().toStdString();
  // Nothing is written into the installation folder, which may be read only.
  game.settings.UserFolder = mobrix::UserDataFolder();
  QDir().mkpath(QString::fromStdString(game.settings.UserFolder.string()));
  game.settings.Language = QLocale::system().language() == QLocale::French ? 0 : 1;
  // The user's settings, before the language files; the system's language
  // is the default of a first run.
  mobrix::SettingsStore store;
  store.Read(game.settings);
  mobrix::ui::Looks looks;
  mobrix::ui::ReadLooks(store, looks);
  mobrix::TakeExpertSettings(game.settings, game.options);
  // "--language" is for this run only, as "--zoom" is: the store keeps
  // the language it had, unless another one is chosen in the preferences.
  std::uint8_t keptLanguage = game.settings.Language;
  std::string keptDefaultConfig = mobrix::DefaultConfigPath(game.settings.Path, keptLanguage).string();
  if (int i = args.indexOf(QStringLiteral("--language")); i >= 0 && i + 1 < args.size())
    game.settings.Language = args[i + 1].startsWith(QStringLiteral("fr")) ? 0 : 1;
  // The default rule set follows the language in use.
  if (game.settings.Config.empty() || game.settings.Config == keptDefaultConfig)
    game.settings.Config = mobrix::DefaultConfigPath(game.settings.Path, game.settings.Language).string();
  auto keepSettings = [&store, &game, &keptLanguage, &keptDefaultConfig] {
    mobrix::Settings kept = game.settings;
    if (kept.Language != keptLanguage &&
        kept.Config == mobrix::DefaultConfigPath(kept.Path, kept.Language).string())
      kept.Config = keptDefaultConfig;
    kept.Language = keptLanguage;
    return store.Write(kept);
  };

  std::unique_ptr<mobrix::ui::SplashWindow> splash;
  if (!args.contains(QStringLiteral("--no-splash"))) {
    QImage title(QString::fromStdString((game.settings.Path / "images" / "splash.bmp").string()));
    splash = std::make_unique<mobrix::ui::SplashWindow>(title, QStringLiteral("1.32"));
    splash->ShowNow();
  }

  // Told once the window is up: the language files and dictionaries that
  // could not be used.
  std::string startupError = game.LoadLanguages();
  startupError = JoinLines(startupError, LoadDictionaries(game));
  startupError = JoinLines(startupError, startupView.said);
  mobrix::ui::MainWindow window(game, looks);
  // A store that cannot be written is told once; the game goes on.
  bool toldUnwritable = false;
  auto written = [&](bool ok) {
    if (ok || toldUnwritable) return;
    toldUnwritable = true;
    window.ShowMessage(game.Text("settingsnotsaved") + "\n" + store.FileName().toStdString());
  };
  window.View()->settingsChanged = [&] { written(keepSettings()); };
  window.preferencesLinks.store = &store;
  window.preferencesLinks.written = written;
  window.preferencesLinks.languageChosen = [&] {
    keptLanguage = game.settings.Language;
    keptDefaultConfig = mobrix::DefaultConfigPath(game.settings.Path, keptLanguage).string();
  };
  // "--zoom PERCENT" for this run; the setting keeps its own value.
  if (int zoom = mobrix::ui::ZoomArgument(args)) window.SetZoom(zoom);
  // The computer seats; while the player waits for the duplicate search the
  // window keeps painting (user input waits, as the commands that wait do).
  mobrix::ComputerSeats computer(game);
  computer.processEvents = [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); };
  game.SetComputerPlayer(&computer);
  // The player aids search with the computer's word graph.
  mobrix::PlayerAids aids(game, computer);
  window.SetAids(aids);
  // Hosting and joining network games from this window.
  mobrix::ui::NetworkSession network(game, window);
#ifdef MOBRIX_HAVE_LOBBY
  new mobrix::ui::LobbyLink(window, game);  // owned by the window
#endif
  game.LoadRuleSet();
  window.Changed(mobrix::kViewAll);
  window.show();
  // The splash stays two seconds over the window, then deletes itself.
  if (splash) {
    splash->raise();
    splash.release()->CloseAfter(2000);
  }
  // Told once the splash has gone.
  if (!startupError.empty())
    QTimer::singleShot(args.contains(QStringLiteral("--no-splash")) ? 0 : 2100, &window, [&window, startupError] { window.ShowMessage(startupError); });
  const int code = app.exec();
  // The name in the box, confirmed or not, unless it is the default one.
  const QString name = window.Controls().editnom->text().trimmed();
  if (!name.isEmpty() && name.toStdString() != game.Text("form1_editnom_text"))
    game.settings.PlayerName = name.toStdString();
  written(keepSettings() && mobrix::ui::WriteLooks(store, window.WindowLooks()));
  return code;
}
