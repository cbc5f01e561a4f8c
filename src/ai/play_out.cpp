/*
 * Applies moves to a board and derives tile counts from racks and the board. PlaceMove and
 * LayRecordedPlay lay tiles, a blank always at value 0. RackLeave, CountTiles and RackPoints read
 * racks where letters and '*' are tiles, and CountTiles also takes '?' as a blank. UnseenTiles
 * subtracts the board and the rack from the rule set's distribution into a list of codes, and
 * DrawTiles refills a rack from the back of such a list.
 */
#include "mobrix/ai/play_out.h"

#include <algorithm>
#include <cctype>

namespace mobrix {

void PlaceMove(Board& board, const RuleSet& rules, const CandidateMove& move) {
  int x = move.Column, y = move.Row;
  // i advances only when a tile is laid, so squares already holding a tile or a wall take no
  // letter; the board edge ends the move even with letters left.
  for (int i = 0; i < move.TileCount && Board::Inside(x, y); move.Direction ? ++y : ++x) {
    BoardCell& cell = board.At(x, y);
    if (cell.Occupied || cell.IsWall()) continue;
    const auto k = static_cast<std::size_t>(i);
    const char letter = move.Letters[k];
    const bool blank = move.BlankFlags[k] != 0;
    cell.Occupied = 1;
    cell.Fixed = 1;
    cell.Shown = letter;
    cell.Value = blank ? 0 : rules.LetterValue[static_cast<std::size_t>(letter - 'a')];
    ++i;
  }
}

// Works on a copy, so a failing play leaves board untouched. In Tiles, '.' needs a tile already
// there, a capital lays a tile and a lowercase letter lays a blank worth 0: "Ca.T" lays C, then a
// blank a, passes over a tile, then lays T.
bool LayRecordedPlay(Board& board, const RuleSet& rules, const MoveRecord& play) {
  int x = play.Column, y = play.Row;
  Board after = board;
  bool laid = false;
  for (std::size_t i = 0; i < play.Tiles.size(); ++i, play.Down ? ++y : ++x) {
    if (!Board::Inside(x, y)) return false;
    BoardCell& cell = after.At(x, y);
    const char c = play.Tiles[i];
    if (c == '.') {
      if (!cell.Occupied) return false;
      continue;
    }
    if (cell.Occupied || cell.IsWall() || !std::isalpha(static_cast<unsigned char>(c))) return false;
    const bool blank = c >= 'a' && c <= 'z';
    const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    cell.Occupied = 1;
    cell.Fixed = 1;
    cell.Shown = letter;
    laid = true;
    cell.Value = blank ? 0 : rules.LetterValue[static_cast<std::size_t>(letter - 'a')];
  }
  // A play made only of '.' lays nothing and fails.
  if (!laid) return false;
  board = after;
  return true;
}

// Each played tile removes its first match from the rack, a blank as '*' and a letter as its
// capital; a tile not found is ignored. Rack "ABC*" and a move of a and a blank b leave "BC".
std::string RackLeave(std::string_view rack, const CandidateMove& move) {
  std::string left(rack);
  for (int i = 0; i < move.TileCount; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const char tile = move.BlankFlags[k] ? '*' : static_cast<char>(move.Letters[k] - 'a' + 'A');
    const auto at = left.find(tile);
    if (at != std::string::npos) left.erase(at, 1);
  }
  return left;
}

TileCounts CountTiles(std::string_view rack) {
  TileCounts counts{};
  for (char c : rack) {
    if (c >= 'A' && c <= 'Z') ++counts[static_cast<std::size_t>(c - 'A')];
    else if (c >= 'a' && c <= 'z') ++counts[static_cast<std::size_t>(c - 'a')];
    else if (c == '*' || c == '?') ++counts[kBlankCode];
  }
  return counts;
}

int RackPoints(std::string_view rack, const RuleSet& rules) {
  const TileCounts counts = CountTiles(rack);
  int points = 0;
  // Blanks are left out, and through CountTiles a lowercase letter scores like its capital.
  for (int c = 0; c < kBlankCode; ++c) points += counts[static_cast<std::size_t>(c)] * rules.LetterValue[static_cast<std::size_t>(c)];
  return points;
}

std::vector<std::uint8_t> UnseenTiles(const Board& board, const RuleSet& rules, std::string_view rack) {
  std::array<int, 27> left{};
  for (int c = 0; c < 27; ++c) left[static_cast<std::size_t>(c)] = rules.LetterCount[static_cast<std::size_t>(c)];
  for (int x = 1; x <= kBoardSize; ++x)
    for (int y = 1; y <= kBoardSize; ++y) {
      const BoardCell& cell = board.At(x, y);
      if (!cell.Occupied || cell.IsWall() || cell.Shown < 'a' || cell.Shown > 'z') continue;
      // A tile worth 0 whose letter normally scores is taken for a blank.
      --left[static_cast<std::size_t>(cell.Value == 0 && rules.LetterValue[static_cast<std::size_t>(cell.Shown - 'a')] != 0
                                          ? kBlankCode
                                          : cell.Shown - 'a')];
    }
  const TileCounts held = CountTiles(rack);
  std::vector<std::uint8_t> unseen;
  for (int c = 0; c < 27; ++c) {
    // A negative count, more tiles seen than the distribution holds, adds nothing; the list comes
    // out grouped in code order.
    const int n = left[static_cast<std::size_t>(c)] - held[static_cast<std::size_t>(c)];
    for (int k = 0; k < n; ++k) unseen.push_back(static_cast<std::uint8_t>(c));
  }
  return unseen;
}

void DrawTiles(std::string& rack, std::vector<std::uint8_t>& bag) {
  // Tiles come off the back of bag until the rack holds 7 or the bag is empty.
  while (rack.size() < 7 && !bag.empty()) {
    rack += kRackAlphabet[bag.back()];
    bag.pop_back();
  }
}

}  // namespace mobrix
