// A local game against scripted computers, on a rule set that deals its
// tiles in a given order, with a small dictionary.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "game_fixture.h"
#include "mobrix/dictionary/graph_builder.h"
#include "scripted_computer.h"

namespace mobrix::test {

class GameFlow : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    game->validationDictionary =
        std::make_unique<TScrabbleDictionary>(BuildWordGraph({"mer", "mers", "morsels", "so", "sol"}));
    computer.game = game.get();
    game->SetComputerPlayer(&computer);
    game->settings.PlayerName = "Ann";
    Seats(2);
  }

  // A rule set holding only these tiles (English values), dealt in the
  // order given: the local rack first, then seat 2, then the bag.
  void DealInOrder(const std::string& order, int drawPick = 1) {
    std::map<char, int> counts;
    for (char c : order) ++counts[c];
    auto cfg = root / "configs" / "english.cfg";
    std::ifstream in(cfg, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    in.close();
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
      std::size_t p = text.find(std::string(1, letter) + "=");
      text.replace(p + 2, text.find(',', p) - p - 2, std::to_string(counts[letter]));
    }
    text.replace(text.find("BLANC=2"), 7, "BLANC=0");
    std::ofstream(cfg, std::ios::binary) << text;
    // The bag is built letter by letter; each tile's key is its place in `order`.
    std::map<char, std::vector<int>> places;
    for (int i = 0; i < static_cast<int>(order.size()); ++i) places[order[i]].push_back(i);
    for (auto& [letter, list] : places)
      for (int p : list) random.script.push_back(p);
    // The draw picks seat 1 + drawPick; the seat after it plays first (seat 1 by default).
    random.script.push_back(drawPick);
  }

  void LayFromRack(char letter, int column, int row) {
    for (int i = 1; i <= 7; ++i) {
      RackTile& t = game->tiles[i];
      if (t.Visible && !t.OnBoard() && !t.EmptySlot && t.Code == letter - 'A') {
        ASSERT_TRUE(game->LayTile(i, column, row));
        return;
      }
    }
    FAIL() << "no " << letter << " on the rack";
  }

  void Pass() {
    game->btnpasserClick();
    game->btnpasserClick();
  }

  void ExpectConserved() { EXPECT_EQ(game->CheckTileConservation(), ""); }

  ScriptedComputer computer;
};

}  // namespace mobrix::test
