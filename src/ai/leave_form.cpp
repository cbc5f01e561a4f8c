// The stored form: a 64-byte header, then every value of the table as a
// 32-bit float in host byte order (which the header records), at its
// leave's Rank.
#include "mobrix/ai/leave_form.h"

#include <cmath>
#include <cstddef>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

#include "mobrix/ai/stored_file.h"

namespace mobrix {

namespace {

// Raise whenever the table's layout or the way it is filled changes.
constexpr std::uint32_t kVersion = 1;
// Compared byte for byte with the first eight header bytes, to tell a stored table from any other
// file.
constexpr char kMagic[8] = {'M', 'B', 'X', 'L', 'E', 'A', 'V', '\x1a'};
// Written in host byte order, so a machine of the other byte order reads these four bytes reversed
// and Check refuses the file.
constexpr std::uint32_t kByteOrder = 0x01020304;
// Far above any value a fill can give (the means are within +-1000).
constexpr float kMostValue = 1e5f;

// Copied to and from the file with memcpy, so its layout is the file format; the static_assert
// holds it at 64 bytes.
struct Header {
  char magic[8];
  std::uint32_t version;
  std::uint32_t byteOrder;
  std::uint32_t valueCount;
  std::uint32_t maxTiles;
  std::uint32_t kinds;
  std::uint32_t reserved;
  double priorWeight;
  std::uint64_t sourceSize;
  std::uint64_t sourceHash;
  std::uint64_t bodyHash;
};
static_assert(sizeof(Header) == 64);


// Returns why a stored form cannot be used, or an empty string when it can. Each test relies on
// the ones before it: the shape must match before the size is worked out from valueCount. The
// source size and hash tie the form to the exact bytes of the leave file it was made from, so any
// edit to that file makes the form unusable.
std::string Check(std::span<const std::uint8_t> bytes, std::span<const std::uint8_t> source) {
  Header h;
  if (bytes.size() < sizeof h) return "shorter than its header";
  std::memcpy(&h, bytes.data(), sizeof h);
  if (std::memcmp(h.magic, kMagic, sizeof kMagic) != 0) return "not a stored leave table";
  if (h.byteOrder != kByteOrder) return "written on a machine of another byte order";
  if (h.version != kVersion)
    return "version " + std::to_string(h.version) + ", this program reads " + std::to_string(kVersion);
  if (h.valueCount != LeaveTable::Multisets() || h.maxTiles != LeaveTable::kMaxTiles ||
      h.kinds != LeaveTable::kKinds || h.priorWeight != LeaveTable::kPriorWeight)
    return "of another table's shape";
  if (bytes.size() != sizeof h + std::uint64_t{h.valueCount} * sizeof(float)) return "of the wrong size";
  if (h.sourceSize != source.size() || h.sourceHash != ContentHash(source)) return "made from another leave file";
  // The body hash covers only the floats; the header's fields are checked one by one above.
  if (h.bodyHash != ContentHash(bytes.subspan(sizeof h))) return "damaged (checksum)";
  return {};
}

// Reads the whole leave file as raw bytes for hashing; nullopt when it cannot be opened or a read
// fails.
std::optional<std::vector<std::uint8_t>> ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return std::nullopt;
  return bytes;
}

// The stored form's bytes, unless the file is missing or of another size
// than any stored form (never read whole when it is far larger); read in
// one piece, the form being megabytes.
std::optional<std::vector<std::uint8_t>> ReadForm(const std::filesystem::path& path) {
  std::error_code ec;
  const std::uint64_t size = std::filesystem::file_size(path, ec);
  // The only accepted size is 64 header bytes plus four bytes per multiset.
  if (ec || size != sizeof(Header) + LeaveTable::Multisets() * sizeof(float)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  std::vector<std::uint8_t> bytes(size);
  if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) return std::nullopt;
  return bytes;
}

}  // namespace

std::filesystem::path LeaveFormPath(const std::filesystem::path& leaveFile) {
  std::filesystem::path p = leaveFile;
  // For example, x.leaves gives x.mbl in the same folder.
  return p.replace_extension(".mbl");
}

// The value-initialised header leaves reserved and bodyHash at zero. ResealLeaveForm gets the
// body's start and the bodyHash offset once the values are copied in. Check later compares that
// field with the hash of everything after the header.
std::vector<std::uint8_t> EncodeLeaveForm(const LeaveTable& table, std::span<const std::uint8_t> source) {
  const std::span<const float> values = table.Values();
  std::vector<std::uint8_t> bytes(sizeof(Header) + values.size_bytes());
  Header h{};
  std::memcpy(h.magic, kMagic, sizeof kMagic);
  h.version = kVersion;
  h.byteOrder = kByteOrder;
  h.valueCount = static_cast<std::uint32_t>(values.size());
  h.maxTiles = LeaveTable::kMaxTiles;
  h.kinds = LeaveTable::kKinds;
  h.priorWeight = LeaveTable::kPriorWeight;
  h.sourceSize = source.size();
  h.sourceHash = ContentHash(source);
  std::memcpy(bytes.data(), &h, sizeof h);
  std::memcpy(bytes.data() + sizeof h, values.data(), values.size_bytes());
  ResealLeaveForm(bytes);
  return bytes;
}

void ResealLeaveForm(std::span<std::uint8_t> bytes) {
  SealStoredBody(bytes, sizeof(Header), offsetof(Header, bodyHash));
}

// The same leave file is read twice: once as raw bytes for the source hash, and once parsed,
// fitted and filled into a table. LeaveTableError is thrown when the file cannot be opened or
// parsed.
void WriteLeaveForm(const std::filesystem::path& leaveFile, const std::filesystem::path& form) {
  const std::optional<std::vector<std::uint8_t>> source = ReadBytes(leaveFile);
  if (!source) throw LeaveTableError("cannot open the leave file " + leaveFile.string());
  const LeaveTable table(ReadLeaveRecords(leaveFile.string()));
  const std::vector<std::uint8_t> bytes = EncodeLeaveForm(table, *source);
  WriteStoredFile(form, bytes);
}

std::optional<LeaveTable> DecodeLeaveForm(std::span<const std::uint8_t> bytes, std::span<const std::uint8_t> source,
                                          std::string& refusal) {
  refusal = Check(bytes, source);
  if (!refusal.empty()) return std::nullopt;
  // Check has already made the size exact, so the division leaves no remainder and the count
  // equals Multisets.
  std::vector<float> values((bytes.size() - sizeof(Header)) / sizeof(float));
  std::memcpy(values.data(), bytes.data() + sizeof(Header), values.size() * sizeof(float));
  // A matching hash does not bound the values, so each one is still held to kMostValue; NaN and
  // infinities fail isfinite.
  for (const float v : values)
    if (!std::isfinite(v) || std::fabs(v) > kMostValue) {
      refusal = "a value is out of range";
      return std::nullopt;
    }
  return LeaveTable::FromValues(std::move(values));
}

// The stored form is used only when the leave file reads, the form file has the exact stored size,
// and DecodeLeaveForm accepts it against that leave file's bytes. Any refusal falls back to
// parsing and fitting the leave file, which throws if it cannot be read. *stored reports which
// path was taken; the fallback does not rewrite the form.
LeaveTable LoadLeaveTable(const std::filesystem::path& leaveFile, bool* stored) {
  if (stored) *stored = false;
  if (const auto source = ReadBytes(leaveFile))
    if (const auto bytes = ReadForm(LeaveFormPath(leaveFile))) {
      std::string refusal;
      if (std::optional<LeaveTable> table = DecodeLeaveForm(*bytes, *source, refusal)) {
        if (stored) *stored = true;
        return std::move(*table);
      }
    }
  return LeaveTable(ReadLeaveRecords(leaveFile.string()));
}

}  // namespace mobrix
