// A throw-away PostgreSQL server for a test: a new cluster in a temporary
// folder, listening on a free loopback port, removed when the test ends.
// When the tests run as root the server runs as the "postgres" user (it
// refuses to run as root). Start() says why it could not start, so that a
// machine without PostgreSQL skips the test with a clear message.
#pragma once

#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace mobrix::test {

inline int FreeLoopbackPort() {
  const int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
  socklen_t size = sizeof a;
  getsockname(s, reinterpret_cast<sockaddr*>(&a), &size);
  close(s);
  return ntohs(a.sin_port);
}

class PostgresServer {
 public:
  ~PostgresServer() {
    if (started_) Run(Bin("pg_ctl") + " -D " + Data() + " -m immediate stop >/dev/null 2>&1");
    if (!dir_.empty()) std::filesystem::remove_all(dir_);
  }

  // Empty when the server runs; otherwise why not.
  std::string Start() {
    bin_ = FindBin();
    if (bin_.empty()) return "PostgreSQL server programs (initdb, pg_ctl) are not installed";
    if (geteuid() == 0) {
      if (getpwnam("postgres") == nullptr) return "running as root and there is no postgres user";
      runAs_ = "runuser -u postgres -- ";
    }
    char pattern[] = "/tmp/mobrix-pg-XXXXXX";
    if (mkdtemp(pattern) == nullptr) return "no temporary folder";
    dir_ = pattern;
    if (!runAs_.empty() && std::system(("chown postgres " + dir_.string()).c_str()) != 0) return "chown failed";
    port_ = FreeLoopbackPort();
    if (Run(Bin("initdb") + " -D " + Data() + " -A trust -U mobrix --no-sync >" + Log("initdb") + " 2>&1") != 0)
      return "initdb failed; see " + Log("initdb");
    const std::string options = "-p " + std::to_string(port_) + " -k " + dir_.string() +
                                " -c listen_addresses=127.0.0.1 -c fsync=off";
    if (Run(Bin("pg_ctl") + " -D " + Data() + " -o '" + options + "' -w -t 60 -l " + Log("server") + " start >" +
            Log("pg_ctl") + " 2>&1") != 0)
      return "pg_ctl start failed; see " + Log("server");
    started_ = true;
    return {};
  }
  std::string Url() const { return "postgresql://mobrix@127.0.0.1:" + std::to_string(port_) + "/postgres"; }

 private:
  static std::string FindBin() {
    const std::filesystem::path root = "/usr/lib/postgresql";
    std::error_code e;
    for (const auto& version : std::filesystem::directory_iterator(root, e))
      if (std::filesystem::exists(version.path() / "bin" / "pg_ctl")) return (version.path() / "bin").string();
    return {};
  }
  std::string Bin(const char* name) const { return runAs_ + bin_ + "/" + name; }
  std::string Data() const { return (dir_ / "data").string(); }
  std::string Log(const char* name) const { return (dir_ / (std::string(name) + ".log")).string(); }
  static int Run(const std::string& command) { return std::system(command.c_str()); }

  std::string bin_, runAs_;
  std::filesystem::path dir_;
  int port_ = 0;
  bool started_ = false;
};

}  // namespace mobrix::test
