// libFuzzer target for the rule-set file reader (".cfg"). The input is the
// file's text. A file the reader accepts must hold a rule set that the
// checks find sound, and the text written from it must read back as the
// same rule set and layout; a refused one throws RuleSetError, nothing else.
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "mobrix/engine/rules.h"

using namespace mobrix;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const RuleSet base = RuleSet::Initial();
  RuleSetFile file;
  try {
    file = ParseRuleSet(text, "fuzz.cfg", base);
  } catch (const RuleSetError&) {
    return 0;
  }
  fuzz::Check(FindRuleSetProblem(file.Rules, file.Kinds).what.empty(), "an accepted rule set has a problem");
  const std::string written = FormatRuleSet(file.Rules, file.Kinds);
  RuleSetFile again;
  try {
    again = ParseRuleSet(written, "again.cfg", base);
  } catch (const RuleSetError& e) {
    fuzz::Fail(e.what());
  }
  fuzz::Check(again.Rules == file.Rules, "the written rule set reads back different");
  fuzz::Check(again.Kinds == file.Kinds, "the written layout reads back different");
  fuzz::Check(FormatRuleSet(again.Rules, again.Kinds) == written, "writing is not stable");
  return 0;
}
