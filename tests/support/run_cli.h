// Runs mobrix-cli as a separate process, as a user would, and keeps what it
// printed on each stream.
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace mobrix::test {

struct CliOutcome {
  int exitCode;
  std::string out, err;
};

inline std::string ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// `args` follow the program's name; the streams go through files in `dir`.
inline CliOutcome RunCli(const std::string& args, const std::filesystem::path& dir) {
  const std::string command = std::string(MOBRIX_CLI) + " " + args + " >" + (dir / "out").string() + " 2>" +
                              (dir / "err").string() + " </dev/null";
  const int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadWholeFile(dir / "out"), ReadWholeFile(dir / "err")};
}

}  // namespace mobrix::test
