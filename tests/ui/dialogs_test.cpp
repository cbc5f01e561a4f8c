// The rules window, the game-over window and the message boxes.
#include <gtest/gtest.h>

#include <QTest>

#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <QTableWidget>
#include <QToolButton>

#include "fake_view.h"
#include "mobrix/ui/dialogs.h"
#include "modal_script.h"

namespace mobrix {
namespace {

class Dialogs : public testing::Test {
 protected:
  // The data folder is set before LoadLanguages, which reads the texts from it. Language 1 is the
  // one whose texts the tests compare with "Yes" and "No"; language 0 gives "Oui".
  void SetUp() override {
    game.settings.Path = std::filesystem::path(MOBRIX_SOURCE_DIR) / "data";
    game.settings.Language = 1;
    game.LoadLanguages();
  }
  test::FakeView view;
  test::ScriptedRandom random;
  test::FakeTime time;
  // Declared after the three fakes so that they are built before the game that is given them.
  Game game{view, random, time};
};

// The bag holds five tiles; with TilesDrawn at 2, its first two (both A) count as dealt, leaving
// one A, one Z and one blank to be counted in the last column.
TEST_F(Dialogs, TheRulesWindowCountsOnlyTheUndrawnBag) {
  game.rules.LetterCount[0] = 3;
  game.rules.LetterValue[0] = 1;
  game.rules.LetterCount[kBlankCode] = 2;
  game.bag = {{0, 0}, {0, 0}, {25, 0}, {0, 0}, {kBlankCode, 0}};
  game.state.TilesDrawn = 2;  // two A dealt
  game.options.JokerExchangeRule = false;
  game.options.PassAllowed = true;
  game.options.MaxLettersPerMove = 5;
  ui::RulesWindow window(game);
  QTableWidget* grid = window.Grid();
  auto cell = [grid](int r, int c) { return grid->item(r, c)->text().toStdString(); };
  // One header row, 26 letter rows and one blank row: 1 + 26 + 1 = 28.
  EXPECT_EQ(grid->rowCount(), 28);
  EXPECT_EQ(cell(0, 1), game.Text("rulesfrmnumber"));
  EXPECT_EQ(cell(1, 0), "A");
  EXPECT_EQ(cell(1, 1), "3");
  EXPECT_EQ(cell(1, 2), "1");
  EXPECT_EQ(cell(1, 3), "1");  // one A left
  EXPECT_EQ(cell(26, 3), "1");  // Z
  EXPECT_EQ(cell(2, 3), "0");   // B: none in the bag
  EXPECT_EQ(cell(27, 0), "*");
  EXPECT_EQ(cell(27, 3), "1");
  QStringList lines = window.Lines();
  ASSERT_EQ(lines.size(), 4 + 7 + 4);
  EXPECT_EQ(lines[0].toStdString(), game.Text("rulesfrmletter") + std::to_string(game.rules.PremiumMultiplier[0]));
  EXPECT_EQ(lines[4].toStdString(), "1: " + std::to_string(game.rules.LengthBonus[0]));
  EXPECT_EQ(lines[11].toStdString(), game.Text("jokerruleshort") + ":" + game.Text("no"));
  EXPECT_EQ(lines[12].toStdString(), game.Text("passlab") + ":" + game.Text("yes"));
  EXPECT_EQ(lines[14].toStdString(), game.Text("maxlab") + ":5");
  window.show();
  EXPECT_EQ(window.windowTitle().toStdString(), game.Text("rulesfrmcaption"));
}

TEST_F(Dialogs, SquaresAreNamedByTheirMultiplier) {
  // The name depends on both the kind and its multiplier: LightBlue and DarkBlue are named as
  // letter squares, Pink and Red as word squares, and a multiplier of 4 is written as "x4".
  game.rules.PremiumMultiplier = {2, 3, 3, 4};  // light blue, pink, dark blue, red
  const std::pair<int, const char*> names[] = {
      {LightBlue, "Double letter"}, {Pink, "Triple word"}, {DarkBlue, "Triple letter"}, {Red, "Word x4"},
      {Wall, "Wall"},               {Plain, ""}};
  for (const auto& [kind, name] : names) EXPECT_EQ(ui::SquareName(game, kind).toStdString(), name) << kind;
}

TEST_F(Dialogs, TheRulesWindowShowsWhichColourIsWhich) {
  ui::Pictures pictures;
  // A solid colour for each premium kind, so that any pixel of a swatch, such as (5, 5), shows
  // which picture it was given.
  const QColor colours[] = {Qt::cyan, Qt::magenta, Qt::blue, Qt::red};  // kinds 1..4
  for (int kind = 1; kind <= 4; ++kind) {
    QImage square(ui::kSquarePixels, ui::kSquarePixels, QImage::Format_ARGB32_Premultiplied);
    square.fill(colours[kind - 1]);
    pictures.Premium[static_cast<std::size_t>(kind)] = square;
  }
  ui::RulesWindow window(game);
  window.SetPremiumPictures(&pictures);
  for (int kind = 1; kind <= 4; ++kind) {
    auto* swatch = window.findChild<QLabel*>(QStringLiteral("swatch%1").arg(kind));
    ASSERT_NE(swatch, nullptr) << kind;
    EXPECT_EQ(swatch->pixmap().toImage().pixelColor(5, 5), colours[kind - 1]) << kind;
    EXPECT_EQ(swatch->toolTip(), ui::SquareName(game, kind));
  }
  // Each swatch stands beside the line of its multiplier.
  QStringList texts;
  for (QLabel* l : window.findChildren<QLabel*>()) texts << l->text();
  // A line and its square name are joined into one label text, so the whole text is looked up.
  EXPECT_TRUE(texts.contains(window.Lines()[0] + "  (" + ui::SquareName(game, LightBlue) + ")")) << texts.join('|').toStdString();
}

TEST_F(Dialogs, AMessageBoxIsWideEnoughForItsTitle) {
  QWidget parent;
  // The title is far longer than "OK?", so the box's width is set by the title, not by the
  // message.
  parent.setWindowTitle(QStringLiteral("Mobrix 1.32, a game with a title longer than its message"));
  ui::MessageBoxes boxes(&parent, game);
  int width = 0;
  QTimer peek;
  peek.setInterval(0);
  // The zero-interval timer fires inside the box's own modal loop, records its width and closes it
  // so that Inform returns.
  QObject::connect(&peek, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      width = box->width();
      box->done(0);
    }
  });
  peek.start();
  boxes.Inform("OK?");
  QFont title = QApplication::font("QMdiSubWindowTitleBar");
  title.setBold(true);
  // The bound is the title's width in the bold title-bar font plus the room kTitleBarExtras adds.
  EXPECT_GE(width, QFontMetrics(title).horizontalAdvance(parent.windowTitle()) + ui::kTitleBarExtras);
}

TEST_F(Dialogs, TheGameOverWindowNamesTheWinners) {
  ui::GameOverDialog dialog({"Over", "The game is over", "Ann && Bob"}, "Publish");
  EXPECT_EQ(dialog.objectName(), "frmgameover");
  EXPECT_EQ(dialog.windowTitle(), "Over");
  EXPECT_EQ(dialog.findChild<QLabel*>("message")->text(), "The game is over");
  EXPECT_EQ(dialog.findChild<QLabel*>("winner")->text(), "Ann && Bob");
  EXPECT_FALSE(dialog.findChild<QToolButton*>("publishbtn")->isEnabled());
}

TEST_F(Dialogs, QuestionsCarryTheLocalisedButtons) {
  QWidget parent;
  ui::MessageBoxes boxes(&parent, game);
  QStringList captions;
  QTimer peek;  // before the script's timer, so that it sees the box first
  peek.setInterval(0);
  QObject::connect(&peek, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
      if (captions.isEmpty())
        for (QAbstractButton* b : box->buttons()) captions << b->text();
  });
  peek.start();
  test::ModalScript script;
  // The script answers the two questions in turn, first No and then Yes.
  script.answers = {false, true};
  EXPECT_FALSE(boxes.AskYesNo("Really?"));
  EXPECT_TRUE(boxes.AskYesNo("Really?"));
  // Sorted so that the order the platform gives the buttons does not matter.
  captions.sort();
  EXPECT_EQ(captions, QStringList({"No", "Yes"}));
  game.settings.Language = 0;
  // Changing the language changes Text at once, with no reload.
  EXPECT_EQ(game.Text("yes"), "Oui");
}

TEST_F(Dialogs, TheRoundTableListsTheEntriesAndStartsTheNextRound) {
  RoundTable table{{{"Ann", "MER", "H7", 10}, {"CPU", "---", "", 0}}, "nextturn"};
  bool next = false;
  // The callback only records that the next round was asked for.
  auto* window = new ui::RoundTableWindow(game, table, [&] { next = true; });
  auto* grid = window->findChild<QTableWidget*>();
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->rowCount(), 2);
  EXPECT_EQ(grid->item(0, 1)->text(), "MER");
  auto* button = window->findChild<QToolButton*>("nextbtn");
  EXPECT_EQ(button->text().toStdString(), game.Text("nextturn"));
  EXPECT_EQ(button->width(), 150);
  window->show();
  window->close();  // the title bar's close and Escape leave it open
  QTest::keyClick(window, Qt::Key_Escape);
  EXPECT_TRUE(window->isVisible());
  EXPECT_FALSE(next);
  // Only the button closes the window, and it runs the callback as well.
  button->click();
  EXPECT_TRUE(next);
  EXPECT_FALSE(window->isVisible());
}

}  // namespace
}  // namespace mobrix
