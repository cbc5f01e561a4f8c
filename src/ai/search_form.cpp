// The stored form: a 64-byte header, then the node records, the look-ahead
// masks, the beginnings and the starts of their lists, each table as it
// lies in memory (host byte order, which the header records), the last one
// padded with zeros to a multiple of eight bytes.
#include "mobrix/ai/search_form.h"

#include "mobrix/ai/stored_file.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <system_error>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace mobrix {

namespace {

// Raise whenever the tables of SearchGraph or PrefixIndex change meaning.
constexpr std::uint32_t kVersion = 1;
constexpr char kMagic[8] = {'M', 'B', 'X', 'S', 'R', 'C', 'H', '\x1a'};
constexpr std::uint32_t kByteOrder = 0x01020304;
// Far above any dictionary a game can hold (at most 4 M graph entries).
constexpr std::uint64_t kMostBytes = std::uint64_t{1} << 31;

struct Header {
  char magic[8];
  std::uint32_t version;
  std::uint32_t byteOrder;
  std::uint32_t nodeCount;
  std::uint32_t entryCount;
  std::uint32_t listCount;  // PrefixIndex::kLists + 1 starts
  std::uint32_t lookAhead;
  std::uint64_t dictionaryHash;
  std::uint32_t dictionaryEntries;
  std::uint32_t reserved;
  std::uint64_t bodyHash;
  std::uint64_t reserved2;
};
static_assert(sizeof(Header) == 64);
static_assert(sizeof(SearchGraph::Record) == 16 && sizeof(SearchGraph::LookAhead) == 32);
static_assert(sizeof(PrefixIndex::Entry) == 16 && alignof(PrefixIndex::Entry) == 8);

constexpr std::uint64_t kStarts = PrefixIndex::kLists + 1;

// Where each table lies, from the counts of the header.
struct Layout {
  std::uint64_t nodes, lookAhead, entries, starts, size;
  Layout(std::uint64_t nodeCount, std::uint64_t entryCount) {
    nodes = sizeof(Header);
    lookAhead = nodes + nodeCount * sizeof(SearchGraph::Record);
    entries = lookAhead + nodeCount * sizeof(SearchGraph::LookAhead);
    starts = entries + entryCount * sizeof(PrefixIndex::Entry);
    size = (starts + kStarts * sizeof(std::uint32_t) + 7) / 8 * 8;
  }
};

std::uint64_t DictionaryHash(const TScrabbleDictionary& dictionary) {
  const auto nodes = dictionary.Nodes();
  return ContentHash({reinterpret_cast<const std::uint8_t*>(nodes.data()), nodes.size_bytes()});
}

// Every child of every node within the table, and a word ends only with a
// letter that continues it.
bool NodesSound(std::span<const SearchGraph::Record> nodes) {
  bool sound = true;
  for (const SearchGraph::Record& r : nodes) {
    const std::uint64_t end = std::uint64_t{r.firstChild} + static_cast<unsigned>(std::popcount(r.letters));
    sound &= (r.letters & ~SearchGraph::kAllLetters) == 0 && (r.ends & ~r.letters) == 0 && end <= nodes.size();
  }
  return sound;
}

// Six five-bit fields ten bits apart, each holding `value`.
constexpr std::uint64_t EveryOther(std::uint64_t value) {
  std::uint64_t v = 0;
  for (int k = 0; k < 6; ++k) v |= value << (10 * k);
  return v;
}

// Every letter of a beginning 0..25, the bits of no letter clear, its node
// one of the graph's. Every other five-bit letter is tested at once: adding
// 6 carries out of a letter of 26 or more into the free bit above it.
bool EntriesSound(std::span<const PrefixIndex::Entry> entries, std::uint64_t nodeCount) {
  constexpr std::uint64_t kLetters = EveryOther(31), kSix = EveryOther(6), kCarry = EveryOther(32);
  bool sound = true;
  for (const PrefixIndex::Entry& e : entries) {
    const std::uint64_t even = ((e.low & kLetters) + kSix) & kCarry;
    const std::uint64_t odd = (((e.low >> 5) & kLetters) + kSix) & kCarry;
    const std::uint32_t high = e.high & 0x7FFFFFFFu;  // bit 31: a whole word
    const std::uint32_t highBad = ((((high & 0x7C1Fu) + 0x1806u) & 0x8020u) | ((((high >> 5) & 31u) + 6u) & 32u));
    sound &= (even | odd | (e.low >> 60)) == 0 && (highBad | (high >> 15)) == 0 && e.node < nodeCount;
  }
  return sound;
}

bool StartsSound(std::span<const std::uint32_t> starts, std::uint64_t entryCount) {
  bool sound = starts.front() == 0 && starts.back() == entryCount;
  for (std::size_t k = 1; k < starts.size(); ++k) sound &= starts[k - 1] <= starts[k];
  return sound;
}

// Memory for the whole file; on Linux in 2 MB pages where the system
// grants them, which spares thousands of page faults in a fresh process.
std::shared_ptr<std::uint8_t> Allocate(std::uint64_t size) {
#if defined(__linux__)
  constexpr std::uint64_t kHuge = 2u << 20;
  const std::uint64_t rounded = (size + kHuge - 1) / kHuge * kHuge;
  void* p = std::aligned_alloc(kHuge, rounded);
  if (p) madvise(p, rounded, MADV_HUGEPAGE);
#else
  void* p = std::malloc(size);  // aligned for every table
#endif
  if (!p) throw std::bad_alloc();
  return {static_cast<std::uint8_t*>(p), [](std::uint8_t* q) { std::free(q); }};
}

std::string Refusal(const std::filesystem::path& path, const std::string& why) { return path.string() + ": " + why; }

// The checks of a whole file's bytes, cheapest first.
std::string Check(std::span<const std::uint8_t> bytes, const TScrabbleDictionary& dictionary) {
  Header h;
  if (bytes.size() < sizeof h) return "shorter than its header";
  std::memcpy(&h, bytes.data(), sizeof h);
  if (std::memcmp(h.magic, kMagic, sizeof kMagic) != 0) return "not a stored search form";
  if (h.byteOrder != kByteOrder) return "written on a machine of another byte order";
  if (h.version != kVersion) return "version " + std::to_string(h.version) + ", this program reads " + std::to_string(kVersion);
  if (h.listCount != kStarts || h.lookAhead != SearchGraph::kLookAhead || h.nodeCount == 0)
    return "tables of another shape";
  if (Layout(h.nodeCount, h.entryCount).size != bytes.size()) return "size does not match its header";
  if (h.dictionaryEntries != dictionary.Nodes().size() || h.dictionaryHash != DictionaryHash(dictionary))
    return "made from another dictionary";
  if (h.bodyHash != ContentHash(bytes.subspan(sizeof h))) return "damaged (checksum)";
  return {};
}

}  // namespace

std::filesystem::path SearchFormPath(const std::filesystem::path& dictionaryFile) {
  std::filesystem::path p = dictionaryFile;
  return p.replace_extension(".mbs");
}

std::vector<std::uint8_t> EncodeSearchForm(const SearchGraph& graph, const TScrabbleDictionary& dictionary) {
  const auto nodes = graph.Nodes();
  const auto lookAhead = graph.LookAheads();
  const auto entries = graph.Prefixes().Entries();
  std::vector<std::uint32_t> starts(graph.Prefixes().Starts().begin(), graph.Prefixes().Starts().end());
  starts.resize(kStarts, static_cast<std::uint32_t>(entries.size()));  // an empty index has no lists
  const Layout at(nodes.size(), entries.size());
  std::vector<std::uint8_t> bytes(at.size, 0);
  Header h{};
  std::memcpy(h.magic, kMagic, sizeof kMagic);
  h.version = kVersion;
  h.byteOrder = kByteOrder;
  h.nodeCount = static_cast<std::uint32_t>(nodes.size());
  h.entryCount = static_cast<std::uint32_t>(entries.size());
  h.listCount = static_cast<std::uint32_t>(kStarts);
  h.lookAhead = SearchGraph::kLookAhead;
  h.dictionaryHash = DictionaryHash(dictionary);
  h.dictionaryEntries = static_cast<std::uint32_t>(dictionary.Nodes().size());
  std::memcpy(bytes.data(), &h, sizeof h);
  std::memcpy(bytes.data() + at.nodes, nodes.data(), nodes.size_bytes());
  std::memcpy(bytes.data() + at.lookAhead, lookAhead.data(), lookAhead.size_bytes());
  if (!entries.empty()) std::memcpy(bytes.data() + at.entries, entries.data(), entries.size_bytes());
  std::memcpy(bytes.data() + at.starts, starts.data(), starts.size() * sizeof(std::uint32_t));
  ResealSearchForm(bytes);
  return bytes;
}

void ResealSearchForm(std::span<std::uint8_t> bytes) {
  SealStoredBody(bytes, sizeof(Header), offsetof(Header, bodyHash));
}

void WriteSearchForm(const SearchGraph& graph, const TScrabbleDictionary& dictionary,
                     const std::filesystem::path& path) {
  const std::vector<std::uint8_t> bytes = EncodeSearchForm(graph, dictionary);
  WriteStoredFile(path, bytes);
}

std::shared_ptr<const SearchGraph> ReadSearchForm(const TScrabbleDictionary& dictionary,
                                                  const std::filesystem::path& path, std::string& refusal) {
  std::error_code ec;
  const std::uint64_t size = std::filesystem::file_size(path, ec);
  if (ec) {
    refusal = Refusal(path, "cannot be read");
    return nullptr;
  }
  if (size < sizeof(Header) || size > kMostBytes) {
    refusal = Refusal(path, size < sizeof(Header) ? "shorter than its header" : "larger than any search form");
    return nullptr;
  }
  std::shared_ptr<std::uint8_t> buffer = Allocate(size);
  std::ifstream in(path, std::ios::binary);
  in.read(reinterpret_cast<char*>(buffer.get()), static_cast<std::streamsize>(size));
  if (!in || static_cast<std::uint64_t>(in.gcount()) != size || in.peek() != std::ifstream::traits_type::eof()) {
    refusal = Refusal(path, "cannot be read whole");
    return nullptr;
  }
  const std::span<const std::uint8_t> bytes(buffer.get(), size);
  if (std::string why = Check(bytes, dictionary); !why.empty()) {
    refusal = Refusal(path, why);
    return nullptr;
  }
  Header h;
  std::memcpy(&h, bytes.data(), sizeof h);
  const Layout at(h.nodeCount, h.entryCount);
  const std::span nodes(reinterpret_cast<const SearchGraph::Record*>(bytes.data() + at.nodes), h.nodeCount);
  const std::span lookAhead(reinterpret_cast<const SearchGraph::LookAhead*>(bytes.data() + at.lookAhead), h.nodeCount);
  const std::span entries(reinterpret_cast<const PrefixIndex::Entry*>(bytes.data() + at.entries), h.entryCount);
  const std::span starts(reinterpret_cast<const std::uint32_t*>(bytes.data() + at.starts), kStarts);
  if (!NodesSound(nodes) || !EntriesSound(entries, h.nodeCount) || !StartsSound(starts, h.entryCount)) {
    refusal = Refusal(path, "an index points outside its table");
    return nullptr;
  }
  return std::make_shared<const SearchGraph>(nodes, lookAhead, PrefixIndex(entries, starts), std::move(buffer));
}

std::shared_ptr<const SearchGraph> LoadSearchGraph(const TScrabbleDictionary& dictionary,
                                                   const std::filesystem::path& form, bool* read) {
  std::string refusal;
  std::shared_ptr<const SearchGraph> graph = ReadSearchForm(dictionary, form, refusal);
  if (read) *read = graph != nullptr;
  return graph ? graph : std::make_shared<const SearchGraph>(dictionary);
}

}  // namespace mobrix
