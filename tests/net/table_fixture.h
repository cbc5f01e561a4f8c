// Tables of a network game in one process over real loopback sockets: a
// private installation folder (rule sets, languages, a made-up dictionary),
// one game per table, and an event loop run until something has happened.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fake_view.h"
#include "word_lists.h"
#include "mobrix/dictionary/graph_builder.h"
#include "mobrix/net/client_table.h"
#include "mobrix/net/headless_seat.h"
#include "mobrix/net/host_table.h"

namespace mobrix::test {

inline void WriteTestDictionary(const std::filesystem::path& file) {
  std::filesystem::create_directories(file.parent_path());
  const auto bytes = TScrabbleDictionary::Encode(BuildWordGraph(SyntheticWords(7)));
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Pass pressed twice with no tile marked: a plain pass.
inline void PlainPass(Game& game) {
  game.btnpasserClick();
  game.btnpasserClick();
}

// How many of the lines hold `part`.
inline int Count(const std::vector<std::string>& lines, const std::string& part) {
  int n = 0;
  for (const auto& l : lines) n += l.find(part) != std::string::npos;
  return n;
}

// One table: its window stand-in, its game and what it heard.
struct Table {
  explicit Table(const std::filesystem::path& root, std::uint32_t seed) : random(seed) {
    game = std::make_unique<Game>(view, random, time);
    game->settings.Path = root;
    game->settings.Language = 1;
    game->settings.Config = (root / "configs" / "english.cfg").string();
    game->LoadLanguages();
  }
  // Follows the table's signals.
  void Listen(net::NetTable& table) {
    QObject::connect(&table, &net::NetTable::chatLine, [this](const QString& line, int seat) {
      chat.push_back(line.toStdString());
      chatSeats.push_back(seat);
    });
    QObject::connect(&table, &net::NetTable::gameEnded, [this] { ended = true; });
    QObject::connect(&table, &net::NetTable::connectionLost, [this](const QString& why) {
      lost = true;
      lostWhy = why.toStdString();
    });
  }
  bool Heard(const std::string& line) const {
    for (const auto& c : chat)
      if (c.find(line) != std::string::npos) return true;
    return false;
  }
  FakeView view;
  StdRandom random;
  FakeTime time;
  std::unique_ptr<Game> game;
  std::vector<std::string> chat;
  std::vector<int> chatSeats;
  bool ended = false;
  bool lost = false;
  std::string lostWhy;
};

class TableFixture : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    static int argc = 1;
    static char name[] = "net_tables_test";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
  }
  void SetUp() override {
    namespace fs = std::filesystem;
    root = fs::temp_directory_path() / ("mobrix-net-" + std::to_string(::getpid()) + "-" +
                                        testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    fs::create_directories(root);
    fs::copy(fs::path(MOBRIX_SOURCE_DIR) / "data" / "configs", root / "configs", fs::copy_options::recursive);
    fs::copy(fs::path(MOBRIX_SOURCE_DIR) / "data" / "languages", root / "languages", fs::copy_options::recursive);
    WriteTestDictionary(root / "Dictionaries" / "Test" / "words.mbd");
  }
  void TearDown() override {
    clients.clear();
    host.reset();
    tables.clear();
    std::filesystem::remove_all(root);
  }

  // The host at table 0, listening on a free loopback port.
  net::HostTable& Host(const std::string& password = "") {
    tables.push_back(std::make_unique<Table>(root, 1));
    Game& game = *tables.back()->game;
    game.settings.PlayerName = "Hal";
    const auto dict = root / "Dictionaries" / "Test" / "words.mbd";
    game.validationDictionary = std::make_unique<TScrabbleDictionary>(dict);
    game.SetComputerDictionary(std::make_unique<TScrabbleDictionary>(dict));
    host = std::make_unique<net::HostTable>(game);
    host->SetDictionaryPath("Test\\words.mbd");
    tables.back()->Listen(*host);
    std::string error;
    EXPECT_TRUE(host->Listen(QHostAddress::LocalHost, 0, password, error)) << error;
    return *host;
  }
  // A client at the next table, connecting now.
  net::ClientTable& Join(const std::string& name, const std::string& password = "") {
    tables.push_back(std::make_unique<Table>(root, static_cast<std::uint32_t>(tables.size() + 1)));
    clients.push_back(std::make_unique<net::ClientTable>(*tables.back()->game));
    tables.back()->Listen(*clients.back());
    clients.back()->Connect("127.0.0.1", host->Port(), name, password);
    return *clients.back();
  }
  Table& At(std::size_t table) { return *tables[table]; }
  Game& GameAt(std::size_t table) { return *tables[table]->game; }

  // Runs the event loop until `done` holds; false when it did not within a
  // generous guard (a stalled game, never a measure of speed).
  static bool RunUntil(const std::function<bool()>& done, int guardMs = 60000) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
      if (timer.elapsed() > guardMs) return false;
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
  }

  std::filesystem::path root;
  std::vector<std::unique_ptr<Table>> tables;
  std::unique_ptr<net::HostTable> host;
  std::vector<std::unique_ptr<net::ClientTable>> clients;
};

}  // namespace mobrix::test
