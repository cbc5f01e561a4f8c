/*
 * Builds the game's smaller windows: the game-over summary, the rules window, the round table
 * shown between duplicate rounds, and message boxes made wide enough for their titles. Each window
 * reads what it shows from the Game or the info passed in when it is built; after that, only the
 * rules window's premium pictures can change, through SetPremiumPictures. The round table holds
 * the main window and closes only through its own button, which then runs the supplied callback.
 */
#include "mobrix/ui/dialogs.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace mobrix::ui {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

GameOverDialog::GameOverDialog(const GameOverInfo& info, const QString& publishCaption, QWidget* parent)
    : BackgroundDialog(parent) {
  setObjectName(QStringLiteral("frmgameover"));
  setWindowTitle(Q(info.Caption));
  setModal(true);
  auto* column = new QVBoxLayout(this);
  auto* message = new QLabel(Q(info.Message), this);
  message->setObjectName(QStringLiteral("message"));
  message->setAlignment(Qt::AlignCenter);
  auto* winner = new QLabel(Q(info.Winner), this);
  winner->setObjectName(QStringLiteral("winner"));
  winner->setAlignment(Qt::AlignCenter);
  QFont big = winner->font();
  big.setPixelSize(16);
  big.setBold(true);
  winner->setFont(big);
  column->addWidget(message);
  column->addWidget(winner);
  auto* row = new QHBoxLayout;
  auto* publish = new SpeedButton(QStringLiteral("publishbtn"), publishCaption, this);
  // The publish button starts disabled and is kept in publish_ so it can be enabled later; here
  // only OK closes the dialog.
  publish->setEnabled(false);
  publish_ = publish;
  auto* ok = new SpeedButton(QStringLiteral("okbtn"), QStringLiteral("OK"), this);
  for (SpeedButton* b : {publish, ok}) b->setFixedSize(110, 24);
  row->addStretch();
  row->addWidget(publish);
  row->addWidget(ok);
  row->addStretch();
  column->addLayout(row);
  connect(ok, &QToolButton::clicked, this, &QDialog::accept);
  setMinimumWidth(300);
}

RulesWindow::RulesWindow(const Game& game, QWidget* parent) : BackgroundDialog(parent), game_(game) {
  setObjectName(QStringLiteral("rulesfrm"));
  setModal(true);
  auto* row = new QHBoxLayout(this);
  // 28 rows, a header row plus one per letter code, and four columns for letter, count, value and
  // tiles left.
  grid_ = new QTableWidget(28, 4, this);
  grid_->setObjectName(QStringLiteral("grid"));
  grid_->horizontalHeader()->hide();
  grid_->verticalHeader()->hide();
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->verticalHeader()->setDefaultSectionSize(17);
  grid_->horizontalHeader()->setDefaultSectionSize(52);
  // Four 52-pixel columns plus 20 pixels of margin, and a fixed 300-pixel height, so the rows
  // scroll.
  grid_->setFixedSize(4 * 52 + 20, 300);
  row->addWidget(grid_);
  // FillLines must run before the loop below, which reads lines_[0] to lines_[3] for the premium
  // rows and the rest from index 4 on.
  FillGrid();
  FillLines();
  auto* column = new QVBoxLayout;
  // Each premium line beside the square it describes, so that the colours
  // of the board can be told apart.
  for (int i = 0; i < 4; ++i) {
    auto* line = new QHBoxLayout;
    auto* swatch = new QLabel(this);
    swatch->setObjectName(QStringLiteral("swatch%1").arg(kPremiumOrder[i]));
    swatch->setFixedSize(kSquarePixels, kSquarePixels);
    swatch->setToolTip(SquareName(game_, kPremiumOrder[i]));
    swatches_[static_cast<std::size_t>(i)] = swatch;
    auto* text = new QLabel(lines_[i] + QStringLiteral("  (") + SquareName(game_, kPremiumOrder[i]) + ')', this);
    line->addWidget(swatch);
    line->addWidget(text, 1);
    column->addLayout(line);
  }
  // Swatches start with plain premium images until pictures are supplied.
  SetPremiumPictures(nullptr);
  // Lines from index 4 on, the seven length bonuses and four option lines, appear as one block of
  // text.
  auto* text = new QLabel(lines_.mid(4).join('\n'), this);
  text->setObjectName(QStringLiteral("ruleslines"));
  text->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  column->addWidget(text, 1);
  row->addLayout(column);
}

// A null pictures pointer, or a null picture for one kind, falls back to PlainPremium for that
// kind.
void RulesWindow::SetPremiumPictures(const Pictures* pictures) {
  for (int i = 0; i < 4; ++i) {
    const int kind = kPremiumOrder[i];
    QImage picture = pictures ? pictures->Premium[static_cast<std::size_t>(kind)] : QImage();
    if (picture.isNull()) picture = PlainPremium(kind);
    swatches_[static_cast<std::size_t>(i)]->setPixmap(QPixmap::fromImage(picture));
  }
}

QString SquareName(const Game& game, int kind) {
  // Multipliers 2 and 3 have their own names; any other, say 4, is the generic letter or word text
  // with the number added after it.
  auto named = [&game](bool word, int multiplier) {
    if (multiplier == 2) return Q(game.Text(word ? "premium_dw" : "premium_dl"));
    if (multiplier == 3) return Q(game.Text(word ? "premium_tw" : "premium_tl"));
    return Q(game.Text(word ? "rulesfrmword" : "rulesfrmletter")) + QString::number(multiplier);
  };
  // Multipliers are indexed 0 light blue, 1 pink, 2 dark blue and 3 red; any other kind except
  // Wall has an empty name.
  const auto& m = game.rules.PremiumMultiplier;
  switch (kind) {
    case LightBlue: return named(false, m[0]);
    case Pink: return named(true, m[1]);
    case DarkBlue: return named(false, m[2]);
    case Red: return named(true, m[3]);
    case Wall: return Q(game.Text("wallsquare"));
    default: return {};
  }
}

void RulesWindow::FillGrid() {
  auto set = [this](int r, int c, const QString& s) { grid_->setItem(r, c, new QTableWidgetItem(s)); };
  set(0, 1, Q(game_.Text("rulesfrmnumber")));
  set(0, 2, Q(game_.Text("rulesfrmvalue")));
  set(0, 3, Q(game_.Text("rulesfrmremain")));
  // Tiles from index TilesDrawn to the end of the bag count as left. A negative TilesDrawn is
  // treated as 0, and codes of 27 or above are not counted.
  std::array<int, 27> left{};
  for (std::size_t i = static_cast<std::size_t>(std::max(0, game_.state.TilesDrawn)); i < game_.bag.size(); ++i)
    if (game_.bag[i].Code < 27) ++left[game_.bag[i].Code];
  for (int code = 0; code < 27; ++code) {
    int r = code + 1;
    set(r, 0, code == kBlankCode ? QStringLiteral("*") : QString(QChar('A' + code)));
    set(r, 1, QString::number(game_.rules.LetterCount[code]));
    set(r, 2, QString::number(game_.rules.LetterValue[code]));
    set(r, 3, QString::number(left[code]));
  }
}

void RulesWindow::FillLines() {
  const RuleSet& r = game_.rules;
  const GameOptions& o = game_.options;
  auto yesNo = [this](bool on) { return Q(game_.Text(on ? "yes" : "no")); };
  QString letter = Q(game_.Text("rulesfrmletter")), word = Q(game_.Text("rulesfrmword"));
  // The first four lines are the light-blue letter, dark-blue letter, pink word and red word
  // multipliers, in that order.
  lines_ << letter + QString::number(r.PremiumMultiplier[0]) << letter + QString::number(r.PremiumMultiplier[2])
         << word + QString::number(r.PremiumMultiplier[1]) << word + QString::number(r.PremiumMultiplier[3]);
  // Line n gives the bonus for an n-letter word, from LengthBonus[n - 1].
  for (int n = 1; n <= 7; ++n) lines_ << QString::number(n) + ": " + QString::number(r.LengthBonus[n - 1]);
  lines_ << Q(game_.Text("jokerruleshort")) + ":" + yesNo(o.JokerExchangeRule)
         << Q(game_.Text("passlab")) + ":" + yesNo(o.PassAllowed)
         << Q(game_.Text("sugglab")) + ":" + yesNo(o.SuggestionAllowed)
         << Q(game_.Text("maxlab")) + ":" + QString::number(o.MaxLettersPerMove);
}

void RulesWindow::showEvent(QShowEvent* e) {
  // The title is looked up again on every show, not once when the window is built.
  setWindowTitle(Q(game_.Text("rulesfrmcaption")));
  BackgroundDialog::showEvent(e);
}

RoundTableWindow::RoundTableWindow(const Game& game, const RoundTable& table, std::function<void()> next,
                                   QWidget* parent)
    : BackgroundDialog(parent) {
  setObjectName(QStringLiteral("duplicatefrm"));
  setWindowTitle(Q(game.Text("duplicfrm")));
  // The game waits for its button: the main window takes no command meanwhile.
  setWindowModality(Qt::WindowModal);
  setAttribute(Qt::WA_DeleteOnClose);
  auto* column = new QVBoxLayout(this);
  // One row per round row, with columns for player, word, position and points.
  auto* grid = new QTableWidget(static_cast<int>(table.Rows.size()), 4, this);
  grid->setHorizontalHeaderLabels({Q(game.Text("labjoueur")), Q(game.Text("labmot")), Q(game.Text("labposition")),
                                   Q(game.Text("labvaleur"))});
  grid->verticalHeader()->hide();
  grid->setWordWrap(false);
  grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  for (int i = 0; i < static_cast<int>(table.Rows.size()); ++i) {
    const RoundRow& row = table.Rows[static_cast<std::size_t>(i)];
    QStringList cells{Q(row.Player), Q(row.Word), Q(row.Position), QString::number(row.Points)};
    for (int c = 0; c < 4; ++c) grid->setItem(i, c, new QTableWidgetItem(cells[c]));
  }
  column->addWidget(grid);
  // The button value "OK" is shown as it stands; any other value is a text id looked up in the
  // game.
  QString caption = table.Button == "OK" ? QStringLiteral("OK") : Q(game.Text(table.Button));
  auto* button = new SpeedButton(QStringLiteral("nextbtn"), caption, this);
  button->setFixedSize(150, 24);
  column->addWidget(button, 0, Qt::AlignHCenter);
  // closing_ is set before close() so closeEvent lets this close through; next, if given, runs
  // after the window has closed.
  connect(button, &QToolButton::clicked, this, [this, next] {
    closing_ = true;
    close();
    if (next) next();
  });
  // Wide enough for a computer's name and a fifteen-letter word on one line.
  setMinimumSize(420, 220);
}

void RoundTableWindow::PlaceBeside(const QWidget* main) {
  const QRect m = main->frameGeometry();
  // Lines up with the main window's right frame edge and centres on it vertically.
  move(m.right() - frameGeometry().width() + 1, m.top() + (m.height() - frameGeometry().height()) / 2);
}

void RoundTableWindow::closeEvent(QCloseEvent* e) {
  // Any close that the button did not start, such as the window's own close control, is refused.
  if (closing_) e->accept();
  else e->ignore();
}

// Adds a spacer row across the whole grid, as wide as the title in a bold title-bar font plus
// kTitleBarExtras, so the box is never narrower than its title. A box whose layout is not a grid
// is left as it is.
void WidenForTitle(QMessageBox& box) {
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (!grid) return;
  QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
  titleFont.setBold(true);
  const int width = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + kTitleBarExtras;
  grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                grid->columnCount());
}

void MessageBoxes::Inform(const QString& text) const {
  // With no parent the box has an empty title.
  QMessageBox box(QMessageBox::Information, parent_ ? parent_->windowTitle() : QString(), text, QMessageBox::Ok,
                  parent_);
  WidenForTitle(box);
  box.exec();
}

bool MessageBoxes::AskYesNo(const QString& question) const {
  QMessageBox box(QMessageBox::Question, parent_ ? parent_->windowTitle() : QString(), question,
                  QMessageBox::NoButton, parent_);
  // The buttons use the game's own yes and no texts. Yes is the default and Escape picks No, so
  // only an actual click on Yes returns true.
  QPushButton* yes = box.addButton(Q(game_.Text("yes")), QMessageBox::YesRole);
  QPushButton* no = box.addButton(Q(game_.Text("no")), QMessageBox::NoRole);
  WidenForTitle(box);
  box.setDefaultButton(yes);
  box.setEscapeButton(no);
  box.exec();
  return box.clickedButton() == yes;
}

}  // namespace mobrix::ui
