// Small helpers shared by the fuzz targets.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

namespace fuzz {

// Ends the run with a reason libFuzzer shows beside the input.
[[noreturn]] inline void Fail(const char* what) {
  std::fprintf(stderr, "fuzz check failed: %s\n", what);
  std::abort();
}

inline void Check(bool ok, const char* what) {
  if (!ok) Fail(what);
}

// A file of this process in the temporary folder, for readers that take a
// path; `name` keeps the extension the reader looks at.
inline std::filesystem::path TempFile(const std::string& name) {
  static const std::filesystem::path folder = [] {
    std::filesystem::path f = std::filesystem::temp_directory_path() / ("mobrix_fuzz_" + std::to_string(getpid()));
    std::filesystem::create_directories(f);
    return f;
  }();
  return folder / name;
}

inline void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Well-formed UTF-8 as the Unicode standard tables it: each lead byte with
// the range its second byte must fall in, and how many bytes follow.
inline bool IsStrictUtf8(std::string_view s) {
  struct Form {
    unsigned char lead_low, lead_high, second_low, second_high;
    std::size_t follow;
  };
  static constexpr Form kForms[] = {
      {0x00, 0x7F, 0, 0, 0},       {0xC2, 0xDF, 0x80, 0xBF, 1}, {0xE0, 0xE0, 0xA0, 0xBF, 2},
      {0xE1, 0xEC, 0x80, 0xBF, 2}, {0xED, 0xED, 0x80, 0x9F, 2}, {0xEE, 0xEF, 0x80, 0xBF, 2},
      {0xF0, 0xF0, 0x90, 0xBF, 3}, {0xF1, 0xF3, 0x80, 0xBF, 3}, {0xF4, 0xF4, 0x80, 0x8F, 3},
  };
  auto in = [&](std::size_t at, unsigned char low, unsigned char high) {
    return at < s.size() && static_cast<unsigned char>(s[at]) >= low && static_cast<unsigned char>(s[at]) <= high;
  };
  for (std::size_t i = 0; i < s.size();) {
    const Form* form = nullptr;
    for (const Form& f : kForms)
      if (in(i, f.lead_low, f.lead_high)) form = &f;
    if (!form) return false;
    if (form->follow > 0 && !in(i + 1, form->second_low, form->second_high)) return false;
    for (std::size_t k = 2; k <= form->follow; ++k)
      if (!in(i + k, 0x80, 0xBF)) return false;
    i += form->follow + 1;
  }
  return true;
}

}  // namespace fuzz
