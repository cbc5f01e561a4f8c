/*
 * Keeps an account's name and password in a fixed 60-byte layout: two 30-byte records, each a
 * length byte followed by the text. EncodeAccount and DecodeAccount handle the layout.
 * ReadAccountFile reads the whole file before decoding, and WriteAccountFile writes the whole
 * array at once.
 */
#include "mobrix/online/account_file.h"

#include <fstream>
#include <iterator>

namespace mobrix {

namespace {

constexpr std::size_t kRecord = 30;

void PutField(std::array<char, kAccountFileSize>& out, std::size_t at, const std::string& text) {
  // The limit counts bytes. A 29-byte field ends at at + 29, the last byte of its record, and the
  // unused bytes stay zero from the out{} initialisation.
  const std::size_t length = std::min(text.size(), kAccountFieldMax);
  out[at] = static_cast<char>(length);
  for (std::size_t i = 0; i < length; ++i) out[at + 1 + i] = text[i];
}

std::optional<std::string> GetField(const std::string& bytes, std::size_t at) {
  const auto length = static_cast<unsigned char>(bytes[at]);
  // A larger length would reach into the next record. With the 60-byte size checked by
  // DecodeAccount, the substr below stays within the bytes.
  if (length > kAccountFieldMax) return std::nullopt;
  return bytes.substr(at + 1, length);
}

}  // namespace

std::array<char, kAccountFileSize> EncodeAccount(const Account& account) {
  std::array<char, kAccountFileSize> out{};
  PutField(out, 0, account.Name);
  PutField(out, kRecord, account.Password);
  return out;
}

std::optional<Account> DecodeAccount(const std::string& bytes) {
  if (bytes.size() != kAccountFileSize) return std::nullopt;
  const auto name = GetField(bytes, 0), password = GetField(bytes, kRecord);
  if (!name || !password) return std::nullopt;
  // Only the name loses its trailing spaces; the password is returned byte for byte.
  std::string trimmed = *name;
  while (!trimmed.empty() && trimmed.back() == ' ') trimmed.pop_back();
  return Account{trimmed, *password};
}

std::optional<Account> ReadAccountFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  // The whole file is read. Any size other than 60 is then rejected by DecodeAccount.
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return DecodeAccount(bytes);
}

std::string WriteAccountFile(const std::filesystem::path& file, const Account& account) {
  std::error_code ignored;
  // A failure here is not reported on its own; the open below then fails and that failure is
  // reported.
  std::filesystem::create_directories(file.parent_path(), ignored);
  const std::array<char, kAccountFileSize> bytes = EncodeAccount(account);
  // trunc replaces any earlier content. Open, write and flush failures all give the same message.
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out || !out.write(bytes.data(), bytes.size()) || !out.flush())
    return file.string() + ": the account file could not be written";
  return {};
}

}  // namespace mobrix
