// A game against the real computer player, on a made-up dictionary dense
// enough for whole games, for the players and the computer alike.
#pragma once

#include <memory>

#include "game_fixture.h"
#include "mobrix/ai/computer_seats.h"
#include "mobrix/dictionary/graph_builder.h"
#include "word_lists.h"

namespace mobrix::test {

class ComputerGameFixture : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    std::vector<std::string> words = SyntheticWords(11);
    game->validationDictionary = std::make_unique<TScrabbleDictionary>(BuildWordGraph(words));
    game->SetComputerDictionary(std::make_unique<TScrabbleDictionary>(BuildWordGraph(words)));
    seats = std::make_unique<ComputerSeats>(*game);
    game->SetComputerPlayer(seats.get());
  }

  std::unique_ptr<ComputerSeats> seats;
};

}  // namespace mobrix::test
