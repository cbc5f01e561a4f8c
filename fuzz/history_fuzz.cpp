// libFuzzer target for the history of moves kept beside a saved game
// (".hst"). Byte 0 gives the saved game's player count (1 + byte % 4),
// bytes 1..16 its four scores (little-endian 32-bit); the rest is the
// file's text. A history that is taken must fit the game (its seats, its
// last totals) and must write back to a text that reads as the same
// history; a refused one must say why and give nothing.
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "mobrix/storage/history_file.h"

using namespace mobrix;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 17) return 0;
  SavedGame game;
  game.PlayerCount = 1 + data[0] % 4;
  for (int s = 0; s < 4; ++s)
    game.Scores[static_cast<std::size_t>(s + 1)] = static_cast<std::int32_t>(
        data[1 + 4 * s] | data[2 + 4 * s] << 8 | data[3 + 4 * s] << 16 | static_cast<std::uint32_t>(data[4 + 4 * s]) << 24);
  const std::string_view text(reinterpret_cast<const char*>(data + 17), size - 17);
  MoveHistory history;
  const std::string why = ParseHistory(text, game, history);
  if (!why.empty()) {
    fuzz::Check(history.empty(), "a refused history gave records");
    return 0;
  }
  for (const MoveRecord& r : history) {
    fuzz::Check(r.Seat >= 1 && r.Seat <= game.PlayerCount, "a record's seat is not one of the game's");
    fuzz::Check(r.Word.size() == r.Tiles.size() && r.Word.size() <= 15, "a word does not fit the board");
    fuzz::Check(r.Column <= 15 && r.Row <= 15, "a square is off the board");
  }
  MoveHistory again;
  fuzz::Check(ParseHistory(HistoryText(history), game, again).empty(), "a written history is refused");
  fuzz::Check(again == history, "a written history reads back different");
  return 0;
}
