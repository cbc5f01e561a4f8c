/*
 * Holds the editor's working rule set, square kinds and letter values, and turns them into
 * rule-file text and back. Letter values are kept in values_, apart from rules_; each read copies
 * them out of the file, and WrittenRules merges them back before Text checks and formats the
 * result, which Save writes.
 */
#include "mobrix/ui/creator_rules.h"

namespace mobrix::ui {

namespace {
constexpr std::array<std::uint8_t, 27> kStartValues = {1, 3, 3, 2, 1, 4, 2, 4, 1, 8, 10, 1, 2, 1,
                                                       1, 3, 8, 1, 1, 1, 1, 4, 10, 10, 10, 10, 0};
}

// Starts from the initial rule set, with the start square at 8, 8 and letter values taken from
// kStartValues.
CreatorRules::CreatorRules() : rules_(RuleSet::Initial()), values_(kStartValues) {
  rules_.StartColumn = 8;
  rules_.StartRow = 8;
}

bool CreatorRules::Key(int column, int row, char key) {
  if (column < 1 || column > kBoardSize || row < 1 || row > kBoardSize) return false;
  std::uint8_t& kind = kinds_[column - 1][row - 1];
  const bool isStart = column == rules_.StartColumn && row == rules_.StartRow;
  // Digits 0 to 4 set any square's kind, the start square included. 5 makes a wall anywhere but
  // the start square, and C moves the start to any square that is not a wall.
  if (key >= '0' && key <= '4') {
    kind = static_cast<std::uint8_t>(key - '0');
    return true;
  }
  if (key == '5') {
    if (isStart) return false;
    kind = Wall;
    return true;
  }
  if (key == 'c' || key == 'C') {
    if (kind == Wall) return false;
    rules_.StartColumn = static_cast<std::uint8_t>(column);
    rules_.StartRow = static_cast<std::uint8_t>(row);
    return true;
  }
  return false;
}

void CreatorRules::ClearLayout() { kinds_ = {}; }

void CreatorRules::Read(const std::string& text, const std::string& fileName) {
  const RuleSetFile file = ParseRuleSet(text, fileName, rules_, kinds_);
  rules_ = file.Rules;
  for (int code = 0; code < 26; ++code) values_[code] = file.Rules.LetterValue[code];
  kinds_ = file.Kinds;
}

RuleSet CreatorRules::WrittenRules() const {
  RuleSet r = rules_;
  for (int code = 0; code < 26; ++code) r.LetterValue[code] = values_[code];
  return r;
}

std::string CreatorRules::Text() const {
  const RuleSet r = WrittenRules();
  const RuleSetProblem problem = FindRuleSetProblem(r, kinds_);
  if (!problem.what.empty())
    throw RuleSetError(problem.line ? "line " + std::to_string(problem.line) + ": " + problem.what : problem.what);
  return FormatRuleSet(r, kinds_);
}

void CreatorRules::Save(const std::filesystem::path& file) const { WriteRuleSetText(file, Text()); }

}  // namespace mobrix::ui
