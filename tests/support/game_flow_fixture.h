// A local game against scripted computers, on a rule set that deals its
// tiles in a given order, with a small dictionary.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "dealt_rules.h"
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
    for (int p : test::WriteRulesDealing(root, order)) random.script.push_back(p);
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
