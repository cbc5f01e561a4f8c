// The host's running save, "Online.svd": written beside the other saved
// games without touching the game in progress, with the fields of a
// network game, and loaded back by a host with seats enough.
#include <gtest/gtest.h>

#include "storage_fixture.h"
#include "mobrix/storage/online_save.h"

namespace mobrix {
namespace {

struct OnlineCase {
  const char* name;
  int seats;
  bool duplicate;
};

class OnlineSaveTest : public test::StorageFixture, public testing::WithParamInterface<OnlineCase> {};

TEST_P(OnlineSaveTest, TheRunningGameIsSavedAsPlayedAndLoadsBack) {
  const OnlineCase& c = GetParam();
  game->options.OnlineGame = true;
  game->options.DuplicateMode = c.duplicate;
  game->options.AlwaysPlayComputerWord = true;
  StartGame(c.seats);
  game->round.AddToMax(57, 2, game->Text("coupsjoues"));
  ASSERT_TRUE(game->LayTile(1, 8, 8));  // the host is laying a move

  const std::filesystem::path file = OnlineSavePath(game->settings);
  EXPECT_EQ(file, root / "Saved Games" / "Online.svd");
  ASSERT_EQ(SaveOnlineGame(*game, file), "");
  EXPECT_TRUE(std::filesystem::exists(MoveListPath(file)));
  EXPECT_TRUE(game->board.At(8, 8).Occupied) << "the move being laid stays where it is";

  // The fields of a network game: the computer-word switch, the other
  // seats' racks in a standard game only, no computer racks; the Max total
  // and draw rules in a duplicate game only.
  const std::size_t n = static_cast<std::size_t>(c.seats);
  const std::size_t size = 54 + (c.duplicate ? 5 : 14 * (n - 1)) + 70 + 24 * n + 2748 + 8 * game->bag.size();
  EXPECT_EQ(Bytes(file).size(), size);
  SavedGame saved;
  ASSERT_EQ(ReadSavedGame(file, saved), "");
  EXPECT_TRUE(saved.OnlineGame && saved.AlwaysPlayComputerWord);
  EXPECT_FALSE(saved.board.At(8, 8).Occupied);
  for (const RackSlot& slot : saved.LocalRack) EXPECT_TRUE(slot.Present) << "the laid tile is back on the rack";
  if (c.duplicate) {
    EXPECT_EQ(saved.MaxTotal, 57);
  }

  ASSERT_TRUE(LoadGame(*other, file, {.hostedSeats = c.seats})) << otherView.LastMessage();
  EXPECT_EQ(other->state.PlayerCount, c.seats);
  EXPECT_EQ(other->bag, game->bag);
  for (int seat = 2; seat <= c.seats && !c.duplicate; ++seat)
    EXPECT_EQ(other->state.RackText[seat], game->state.RackText[seat]) << seat;
  EXPECT_TRUE(other->tiles[1].Visible);
  EXPECT_EQ(other->tiles[1].Left, kRackHomeLeft[1]);
}

INSTANTIATE_TEST_SUITE_P(Modes, OnlineSaveTest,
                         testing::Values(OnlineCase{"Standard", 3, false}, OnlineCase{"Duplicate", 2, true}),
                         [](const testing::TestParamInfo<OnlineCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mobrix
