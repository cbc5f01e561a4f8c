#include "mobrix/dictionary/dictionary.h"

#include <fstream>

namespace mobrix {

namespace {

std::uint32_t BigEndian(const std::uint8_t* b) {
  return (std::uint32_t{b[0]} << 24) | (std::uint32_t{b[1]} << 16) | (std::uint32_t{b[2]} << 8) | b[3];
}

std::string TooLarge(const std::string& source, std::uintmax_t entries) {
  return source + " is too large for a word graph (" + std::to_string(entries) + " entries, at most " +
         std::to_string(node::kMaxEntries) + ")";
}

}  // namespace

TScrabbleDictionary::TScrabbleDictionary(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) throw EFileNotFound("Could not open " + path.string());
  ReadFile(path);
  Validate(path.string());
}

TScrabbleDictionary::TScrabbleDictionary(std::vector<std::uint32_t> nodes) : nodes_(std::move(nodes)) {
  if (nodes_.size() > node::kMaxEntries) throw EDictionaryError(TooLarge("the word graph", nodes_.size()));
  nodes_.push_back(0);
  Validate("the word graph");
}

// Reads the file in 1024-byte blocks straight into the table; 1024 is a
// multiple of 4, so only the file's last 1 to 3 bytes can be left over.
void TScrabbleDictionary::ReadFile(const std::filesystem::path& path) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec) throw EDictionaryError("Could not read " + path.string() + ": " + ec.message());
  const std::uintmax_t count = size / 4;
  if (count > node::kMaxEntries) throw EDictionaryError(TooLarge(path.string(), count));
  std::ifstream f(path, std::ios::binary);
  if (!f) throw EDictionaryError("Could not read " + path.string());
  nodes_.assign(count + 1, 0);
  std::size_t next = 0;
  std::uint8_t block[1024];
  while (next < count) {
    f.read(reinterpret_cast<char*>(block), sizeof block);
    const auto got = static_cast<std::size_t>(f.gcount());
    for (std::size_t i = 0; i + 4 <= got && next < count; i += 4) nodes_[next++] = BigEndian(block + i);
    if (got < sizeof block) break;
  }
  if (f.bad() || next < count) throw EDictionaryError("Could not read " + path.string() + ": the file ended early");
}

std::vector<std::uint32_t> TScrabbleDictionary::Decode(std::span<const std::uint8_t> bytes) {
  std::vector<std::uint32_t> nodes(bytes.size() / 4);
  for (std::size_t i = 0; i < nodes.size(); ++i) nodes[i] = BigEndian(bytes.data() + 4 * i);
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

// Every list a lookup can enter must start inside the table and meet a
// last-sibling bit before the table ends; then no lookup reads outside it.
// Lists are checked wherever a child index points, reachable or not. A cycle
// needs no check: a lookup descends one level per letter of its string.
void TScrabbleDictionary::Validate(const std::string& source) const {
  const auto count = static_cast<std::uint32_t>(NodeCount());
  // endsInTable[i]: a list entered at i meets a last-sibling bit in the table.
  std::vector<bool> endsInTable(count + 1, false);
  for (std::uint32_t i = count; i-- > 0;) endsInTable[i] = node::LastSibling(nodes_[i]) || endsInTable[i + 1];
  if (Root() != 0 && !endsInTable[Root()])
    throw EDictionaryError(source + ": the root list at entry " + std::to_string(Root()) +
                           " has no last-sibling bit before the end of the table");
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::uint32_t child = node::Child(nodes_[i]);
    if (child == 0) continue;
    if (child >= count)
      throw EDictionaryError(source + ": entry " + std::to_string(i) + " points to entry " +
                             std::to_string(child) + ", past the end of the table (" + std::to_string(count) +
                             " entries)");
    if (!endsInTable[child])
      throw EDictionaryError(source + ": the list at entry " + std::to_string(child) + " (child of entry " +
                             std::to_string(i) + ") has no last-sibling bit before the end of the table");
  }
}

bool TScrabbleDictionary::Lookup(std::string_view s) {
  PrefixFound = false;
  WordLength = static_cast<std::int32_t>(s.size());
  std::uint32_t list = Root();
  for (std::size_t p = 0; p < s.size(); ++p) {
    const std::uint32_t n = FindInList(list, static_cast<std::uint8_t>(s[p]));
    if (n == 0) return false;
    if (p + 1 == s.size()) {
      PrefixFound = true;
      return node::EndOfWord(nodes_[n]);
    }
    list = node::Child(nodes_[n]);
  }
  return false;  // the empty string
}

}  // namespace mobrix
