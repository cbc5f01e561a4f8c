// A game on a private copy of the shipped data, with a fake window, a
// scripted random source and a fake clock.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>

#include "fake_view.h"
#include "mobrix/engine/game.h"

namespace mobrix::test {

class GameFixture : public testing::Test {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    root = fs::temp_directory_path() /
           ("mobrix-test-" + std::to_string(::getpid()) + "-" +
            testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    fs::create_directories(root);
    fs::copy(fs::path(MOBRIX_SOURCE_DIR) / "data" / "configs", root / "configs", fs::copy_options::recursive);
    fs::copy(fs::path(MOBRIX_SOURCE_DIR) / "data" / "languages", root / "languages", fs::copy_options::recursive);
    game = std::make_unique<Game>(view, random, time);
    game->settings.Path = root;
    game->settings.Language = 1;
    game->settings.Config = (root / "configs" / "english.cfg").string();
    game->LoadLanguages();
  }
  void TearDown() override { std::filesystem::remove_all(root); }

  // Seats in play: 1 + computers, as the new game dialog sets it.
  void Seats(int count) { game->state.PlayerCount = count; }

  std::filesystem::path root;
  FakeView view;
  ScriptedRandom random;
  FakeTime time;
  std::unique_ptr<Game> game;
};

}  // namespace mobrix::test
