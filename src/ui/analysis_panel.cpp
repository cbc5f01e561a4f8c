/*
 * Shows a turn-by-turn review of a game. For each turn it lists the ranked candidate moves with
 * score, leave and equity, and shows a small board preview of the selected one. The game comes
 * either from the running Game, followed through a 500 ms timer that reloads when its history
 * changes, or from a GCG file, which stops the following. Reload runs ReviewGame over the stored
 * history with the game's rules and layout, the move generator and the leave table that Ready
 * keeps in step with the dictionary and language. ShowTurn then fills the list and ShowMove sends
 * the selected candidate to MovePreview.
 */
#include "mobrix/ui/analysis_panel.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "mobrix/ai/expert.h"
#include "mobrix/ai/leave_form.h"
#include "mobrix/ai/play_out.h"
#include "mobrix/storage/gcg_export.h"
#include "mobrix/storage/gcg_import.h"

namespace mobrix::ui {

namespace {

constexpr int kSquare = 22;
constexpr int kListed = 15;  // moves listed per turn (with the one played)

// Where a move's main word begins and the word, read on the board after it.
std::pair<std::string, std::string> MoveText(const Board& before, const RuleSet& rules, const CandidateMove& m) {
  // The move is placed on a copy so the main word can be read with the board tiles it joins, not
  // only the new ones.
  Board after = before;
  PlaceMove(after, rules, m);
  // Direction 0 reads across (dx 1); any other value reads down (dy 1).
  const int dx = m.Direction ? 0 : 1, dy = m.Direction ? 1 : 0;
  // Starting at the move's first square, the loop below steps back over tiles already on the
  // board, so the position is where the whole word starts.
  int x = m.Column, y = m.Row;
  while (Board::Inside(x - dx, y - dy) && after.At(x - dx, y - dy).Occupied) x -= dx, y -= dy;
  const std::string position = GcgPosition(x, y, m.Direction == 1);
  std::string word;
  for (; Board::Inside(x, y) && after.At(x, y).Occupied; x += dx, y += dy) {
    const BoardCell& c = after.At(x, y);
    // Tiles worth 0 keep their stored character; the others are raised to capitals by arithmetic,
    // so 'q' becomes 'Q'.
    word += c.Value == 0 ? c.Shown : static_cast<char>(c.Shown - 'a' + 'A');
  }
  return {position, word};
}

}  // namespace

MovePreview::MovePreview(QWidget* parent) : QWidget(parent) { setMinimumSize(sizeHint()); }

void MovePreview::Show(const Board& board, const std::optional<CandidateMove>& move) {
  board_ = board;
  move_ = move;
  update();
}

void MovePreview::paintEvent(QPaintEvent*) {
  QPainter p(this);
  Board shown = board_;
  // The preview has no game rules of its own, so the move is placed using the initial rule set.
  RuleSet values = RuleSet::Initial();
  if (move_) PlaceMove(shown, values, *move_);
  for (int x = 1; x <= kBoardSize; ++x)
    for (int y = 1; y <= kBoardSize; ++y) {
      const QRect r((x - 1) * kSquare, (y - 1) * kSquare, kSquare, kSquare);
      const BoardCell& c = shown.At(x, y);
      // A tile counts as new when the move put it there, found by comparing with the board before
      // the move.
      const bool isNew = c.Occupied && !board_.At(x, y).Occupied;
      static const QColor kKinds[] = {QColor(0xe8, 0xe4, 0xd0), QColor(0x9c, 0xd0, 0xf0), QColor(0xf4, 0xb8, 0xc0),
                                      QColor(0x40, 0x80, 0xd0), QColor(0xd0, 0x40, 0x40)};
      // Empty squares take their colour from kKinds by kind up to Red; walls are dark grey and any
      // other kind is light grey. Occupied squares are repainted on the next line.
      QColor fill = c.IsWall() ? Qt::darkGray : c.Kind <= Red ? kKinds[c.Kind] : Qt::lightGray;
      if (c.Occupied) fill = isNew ? QColor(0xff, 0xd8, 0x40) : QColor(0xf0, 0xe0, 0xb0);
      p.fillRect(r, fill);
      p.setPen(Qt::gray);
      p.drawRect(r);
      if (!c.Occupied) continue;
      // Zero-value tiles already on the board are lettered in red, while every new tile stays
      // black.
      p.setPen(c.Value == 0 && !isNew ? Qt::red : Qt::black);
      p.drawText(r, Qt::AlignCenter, QString(QChar::fromLatin1(c.Shown)).toUpper());
    }
}

AnalysisPanel::AnalysisPanel(Game& game, QWidget* parent) : QWidget(parent, Qt::Tool), game_(game) {
  setObjectName(QStringLiteral("analysispanel"));
  setWindowTitle(T("analysis"));
  turnChoice_ = new QComboBox(this);
  auto* openGcg = new QPushButton(T("analysisopengcg"), this);
  auto* follow = new QPushButton(T("analysisfollow"), this);
  list_ = new QTreeWidget(this);
  list_->setRootIsDecorated(false);
  list_->setHeaderLabels({QStringLiteral("#"), T("analysisposition"), T("analysisword"), T("analysisscore"),
                          T("analysisleave"), T("analysisequity")});
  note_ = new QLabel(this);
  preview_ = new MovePreview(this);
  auto* top = new QHBoxLayout;
  top->addWidget(turnChoice_, 1);
  top->addWidget(follow);
  top->addWidget(openGcg);
  auto* body = new QHBoxLayout;
  body->addWidget(list_, 1);
  body->addWidget(preview_);
  auto* all = new QVBoxLayout(this);
  all->addLayout(top);
  all->addLayout(body, 1);
  all->addWidget(note_);
  open_ = new QAction(T("form1_mnuanalysis_caption"), this);
  open_->setObjectName(QStringLiteral("mnuanalysis"));
  // Opening the panel marks the review stale, so Poll reloads even if the history did not change
  // while the panel was hidden.
  connect(open_, &QAction::triggered, this, [this] {
    show();
    raise();
    stale_ = true;
    Poll();
  });
  connect(turnChoice_, &QComboBox::currentIndexChanged, this, [this](int i) { ShowTurn(i); });
  connect(list_, &QTreeWidget::currentItemChanged, this, [this] { ShowMove(); });
  connect(openGcg, &QPushButton::clicked, this, [this] { OpenGcgFile(); });
  connect(follow, &QPushButton::clicked, this, [this] { FollowGame(); });
  poll_ = new QTimer(this);
  connect(poll_, &QTimer::timeout, this, [this] { Poll(); });
  // Poll runs every 500 ms for the panel's whole life but returns at once while the panel is
  // hidden or not following.
  poll_->start(500);
}

RuleSetFile AnalysisPanel::GameLayout() const {
  RuleSetFile config;
  config.Rules = game_.rules;
  config.Kinds = game_.board.Layout();
  for (auto& column : config.KindSet) column.fill(true);
  return config;
}

bool AnalysisPanel::Ready() {
  // Without a computer dictionary no moves can be generated, and Reload then shows an empty turn
  // list.
  if (!game_.computerDictionary) return false;
  // The generator is rebound only when the dictionary version changes, so a new dictionary takes
  // effect at the next reload without rebinding on every poll.
  if (dictionaryVersion_ != game_.dictionaryVersion) {
    generator_.UseDictionary(*game_.computerDictionary);
    dictionaryVersion_ = game_.dictionaryVersion;
  }
  const std::string language = game_.Text("langue");
  // The leave table follows the game's language text. A missing or unreadable leave file gives an
  // empty table instead of stopping the review.
  if (language != leavesLanguage_) {
    leavesLanguage_ = language;
    try {
      leaves_ = LoadLeaveTable(LeaveFilePath(game_.settings.Path, language));
    } catch (const LeaveTableError&) {
      leaves_ = LeaveTable();
    }
  }
  return true;
}

void AnalysisPanel::Poll() {
  // A move, a new game and a loaded saved game all change the history.
  if (!isVisible() || !following_ || (!stale_ && history_ == game_.state.History)) return;
  stale_ = false;
  history_ = game_.state.History;
  players_ = game_.state.PlayerCount;
  Reload();
}

void AnalysisPanel::FollowGame() {
  following_ = true;
  stale_ = true;
  Poll();
}

void AnalysisPanel::Review(const MoveHistory& history, int players) {
  // Following stops first, so the timer's Poll cannot replace the reviewed game with the live one.
  following_ = false;
  history_ = history;
  players_ = players;
  Reload();
}

void AnalysisPanel::Reload() {
  turns_.clear();
  if (Ready()) {
    turns_ = ReviewGame(history_, GameLayout(), players_, generator_, leaves_, kListed);
  }
  // Signals are blocked while the combo is refilled, so clear and addItem do not run ShowTurn for
  // each row; ShowTurn is called once at the end.
  const QSignalBlocker block(turnChoice_);
  turnChoice_->clear();
  for (const ReviewedTurn& t : turns_) {
    const MoveRecord& r = history_[static_cast<std::size_t>(t.record)];
    // Turns other than plays show "-" in place of a position and word.
    QString played = r.Kind == MoveKind::Play ? QString::fromStdString(GcgPosition(r.Column, r.Row, r.Down) + " " + r.Word)
                                              : QStringLiteral("-");
    // Each label holds the record number counted from 1, the rack and the move played.
    turnChoice_->addItem(QStringLiteral("%1. %2 %3").arg(t.record + 1).arg(QString::fromStdString(r.Rack), played));
  }
  // The last turn is selected. With no turns the index is -1, and ShowTurn clears the list, note
  // and preview.
  turnChoice_->setCurrentIndex(static_cast<int>(turns_.size()) - 1);
  ShowTurn(turnChoice_->currentIndex());
}

void AnalysisPanel::ShowTurn(int index) {
  list_->clear();
  if (index < 0 || index >= static_cast<int>(turns_.size())) {
    preview_->Show(Board{}, std::nullopt);
    note_->clear();
    return;
  }
  const ReviewedTurn& t = turns_[static_cast<std::size_t>(index)];
  for (std::size_t i = 0; i < t.ranked.size(); ++i) {
    const RankedMove& r = t.ranked[i];
    // ranked holds indexes into moves, so rows follow the ranking while each row still finds its
    // own move.
    const CandidateMove& m = t.moves[static_cast<std::size_t>(r.index)];
    const auto [position, word] = MoveText(t.board, game_.rules, m);
    const bool played = r.index == t.played;
    // The played move shows its own playedRank, which can differ from its row; the other rows are
    // numbered from 1 by position.
    const int rank = played ? t.playedRank : static_cast<int>(i) + 1;
    auto* item = new QTreeWidgetItem(list_, {QString::number(rank), QString::fromStdString(position),
                                             QString::fromStdString(word), QString::number(m.Score),
                                             QString::fromStdString(LeaveText(CountTiles(RackLeave(t.rack, m)))),
                                             QString::number(r.equity, 'f', 1)});
    // ShowMove reads the move's index back from here rather than from the row's position.
    item->setData(0, Qt::UserRole, r.index);
    if (played) {
      item->setText(0, QString::number(rank) + QStringLiteral(" *"));
      QFont bold = item->font(0);
      bold.setBold(true);
      // There are six columns, matching the header labels set in the constructor.
      for (int c = 0; c < 6; ++c) item->setFont(c, bold);
    }
  }
  // The note stays empty when the turn has no played move among its candidates (played below 0).
  note_->setText(t.played >= 0 ? T("analysisplayed").arg(t.playedRank) : QString());
  preview_->Show(t.board, std::nullopt);
}

void AnalysisPanel::ShowMove() {
  const int turn = turnChoice_->currentIndex();
  QTreeWidgetItem* item = list_->currentItem();
  // Clearing the list fires currentItemChanged with no current item, and this check makes that
  // call do nothing.
  if (turn < 0 || turn >= static_cast<int>(turns_.size()) || !item) return;
  const ReviewedTurn& t = turns_[static_cast<std::size_t>(turn)];
  const int index = item->data(0, Qt::UserRole).toInt();
  if (index >= 0 && index < static_cast<int>(t.moves.size()))
    preview_->Show(t.board, t.moves[static_cast<std::size_t>(index)]);
}

void AnalysisPanel::OpenGcgFile() {
  const QString path = QFileDialog::getOpenFileName(this, T("analysisopengcg"), QString(), QStringLiteral("GCG (*.gcg)"));
  if (path.isEmpty()) return;
  QFile file(path);
  // Files that fail to open or are larger than 1 << 20 = 1,048,576 bytes are refused before any
  // reading.
  if (!file.open(QIODevice::ReadOnly) || file.size() > (1 << 20)) {
    QMessageBox::warning(this, T("analysis"), T("gcgrefused") + QStringLiteral("\n") + path);
    return;
  }
  try {
    // The file is parsed against the current game's rules and layout. A parse error throws
    // GcgImportError and leaves the current review as it was.
    const GcgGame gcg = ParseGcg(file.readAll().toStdString(), GameLayout());
    Review(gcg.history, static_cast<int>(gcg.players.size()));
  } catch (const GcgImportError& e) {
    QMessageBox::warning(this, T("analysis"), T("gcgrefused") + QStringLiteral("\n") + QString::fromStdString(e.what()));
  }
}

}  // namespace mobrix::ui
