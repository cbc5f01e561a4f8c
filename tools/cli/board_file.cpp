/*
 * Turns the text of a board file into checked lines, and those lines into a Board on a
 * configuration's layout. ReadBoardLines loads a whole file and passes it to ParseBoardLines.
 * MakeBoard indexes the lines without checking their count or length, so its lines should come
 * from ParseBoardLines. Every fault is thrown as a CommandError that names the file and, where it
 * can, the line and column.
 */
#include "board_file.h"

#include <fstream>
#include <sstream>

#include "options.h"
#include "mobrix/engine/game.h"

namespace mobrix::cli {

std::vector<std::string> ParseBoardLines(const std::string& text, const std::string& name) {
  std::istringstream in(text);
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) {
    // Strips a trailing carriage return, so a file with CRLF line ends still gives 15-character
    // lines.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  // Trailing empty lines were dropped above, so a file that ends in blank lines still counts 15.
  // An empty text gives 0 lines and is refused here.
  if (lines.size() != kBoardSize)
    throw CommandError{name + ": " + std::to_string(lines.size()) + " lines, a board has 15 lines of 15 squares"};
  for (std::size_t y = 0; y < lines.size(); ++y) {
    if (lines[y].size() != kBoardSize)
      throw CommandError{name + ", line " + std::to_string(y + 1) + ": " + std::to_string(lines[y].size()) +
                         " characters, a board line has 15"};
    for (std::size_t x = 0; x < lines[y].size(); ++x) {
      char c = lines[y][x];
      if (c != '.' && c != '#' && !(c >= 'A' && c <= 'Z') && !(c >= 'a' && c <= 'z'))
        throw CommandError{name + ", line " + std::to_string(y + 1) + ", column " + std::to_string(x + 1) + ": '" +
                           std::string(1, c) + "' is not '.', '#' or a letter"};
    }
  }
  return lines;
}

std::vector<std::string> ReadBoardLines(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  if (!f) throw CommandError{"cannot open the board file " + path};
  std::ostringstream text;
  text << f.rdbuf();
  // Only bad() is taken as a read failure. An empty file goes on to ParseBoardLines and is refused
  // there for its line count.
  if (f.bad()) throw CommandError{"cannot read the board file " + path};
  return ParseBoardLines(text.str(), path);
}

Board MakeBoard(const std::vector<std::string>& lines, const RuleSetFile& config, const std::string& name) {
  Board board;
  // The layout is applied first, so each square's Kind and walls are known before the file's tiles
  // are laid on it.
  board.ApplyLayout(config);
  for (int y = 1; y <= kBoardSize; ++y) {
    for (int x = 1; x <= kBoardSize; ++x) {
      const char c = lines[static_cast<std::size_t>(y - 1)][static_cast<std::size_t>(x - 1)];
      BoardCell& cell = board.At(x, y);
      if (c == '.') continue;
      // A '#' on a square that is already a wall in the configuration is allowed, so a file may
      // repeat the layout's walls.
      if (cell.IsWall() && c != '#')
        throw CommandError{name + ": square " + Game::PositionText(x, y, false) +
                           " is a wall in the configuration and cannot hold a tile"};
      // An uppercase tile such as 'C' is stored as 'c' with the value LetterValue[2]. A lowercase
      // letter is a blank: it keeps its letter and is worth 0.
      if (c == '#') cell = {0, Wall, '*', 0, 1};
      else if (c >= 'A' && c <= 'Z') cell = {1, cell.Kind, static_cast<char>(c - 'A' + 'a'), config.Rules.LetterValue[static_cast<std::size_t>(c - 'A')], 1};
      else cell = {1, cell.Kind, c, 0, 1};
    }
  }
  return board;
}

}  // namespace mobrix::cli
