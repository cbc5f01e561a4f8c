// Reading a game record back for review: a sound record gives the moves
// with their words as the board shows them; a faulty one is refused with
// its line; and the export's own text reads back to the same history.
#include <gtest/gtest.h>

#include <filesystem>

#include "mobrix/storage/gcg_export.h"
#include "mobrix/storage/gcg_import.h"

namespace mobrix {
namespace {

// Reads the English configuration over the initial rule set; these are the rules the records are
// checked against.
RuleSetFile English() {
  return ReadRuleSetFile(std::filesystem::path(MOBRIX_SOURCE_DIR) / "data/configs/english.cfg", RuleSet::Initial());
}

// The encoding line comes first, so Bob's first move is the fifth line. Ann's HEARTs at 8D runs
// across row 8 from column D with a blank s. Bob's B.D at F7 runs down through the A at F8,
// spelling BAD. The last two lines settle Bob's left-over Q: +20 to Ann and -10 to Bob.
constexpr char kGame[] =
    "#character-encoding UTF-8\n"
    "#player1 Ann Ann Smith\n"
    "#player2 Bob Bob\n"
    ">Ann: AEHRST? 8D HEARTs +72 72\n"
    ">Bob: BDGXYZQ F7 B.D +10 10\n"
    ">Ann: EEIIOUU -EIOUU +0 72\n"
    ">Bob: DGXYZQ - +0 10\n"
    ">Ann: (Q) +20 92\n"
    ">Bob: Q (Q) -10 0\n";

TEST(GcgImportTest, ReadsTheMovesWithTheirWordsFromTheBoard) {
  // The record keeps the blank as * in the rack, column D as 4, and the word with its lower-case
  // blank. The dot in B.D is filled in from the board.
  const GcgGame game = ParseGcg(kGame, English());
  ASSERT_EQ(game.players.size(), 2u);
  EXPECT_EQ(game.players[0].nick, "Ann");
  EXPECT_EQ(game.players[0].name, "Ann Smith");
  ASSERT_EQ(game.history.size(), 6u);
  const MoveRecord& first = game.history[0];
  EXPECT_EQ(first.Kind, MoveKind::Play);
  EXPECT_EQ(first.Rack, "AEHRST*");
  EXPECT_EQ(first.Column, 4);
  EXPECT_EQ(first.Row, 8);
  EXPECT_FALSE(first.Down);
  EXPECT_EQ(first.Word, "HEARTs");
  EXPECT_EQ(game.history[1].Word, "BAD");
  EXPECT_EQ(game.history[1].Seat, 2);
  EXPECT_EQ(game.history[2].Kind, MoveKind::Exchange);
  EXPECT_EQ(game.history[2].Exchanged, "EIOUU");
  EXPECT_EQ(game.history[3].Kind, MoveKind::Pass);
  EXPECT_EQ(game.history[4].Kind, MoveKind::RackPoints);
  EXPECT_EQ(game.history[5].Score, -10);
}

TEST(GcgImportTest, TheExportReadsBackToTheSameHistory) {
  const GcgGame game = ParseGcg(kGame, English());
  const std::array<std::string, 5> names{"", "Ann", "Bob", "", ""};
  // Writing the history out for seats 1 and 2 and reading it again gives an equal history.
  const GcgGame again = ParseGcg(GcgText(names, 1, 2, game.history), English());
  EXPECT_EQ(again.history, game.history);
}

// In a network game a table knows only its own seat's racks: the other
// seats' moves are written without a rack, and read back so.
TEST(GcgImportTest, MovesOfASeatWhoseRackWasNotSeenReadBack) {
  GcgGame game = ParseGcg(kGame, English());
  // Seat 2's racks are cleared everywhere except its rack-points line, which keeps the Q it was
  // left with.
  for (MoveRecord& r : game.history)
    if (r.Seat == 2 && r.Kind != MoveKind::RackPoints) r.Rack.clear();
  const std::array<std::string, 5> names{"", "Ann", "Bob", "", ""};
  const std::string text = GcgText(names, 1, 2, game.history);
  // Without a rack, Bob's lines go straight from the nickname to the square, or to the pass.
  EXPECT_NE(text.find(">Bob: F7 B.D +10 10\n"), std::string::npos) << text;
  EXPECT_NE(text.find(">Bob: - +0 10\n"), std::string::npos) << text;
  EXPECT_EQ(ParseGcg(text, English()).history, game.history);
  // An exchange line with no rack still yields the exchanged letters.
  EXPECT_EQ(ParseGcg("#player1 Ann Ann\n>Ann: -EIOUU +0 0\n", English()).history[0].Exchanged, "EIOUU");
}

TEST(GcgImportTest, AFaultyRecordIsRefusedWithItsLine) {
  struct Case {
    std::string change;  // replaces line 5 of kGame
    const char* message;
  };
  const Case cases[] = {
      {">Bob: BDGXYZQ F7 B.D +10 11", "line 5: the total 11"},
      {">Eve: BDGXYZQ F7 B.D +10 10", "line 5: no #player line names Eve"},
      {">Bob: BDGXYZQ F7 BDD +10 10", "line 5: the play does not fit"},
      {">Bob: BDGXYZQ Z7 B.D +10 10", "line 5: 'Z7' is not a square"},
      {">Bob: BDG1 F7 B.D +10 10", "line 5: expected a rack"},
      {">Bob: BDGXYZQ F7 B.D 10 10", "line 5: expected the score"},
      {">Bob: BDGXYZQ -X +5 15", "line 5: a pass or an exchange scores +0"},
      {"Bob: BDGXYZQ F7 B.D +10 10", "line 5: a line begins with"},
      {">Bob BDGXYZQ F7 B.D +10 10", "line 5: no ':'"},
      {">Bob: BDGXYZQ F7 B-D +10 10", "line 5: the word 'B-D'"},
  };
  for (const Case& c : cases) {
    std::string text = kGame;
    const std::size_t start = text.find(">Bob: BDGXYZQ");
    // Replaces the fifth line up to, but not including, its newline, so the lines after it keep
    // their numbers.
    text.replace(start, text.find('\n', start) - start, c.change);
    try {
      ParseGcg(text, English());
      ADD_FAILURE() << "accepted: " << c.change;
    } catch (const GcgImportError& e) {
      EXPECT_EQ(e.line, 5) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
  // A text holding only a #title line is refused as well.
  EXPECT_THROW(ParseGcg("#title nothing\n", English()), GcgImportError);
}

}  // namespace
}  // namespace mobrix
