#include "options.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace mobrix::cli {

Options::Options(int argc, char** argv, std::initializer_list<KnownOption> known, std::string usage,
                 std::size_t minPlain, std::size_t maxPlain)
    : usage_(std::move(usage)) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a.size() < 2 || a.compare(0, 2, "--") != 0) {
      plain_.push_back(a);
      continue;
    }
    const KnownOption* option = nullptr;
    for (const KnownOption& k : known)
      if (a == k.name) option = &k;
    if (!option) UsageError("unknown option " + a);
    if (Has(a)) UsageError(a + " is given twice");
    if (option->takesValue && i + 1 >= argc) UsageError(a + " needs a value");
    values_[a] = option->takesValue ? argv[++i] : "";
  }
  if (plain_.size() < minPlain) UsageError("too few arguments");
  if (plain_.size() > maxPlain) UsageError("unexpected argument '" + plain_[maxPlain] + "'");
}

void Options::UsageError(const std::string& message) const {
  throw CommandError{message + " (usage: mobrix-cli " + usage_ + ")", 2};
}

std::string Options::Text(const std::string& name, const std::string& fallback) const {
  auto it = values_.find(name);
  return it == values_.end() ? fallback : it->second;
}

std::string Options::Required(const std::string& name) const {
  auto it = values_.find(name);
  if (it == values_.end() || it->second.empty()) UsageError("missing " + name);
  return it->second;
}

std::int64_t Options::Number(const std::string& name, std::int64_t low, std::int64_t high,
                             std::int64_t fallback) const {
  return Has(name) ? ParseNumber(name, Text(name), low, high) : fallback;
}

std::string Options::InputFile(const std::string& name, const std::string& what) const {
  std::string path = Required(name);
  CheckInputFile(path, what);
  return path;
}

std::int64_t ParseNumber(const std::string& option, const std::string& text, std::int64_t low, std::int64_t high) {
  char* end = nullptr;
  errno = 0;
  const long long v = std::strtoll(text.c_str(), &end, 10);
  const bool digitsOnly = !text.empty() && text.find_first_not_of("+-0123456789") == std::string::npos;
  if (!digitsOnly || *end || errno == ERANGE || v < low || v > high)
    throw CommandError{option + " wants a whole number from " + std::to_string(low) + " to " +
                           std::to_string(high) + ", not '" + text + "'",
                       2};
  return v;
}

void CheckInputFile(const std::string& path, const std::string& what) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  if (!fs::exists(status)) throw CommandError{"cannot open the " + what + " " + path + ": no such file"};
  if (fs::is_directory(status)) throw CommandError{"cannot open the " + what + " " + path + ": it is a folder"};
  if (!std::ifstream(path, std::ios::binary))
    throw CommandError{"cannot open the " + what + " " + path + ": it cannot be read"};
}

}  // namespace mobrix::cli
