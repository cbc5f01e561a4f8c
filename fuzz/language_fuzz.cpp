// libFuzzer target for the language file reader (".lnf"). The input is the
// file's bytes, read through a file as the game reads it. A file that loads
// must give a non-empty set of identifiers whose texts are sound UTF-8 (the
// window shows them as such) and whose identifiers hold no '=' or line
// break; a refused one must say why and leave the set as it was.
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "mobrix/engine/texts.h"

using namespace mobrix;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::filesystem::path path = fuzz::TempFile("fuzz.lnf");
  fuzz::WriteFile(path, std::string_view(reinterpret_cast<const char*>(data), size));
  TextStore store;
  store.LoadText(1, "kept=before\n");
  std::string error;
  if (!store.Load(1, path, &error)) {
    fuzz::Check(!error.empty(), "a refused language file gave no reason");
    fuzz::Check(store.Set(1).size() == 1 && store.Get(1, "kept") == "before", "a refused file changed the set");
    return 0;
  }
  fuzz::Check(store.Set(1).size() >= 2, "a loaded language file added no text");
  for (const auto& [id, text] : store.Set(1)) {
    fuzz::Check(!id.empty() && id.find_first_of("=\r\n") == std::string::npos, "an identifier holds '=' or a line end");
    fuzz::Check(id[0] != '#', "a comment line became an identifier");
    fuzz::Check(fuzz::IsStrictUtf8(id) && fuzz::IsStrictUtf8(text), "a text is not sound UTF-8");
  }
  return 0;
}
