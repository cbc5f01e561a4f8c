// A game of the English rules, saved and loaded through the storage
// library, with a second game to load into.
#pragma once

#include <fstream>
#include <iterator>

#include "game_fixture.h"
#include "mobrix/storage/game_files.h"
#include "mobrix/storage/game_snapshot.h"

namespace mobrix::test {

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
