// The fast search against two slower ones on positions from self-play: the
// plain search must give the very same list, order included, and the brute
// force (every segment, every fitting word, the game's own move check) the
// same moves with the same scores.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string_view>
#include <memory>

#include "board_text.h"
#include "brute_force.h"
#include "mobrix/ai/move_generator.h"
#include "mobrix/ai/reference_generator.h"
#include "mobrix/dictionary/graph_builder.h"
#include "rules_fixture.h"
#include "self_play.h"
#include "word_lists.h"

namespace mobrix::test {
namespace {

struct Case {
  Position position;
  int maxLetters = 7;
};

// Self-play positions; some games have walls, some moves are weaker ones
// (other boards), some racks get blanks and some a lower tile limit.
std::vector<Case> MakeCases(const Board& layout, const RuleSet& rules, const TScrabbleDictionary& dictionary,
                            int games, std::uint32_t seed) {
  // Cases come in order of play, and game g is seeded with seed + g, so the same arguments give
  // the same cases.
  std::vector<Case> cases;
  for (int g = 0; g < games; ++g) {
    SelfPlay play(layout, rules, dictionary, seed + static_cast<std::uint32_t>(g));
    // The first setting passed to PlayGame is 6 in every third game (g = 2, 5, 8, ...) and 0
    // otherwise.
    for (Position& p : play.PlayGame({g % 3 == 2 ? 6 : 0, 3})) {
      Case c{p};
      // n is the index of this case in the whole list, counted across games, before it is added.
      const std::size_t n = cases.size();
      // One blank goes to cases 1, 5, 9, and so on; the two-blank cases 3, 11, 19, and so on have
      // n % 4 == 3, so the two rules never hit the same case.
      if (n % 4 == 1 && !c.position.rack.empty()) c.position.rack[0] = '*';
      if (n % 8 == 3 && c.position.rack.size() > 1) c.position.rack[0] = c.position.rack[1] = '*';
      // The tile limit runs from 2 to 6. For example, case 5 gets 2 + 0 = 2 together with one
      // blank, and case 12 gets 2 + 2 = 4.
      if (n % 7 == 5) c.maxLetters = 2 + static_cast<int>(n % 5);
      cases.push_back(c);
    }
  }
  return cases;
}

class OracleTest : public testing::Test {
 protected:
  // The rules, the words and the dictionary built from them are made once for the whole suite and
  // shared by every test; the dictionary is deleted first because it is built from the words.
  static void SetUpTestSuite() {
    rules_ = new RuleSetFile(EnglishRules());
    words_ = new std::vector<std::string>(SyntheticWords(7));
    dictionary_ = new TScrabbleDictionary(BuildWordGraph(*words_));
  }
  static void TearDownTestSuite() {
    delete dictionary_;
    delete words_;
    delete rules_;
  }
  static const RuleSet& Rules() { return rules_->Rules; }
  static Board Layout() { return LayoutBoard(*rules_); }

  static RuleSetFile* rules_;
  static std::vector<std::string>* words_;
  static TScrabbleDictionary* dictionary_;
};

RuleSetFile* OracleTest::rules_ = nullptr;
std::vector<std::string>* OracleTest::words_ = nullptr;
TScrabbleDictionary* OracleTest::dictionary_ = nullptr;

std::string Describe(const Case& c) {
  std::string s = "rack " + c.position.rack + ", limit " + std::to_string(c.maxLetters) + ", board:\n";
  for (int y = 1; y <= kBoardSize; ++y) {
    for (int x = 1; x <= kBoardSize; ++x) {
      const BoardCell& cell = c.position.board.At(x, y);
      // '#' marks a wall and '.' an empty square. Tiles with a value are shown in uppercase and
      // blanks (value 0) in their lowercase letter.
      s += cell.IsWall() ? '#' : cell.Occupied ? static_cast<char>(cell.Value ? cell.Shown - 'a' + 'A' : cell.Shown) : '.';
    }
    s += '\n';
  }
  return s;
}

TEST_F(OracleTest, FastListIsThePlainListInTheSameOrder) {
  const std::vector<Case> cases = MakeCases(Layout(), Rules(), *dictionary_, 14, 100);
  // At least 400 positions are required, so a change in self-play cannot quietly shrink the test.
  ASSERT_GE(cases.size(), 400u);
  RecordProperty("positions", static_cast<int>(cases.size()));
  MoveGenerator fast(*dictionary_);
  ReferenceMoveGenerator plain;
  std::size_t moves = 0;
  for (const Case& c : cases) {
    const auto& expected = plain.FindMoves(c.position.board, Rules(), *dictionary_, c.position.rack, c.maxLetters);
    const auto& actual = fast.FindMoves(c.position.board, Rules(), c.position.rack, c.maxLetters);
    // Equality of the whole vectors checks order, scores and every other field, not only the set
    // of moves.
    ASSERT_EQ(actual, expected) << Describe(c);
    moves += actual.size();
  }
  EXPECT_GT(moves, 50'000u);  // the positions are not trivial
  RecordProperty("moves", static_cast<int>(moves));
}

// A rule set may put more blanks in the bag than a usual game has; the
// fast search works out which tiles they stand for in another way then.
TEST_F(OracleTest, ThreeAndFourBlanksGiveThePlainList) {
  std::vector<Case> cases = MakeCases(Layout(), Rules(), *dictionary_, 2, 700);
  MoveGenerator fast(*dictionary_);
  ReferenceMoveGenerator plain;
  int compared = 0;
  // Stepping i by 5 makes i odd and even in turn, so the cases take 3 and 4 blanks in turn. Racks
  // under four tiles are skipped, since they cannot hold the blanks.
  for (std::size_t i = 0; i < cases.size() && compared < 8; i += 5) {
    Case c = cases[i];
    if (c.position.rack.size() < 4) continue;
    const int blanks = 3 + static_cast<int>(i % 2);
    for (int b = 0; b < blanks; ++b) c.position.rack[static_cast<std::size_t>(b)] = '*';
    const auto& expected = plain.FindMoves(c.position.board, Rules(), *dictionary_, c.position.rack, c.maxLetters);
    ASSERT_EQ(fast.FindMoves(c.position.board, Rules(), c.position.rack, c.maxLetters), expected) << Describe(c);
    ++compared;
  }
  // Exactly eight cases must have been compared, so skipped short racks cannot leave the test
  // empty.
  EXPECT_EQ(compared, 8);
}

TEST_F(OracleTest, FastSearchFindsEveryMoveOnceWithTheScoreOfTheMoveCheck) {
  const std::vector<Case> cases = MakeCases(Layout(), Rules(), *dictionary_, 10, 500);
  ASSERT_GE(cases.size(), 300u);
  RecordProperty("positions", static_cast<int>(cases.size()));
  MoveGenerator fast(*dictionary_);
  BruteForce brute(*words_);
  for (const Case& c : cases) {
    const Board& board = c.position.board;
    // Placements are mapped to scores, and emplace fails on a repeat, so the same tiles found
    // twice are caught.
    std::map<Placement, std::int32_t> found;
    for (const CandidateMove& m : fast.FindMoves(board, Rules(), c.position.rack, c.maxLetters)) {
      Placement p = PlacementOf(m, board);
      // A lone tile can be listed once for each direction (a@8,8 both across and down in the
      // move-generator tests), so such placements are left out of the comparison on this side; the
      // brute force's map must match without them.
      if (IsLoneTile(p, board)) continue;
      ASSERT_TRUE(found.emplace(p, m.Score).second) << "found twice: " << m.LetterText() << "\n" << Describe(c);
    }
    // The brute force must give the same set of placements with the same scores, not merely the
    // same number of moves.
    ASSERT_EQ(found, brute.Moves(board, Rules(), c.position.rack, c.maxLetters)) << Describe(c);
  }
}

// Positions a file can hold but a game rarely reaches: tiles on the board
// while the start square is still empty (every move must then cover it,
// tiles before it or between it and the first tile included), and walls.
struct HandBoard {
  const char* name;
  std::array<const char*, kBoardSize> rows;
};

const HandBoard kEmptyStartSquare[] = {
    {"a tile in the start square's column, three rows up",
     {"...............", "...............", "...............", "...............", ".......T.......",
      "...............", "...............", "...............", "...............", "...............",
      "...............", "...............", "...............", "...............", "..............."}},
    {"a tile right before the start square",
     {"...............", "...............", "...............", "...............", "...............",
      "...............", "...............", "......E........", "...............", "...............",
      "...............", "...............", "...............", "...............", "..............."}},
    {"tiles on both sides of the start square, a gap between",
     {"...............", "...............", "...............", "...............", "...............",
      "...............", "...............", "....R.....S....", "...............", "...............",
      "...............", "...............", "...............", "...............", "..............."}},
    {"words far from the start square's lines",
     {"RATES..........", "..........LINE.", "...............", "...............", "...............",
      "...............", "...............", "...............", "...............", "...............",
      "...............", "...............", "...............", ".............A.", "ONSET........T."}},
    {"a word crossing the start square's row",
     {"...............", "...............", "...............", "...............", "...............",
      "...D...........", "...I...........", "...N...........", "...E...........", "...S...........",
      "...............", "...............", "...............", "...............", "..............."}},
    {"walls around the start square and a tile behind one",
     {"...............", "...............", "...............", "...............", "...............",
      "...............", ".......#.......", "....A#.......#.", "...............", "...............",
      "...............", "...............", "...............", "...............", "..............."}},
    {"a wall between two tiles of the start square's column",
     {"...............", "...............", "...............", ".......O.......", ".......#.......",
      ".......A.......", "...............", "...............", "...............", ".......N.......",
      "...............", "...............", "...............", "...............", "..............."}},
};

TEST_F(OracleTest, WithTheStartSquareEmptyAllThreeSearchesAgree) {
  MoveGenerator fast(*dictionary_);
  ReferenceMoveGenerator plain;
  BruteForce brute(*words_);
  std::size_t moves = 0;
  for (const HandBoard& b : kEmptyStartSquare) {
    Board board = Layout();
    PlaceTiles(board, Rules(), {b.rows.begin(), b.rows.end()});
    // The racks have no blank, one blank or two blanks, and each is searched with the tile limits
    // 7 and 3.
    for (const char* rack : {"AEINRST", "DEELOST", "AEIN*RT", "A*E*OST"}) {
      for (int maxLetters : {7, 3}) {
        const Case c{{board, rack}, maxLetters};
        const auto& expected = plain.FindMoves(board, Rules(), *dictionary_, rack, maxLetters);
        const auto& actual = fast.FindMoves(board, Rules(), rack, maxLetters);
        ASSERT_EQ(actual, expected) << b.name << "\n" << Describe(c);
        moves += actual.size();
        // Only the racks without a blank go on to the brute force; the fast and plain searches
        // have already been compared for all four racks.
        if (std::string_view(rack).find('*') != std::string_view::npos) continue;  // the brute force is slow with blanks
        std::map<Placement, std::int32_t> found;
        for (const CandidateMove& m : actual) {
          const Placement p = PlacementOf(m, board);
          if (!IsLoneTile(p, board)) found.emplace(p, m.Score);
        }
        ASSERT_EQ(found, brute.Moves(board, Rules(), rack, maxLetters)) << b.name << "\n" << Describe(c);
      }
    }
  }
  // More than 5,000 moves over these boards shows that the empty start square did not rule out
  // most moves.
  EXPECT_GT(moves, 5'000u);  // the boards are not trivial
}

TEST_F(OracleTest, FastListIsThePlainListWithTheEnglishDictionary) {
  const auto path = ShippedEnglishDictionary();
  // The test is skipped, not failed, where no English dictionary file is present.
  if (path.empty()) GTEST_SKIP() << "the English dictionary is not built in this tree";
  TScrabbleDictionary english(path);
  // Only two games are played, seeded from 900, so the positions come from real words rather than
  // the synthetic list.
  const std::vector<Case> cases = MakeCases(Layout(), Rules(), english, 2, 900);
  RecordProperty("positions", static_cast<int>(cases.size()));
  MoveGenerator fast(english);
  ReferenceMoveGenerator plain;
  for (const Case& c : cases) {
    const auto& expected = plain.FindMoves(c.position.board, Rules(), english, c.position.rack, c.maxLetters);
    ASSERT_EQ(fast.FindMoves(c.position.board, Rules(), c.position.rack, c.maxLetters), expected)
        << Describe(c);
  }
}

}  // namespace
}  // namespace mobrix::test
