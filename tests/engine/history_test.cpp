// The structured history: one record per move, pass, exchange and rack
// settlement, made where the move list lines are written.
#include <gtest/gtest.h>

#include "play_fixture.h"

namespace mobrix {
namespace {

// One record as a line, so that a failure shows what differs.
std::string Describe(const MoveRecord& r) {
  static const char* kKinds[] = {"play", "pass", "exchange", "rack"};
  std::string s = std::string(kKinds[static_cast<int>(r.Kind)]) + " seat" + std::to_string(r.Seat) + " [" + r.Rack + "]";
  if (r.Kind == MoveKind::Play) s += " " + Game::PositionText(r.Column, r.Row, r.Down) + " " + r.Word;
  if (r.Kind == MoveKind::Exchange) s += " -" + r.Exchanged;
  return s + " " + std::to_string(r.Score) + " " + std::to_string(r.Total);
}

std::vector<std::string> Describe(const MoveHistory& h) {
  std::vector<std::string> out;
  for (const MoveRecord& r : h) out.push_back(Describe(r));
  return out;
}

class History : public test::PlayFixture {};

TEST_F(History, AMoveNamesTheWholeWordFromItsFirstSquareWithItsBlanks) {
  struct Case {
    const char* name;
    std::vector<std::string> board;
    std::vector<test::Laid> laid;
    std::string want;
  } cases[] = {
      {"across, through a blank of an earlier move", {"", "", "", "", "", "", "", "......Me"},
       {{'R', 9, 8}, {'S', 10, 8}}, "play seat1 [RS] H7 MeRS 5 5"},
      {"down, with a blank laid now", {"", "", "", "", "", "", ".......M", ".......E"},
       {{'?', 8, 9, 'R'}, {'S', 8, 10}}, "play seat1 [*S] 8G MErS 5 5"},
      {"one tile reads across beside a tile across", {"", "", "", "", "", "", "", "......MER"},
       {{'S', 10, 8}}, "play seat1 [S] H7 MERS 6 6"},
  };
  for (const Case& c : cases) {
    SetUp();
    SetBoard(c.board);
    Lay(c.laid);
    game->btnvaliderClick();
    ASSERT_EQ(game->state.History.size(), 1u) << c.name << ": " << view.LastMessage();
    EXPECT_EQ(Describe(game->state.History[0]), c.want) << c.name;
    TearDown();
  }
}

TEST_F(History, AnExchangeNamesTheTilesGivenBack) {
  for (int i = 0; i < 20; ++i) game->bag.push_back({static_cast<std::uint8_t>(i % 26), i});
  Lay({{'M', 1, 1}, {'E', 2, 1}, {'?', 3, 1, 'A'}});
  game->btnannulerClick();  // the three tiles back on the rack
  game->btnpasserClick();
  game->lettre1Click(1);
  game->lettre1Click(3);
  game->btnpasserClick();
  game->btnpasserClick();
  game->btnpasserClick();  // and a plain pass, which ends a game of one seat
  std::vector<std::string> got = Describe(game->state.History);
  got.resize(2);
  EXPECT_EQ(got, (std::vector<std::string>{"exchange seat1 [ME*] -M* 0 0", "pass seat1 [" + game->SeatRack(1) + "] 0 0"}));
}

}  // namespace
}  // namespace mobrix
