/*
 * Decides whether a finished game's score may be published, and builds its request. CanPublish
 * combines the standard-condition checks with a lookup of the game's start time in the published
 * register. MakeScoreRequest reads the local seat's score and derives the total and the win from
 * all seats.
 */
#include "mobrix/online/publication.h"

namespace mobrix {

namespace {

bool StrongestOpponents(const Game& game) {
  // Seats are numbered from 1. Solo and online games skip the level check; otherwise seats 2 to
  // PlayerCount must have level index 0.
  if (game.options.OnlineGame || game.state.PlayerCount == 1) return true;
  for (int seat = 2; seat <= game.state.PlayerCount && seat <= kMaxSeats; ++seat)
    if (game.options.ComputerLevelIndex[static_cast<std::size_t>(seat)] != 0) return false;
  return true;
}

}  // namespace

bool CanPublish(Game& game, const GameRegister& published) {
  const GameOptions& o = game.options;
  // Allowed suggestions disqualify only offline games, and allowed passing disqualifies only solo
  // games.
  return StrongestOpponents(game) && game.state.FirstSeat == 1 && !o.JokerExchangeRule &&
         !(o.SuggestionAllowed && !o.OnlineGame) && !(game.state.PlayerCount == 1 && o.PassAllowed) &&
         game.MatchesDefaultRuleSet(false) && !published.Contains(game.state.GameStartTime);
}

ScoreRequest MakeScoreRequest(const Game& game, const std::string& name, const std::string& password) {
  const GameState& s = game.state;
  const int local = s.LocalSeat;
  const std::int32_t localScore = s.Seats[static_cast<std::size_t>(local)].Score;
  ScoreRequest r;
  r.Username = name;
  r.Password = password;
  r.Score = std::to_string(localScore);
  r.Mode = s.PlayerCount == 1 ? "solo" : game.options.DuplicateMode ? "duplicate" : "standard";
  if (game.settings.Language == 1) r.Mode += "_en";
  r.Players = s.PlayerCount;
  // The sum is kept in 64 bits and handed to ClampScore for the 32-bit field.
  std::int64_t total = 0;
  bool won = true;
  for (int seat = 1; seat <= s.PlayerCount && seat <= kMaxSeats; ++seat) {
    const std::int32_t score = s.Seats[static_cast<std::size_t>(seat)].Score;
    total += score;
    // Only seats from FirstSeat on are compared, and a tie keeps won. For example, 120 against 120
    // counts as a win.
    if (seat >= s.FirstSeat && seat != local && score > localScore) won = false;
  }
  // Duplicate games send the round's maximum rather than the seats' sum.
  r.Total = game.options.DuplicateMode ? game.round.MaxTotal() : ClampScore(total);
  r.Online = game.options.OnlineGame;
  r.Won = won;
  r.Tourney = game.options.TournamentNumber;
  return r;
}

}  // namespace mobrix
