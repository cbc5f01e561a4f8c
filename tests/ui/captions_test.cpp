// The main window's captions and hints come from the control identifiers of
// the language files, in the player's language.
#include <QAbstractButton>
#include <QLabel>

#include "mobrix/ui/captions.h"
#include "ui_fixture.h"

namespace mobrix::test {
namespace {

// Controls whose text the game writes itself (names, scores, counts, the
// address) or that show a sign meaning the same in both languages.
const std::set<QString> kFilledByTheGame = {
    "name1",    "name2",    "name3",    "name4",    "score1",    "score2",   "score3",     "score4",
    "ok1",      "ok2",      "ok3",      "ok4",      "chronop1",  "chronop2", "chronop3",   "chronop4",
    "lablet2",  "lablet3",  "lablet4",  "maxscore", "saclabel",  "adip",     "dicolabel",  "enattente",
    "labelip",  "chrono",   "blankarrow", "shufflebtn", "checkrackbtn", "nextidnet"};

class Captions : public WindowFixture {
 protected:
  // The window as it opens for a player of `language`.
  void OpenIn(int language) {
    window.reset();
    game->settings.Language = language;
    window = std::make_unique<ui::MainWindow>(*game, looks);
  }

  QString Caption(int language, const QString& control, const std::string& property = "caption") const {
    return ui::CaptionText(game->texts, language, "form1", control, property);
  }

  // Every control of the playing surface and every entry of its menus that
  // shows a fixed caption: object name -> caption shown.
  std::map<QString, QString> FixedCaptions() const {
    std::map<QString, QString> shown;
    QWidget* form = c().btnvalider->parentWidget();
    for (QWidget* w : form->findChildren<QWidget*>()) {
      QString text;
      if (auto* b = qobject_cast<QAbstractButton*>(w)) text = b->text();
      else if (auto* l = qobject_cast<QLabel*>(w)) text = l->text();
      if (!text.isEmpty() && !kFilledByTheGame.count(w->objectName())) shown[w->objectName()] = text;
    }
    for (QMenu* menu : {c().gameMenu, c().internetMenu})
      for (QAction* a : menu->actions())
        if (!a->isSeparator() && !a->menu()) shown[a->objectName()] = a->text();
    return shown;
  }
};

TEST_F(Captions, EveryFixedCaptionComesFromItsControlIdentifierInThePlayersLanguage) {
  for (int language : {0, 1}) {
    OpenIn(language);
    const std::map<QString, QString> shown = FixedCaptions();
    EXPECT_GT(shown.size(), 25u);
    for (const auto& [control, text] : shown) {
      SCOPED_TRACE(qPrintable(control + " in language " + QString::number(language)));
      EXPECT_FALSE(control.isEmpty()) << "a control without a name cannot be translated: " << qPrintable(text);
      EXPECT_EQ(text.toStdString(), Caption(language, control).toStdString());
      EXPECT_FALSE(Caption(1 - language, control).isNull()) << "no caption in the other language";
    }
  }
  // The two languages do differ where they should.
  OpenIn(0);
  EXPECT_EQ(c().btnvalider->text(), "Jouer");
  OpenIn(1);
  EXPECT_EQ(c().btnvalider->text(), "Play");
}

TEST_F(Captions, ButtonsWithAHintShowItUnlessTheirCommandIsNotAvailable) {
  for (int language : {0, 1}) {
    OpenIn(language);
    const QString notAvailable = QString::fromStdString(game->texts.Get(language, "notavailable"));
    int hinted = 0;
    for (ui::SpeedButton* b : c().Buttons()) {
      const QString hint = Caption(language, b->objectName(), "hint");
      if (hint.isNull()) continue;
      ++hinted;
      EXPECT_FALSE(Caption(1 - language, b->objectName(), "hint").isNull()) << qPrintable(b->objectName());
      EXPECT_EQ(b->toolTip().toStdString(), (b->isEnabled() ? hint : notAvailable).toStdString())
          << qPrintable(b->objectName());
    }
    EXPECT_GE(hinted, 8);
  }
  EXPECT_EQ(c().shufflebtn->toolTip(), "Shuffle the rack");
}

}  // namespace
}  // namespace mobrix::test
