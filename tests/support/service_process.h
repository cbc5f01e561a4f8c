// A service program run as a real process for a test: started with its
// arguments, its first line of output awaited (it names the port), and
// stopped when the test ends. Plus a small HTTP client that sends the
// request line exactly as given.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

namespace mobrix::test {

class ServiceProcess {
 public:
  // Runs `program` with `args`; waits (up to 20 s) for its first line.
  ServiceProcess(const std::string& program, const std::vector<std::string>& args) {
    int out[2];
    if (pipe(out) != 0) throw std::runtime_error("pipe");
    pid_ = fork();
    if (pid_ == 0) {
      dup2(out[1], STDOUT_FILENO);
      close(out[0]);
      close(out[1]);
      std::vector<char*> argv{const_cast<char*>(program.c_str())};
      for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      execv(program.c_str(), argv.data());
      _exit(127);
    }
    close(out[1]);
    output_ = out[0];
    firstLine_ = ReadLine(std::chrono::seconds(20));
  }
  ~ServiceProcess() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      int status = 0;
      waitpid(pid_, &status, 0);
    }
    if (output_ >= 0) close(output_);
  }
  ServiceProcess(const ServiceProcess&) = delete;
  ServiceProcess& operator=(const ServiceProcess&) = delete;

  const std::string& FirstLine() const { return firstLine_; }
  // The number after the last "port " of the first line; 0 when none.
  int Port() const {
    const std::size_t at = firstLine_.rfind("port ");
    return at == std::string::npos ? 0 : std::atoi(firstLine_.c_str() + at + 5);
  }

 private:
  std::string ReadLine(std::chrono::seconds limit) {
    std::string line;
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
      pollfd p{output_, POLLIN, 0};
      if (poll(&p, 1, 200) <= 0) continue;
      char c;
      if (read(output_, &c, 1) != 1) break;
      if (c == '\n') break;
      line += c;
    }
    return line;
  }
  pid_t pid_ = -1;
  int output_ = -1;
  std::string firstLine_;
};

struct HttpAnswer {
  int status = 0;
  std::string body;
};

// Sends `method` `target` (bytes as they are) to 127.0.0.1:port over
// HTTP/1.1 with an optional form body, and reads the whole answer.
inline HttpAnswer HttpRequest(int port, const std::string& method, const std::string& target,
                              const std::string& form = {}) {
  const int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<uint16_t>(port));
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
    close(s);
    return {};
  }
  timeval wait{10, 0};  // a service that never answers fails the test, not the run
  setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
  std::string request = method + " " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n";
  if (!form.empty())
    request += "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " + std::to_string(form.size()) +
               "\r\n";
  request += "\r\n" + form;
  send(s, request.data(), request.size(), MSG_NOSIGNAL);
  // Read up to the end of the body its length announces: the service may
  // keep the connection open.
  std::string all;
  char buffer[4096];
  for (ssize_t n; (n = recv(s, buffer, sizeof buffer, 0)) > 0;) {
    all.append(buffer, static_cast<std::size_t>(n));
    const std::size_t head = all.find("\r\n\r\n");
    if (head == std::string::npos) continue;
    std::size_t length = std::string::npos;
    for (const char* key : {"Content-Length: ", "content-length: "}) {
      const std::size_t at = all.find(key);
      if (at != std::string::npos && at < head) length = std::strtoul(all.c_str() + at + 16, nullptr, 10);
    }
    if (length != std::string::npos && all.size() >= head + 4 + length) break;
  }
  close(s);
  HttpAnswer answer;
  if (all.rfind("HTTP/1.", 0) == 0 && all.size() > 12) answer.status = std::atoi(all.c_str() + 9);
  const std::size_t body = all.find("\r\n\r\n");
  if (body != std::string::npos) answer.body = all.substr(body + 4);
  return answer;
}

inline HttpAnswer HttpGet(int port, const std::string& target) { return HttpRequest(port, "GET", target); }

}  // namespace mobrix::test
