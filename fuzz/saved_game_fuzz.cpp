// libFuzzer target for the saved game reader. The first byte picks what
// the rest of the input is:
//   even: a whole file, as raw bytes;
//   odd:  changes to a sound file of a game in progress (pairs of a 16-bit
//         offset and a byte, then a 16-bit length to cut the file to), so
//         that most inputs get past the fixed fields, which raw bytes seldom do.
// A file the reader accepts must write back to a file that reads as the
// same game; a refused one must say why. AddressSanitizer watches reads.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "mobrix/storage/saved_game.h"

namespace {

using mobrix::SavedGame;

std::vector<std::uint8_t> SoundFile() {
  SavedGame g;
  g.PlayerCount = 3;
  g.CurrentSeat = 2;
  g.Names = {"", "Ann", "Bob", "Cy"};
  g.Scores = {0, 12, -3, 40};
  g.RackText = {"", "", "AB*", "QZ"};
  g.LetterCount.fill(2);
  g.LetterValue.fill(1);
  g.PremiumMultiplier = {2, 2, 3, 3};
  g.TilesDrawn = 20;
  g.board.At(8, 8) = {1, mobrix::Pink, 'e', 0, 1};
  g.board.At(3, 3) = {0, mobrix::Wall, '*', 0, 1};
  g.LocalRack[0] = {4, true};
  for (int i = 0; i < 54; ++i) g.Bag.push_back({static_cast<std::uint8_t>(i % 27), i * 7});
  return mobrix::EncodeSavedGame(g);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  std::vector<std::uint8_t> file;
  if (data[0] % 2 == 0) {
    file.assign(data + 1, data + size);
  } else {
    static const std::vector<std::uint8_t> sound = SoundFile();
    file = sound;
    std::size_t at = 1;
    for (; at + 5 <= size; at += 3) {
      std::size_t offset = (data[at] | (data[at + 1] << 8)) % file.size();
      file[offset] = data[at + 2];
    }
    if (at + 2 <= size) file.resize(std::min<std::size_t>(file.size(), data[at] | (data[at + 1] << 8) | 0x0800));
  }
  SavedGame game;
  std::string why = mobrix::DecodeSavedGame(file, game);
  if (!why.empty()) return 0;
  std::vector<std::uint8_t> again = mobrix::EncodeSavedGame(game);
  SavedGame back;
  if (!mobrix::DecodeSavedGame(again, back).empty()) std::abort();
  game.CurrentLayout = true;  // an older file is written in the current layout
  if (!(back == game)) std::abort();
  return 0;
}
