// The English rule set and premium layout, read from the source tree.
#pragma once

#include <filesystem>

#include "mobrix/engine/board.h"
#include "mobrix/engine/rules.h"

namespace mobrix::test {

inline RuleSetFile EnglishRules() {
  RuleSetFile file = ReadRuleSetFile(std::filesystem::path(MOBRIX_SOURCE_DIR) / "data" / "configs" / "english.cfg",
                                     RuleSet::Initial());
  file.Rules.HighValueLetters = ComputeHighValueLetters(file.Rules.LetterValue);
  return file;
}

inline Board LayoutBoard(const RuleSetFile& file) {
  Board board;
  board.ApplyLayout(file);
  return board;
}

}  // namespace mobrix::test
