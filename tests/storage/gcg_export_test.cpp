// The game record in GCG: written from the history, read back by a small
// reader of the format written here for the test.
#include <gtest/gtest.h>

#include <sstream>

#include "mobrix/storage/gcg_export.h"
#include "play_fixture.h"

namespace mobrix {
namespace {

// One event line of a GCG file, read back.
struct GcgEvent {
  std::string nick, rack, position, play;  // play: the tiles, "-" for a pass, "-XY" for an exchange
  std::string leftOver;                    // "(RACK)" of an end-of-game settlement
  int score = 0, total = 0;
};

struct GcgFile {
  std::vector<std::pair<std::string, std::string>> players;  // nickname, full name
  std::vector<GcgEvent> events;
};

GcgFile ReadGcg(const std::string& text) {
  GcgFile file;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string head;
    words >> head;
    if (head.rfind("#player", 0) == 0) {
      std::string nick, rest;
      words >> nick;
      std::getline(words >> std::ws, rest);
      file.players.emplace_back(nick, rest);
      continue;
    }
    if (head.empty() || head[0] != '>' || head.back() != ':') {
      ADD_FAILURE() << "not an event line: " << line;
      continue;
    }
    GcgEvent e;
    e.nick = head.substr(1, head.size() - 2);
    std::vector<std::string> t;
    for (std::string w; words >> w;) t.push_back(w);
    if (t.size() < 2) {
      ADD_FAILURE() << "short line: " << line;
      continue;
    }
    e.score = std::stoi(t[t.size() - 2]);
    e.total = std::stoi(t.back());
    t.resize(t.size() - 2);
    if (!t.empty() && t.back().front() == '(') e.leftOver = t.back(), t.pop_back();
    if (!t.empty()) e.rack = t[0];
    if (t.size() == 3) e.position = t[1], e.play = t[2];
    if (t.size() == 2) e.play = t[1];
    file.events.push_back(e);
  }
  return file;
}

class GcgExport : public test::PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    for (int i = 0; i < 30; ++i) game->bag.push_back({static_cast<std::uint8_t>(i % 26), i});
  }
  // Plays the laid tiles and returns the line of the move.
  std::string Played() {
    game->btnvaliderClick();
    EXPECT_FALSE(game->state.History.empty()) << view.LastMessage();
    std::istringstream lines(GcgOfGame(*game));
    std::string line, last;
    while (std::getline(lines, line)) last = line;
    return last;
  }
};

TEST_F(GcgExport, WritesTheNotationOfAcrossAndDownMovesWithBlanks) {
  SetBoard({"", "", "", "", "", "", "", "......ME"});
  Lay({{'?', 9, 8, 'R'}, {'S', 10, 8}});
  EXPECT_EQ(Played(), ">Ann: ?S 8G ..rS +5 5");  // across: row, then column

  Lay({{'?', 10, 9, 'O'}});  // under the S: "so" down
  EXPECT_EQ(Played(), ">Ann: ? J8 .o +1 6");  // down: column, then row
}

TEST_F(GcgExport, AGameReadsBackAsItsHistory) {
  game->state.Seats[1].Name = "Ann Lee";
  SetBoard({"", "", "", "", "", "", "", "......ME"});
  Lay({{'?', 9, 8, 'R'}, {'S', 10, 8}});
  game->btnvaliderClick();
  for (int i = 1; i <= 3; ++i) game->tiles[i] = {static_cast<std::uint8_t>(i), ' ', 1, true, false};
  game->btnpasserClick();
  game->lettre1Click(2);
  game->btnpasserClick();  // exchanges one tile
  game->btnpasserClick();
  game->btnpasserClick();  // passes: two in a row end a game of one seat
  ASSERT_TRUE(game->state.GameOver);

  std::string text = GcgOfGame(*game);
  GcgFile file = ReadGcg(text);
  ASSERT_EQ(file.players.size(), 1u) << text;
  EXPECT_EQ(file.players[0], (std::pair<std::string, std::string>{"Ann_Lee", "Ann Lee"}));
  const MoveHistory& h = game->state.History;
  ASSERT_EQ(file.events.size(), h.size()) << text;
  ASSERT_EQ(h.size(), 4u) << text;
  int total = 0;
  for (std::size_t i = 0; i < h.size(); ++i) {
    SCOPED_TRACE(text);
    const GcgEvent& e = file.events[i];
    EXPECT_EQ(e.nick, "Ann_Lee");
    EXPECT_EQ(e.score, h[i].Score);
    EXPECT_EQ(e.total, total += e.score) << "running total";
    EXPECT_EQ(e.total, h[i].Total);
  }
  EXPECT_EQ(file.events[0].position, "8G");
  EXPECT_EQ(file.events[0].play, "..rS");
  EXPECT_EQ(file.events[0].rack, "?S");
  EXPECT_EQ(file.events[1].play, "-C");
  EXPECT_EQ(file.events[1].rack, "BCD");
  EXPECT_EQ(file.events[2].play, "-");
  EXPECT_EQ(file.events[3].leftOver, "(" + game->SeatRack(1) + ")");
  EXPECT_EQ(file.events[3].score, -game->RackValue(1));
}

TEST(GcgText, GivesEachSeatOneNicknameAndSkipsTheWatchingSeat) {
  std::array<std::string, 5> names = {"", "Me", "Ordi 1 (10)", "Ordi 1 (10)", ""};
  MoveHistory h = {{MoveKind::Pass, 2, "AB*", 0, 0, false, "", "", "", 0, 5},
                   {MoveKind::Pass, 1, "", 0, 0, false, "", "", "", 0, 0}};
  EXPECT_EQ(GcgText(names, 2, 3, h),
            "#player1 Ordi_1_(10) Ordi 1 (10)\n#player2 Ordi_1_(10)_3 Ordi 1 (10)\n>Ordi_1_(10): AB? - +0 5\n");
}

}  // namespace
}  // namespace mobrix
