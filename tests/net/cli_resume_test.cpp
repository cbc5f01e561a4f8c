// mobrix-cli host --resume takes up a network game saved by a host in this
// process; two mobrix-cli join processes, joining in the other order, each
// take the seat of their name and the game goes on to its end.
#include <gtest/gtest.h>

#include "cli_process.h"
#include "mobrix/storage/game_files.h"
#include "mobrix/storage/online_save.h"

namespace mobrix::test {
namespace {

namespace fs = std::filesystem;

using NetCliResumeTest = CliFixture;

TEST_F(NetCliResumeTest, AHostResumesASavedGameAndItsPlayersFinishIt) {
  const fs::path saved = root / "saved.svd";
  Host();
  host->SetOnlineSave([saved](const Game& g) { return SaveOnlineGame(g, saved); });
  Join("Ann");
  Join("Bob");
  ASSERT_TRUE(RunUntil([&] { return host->ClientCount() == 2 && GameAt(0).SeatName(3) == "Bob"; }));
  {
    net::HeadlessSeat a(*host, 10), b(*clients[0], 10), c(*clients[1], 10);
    ASSERT_TRUE(host->StartGame());
    ASSERT_TRUE(RunUntil([&] { return GameAt(0).state.MovesPlayed >= 3; }));
  }
  clients.clear();
  host.reset();
  SavedGame game;
  ASSERT_EQ(ReadSavedGame(saved, game), "");
  ASSERT_FALSE(game.GameOver);

  StartHost({"--resume", Path(saved), "--name", "Hal"});
  for (const char* name : {"Bob", "Ann"}) StartJoin(name);
  const std::string expected = SameEndEverywhere();
  EXPECT_EQ(expected.rfind("final:\t1\tHal\t", 0), 0u) << expected;
  EXPECT_NE(expected.find("\t2\tAnn\t"), std::string::npos) << expected;
  EXPECT_NE(expected.find("\t3\tBob\t"), std::string::npos) << expected;
  SavedGame last;
  ASSERT_EQ(ReadSavedGame(root / "Saved Games" / "Online.svd", last), "") << "the resumed game is saved as it goes on";
  EXPECT_TRUE(last.GameOver);
  EXPECT_GT(last.MovesPlayed, game.MovesPlayed);
}

}  // namespace
}  // namespace mobrix::test
