// libFuzzer target for the board files of mobrix-cli. The input is the
// file's text. An accepted board has exactly 15 lines of 15 squares and
// makes a board on the layout where every tile is a letter a..z on a
// square that is not a wall; a refused one says why (a CommandError).
#include <cstdint>
#include <string>

#include "board_file.h"
#include "fuzz_support.h"
#include "options.h"

using namespace mobrix;

namespace {

RuleSetFile Layout() {
  RuleSetFile config;
  config.Rules = RuleSet::Initial();
  config.Rules.LetterValue[0] = 1;
  config.Rules.LetterValue[25] = 10;
  for (auto& column : config.KindSet) column.fill(true);
  config.Kinds[0][0] = Wall;
  config.Kinds[7][7] = Pink;
  return config;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const RuleSetFile config = Layout();
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    const std::vector<std::string> lines = cli::ParseBoardLines(text, "fuzz.txt");
    fuzz::Check(lines.size() == kBoardSize, "a board without 15 lines was accepted");
    for (const std::string& line : lines) fuzz::Check(line.size() == kBoardSize, "a line without 15 squares");
    const Board board = cli::MakeBoard(lines, config, "fuzz.txt");
    for (int y = 1; y <= kBoardSize; ++y)
      for (int x = 1; x <= kBoardSize; ++x) {
        const BoardCell& cell = board.At(x, y);
        if (!cell.Occupied) continue;
        fuzz::Check(cell.Shown >= 'a' && cell.Shown <= 'z', "a tile that is not a letter");
        fuzz::Check(!cell.IsWall() && cell.Fixed == 1, "a tile on a wall or not fixed");
      }
  } catch (const cli::CommandError& e) {
    fuzz::Check(!e.message.empty(), "a refused board gave no reason");
  }
  return 0;
}
