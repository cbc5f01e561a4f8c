// The move search on small hand-made positions: the rules a move must
// follow and the odd cases of the search itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <thread>

#include "board_text.h"
#include "brute_force.h"
#include "mobrix/ai/move_generator.h"
#include "mobrix/dictionary/graph_builder.h"
#include "rules_fixture.h"
#include "word_lists.h"

namespace mobrix::test {
namespace {

class MoveGeneratorTest : public testing::Test {
 protected:
  // rules_ is declared before board_, so it is already built when LayoutBoard reads it here.
  MoveGeneratorTest() : rules_(EnglishRules()), board_(LayoutBoard(rules_)) {}

  void UseWords(std::vector<std::string> words) {
    generator_.UseDictionary(TScrabbleDictionary(BuildWordGraph(std::move(words))));
  }
  // The layout is rebuilt before the rows are placed, so tiles from an earlier SetBoard do not
  // remain.
  void SetBoard(const std::vector<std::string>& rows) {
    board_ = LayoutBoard(rules_);
    PlaceTiles(board_, rules_.Rules, rows);
  }
  const std::vector<CandidateMove>& Find(const std::string& rack, int maxLetters = 7) {
    return generator_.FindMoves(board_, rules_.Rules, rack, maxLetters);
  }
  // Moves as "letters@column,row,direction", blanks in uppercase.
  std::multiset<std::string> Describe(const std::vector<CandidateMove>& moves) {
    std::multiset<std::string> out;
    for (const CandidateMove& m : moves) {
      std::string s;
      // Letters holds lowercase letters; subtracting 32 makes a blank's letter uppercase in ASCII.
      for (int i = 0; i < m.TileCount; ++i) s += m.BlankFlags[i] ? static_cast<char>(m.Letters[i] - 32) : m.Letters[i];
      // A Direction of zero is across ("a"); any other value is down ("d").
      out.insert(s + "@" + std::to_string(m.Column) + "," + std::to_string(m.Row) + (m.Direction ? "d" : "a"));
    }
    return out;
  }

  RuleSetFile rules_;
  Board board_;
  MoveGenerator generator_;
};

TEST_F(MoveGeneratorTest, OnAnEmptyBoardEveryMoveCoversTheStartSquare) {
  UseWords({"at", "ta", "tat", "eat", "tea", "ate", "seat", "east", "eats", "teas", "sate", "etas"});
  const auto& moves = Find("AEST");
  ASSERT_FALSE(moves.empty());
  // The start square is at (8, 8). A word starting at `along` covers the columns (or rows) from
  // along to along + TileCount - 1, so it covers 8 only if along <= 8 < along + TileCount; for
  // example, seat from column 6 covers columns 6 to 9.
  for (const CandidateMove& m : moves) {
    const bool across = m.Direction == 0;
    const int along = across ? m.Column : m.Row, line = across ? m.Row : m.Column;
    EXPECT_EQ(line, 8);
    EXPECT_LE(along, 8);
    EXPECT_GT(along + m.TileCount, 8);
  }
}

TEST_F(MoveGeneratorTest, ALoneTileOnTheStartSquareIsAMoveOnlyWhenItIsAWord) {
  UseWords({"a", "ab"});
  // The start square is a word multiplier: a (1 point) scores 2, found both ways.
  EXPECT_EQ(Describe(Find("AZ")), (std::multiset<std::string>{"a@8,8a", "a@8,8d"}));
  // The start square's word multiplier doubles a's 1 point to 2, in both directions.
  for (const CandidateMove& m : Find("AZ")) EXPECT_EQ(m.Score, 2);
  UseWords({"ab", "ba"});
  // Without "a" as a word, the lone A makes no move, and no word here can use A alone.
  EXPECT_TRUE(Find("A").empty());
}

TEST_F(MoveGeneratorTest, MovesStopAtWallsAndWordsEndBeforeThem) {
  UseWords({"cat", "cats", "as", "scat"});
  // Walls on both sides: the word cannot grow, only a down word through it.
  SetBoard({"", "", "", "", "", "", "", ".....#CAT#"});
  EXPECT_EQ(Describe(Find("S")), (std::multiset<std::string>{"s@8,9d"}));
  // With the wall moved to column 11, an S at column 10 makes "cats".
  SetBoard({"", "", "", "", "", "", "", ".....#CAT.#"});
  EXPECT_EQ(Describe(Find("S")), (std::multiset<std::string>{"s@10,8a", "s@8,9d"}));
}

TEST_F(MoveGeneratorTest, ALimitOfTwoTilesHoldsWithAFullRack) {
  UseWords({"at", "tat", "tats", "stat", "stats", "ta", "tas", "as", "sat", "tast"});
  for (const CandidateMove& m : Find("AASSTTT", 2)) EXPECT_LE(m.TileCount, 2);
  // At least one move uses the full limit of two tiles, so the limit is not cutting moves down to
  // single tiles.
  EXPECT_TRUE(std::ranges::any_of(Find("AASSTTT", 2), [](const CandidateMove& m) { return m.TileCount == 2; }));
}

TEST_F(MoveGeneratorTest, TwoBlanksGiveEveryLetterOnceAndBlankMovesScoreLess) {
  UseWords({"za", "zo", "ab"});
  const auto moves = Describe(Find("**"));
  // Each word once per way of making it from two blanks; no repeats.
  EXPECT_EQ(moves.count("ZA@7,8a"), 1u);
  EXPECT_EQ(moves.count("ZA@8,8a"), 1u);
  const auto& withLetter = Find("*AZ");
  const auto real = std::ranges::find_if(withLetter, [](const CandidateMove& m) {
    return m.LetterText() == "za" && m.Column == 8 && m.Direction == 0 && !m.BlankFlags[0] && !m.BlankFlags[1];
  });
  const auto blank = std::ranges::find_if(withLetter, [](const CandidateMove& m) {
    return m.LetterText() == "za" && m.Column == 8 && m.Direction == 0 && m.BlankFlags[0];
  });
  ASSERT_NE(real, withLetter.end());
  ASSERT_NE(blank, withLetter.end());
  // A blank scores nothing, so za with a real Z and A scores more than za with a blank.
  EXPECT_GT(real->Score, blank->Score);
}

TEST_F(MoveGeneratorTest, RepeatedRackLettersGiveEachPlacementOnce) {
  UseWords({"es", "se", "ees", "see", "ess", "sees"});
  const auto moves = Describe(Find("EES"));
  // Equal sizes of the set and the multiset mean no move is listed twice, even with two E tiles in
  // the rack.
  EXPECT_EQ(std::set<std::string>(moves.begin(), moves.end()).size(), moves.size());
  EXPECT_EQ(moves.count("see@6,8a"), 1u);
}

TEST_F(MoveGeneratorTest, ASingleTileCountsInTheDirectionOfTheWordItJoins) {
  UseWords({"at", "ta"});
  SetBoard({"", "", "", "", "", "", "", ".......A"});
  // Beside the tile: across only; above or below it: down only.
  EXPECT_EQ(Describe(Find("T")), (std::multiset<std::string>{"t@7,8a", "t@9,8a", "t@8,7d", "t@8,9d"}));
}

TEST_F(MoveGeneratorTest, SevenTilesEarnTheBonusOfSevenTiles) {
  UseWords({"retains"});
  const auto& moves = Find("RETAINS");
  ASSERT_FALSE(moves.empty());
  // 7 points of letters, doubled by the start square (and a letter premium
  // where one is covered), plus 50.
  for (const CandidateMove& m : moves) {
    EXPECT_EQ(m.TileCount, 7);
    // The seven letters are worth at least 7 points, doubled by the start square to 14, plus the
    // bonus of 50.
    EXPECT_GE(m.Score, 50 + 14);
  }
}

TEST_F(MoveGeneratorTest, NoMoveLeavesAnEmptyListAndABestScoreOfMinusOne) {
  UseWords({"zzz"});
  EXPECT_TRUE(Find("AB").empty());
  // With no move found, ComputerMove has the score -1.
  EXPECT_EQ(generator_.ComputerMove().Score, -1);
  EXPECT_TRUE(Find("").empty());
  UseWords({"ab"});
  ASSERT_FALSE(Find("ab").empty());  // lowercase is accepted
  // The best move is the first candidate of the last search.
  EXPECT_EQ(generator_.ComputerMove(), generator_.Candidates().front());
}

TEST_F(MoveGeneratorTest, SearchesOnTwoThreadsAtOnceAgree) {
  const std::vector<std::string> words = SyntheticWords(3);
  const TScrabbleDictionary dictionary(BuildWordGraph(words));
  SetBoard({"", "", "", "", "", "", "", "...RATES"});
  // Both generators share one dictionary but each has its own search and board, so this checks
  // that a search changes nothing the other thread reads.
  MoveGenerator here(dictionary);
  const std::vector<CandidateMove> expected = here.FindMoves(board_, rules_.Rules, "ENTRIES", 7);
  std::vector<CandidateMove> there;
  std::thread other([&] {
    MoveGenerator own(dictionary);
    const Board copy = board_;
    // Twenty searches on each side make it likely that the searches overlap in time; only the
    // other thread's last result is kept for the check below.
    for (int i = 0; i < 20; ++i) there = own.FindMoves(copy, rules_.Rules, "ENTRIES", 7);
  });
  for (int i = 0; i < 20; ++i) EXPECT_EQ(here.FindMoves(board_, rules_.Rules, "ENTRIES", 7), expected);
  other.join();
  EXPECT_EQ(there, expected);
}

}  // namespace
}  // namespace mobrix::test
