// The account file "mbuser.dat": 60 bytes, the account name then the
// password, each a length byte and up to 29 Latin-1 characters in a 30-byte
// record. The password is kept as typed, whether or not the player asked
// the publication window to fill it in.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>

namespace mobrix {

constexpr std::size_t kAccountFileSize = 60;
constexpr std::size_t kAccountFieldMax = 29;

struct Account {
  std::string Name;
  std::string Password;
  bool operator==(const Account&) const = default;
};

// Each field cut to 29 characters.
std::array<char, kAccountFileSize> EncodeAccount(const Account& account);
// Nothing unless the bytes are exactly 60 and each length byte is at most
// 29. Trailing spaces of the name are dropped.
std::optional<Account> DecodeAccount(const std::string& bytes);

// Nothing when the file is missing or is not an account file.
std::optional<Account> ReadAccountFile(const std::filesystem::path& file);
// Empty, or why the file could not be written.
std::string WriteAccountFile(const std::filesystem::path& file, const Account& account);

}  // namespace mobrix
