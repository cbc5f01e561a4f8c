// libFuzzer target for the account file "mbuser.dat": 60 bytes that any
// editor or a cut-short write may have changed. A file is either refused
// whole or gives an account whose fields fit their records; that account
// writes back to a file that reads as the same account, and the bytes read
// from a file are those the decoder is given.
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "mobrix/online/account_file.h"

using namespace mobrix;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::filesystem::path path = fuzz::TempFile("mbuser.dat");
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::optional<Account> decoded = DecodeAccount(bytes);
  fuzz::Check(!decoded || size == kAccountFileSize, "an account was read from a file that is not 60 bytes");

  fuzz::WriteFile(path, bytes);
  fuzz::Check(ReadAccountFile(path) == decoded, "the file and its bytes read as different accounts");
  if (!decoded) return 0;

  fuzz::Check(decoded->Name.size() <= kAccountFieldMax && decoded->Password.size() <= kAccountFieldMax,
              "a field longer than its record");
  fuzz::Check(decoded->Name.empty() || decoded->Name.back() != ' ', "the name kept a trailing space");
  fuzz::Check(WriteAccountFile(path, *decoded).empty(), "the account could not be written back");
  fuzz::Check(std::filesystem::file_size(path) == kAccountFileSize, "the account was not written as 60 bytes");
  fuzz::Check(ReadAccountFile(path) == decoded, "the account written back reads as another");

  // Any account given to the writer, its fields cut to their records.
  const std::size_t half = size / 2;
  const Account typed{bytes.substr(0, half), bytes.substr(half)};
  const std::optional<Account> again = DecodeAccount(std::string(EncodeAccount(typed).data(), kAccountFileSize));
  fuzz::Check(again.has_value(), "an encoded account was refused");
  fuzz::Check(again->Password == typed.Password.substr(0, kAccountFieldMax), "the password changed on the way");
  return 0;
}
