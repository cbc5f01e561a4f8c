/*
 * Fingerprints and writes stored files. ContentHash hashes a byte span; SealStoredBody writes the
 * hash of everything after a header into that header; WriteStoredFile replaces a file by way of a
 * temporary file beside it.
 */
#include "mobrix/ai/stored_file.h"

#include <bit>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <system_error>

namespace mobrix {

// Four lanes at a time, so that megabytes take a millisecond or so.
std::uint64_t ContentHash(std::span<const std::uint8_t> bytes) {
  constexpr std::uint64_t kMul = 0x9E3779B97F4A7C15ull;
  std::uint64_t h[4] = {0x243F6A8885A308D3ull, 0x13198A2E03707344ull, 0xA4093822299F31D0ull, 0x082EFA98EC4E6C89ull};
  std::size_t i = 0;
  // Whole 32-byte blocks feed one 8-byte word to each of four lanes; leftover bytes fold into lane
  // 0 one at a time.
  for (; i + 32 <= bytes.size(); i += 32) {
    for (int j = 0; j < 4; ++j) {
      std::uint64_t w;
      std::memcpy(&w, bytes.data() + i + 8 * j, 8);
      h[j] = std::rotl((h[j] ^ w) * kMul, 29);
    }
  }
  for (; i < bytes.size(); ++i) h[0] = std::rotl((h[0] ^ bytes[i]) * kMul, 29);
  // The length seeds the final mix of the four lanes.
  std::uint64_t r = bytes.size();
  for (const std::uint64_t lane : h) r = std::rotl((r ^ lane) * kMul, 31);
  return r ^ (r >> 32);
}

void SealStoredBody(std::span<std::uint8_t> bytes, std::size_t headerSize, std::size_t hashOffset) {
  // A span shorter than the header is left unsealed; hashOffset must lie inside the header, or the
  // stored hash would alter the body it covers.
  if (bytes.size() < headerSize) return;
  const std::uint64_t hash = ContentHash(bytes.subspan(headerSize));
  std::memcpy(bytes.data() + hashOffset, &hash, sizeof hash);
}

void WriteStoredFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  // Writing to path plus ".part" and then renaming means a failed write never touches the file at
  // path; on failure the part file is removed and the error is thrown.
  std::filesystem::path part = path;
  part += ".part";
  {
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (!out) {
      out.close();
      std::error_code ignored;
      std::filesystem::remove(part, ignored);
      throw std::runtime_error("cannot write " + part.string());
    }
  }
  std::error_code ec;
  std::filesystem::rename(part, path, ec);
  if (ec) {
    std::filesystem::remove(part, ec);
    throw std::runtime_error("cannot rename " + part.string() + " to " + path.string());
  }
}

}  // namespace mobrix
