/*
 * Acts as the game's view: it builds the main form inside a zoomable surface, applies the stored
 * looks and texts, and registers itself with the game, putting the previous view back when it is
 * destroyed. The game reports what changed through Changed, a bitmask that selects Refresh
 * methods, and each of these copies game state into the widgets. A one-second timer drives the
 * game clock, and a single-shot timer runs the next demonstration turn. Dialogs for game over and
 * round results take their colours from SecondaryColours. An application-wide event filter keeps
 * track of the arrow keys that are held down.
 */
#include "mobrix/ui/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>

#include "mobrix/ui/aid_commands.h"
#include "mobrix/ui/analysis_panel.h"
#include "mobrix/ui/captions.h"

namespace mobrix::ui {

namespace {

// The client area: the window's colour or its background picture.
class Form : public QWidget {
 public:
  // The picture is held by reference, so a new background set by ApplyLooks shows at the next
  // paint.
  Form(const QImage& background, QWidget* parent) : QWidget(parent), background_(background) {
    setObjectName(QStringLiteral("Form1"));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    // With no picture, the window colour from the palette fills the form.
    if (background_.isNull()) {
      QPainter(this).fillRect(rect(), palette().color(QPalette::Window));
      return;
    }
    PaintBackground(this, background_, size());
  }

 private:
  // Bound to MainWindow's background_, so the form must not outlive the window.
  const QImage& background_;
};

}  // namespace

MainWindow::MainWindow(Game& game, Looks looks, QWidget* parent)
    : QMainWindow(parent), game_(&game), previousView_(&game.view()), looks_(std::move(looks)), boxes_(this, game) {
  setWindowTitle(QStringLiteral("Mobrix 1.32"));
  setObjectName(QStringLiteral("Form1"));
  // Maximised, the window shows the largest zoom that fits the screen.
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
  sounds_ = new SoundPlayer(game.settings.Path, this);
  BuildWindow();
  // Registered only after the controls exist, because the view's methods use them.
  game.SetView(*this);
  SetZoom(game.settings.Zoom);
  // Installed on the whole application, so arrow keys are seen whichever widget has focus.
  qApp->installEventFilter(this);
  // Paints every part once from the game's present state.
  Changed(kViewAll);
}

MainWindow::~MainWindow() {
  qApp->removeEventFilter(this);
  // Hands the game back to the view it had before this window.
  game_->SetView(*previousView_);
}

QString MainWindow::T(const char* id) const { return QString::fromStdString(game_->Text(id)); }

void MainWindow::BuildWindow() {
  // Made without a parent; the zoom view takes it as its content.
  form_ = new Form(background_, nullptr);
  QFont base = font();
  base.setPixelSize(11);
  form_->setFont(base);
  BuildMainControls(form_, tileLooks_, c_);
  zoomView_ = new ZoomView(form_, this);
  setCentralWidget(zoomView_);
  BuildHiddenMenu(this, hidden_);
  viewMenu_ = new ViewMenu(*game_, form_);
  // The view submenu and the analysis entry go just above Quit.
  c_.gameMenu->insertMenu(c_.quit, viewMenu_);
  analysis_ = new AnalysisPanel(*game_, this);
  c_.gameMenu->insertAction(c_.quit, analysis_->OpenAction());
  addActions({viewMenu_->ZoomInAction(), viewMenu_->ZoomOutAction()});
  // The chosen zoom is saved in the settings as well as applied.
  viewMenu_->zoomChosen = [this](int percent) {
    game_->settings.Zoom = percent;
    SetZoom(percent);
  };
  // A board change only installs a new board composer; the game state is left unchanged.
  viewMenu_->boardChanged = [this] { RefreshBoard(); };
  // The menus are windows of their own, outside the enlarged surface.
  for (QMenu* menu : form_->findChildren<QMenu*>()) menu->setWindowFlag(Qt::BypassGraphicsProxyWidget);
  help_ = new HelpOpener(this);
  publishing_ = new ScorePublishing(*game_, UserSettingsStore(), this);
  site_ = new SitePages(c_, TextsOf(*game_), publishing_->Settings(), this);
  // Pages that ScorePublishing asks to open go through the site pages, and so reach whatever show
  // handler the site pages have.
  connect(publishing_, &ScorePublishing::OpenPage, site_, [this](const QString& url) { site_->Open(QUrl(url)); });
  // A change of zoom factor rescales the menus.
  zoomView_->factorChanged = [this](qreal) { ScaleMenus(); };
  c_.plateau->SetSquareTip([this](int column, int row) { return SquareTip(column, row); });
  clockTimer_ = new QTimer(this);
  // One tick per second while the clock runs; RefreshClock starts and stops it.
  clockTimer_->setInterval(1000);
  connect(clockTimer_, &QTimer::timeout, this, [this] { game_->ClockTick(); });
  demoTimer_ = new QTimer(this);
  demoTimer_->setSingleShot(true);
  connect(demoTimer_, &QTimer::timeout, this, [this] {
    // The turn is moved out before it is called, so the call can schedule the next turn without
    // that turn being cleared.
    auto turn = std::move(demoTurn_);
    demoTurn_ = nullptr;
    if (turn) turn();
  });
  ApplyLooks();
  TranslateWindow();
  ConnectCommands();
  ConnectTiles();
  // Right-clicking the name of seat 2, 3 or 4 opens the level menu just below that name.
  for (int n = 2; n <= 4; ++n) {
    c_.seats[static_cast<std::size_t>(n)].name->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(c_.seats[static_cast<std::size_t>(n)].name, &QWidget::customContextMenuRequested, this,
            [this, n](const QPoint&) {
              QLabel* name = c_.seats[static_cast<std::size_t>(n)].name;
              LevelMenu(n, name->mapToGlobal(QPoint(0, name->height())));
            });
  }
  c_.maxscore->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(c_.maxscore, &QWidget::customContextMenuRequested, this,
          [this](const QPoint&) { LevelMenu(2, c_.maxscore->mapToGlobal(QPoint(0, c_.maxscore->height()))); });
  ToggleAddress();
}

void MainWindow::ApplyLooks() {
  const std::filesystem::path& root = game_->settings.Path;
  pictures_.Load(root, game_->settings.CasesGfx, looks_.Board);
  Background b = LoadBackground(looks_.BackImage);
  background_ = b.Picture;
  // Deferred to the event loop, so the message appears after construction has finished.
  if (b.Failed) QTimer::singleShot(0, this, [this] { ShowMessage("Erreur dans le chargement de l'image"); });
  tileLooks_.LetterFontSize = looks_.LetterFontSize;
  tileLooks_.ValueFontSize = looks_.ValueFontSize;
  tileLooks_.TileTexture = looks_.Wood;
  tileLooks_.BlankTexture = looks_.BlankTexture;
  tileLooks_.BlankColour = looks_.Blank;
  // The tile looks get their sizes, textures and blank colour from the looks and the loaded
  // pictures.
  tileLooks_.Textures = pictures_.Textures;
  c_.image2->setPixmap(QPixmap::fromImage(pictures_.Rack));
  ApplyColours();
  ApplyTileColours();
  update();
}

void MainWindow::ApplyColours() {
  QPalette pal = form_->palette();
  pal.setColor(QPalette::Window, looks_.BackColor);
  pal.setColor(QPalette::WindowText, looks_.Labels);
  form_->setPalette(pal);
  zoomView_->setBackgroundBrush(looks_.BackColor);
  for (SpeedButton* b : c_.Buttons()) b->SetColours(looks_.Buttons, looks_.ButtonsF, looks_.ButtonsFover);
  auto panel = [](QPlainTextEdit* t, QColor back, QColor font) {
    if (back == QColor(Qt::black)) font = Qt::white;  // keep it readable
    QPalette p = t->palette();
    p.setColor(QPalette::Base, back);
    p.setColor(QPalette::Text, font);
    t->setPalette(p);
  };
  // The chat panel uses the word list's font colour too.
  panel(c_.liste1, looks_.WordsList, looks_.WordsListF);
  panel(c_.memoChat, looks_.ChatWindow, looks_.WordsListF);
  c_.panneauscores->SetFrameColour(looks_.ScoresPanel);
  for (int n = 1; n <= 4; ++n)
    for (QLabel* l : {c_.seats[static_cast<std::size_t>(n)].name, c_.seats[static_cast<std::size_t>(n)].score}) {
      QPalette p = l->palette();
      p.setColor(QPalette::WindowText, looks_.ScoresPanelFont);
      l->setPalette(p);
    }
}

void MainWindow::ApplyTileColours() {
  static const char* const kFonts[] = {"mobrix", "korvanebold", "DomBold BT"};
  // The setting is clamped to 0 to 2, so an out-of-range value picks the first or the last font.
  QFont font(QString::fromLatin1(kFonts[std::clamp(looks_.LetterFont, 0, 2)]));
  // Falls back to common families when the chosen font is not installed.
  font.setFamilies({font.family(), QStringLiteral("DejaVu Sans"), QStringLiteral("Arial")});
  font.setBold(true);
  for (int i = 1; i <= 14; ++i) {
    TZuScrabble* t = c_.tiles[static_cast<std::size_t>(i)];
    bool rack = i <= 7;
    QColor fill = rack ? looks_.Letters : looks_.LettersOpp;
    QColor text = rack ? looks_.LettersFont : looks_.LettersFontOpp;
    // Text on a black tile is forced to white.
    if (fill == QColor(Qt::black)) text = Qt::white;
    t->SetColor(fill);
    t->SetFontColour(text);
    t->SetCouleurLettreB(looks_.BlankF);
    t->SetTileFont(font);
    // Only rack tiles follow the cursor setting.
    if (rack) t->setCursor(looks_.HandCursor ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // The cursor stays within the board and the rack while a tile is dragged.
    t->SetDragBounds(QRect(8, 48, 393, 476));
  }
}

// Colours for secondary windows: the window background, the dictionary button's face, font and
// hover colours, the label colour and the score-panel colour.
WindowColours MainWindow::SecondaryColours() const {
  return {looks_.BackColor, c_.btndico->Face(), c_.btndico->FontColour(), c_.btndico->EnterColour(),
          looks_.Labels, looks_.ScoresPanel};
}

void MainWindow::TranslateWindow() {
  TranslateCaptions(form_, "form1", game_->texts, game_->settings.Language);
  for (QMenu* menu : {c_.gameMenu, c_.internetMenu})
    TranslateMenu(menu, "form1", game_->texts, game_->settings.Language);
  c_.editnom->setText(T("form1_editnom_text"));
  // The label names either the IP address or the computer name, as showingIp_ says.
  c_.labelip->setText(T(showingIp_ ? "labelip" : "compname"));
  c_.labelip->adjustSize();
  PreparePassButton();
  // The aid hints are translated again, so they follow the language just applied.
  TranslateAidHints(c_, *game_);
  MarkUnavailable();
}

void MainWindow::SetAids(PlayerAids& aids) {
  aids_ = &aids;
  // Wires the aid commands to the controls and the hidden shortcuts, then translates their hints.
  ConnectAids(aids, c_, hidden_, this);
  TranslateAidHints(c_, *game_);
}

std::optional<std::string> MainWindow::AskText(const std::string& caption, const std::string& prompt) {
  return AskLine(this, QString::fromStdString(caption), QString::fromStdString(prompt), SecondaryColours());
}

// --- GameView ---

void MainWindow::ShowMessage(const std::string& text) { boxes_.Inform(QString::fromStdString(text)); }

// Blocks until the boxes helper returns the answer.
bool MainWindow::AskYesNo(const std::string& question) { return boxes_.AskYesNo(QString::fromStdString(question)); }

void MainWindow::PlaySound(Sound sound) {
  sounds_->Play(sound);
  // A computer's move is laid tile by tile when it is animated.
  bool computerLaying = false;
  // Tiles 8 to 14 hold the computer's move, so any visible one means a move is being laid.
  for (int i = 8; i <= 14; ++i) computerLaying |= game_->tiles[static_cast<std::size_t>(i)].Visible;
  // Each tick of an animated computer move holds for 100 ms, so the tiles appear one after
  // another.
  if (sound == Sound::Tick && computerLaying && game_->settings.AnimatedCPU) Pause(100);
}

void MainWindow::Changed(unsigned parts) {
  // Tiles are refreshed before the board. Scores and turn both lead to RefreshTurn, so kViewScores
  // alone calls RefreshScores and then RefreshTurn.
  if (parts & (kViewRack | kViewBoard)) RefreshTiles();
  if (parts & kViewBoard) RefreshBoard();
  if (parts & kViewScores) RefreshScores();
  if (parts & (kViewTurn | kViewScores)) RefreshTurn();
  if (parts & kViewBag) RefreshBag();
  if (parts & kViewMoveList) RefreshMoveList();
  if (parts & kViewClock) RefreshClock();
}

void MainWindow::ShowGameOver(const GameOverInfo& info) {
  // A modal dialog; exec returns only when it is closed.
  GameOverDialog dialog(info, T("publishbtn"), this);
  publishing_->Offer(dialog, this, SecondaryColours());
  ApplyWindowColours(&dialog, SecondaryColours());
  dialog.SetBackground(background_, size());
  dialog.adjustSize();
  dialog.CentreOn(this);
  dialog.exec();
}

void MainWindow::ShowRoundTable(const RoundTable& table) {
  DismissRoundTable();
  // Going on to the next round removes the rack cover and asks the game to start that round.
  roundTable_ = new RoundTableWindow(*game_, table, [this] {
    c_.rackCover->hide();
    game_->StartNextRound();
  }, this);
  ApplyWindowColours(roundTable_, SecondaryColours());
  roundTable_->SetBackground(background_, size());
  roundTable_->adjustSize();
  roundTable_->show();
  roundTable_->PlaceBeside(this);  // once shown, its frame is known
  // The rack stays covered until the next round starts or the table is dismissed.
  CoverRack();
}

void MainWindow::DismissRoundTable() {
  if (roundTable_) roundTable_->Dismiss();
  c_.rackCover->hide();
}

// The rack is hidden behind a waiting notice until the next round starts.
void MainWindow::CoverRack() {
  // The rack picture is darkened with a black layer of alpha 150; with no rack picture the cover
  // is plain dark grey.
  QPixmap cover = QPixmap::fromImage(pictures_.Rack);
  if (!cover.isNull()) {
    QPainter p(&cover);
    p.fillRect(cover.rect(), QColor(0, 0, 0, 150));
  }
  // The pixmap is cleared so that the waiting text shows on the patterned background.
  c_.rackCover->setPixmap(QPixmap());
  c_.rackCover->setText(T("enattente"));
  QPalette palette = c_.rackCover->palette();
  palette.setBrush(QPalette::Window, cover.isNull() ? QBrush(Qt::darkGray) : QBrush(cover));
  palette.setColor(QPalette::WindowText, Qt::white);
  c_.rackCover->setPalette(palette);
  c_.rackCover->raise();
  c_.rackCover->show();
}

// --- painting the model ---

void MainWindow::RefreshTiles() {
  // Copies the rule values of all 28 letter codes into the tile looks before any tile is drawn.
  for (std::size_t i = 0; i < 28; ++i) tileLooks_.LetterValues[i] = game_->rules.LetterValue[i];
  for (int i = 1; i <= 14; ++i) RefreshTile(i);
}

void MainWindow::RefreshTile(int i) {
  const RackTile& m = game_->tiles[static_cast<std::size_t>(i)];
  TZuScrabble* w = c_.tiles[static_cast<std::size_t>(i)];
  const bool rack = i <= 7;
  // A tile chosen for an exchange leaves its outline in the slot, so it can
  // be clicked again to keep it.
  const bool marked = rack && game_->state.ExchangeMode && !m.Visible && !m.EmptySlot && !m.OnBoard();
  // Codes above the blank code are drawn as RIEN.
  w->SetLetter(m.Code <= kBlankCode ? int(m.Code) : int(RIEN));
  // The blank's letter is set only when it differs, so an unchanged blank is not set again.
  if (w->LettreBlanche() != m.BlankLetter) w->SetLettreBlanche(m.BlankLetter);
  w->SetSelected(m.Selected);
  w->SetMarked(marked);
  w->EmptySlot = m.EmptySlot ? 1 : 0;
  // Rack tiles cannot be dragged while marked or while watching as a spectator.
  if (rack) w->SetMoveMode(marked || game_->state.SpectatorMode ? mmNone : mmComplete);
  // A tile being dragged is not moved back to its model position during the drag.
  if (!w->Dragging()) w->move(m.Left, m.Top);
  w->setVisible(m.Visible || marked);
  // Tiles on the board are raised above the others.
  if (w->isVisible() && m.OnBoard()) w->raise();
}

void MainWindow::RefreshBoard() {
  // The composer is called by the board with its drawing scale, and it reads the game state at
  // that time, so later moves appear without a new composer.
  c_.plateau->SetComposer([this](qreal scale) {
    // An empty set of marks, used when the last move is not to be marked.
    static const MarkedSquares kNone;
    const MarkedSquares& marked = game_->settings.MarkLastMove ? game_->state.LastMoveSquares : kNone;
    // The opponent tile's face is passed in as the tile face for the board.
    return ComposeBoard(game_->board, game_->rules, pictures_, c_.tiles[8]->Face(), tileLooks_, looks_.ThreeDLetter,
                        marked, scale);
  });
}

void MainWindow::RefreshScores() {
  const GameState& s = game_->state;
  for (int n = 1; n <= 4; ++n) {
    const Seat& seat = s.Seats[static_cast<std::size_t>(n)];
    ScoreRow& row = c_.seats[static_cast<std::size_t>(n)];
    row.name->setText(QString::fromStdString(seat.Name));
    row.score->setText(QString::number(seat.Score));
    row.name->setVisible(seat.Shown);
    row.score->setVisible(seat.Shown);
    // OK shows only for a seat that is shown and has played.
    row.ok->setVisible(seat.Shown && seat.PlayedMark);
  }
  for (int n = 2; n <= 4; ++n) {
    QLabel* l = c_.lablet[static_cast<std::size_t>(n)];
    l->setText(QString::fromStdString(s.RackText[static_cast<std::size_t>(n)]));
    // A seat's rack label shows only for seats in play, while the game runs and only in a game
    // that is not online.
    l->setVisible(s.Seats[static_cast<std::size_t>(n)].RackLabelShown && n <= s.PlayerCount && s.GameRunning &&
                  !game_->options.OnlineGame);
  }
  // Duplicate rounds show their maximum; a replayed challenge its score to beat.
  const bool duplicate = game_->options.DuplicateMode;
  // In duplicate mode the label shows the round's maximum; otherwise it shows the score to beat.
  c_.maxscore->setText(QString::fromStdString(duplicate ? game_->round.MaxScoreText() : game_->ScoreToBeatText));
  // Hidden outside a running game, and outside duplicate mode when there is no score to beat.
  c_.maxscore->setVisible((duplicate || !game_->ScoreToBeatText.empty()) && s.GameRunning);
}

void MainWindow::RefreshTurn() {
  const GameState& s = game_->state;
  int seat = s.CurrentSeat;
  // The turn pointer is moved even when hidden, and it shows only in a running game that is not in
  // duplicate mode, for seats 1 to 4.
  bool shown = s.GameRunning && !game_->options.DuplicateMode && seat >= 1 && seat <= 4;
  c_.tpimage->move(417, 73 + 24 * (seat - 1));
  c_.tpimage->setVisible(shown);
  // While the computers play a demonstration, Pass stops it.
  const bool demo = game_->options.DemoMode && s.GameRunning && !s.GameOver;
  // The buttons change only when the demonstration state changes; stopButton_ remembers the last
  // state.
  if (demo == stopButton_) return;
  stopButton_ = demo;
  if (!demo) {
    // Leaving the demonstration gives the Pass button back its usual setup.
    PreparePassButton();
    return;
  }
  c_.btnpasser->setText(T("demostop"));
  c_.btnpasser->setEnabled(true);
  // Nobody lays tiles in a demonstration; a new game gives Play and Cancel back.
  c_.btnvalider->setEnabled(false);
  c_.btnannuler->setEnabled(false);
}

void MainWindow::RefreshBag() {
  // A negative bag count is shown as 0, and the label is blank when no game runs.
  c_.saclabel->setText(game_->state.GameRunning ? QString::number(std::max(0, game_->BagLeft())) : QString());
}

void MainWindow::RefreshMoveList() {
  QStringList lines;
  for (const std::string& line : game_->state.MoveList) lines << QString::fromStdString(line);
  c_.liste1->setPlainText(lines.join('\n'));
  // Scrolls to the end, so the latest move is in view.
  c_.liste1->verticalScrollBar()->setValue(c_.liste1->verticalScrollBar()->maximum());
}

void MainWindow::RefreshClock() {
  const GameState& s = game_->state;
  c_.chrono->setText(QString::fromStdString(s.ChronoText));
  c_.chrono->SetLit(s.ChronoRed ? QColor(255, 0, 0) : QColor(0, 255, 0));  // red, lime
  for (int n = 1; n <= 4; ++n) {
    QLabel* l = c_.seats[static_cast<std::size_t>(n)].clock;
    l->setText(QString::fromStdString(s.ClockLabel[static_cast<std::size_t>(n)]));
    l->setVisible(s.ClockLabelShown[static_cast<std::size_t>(n)]);
  }
  // Started only when idle, because starting it again would restart its one-second period on every
  // refresh.
  if (s.TimerOn && !clockTimer_->isActive()) clockTimer_->start();
  if (!s.TimerOn) clockTimer_->stop();
}

void MainWindow::Pause(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  // A nested loop for ms milliseconds: painting and timers go on, but user input waits until the
  // pause ends.
  loop.exec(QEventLoop::ExcludeUserInputEvents);
}

// --- window events ---

void MainWindow::closeEvent(QCloseEvent* e) {
  // A running blank-letter loop is ended with '|' as its pending key before the window closes.
  if (blankLoop_) {
    pendingKey_ = '|';
    blankLoop_->quit();
  }
  demoTimer_->stop();
  demoTurn_ = nullptr;
  // The window closes only after the computer's pending work has finished.
  game_->WaitForComputer();
  e->accept();
}

void MainWindow::changeEvent(QEvent* e) {
  QMainWindow::changeEvent(e);
  if (e->type() != QEvent::ActivationChange) return;
  if (!isActiveWindow()) {
    // Held keys are forgotten when the window loses focus, since their releases will go to another
    // window.
    heldArrows_.clear();  // their release goes to another window
    return;
  }
  // On each activation the title is reset and the dictionary label is updated.
  setWindowTitle(QStringLiteral("Mobrix 1.32"));
  QString dictionary = QString::fromStdString(game_->settings.Dictionary);
  // With no dictionary set, the main dictionary's text is shown.
  c_.dicolabel->setText(dictionary.isEmpty() ? T("maindic") : dictionary);
  if (firstActivation_) {
    firstActivation_ = false;
    // The stored player name replaces the default name once, on the first activation.
    if (!game_->settings.PlayerName.empty()) c_.editnom->setText(QString::fromStdString(game_->settings.PlayerName));
  }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease) {
    auto* k = static_cast<QKeyEvent*>(e);
    int key = k->key();
    if (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down) {
      // A press adds the key. Only a real release removes it, because auto-repeat sends release
      // and press pairs while the key stays down.
      if (e->type() == QEvent::KeyPress) heldArrows_.insert(key);
      else if (!k->isAutoRepeat()) heldArrows_.erase(key);
    }
  }
  // Every event is passed on; the filter only watches.
  return QMainWindow::eventFilter(watched, e);
}

}  // namespace mobrix::ui
