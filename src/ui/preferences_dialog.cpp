/*
 * A six-tab preferences dialog for the game's settings and the window's looks. The constructor
 * builds the pages in the order of kPageNames, whose entries become the tabs' object names.
 * SetCaptions then gives each child whose object name is a text id that text, and FillFromMemory
 * loads the controls from game_.settings and the window's Looks. Accept writes the settings back
 * and closes; because WA_DeleteOnClose is set, closing through Accept or Cancel deletes the
 * dialog. Choosing a dictionary or a language, and LooksChanged, take effect at once instead of
 * waiting for OK. The filling_ flag keeps LooksChanged quiet while FillFromMemory sets the
 * controls.
 */
#include "mobrix/ui/preferences_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "mobrix/dictionary/catalogue.h"
#include "mobrix/ui/looks_store.h"
#include "mobrix/ui/main_window.h"

namespace mobrix::ui {

// Index i names tab i; the order matches the addTab calls in the constructor.
const char* const PreferencesDialog::kPageNames[6] = {"config", "display", "sound", "language", "advanced", "update"};

namespace {

// The caption ids of the pages, in order.
constexpr const char* kPageCaptions[6] = {"prefsconfig",   "prefsdisplay",  "prefssound",
                                          "prefslanguage", "prefsadvanced", "prefsupdate"};

}  // namespace

PreferencesDialog::PreferencesDialog(Game& game, MainWindow& window, PreferencesLinks links)
    : BackgroundDialog(&window), game_(game), window_(window), links_(std::move(links)) {
  setObjectName(QStringLiteral("prefsfrm"));
  // With this attribute, close() deletes the dialog, so Cancel and Accept both end its life.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowFlag(Qt::WindowStaysOnTopHint);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  pages_ = new QTabWidget(this);
  pages_->setObjectName(QStringLiteral("pages"));
  // The tab order must match kPageNames and kPageCaptions.
  pages_->addTab(BuildConfigPage(), QString());
  pages_->addTab(BuildDisplayPage(), QString());
  pages_->addTab(BuildSoundPage(), QString());
  pages_->addTab(BuildLanguagePage(), QString());
  pages_->addTab(BuildAdvancedPage(), QString());
  pages_->addTab(BuildUpdatePage(), QString());
  for (int i = 0; i < pages_->count(); ++i)
    pages_->widget(i)->setObjectName(QString::fromLatin1(kPageNames[i]));
  layout->addWidget(pages_);

  auto* buttons = new QHBoxLayout;
  ok_ = new SpeedButton(QStringLiteral("prefsok"), QStringLiteral("OK"), this);
  cancel_ = new SpeedButton(QStringLiteral("prefscancel"), QStringLiteral("Annuler"), this);
  help_ = new SpeedButton(QStringLiteral("prefshelp"), QStringLiteral("Aide"), this);
  buttons->addStretch();
  for (SpeedButton* b : {ok_, cancel_, help_}) {
    b->setFixedSize(80, 22);
    buttons->addWidget(b);
  }
  layout->addLayout(buttons);
  connect(ok_, &QToolButton::clicked, this, &PreferencesDialog::Accept);
  connect(cancel_, &QToolButton::clicked, this, &QWidget::close);
  connect(help_, &QToolButton::clicked, this, [this] { window_.ShowHelp(); });

  // Captions are set only after every page exists, because SetCaptions walks the child widgets.
  SetCaptions();
  FillFromMemory();
  // The Configuration page cannot change the rules of the host's game.
  pages_->widget(0)->setEnabled(!(game_.options.OnlineGame && game_.state.LocalSeat != 1));
  pages_->setCurrentIndex(0);
  setMinimumSize(520, 347);  // room for the six page names
}

QString PreferencesDialog::T(const char* id) const { return QString::fromStdString(game_.Text(id)); }

void PreferencesDialog::changeEvent(QEvent* e) {
  BackgroundDialog::changeEvent(e);
  // Runs only when the dialog becomes active, not when it loses activation.
  if (e->type() != QEvent::ActivationChange || !isActiveWindow()) return;
  // Each activation shows the proxy in force and the bonus of seven tiles.
  ShowProxy();
  setWindowTitle(T("prefscaption"));
  // This selects the last entry that SetCaptions builds, the seven-letter one.
  bonusList_->setCurrentIndex(bonusList_->count() - 1);
}

void PreferencesDialog::ShowProxy() {
  const Settings& s = game_.settings;
  proxyServer_->setText(QString::fromStdString(s.ProxyServer));
  // Activation reloads these boxes from the settings, so typed proxy values not yet accepted are
  // lost.
  proxyPort_->setText(s.ProxyPort ? QString::number(s.ProxyPort) : QString());  // no port: empty
  proxyUser_->setText(QString::fromStdString(s.ProxyUsername));
  proxyPassword_->setText(QString::fromStdString(s.ProxyPassword));
}

void PreferencesDialog::SetCaptions() {
  setWindowTitle(T("prefscaption"));
  for (int i = 0; i < pages_->count(); ++i) pages_->setTabText(i, T(kPageCaptions[i]));
  // Every control whose name is a text id shows that text.
  for (QWidget* w : findChildren<QWidget*>()) {
    const std::string id = w->objectName().toStdString();
    // Widgets with no name, or whose name has no text in the current language, keep their caption.
    if (id.empty() || !game_.texts.Has(game_.settings.Language, id)) continue;
    const QString text = T(id.c_str());
    // The first matching widget type wins; any other kind of widget is skipped.
    if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setText(text);
    else if (auto* l = qobject_cast<QLabel*>(w)) l->setText(text);
    else if (auto* g = qobject_cast<QGroupBox*>(w)) g->setTitle(text);
  }
  // The lists of texts.
  const int bonus = bonusList_->currentIndex();
  bonusList_->clear();
  bonusList_->addItem(QStringLiteral("1 ") + T("lettre"));
  for (int n = 2; n <= 7; ++n) bonusList_->addItem(QString::number(n) + QLatin1Char(' ') + T("lettre") + QLatin1Char('s'));
  bonusList_->setCurrentIndex(bonus < 0 ? 6 : bonus);
  // A missing selection, -1, becomes 0.
  const int kind = std::max(0, caseList_->currentIndex());
  caseList_->clear();
  for (const char* id : {"case1", "case2", "case3", "case4"}) caseList_->addItem(T(id));
  caseList_->setCurrentIndex(kind);
  // setItemText only renames items, so cursor_, wood_ and blankTexture_ must already hold their
  // entries.
  cursor_->setItemText(0, T("curseurdef"));
  cursor_->setItemText(1, T("curseurhand"));
  const char* const textures[] = {"prefsnotext", "prefslightwood", "prefsdarkwood", "prefslightblue", "prefscircles"};
  for (QComboBox* list : {wood_, blankTexture_})
    for (int i = 0; i < 5; ++i) list->setItemText(i, T(textures[i]));
}

void PreferencesDialog::FillFromMemory() {
  filling_ = true;
  const Settings& s = game_.settings;
  const Looks& looks = window_.WindowLooks();
  liveTimers_->setChecked(s.LiveTimers);
  // Effect's position in this table becomes the transition index. A value not in the table makes
  // find return the end, 4, and % 4 turns that into 0; 51, for example, gives 2.
  const int effects[] = {0, 61, 51, 97};
  transition_->setCurrentIndex(static_cast<int>(std::find(std::begin(effects), std::end(effects), s.Effect) - effects) % 4);
  // The font index is clamped to the range 0 to 2.
  font_->setCurrentIndex(std::clamp(looks.LetterFont, 0, 2));
  wood_->setCurrentIndex(looks.Wood);
  blankTexture_->setCurrentIndex(looks.BlankTexture);
  cursor_->setCurrentIndex(looks.HandCursor ? 1 : 0);
  // This order must match sounds_ and the pointer array in Accept.
  const bool sound[] = {s.LetterClick, s.SoundBonus, s.ChatBeep, s.SoundChrono, s.SoundJoker, s.SoundTurn};
  for (std::size_t i = 0; i < sounds_.size(); ++i) sounds_[i]->setChecked(sound[i]);
  look3d_->setChecked(looks.ThreeDLetter);
  selFrame_->setChecked(s.SelFrame);
  animatedCpu_->setChecked(s.AnimatedCPU);
  letterSize_->setValue(looks.LetterFontSize);
  valueSize_->setValue(looks.ValueFontSize);
  language_->setCurrentIndex(s.Language);
  // Ticked when a background image is set.
  checkImage_->setChecked(!looks.BackImage.isEmpty());
  ShowProxy();
  serverPort_->setValue(s.ServerPort);
  clientPort_->setValue(s.ClientPort);
  // These three lists always start at their first entry.
  distLetter_->setCurrentIndex(0);
  valueLetter_->setCurrentIndex(0);
  caseList_->setCurrentIndex(0);
  FillConfigBoxes();
  FillDictionaries();
  filling_ = false;
}

void PreferencesDialog::Accept() {
  Settings& s = game_.settings;
  Looks& looks = window_.EditLooks();
  // Index 1 is the curseurhand entry named by SetCaptions.
  looks.HandCursor = cursor_->currentIndex() == 1;
  looks.ThreeDLetter = look3d_->isChecked();
  s.SelFrame = selFrame_->isChecked();
  s.AnimatedCPU = animatedCpu_->isChecked();
  bool* const sound[] = {&s.LetterClick, &s.SoundBonus, &s.ChatBeep, &s.SoundChrono, &s.SoundJoker, &s.SoundTurn};
  for (std::size_t i = 0; i < sounds_.size(); ++i) *sound[i] = sounds_[i]->isChecked();
  s.ServerPort = serverPort_->value();
  s.ClientPort = clientPort_->value();
  s.LiveTimers = liveTimers_->isChecked();
  s.ProxyServer = proxyServer_->text().trimmed().toStdString();
  bool portOk = false;
  const int port = proxyPort_->text().trimmed().toInt(&portOk);
  // For example, "8080" stores 8080, while "0", "70000" or anything that is not a number stores 0.
  s.ProxyPort = portOk && port > 0 && port <= 65535 ? port : 0;  // an empty box: no port
  s.ProxyUsername = proxyUser_->text().toStdString();
  s.ProxyPassword = proxyPassword_->text().toStdString();
  // The looks are applied before every view is redrawn.
  window_.ApplyLooks();
  window_.Changed(kViewAll);
  if (rulesChanged_)
    window_.ShowMessage("Les changements dans la distribution prendront effet lors de la prochaine partie");
  // close() deletes the dialog because of WA_DeleteOnClose.
  close();
}

// --- the Langue page ---

QWidget* PreferencesDialog::BuildLanguagePage() {
  auto* page = new QWidget;
  auto* v = new QVBoxLayout(page);
  auto* row = new QHBoxLayout;
  auto* label = new QLabel(page);
  label->setObjectName(QStringLiteral("Langue"));
  language_ = new QComboBox(page);
  language_->setObjectName(QStringLiteral("languelist"));
  // French is index 0 and English index 1, matching the 0 to 1 range that ChooseLanguage accepts
  // and settings.Language.
  language_->addItems({QString::fromUtf8("Fran\u00e7ais"), QStringLiteral("English")});
  row->addWidget(label);
  row->addWidget(language_, 1);
  v->addLayout(row);
  auto* dicoLabel = new QLabel(page);
  dicoLabel->setObjectName(QStringLiteral("prefslabdico"));
  v->addWidget(dicoLabel);
  dictionaries_ = new QListWidget(page);
  dictionaries_->setObjectName(QStringLiteral("dicolist"));
  dictionaries_->setMaximumHeight(80);
  v->addWidget(dictionaries_);
  auto* descLabel = new QLabel(page);
  descLabel->setObjectName(QStringLiteral("prefslabdicdesc"));
  v->addWidget(descLabel);
  description_ = new QPlainTextEdit(page);
  description_->setObjectName(QStringLiteral("dicodesc"));
  description_->setReadOnly(true);
  v->addWidget(description_, 1);
  // activated and itemClicked fire only on a user's choice, so FillFromMemory's setCurrentIndex
  // does not run ChooseLanguage.
  connect(language_, &QComboBox::activated, this, &PreferencesDialog::ChooseLanguage);
  connect(dictionaries_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { ChooseDictionary(dictionaries_->row(item)); });
  return page;
}

// The names of the language whose file is installed; the description of the
// one in force, or of the default when it has none.
void PreferencesDialog::FillDictionaries() {
  const int language = game_.settings.Language;
  // offered_ keeps the same order as the list rows, so a row number indexes it directly.
  offered_ = InstalledNames(game_.settings.Path, language, game_.Text("langue"));
  dictionaries_->clear();
  for (const std::string& name : offered_) dictionaries_->addItem(QString::fromStdString(name));
  ShowDictionaryDescription();
}

void PreferencesDialog::ShowDictionaryDescription() {
  const std::filesystem::path& root = game_.settings.Path;
  const std::string folder = game_.Text("langue");
  // name is a reference: falling back below overwrites settings.Dictionary with the maindic text.
  std::string& name = game_.settings.Dictionary;
  std::optional<std::string> text;
  // Both names must pass IsDictionaryName before a description path is built from them.
  if (IsDictionaryName(name) && IsDictionaryName(folder)) text = ReadDescription(DescriptionPath(root, folder, name));
  if (!text) {
    name = game_.Text("maindic");
    // If the default is not a valid name either, or has no readable description, the description
    // box is left empty.
    text = IsDictionaryName(name) ? ReadDescription(DescriptionPath(root, folder, name)) : std::nullopt;
  }
  description_->setPlainText(QString::fromStdString(text.value_or(std::string())));
  const auto at = std::find(offered_.begin(), offered_.end(), name);
  // Row -1 clears the selection when the name is not offered.
  dictionaries_->setCurrentRow(at == offered_.end() ? -1 : static_cast<int>(at - offered_.begin()));
}

// The people's moves are checked against the new file at once; the computer
// keeps its dictionary until the next start or change of language.
void PreferencesDialog::ChooseDictionary(int row) {
  // Rows outside offered_ are ignored.
  if (row < 0 || row >= static_cast<int>(offered_.size())) return;
  const std::filesystem::path& root = game_.settings.Path;
  const std::string folder = game_.Text("langue");
  const std::string fallback = game_.Text("maindic");
  try {
    LoadedDictionaries d = LoadValidationDictionary(root, folder, offered_[static_cast<std::size_t>(row)], fallback);
    game_.validationDictionary = std::move(d.validation);
    game_.settings.Dictionary = d.name;
    // d.name is whichever dictionary actually loaded; fellBack shows only a bare error message.
    if (d.fellBack) window_.ShowMessage("Erreur");
  } catch (const std::exception& e) {  // not even the default: the previous one stays
    window_.ShowMessage("Erreur\n" + std::string(e.what()));
  }
  // This shows the description of the dictionary now in settings, which after an exception is
  // still the previous one.
  const std::optional<std::string> text = ReadDescription(DescriptionPath(root, folder, game_.settings.Dictionary));
  description_->setPlainText(QString::fromStdString(text.value_or(std::string())));
  const auto at = std::find(offered_.begin(), offered_.end(), game_.settings.Dictionary);
  dictionaries_->setCurrentRow(at == offered_.end() ? -1 : static_cast<int>(at - offered_.begin()));
  window_.Retranslate();
}

void PreferencesDialog::ChooseLanguage(int language) {
  // Choosing the current language again, or an index outside 0 to 1, does nothing.
  if (language == game_.settings.Language || language < 0 || language > 1) return;
  // OK and Cancel stay disabled until the switch finishes, including the yes/no question, so the
  // dialog cannot be accepted or closed halfway.
  ok_->setEnabled(false);
  cancel_->setEnabled(false);
  // The language is set before SetCaptions and Retranslate, so both pick up the new language's
  // texts.
  game_.settings.Language = static_cast<std::uint8_t>(language);
  SetCaptions();
  window_.Retranslate();
  if (game_.view().AskYesNo(game_.Text("loadconfig"))) {
    // On yes, the language's default configuration replaces the edited rules, and rulesChanged_ is
    // cleared so Accept shows no distribution warning.
    game_.settings.Config = DefaultConfigPath(game_.settings.Path, language).string();
    game_.EditedRules.reset();
    rulesChanged_ = false;
    game_.LoadRuleSet();
    FillConfigBoxes();
    window_.Changed(kViewAll);
  }
  // The result of writing to the store goes to the written callback.
  if (links_.store) Written(links_.store->WriteLanguage(language));
  if (links_.languageChosen) links_.languageChosen();
  // Both dictionaries follow the language: its default.
  game_.settings.Dictionary = game_.Text("maindic");
  // An empty string means the dictionaries loaded; any other string is shown as the error.
  const std::string error = game_.LoadDictionaries();
  if (!error.empty()) window_.ShowMessage(error);
  FillDictionaries();
  // Retranslate runs a second time now that the dictionaries have been reloaded.
  window_.Retranslate();
  ok_->setEnabled(true);
  cancel_->setEnabled(true);
}

void PreferencesDialog::Written(bool ok) {
  // With no callback set, the result is dropped.
  if (links_.written) links_.written(ok);
}

void PreferencesDialog::LooksChanged() {
  // Ignored while FillFromMemory sets the controls, so filling neither applies nor writes the
  // looks.
  if (filling_) return;
  window_.ApplyLooks();
  window_.Changed(kViewAll);
  if (links_.store) Written(WriteLooks(*links_.store, window_.WindowLooks()));
}

}  // namespace mobrix::ui
