/*
 * Holds a word graph as a flat table of 32-bit entries, either read big-endian from a file or
 * taken from memory. Both constructors append one zero entry after the table, then check
 * everything before it with CheckWordGraph, so a constructed dictionary has passed those checks.
 * Lookup walks one sibling list per letter from the root list, and Encode and Decode convert
 * between entries and file bytes.
 */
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
  // The error_code overload keeps a failing status query from throwing filesystem_error; a missing
  // path, a folder or an unreachable path all become EFileNotFound.
  if (!std::filesystem::is_regular_file(path, ec)) throw EFileNotFound("Could not open " + path.string());
  ReadFile(path);
  Validate(path.string());
}

TScrabbleDictionary::TScrabbleDictionary(std::vector<std::uint32_t> nodes) : nodes_(std::move(nodes)) {
  // The size is checked before the trailing zero entry is appended, so the limit counts only the
  // graph's own entries.
  if (nodes_.size() > node::kMaxEntries) throw EDictionaryError(TooLarge("the word graph", nodes_.size()));
  nodes_.push_back(0);
  Validate("the word graph");
}

// Reads the file in 1024-byte blocks straight into the table; 1024 is a
// multiple of 4, so no entry straddles two blocks.
void TScrabbleDictionary::ReadFile(const std::filesystem::path& path) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec) throw EDictionaryError("Could not read " + path.string() + ": " + ec.message());
  if (size == 0) throw EDictionaryError(path.string() + ": the file is empty");
  // A word graph is a whole number of entries: 1 to 3 more bytes mean a
  // file cut short or something else than a dictionary.
  if (size % 4 != 0)
    throw EDictionaryError(path.string() + ": " + std::to_string(size) +
                           " bytes is not a whole number of 4-byte entries: the file is cut short or is not a "
                           "word graph");
  const std::uintmax_t count = size / 4;
  if (count > node::kMaxEntries) throw EDictionaryError(TooLarge(path.string(), count));
  std::ifstream f(path, std::ios::binary);
  if (!f) throw EDictionaryError("Could not read " + path.string());
  // One entry more than the file holds, left at 0: the trailing entry that Nodes() promises.
  nodes_.assign(count + 1, 0);
  std::size_t next = 0;
  std::uint8_t block[1024];
  while (next < count) {
    f.read(reinterpret_cast<char*>(block), sizeof block);
    const auto got = static_cast<std::size_t>(f.gcount());
    // Each 1024-byte block yields 256 entries. A 4100-byte file (1025 entries) fills 1024 entries
    // from four full blocks, then reads 4 bytes and stops.
    for (std::size_t i = 0; i + 4 <= got && next < count; i += 4) nodes_[next++] = BigEndian(block + i);
    if (got < sizeof block) break;
  }
  // Catches a stream error, or a file that became shorter than the size measured before reading.
  if (f.bad() || next < count) throw EDictionaryError("Could not read " + path.string() + ": the file ended early");
}

std::vector<std::uint32_t> TScrabbleDictionary::Decode(std::span<const std::uint8_t> bytes) {
  // Any 1 to 3 bytes after the last whole entry are left out.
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

void TScrabbleDictionary::Validate(const std::string& source) const {
  // Drops the trailing zero entry, so the checker's root (count - 26) is the same entry Root()
  // returns.
  CheckWordGraph(Nodes().first(nodes_.size() - 1), source);
}

bool TScrabbleDictionary::Lookup(std::string_view s) {
  PrefixFound = false;
  WordLength = static_cast<std::int32_t>(s.size());
  std::uint32_t list = Root();
  for (std::size_t p = 0; p < s.size(); ++p) {
    const std::uint32_t n = FindInList(list, static_cast<std::uint8_t>(s[p]));
    // FindInList answers 0 for a missing letter; a real match never is 0, because lists start at 1
    // or later.
    if (n == 0) return false;
    if (p + 1 == s.size()) {
      PrefixFound = true;
      return node::EndOfWord(nodes_[n]);
    }
    // A child of 0 means no list below, and the next FindInList returns 0. For "at", 'a' is found
    // in the root list and 't' in the list of a's child; true only when that 't' entry has the
    // end-of-word bit.
    list = node::Child(nodes_[n]);
  }
  return false;  // the empty string
}

}  // namespace mobrix
