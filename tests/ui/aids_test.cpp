// The player aids from the window's buttons and shortcuts: the buttons are
// live, the suggestion's tiles move on screen, the input box of the
// dictionary consultation answers, and the debug mode says so.
#include <QInputDialog>
#include <QToolButton>

#include "ui_fixture.h"

namespace mobrix {
namespace {

// The computer gets a small dictionary so that the aids that search or consult words have
// something to find.
class WindowAids : public test::WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    game->SetComputerDictionary(std::make_unique<TScrabbleDictionary>(
        BuildWordGraph({"mer", "mers", "morsels", "so", "sol", "sols", "mol", "mols", "rem", "rems"})));
  }
  // Finds the window's action by its object name; a name with no such action gives null.
  QAction* Shortcut(const char* name) const { return window->findChild<QAction*>(QString::fromLatin1(name)); }
};

TEST_F(WindowAids, TheAidButtonsAndShortcutsAreLive) {
  const std::pair<ui::SpeedButton*, QKeySequence> aids[] = {
      {c().btndico, QKeySequence(Qt::Key_F3)},     {c().evalbtn, QKeySequence(Qt::Key_F4)},
      {c().bestwordbtn, QKeySequence(Qt::Key_F5)}, {c().suggbtn, QKeySequence(Qt::Key_F6)},
      {c().sevenbutton, QKeySequence(Qt::Key_F7)}, {c().bestscorebtn, QKeySequence(Qt::Key_F8)},
      {c().checkrackbtn, QKeySequence(Qt::Key_F9)}};
  const QString unavailable = QString::fromStdString(game->Text("notavailable"));
  // Each aid must be enabled, show a real hint rather than the "not available" text, and have an
  // enabled window action on its function key.
  for (const auto& [button, keys] : aids) {
    SCOPED_TRACE(button->objectName().toStdString());
    EXPECT_TRUE(button->isEnabled());
    EXPECT_NE(button->toolTip(), unavailable);
    EXPECT_FALSE(button->toolTip().isEmpty());
    bool found = false;
    for (QAction* a : window->actions())
      if (a->shortcut() == keys) found = a->isEnabled();
    EXPECT_TRUE(found);
  }
  EXPECT_EQ(c().bestwordbtn->toolTip().toStdString(), game->Text("form1_bestwordbtn_hint"));
}

TEST_F(WindowAids, TheSuggestionMovesThePlayersTilesOntoTheBoard) {
  // The letters are drawn in this order, filling the racks from the start of the string.
  DealInOrder("MERSOLA" "SOLAMER" "TT");
  StartGame(1);
  game->options.SuggestionAllowed = true;
  QTest::mouseClick(c().bestwordbtn, Qt::LeftButton);
  // If nothing was laid, the failure shows the last message the game put up.
  ASSERT_GT(game->state.TilesLaid, 1) << (script.messages.empty() ? "" : script.messages.back());
  int onBoard = 0;
  for (int i = 1; i <= 7; ++i) {
    const RackTile& m = game->tiles[static_cast<std::size_t>(i)];
    // Each rack tile widget must sit where the game's tile record says, whether on the rack or on
    // the board.
    EXPECT_EQ(Tile(i)->pos(), QPoint(m.Left, m.Top)) << i;
    onBoard += m.OnBoard() && Tile(i)->isVisible();
  }
  EXPECT_EQ(onBoard, game->state.TilesLaid);
  // Cancel takes it back, as for tiles laid by hand.
  QTest::mouseClick(c().btnannuler, Qt::LeftButton);
  EXPECT_EQ(game->state.TilesLaid, 0);
  EXPECT_FALSE(QApplication::overrideCursor());  // the busy cursor is gone
}

TEST_F(WindowAids, TheDictionaryIsConsultedThroughAnInputBox) {
  QString caption;
  // The hook returns false for any other window, so only the input box is answered. It types SOLS,
  // a word of the computer's dictionary, and accepts.
  script.onWindow = [&caption](QWidget* w) {
    auto* box = qobject_cast<QInputDialog*>(w);
    if (!box) return false;
    caption = box->windowTitle();
    box->setTextValue(QStringLiteral("SOLS"));
    box->accept();
    return true;
  };
  Shortcut("Dico")->trigger();
  EXPECT_EQ(caption.toStdString(), game->Text("dicocaption"));
  ASSERT_EQ(script.messages.size(), 1u);
  EXPECT_EQ(script.messages[0], game->Text("dicoOK"));
}

TEST_F(WindowAids, CtrlShiftF12SwitchesTheDebugModeOn) {
  QAction* cheat = Shortcut("cheat");
  EXPECT_EQ(cheat->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F12));
  cheat->trigger();
  ASSERT_EQ(script.messages.size(), 1u);
  // The text is UTF-8, and "\xc3\xa9" is the accented e.
  EXPECT_EQ(script.messages[0], "Debug mode activ\xc3\xa9");
  EXPECT_TRUE(aids->DebugMode());
  // Debug mode also allows the suggestion.
  EXPECT_TRUE(game->options.SuggestionAllowed);
}

}  // namespace
}  // namespace mobrix
