/*
 * Builds the rule-set editor dialog, where a CreatorGrid draws the board held in the dialog's
 * CreatorRules and combo boxes beside it pick which letter count, letter value, length bonus or
 * premium multiplier a spin box shows and edits. Grid clicks and keys, the palette buttons and the
 * spin boxes all write straight into that one rules_ object. NewLayout, OpenFile and SaveFile
 * clear, read or write the same object, then refresh the grid and the number boxes. Two free
 * functions load a configuration file into a running Game, either from a path or from a file the
 * user picks.
 */
#include "mobrix/ui/config_creator.h"

#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <fstream>
#include <iterator>

namespace mobrix::ui {

namespace {

// Square x starts at pixel (x - 1) * kCell + 1 and fills kCell - 1 pixels, so square 3 covers
// pixels 51 to 74 and pixel 75 is grid line.
constexpr int kCell = 25;  // 24 pixels and a line

// Kinds 1 to 4 and 9 have their own colours, and any other kind, 0 included, paints white; the
// palette shows pen 5 with kind 9's colour.
QColor KindColour(int kind) {
  switch (kind) {
    case 1: return Qt::cyan;
    case 2: return Qt::magenta;
    case 3: return Qt::blue;
    case 4: return Qt::red;
    case 9: return QColor(128, 0, 128);
    default: return Qt::white;
  }
}

// ok reports only whether the file opened, so an empty file gives ok true and empty text; the
// bytes are taken as UTF-8 by fromStdString.
QString FileText(const std::filesystem::path& file, bool* ok) {
  std::ifstream in(file, std::ios::binary);
  *ok = static_cast<bool>(in);
  return QString::fromStdString(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
}

}  // namespace

// The 15 x 15 grid: keys act on the current square, the mouse paints.
class CreatorGrid : public QWidget {
 public:
  // Keeps a reference to the dialog's rules, so those rules must outlive the grid. The extra pixel
  // in the fixed size holds the line after the last square, and strong focus lets typed keys reach
  // keyPressEvent.
  explicit CreatorGrid(CreatorRules& rules, QWidget* parent) : QWidget(parent), rules_(rules) {
    setObjectName(QStringLiteral("grid"));
    setFixedSize(kCell * kBoardSize + 1, kCell * kBoardSize + 1);
    setFocusPolicy(Qt::StrongFocus);
  }
  // Current square in 1-based board coordinates; mouse painting moves it and key presses act on
  // it.
  int column = 8, row = 8;

 protected:
  // The black fill shows through the one-pixel gaps between squares as grid lines. The start
  // square gets a star and the current square a yellow outline, with column 1, row 1 at the top
  // left.
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    for (int x = 1; x <= kBoardSize; ++x)
      for (int y = 1; y <= kBoardSize; ++y)
        p.fillRect((x - 1) * kCell + 1, (y - 1) * kCell + 1, kCell - 1, kCell - 1, KindColour(rules_.Kind(x, y)));
    p.setPen(Qt::black);
    p.drawText(QRect((rules_.StartColumn() - 1) * kCell + 1, (rules_.StartRow() - 1) * kCell + 1, kCell - 1, kCell - 1),
               Qt::AlignCenter, QStringLiteral("\u2605"));
    p.setPen(QPen(Qt::yellow, 2));
    p.drawRect((column - 1) * kCell + 1, (row - 1) * kCell + 1, kCell - 2, kCell - 2);
  }
  void keyPressEvent(QKeyEvent* e) override {
    const QString text = e->text();
    // Only a single typed character is offered to the rules, and one that Key rejects goes to
    // QWidget so it can travel on to the parent.
    if (text.size() == 1 && rules_.Key(column, row, text[0].toLatin1())) update();
    else QWidget::keyPressEvent(e);
  }
  // A press paints with any button, but a drag paints only while the left button is held.
  void mousePressEvent(QMouseEvent* e) override { PaintAt(e->position().toPoint()); }
  void mouseMoveEvent(QMouseEvent* e) override {
    if (e->buttons() & Qt::LeftButton) PaintAt(e->position().toPoint());
  }

 private:
  void PaintAt(QPoint at) {
    // Integer division turns pixels into 1-based squares, so x = 60 gives 60 / 25 + 1 = 3; the
    // range check drops the last line pixel and anything off the board.
    const int x = at.x() / kCell + 1, y = at.y() / kCell + 1;
    if (x < 1 || x > kBoardSize || y < 1 || y > kBoardSize) return;
    column = x;
    row = y;
    // Painting also moves the current square, so the next key press acts where the mouse last
    // painted.
    rules_.Paint(x, y);
    update();
  }
  CreatorRules& rules_;
};

// grid_ is created before the number boxes and before the closing OpenFile call, because OpenFile
// repaints it through grid_. The dialog deletes itself when closed.
ConfigCreator::ConfigCreator(Game& game, QWidget* parent) : QDialog(parent), game_(game) {
  setObjectName(QStringLiteral("creatorfrm"));
  setWindowTitle(T("creatorfrm"));
  setAttribute(Qt::WA_DeleteOnClose);
  grid_ = new CreatorGrid(rules_, this);
  auto* palette = new QHBoxLayout;
  // Six pens for rules_.Paint, and pen 5 is coloured like kind 9 so the button matches the squares
  // it paints.
  for (int pen = 0; pen <= 5; ++pen) {
    auto* b = new QPushButton(QString::number(pen), this);
    b->setObjectName(QStringLiteral("pen%1").arg(pen));
    b->setFixedSize(28, 24);
    b->setStyleSheet(QStringLiteral("background:%1").arg(KindColour(pen == 5 ? 9 : pen).name()));
    connect(b, &QPushButton::clicked, this, [this, pen] { rules_.SetPen(pen); });
    palette->addWidget(b);
  }
  auto* numbers = new QGridLayout;
  BuildNumbers(numbers);
  auto* buttons = new QHBoxLayout;
  const std::pair<const char*, const char*> kButtons[] = {
      {"newbtn", "hintnewconfig"}, {"openbtn", "hintloadconfig"}, {"savebtn", "hintsaveconfig"},
      {"closebtn", "hintcloseconfig"}};
  // Each button is found again below by its object name through findChild, so a name here must
  // match the string in its connect.
  for (const auto& [name, hint] : kButtons) {
    auto* b = new QPushButton(T(hint), this);
    b->setObjectName(QString::fromLatin1(name));
    buttons->addWidget(b);
  }
  connect(findChild<QPushButton*>(QStringLiteral("newbtn")), &QPushButton::clicked, this, [this] {
    // NewLayout clears only the square kinds, so the letter numbers and the start square survive a
    // confirmed "new".
    if (game_.view().AskYesNo(game_.Text("newconfig"))) NewLayout();
  });
  connect(findChild<QPushButton*>(QStringLiteral("openbtn")), &QPushButton::clicked, this, [this] {
    // The file dialog opens in the game's settings folder, and a cancel returns an empty name, so
    // nothing is read.
    const QString f = QFileDialog::getOpenFileName(this, {}, QString::fromStdString(game_.settings.Path.string()),
                                                   T("opendialogfilter"));
    if (!f.isEmpty()) OpenFile(f.toStdString());
  });
  connect(findChild<QPushButton*>(QStringLiteral("savebtn")), &QPushButton::clicked, this, [this] {
    QString f = QFileDialog::getSaveFileName(this, {}, QString::fromStdString(game_.settings.Path.string()),
                                             T("opendialogfilter"));
    if (f.isEmpty()) return;
    // A name typed without an extension gets .cfg, so "rules" is saved as "rules.cfg" while
    // "rules.txt" keeps its own suffix.
    if (QFileInfo(f).suffix().isEmpty()) f += QStringLiteral(".cfg");
    SaveFile(f.toStdString());
  });
  connect(findChild<QPushButton*>(QStringLiteral("closebtn")), &QPushButton::clicked, this, &QDialog::close);
  auto* side = new QVBoxLayout;
  side->addWidget(new QLabel(T("creatorinst"), this));
  side->addWidget(new QLabel(QStringLiteral("\u2605 C  ") + T("casedepart"), this));
  side->addLayout(palette);
  side->addLayout(numbers);
  side->addStretch();
  auto* top = new QHBoxLayout;
  top->addWidget(grid_);
  top->addLayout(side);
  auto* column = new QVBoxLayout(this);
  column->addLayout(top);
  column->addLayout(buttons);
  // Start from the rule set in effect.
  if (game_.MatchesDefaultRuleSet(true)) OpenFile(InstallFile(game_.settings.Path, "temp.tmp"));
}

// Builds four rows, each a selector and a spin box, for letter counts, letter values, length
// bonuses and premium multipliers. The selector's index picks the entry that the spin box shows
// and edits.
void ConfigCreator::BuildNumbers(QGridLayout* grid) {
  auto letters = [this](const char* name) {
    auto* box = new QComboBox(this);
    box->setObjectName(QString::fromLatin1(name));
    // Indices 0 to 25 stand for A to Z and index 26 for the blank, matching the 27 letter codes
    // the rules hold.
    for (char c = 'A'; c <= 'Z'; ++c) box->addItem(QString(QLatin1Char(c)));
    box->addItem(QStringLiteral("BLANC"));
    return box;
  };
  auto spin = [this](const char* name, int low, int high) {
    auto* box = new QSpinBox(this);
    box->setObjectName(QString::fromLatin1(name));
    box->setRange(low, high);
    // Every spin-box change runs Store, which writes all four boxes back to the rules.
    connect(box, &QSpinBox::valueChanged, this, &ConfigCreator::Store);
    return box;
  };
  countLetter_ = letters("countletter");
  valueLetter_ = letters("valueletter");
  bonusLength_ = new QComboBox(this);
  bonusLength_->setObjectName(QStringLiteral("bonuslength"));
  // Index n - 1 holds the bonus for an n-letter word, so index 0 is one letter and index 6 is
  // seven.
  for (int n = 1; n <= 7; ++n)
    bonusLength_->addItem(QStringLiteral("%1 ").arg(n) + T("lettre") + (n > 1 ? QStringLiteral("s") : QString()));
  kind_ = new QComboBox(this);
  kind_->setObjectName(QStringLiteral("kind"));
  for (const char* id : {"case1", "case2", "case3", "case4"}) kind_->addItem(T(id));
  count_ = spin("count", 0, kMaxLetterCount);
  value_ = spin("value", 0, kMaxLetterValue);
  bonus_ = spin("bonus", -kMaxLengthBonus, kMaxLengthBonus);
  multiplier_ = spin("multiplier", 1, kMaxLetterMultiplier);
  const std::tuple<const char*, QComboBox*, QSpinBox*> rows[] = {
      {"prefsdist", countLetter_, count_}, {"prefsvalues", valueLetter_, value_}, {"labelmot", bonusLength_, bonus_},
      {"multip", kind_, multiplier_}};
  int r = 0;
  for (const auto& [label, list, box] : rows) {
    grid->addWidget(new QLabel(T(label), this), r, 0);
    grid->addWidget(list, r, 1);
    grid->addWidget(box, r++, 2);
    // Changing a selector reloads the boxes from the rules instead of storing them, so the old
    // entry's value is not written into the newly chosen entry.
    connect(list, &QComboBox::currentIndexChanged, this, &ConfigCreator::ShowNumbers);
  }
}

void ConfigCreator::ShowNumbers() {
  // Each setValue fires valueChanged and so Store. While showing_ is set, Store returns at once;
  // without it, the first box set would write the other boxes' stale values into their new
  // entries.
  showing_ = true;
  count_->setValue(rules_.Count(countLetter_->currentIndex()));
  value_->setValue(rules_.Value(valueLetter_->currentIndex()));
  bonus_->setValue(rules_.Bonus(bonusLength_->currentIndex()));
  multiplier_->setValue(rules_.Multiplier(kind_->currentIndex()));
  showing_ = false;
}

// Writes every box to the entry its selector picks, not only the box that changed; the unchanged
// boxes already hold their entries' values, so rewriting them leaves those entries as they were.
void ConfigCreator::Store() {
  if (showing_) return;
  rules_.SetCount(countLetter_->currentIndex(), count_->value());
  rules_.SetValue(valueLetter_->currentIndex(), value_->value());
  rules_.SetBonus(bonusLength_->currentIndex(), bonus_->value());
  rules_.SetMultiplier(kind_->currentIndex(), multiplier_->value());
}

void ConfigCreator::NewLayout() {
  // Only the square kinds are cleared and repainted; the number boxes keep their values.
  rules_.ClearLayout();
  grid_->update();
}

// A file that cannot be opened is turned into a RuleSetError so it takes the same path as a parse
// error: a message is shown, false is returned and the boxes and grid are not refreshed.
bool ConfigCreator::OpenFile(const std::filesystem::path& file) {
  bool ok = false;
  const QString text = FileText(file, &ok);
  try {
    if (!ok) throw RuleSetError("Cannot read " + file.string());
    rules_.Read(text.toStdString(), file.filename().string());
  } catch (const RuleSetError& e) {
    game_.view().ShowMessage(e.what());
    return false;
  }
  // After a good read every selector goes back to its first entry and the boxes reload, so they
  // show the new file's numbers.
  for (QComboBox* list : {countLetter_, valueLetter_, bonusLength_, kind_}) list->setCurrentIndex(0);
  ShowNumbers();
  grid_->update();
  return true;
}

// Save throws RuleSetError when the rules fail their check or cannot be written, and that message
// is shown before false is returned.
bool ConfigCreator::SaveFile(const std::filesystem::path& file) {
  try {
    rules_.Save(file);
  } catch (const RuleSetError& e) {
    game_.view().ShowMessage(e.what());
    return false;
  }
  return true;
}

// Reads the file into the game's rules and board layout and records its path in settings.Config,
// even while a game runs. During a game the result is true without reloading; otherwise it is the
// result of LoadRuleSet.
bool LoadConfiguration(Game& game, const std::filesystem::path& file) {
  try {
    ReadRuleSetFile(file, game.rules, game.board.Layout());
  } catch (const RuleSetError& e) {
    game.view().ShowMessage(e.what());
    return false;
  }
  game.settings.Config = file.string();
  // A game in progress keeps its rules; the next new game reads the file.
  return game.state.GameRunning || game.LoadRuleSet();
}

// A supplied chooser is used instead of the file dialog, and an empty choice returns false without
// touching the game.
bool ChooseAndLoadConfiguration(Game& game, QWidget* parent, const FileChooser& choose) {
  const QString folder = QString::fromStdString(game.settings.Path.string());
  const QString filter = QStringLiteral("Fichiers Config Mobrix (*.cfg)");
  const QString f = choose ? choose(folder, filter) : QFileDialog::getOpenFileName(parent, {}, folder, filter);
  return !f.isEmpty() && LoadConfiguration(game, f.toStdString());
}

}  // namespace mobrix::ui
