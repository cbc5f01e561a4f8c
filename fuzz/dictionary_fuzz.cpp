// libFuzzer target for the word graph loader and lookups. The first byte
// picks what the rest of the input is:
//   mode 0: a word list; the graph built from it must hold exactly its words.
//   mode 1: a raw ".mbd" table.
//   mode 2: a word list, then changes to the built table: a corrupt file that
//           is nearly right, which raw bytes seldom are.
// Bit 2 of the first byte sends the table through a file and the loader.
// A graph that loads must answer any lookup without reading outside its
// table (AddressSanitizer watches) and find no beginning longer than the
// board; a refused one throws EDictionaryError. A word list without a word
// makes a graph that is refused.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <span>
#include <string>
#include <unistd.h>
#include <vector>

#include "mobrix/dictionary/dictionary.h"
#include "mobrix/dictionary/graph_builder.h"
#include "mobrix/dictionary/word_list.h"

namespace {

using mobrix::TScrabbleDictionary;

// Bytes to words of a..z, split at byte 0xFF, at most 15 letters each.
std::vector<std::string> Words(std::span<const std::uint8_t> bytes) {
  std::vector<std::string> words(1);
  for (std::uint8_t b : bytes) {
    if (b == 0xFF)
      words.emplace_back();
    else if (words.back().size() < 15)
      words.back() += static_cast<char>('a' + b % 26);
  }
  return words;
}

void Check(bool ok) {
  if (!ok) std::abort();
}

void RoundTrip(std::span<const std::uint8_t> bytes) {
  std::vector<std::string> words = Words(bytes);
  std::set<std::string> expected;
  for (const std::string& w : words)
    if (!w.empty()) expected.insert(w);
  if (expected.empty()) {
    try {
      TScrabbleDictionary empty(mobrix::BuildWordGraph(words));
      std::abort();
    } catch (const mobrix::EDictionaryError&) {
      return;
    }
  }
  TScrabbleDictionary d(mobrix::BuildWordGraph(words));
  for (const std::string& w : expected) Check(d.Lookup(w) && d.PrefixFound);
  Check(mobrix::ListWords(d) == std::vector<std::string>(expected.begin(), expected.end()));
}

std::vector<std::uint32_t> Corrupted(std::span<const std::uint8_t> bytes) {
  const std::size_t half = bytes.size() / 2;
  std::vector<std::uint32_t> nodes = mobrix::BuildWordGraph(Words(bytes.first(half)));
  const auto changes = bytes.subspan(half);
  for (std::size_t i = 0; i + 5 <= changes.size(); i += 5) {
    const std::size_t at = (changes[i] | changes[i + 1] << 8) % nodes.size();
    nodes[at] ^= changes[i + 2] | changes[i + 3] << 10 | static_cast<std::uint32_t>(changes[i + 4]) << 20;
  }
  return nodes;
}

TScrabbleDictionary ThroughFile(const std::vector<std::uint32_t>& nodes, std::size_t trailing) {
  static const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("mobrix_fuzz_" + std::to_string(getpid()) + ".mbd");
  std::vector<std::uint8_t> bytes = TScrabbleDictionary::Encode(nodes);
  bytes.insert(bytes.end(), trailing, 0xAB);
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return TScrabbleDictionary(path);
}

void LookUpEverything(TScrabbleDictionary& d, std::span<const std::uint8_t> bytes) {
  for (int c = 0; c < 256; ++c) d.Lookup(std::string(1, static_cast<char>(c)));
  for (std::size_t i = 0; i < bytes.size(); i += 7) {
    const std::size_t length = std::min<std::size_t>(bytes.size() - i, 1 + bytes[i] % 20);
    d.Lookup(std::string(reinterpret_cast<const char*>(bytes.data() + i), length));
    Check(length <= mobrix::kMaxBoardWordLength || !d.PrefixFound);
  }
  d.Lookup(std::string(255, 'a'));
  Check(!d.PrefixFound);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::uint8_t mode = data[0];
  const std::span<const std::uint8_t> rest(data + 1, size - 1);
  if (mode % 3 == 0) {
    RoundTrip(rest);
    return 0;
  }
  const std::vector<std::uint32_t> nodes = mode % 3 == 1 ? TScrabbleDictionary::Decode(rest) : Corrupted(rest);
  try {
    TScrabbleDictionary d = (mode & 4) ? ThroughFile(nodes, mode >> 6) : TScrabbleDictionary(nodes);
    LookUpEverything(d, rest);
  } catch (const mobrix::EDictionaryError&) {
    // refused at load: what a corrupt file must get
  }
  return 0;
}
