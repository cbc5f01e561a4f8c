// The preferences dialog over the real main window: what acts at once and
// is kept at once, what waits for OK, the language change with both
// dictionaries, and the dictionary list of the installed files.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTabWidget>

#include "mobrix/ui/captions.h"
#include "mobrix/ui/config_creator.h"
#include "mobrix/ui/looks_store.h"
#include "mobrix/ui/preferences_dialog.h"
#include "ui_fixture.h"

namespace mobrix::test {
namespace {

class PreferencesTest : public WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    // A French and an English default, and one more English list.
    InstallDictionary("English/SOWPODS", {"sea", "seas", "tile"}, "SOWPODS words\n");
    InstallDictionary("English/ENABLE", {"sea", "enable"}, "ENABLE words\n");
    InstallDictionary("Francais/Francais", {"mer", "mers"}, "Mots du francais\n");
    game->settings.Dictionary = "SOWPODS";
    ASSERT_EQ(game->LoadDictionaries(), "");
    store = std::make_unique<SettingsStore>(QString::fromStdString((root / "Mobrix.ini").string()));
    window->preferencesLinks.store = store.get();
    window->preferencesLinks.written = [this](bool ok) { writes.push_back(ok); };
  }
  void TearDown() override {
    if (dialog) dialog->close();
    WindowFixture::TearDown();
  }

  void InstallDictionary(const std::string& path, std::vector<std::string> words, const std::string& about) {
    const auto file = root / "Dictionaries" / (path + ".mbd");
    std::filesystem::create_directories(file.parent_path());
    const auto bytes = TScrabbleDictionary::Encode(BuildWordGraph(words));
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
    std::ofstream(root / "Dictionaries" / (path + ".nfo"), std::ios::binary) << about;
  }

  ui::PreferencesDialog* Open() {
    window->ShowPreferences();
    dialog = window->Preferences();
    EXPECT_NE(dialog, nullptr);
    return dialog;
  }
  template <class W>
  W* Control(const char* name) const {
    W* w = dialog->findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  void Click(const char* name) const { QTest::mouseClick(Control<QToolButton>(name), Qt::LeftButton); }
  QStringList DictionaryList() const {
    QStringList names;
    auto* list = Control<QListWidget>("dicolist");
    for (int i = 0; i < list->count(); ++i) names << list->item(i)->text();
    return names;
  }
  QString Selected() const {
    auto* item = Control<QListWidget>("dicolist")->currentItem();
    return item ? item->text() : QString();
  }
  QString Description() const { return Control<QPlainTextEdit>("dicodesc")->toPlainText(); }

  std::unique_ptr<SettingsStore> store;
  std::vector<bool> writes;
  QPointer<ui::PreferencesDialog> dialog;
};

TEST_F(PreferencesTest, ThePreferencesButtonOpensOneDialogWithSixPages) {
  QTest::mouseClick(c().prefsbtn, Qt::LeftButton);
  ASSERT_NE(Open(), nullptr);
  window->ShowPreferences();
  EXPECT_EQ(window->Preferences(), dialog.data());
  EXPECT_EQ(dialog->Pages()->count(), 6);
  EXPECT_EQ(dialog->Pages()->tabText(1), "Display");
  // No update source: Check answers, Update Now stays hidden.
  EXPECT_TRUE(Control<QWidget>("prefsbtnupdate")->isHidden());
  Click("prefsbtncheck");
  ASSERT_EQ(script.messages.size(), 1u);
  EXPECT_EQ(script.messages[0], game->Text("prefsuptodate"));
}

// Installed names only, in the catalogue's order, each with its
// description; a file that cannot be read gives "Erreur" and the default.
TEST_F(PreferencesTest, TheDictionaryListOffersTheInstalledNames) {
  Open();
  EXPECT_EQ(DictionaryList(), (QStringList{"SOWPODS", "ENABLE"}));
  EXPECT_EQ(Selected(), "SOWPODS");
  EXPECT_EQ(Description(), "SOWPODS words\n");

  dialog->ChooseDictionary(1);
  EXPECT_EQ(game->settings.Dictionary, "ENABLE");
  EXPECT_EQ(Description(), "ENABLE words\n");
  EXPECT_TRUE(game->validationDictionary->Lookup("enable"));
  EXPECT_FALSE(game->computerDictionary->Lookup("enable"));  // the computer keeps its file
  EXPECT_EQ(c().dicolabel->text(), "ENABLE");
  EXPECT_TRUE(script.messages.empty());

  // The file is damaged after the list was made.
  std::ofstream(root / "Dictionaries/English/ENABLE.mbd", std::ios::binary) << "not a graph";
  dialog->ChooseDictionary(0);
  dialog->ChooseDictionary(1);
  ASSERT_EQ(script.messages.size(), 1u);
  EXPECT_EQ(script.messages[0], "Erreur");
  EXPECT_EQ(game->settings.Dictionary, "SOWPODS");
  EXPECT_EQ(Selected(), "SOWPODS");
  EXPECT_EQ(Description(), "SOWPODS words\n");
  EXPECT_TRUE(game->validationDictionary->Lookup("tile"));
}

// The language switches every caption that has a text in both languages,
// on the window and the dialog, and both dictionaries go to the default.
TEST_F(PreferencesTest, ALanguageChangeSwitchesEveryCaptionAndBothDictionaries) {
  Open();
  dialog->ChooseDictionary(1);  // ENABLE, for the people only
  script.answers = {false};     // keep the rule set
  const std::string configBefore = game->settings.Config;
  dialog->ChooseLanguage(0);
  ASSERT_EQ(script.messages.size(), 1u);
  EXPECT_EQ(script.messages[0], game->texts.Get(0, "loadconfig"));
  EXPECT_EQ(game->settings.Language, 0);
  EXPECT_EQ(game->settings.Config, configBefore);

  // The window's captions by their control ids, the dialog's by their names;
  // every control not hidden on purpose, on every page.
  int checked = 0;
  auto expectFrench = [&](QWidget* w, const QString& french, const QString& english) {
    if (french.isNull() || english.isNull() || french == english || w->isHidden()) return;
    QString text;
    if (auto* b = qobject_cast<QAbstractButton*>(w)) text = b->text();
    else if (auto* l = qobject_cast<QLabel*>(w)) text = l->text();
    else return;
    EXPECT_EQ(text, french) << w->objectName().toStdString();
    ++checked;
  };
  for (QWidget* w : c().newgame->parentWidget()->findChildren<QWidget*>()) {
    if (w->objectName() == "btnpasser") continue;  // its caption follows the game's rules
    expectFrench(w, ui::CaptionText(game->texts, 0, "form1", w->objectName()),
                 ui::CaptionText(game->texts, 1, "form1", w->objectName()));
  }
  for (QWidget* w : dialog->findChildren<QWidget*>()) {
    const std::string id = w->objectName().toStdString();
    if (id.empty() || !game->texts.Has(0, id) || !game->texts.Has(1, id)) continue;
    expectFrench(w, QString::fromStdString(game->texts.Get(0, id)), QString::fromStdString(game->texts.Get(1, id)));
  }
  EXPECT_GT(checked, 30);
  EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8("Pr\u00e9f\u00e9rences"));
  EXPECT_EQ(dialog->Pages()->tabText(1), "Affichage");
  EXPECT_EQ(c().btnvalider->text(), "Jouer");

  EXPECT_EQ(game->settings.Dictionary, "Francais");
  EXPECT_TRUE(game->validationDictionary->Lookup("mer"));
  EXPECT_TRUE(game->computerDictionary->Lookup("mer"));
  EXPECT_FALSE(game->computerDictionary->Lookup("sea"));
  EXPECT_EQ(DictionaryList(), QStringList{"Francais"});
  EXPECT_EQ(Description(), "Mots du francais\n");
  EXPECT_EQ(c().dicolabel->text(), "Francais");
  // Kept at once.
  EXPECT_EQ(QSettings(store->FileName(), QSettings::IniFormat).value("language").toInt(), 0);

  // Back to English, this time with its rule set; the same language again does nothing.
  dialog->ChooseLanguage(1);
  EXPECT_EQ(game->settings.Config, DefaultConfigPath(root, 1).string());
  EXPECT_EQ(script.messages.size(), 2u);
  dialog->ChooseLanguage(1);
  EXPECT_EQ(script.messages.size(), 2u);
}

// Colours act and are kept at once, and Cancel leaves them; sounds and the
// proxy wait for OK.
TEST_F(PreferencesTest, LooksActAtOnceAndTheRestWaitsForOk) {
  Open();
  dialog->chooseColour = [](const QColor&) { return QColor(10, 20, 30); };
  Click("colback");
  EXPECT_EQ(window->WindowLooks().BackColor, QColor(10, 20, 30));
  Control<QCheckBox>("sontour")->setChecked(false);
  Click("prefscancel");
  EXPECT_TRUE(game->settings.SoundTurn);
  ui::Looks back;
  ui::ReadLooks(SettingsStore(store->FileName()), back);
  EXPECT_EQ(back.BackColor, QColor(10, 20, 30));
  EXPECT_EQ(writes, std::vector<bool>{true});

  Open();
  EXPECT_TRUE(Control<QCheckBox>("sontour")->isChecked());
  Control<QCheckBox>("sontour")->setChecked(false);
  Control<QComboBox>("curseurlist")->setCurrentIndex(0);
  Control<QLineEdit>("proxyserver")->setText("proxy.lan");
  Control<QLineEdit>("proxyport")->setText("");
  Click("prefsok");
  EXPECT_FALSE(game->settings.SoundTurn);
  EXPECT_FALSE(window->WindowLooks().HandCursor);
  EXPECT_EQ(Tile(1)->cursor().shape(), Qt::ArrowCursor);
  EXPECT_EQ(game->settings.ProxyServer, "proxy.lan");
  EXPECT_EQ(game->settings.ProxyPort, 0);
  Open();
  EXPECT_EQ(Control<QLineEdit>("proxyport")->text(), "");
}

TEST_F(PreferencesTest, RuleEditsWaitForTheNextGame) {
  StartGame(0);
  const int bagBefore = game->BagLeft();
  Open();
  Control<QComboBox>("distletter")->setCurrentIndex(26);  // BLANC
  auto* count = Control<QLineEdit>("distcount");
  const QString shown = count->text();
  count->setText("x1");
  emit count->editingFinished();
  ASSERT_EQ(script.messages.size(), 1u);
  EXPECT_EQ(script.messages[0], "Vous devez entrer un nombre valide");
  EXPECT_EQ(count->text(), shown);
  count->setText("0");
  emit count->editingFinished();
  Click("prefsok");
  EXPECT_EQ(game->BagLeft(), bagBefore);
  ASSERT_EQ(script.messages.size(), 2u);
  EXPECT_EQ(script.messages[1], "Les changements dans la distribution prendront effet lors de la prochaine partie");
  StartGame(0);
  EXPECT_EQ(game->rules.LetterCount[kBlankCode], 0);
}

// A damaged settings file gives the designed looks; what was written comes
// back whole.
TEST_F(PreferencesTest, LooksComeBackFromTheStore) {
  const QString file = QString::fromStdString((root / "looks.ini").string());
  std::ofstream(root / "looks.ini", std::ios::binary) << "\xff\xfe[Colors\n=\nBackColor=blue\n\x01\x02";
  ui::Looks designed, read;
  ui::ReadLooks(SettingsStore(file), read);
  EXPECT_EQ(read.BackColor, designed.BackColor);
  EXPECT_EQ(read.Letters, designed.Letters);
  EXPECT_EQ(read.LetterFontSize, designed.LetterFontSize);

  ui::Looks changed;
  changed.BackColor = QColor(1, 2, 3);
  changed.ChatWindow = QColor(200, 100, 50);
  changed.BackImage = "/pictures/wall.jpg";
  changed.Board = "/pictures/board.bmp";
  changed.ValueFontSize = 0;
  changed.LetterFontSize = 20;
  changed.Wood = 4;
  changed.BlankTexture = 3;
  changed.LetterFont = 2;
  changed.ThreeDLetter = true;
  changed.HandCursor = false;
  {
    SettingsStore store(file);
    ASSERT_TRUE(ui::WriteLooks(store, changed));
  }
  ui::Looks back;
  ui::ReadLooks(SettingsStore(file), back);
  EXPECT_EQ(back.BackColor, changed.BackColor);
  EXPECT_EQ(back.ChatWindow, changed.ChatWindow);
  EXPECT_EQ(back.BackImage, changed.BackImage);
  EXPECT_EQ(back.Board, changed.Board);
  EXPECT_EQ(back.ValueFontSize, 0);
  EXPECT_EQ(back.LetterFontSize, 20);
  EXPECT_EQ(back.Wood, 4);
  EXPECT_EQ(back.BlankTexture, 3);
  EXPECT_EQ(back.LetterFont, 2);
  EXPECT_TRUE(back.ThreeDLetter);
  EXPECT_FALSE(back.HandCursor);
  // Red in the low byte, as the stored colours have it; the system-colour
  // form reads as black; "y" is flat; a cursor of 2 is the arrow.
  EXPECT_EQ(QSettings(file, QSettings::IniFormat).value("BackColor").toLongLong(), 0x030201);
  std::ofstream(root / "looks.ini", std::ios::binary)
      << "[General]\nbackcolor=2147483663\n3dletter=y\nCURSOR=2\n[colors]\nletters=255\n";
  ui::ReadLooks(SettingsStore(file), back);
  EXPECT_EQ(back.BackColor, QColor(Qt::black));
  EXPECT_FALSE(back.ThreeDLetter);
  EXPECT_FALSE(back.HandCursor);
  EXPECT_EQ(back.Letters, QColor(255, 0, 0));
}

// "prefsload" puts a chosen file into play in place of the numbers typed
// for the former rules; a refused or cancelled choice changes nothing.
// "prefslaunch" hands over to the configuration creator.
TEST_F(PreferencesTest, TheConfigurationButtonsLoadAFileAndOpenTheCreator) {
  ui::CreatorRules mine;
  mine.SetValue(25, 7);
  mine.Save(root / "mine.cfg");
  std::ofstream(root / "broken.cfg") << "1,2\r\n";
  const std::string before = game->settings.Config;
  Open();
  QStringList filters;
  QString answer;
  dialog->chooseFile = [&](const QString&, const QString& filter) {
    filters << filter;
    return answer;
  };
  Control<QComboBox>("valueletter")->setCurrentIndex(25);
  auto* value = Control<QLineEdit>("valuebox");
  value->setText("9");
  emit value->editingFinished();
  ASSERT_TRUE(game->EditedRules.has_value());

  for (const char* refused : {"", "broken.cfg"}) {
    answer = *refused ? QString::fromStdString((root / refused).string()) : QString();
    Click("prefsload");
    EXPECT_EQ(game->settings.Config, before) << refused;
    EXPECT_EQ(value->text(), "9") << refused;
  }
  EXPECT_EQ(script.messages.size(), 1u);  // the broken file's fault
  answer = QString::fromStdString((root / "mine.cfg").string());
  Click("prefsload");
  EXPECT_EQ(filters.last(), "Fichiers Config Mobrix (*.cfg)");
  EXPECT_EQ(game->settings.Config, (root / "mine.cfg").string());
  EXPECT_FALSE(game->EditedRules.has_value());
  EXPECT_EQ(game->rules.LetterValue[25], 7);
  EXPECT_EQ(value->text(), "7");

  Click("prefslaunch");
  QApplication::processEvents();
  EXPECT_FALSE(dialog && dialog->isVisible());
  const auto creators = window->findChildren<ui::ConfigCreator*>();
  ASSERT_EQ(creators.size(), 1);
  EXPECT_TRUE(creators[0]->isVisible());
  EXPECT_EQ(creators[0]->Rules().Value(25), 7);
  EXPECT_EQ(creators[0]->frameGeometry().left(), window->frameGeometry().left());
  creators[0]->close();
}

}  // namespace
}  // namespace mobrix::test
