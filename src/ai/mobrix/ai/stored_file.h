// Files the build writes beside their sources (the stored search form of a
// dictionary, the filled leave table): their checksum and their writing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>

namespace mobrix {

// A 64-bit checksum: any change of the bytes changes it, barring a
// one-in-2^64 chance; not meant to resist a forger, whom the readers' own
// checks stop.
std::uint64_t ContentHash(std::span<const std::uint8_t> bytes);

// Writes the checksum of the bytes after a header of `headerSize` bytes at
// `hashOffset` in that header; nothing when the bytes are shorter.
void SealStoredBody(std::span<std::uint8_t> bytes, std::size_t headerSize, std::size_t hashOffset);

// Writes `bytes` to `path` through a ".part" file renamed once complete, so
// that a reader never meets half a file; std::runtime_error with a message
// when it cannot.
void WriteStoredFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

}  // namespace mobrix
