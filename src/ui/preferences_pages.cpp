// The pages of the preferences other than Langue, and what their controls
// do at once.
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSpinBox>
#include <QVBoxLayout>

#include "mobrix/ui/config_creator.h"
#include "mobrix/ui/looks_store.h"
#include "mobrix/ui/main_window.h"
#include "mobrix/ui/preferences_dialog.h"

namespace mobrix::ui {

namespace {

// Creates a W owned by parent, so Qt deletes it with the page, and gives it an object name; the
// labels, group boxes and buttons built through it get no text here, only that name.
template <class W>
W* Named(const char* name, QWidget* parent) {
  auto* w = new W(parent);
  w->setObjectName(QString::fromLatin1(name));
  return w;
}

// A one-line box for a single rule number, held to 50 pixels wide so several fit beside their
// lists.
QLineEdit* NumberBox(const char* name, QWidget* parent) {
  auto* box = Named<QLineEdit>(name, parent);
  box->setMaximumWidth(50);
  return box;
}

// Gives the 27 entries of a letter list: "A" to "Z" at indexes 0 to 25, then "BLANC" at 26, so a
// list's current index is used directly as the index into the per-letter rule arrays.
QStringList Letters() {
  QStringList letters;
  for (char c = 'A'; c <= 'Z'; ++c) letters << QString(QLatin1Char(c));
  return letters << QStringLiteral("BLANC");
}

// Decimal text of n; EditEntry compares a box's text with exactly this form, so text such as " 7"
// is read again even when its value is the 7 already shown.
QString Number(int n) { return QString::number(n); }

// One entry of the next games' rules from its box: true when it changed.
// `read` refuses what is not a number in range and shows the entry again.
template <class T, std::size_t N, class Read>
bool EditEntry(Game& game, QLineEdit* box, std::array<T, N> RuleSet::*table, int index, int low, int high,
               Read read) {
  // An index outside the array, such as -1 from a list with no selection, changes nothing and
  // reports no change.
  if (index < 0 || index >= static_cast<int>(N)) return false;
  const auto i = static_cast<std::size_t>(index);
  // The value shown, and restored on refusal, comes from the pending edits when they exist,
  // otherwise from the rules in force; `.*table` picks the member array out of whichever RuleSet
  // that is.
  const int shown = ((game.EditedRules ? *game.EditedRules : game.rules).*table)[i];
  // Leaving a box without changing its text never creates a pending copy.
  if (box->text() == Number(shown)) return false;
  const std::optional<int> n = read(box, low, high, shown);
  // On refusal the reader has already put the shown value back, so there is nothing left to do.
  if (!n) return false;
  // The first accepted edit copies the whole rule set into EditedRules, so the other entries keep
  // their values and the rules in force stay untouched. Example: with 9 for A in force and "10"
  // typed, the copy holds 10 for A while the game's rules still hold 9.
  if (!game.EditedRules) game.EditedRules = game.rules;
  ((*game.EditedRules).*table)[i] = static_cast<T>(*n);
  return true;
}

}  // namespace

// --- Configuration ---

QWidget* PreferencesDialog::BuildConfigPage() {
  // Four groups fill a two-by-two grid, the load and launch buttons take row 2, and the empty row
  // 3 takes all spare height so the controls stay at the top.
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);
  // Each group is a named box holding, in a row, the list that picks an entry, the box that edits
  // it and an optional third widget; the list takes the spare width with stretch 1.
  auto group = [page](const char* name, QWidget* list, QWidget* box, QWidget* extra = nullptr) {
    auto* g = Named<QGroupBox>(name, page);
    auto* row = new QHBoxLayout(g);
    row->addWidget(list, 1);
    row->addWidget(box);
    if (extra) row->addWidget(extra);
    return g;
  };
  distLetter_ = Named<QComboBox>("distletter", page);
  distLetter_->addItems(Letters());
  distCount_ = NumberBox("distcount", page);
  valueLetter_ = Named<QComboBox>("valueletter", page);
  valueLetter_->addItems(Letters());
  valueBox_ = NumberBox("valuebox", page);
  grid->addWidget(group("prefsdist", distLetter_, distCount_), 0, 0);
  grid->addWidget(group("prefsvalues", valueLetter_, valueBox_), 0, 1);
  bonusList_ = Named<QComboBox>("bonuslist", page);
  bonusBox_ = NumberBox("bonusbox", page);
  // Here the label sits between the list and the box, so the box is passed as the third widget.
  auto* bonusGroup = group("prefsbonus", bonusList_, Named<QLabel>("labelmot", page), bonusBox_);
  grid->addWidget(bonusGroup, 1, 0);
  caseList_ = Named<QComboBox>("caselist", page);
  multBox_ = NumberBox("multbox", page);
  // The multiplier is committed only by this OK button, whereas the three other boxes commit when
  // editing finishes.
  auto* multOk = new SpeedButton(QStringLiteral("multok"), QStringLiteral("OK"), page);
  multOk->setFixedSize(30, 20);
  grid->addWidget(group("prefscases", caseList_, multBox_, multOk), 1, 1);
  auto* load = new SpeedButton(QStringLiteral("prefsload"), QString(), page);
  auto* launch = new SpeedButton(QStringLiteral("prefslaunch"), QString(), page);
  for (SpeedButton* b : {load, launch}) b->setMinimumSize(150, 22);
  grid->addWidget(load, 2, 0);
  grid->addWidget(launch, 2, 1);
  grid->setRowStretch(3, 1);

  // A new selection in any of the four lists refreshes all four boxes, not only the one beside it.
  connect(distLetter_, &QComboBox::currentIndexChanged, this, &PreferencesDialog::FillConfigBoxes);
  connect(valueLetter_, &QComboBox::currentIndexChanged, this, &PreferencesDialog::FillConfigBoxes);
  connect(bonusList_, &QComboBox::currentIndexChanged, this, &PreferencesDialog::FillConfigBoxes);
  connect(caseList_, &QComboBox::currentIndexChanged, this, &PreferencesDialog::FillConfigBoxes);
  // Return or loss of focus commits these boxes; their values go only to the pending rules,
  // through EditEntry.
  connect(distCount_, &QLineEdit::editingFinished, this, &PreferencesDialog::EditCount);
  connect(valueBox_, &QLineEdit::editingFinished, this, &PreferencesDialog::EditValue);
  connect(bonusBox_, &QLineEdit::editingFinished, this, &PreferencesDialog::EditBonus);
  connect(multOk, &QToolButton::clicked, this, &PreferencesDialog::EditMultiplier);
  connect(load, &QToolButton::clicked, this, &PreferencesDialog::LoadConfigFile);
  connect(launch, &QToolButton::clicked, this, &PreferencesDialog::LaunchCreator);
  return page;
}

// A file taken replaces the numbers typed here for the former rules.
void PreferencesDialog::LoadConfigFile() {
  // Lets the configuration chooser go through PickFile, so the chooseFile hook replaces the file
  // dialog here too.
  const auto choose = [this](const QString& folder, const QString& filter) { return PickFile(folder, filter); };
  // A false result leaves the pending edits, rulesChanged_ and the boxes as they were.
  if (!ChooseAndLoadConfiguration(game_, this, choose)) return;
  // The pending copy is dropped so the boxes and any later edit start from the rules just loaded.
  game_.EditedRules.reset();
  rulesChanged_ = false;
  FillConfigBoxes();
}

// The creator takes the preferences' place, at the main window's left
// edge and centred on it from top to bottom.
void PreferencesDialog::LaunchCreator() {
  // The creator is owned by the main window rather than by this dialog, and is deleted when it is
  // itself closed.
  auto* creator = new ConfigCreator(game_, &window_);
  creator->setAttribute(Qt::WA_DeleteOnClose);
  // The size is settled first because the vertical centring uses height(). Example: a main frame
  // from y 100 to 699 has centre y 399, so a creator 300 high is placed at y 249.
  creator->adjustSize();
  const QRect main = window_.frameGeometry();
  creator->move(main.left(), main.center().y() - creator->height() / 2);
  close();
  creator->show();
}

// The boxes show the rules the next game will have.
void PreferencesDialog::FillConfigBoxes() {
  const RuleSet& r = game_.EditedRules ? *game_.EditedRules : game_.rules;
  // A list with no selection (-1) is read as entry 0, here and for the letter values and
  // multipliers.
  distCount_->setText(Number(r.LetterCount[static_cast<std::size_t>(std::max(0, distLetter_->currentIndex()))]));
  valueBox_->setText(Number(r.FileLetterValue[static_cast<std::size_t>(std::max(0, valueLetter_->currentIndex()))]));
  // The bonus box is left as it is while its list has no selection.
  if (bonusList_->currentIndex() >= 0)
    bonusBox_->setText(Number(r.FileLengthBonus[static_cast<std::size_t>(bonusList_->currentIndex())]));
  // Multipliers are read from the rules in force, since EditMultiplier writes them there as well
  // as into the pending copy.
  multBox_->setText(Number(game_.rules.PremiumMultiplier[static_cast<std::size_t>(std::max(0, caseList_->currentIndex()))]));
}

// Gives the pending rules, creating them on first use as a copy of the rules in force, the same
// way EditEntry does.
RuleSet& PreferencesDialog::EditedRules() {
  if (!game_.EditedRules) game_.EditedRules = game_.rules;
  return *game_.EditedRules;
}

// Parses the trimmed text as a decimal int and accepts it only when low <= n <= high. Example: "
// 12 " with a range of 0 to 10 is refused, the box shows shown again and the message appears;
// "abc" or empty text fail to parse and take the same path.
std::optional<int> PreferencesDialog::ReadNumber(QLineEdit* box, int low, int high, int shown) {
  bool ok = false;
  const int n = box->text().trimmed().toInt(&ok);
  if (ok && n >= low && n <= high) return n;
  // Out of range is refused too: the scores must stay within their numbers.
  box->setText(Number(shown));
  window_.ShowMessage("Vous devez entrer un nombre valide");
  return std::nullopt;
}

// Letter counts run from 0 to kMaxLetterCount; `|=` keeps an earlier change recorded when a later
// commit changes nothing.
void PreferencesDialog::EditCount() {
  rulesChanged_ |= EditEntry(game_, distCount_, &RuleSet::LetterCount, distLetter_->currentIndex(), 0,
                             kMaxLetterCount, [this](auto... a) { return ReadNumber(a...); });
}

// Letter values run from 0 to kMaxLetterValue, for the letter chosen in the value list.
void PreferencesDialog::EditValue() {
  rulesChanged_ |= EditEntry(game_, valueBox_, &RuleSet::FileLetterValue, valueLetter_->currentIndex(), 0,
                             kMaxLetterValue, [this](auto... a) { return ReadNumber(a...); });
}

// Length bonuses may be negative, from -kMaxLengthBonus to kMaxLengthBonus.
void PreferencesDialog::EditBonus() {
  rulesChanged_ |= EditEntry(game_, bonusBox_, &RuleSet::FileLengthBonus, bonusList_->currentIndex(),
                             -kMaxLengthBonus, kMaxLengthBonus, [this](auto... a) { return ReadNumber(a...); });
}

// A multiplier acts on the game in progress at once.
void PreferencesDialog::EditMultiplier() {
  // Case-list entries 0 and 2 are capped by kMaxLetterMultiplier and the others by
  // kMaxWordMultiplier; every multiplier is at least 1.
  const auto kind = static_cast<std::size_t>(caseList_->currentIndex());
  const bool letter = kind == 0 || kind == 2;
  const int shown = game_.rules.PremiumMultiplier[kind];
  if (std::optional<int> n = ReadNumber(multBox_, 1, letter ? kMaxLetterMultiplier : kMaxWordMultiplier, shown)) {
    // Written both to the rules in force and to the pending copy, created if needed, so the next
    // game keeps it too; unlike the other boxes this does not set rulesChanged_.
    game_.rules.PremiumMultiplier[kind] = static_cast<std::uint8_t>(*n);
    EditedRules().PremiumMultiplier[kind] = static_cast<std::uint8_t>(*n);
  }
}

// --- Affichage ---

QWidget* PreferencesDialog::BuildDisplayPage() {
  // The colour buttons span both columns of row 0, the picture controls take row 1, and two forms
  // share row 2.
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);
  grid->setVerticalSpacing(2);
  grid->addWidget(BuildColourButtons(), 0, 0, 1, 2);
  auto* pictures = new QHBoxLayout;
  checkImage_ = Named<QCheckBox>("checkimage", page);
  auto* image = new SpeedButton(QStringLiteral("btnimage"), QString(), page);
  auto* board = new SpeedButton(QStringLiteral("prefsloadtableau"), QString(), page);
  auto* cases = new SpeedButton(QStringLiteral("apparencecases"), QString(), page);
  pictures->addWidget(checkImage_);
  for (SpeedButton* b : {image, board, cases}) {
    b->setMinimumHeight(20);
    pictures->addWidget(b, 1);
  }
  grid->addLayout(pictures, 1, 0, 1, 2);
  auto* left = new QFormLayout;
  auto* right = new QFormLayout;
  for (QFormLayout* f : {left, right}) f->setVerticalSpacing(2);
  cursor_ = Named<QComboBox>("curseurlist", page);
  cursor_->addItems({QString(), QString()});
  font_ = Named<QComboBox>("fontlist", page);
  font_->addItems({QStringLiteral("Arial Narrow"), QStringLiteral("Arial Narrow Bold"), QStringLiteral("DomBold BT")});
  wood_ = Named<QComboBox>("woodlist", page);
  blankTexture_ = Named<QComboBox>("blanklist", page);
  // Each list gets five entries with empty text; the index chosen is what the handler below stores
  // in Looks.
  for (QComboBox* list : {wood_, blankTexture_}) list->addItems(QStringList(5, QString()));
  letterSize_ = Named<QSpinBox>("letterspin", page);
  // The letter font size runs from 2 to 99, while the value font size may be 0.
  letterSize_->setRange(2, 99);
  valueSize_ = Named<QSpinBox>("valuespin", page);
  valueSize_->setRange(0, 99);
  left->addRow(Named<QLabel>("curseur", page), cursor_);
  left->addRow(Named<QLabel>("prefsfont", page), font_);
  left->addRow(Named<QLabel>("taillelettre", page), letterSize_);
  left->addRow(Named<QLabel>("taillevalue", page), valueSize_);
  right->addRow(Named<QLabel>("prefslabwood", page), wood_);
  right->addRow(Named<QLabel>("prefsblanktext", page), blankTexture_);
  look3d_ = Named<QCheckBox>("look3d", page);
  selFrame_ = Named<QCheckBox>("selframe", page);
  animatedCpu_ = Named<QCheckBox>("animatedcpu", page);
  right->addRow(look3d_);
  right->addRow(selFrame_);
  right->addRow(animatedCpu_);
  grid->addLayout(left, 2, 0);
  grid->addLayout(right, 2, 1);
  grid->setRowStretch(3, 1);

  // Unticking clears the background picture and redraws at once; while filling_ is set, as when
  // PickBackground ticks the box, the handler does nothing.
  connect(checkImage_, &QCheckBox::toggled, this, [this](bool on) {
    if (on || filling_) return;  // ticking again shows nothing until a picture is chosen
    window_.EditLooks().BackImage.clear();
    LooksChanged();
  });
  connect(image, &QToolButton::clicked, this, &PreferencesDialog::PickBackground);
  connect(board, &QToolButton::clicked, this, &PreferencesDialog::PickBoard);
  connect(cases, &QToolButton::clicked, this, &PreferencesDialog::PickSquareSet);
  // Makes a list write its new index into the given Looks field and call LooksChanged at once;
  // index -1 from a cleared list and changes made while filling_ is set are ignored.
  auto atOnce = [this](QComboBox* list, int Looks::*field) {
    connect(list, &QComboBox::currentIndexChanged, this, [this, field](int i) {
      if (filling_ || i < 0) return;
      window_.EditLooks().*field = i;
      LooksChanged();
    });
  };
  atOnce(font_, &Looks::LetterFont);
  atOnce(wood_, &Looks::Wood);
  atOnce(blankTexture_, &Looks::BlankTexture);
  // The two spin boxes work the same way, writing their value instead of an index.
  for (auto [spin, field] : {std::pair{letterSize_, &Looks::LetterFontSize}, std::pair{valueSize_, &Looks::ValueFontSize}})
    connect(spin, &QSpinBox::valueChanged, this, [this, field](int n) {
      if (filling_) return;
      window_.EditLooks().*field = n;
      LooksChanged();
    });
  return page;
}

QWidget* PreferencesDialog::BuildColourButtons() {
  // The group has no parent until the caller places it in the page's grid.
  auto* group = Named<QGroupBox>("couleurs", nullptr);
  auto* grid = new QGridLayout(group);
  grid->setSpacing(2);
  struct Entry {
    const char* name;
    std::vector<QColor Looks::*> fields;  // the button, then its "F" buttons
  };
  const Entry entries[] = {
      {"colback", {&Looks::BackColor, &Looks::Labels}},
      {"colscore", {&Looks::ScoresPanel, &Looks::ScoresPanelFont}},
      {"colmots", {&Looks::WordsList, &Looks::WordsListF}},
      {"colchat", {&Looks::ChatWindow}},
      {"collettre", {&Looks::Letters, &Looks::LettersFont}},
      {"collettreadv", {&Looks::LettersOpp, &Looks::LettersFontOpp}},
      {"colblanc", {&Looks::Blank, &Looks::BlankF}},
      {"buttons", {&Looks::Buttons, &Looks::ButtonsF, &Looks::ButtonsFover}},
  };
  int at = 0;
  for (const Entry& e : entries) {
    auto* row = new QHBoxLayout;
    row->setSpacing(1);
    for (std::size_t i = 0; i < e.fields.size(); ++i) {
      // The first button of a row takes the entry's name, the others add "f1", "f2" and so on.
      // Example: "buttons" yields "buttons", then the 18-pixel "F" buttons "buttonsf1" and
      // "buttonsf2".
      const QString name = QString::fromLatin1(e.name) + (i ? QStringLiteral("f%1").arg(i) : QString());
      auto* b = new SpeedButton(name, i ? QStringLiteral("F") : QString(), group);
      b->setFixedHeight(20);
      if (i) b->setFixedWidth(18);
      else b->setMinimumWidth(80);
      row->addWidget(b, i ? 0 : 1);
      connect(b, &QToolButton::clicked, this, [this, field = e.fields[i]] { PickColour(field); });
    }
    // Rows fill two columns left to right: entry 0 goes to (0,0), 1 to (0,1), 2 to (1,0), and the
    // eighth to (3,1).
    grid->addLayout(row, at / 2, at % 2);
    ++at;
  }
  return group;
}

// Starts from the window's current colour; the chooseColour hook replaces the dialog when set, and
// an invalid colour from a cancelled choice changes nothing.
void PreferencesDialog::PickColour(QColor Looks::*field) {
  const QColor current = window_.WindowLooks().*field;
  const QColor chosen = chooseColour ? chooseColour(current) : QColorDialog::getColor(current, this);
  if (!chosen.isValid()) return;
  window_.EditLooks().*field = chosen;
  LooksChanged();
}

// The chooseFile hook replaces the file dialog when set; every caller treats an empty result as a
// cancelled choice.
QString PreferencesDialog::PickFile(const QString& folder, const QString& filter) {
  if (chooseFile) return chooseFile(folder, filter);
  return QFileDialog::getOpenFileName(this, QString(), folder, filter);
}

void PreferencesDialog::PickBackground() {
  const QString root = QString::fromStdString(game_.settings.Path.string());
  const QString file = PickFile(root + QStringLiteral("/textures"), QStringLiteral("Images (*.bmp *.BMP *.jpg *.jpeg)"));
  if (file.isEmpty()) return;
  // The name is kept even when the picture cannot be read, as the window says.
  window_.EditLooks().BackImage = file;
  // The tick is set while filling_ is true so the toggled handler does not react to it.
  filling_ = true;
  checkImage_->setChecked(true);
  filling_ = false;
  LooksChanged();
}

void PreferencesDialog::PickBoard() {
  const QString root = QString::fromStdString(game_.settings.Path.string());
  const QString file =
      PickFile(root + QStringLiteral("/Board Images"), QStringLiteral("Images (*.bmp *.BMP *.jpg *.jpeg)"));
  if (file.isEmpty()) return;
  // The board picture must be readable before it replaces the current one; otherwise a message is
  // shown and the old board stays.
  if (ReadBoardPicture(file).isNull()) {
    window_.ShowMessage("Fichier non valide");
    return;
  }
  window_.EditLooks().Board = file;
  LooksChanged();
}

// The folder of the chosen set becomes the premium pictures' folder. A game
// in progress is kept in "Temp.svd" and loaded again over the new pictures.
void PreferencesDialog::PickSquareSet() {
  const QString casesRoot = QString::fromStdString((game_.settings.Path / "Board Images" / "Cases").string());
  const QString file = PickFile(casesRoot, T("casesfilter") + QStringLiteral(" (*.set)"));
  if (file.isEmpty()) return;
  const QFileInfo chosen(file);
  const QString folder = chosen.absolutePath();
  // A set lying directly in a subfolder of casesRoot is stored by that subfolder's name alone; a
  // set anywhere else is stored by its full folder path. Example: a set in "<Path>/Board
  // Images/Cases/Classic" is stored as "Classic".
  const bool shipped = QFileInfo(folder).absolutePath() == QFileInfo(casesRoot).absoluteFilePath();
  const int start = game_.rules.StartColumn, startRow = game_.rules.StartRow;
  // A game counts as in progress only when it is running, the start square's column and row are
  // both at least 1, and a fixed tile lies on that square.
  const bool inProgress = game_.state.GameRunning && start >= 1 && startRow >= 1 && game_.board.At(start, startRow).Fixed;
  // The game is saved before the pictures change and reloaded afterwards only when the save
  // succeeded.
  const bool saved = inProgress && window_.SavedGames().SaveTemp();
  game_.settings.CasesGfx = (shipped ? QFileInfo(folder).fileName() : folder).toStdString();
  window_.ApplyLooks();
  window_.Changed(kViewAll);
  if (saved) window_.SavedGames().ReloadTemp();
}

// --- Son ---

QWidget* PreferencesDialog::BuildSoundPage() {
  auto* page = new QWidget;
  auto* v = new QVBoxLayout(page);
  const char* const names[] = {"sonlettre", "sonbonus", "sonsirene", "sonchrono", "sonjoker", "sontour"};
  // One checkbox per entry of sounds_, named in order from names; they get no handler here.
  for (std::size_t i = 0; i < sounds_.size(); ++i) {
    sounds_[i] = Named<QCheckBox>(names[i], page);
    v->addWidget(sounds_[i]);
  }
  v->addStretch();
  return page;
}

// --- Avancé ---

QWidget* PreferencesDialog::BuildAdvancedPage() {
  auto* page = new QWidget;
  auto* form = new QFormLayout(page);
  form->setVerticalSpacing(3);
  serverPort_ = Named<QSpinBox>("servport", page);
  clientPort_ = Named<QSpinBox>("cliport", page);
  // Both ports accept 1 to 65535, the valid TCP and UDP port numbers apart from 0.
  for (QSpinBox* s : {serverPort_, clientPort_}) s->setRange(1, 65535);
  transition_ = Named<QComboBox>("transitionlist", page);
  transition_->addItems({QStringLiteral("Aucun"), QStringLiteral("Stores Horizontaux"), QStringLiteral("Zoom Out"),
                         QStringLiteral("Cool Effect")});
  liveTimers_ = Named<QCheckBox>("prefslivechronos", page);
  proxyServer_ = Named<QLineEdit>("proxyserver", page);
  proxyPort_ = Named<QLineEdit>("proxyport", page);
  proxyPort_->setMaximumWidth(60);
  proxyUser_ = Named<QLineEdit>("proxyuser", page);
  proxyPassword_ = Named<QLineEdit>("proxypassword", page);
  proxyPassword_->setEchoMode(QLineEdit::Password);
  form->addRow(Named<QLabel>("prefsservport", page), serverPort_);
  form->addRow(Named<QLabel>("prefscliport", page), clientPort_);
  form->addRow(Named<QLabel>("prefstransition", page), transition_);
  form->addRow(liveTimers_);
  form->addRow(Named<QLabel>("prefsproxy", page), proxyServer_);
  form->addRow(Named<QLabel>("prefsproxyport", page), proxyPort_);
  form->addRow(Named<QLabel>("prefsproxyuser", page), proxyUser_);
  form->addRow(Named<QLabel>("prefsproxypass", page), proxyPassword_);
  // The transition is taken in memory at once and kept at exit.
  connect(transition_, &QComboBox::currentIndexChanged, this, [this](int i) {
    // Each list index maps to the effect number stored in the settings, index 0 to 0; while
    // filling_ is set, or for any index outside 0 to 3, nothing is stored.
    static const int kEffects[] = {0, 61, 51, 97};
    if (!filling_ && i >= 0 && i < 4) game_.settings.Effect = kEffects[i];
  });
  return page;
}

// --- Update ---

// There is no update source: "Check" tells that this version is the
// current one, and the download controls stay hidden.
QWidget* PreferencesDialog::BuildUpdatePage() {
  // Only the check button is visible; the update button, progress bar and notes are built but stay
  // hidden.
  auto* page = new QWidget;
  auto* v = new QVBoxLayout(page);
  auto* check = new SpeedButton(QStringLiteral("prefsbtncheck"), QString(), page);
  auto* update = new SpeedButton(QStringLiteral("prefsbtnupdate"), QString(), page);
  for (SpeedButton* b : {check, update}) b->setMinimumSize(150, 22);
  update->hide();
  auto* progress = Named<QProgressBar>("progress", page);
  progress->hide();
  auto* notesLabel = Named<QLabel>("prefslabelnotes", page);
  notesLabel->hide();
  auto* notes = Named<QPlainTextEdit>("notes", page);
  notes->hide();
  v->addWidget(check, 0, Qt::AlignLeft);
  v->addWidget(update, 0, Qt::AlignLeft);
  v->addWidget(progress);
  v->addWidget(notesLabel);
  v->addWidget(notes);
  v->addStretch();
  connect(check, &QToolButton::clicked, this, &PreferencesDialog::CheckForUpdate);
  return page;
}

// Shows the game's "prefsuptodate" text through the main window.
void PreferencesDialog::CheckForUpdate() { window_.ShowMessage(game_.Text("prefsuptodate")); }

}  // namespace mobrix::ui
