// The game menu's saved game commands through the real window, with the
// file dialogs answered by the test.
#include <fstream>

#include "ui_fixture.h"

namespace mobrix {
namespace {

// Fixture whose file dialog never opens: the chooser returns whatever `answer` holds when a
// command runs and records each request in `asked`. A test can then check both how the dialog was
// asked for and what was written at that path.
class SavedGamesWindow : public test::WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    window->SavedGames().choosePath = [this](bool forSave, const QString& filter, const QString& suffix) {
      asked.push_back({forSave, filter.toStdString(), suffix.toStdString()});
      return QString::fromStdString(answer.string());
    };
    // DealInOrder deals the first seven letters to the local rack, the next seven to seat 2, and
    // puts the last two in the bag.
    DealInOrder("MERSOLA" "SOLAMER" "TT");  // seat 1 plays first
  }
  // One recorded chooser call: whether it was for saving, and the filter and suffix as std::string
  // so the tests can compare them directly.
  struct Asked {
    bool forSave;
    std::string filter, suffix;
  };
  std::vector<Asked> asked;
  std::filesystem::path answer;
};

// Saving asks once for a save path with the saved-game filter and writes both the .svd file and a
// .txt file beside it. Loading then undoes a score and a square that were changed after the save.
TEST_F(SavedGamesWindow, SavesAndLoadsAGame) {
  for (QAction* a : {c().load, c().save, c().saveHtml, c().saveHtmlLight}) EXPECT_TRUE(a->isEnabled());
  StartGame(1);
  answer = root / "Saved Games" / "g.svd";
  // The test creates the folder itself, since the chooser only hands back a path.
  std::filesystem::create_directories(answer.parent_path());
  c().save->trigger();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_TRUE(asked[0].forSave);
  EXPECT_EQ(asked[0].filter, "Mobrix Saved Game (*.svd)");
  EXPECT_EQ(asked[0].suffix, "svd");
  EXPECT_TRUE(std::filesystem::exists(answer));
  // On failure this prints the window's last message, which may explain why the text file is
  // missing.
  EXPECT_TRUE(std::filesystem::exists(root / "Saved Games" / "g.txt")) << (script.messages.empty() ? "" : script.messages.back());

  // Keep the saved board, then change a score and one square so the load has something to restore.
  Board saved = game->board;
  game->state.Seats[1].Score = 77;
  game->board.At(1, 1) = {1, Plain, 'q', 10, 1};
  c().load->trigger();
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_FALSE(asked[1].forSave);
  // The load restores 0, the score at the time of saving, not the 77 set afterwards.
  EXPECT_EQ(game->state.Seats[1].Score, 0);
  EXPECT_EQ(game->board, saved);
  // The score box shows the loaded value too, so the load also refreshes the window.
  EXPECT_EQ(c().seats[1].score->text(), QStringLiteral("0"));
}

// With a tournament number set, Save opens no dialog until the cheat action is triggered. After
// that one dialog opens and the file is written.
TEST_F(SavedGamesWindow, ATournamentGameIsSavedOnlyAfterItsEndOrOnceUnlocked) {
  StartGame(1);
  game->options.TournamentNumber = 3;
  answer = root / "t.svd";
  c().save->trigger();
  EXPECT_TRUE(asked.empty()) << "no dialog before the end";
  window->findChild<QAction*>(QStringLiteral("cheatcode"))->trigger();  // Ctrl+Shift+F9
  c().save->trigger();
  EXPECT_EQ(asked.size(), 1u);
  EXPECT_TRUE(std::filesystem::exists(answer));
}

// The full page writes a JPEG named after the page next to it and refers to it by full path in an
// img tag ending in CRLF. The light page writes no picture.
TEST_F(SavedGamesWindow, TheFullPageHasItsPictureBesideIt) {
  StartGame(1);
  answer = root / "page.html";
  c().saveHtml->trigger();
  ASSERT_TRUE(std::filesystem::exists(root / "page.jpg"));
  // Binary mode keeps the \r\n line endings that the search below looks for.
  std::ifstream in(answer, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), {});
  EXPECT_NE(text.find("<img src=\"" + (root / "page.jpg").string() + "\"></td>\r\n"), std::string::npos) << text;
  answer = root / "light.html";
  c().saveHtmlLight->trigger();
  EXPECT_TRUE(std::filesystem::exists(answer));
  EXPECT_FALSE(std::filesystem::exists(root / "light.jpg"));
}

// Counts the waits for the duplicate round's background search.
class WaitCounter : public ComputerPlayer {
 public:
  // Counts WaitForRoundSearch calls. The other overrides do nothing, so no computer move
  // interferes.
  int waits = 0;
  void PlayTurn(int) override {}
  void StartRoundSearch() override {}
  void WaitForRoundSearch() override { ++waits; }
  void SearchRoundNow(const Board&) override {}
};

// In duplicate mode, Save and Load each wait once for the background round search.
TEST_F(SavedGamesWindow, SaveAndLoadWaitForTheDuplicateSearchFirst) {
  StartGame(1);
  WaitCounter counter;
  game->SetComputerPlayer(&counter);
  game->options.DuplicateMode = true;  // a local round, the computer searching meanwhile
  answer = root / "d.svd";
  c().save->trigger();
  EXPECT_EQ(counter.waits, 1);
  c().load->trigger();
  EXPECT_EQ(counter.waits, 2);
  // The counter is a local, so the fixture's computer is put back before the counter goes out of
  // scope.
  game->SetComputerPlayer(&computer);
}

}  // namespace
}  // namespace mobrix
