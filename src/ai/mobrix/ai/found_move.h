// The move generator's own record of a move it found: 16 bytes instead of a
// CandidateMove's 28. The search writes tens of thousands of them with
// blanks on the rack and the sort then reads them in score order, that is,
// at random; a small record keeps that in the cache, and a CandidateMove is
// only built once, for the sorted list.
#pragma once

#include <cstdint>
#include <cstring>

#include "mobrix/engine/candidate.h"
#include "mobrix/engine/rules.h"

namespace mobrix {

// The tiles laid so far, six bits each in board order: the letter 0..25
// and, above it, whether the tile is a blank.
using LaidTiles = std::uint64_t;

constexpr int kTileBits = 6;
constexpr std::uint64_t kBlankBit = 1u << 5;

// `tiles` with tile i set and everything after it cleared, so that a record
// never carries letters of an earlier, longer trial.
constexpr LaidTiles WithTile(LaidTiles tiles, int i, int letter, bool blank) {
  const int shift = i * kTileBits;
  const std::uint64_t kept = tiles & ((std::uint64_t{1} << shift) - 1);
  return kept | ((static_cast<std::uint64_t>(letter) | (blank ? kBlankBit : 0)) << shift);
}
constexpr int LetterOf(LaidTiles tiles, int i) { return static_cast<int>((tiles >> (i * kTileBits)) & 31); }
constexpr bool IsBlank(LaidTiles tiles, int i) { return (tiles >> (i * kTileBits)) & kBlankBit; }

struct FoundMove {
  LaidTiles Tiles;
  std::int32_t Score;
  std::uint16_t Bucket;  // start square and direction: (column - 1, row - 1) in column order, then direction
  std::uint8_t TileCount;
};

inline std::uint16_t BucketOf(int column, int row, int direction) {
  return static_cast<std::uint16_t>(((column - 1) * kBoardSize + (row - 1)) * 2 + direction);
}

// Writes every field of `m`. The letters and blank flags are gathered in a
// register and stored at once: storing them byte by byte and then copying
// the record stalls on every move of a long list.
inline void Expand(const FoundMove& f, CandidateMove& m) {
  std::uint64_t letters = 0, blanks = 0;
  for (int i = 0; i < 7; ++i) {
    letters |= static_cast<std::uint64_t>('a' + LetterOf(f.Tiles, i)) << (8 * i);
    blanks |= static_cast<std::uint64_t>(IsBlank(f.Tiles, i)) << (8 * i);
  }
  const std::uint64_t used = (std::uint64_t{1} << (8 * f.TileCount)) - 1;
  letters &= used;
  blanks &= used;
  std::memcpy(m.Letters.data(), &letters, m.Letters.size());
  std::memcpy(m.BlankFlags.data(), &blanks, m.BlankFlags.size());
  m.Direction = static_cast<std::uint8_t>(f.Bucket & 1u);
  m.Column = static_cast<std::uint8_t>((f.Bucket >> 1) / kBoardSize + 1);
  m.Row = static_cast<std::uint8_t>((f.Bucket >> 1) % kBoardSize + 1);
  m.TileCount = f.TileCount;
  m.Score = f.Score;
}

}  // namespace mobrix
