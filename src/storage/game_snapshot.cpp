/*
 * Converts between a live Game and the SavedGame record, in both directions. CaptureGame copies
 * options, rules, seat names, scores and racks, the board, the local rack and the bag into a
 * SavedGame. ApplySavedGame first stops the clock, then restores options, rules and seats, the
 * round totals, the board and the bag. Only after that does it lay out the local rack and restart
 * the clock, because both read the state already restored. In replay mode the local seat's saved
 * score becomes a score to beat, and the rack is drawn afresh from the saved bag.
 */
#include "mobrix/storage/game_snapshot.h"

namespace mobrix {

namespace {

// Each character keeps its own slot. For example, "A?C" fills slots 0 and 2 and leaves slot 1 as
// value-initialized. Text beyond the rack's size is ignored.
SavedRack RackOfText(const std::string& text) {
  SavedRack rack{};
  for (std::size_t i = 0; i < text.size() && i < rack.size(); ++i) {
    char c = text[i];
    if (c == '*') rack[i] = {kBlankCode, true};
    else if (c >= 'A' && c <= 'Z') rack[i] = {static_cast<std::uint8_t>(c - 'A'), true};
  }
  return rack;
}

// Unlike RackOfText, this compacts: anything other than A-Z and '*' is dropped, and at most 7
// characters are kept. For example, "ab*CD" gives "*CD".
std::string CleanRackText(const std::string& text) {
  std::string rack;
  for (char c : text)
    if (((c >= 'A' && c <= 'Z') || c == '*') && rack.size() < 7) rack += c;
  return rack;
}

void CaptureOptions(const GameOptions& o, SavedGame& g) {
  g.JokerExchangeRule = o.JokerExchangeRule;
  g.TournamentNumber = o.TournamentNumber;
  g.ClockOn = o.ClockOn;
  g.ClockTimeMs = o.ClockTimeMs;
  g.ClockRemainingMs = o.ClockRemainingMs;
  g.WholeGameClock = o.WholeGameClock;
  g.MaxLettersPerMove = o.MaxLettersPerMove;
  g.PassAllowed = o.PassAllowed;
  g.SuggestionAllowed = o.SuggestionAllowed;
  g.OnlineGame = o.OnlineGame;
  g.AlwaysPlayComputerWord = o.AlwaysPlayComputerWord;
  g.DuplicateMode = o.DuplicateMode;
  g.DuplicateDrawRules = o.DuplicateDrawRules;
  // Saved slots 0..3 hold the option entries 2..5, so seats 0 and 1 of the option arrays are never
  // saved.
  for (int i = 0; i < 4; ++i) {
    g.ComputerLevels[i] = o.ComputerLevelIndex[i + 2];
    g.AdvancedStrategy[i] = o.AdvancedStrategy[i + 2] ? 1 : 0;
  }
}

void ApplyOptions(const SavedGame& g, GameOptions& o) {
  // These three options are restored only when their flag in the record is set; otherwise the
  // current option is kept.
  if (g.CurrentLayout) o.JokerExchangeRule = g.JokerExchangeRule;
  o.TournamentNumber = g.TournamentNumber;
  o.ClockOn = g.ClockOn;
  o.ClockTimeMs = g.ClockTimeMs;
  o.ClockRemainingMs = g.ClockRemainingMs;
  o.WholeGameClock = g.WholeGameClock;
  o.MaxLettersPerMove = g.MaxLettersPerMove;
  o.PassAllowed = g.PassAllowed;
  o.SuggestionAllowed = g.SuggestionAllowed;
  o.OnlineGame = g.OnlineGame;
  if (g.OnlineGame) o.AlwaysPlayComputerWord = g.AlwaysPlayComputerWord;
  o.DuplicateMode = g.DuplicateMode;
  if (g.DuplicateMode) o.DuplicateDrawRules = g.DuplicateDrawRules;
  for (int i = 0; i < 4; ++i) {
    o.ComputerLevelIndex[i + 2] = g.ComputerLevels[i];
    o.AdvancedStrategy[i + 2] = g.AdvancedStrategy[i] != 0;
  }
  // A loaded game is played from seat 1, never as a demonstration.
  o.DemoMode = false;
  o.BlitzMode = false;
}

void ApplyRules(const SavedGame& g, RuleSet& rules) {
  rules.LetterCount = g.LetterCount;
  rules.StartColumn = g.StartColumn;
  rules.StartRow = g.StartRow;
  rules.LengthBonus = g.LengthBonus;
  rules.PremiumMultiplier = g.PremiumMultiplier;
  rules.LetterValue = g.LetterValue;
  rules.HighValueLetters = ComputeHighValueLetters(rules.LetterValue);
}

void ApplySeats(const SavedGame& g, GameState& s) {
  for (int n = 1; n <= kMaxSeats; ++n) {
    Seat& seat = s.Seats[n];
    // Seats past PlayerCount are hidden but keep their old name and score.
    seat.Shown = n <= g.PlayerCount;
    seat.PlayedMark = seat.ReportedEnd = seat.RackLabelShown = false;
    if (n > g.PlayerCount) continue;
    seat.Name = g.Names[n];
    seat.Score = g.Scores[n];
  }
  // The rack text of each seat from 2 to kScratchSeat is cleared first. The saved text is then
  // set, and the letters of any present rack slots are appended after it.
  for (int n = 2; n <= kScratchSeat; ++n) {
    s.RackText[n].clear();
    if (n <= g.PlayerCount && g.HasRackTexts()) s.RackText[n] = g.RackText[n];
    if (n <= g.PlayerCount && g.HasSeatRacks())
      for (const RackSlot& slot : g.SeatRacks[n])
        if (slot.Present) s.RackText[n] += kRackAlphabet[slot.Code];
  }
}

void ApplyRack(Game& game, const SavedGame& g, bool replay) {
  game.rackHome = kRackHomeLeft;
  for (int i = 1; i <= 7; ++i) {
    RackTile& t = game.tiles[i];
    t.Left = kRackHomeLeft[i];
    t.Top = kRackTop;
    t.Selected = false;
    t.BlankLetter = ' ';
    // The saved slot is read first; replay then overrides both presence and code.
    bool present = g.LocalRack[i - 1].Present;
    t.Code = g.LocalRack[i - 1].Code;
    if (replay) {
      // In replay, each slot takes the next bag tile and advances TilesDrawn. For example, a bag
      // of 100 with TilesDrawn at 98 fills slots 1 and 2, leaves 3..7 empty and ends at 100.
      present = game.state.TilesDrawn < static_cast<int>(game.bag.size());
      if (present) t.Code = game.bag[static_cast<std::size_t>(game.state.TilesDrawn++)].Code;
    }
    // The value is looked up even for an empty slot, using whatever code it holds.
    t.Value = game.rules.LetterValue[t.Code];
    t.Visible = present;
    t.EmptySlot = !present;
  }
  // Slots 8..14 are hidden whatever the saved game holds.
  for (int i = 8; i <= 14; ++i) game.tiles[i].Visible = false;
}

void ApplyClock(Game& game) {
  GameOptions& o = game.options;
  GameState& s = game.state;
  s.TimerOn = false;
  for (int n = 1; n <= kMaxSeats; ++n) {
    s.ClockLabel[n] = Game::TimeText(s.SeatClocks[n]);
    // Per-seat clock labels show only under a whole-game clock that is on.
    s.ClockLabelShown[n] = o.WholeGameClock && o.ClockOn && n <= s.PlayerCount;
  }
  if (!o.ClockOn) return;
  if (o.WholeGameClock) o.ClockRemainingMs = s.SeatClocks[s.LocalSeat];
  s.ChronoText = Game::TimeText(o.WholeGameClock ? o.ClockRemainingMs : o.ClockTimeMs);
  // In duplicate mode everyone plays at once, so the clock starts even when it is not the local
  // seat's turn. It never starts once the game is over.
  bool runs = (s.CurrentSeat == s.LocalSeat || o.DuplicateMode) && !s.GameOver;
  if (runs) game.StartTurnClock();
}

}  // namespace

SavedGame CaptureGame(const Game& game) {
  const GameState& s = game.state;
  SavedGame g;
  CaptureOptions(game.options, g);
  g.GameStartTime = s.GameStartTime;
  for (int n = 1; n <= kMaxSeats; ++n) g.SeatClocks[n] = s.SeatClocks[n];
  g.PlayerCount = s.PlayerCount;
  g.GameOver = s.GameOver;
  g.MaxTotal = game.round.MaxTotal();
  g.LetterCount = game.rules.LetterCount;
  g.StartColumn = game.rules.StartColumn;
  g.StartRow = game.rules.StartRow;
  g.LengthBonus = game.rules.LengthBonus;
  g.TilesDrawn = s.TilesDrawn;
  g.CurrentSeat = s.CurrentSeat;
  for (int n = 1; n <= s.PlayerCount && n <= kMaxSeats; ++n) {
    // The name is cut to kSavedNameBytes as Latin-1 bytes and then converted back, so the limit
    // counts Latin-1 characters rather than UTF-8 bytes.
    g.Names[n] = Latin1ToUtf8(Utf8ToLatin1(s.Seats[n].Name).substr(0, kSavedNameBytes));
    g.Scores[n] = s.Seats[n].Score;
    // Seat 1 is the local seat, and its rack is saved through LocalRack below instead.
    g.RackText[n] = n >= 2 ? CleanRackText(s.RackText[n]) : "";
    g.SeatRacks[n] = n >= 2 ? RackOfText(s.RackText[n]) : SavedRack{};
  }
  g.MovesPlayed = s.MovesPlayed;
  g.PremiumMultiplier = game.rules.PremiumMultiplier;
  g.LetterValue = game.rules.LetterValue;
  g.board = game.board;
  for (int i = 1; i <= 7; ++i) g.LocalRack[i - 1] = {game.tiles[i].Code, !game.tiles[i].EmptySlot};
  g.Bag = game.bag;
  return g;
}

void ApplySavedGame(Game& game, const SavedGame& g, bool replay) {
  GameState& s = game.state;
  // The clock is stopped before any state changes; ApplyClock decides at the end whether it runs
  // again.
  game.StopClock();
  ApplyOptions(g, game.options);
  ApplyRules(g, game.rules);
  s.GameStartTime = g.GameStartTime;
  s.PlayerCount = g.PlayerCount;
  s.CurrentSeat = g.CurrentSeat;
  s.FirstSeat = 1;
  s.LocalSeat = 1;
  s.GameRunning = true;
  s.GameOver = g.GameOver;
  s.SpectatorMode = false;
  s.ExchangeMode = false;
  s.ExchangeCount = 0;
  s.TilesLaid = 0;
  s.PassCount = 0;
  s.KeyColumn = s.KeyRow = 0;
  s.MovesPlayed = g.MovesPlayed;
  s.TilesDrawn = g.TilesDrawn;
  for (int n = 1; n <= kMaxSeats; ++n) s.SeatClocks[n] = g.SeatClocks[n];
  ApplySeats(g, s);
  // Round totals are rebuilt from the saved maximum and move count instead of being replayed move
  // by move.
  game.round.Reset(game.Text("coupsjoues"));
  game.round.AddToMax(g.MaxTotal, g.MovesPlayed, game.Text("coupsjoues"));
  game.ScoreToBeatText.clear();
  game.board = g.board;
  game.bag = g.Bag;
  // Replay restarts the turn clock in full, shows seat 1's saved score as the target and zeroes
  // it. The board is reset after the saved board has been copied in.
  if (replay) {
    game.options.ClockRemainingMs = game.options.ClockTimeMs;
    game.ScoreToBeatText = "Score \xC3\xA0 battre : " + std::to_string(s.Seats[1].Score);
    s.Seats[1].Score = 0;
    game.ResetBoard();
  }
  // This must follow the bag and TilesDrawn assignments, because replay draws from them.
  ApplyRack(game, g, replay);
  ApplyClock(game);
  game.view().Changed(kViewAll);
}

}  // namespace mobrix
