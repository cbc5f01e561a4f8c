// The expert's exchanges: without a move it gives back only the tiles not
// worth keeping, never with fewer than seven tiles in the bag, and does so
// both as a computer seat and as the person's seat played by the computer.
#include <gtest/gtest.h>

#include "computer_game.h"
#include "mobrix/ai/computer_seats.h"
#include "mobrix/ai/seat_player.h"
#include "mobrix/dictionary/graph_builder.h"

namespace mobrix {
namespace {

LeaveTable Table(std::vector<LeaveObservation> observations) {
  LeaveRecords records;
  records.observations = std::move(observations);
  return LeaveTable(records);
}

CandidateMove Laying(const std::string& letters, int score) {
  CandidateMove m;
  for (std::size_t i = 0; i < letters.size(); ++i) m.Letters[i] = letters[i];
  m.TileCount = static_cast<std::uint8_t>(letters.size());
  m.Score = score;
  return m;
}

class ExpertChoiceTest : public test::ComputerGameFixture {};

TEST_F(ExpertChoiceTest, WithoutAMoveGivesBackOnlyTheTilesNotWorthKeeping) {
  Seats(2);
  ASSERT_TRUE(game->NewGame());
  // E and S are worth keeping, Q, V and W are not; ES alone is worth 15.
  seats->UseLeaves(Table({{"-", 30, 1000}, {"E", 34, 1000}, {"S", 38, 1000}, {"ES", 45, 1000},
                          {"Q", 10, 1000}, {"V", 24, 1000}, {"W", 20, 1000}}));
  const std::string rack = "EQSVVWW";
  const std::vector<CandidateMove> poor{Laying("vw", 8)}, none;
  struct Case {
    const char* what;
    const std::vector<CandidateMove>* moves;
    int bagLeft;
    int index;
    const char* exchange;
  };
  const Case cases[] = {
      {"no move", &none, 80, -1, "QVVWW"},
      {"no move, six tiles in the bag", &none, 6, -1, ""},
      {"a poor move", &poor, 80, 0, ""},
  };
  const int drawn = game->state.TilesDrawn;
  for (const Case& c : cases) {
    game->state.TilesDrawn = drawn + game->BagLeft() - c.bagLeft;
    const auto choice = seats->ChooseForExpert(*c.moves, rack, 0);
    EXPECT_EQ(choice.index, c.index) << c.what;
    EXPECT_EQ(choice.exchange, c.exchange) << c.what;
    game->state.TilesDrawn = drawn;
  }
}

// Words so few that a rack seldom has a move: both experts exchange,
// keeping their A and I (the tiles worth keeping), until four exchanges
// in a row end the game.
TEST_F(ExpertChoiceTest, BothSeatsExchangeThroughTheirOwnCommandsAndTheGameStillEnds) {
  const std::vector<std::string> words{"ax", "xa", "qi", "za", "ai"};
  game->validationDictionary = std::make_unique<TScrabbleDictionary>(BuildWordGraph(words));
  game->SetComputerDictionary(std::make_unique<TScrabbleDictionary>(BuildWordGraph(words)));
  Seats(2);
  ASSERT_TRUE(game->SetComputerLevel(2, kExpertLevelNumber));
  std::vector<LeaveObservation> singles{{"-", 30, 1000}};
  for (char c = 'A'; c <= 'Z'; ++c) singles.push_back({std::string(1, c), c == 'A' || c == 'I' ? 40.0 : 25.0, 1000});
  seats->UseLeaves(Table(singles));
  SeatPlayer person(*game, kExpertLevelNumber);
  person.UseExpert(*seats, 0);
  ASSERT_TRUE(game->NewGame());
  for (int turn = 0; turn < 400 && !game->state.GameOver; ++turn) {
    ASSERT_EQ(game->state.CurrentSeat, 1);
    person.PlayTurn();
    ASSERT_EQ(game->CheckTileConservation(), "") << "turn " << turn;
  }
  ASSERT_TRUE(game->state.GameOver);
  // Each exchange gives back every tile but the A and I, which stand on
  // the seat's rack at its next turn.
  int exchanges[3] = {0, 0, 0};
  const MoveHistory& history = game->state.History;
  for (std::size_t i = 0; i < history.size(); ++i) {
    const MoveRecord& r = history[i];
    if (r.Kind != MoveKind::Exchange) continue;
    ++exchanges[r.Seat];
    EXPECT_EQ(r.Exchanged.find_first_of("AI"), std::string::npos) << r.Exchanged;
    std::string kept = r.Rack;
    for (char c : r.Exchanged) kept.erase(kept.find(c), 1);
    for (std::size_t j = i + 1; j < history.size(); ++j) {
      if (history[j].Seat != r.Seat || history[j].Rack.empty()) continue;
      std::string next = history[j].Rack;
      for (char c : kept) {
        const auto at = next.find(c);
        ASSERT_NE(at, std::string::npos) << r.Rack << " less " << r.Exchanged << " then " << history[j].Rack;
        next.erase(at, 1);
      }
      break;
    }
  }
  EXPECT_GT(exchanges[1], 0);
  EXPECT_GT(exchanges[2], 0);
}

}  // namespace
}  // namespace mobrix
