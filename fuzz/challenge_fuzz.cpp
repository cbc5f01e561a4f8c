// libFuzzer target for the taking up of a challenge file (".mbt": the saved
// game layout) through LoadGame, into a whole game. Byte 0 picks what the
// rest is:
//   bit 0 clear: the whole file, as raw bytes;
//   bit 0 set:   changes to the sound challenge file of a new game (triples
//                of a 16-bit offset and a byte, then a 16-bit length to cut
//                the file to), so that most inputs pass the fixed fields;
//   bit 1:       the sound file is of a game of one seat (else three);
//   bit 2:       the challenge is already in the register.
// A refused file must leave the game as it was; a taken one must save to a
// file that loads again.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "mobrix/engine/game.h"
#include "mobrix/engine/services.h"
#include "mobrix/storage/game_files.h"
#include "mobrix/storage/game_snapshot.h"

#ifndef MOBRIX_SOURCE_DIR
#error "build with -DMOBRIX_SOURCE_DIR=the source folder"
#endif

using namespace mobrix;
namespace fs = std::filesystem;

namespace {

const fs::path& Root() {
  static const fs::path root = [] {
    fs::path r = fuzz::TempFile("install");
    fs::remove_all(r);
    fs::create_directories(r);
    fs::copy(fs::path(MOBRIX_SOURCE_DIR) / "data" / "configs", r / "configs", fs::copy_options::recursive);
    fs::copy(fs::path(MOBRIX_SOURCE_DIR) / "data" / "languages", r / "languages", fs::copy_options::recursive);
    return r;
  }();
  return root;
}

// A game of `seats` seats just started, as a challenge's organiser has it.
struct FreshGame {
  explicit FreshGame(int seats) : random(7) {
    game = std::make_unique<Game>(view, random, time);
    game->settings.Path = Root();
    game->settings.Language = 1;
    game->settings.Config = (Root() / "configs" / "english.cfg").string();
    game->LoadLanguages();
    game->state.PlayerCount = seats;
    if (!game->NewGame()) fuzz::Fail("a new game could not start");
  }
  SilentView view;
  StdRandom random;
  SystemTime time;
  std::unique_ptr<Game> game;
};

std::vector<std::uint8_t> SoundFile(int seats) {
  FreshGame organiser(seats);
  const fs::path path = Root() / "organiser.mbt";
  if (!SaveGame(*organiser.game, path)) fuzz::Fail("the organiser's file could not be written");
  std::vector<std::uint8_t> bytes(fs::file_size(path));
  std::ifstream(path, std::ios::binary).read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return bytes;
}

std::vector<std::uint8_t> Changed(std::vector<std::uint8_t> file, const std::uint8_t* data, std::size_t size) {
  std::size_t at = 1;
  for (; at + 5 <= size; at += 3) file[(data[at] | data[at + 1] << 8) % file.size()] = data[at + 2];
  if (at + 2 <= size) file.resize(std::min<std::size_t>(file.size(), data[at] | data[at + 1] << 8));
  return file;
}

std::vector<std::uint8_t> Snapshot(const Game& game) { return EncodeSavedGame(CaptureGame(game)); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  static const std::vector<std::uint8_t> one = SoundFile(1), three = SoundFile(3);
  const std::vector<std::uint8_t> file =
      data[0] & 1 ? Changed(data[0] & 2 ? one : three, data, size) : std::vector<std::uint8_t>(data + 1, data + size);
  const fs::path path = Root() / "tourney1.mbt";
  fuzz::WriteFile(path, std::string_view(reinterpret_cast<const char*>(file.data()), file.size()));
  fs::remove(Root() / "tourney1.txt");
  fs::remove(Root() / "tourney1.hst");
  const GameRegister challenges(Root() / "pj.pjl");
  fs::remove(challenges.File());
  SavedGame peek;
  if (data[0] & 4 && DecodeSavedGame(file, peek).empty()) challenges.Add(peek.GameStartTime);

  FreshGame player(2);
  Game& game = *player.game;
  const std::vector<std::uint8_t> before = Snapshot(game);
  if (!LoadGame(game, path, {0, &challenges})) {
    fuzz::Check(Snapshot(game) == before, "a refused challenge file changed the game");
    return 0;
  }
  // A file whose tiles do not make its letter counts is refused by the
  // reader itself (a computer's rack letter edited into another was the
  // first finding here).
  const fs::path again = Root() / "again.svd";
  fuzz::Check(SaveGame(game, again), "a taken challenge could not be saved");
  FreshGame other(2);
  fuzz::Check(LoadGame(*other.game, again, {}), "a taken challenge saved to a file that does not load");
  return 0;
}
