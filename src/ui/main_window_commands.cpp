// The commands of the main window's buttons, menus and shortcuts.
#include <QCheckBox>
#include <QGroupBox>
#include <QTabWidget>
#include <QHostInfo>
#include <QMessageBox>
#include <QNetworkInterface>
#include <QTimer>

#include "mobrix/ai/player_aids.h"
#include "mobrix/ui/main_window.h"
#include "mobrix/ui/new_game_dialog.h"

namespace mobrix::ui {

// Connects each command to its control or hidden action, then builds the chat panel, the network
// commands and the saved-game commands. The network commands reuse the chat's yes/no question, so
// both go through the window's message boxes.
void MainWindow::ConnectCommands() {
  connect(c_.newgame, &QToolButton::clicked, this, &MainWindow::NewGameCommand);
  connect(c_.quit, &QAction::triggered, this, &QWidget::close);
  connect(c_.nombtn, &QToolButton::clicked, this, &MainWindow::Rename);
  connect(c_.editnom, &QLineEdit::returnPressed, this, &MainWindow::Rename);
  connect(c_.nextidnet, &QToolButton::clicked, this, &MainWindow::ToggleAddress);
  connect(c_.rulesbtn, &QToolButton::clicked, this, &MainWindow::ShowRules);
  connect(c_.prefsbtn, &QToolButton::clicked, this, &MainWindow::ShowPreferences);
  connect(c_.btnvalider, &QToolButton::clicked, this, [this] { game_->btnvaliderClick(); });
  connect(c_.btnannuler, &QToolButton::clicked, this, [this] { game_->btnannulerClick(); });
  // While `stopButton_` is set, the pass button acts as the stop button of a demonstration instead
  // of passing.
  connect(c_.btnpasser, &QToolButton::clicked, this, [this] {
    if (stopButton_) StopDemonstration();
    else game_->btnpasserClick();
  });
  connect(c_.shufflebtn, &QToolButton::clicked, this, [this] { game_->shufflebtnClick(); });
  connect(hidden_.refresh, &QAction::triggered, this, [this] { game_->shufflebtnClick(); });
  connect(c_.helpbtn, &QToolButton::clicked, this, &MainWindow::ShowHelp);
  connect(hidden_.aide, &QAction::triggered, this, &MainWindow::ShowHelp);
  connect(c_.aboutbtn, &QToolButton::clicked, this, &MainWindow::ShowAbout);
  // Only seats 2 to 4 get a computer-rack shortcut; the action array is indexed by seat number,
  // with `n` passed through to the toggle.
  for (int n = 2; n <= 4; ++n)
    connect(hidden_.lettresordi[static_cast<std::size_t>(n)], &QAction::triggered, this,
            [this, n] { ToggleComputerRack(n); });
  connect(hidden_.cheat, &QAction::triggered, this, &MainWindow::SetDebugMode);
  chat_ = new ChatPanel(c_.memoChat, c_.txttosend, TextsOf(*game_), sounds_, this);
  chat_->inform = [this](const QString& text) { boxes_.Inform(text); };
  chat_->ask = [this](const QString& question) { return boxes_.AskYesNo(question); };
  if (auto* beep = findChild<QAction*>(QStringLiteral("BEEP")))
    connect(beep, &QAction::triggered, chat_, &ChatPanel::Beep);
  network_ = new NetworkCommands(c_, this, TextsOf(*game_), this);
  network_->ask = chat_->ask;
  network_->onWindow = [this](const QWidget* control) { return OnWindow(control); };
  network_->dress = [this](BackgroundDialog& dialog) {
    ApplyWindowColours(&dialog, SecondaryColours());
    dialog.SetBackground(background_, size());
  };
  savedGames_ = new SavedGamesCommands(*game_, this, c_, this);
  // After a load, the loaded game's options decide the pass button, validate and cancel become
  // usable again and every view is redrawn.
  savedGames_->afterLoad = [this] {
    DismissRoundTable();
    PreparePassButton();
    c_.btnvalider->setEnabled(true);
    c_.btnannuler->setEnabled(true);
    Changed(kViewAll);
  };
}

// Three cases: passing allowed gives the pass caption; otherwise a single player gets an end
// button; otherwise the button is disabled. For example, PassAllowed false and PlayerCount 1 gives
// an enabled "btn_end" button.
void MainWindow::PreparePassButton() {
  if (game_->options.PassAllowed) {
    c_.btnpasser->setText(T("form1_btnpasser_caption"));
    c_.btnpasser->setEnabled(true);
  } else if (game_->state.PlayerCount == 1) {
    c_.btnpasser->setText(T("btn_end"));
    c_.btnpasser->setEnabled(true);
  } else {
    c_.btnpasser->setEnabled(false);
  }
}

void MainWindow::NewGameCommand() {
  // A set `hostedNewGame` that answers true has handled the command itself, so the local dialog is
  // not shown.
  if (hostedNewGame && hostedNewGame()) return;
  // The dialog writes the options as it is accepted; should the new game
  // fail, the game on screen goes on under the options it was started with.
  const GameOptions optionsBefore = game_->options;
  const int seatsBefore = game_->state.PlayerCount;
  game_->options.OnlineGame = false;  // no game is hosted yet
  NewGameDialog dialog(*game_, /*hosted=*/false, /*serverListening=*/false, this);
  dialog.inform = [this](const QString& text) { boxes_.Inform(text); };
  dialog.findChild<QCheckBox*>(QStringLiteral("randomwalls"))->hide();
  ApplyWindowColours(&dialog, SecondaryColours());
  dialog.SetBackground(background_, size());
  dialog.setWindowTitle(c_.newgame->text());
  dialog.TickComputer(1, true);
  dialog.adjustSize();
  dialog.CentreOn(this);
  if (dialog.exec() != QDialog::Accepted) return;
  DismissRoundTable();
  demoTimer_->stop();  // the turn of a demonstration that is replaced
  // Clearing the pending turn keeps a replaced demonstration from running one more move.
  demoTurn_ = nullptr;

  c_.hostbutton->setText(T("form1_hostbutton_caption"));
  c_.spect->setVisible(false);
  // A game started here is played from seat 1, under the name currently typed in the name box.
  game_->state.LocalSeat = 1;
  game_->settings.PlayerName = c_.editnom->text().toStdString();
  PreparePassButton();
  c_.btnvalider->setEnabled(true);
  c_.btnannuler->setEnabled(true);
  // On failure, the saved options and seat count are put back. The pass button is prepared again
  // because the earlier call read the dialog's options.
  if (game_->NewGame()) return;
  game_->options = optionsBefore;
  game_->state.PlayerCount = seatsBefore;
  PreparePassButton();
  Changed(kViewAll);
}

void MainWindow::ShowPreferences() {
  if (preferences_ && !preferences_->isVisible()) preferences_ = nullptr;  // closed, being deleted
  if (!preferences_) {
    preferences_ = new PreferencesDialog(*game_, *this, preferencesLinks);
    const WindowColours colours = SecondaryColours();
    ApplyWindowColours(preferences_, colours);
    // The pages and group titles take the window's colours, so that the
    // labels stay readable on them.
    for (int i = 0; i < preferences_->Pages()->count(); ++i) {
      QWidget* page = preferences_->Pages()->widget(i);
      QPalette p = page->palette();
      p.setColor(QPalette::Window, colours.window);
      page->setPalette(p);
      page->setAutoFillBackground(true);
    }
    for (QGroupBox* g : preferences_->findChildren<QGroupBox*>()) {
      QPalette p = g->palette();
      p.setColor(QPalette::WindowText, colours.label);
      g->setPalette(p);
    }
    preferences_->SetBackground(background_, size());
    preferences_->adjustSize();
    // At the window's left edge, centred vertically on it.
    const QRect main = frameGeometry();
    // For example, with a frame top of 100, a frame height of 700 and a dialog height of 500, the
    // dialog's top is 100 + 100 = 200.
    preferences_->move(main.left(), main.top() + (main.height() - preferences_->height()) / 2);
  }
  preferences_->show();
  preferences_->raise();
  preferences_->activateWindow();
}

void MainWindow::Retranslate() {
  TranslateWindow();
  const QString dictionary = QString::fromStdString(game_->settings.Dictionary);
  c_.dicolabel->setText(dictionary.isEmpty() ? T("maindic") : dictionary);
  Changed(kViewAll);
}

void MainWindow::ShowRules() {
  RulesWindow window(*game_, this);
  window.SetPremiumPictures(&pictures_);
  ApplyWindowColours(&window, SecondaryColours());
  window.SetBackground(background_, size());
  window.adjustSize();
  // Its right edge meets the main window's, its top is level with the button.
  QRect main = frameGeometry();
  // `right()` is left + width - 1, hence the +1. With a frame left of 0 and width of 800 (right
  // 799) and a window width of 300, x is 500, so the window's right edge is also at 799.
  window.move(main.right() - window.width() + 1, main.top() + c_.rulesbtn->y());
  window.exec();
}

std::filesystem::path MainWindow::HelpFile() const {
  // `InstallFile` can throw `InstallPathError`, which `ShowHelp` catches and reports.
  return InstallFile(game_->settings.Path, game_->Text("helpfile"));
}

void MainWindow::ShowHelp() {
  std::filesystem::path file;
  try {
    file = HelpFile();
  } catch (const InstallPathError& e) {  // the language file names a file outside the installation
    ShowMessage(e.what());
    return;
  }
  // The `error_code` overload keeps a missing or unreadable path from throwing; such a path simply
  // counts as no help file.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    ShowMessage(game_->Text("nohelp") + file.string());
    return;
  }
  help_->Open(QString::fromStdString(file.string()), c_.helpbtn->text());
}

void MainWindow::ShowAbout() {
  QMessageBox::about(this, windowTitle(), QStringLiteral("Mobrix 1.32"));
}

void MainWindow::Rename() {
  QString name = c_.editnom->text().trimmed();
  // Empty names are ignored. A name equal, ignoring case, to any seat's name is refused, including
  // seat 1's own current name.
  if (name.isEmpty()) return;
  for (int n = 1; n <= 4; ++n)
    if (QString::fromStdString(game_->state.Seats[static_cast<std::size_t>(n)].Name).toUpper() == name.toUpper())
      return;
  game_->settings.PlayerName = name.toStdString();
  game_->state.Seats[1].Name = name.toStdString();
  Changed(kViewScores);
}

void MainWindow::ToggleAddress() {
  // The display alternates between address and host name, but an empty address box forces the
  // address. For example, `showingIp_` true with a filled box turns false and shows the host name.
  showingIp_ = !showingIp_ || c_.adip->text().isEmpty();
  if (showingIp_) {
    // The first non-loopback IPv4 address found is shown; if there is none, the loopback address
    // is shown.
    QString ip = QStringLiteral("127.0.0.1");
    for (const QHostAddress& a : QNetworkInterface::allAddresses())
      if (a.protocol() == QAbstractSocket::IPv4Protocol && !a.isLoopback()) {
        ip = a.toString();
        break;
      }
    c_.adip->setText(ip);
  } else {
    c_.adip->setText(QHostInfo::localHostName());
  }
  c_.labelip->setText(T(showingIp_ ? "labelip" : "compname"));
  c_.labelip->adjustSize();
}

void MainWindow::ToggleComputerRack(int seat) {
  // Before the aids exist, this shortcut and the debug-mode shortcut do nothing.
  if (aids_) aids_->ToggleComputerRack(seat);
}

void MainWindow::SetDebugMode() {
  if (aids_) aids_->SetDebugMode();
}

void MainWindow::LevelMenu(int seat, const QPoint& at) {
  const GameOptions& o = game_->options;
  // The level menu is offered only in games that are neither tournament nor online, and only for
  // seats that are in play.
  if (o.TournamentNumber > 0 || o.OnlineGame || seat > game_->state.PlayerCount) return;
  // Menu entries carry the level as data: an expert seat is `kExpertLevelNumber`, otherwise 10
  // minus the level index. For example, index 3 gives level 7, and the entry with data 7 is
  // checked.
  int level = o.Expert[static_cast<std::size_t>(seat)] ? kExpertLevelNumber : 10 - o.ComputerLevelIndex[static_cast<std::size_t>(seat)];
  for (QAction* a : c_.computermenu->actions()) a->setChecked(a->data().toInt() == level);
  QAction* chosen = c_.computermenu->exec(at);
  // `exec` returns null when the menu is dismissed without a choice, and the level is then left
  // unchanged.
  if (!chosen) return;
  game_->SetComputerLevel(seat, chosen->data().toInt());
}

}  // namespace mobrix::ui
