/*
 * Turns a generated move into tiles laid from the local player's rack, and reads that rack as
 * text. LayCandidate walks the move's squares, passes over fixed board tiles and, for each letter
 * to place, takes the first unused rack slot holding that tile code.
 */
#include "mobrix/ai/lay_candidate.h"

#include <array>

namespace mobrix {

std::string LocalRackText(const Game& game, bool withLaidTiles) {
  std::string rack;
  for (int i = 1; i <= 7; ++i) {
    const RackTile& t = game.tiles[i];
    // Slots run from 1 to 7; withLaidTiles also counts slots whose tile is on the board.
    if (!t.EmptySlot && (withLaidTiles || !t.OnBoard())) rack += kRackAlphabet[t.Code];
  }
  return rack;
}

namespace {

// A rack tile of this code not used yet, or 0.
int FreeTile(const Game& game, std::uint8_t code, const std::array<bool, 8>& used) {
  for (int t = 1; t <= 7; ++t) {
    const RackTile& tile = game.tiles[t];
    if (!used[t] && !tile.EmptySlot && !tile.OnBoard() && tile.Code == code) return t;
  }
  return 0;
}

}  // namespace

bool LayCandidate(Game& game, const CandidateMove& move) {
  std::array<bool, 8> used{};
  int x = move.Column, y = move.Row;
  // i counts only placed tiles, so Letters holds one letter per tile to lay, not one per square
  // walked; the walk fails if it leaves the board before every tile is placed.
  for (int i = 0; i < move.TileCount; move.Direction ? ++y : ++x) {
    if (!Board::Inside(x, y) || i >= static_cast<int>(move.Letters.size())) return false;
    if (game.board.At(x, y).Fixed) continue;
    const bool blank = i < static_cast<int>(move.BlankFlags.size()) && move.BlankFlags[i];
    const char letter = move.Letters[static_cast<std::size_t>(i)];
    std::uint8_t code = blank ? kBlankCode : static_cast<std::uint8_t>(letter - 'a');
    int tile = FreeTile(game, code, used);
    if (!tile || !game.LayTile(tile, x, y)) return false;
    used[tile] = true;
    // A blank is laid first and then given the letter it stands for.
    if (blank) game.SetBlankLetter(tile, letter);
    ++i;
  }
  return true;
}

}  // namespace mobrix
