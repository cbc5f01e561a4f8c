// The rule set: tile distribution and values, premium multipliers, length
// bonuses and the start square, read from and written to ".cfg" files.
#pragma once

#include <array>
#include <cstdint>
#include <climits>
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

// The ranges a rule set may use. They keep every move's score well inside a
// signed 32-bit number, so that no sum of the scoring or of the computer's
// search can wrap: a main word holds at most 8 earlier tiles and 7 new ones,
// each new one on a letter square and on a word square at worst.
constexpr int kMaxLetterCount = 100;
constexpr int kMaxLetterValue = 100;
constexpr int kMaxLetterMultiplier = 10;  // PremiumMultiplier[0] and [2]
constexpr int kMaxWordMultiplier = 5;     // PremiumMultiplier[1] and [3]
constexpr int kMaxLengthBonus = 1000;     // and -1000 at the other end
constexpr std::int64_t kWorstMoveScore = [] {
  std::int64_t wordFactor = 1;
  for (int i = 0; i < 7; ++i) wordFactor *= kMaxWordMultiplier;
  const std::int64_t mainSum = 8LL * kMaxLetterValue + 7LL * kMaxLetterValue * kMaxLetterMultiplier;
  const std::int64_t crossSum = 14LL * kMaxLetterValue + kMaxLetterValue * kMaxLetterMultiplier;
  return mainSum * wordFactor + 7 * crossSum * kMaxWordMultiplier + kMaxLengthBonus;
}();
static_assert(kWorstMoveScore < (std::int64_t{1} << 30), "a move's score must fit with room to spare");

// Scores are held in 32 bits; a sum beyond that range stays at its end
// rather than wrapping to the other sign.
constexpr std::int32_t ClampScore(std::int64_t v) {
  return static_cast<std::int32_t>(v < INT32_MIN ? INT32_MIN : v > INT32_MAX ? INT32_MAX : v);
}

// What makes a rule set unplayable or unsafe, with the line of the file that
// holds the fault (0 when no single line does); empty when the rule set is
// sound. Square kinds are those the board will have.
struct RuleSetProblem {
  int line = 0;
  std::string what;
};
RuleSetProblem FindRuleSetProblem(const RuleSet& rules, const SquareLayout& kinds);

// A configuration file that cannot be read or is malformed. The message
// names the file and, for a bad line, its number.
class RuleSetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Parses the 55-line format and refuses a rule set that FindRuleSetProblem
// faults. `base` supplies the fields the file does not carry
// (HighValueLetters; the File* copies are refreshed from the file);
// `baseKinds` the squares that short layout lines leave as they were.
RuleSetFile ParseRuleSet(const std::string& text, const std::string& fileName, const RuleSet& base,
                         const SquareLayout& baseKinds = {});
RuleSetFile ReadRuleSetFile(const std::filesystem::path& path, const RuleSet& base,
                            const SquareLayout& baseKinds = {});

// The exact 55-line text (CR LF after every line) of a rule set and layout.
std::string FormatRuleSet(const RuleSet& rules, const SquareLayout& kinds);
void WriteRuleSetText(const std::filesystem::path& path, const std::string& text);

// The five letters of highest value, lowercase; equal values keep
// alphabet order.
std::string ComputeHighValueLetters(const std::array<std::uint8_t, 28>& letterValue);

}  // namespace mobrix
