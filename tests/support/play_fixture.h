// A running local game on the English rules with a small dictionary, where
// a test sets the rack and lays tiles itself.
#pragma once

#include <initializer_list>
#include <string>
#include <tuple>

#include "board_text.h"
#include "game_fixture.h"
#include "mobrix/dictionary/graph_builder.h"

namespace mobrix::test {

struct Laid {
  char letter;  // 'A'..'Z', or '?' for a blank followed by its letter in `blankAs`
  int column, row;
  char blankAs = ' ';
};

class PlayFixture : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    ASSERT_TRUE(game->LoadRuleSet());
    game->state.GameRunning = true;
    game->state.PlayerCount = 1;
    game->state.CurrentSeat = 1;
    game->state.Seats[1].Name = "Ann";
    UseWords({"mer", "mers", "sol", "so", "ol", "os", "me", "em", "re", "er", "es", "se",
              "ore", "ores", "rose", "roses", "sore", "eros", "ose", "oe", "lo", "el"});
  }

  void UseWords(std::vector<std::string> words) {
    game->validationDictionary = std::make_unique<TScrabbleDictionary>(BuildWordGraph(std::move(words)));
  }

  void SetBoard(const std::vector<std::string>& rows, int movesPlayed = 1) {
    PlaceTiles(game->board, game->rules, rows);
    game->state.MovesPlayed = static_cast<std::uint16_t>(movesPlayed);
  }

  // Puts these letters on the rack ('?' a blank) and lays them where told.
  void Lay(const std::vector<Laid>& laid) {
    int slot = 1;
    for (const Laid& l : laid) {
      RackTile& t = game->tiles[slot];
      t.Code = l.letter == '?' ? kBlankCode : static_cast<std::uint8_t>(l.letter - 'A');
      t.Value = game->rules.LetterValue[t.Code];
      t.BlankLetter = l.letter == '?' ? l.blankAs : ' ';
      t.Visible = true;
      t.EmptySlot = false;
      ASSERT_TRUE(game->LayTile(slot, l.column, l.row)) << "square " << l.column << "," << l.row;
      ++slot;
    }
    for (; slot <= 7; ++slot) {
      game->tiles[slot].Visible = false;
      game->tiles[slot].EmptySlot = true;
    }
  }
};

}  // namespace mobrix::test
