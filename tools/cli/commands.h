// The subcommands of mobrix-cli. Each returns the process exit code.
#pragma once

namespace mobrix::cli {

struct Command {
  const char* name;
  const char* usage;
  const char* summary;
  int (*run)(int argc, char** argv);  // argv[0] is the command name
};

}  // namespace mobrix::cli
