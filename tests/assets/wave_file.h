// A strict reader of the RIFF WAVE files the game plays, enough to check
// their format and look at their samples.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace mobrix::test {

// When error is set, the other fields hold whatever was parsed before the problem was found.
struct WaveFile {
  std::string error;  // empty when the file is a valid PCM wave
  int channels = 0;
  int sampleRate = 0;
  int bitsPerSample = 0;
  std::vector<std::int16_t> samples;
  // Counts samples, not frames, so this is the length in seconds only for mono files; it returns 0
  // when no rate was read.
  double Seconds() const { return sampleRate ? static_cast<double>(samples.size()) / sampleRate : 0; }
};

namespace detail {
// Reads a little-endian value, starting from the last byte. For example, bytes AC 44 read as 2
// bytes give 0x44AC. There is no bounds check, so callers must make sure at + bytes does not pass
// the end.
inline std::uint32_t Le(const std::string& b, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
  return v;
}
}  // namespace detail

inline WaveFile ReadWave(const std::filesystem::path& path) {
  using detail::Le;
  WaveFile w;
  std::ifstream in(path, std::ios::binary);
  std::string b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) {
    w.error = "not a RIFF WAVE file";
    return w;
  }
  // The RIFF header's size field counts everything after its first 8 bytes.
  if (Le(b, 4, 4) != b.size() - 8) {
    w.error = "RIFF size does not match the file size";
    return w;
  }
  bool haveFormat = false;
  // Each chunk is an 8-byte header (id, size) followed by its body; the walk stops when fewer than
  // 8 bytes are left.
  for (std::size_t at = 12; at + 8 <= b.size();) {
    std::string id = b.substr(at, 4);
    std::size_t size = Le(b, at + 4, 4);
    std::size_t body = at + 8;
    if (body + size > b.size()) {
      w.error = "chunk " + id + " runs past the end of the file";
      return w;
    }
    // Problems in the format chunk set error but do not stop the walk. A later problem overwrites
    // the message, and the samples are still read.
    if (id == "fmt " && size >= 16) {
      if (Le(b, body, 2) != 1) w.error = "not PCM";
      w.channels = static_cast<int>(Le(b, body + 2, 2));
      w.sampleRate = static_cast<int>(Le(b, body + 4, 4));
      w.bitsPerSample = static_cast<int>(Le(b, body + 14, 2));
      if (Le(b, body + 12, 2) != static_cast<std::uint32_t>(w.channels * w.bitsPerSample / 8) ||
          Le(b, body + 8, 4) != static_cast<std::uint32_t>(w.sampleRate * w.channels * w.bitsPerSample / 8)) {
        w.error = "inconsistent block align or byte rate";
      }
      haveFormat = true;
    } else if (id == "data") {
      // A data chunk counts only after a format chunk declaring 16-bit samples.
      if (!haveFormat || w.bitsPerSample != 16) {
        w.error = "data before a 16-bit format chunk";
        return w;
      }
      // Reads two-byte samples; an odd trailing byte is ignored.
      for (std::size_t i = 0; i + 1 < size; i += 2) {
        w.samples.push_back(static_cast<std::int16_t>(Le(b, body + i, 2)));
      }
      return w;
    }
    // Chunks with an odd size are followed by one pad byte that the next chunk starts after.
    at = body + size + (size & 1);
  }
  if (w.error.empty()) w.error = "no data chunk";
  return w;
}

}  // namespace mobrix::test
