// The rule set: tile distribution and values, premium multipliers, length
// bonuses and the start square, read from and written to ".cfg" files.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace mobrix {

// Tile codes: 0..25 are the letters A..Z, 26 is the blank.
constexpr int kBlankCode = 26;
constexpr int kBoardSize = 15;
// Rack texts of computer seats use this alphabet, indexed by tile code.
constexpr char kRackAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ*";

enum SquareKind : std::uint8_t {
  Plain = 0,
  LightBlue = 1,  // letter multiplier PremiumMultiplier[0]
  Pink = 2,       // word multiplier PremiumMultiplier[1]
  DarkBlue = 3,   // letter multiplier PremiumMultiplier[2]
  Red = 4,        // word multiplier PremiumMultiplier[3]
  Wall = 9,
};

struct RuleSet {
  std::array<std::uint8_t, 27> LetterCount{};
  std::array<std::uint8_t, 28> LetterValue{};
  std::array<std::uint8_t, 4> PremiumMultiplier{};
  std::array<std::int32_t, 7> LengthBonus{};
  std::uint8_t StartColumn = 0;
  std::uint8_t StartRow = 0;
  std::array<std::uint8_t, 28> FileLetterValue{};
  std::array<std::int32_t, 7> FileLengthBonus{};
  std::string HighValueLetters;

  // The contents before any file is read: the 102-tile distribution,
  // multipliers 2, 2, 3, 3, everything else 0.
  static RuleSet Initial();

  bool operator==(const RuleSet&) const = default;
};

using SquareLayout = std::array<std::array<std::uint8_t, kBoardSize>, kBoardSize>;  // [x-1][y-1]

// What one ".cfg" file holds: the rule set and the square kinds of the board.
struct RuleSetFile {
  RuleSet Rules;
  SquareLayout Kinds{};
  // Squares of rows whose layout line was short keep what the caller had;
  // true marks the squares the file actually set.
  std::array<std::array<bool, kBoardSize>, kBoardSize> KindSet{};
};

// A configuration file that cannot be read or is malformed. The message
// names the file and, for a bad line, its number.
class RuleSetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Parses the 55-line format. `base` supplies the fields the file does not
// carry (HighValueLetters, the File* copies are refreshed from the file).
RuleSetFile ParseRuleSet(const std::string& text, const std::string& fileName,
                         const RuleSet& base);
RuleSetFile ReadRuleSetFile(const std::filesystem::path& path, const RuleSet& base);

// The exact 55-line text (CR LF after every line) of a rule set and layout.
std::string FormatRuleSet(const RuleSet& rules, const SquareLayout& kinds);
void WriteRuleSetText(const std::filesystem::path& path, const std::string& text);

// The five letters of highest value, lowercase; equal values keep
// alphabet order.
std::string ComputeHighValueLetters(const std::array<std::uint8_t, 28>& letterValue);

}  // namespace mobrix
