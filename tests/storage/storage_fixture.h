// A game of the English rules, saved and loaded through the storage
// library, with a second game to load into.
#pragma once

#include <fstream>
#include <iterator>

#include "game_fixture.h"
#include "mobrix/storage/game_files.h"
#include "mobrix/storage/game_snapshot.h"

namespace mobrix::test {

// Games made up by a test stay true to the rules' tiles: a tile reaches
// the board or a rack only from the bag or another rack.

// Lays a tile as a played one on the next free square, column by
// column; a blank stands for an E.
inline void LayPlayed(Game& g, std::uint8_t code) {
  for (int x = 1; x <= kBoardSize; ++x)
    for (int y = 1; y <= kBoardSize; ++y) {
      BoardCell& c = g.board.At(x, y);
      if (c.Occupied || c.IsWall()) continue;
      const bool blank = code == kBlankCode;
      c = {1, c.Kind, blank ? 'e' : static_cast<char>('a' + code), blank ? 0 : g.rules.LetterValue[code], 1};
      return;
    }
}
// The next `count` tiles of the bag drawn and played.
inline void PlayFromBag(Game& g, int count) {
  for (int n = 0; n < count; ++n) LayPlayed(g, g.bag[static_cast<std::size_t>(g.state.TilesDrawn++)].Code);
}
// The first `count` tiles of a computer's rack played.
inline void PlayFromRack(Game& g, int seat, int count) {
  std::string& rack = g.state.RackText[seat];
  for (int n = 0; n < count; ++n) {
    const char c = rack[static_cast<std::size_t>(n)];
    LayPlayed(g, c == '*' ? kBlankCode : static_cast<std::uint8_t>(c - 'A'));
  }
  rack.erase(0, static_cast<std::size_t>(count));
}
// A computer's rack letter exchanged for a tile of `letter` still in the bag.
inline void ExchangeInRack(Game& g, int seat, std::size_t place, char letter) {
  const std::uint8_t code = letter == '*' ? kBlankCode : static_cast<std::uint8_t>(letter - 'A');
  char& held = g.state.RackText[seat][place];
  for (std::size_t e = static_cast<std::size_t>(g.state.TilesDrawn); e < g.bag.size(); ++e)
    if (g.bag[e].Code == code) {
      g.bag[e].Code = held == '*' ? kBlankCode : static_cast<std::uint8_t>(held - 'A');
      held = letter;
      return;
    }
  ADD_FAILURE() << "no " << letter << " left in the bag";
}

class StorageFixture : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    other = std::make_unique<Game>(otherView, random, time);
    other->settings = game->settings;
    other->texts = game->texts;
  }

  // A new local game of `seats` seats, mode by the options already set.
  void StartGame(int seats) {
    Seats(seats);
    game->settings.PlayerName = "Ann";
    ASSERT_TRUE(game->NewGame());
  }

  std::filesystem::path File(const std::string& name) const { return root / name; }

  static std::vector<std::uint8_t> Bytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  static void Write(const std::filesystem::path& p, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                             static_cast<std::streamsize>(bytes.size()));
  }

  FakeView otherView;
  std::unique_ptr<Game> other;
};

}  // namespace mobrix::test
