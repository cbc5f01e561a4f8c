// mobrix-scored run as a real process on a loopback port, over SQLite in a
// temporary folder and over a throw-away PostgreSQL server, spoken to over
// HTTP exactly as the game and a browser speak to it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "mobrix/online/score_request.h"
#include "password_hash.h"
#include "postgres_server.h"
#include "rate_limiter.h"
#include "service_process.h"

namespace mobrix::scored {
namespace {

using test::HttpGet;
using test::HttpRequest;

// Makes a folder with a unique name under /tmp and removes it with all its contents when it goes
// out of scope.
class TempFolder {
 public:
  TempFolder() {
    // The pattern must be a writable array, because mkdtemp rewrites the XXXXXX in place with the
    // name it picks.
    char pattern[] = "/tmp/mobrix-scored-XXXXXX";
    path_ = mkdtemp(pattern);
  }
  ~TempFolder() { std::filesystem::remove_all(path_); }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

std::string FileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Port 0 lets the system choose a free port. The service names that port in its first line, and
// ServiceProcess::Port reads it from there. `rate` is passed to the service as given in `--rate`.
std::unique_ptr<test::ServiceProcess> StartService(const std::string& database, int rate = 0) {
  return std::make_unique<test::ServiceProcess>(
      MOBRIX_SCORED, std::vector<std::string>{"--port", "0", "--listen", "127.0.0.1", "--database", database,
                                              "--rate", std::to_string(rate)});
}

// The result is a request target, path plus query, sent as the request line of a GET.
std::string AddScore(const std::string& user, const std::string& password, const std::string& score) {
  ScoreRequest r{user, password, score, "solo", 1, 412, false, true, 0};
  return std::string(kAddScorePath) + RequestLineQuery(FormatScoreQuery(r));
}

// The same checks over each kind of database.
void CheckAccountsScoresAndLobby(int port) {
  // A name of two words, and a password with the characters a query uses.
  const std::string user = "Jean Pierre", password = "p&ss=w rd";
  // The form is URL-encoded: '+' is a space, %26 is '&' and %3D is '='. So the service must decode
  // it back to exactly "p&ss=w rd".
  EXPECT_EQ(HttpRequest(port, "POST", "/mobrix/register", "username=Jean+Pierre&password=p%26ss%3Dw+rd").status, 200);
  // A name already taken is refused with 409 whatever the password is. An empty name is refused
  // with 400.
  EXPECT_EQ(HttpRequest(port, "POST", "/mobrix/register", "username=Jean+Pierre&password=other").status, 409);
  EXPECT_EQ(HttpRequest(port, "POST", "/mobrix/register", "username=&password=x").status, 400);

  struct Case {
    std::string user, password, score;
    char first;  // 'M' refused, 'O' recorded
    std::string answer;
  } cases[] = {
      {user, password, "412", 'O', "OK score recorded"},
      {user, password, "412", 'O', "OK score already recorded"},  // sent again after a lost answer
      {user, "p&ss=w rD", "500", 'M', ""},
      {"Nobody", password, "500", 'M', ""},
  };
  // A refused score still answers 200. The refusal is in the body, whose first letter is 'M'
  // instead of 'O'. The wrong password differs from the right one only in the case of its last
  // letter.
  for (const Case& c : cases) {
    const test::HttpAnswer a = HttpGet(port, AddScore(c.user, c.password, c.score));
    SCOPED_TRACE(c.user + " / " + c.password);
    EXPECT_EQ(a.status, 200);
    ASSERT_FALSE(a.body.empty());
    EXPECT_EQ(a.body[0], c.first);
    if (!c.answer.empty()) EXPECT_EQ(a.body, c.answer);
    // No answer may echo the password back.
    EXPECT_EQ(a.body.find(c.password), std::string::npos);
  }
  EXPECT_EQ(HttpGet(port, std::string(kAddScorePath) + "?username=x&password=y&score=abc").status, 400);

  // Only the accepted 412 is listed; neither refused 500 appears. The same player is absent from
  // the English table.
  const std::string best = HttpGet(port, "/mobrix/scores?mode=solo&lang=fr").body;
  EXPECT_NE(best.find("<td>Jean Pierre</td><td>412</td>"), std::string::npos) << best;
  EXPECT_EQ(best.find("<td>500</td>"), std::string::npos);
  EXPECT_EQ(HttpGet(port, "/mobrix/scores?mode=solo&lang=en").body.find("Jean Pierre"), std::string::npos);

  // The lobby: announce, join, withdraw.
  EXPECT_NE(HttpGet(port, "/mobrix/popup/host?name=Bob").body.find("<!--XBM0Bob>-->"), std::string::npos);
  EXPECT_NE(HttpGet(port, "/mobrix/lobby").body.find("value=\"Bob\""), std::string::npos);
  // Joining hands Ann the host's address, here the loopback address the test used.
  EXPECT_NE(HttpGet(port, "/mobrix/popup/join?host=Bob&name=Ann").body.find("MBNAnnMBI127.0.0.1MBE"),
            std::string::npos);
  EXPECT_NE(HttpGet(port, "/mobrix/popup/stop?name=Bob").body.find("<!--XBM1Bob>-->"), std::string::npos);
  EXPECT_EQ(HttpGet(port, "/mobrix/lobby").body.find("value=\"Bob\""), std::string::npos);
  // Once Bob withdraws, joining him gives 404, and a name with angle brackets cannot be announced
  // at all.
  EXPECT_EQ(HttpGet(port, "/mobrix/popup/join?host=Bob&name=Ann").status, 404);
  EXPECT_EQ(HttpGet(port, "/mobrix/popup/host?name=%3Cscript%3E").status, 400);
}

TEST(ScoreService, SqliteAccountsScoresAndLobby) {
  TempFolder dir;
  const std::filesystem::path file = dir.path() / "scores.sqlite";
  auto service = StartService(file.string());
  // A port of 0 means the first line named none, so it is printed to show why the service did not
  // start.
  ASSERT_GT(service->Port(), 0) << service->FirstLine();
  CheckAccountsScoresAndLobby(service->Port());
  // The password never reaches the file as typed.
  EXPECT_EQ(FileBytes(file).find("p&ss=w rd"), std::string::npos);
}

TEST(ScoreService, PostgresAccountsScoresAndLobby) {
  test::PostgresServer postgres;
  const std::string why = postgres.Start();
  // Start returns an empty string on success, or otherwise the reason the server could not run.
  if (!why.empty()) GTEST_SKIP() << "No PostgreSQL server for this test: " << why;
  auto service = StartService(postgres.Url());
  ASSERT_GT(service->Port(), 0) << service->FirstLine();
  CheckAccountsScoresAndLobby(service->Port());
}

TEST(ScoreService, LimitsRequestsFromOneAddressAndRefusesABadDatabase) {
  TempFolder dir;
  auto service = StartService((dir.path() / "s.sqlite").string(), 5);
  ASSERT_GT(service->Port(), 0);
  // With `--rate 5`, five requests from the loopback address pass and the sixth gets 429.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(HttpGet(service->Port(), "/mobrix/").status, 200);
  EXPECT_EQ(HttpGet(service->Port(), "/mobrix/").status, 429);

  // A database file in folders that do not exist keeps the service from announcing a port, so
  // Port() reads 0.
  auto broken = StartService((dir.path() / "missing" / "folder" / "s.sqlite").string());
  EXPECT_EQ(broken->Port(), 0);
}

// Each address has a bucket of 2. At 1000 ms too little has come back for a third request. By
// 31000 ms, 31 s have passed, more than the 30 s that gives back one request at 2 per minute, so
// exactly one more passes.
TEST(RateLimiter, RefillsOverAMinute) {
  RateLimiter limiter(2);
  EXPECT_TRUE(limiter.Allow("a", 0));
  EXPECT_TRUE(limiter.Allow("a", 0));
  EXPECT_FALSE(limiter.Allow("a", 1000));
  EXPECT_TRUE(limiter.Allow("b", 1000));   // another address has its own bucket
  EXPECT_TRUE(limiter.Allow("a", 31000));  // half a minute gives back one
  EXPECT_FALSE(limiter.Allow("a", 31000));
}

TEST(PasswordHash, SaltedAndChecked) {
  // Equal passwords hash to different strings, yet each one verifies, so each hash must carry its
  // own salt.
  const QString a = HashPassword("secret", 1000), b = HashPassword("secret", 1000);
  EXPECT_NE(a, b);
  EXPECT_FALSE(a.contains(QStringLiteral("secret")));
  EXPECT_TRUE(VerifyPassword("secret", a));
  EXPECT_TRUE(VerifyPassword("secret", b));
  EXPECT_FALSE(VerifyPassword("Secret", a));
  // Each malformed stored value, from empty to empty last fields, is refused rather than matched.
  for (const char* bad : {"", "pbkdf2-sha256$0$AA==$AA==", "plain$1$2$3", "pbkdf2-sha256$1000$$"})
    EXPECT_FALSE(VerifyPassword("secret", QString::fromLatin1(bad))) << bad;
}

}  // namespace
}  // namespace mobrix::scored
