// Which finished games may publish, and the exact request they send.
#include <gtest/gtest.h>

#include "game_fixture.h"
#include "mobrix/online/publication.h"

namespace mobrix {
namespace {

class PublicationTest : public test::GameFixture {
 protected:
  // Every test starts from a standard solo game: the rule set is loaded, passing is off, there is
  // one seat, and the start time is fixed, since the register is keyed on that time.
  void SetUp() override {
    GameFixture::SetUp();
    ASSERT_TRUE(game->LoadRuleSet());
    game->state.GameStartTime = 46000.25;
    game->options.PassAllowed = false;
    Seats(1);
  }
  GameRegister Published() const { return GameRegister(root / "pj.pjp"); }
  // Gives seat 1 the first score, seat 2 the next, and so on.
  void Scores(std::initializer_list<int> scores) {
    int seat = 1;
    for (int s : scores) game->state.Seats[static_cast<std::size_t>(seat++)].Score = s;
  }
};

// Adding the start time to the register marks the game as published, so the same game, or any copy
// with that start time, is refused. A start time one second later counts as a different game.
TEST_F(PublicationTest, OnlyStandardConditionsAndOnce) {
  EXPECT_TRUE(CanPublish(*game, Published()));
  ASSERT_EQ(Published().Add(game->state.GameStartTime), "");
  EXPECT_FALSE(CanPublish(*game, Published()));  // also for a reloaded copy: same start time
  game->state.GameStartTime += 1;
  EXPECT_TRUE(CanPublish(*game, Published()));

  struct Case {
    const char* what;
    std::function<void(Game&)> change;
  } refused[] = {
      {"solo with passing", [](Game& g) { g.options.PassAllowed = true; }},
      {"computer at level 9", [](Game& g) { g.state.PlayerCount = 2, g.options.ComputerLevelIndex[2] = 1; }},
      {"demonstration", [](Game& g) { g.state.FirstSeat = 2; }},
      {"joker exchange", [](Game& g) { g.options.JokerExchangeRule = true; }},
      {"local suggestions", [](Game& g) { g.options.SuggestionAllowed = true; }},
      {"other rules", [](Game& g) { g.rules.LetterValue[0] = 9; }},
  };
  for (const Case& c : refused) {
    // Each refused case changes a fresh copy built on the shared view, random source and clock, so
    // one case's change never carries into the next case or into game.
    auto copy = std::make_unique<Game>(view, random, time);
    copy->settings = game->settings;
    copy->texts = game->texts;
    copy->rules = game->rules;
    copy->board = game->board;
    copy->state = game->state;
    copy->options = game->options;
    c.change(*copy);
    EXPECT_FALSE(CanPublish(*copy, Published())) << c.what;
  }
  // Suggestions allowed in a network game, and a level-10 computer, do not stop it.
  game->options.OnlineGame = true;
  game->options.SuggestionAllowed = true;
  EXPECT_TRUE(CanPublish(*game, Published()));
  // Resetting the options clears OnlineGame and SuggestionAllowed again. Three seats with default
  // options may still publish.
  game->options = {};
  game->state.PlayerCount = 3;
  EXPECT_TRUE(CanPublish(*game, Published()));
}

TEST_F(PublicationTest, RequestLines) {
  struct Case {
    const char* what;
    std::function<void(Game&)> setup;
    const char* query;
  } cases[] = {
      {"solo, French",
       [](Game& g) { g.settings.Language = 0; },
       "?username=Jean%20Pierre&password=a&b=c&score=300&mode=solo&p=1&t=300&vs=0&r=1&tourney=0"},
      {"duplicate: t is the maximum, a tie wins",
       [](Game& g) {
         // Seat 2 ties seat 1 at 300 and r stays 1. Here t comes from the round maximum of 350
         // rather than from the seats' scores.
         g.settings.Language = 0, g.state.PlayerCount = 2, g.options.DuplicateMode = true;
         g.state.Seats[2].Score = 300, g.options.TournamentNumber = 12;
         g.round.AddToMax(350, 1, "rounds");
       },
       "?username=Jean%20Pierre&password=a&b=c&score=300&mode=duplicate&p=2&t=350&vs=0&r=1&tourney=12"},
      {"English network game, lost",
       [](Game& g) {
         // The score sent is the local seat's 250, and t is the sum 300 + 250 + 280 = 830. vs=1
         // marks the network game, and r=0 because 280 beats 250.
         g.state.PlayerCount = 3, g.options.OnlineGame = true, g.state.LocalSeat = 2;
         g.state.Seats[2].Score = 250, g.state.Seats[3].Score = 280;
       },
       "?username=Jean%20Pierre&password=a&b=c&score=250&mode=standard_en&p=3&t=830&vs=1&r=0&tourney=0"},
  };
  // Each case starts from empty state and options, language 1 and seat 1 scoring 300. Language 0
  // in a case's setup gives the modes without the _en suffix.
  for (const Case& c : cases) {
    game->state = {};
    game->options = {};
    game->settings.Language = 1;
    Scores({300});
    c.setup(*game);
    // The password a&b=c goes into the query unescaped, while the space in the name becomes %20.
    EXPECT_EQ(FormatScoreQuery(MakeScoreRequest(*game, "Jean Pierre", "a&b=c")), c.query) << c.what;
  }
}

}  // namespace
}  // namespace mobrix
