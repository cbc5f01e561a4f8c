// Whole games against the real computer player, through the game object as
// the window drives it: a standard game, a demonstration, and duplicate
// rounds with the computer's search on its own thread.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "computer_game.h"
#include "mobrix/ai/computer_seats.h"
#include "mobrix/ai/lay_candidate.h"
#include "mobrix/ai/move_generator.h"
#include "mobrix/ai/search_form.h"
#include "mobrix/dictionary/catalogue.h"
#include "mobrix/dictionary/graph_builder.h"
#include "word_lists.h"

namespace mobrix {
namespace {

class ComputerSeatsTest : public test::ComputerGameFixture {
 protected:
  void SetUp() override {
    ComputerGameFixture::SetUp();
    personGenerator.UseDictionary(*game->computerDictionary);
  }

  // The person plays the move of this rank (or the last one when the list is
  // shorter) through the window's commands, or passes without a move.
  void PersonTurn(std::size_t rank) {
    const auto& moves =
        personGenerator.FindMoves(game->board, game->rules, LocalRackText(*game), game->options.MaxLettersPerMove);
    if (moves.empty()) {
      game->btnpasserClick();
      if (game->state.ExchangeMode) game->btnpasserClick();  // a standard game: exchange nothing
      return;
    }
    const std::uint16_t before = game->state.MovesPlayed;
    ASSERT_TRUE(LayCandidate(*game, moves[std::min(rank, moves.size() - 1)]));
    game->btnvaliderClick();
    ASSERT_TRUE(game->state.MovesPlayed != before || game->state.GameOver) << view.LastMessage();
  }

  // The person plays the fifth move of each round; the level-10 computer
  // the best, so its total is the Max total.
  struct DuplicateResult {
    std::int32_t person = 0, computer = 0, max = 0;
    std::vector<std::string> moveList;
  };
  DuplicateResult PlayDuplicateGame(bool thinksAfterHuman) {
    game->options.DuplicateMode = true;
    game->options.ComputerThinksAfterHuman = thinksAfterHuman;
    Seats(2);
    game->SetComputerLevel(2, 10);
    EXPECT_TRUE(game->NewGame());
    for (int round = 0; round < 100 && !game->state.GameOver; ++round) {
      EXPECT_FALSE(game->round.TableOpen());
      PersonTurn(4);
      EXPECT_EQ(game->CheckTileConservation(), "") << "round " << round;
      EXPECT_EQ(game->round.TableOpen(), !game->state.GameOver);
      game->StartNextRound();
    }
    EXPECT_TRUE(game->state.GameOver);
    return {game->state.Seats[1].Score, game->state.Seats[2].Score, game->round.MaxTotal(), game->state.MoveList};
  }

  MoveGenerator personGenerator;
};

TEST_F(ComputerSeatsTest, AStandardGameAgainstTheComputerPlaysToItsEnd) {
  Seats(2);
  ASSERT_TRUE(game->NewGame());
  for (int step = 0; step < 200 && !game->state.GameOver; ++step) {
    ASSERT_EQ(game->state.CurrentSeat, 1) << "the computer kept the turn";
    PersonTurn(3);
    ASSERT_EQ(game->CheckTileConservation(), "") << "step " << step;
  }
  ASSERT_TRUE(game->state.GameOver);
  EXPECT_EQ(view.gameOvers.size(), 1u);
  EXPECT_GT(game->state.MovesPlayed, 10);
  EXPECT_GT(game->state.Seats[2].Score, game->state.Seats[1].Score);  // the best move against the fourth
}

TEST_F(ComputerSeatsTest, ADemonstrationPlaysItselfToTheEnd) {
  game->options.DemoMode = true;
  Seats(4);
  for (int seat = 2; seat <= 4; ++seat) game->SetComputerLevel(seat, seat == 4 ? 1 : 10);
  ASSERT_TRUE(game->NewGame());
  ASSERT_TRUE(game->state.GameOver);
  EXPECT_EQ(game->CheckTileConservation(), "");
  EXPECT_GT(game->state.MovesPlayed, 10);
  EXPECT_EQ(game->state.Seats[1].Score, 0);
  EXPECT_GT(game->state.Seats[2].Score, game->state.Seats[4].Score);  // level 10 against level 1
}

// The expert thinks on the search thread while the window keeps painting,
// and its seat and the settings say it is the expert.
TEST_F(ComputerSeatsTest, AnExpertDemonstrationThinksOnTheSearchThreadAndPlaysToTheEnd) {
  game->options.DemoMode = true;
  Seats(3);
  ASSERT_TRUE(game->SetComputerLevel(2, kExpertLevelNumber));
  ASSERT_TRUE(game->SetComputerLevel(3, 10));
  EXPECT_EQ(game->settings.ExpertSeats, 1 << 2);
  game->options.ExpertThinkMs = 5;
  int paints = 0;
  seats->processEvents = [&] { ++paints; };
  ASSERT_TRUE(game->NewGame());
  ASSERT_TRUE(game->state.GameOver);
  EXPECT_EQ(game->CheckTileConservation(), "");
  EXPECT_GT(paints, 0);
  EXPECT_EQ(game->SeatName(2), game->Text("ordi") + " 1 (" + game->Text("expertlevel") + ")");
  EXPECT_EQ(game->options.ComputerLevelIndex[2], 0);  // a saved game keeps level 10 for it
}

TEST_F(ComputerSeatsTest, AnotherComputerDictionaryIsTakenUpByTheNextSearch) {
  Seats(2);
  ASSERT_TRUE(game->NewGame());
  EXPECT_FALSE(seats->RunComputerSearch().empty());
  game->SetComputerDictionary(std::make_unique<TScrabbleDictionary>(BuildWordGraph({"zzzzzzzz"})));
  EXPECT_TRUE(seats->RunComputerSearch().empty());
  EXPECT_EQ(game->ComputerMove.Score, -1);
}

// A form made for the game's dictionary but holding other words shows
// which graph the computer searched.
TEST_F(ComputerSeatsTest, TheSearchFormBesideTheDictionaryInForceIsReadWhenItIsItsOwn) {
  game->settings.Dictionary = "Words";
  const std::filesystem::path file = DictionaryPath(root, game->Text("langue"), "Words");
  std::filesystem::create_directories(file.parent_path());
  const TScrabbleDictionary none(BuildWordGraph({"zzzzzzzz"}));
  const std::vector<std::uint8_t> form = EncodeSearchForm(SearchGraph(none), *game->computerDictionary);
  std::ofstream(SearchFormPath(file), std::ios::binary)
      .write(reinterpret_cast<const char*>(form.data()), static_cast<std::streamsize>(form.size()));
  Seats(2);
  ASSERT_TRUE(game->NewGame());
  EXPECT_TRUE(seats->RunComputerSearch().empty());
  // Another computer dictionary: the form is not its own, its graph is converted.
  game->SetComputerDictionary(std::make_unique<TScrabbleDictionary>(BuildWordGraph(test::SyntheticWords(12))));
  EXPECT_FALSE(seats->RunComputerSearch().empty());
}

TEST_F(ComputerSeatsTest, ARoundSearchLeftByANewGameChangesNothingInIt) {
  game->options.DuplicateMode = true;
  Seats(2);
  game->SetComputerDictionary(std::make_unique<TScrabbleDictionary>(BuildWordGraph({"zzzzzzzz"})));
  ASSERT_TRUE(game->NewGame());  // the round's search starts on its thread, and will find nothing
  game->options.DuplicateMode = false;
  game->SetComputerDictionary(std::make_unique<TScrabbleDictionary>(BuildWordGraph(test::SyntheticWords(11))));
  ASSERT_TRUE(game->NewGame());
  game->state.CurrentSeat = 2;
  const std::string rack2 = game->state.RackText[2];
  const auto moveList = game->state.MoveList;
  EXPECT_FALSE(seats->RunComputerSearch().empty());
  EXPECT_EQ(game->state.RackText[2], rack2);
  EXPECT_EQ(game->state.MoveList, moveList);
  EXPECT_EQ(game->CheckTileConservation(), "");
}

// The window's events run while the person's Play waits for the round's
// search; a time-out among them plays the round (a pass) and waits again
// from inside the first wait.
TEST_F(ComputerSeatsTest, ATimeOutDuringTheWaitForTheSearchEndsTheRoundOnce) {
  game->options.DuplicateMode = true;
  game->options.ClockOn = true;
  game->options.ClockTimeMs = 1000;
  Seats(2);
  ASSERT_TRUE(game->NewGame());  // the round's search starts on its thread
  int pumps = 0;
  seats->processEvents = [&] {
    if (pumps++ == 0) game->ClockTick();  // the last second runs out
  };
  game->btnvaliderClick();
  EXPECT_GE(pumps, 1);
  EXPECT_EQ(std::count(view.messages.begin(), view.messages.end(), game->Text("tempsecoule")), 1);
  EXPECT_TRUE(game->round.TableOpen() || game->state.GameOver);
  EXPECT_EQ(game->state.Seats[1].Score, 0);
  EXPECT_EQ(game->round.Rows().front().Word, "---");
  EXPECT_EQ(game->CheckTileConservation(), "");
  const auto separators = std::count(game->state.MoveList.begin(), game->state.MoveList.end(), kSeparatorLine);
  EXPECT_EQ(separators, 1);  // one round, entered once
}

TEST_F(ComputerSeatsTest, AWaitFromInsideTheWaitJoinsTheSearchOnce) {
  game->options.DuplicateMode = true;
  Seats(2);
  ASSERT_TRUE(game->NewGame());
  game->DuplicateComputerMove = CandidateMove{};
  int pumps = 0;
  seats->processEvents = [&] {
    if (pumps++ == 0) seats->WaitForRoundSearch();
  };
  seats->WaitForRoundSearch();
  EXPECT_GE(pumps, 1);
  EXPECT_GT(game->DuplicateComputerMove.Score, 0);
  seats->WaitForRoundSearch();  // nothing left to wait for
}

// Seat 2's level applies to the duplicate computer, and the scratch seat's
// strategy flag: with the strategy, a best move laying Z gives way to the
// best one without it.
TEST_F(ComputerSeatsTest, TheDuplicateComputerUsesTheScratchSeatsStrategy) {
  game->SetComputerDictionary(std::make_unique<TScrabbleDictionary>(BuildWordGraph({"zo", "boat", "oat", "at"})));
  game->options.DuplicateMode = true;
  game->options.ComputerThinksAfterHuman = true;
  Seats(2);
  ASSERT_TRUE(game->NewGame());
  const std::string rack = "ZOBATCD";
  for (int i = 1; i <= 7; ++i) {
    game->tiles[i].Code = static_cast<std::uint8_t>(rack[i - 1] - 'A');
    game->tiles[i].Visible = true;
    game->tiles[i].EmptySlot = false;
  }
  game->options.ComputerLevelIndex[2] = 0;
  const struct {
    bool seat2, scratch;
    std::string played;
  } cases[] = {{true, false, "zo"}, {false, true, "boat"}};
  for (const auto& c : cases) {
    game->options.AdvancedStrategy[2] = c.seat2;
    game->options.AdvancedStrategy[kScratchSeat] = c.scratch;
    seats->SearchRoundNow(game->board);
    EXPECT_EQ(game->ComputerMove.LetterText(), "zo");
    EXPECT_EQ(game->DuplicateComputerMove.LetterText(), c.played) << "seat 2 " << c.seat2;
  }
}

class DuplicateGameTest : public ComputerSeatsTest, public testing::WithParamInterface<bool> {};

TEST_P(DuplicateGameTest, PlaysToTheEndWithTheComputerAtTheMaxTotal) {
  DuplicateResult r = PlayDuplicateGame(GetParam());
  EXPECT_GT(r.max, 0);
  EXPECT_EQ(r.computer, r.max);
  EXPECT_LT(r.person, r.max);
  EXPECT_GT(game->state.MovesPlayed, 8);
  EXPECT_NE(std::find(r.moveList.begin(), r.moveList.end(), kSeparatorLine), r.moveList.end());
}

INSTANTIATE_TEST_SUITE_P(ComputerSearch, DuplicateGameTest, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "AfterThePerson" : "OnItsThread"; });

TEST_F(ComputerSeatsTest, TheSearchOnItsThreadFindsWhatTheSearchAfterThePersonFinds) {
  DuplicateResult onThread = PlayDuplicateGame(false);
  TearDown();
  random = test::ScriptedRandom();  // the same bag again
  SetUp();
  DuplicateResult after = PlayDuplicateGame(true);
  EXPECT_EQ(onThread.max, after.max);
  EXPECT_EQ(onThread.moveList, after.moveList);
}

}  // namespace
}  // namespace mobrix
