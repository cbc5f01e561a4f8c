// The arguments of a mobrix-cli command: "--name VALUE" options, flags and
// plain arguments, checked against what the command accepts, so that every
// command refuses bad input the same way.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace mobrix::cli {

// A failure that ends a command with one line on standard error. Exit code
// 2 is a usage error, 1 any other failure.
struct CommandError {
  std::string message;
  int exitCode = 1;
};

// An option a command accepts: "--dict" takes a value, a flag does not.
struct KnownOption {
  const char* name;
  bool takesValue = true;
};

class Options {
 public:
  // Reads argv[1..argc-1] (argv[0] is the command name). An unknown option,
  // an option without its value, an option given twice or a count of plain
  // arguments outside [minPlain, maxPlain] throws a usage error that quotes
  // `usage`.
  Options(int argc, char** argv, std::initializer_list<KnownOption> known, std::string usage,
          std::size_t minPlain = 0, std::size_t maxPlain = 0);

  bool Has(const std::string& name) const { return values_.count(name) != 0; }
  // The value given, or `fallback` when the option is absent.
  std::string Text(const std::string& name, const std::string& fallback = "") const;
  // The value of an option the command cannot do without.
  std::string Required(const std::string& name) const;
  // A whole decimal number from `low` to `high`, or `fallback` when absent.
  std::int64_t Number(const std::string& name, std::int64_t low, std::int64_t high, std::int64_t fallback) const;
  // A required option naming a file to read; see CheckInputFile.
  std::string InputFile(const std::string& name, const std::string& what) const;
  const std::vector<std::string>& Plain() const { return plain_; }

  [[noreturn]] void UsageError(const std::string& message) const;

 private:
  std::string usage_;
  std::map<std::string, std::string> values_;
  std::vector<std::string> plain_;
};

// `text` as a whole decimal number from `low` to `high`; a usage error
// naming `option` otherwise.
std::int64_t ParseNumber(const std::string& option, const std::string& text, std::int64_t low, std::int64_t high);

// Refuses, naming it as `what` ("board file"), a path that is missing, a
// folder or otherwise not a file that can be opened for reading.
void CheckInputFile(const std::string& path, const std::string& what);

}  // namespace mobrix::cli
