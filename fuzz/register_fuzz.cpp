// libFuzzer target for the game registers ("pj.pjl", "pj.pjp"): files of
// 8-byte start times that anything may have written or cut short. Every
// whole stamp of the file must be found, a stamp added must be found after,
// and the earlier stamps must stay where they were.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "mobrix/storage/game_register.h"

using namespace mobrix;

namespace {

double StampAt(const std::uint8_t* p) {
  std::uint64_t bits = 0;
  for (int i = 0; i < 8; ++i) bits |= static_cast<std::uint64_t>(p[i]) << (8 * i);
  double d;
  std::memcpy(&d, &bits, 8);
  return d;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::filesystem::path path = fuzz::TempFile("pj.pjl");
  if (size < 8) return 0;
  // The first 8 bytes are the stamp to add; the rest is the file.
  const double added = StampAt(data);
  fuzz::WriteFile(path, std::string_view(reinterpret_cast<const char*>(data + 8), size - 8));
  const GameRegister reg(path);
  const std::size_t whole = (size - 8) / 8;
  for (std::size_t i = 0; i < whole; ++i) {
    const double stamp = StampAt(data + 8 + 8 * i);
    if (!std::isnan(stamp)) fuzz::Check(reg.Contains(stamp), "a stamp of the file was not found");
  }
  fuzz::Check(reg.Add(added).empty(), "a stamp could not be added");
  if (!std::isnan(added)) fuzz::Check(reg.Contains(added), "an added stamp was not found");
  fuzz::Check(std::filesystem::file_size(path) == 8 * (whole + 1), "the register is not whole stamps after an add");
  for (std::size_t i = 0; i < whole; ++i) {
    const double stamp = StampAt(data + 8 + 8 * i);
    if (!std::isnan(stamp)) fuzz::Check(reg.Contains(stamp), "an add lost an earlier stamp");
  }
  return 0;
}
