// ui_net_screenshots DIR
// Draws the windows of network play in English and French (the connect
// dialog of each side, the identification window, the hosted new game
// dialog, the chat of the main window) into DIR/<window>-<en|fr>.png.
#include <QApplication>
#include <QDir>
#include <QLineEdit>

#include "fake_view.h"
#include "mobrix/ui/connect_dialog.h"
#include "mobrix/ui/identification_window.h"
#include "mobrix/ui/main_window.h"
#include "mobrix/ui/new_game_dialog.h"

namespace {

using namespace mobrix;

// Shows the widget and runs pending events so that it is laid out and painted before the grab. A
// picture that cannot be written gives a warning and false, and the && chains in the callers then
// stop at that picture.
bool Save(QWidget& w, const QString& file) {
  w.show();
  QApplication::processEvents();
  if (w.grab().save(file)) return true;
  qWarning("cannot write %s", qPrintable(file));
  return false;
}

// The colours are applied before adjustSize, so the dialog is sized to fit its contents as they
// look once coloured.
template <class Dialog>
void Colour(Dialog& d, const ui::WindowColours& colours) {
  ui::ApplyWindowColours(&d, colours);
  d.adjustSize();
}

// All four windows are built before any is saved. Because the saves are chained with &&, the first
// failed write skips the pictures after it.
bool Dialogs(Game& game, const ui::WindowColours& colours, const QString& stem, const QString& suffix) {
  const auto text = ui::TextsOf(game);
  // The accented spelling is used only when the loaded texts give "Joueur" as the name box's text,
  // so each language's pictures show a name that suits them.
  const QString name = QString::fromStdString(game.Text("form1_editnom_text")) == QStringLiteral("Joueur")
                           ? QStringLiteral("Am\u00e9lie") : QStringLiteral("Amelia");
  ui::ConnectDialog join(ui::ConnectMode::Join, text, {QStringLiteral("192.168.1.20"), 8088, name, QStringLiteral("tea")});
  Colour(join, colours);
  ui::ConnectDialog host(ui::ConnectMode::Host, text, {QString(), 8088, name, QString()});
  Colour(host, colours);
  ui::IdentificationWindow ident({name, QStringLiteral("Bob"), QStringLiteral("Carla"), QStringLiteral("Dov")}, text);
  ui::ApplyWindowColours(&ident, colours);
  // This is set on the shared game before the hosted dialog is built from it, and it stays set for
  // the chat picture that follows on the same game.
  game.options.OnlineGame = true;
  ui::NewGameDialog hosted(game, /*hosted=*/true, /*serverListening=*/true);
  hosted.setWindowTitle(QString::fromStdString(game.Text("form1_newgame_caption")));
  hosted.TickComputer(1, false);
  Colour(hosted, colours);
  // Files are named stem, then window, then suffix; for example, DIR/ and connect-join and -en.png
  // give DIR/connect-join-en.png.
  return Save(join, stem + QStringLiteral("connect-join") + suffix) &&
         Save(host, stem + QStringLiteral("connect-host") + suffix) &&
         Save(ident, stem + QStringLiteral("identification") + suffix) &&
         Save(hosted, stem + QStringLiteral("newgame-hosted") + suffix);
}

// The chat of a hosted game with three guests and a spectator.
bool ChatPicture(Game& game, const QString& file) {
  ui::MainWindow window(game);
  // Muted first, so the lines and the sound command below play nothing while the picture is made.
  window.Sounds().SetMuted(true);
  window.SetNetworkAvailable(true);
  ui::ChatPanel& chat = window.Chat();
  // Index 0 is left empty so that seat numbers 1 to 4 index the array directly. Eve, below,
  // connects but has no seat, so she is the spectator.
  const char* names[] = {"", "Amelia", "Bob", "Carla", "Dov"};
  for (int seat = 1; seat <= 4; ++seat) chat.SetSeatName(seat, QString::fromLatin1(names[seat]));
  chat.SetRole(ui::NetRole::Host);
  const QString connected = QString::fromStdString(game.Text("connected"));
  for (const char* line : {"Bob", "Carla", "Dov", "Eve"}) chat.ShowLine(QString::fromLatin1(line) + connected);
  chat.SendChat(QStringLiteral("Welcome all, good luck!"));
  for (const char* line : {"Bob> thanks, you too", "Carla> hi everyone", "Dov> ready when you are",
                           "Eve> just watching :)"})
    chat.ShowLine(QString::fromLatin1(line));
  // The command is left unsent in the input box so that the picture shows it.
  window.Controls().txttosend->setText(QStringLiteral("/s applause"));
  window.show();
  QApplication::processEvents();
  // The grab covers the union of the two controls' rectangles in window coordinates, widened by 6
  // px on the left and right and 4 px on the top and bottom. For example, a union from (10,300) to
  // (400,500) is grabbed from (4,296) to (406,504).
  const QRect area = window.OnWindow(window.Controls().label3).united(window.OnWindow(window.Controls().txttosend));
  if (window.grab(area.adjusted(-6, -4, 6, 4)).save(file)) return true;
  qWarning("cannot write %s", qPrintable(file));
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  // The offscreen platform lets the tool run without a display, and a platform the caller has
  // already chosen is kept.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // mid(1) drops the program name. Exactly one argument is accepted; anything else exits with 2.
  const QStringList args = app.arguments().mid(1);
  if (args.size() != 1) {
    qWarning("usage: ui_net_screenshots DIR");
    return 2;
  }
  // The result is not checked; a directory that cannot be made shows up later as a failed save.
  QDir().mkpath(args[0]);
  const QString stem = args[0] + QStringLiteral("/");
  // Language 1 gives the -en pictures and 0 the -fr ones. Each pass builds a fresh Game, so the
  // OnlineGame flag set in one pass does not carry into the next.
  for (int language : {1, 0}) {
    SilentView silent;
    test::ScriptedRandom random;
    test::FakeTime time;
    Game game(silent, random, time);
    game.settings.Path = std::filesystem::path(MOBRIX_SOURCE_DIR) / "data";
    game.settings.Language = language;
    // Both languages load the same english.cfg configuration.
    game.settings.Config = (game.settings.Path / "configs" / "english.cfg").string();
    game.LoadLanguages();
    const QString suffix = language == 1 ? QStringLiteral("-en.png") : QStringLiteral("-fr.png");
    const ui::Looks looks;
    const ui::WindowColours colours{looks.BackColor, looks.Buttons, looks.ButtonsF, looks.ButtonsFover, looks.Labels,
                                    looks.ScoresPanel};
    // Exits with 1 at the first picture that fails, which leaves the later pictures and the second
    // language unwritten.
    if (!Dialogs(game, colours, stem, suffix) || !ChatPicture(game, stem + QStringLiteral("chat") + suffix)) return 1;
  }
  return 0;
}
