#include "mobrix/dictionary/dictionary.h"

#include <fstream>

namespace mobrix {

TScrabbleDictionary::TScrabbleDictionary(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) throw EFileNotFound("Could not open " + path.string());
  std::ifstream f(path, std::ios::binary);
  if (!f) throw EDictionaryError("Could not read " + path.string());
  std::vector<std::uint8_t> bytes;
  char block[1024];
  while (f) {
    f.read(block, sizeof block);
    bytes.insert(bytes.end(), block, block + f.gcount());
  }
  if (f.bad()) throw EDictionaryError("Could not read " + path.string());
  nodes_ = Decode(bytes);
  nodes_.push_back(0);
  Validate(path.string());
}

TScrabbleDictionary::TScrabbleDictionary(std::vector<std::uint32_t> nodes) : nodes_(std::move(nodes)) {
  nodes_.push_back(0);
  Validate("word graph");
}

std::vector<std::uint32_t> TScrabbleDictionary::Decode(std::span<const std::uint8_t> bytes) {
  std::vector<std::uint32_t> nodes(bytes.size() / 4);
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    const std::uint8_t* b = bytes.data() + 4 * i;
    nodes[i] = (std::uint32_t{b[0]} << 24) | (std::uint32_t{b[1]} << 16) | (std::uint32_t{b[2]} << 8) | b[3];
  }
  return nodes;
}

std::vector<std::uint8_t> TScrabbleDictionary::Encode(std::span<const std::uint32_t> nodes) {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(nodes.size() * 4);
  for (std::uint32_t n : nodes) {
    bytes.push_back(static_cast<std::uint8_t>(n >> 24));
    bytes.push_back(static_cast<std::uint8_t>(n >> 16));
    bytes.push_back(static_cast<std::uint8_t>(n >> 8));
    bytes.push_back(static_cast<std::uint8_t>(n));
  }
  return bytes;
}

// Every list a lookup can enter must lie in the table and end with a
// last-sibling bit before the table does; then no lookup reads outside it.
// Lists are checked wherever a child index points, reachable or not.
void TScrabbleDictionary::Validate(const std::string& source) const {
  const auto count = static_cast<std::uint32_t>(NodeCount());
  // endsInTable[i]: a list entered at i meets a last-sibling bit in the table.
  std::vector<bool> endsInTable(count + 1, false);
  for (std::uint32_t i = count; i-- > 0;) endsInTable[i] = node::LastSibling(nodes_[i]) || endsInTable[i + 1];
  if (count > 26 && !endsInTable[Root()])
    throw EDictionaryError(source + ": the root list runs past the end of the table");
  for (std::uint32_t i = 0; i < count; ++i) {
    std::uint32_t child = node::Child(nodes_[i]);
    if (child == 0) continue;
    if (child >= count)
      throw EDictionaryError(source + ": entry " + std::to_string(i) + " points to entry " +
                             std::to_string(child) + ", past the end of the table (" + std::to_string(count) +
                             " entries)");
    if (!endsInTable[child])
      throw EDictionaryError(source + ": the list at entry " + std::to_string(child) +
                             " runs past the end of the table");
  }
}

bool TScrabbleDictionary::Lookup(std::string_view s) {
  PrefixFound = false;
  WordLength = static_cast<std::int32_t>(s.size());
  if (s.empty()) return false;
  std::uint32_t list = Root();
  for (std::size_t p = 0; p < s.size(); ++p) {
    std::uint32_t n = FindInList(list, static_cast<std::uint8_t>(s[p]));
    if (n == 0) return false;
    if (p + 1 == s.size()) {
      PrefixFound = true;
      return node::EndOfWord(nodes_[n]);
    }
    list = node::Child(nodes_[n]);
  }
  return false;
}

}  // namespace mobrix
