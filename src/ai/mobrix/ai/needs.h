// The letters of a word that blanks must stand for, because the rack has
// no more real tiles of them: a count and the first two letters, packed in
// 16 bits so that the search can keep one per word it finds.
#pragma once

#include <cstdint>

namespace mobrix {

using Needs = std::uint16_t;

constexpr int NeedCount(Needs n) { return n >> 10; }
constexpr int NeedLetter(Needs n, int i) { return (n >> (5 * i)) & 31; }

constexpr Needs WithNeed(Needs n, int letter) {
  const int count = NeedCount(n);
  const Needs letters = count < 2 ? static_cast<Needs>(letter << (5 * count)) : 0;
  return static_cast<Needs>((n | letters) + (1u << 10));
}

constexpr Needs WithoutLastNeed(Needs n) {
  const int count = NeedCount(n) - 1;
  const Needs kept = count < 2 ? static_cast<Needs>(n & ~(31u << (5 * count))) : n;
  return static_cast<Needs>(kept - (1u << 10));
}

// Whether the letters of `blanks` include those of `needs` (each list of
// at most two letters).
constexpr bool Covers(Needs blanks, Needs needs) {
  const int b0 = NeedLetter(blanks, 0), b1 = NeedLetter(blanks, 1);
  const int n0 = NeedLetter(needs, 0), n1 = NeedLetter(needs, 1);
  switch (NeedCount(needs)) {
    case 0: return true;
    case 1: return (NeedCount(blanks) > 0 && b0 == n0) || (NeedCount(blanks) > 1 && b1 == n0);
    case 2: return NeedCount(blanks) == 2 && ((b0 == n0 && b1 == n1) || (b0 == n1 && b1 == n0));
    default: return false;
  }
}

}  // namespace mobrix
