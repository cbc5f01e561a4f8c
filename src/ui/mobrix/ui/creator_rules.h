// What the configuration creator edits: its own rule set and layout, never
// the game's. Keys and the palette paint squares; the numbers are edited
// one entry at a time; the result is written in the ".cfg" format the game
// reads and is checked like any rule set before it is written.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "mobrix/engine/rules.h"

namespace mobrix::ui {

class CreatorRules {
 public:
  // The creator's starting distribution, values, multipliers 2, 2, 3, 3,
  // an all-plain board and the start square (8, 8).
  CreatorRules();

  std::uint8_t Kind(int column, int row) const { return kinds_[column - 1][row - 1]; }
  int StartColumn() const { return rules_.StartColumn; }
  int StartRow() const { return rules_.StartRow; }
  int Pen() const { return pen_; }
  void SetPen(int pen) { pen_ = pen >= 0 && pen <= 5 ? pen : pen_; }

  // A key on square (column, row): '0'..'4' its kind, '5' a wall unless it
  // is the start square, 'c'/'C' the start square unless it is a wall.
  // False when the key changed nothing.
  bool Key(int column, int row, char key);
  // The pen applied like the key of its digit.
  bool Paint(int column, int row) { return Key(column, row, static_cast<char>('0' + pen_)); }
  // "New": every square plain; the numbers and the start square stay.
  void ClearLayout();

  // The numbers: counts and values of letters A..Z and the blank (26),
  // multipliers of kinds 1..4 (index 0..3), bonuses for 1..7 tiles (index 0..6).
  int Count(int code) const { return rules_.LetterCount[code]; }
  int Value(int code) const { return values_[code]; }
  int Multiplier(int i) const { return rules_.PremiumMultiplier[i]; }
  int Bonus(int i) const { return rules_.LengthBonus[i]; }
  void SetCount(int code, int n) { rules_.LetterCount[code] = static_cast<std::uint8_t>(n); }
  // The blank's value is shown and kept here but never written.
  void SetValue(int code, int n) { values_[code] = static_cast<std::uint8_t>(n); }
  void SetMultiplier(int i, int n) { rules_.PremiumMultiplier[i] = static_cast<std::uint8_t>(n); }
  void SetBonus(int i, int n) { rules_.LengthBonus[i] = n; }

  // Reads a ".cfg" text through the game's own reader; throws RuleSetError
  // (nothing changes then).
  void Read(const std::string& text, const std::string& fileName);
  // The file's text, or throws RuleSetError naming what the game would
  // refuse in it.
  std::string Text() const;
  void Save(const std::filesystem::path& file) const;

 private:
  RuleSet WrittenRules() const;
  RuleSet rules_;
  std::array<std::uint8_t, 27> values_{};
  SquareLayout kinds_{};
  int pen_ = 0;
};

}  // namespace mobrix::ui
