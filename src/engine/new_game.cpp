/*
 * Starts and clears games: NewGame reads the rule set before touching anything and returns false
 * when it cannot be used, then resets the state, applies the rules, fills and shuffles the bag,
 * deals the racks, picks the first seat and hands over the first turn. ResetBoard is shared by
 * NewGame and ClearGame. The order of the dealing steps matters: DealLocalRack takes bag[0..6]
 * without moving TilesDrawn, ChooseFirstSeat then sets TilesDrawn past those tiles (or back to 0),
 * and DealOtherSeats deals from there.
 */
#include <algorithm>
#include <optional>

#include "mobrix/engine/game.h"

namespace mobrix {

void Game::ResetBoard() {
  state.SpectatorMode = false;
  state.TilesDrawn = 0;
  state.MovesPlayed = 0;
  state.GameOver = false;
  // Only computer seats 2..4 have a rack label to hide.
  for (int s = 2; s <= kMaxSeats; ++s) state.Seats[s].RackLabelShown = false;
  board.Clear();
  state.LastMoveSquares.clear();
  for (int i = 1; i <= 7; ++i) tiles[i].Selected = false;
}

void Game::ClearGame() {
  StopClock();
  ResetBoard();
  for (int i = 1; i <= 7; ++i) tiles[i].Visible = false;
  state.GameRunning = false;
  round.Reset(Text("coupsjoues"));
  for (int s = 1; s <= state.PlayerCount && s <= kMaxSeats; ++s) state.Seats[s].Shown = false;
  state.MoveList.clear();
  state.History.clear();
  view_->Changed(kViewAll);
}

// The rule set is read before anything is reset: a file that cannot be used
// leaves the game on screen as it was, with the reason shown.
bool Game::NewGame() {
  std::optional<RuleSetFile> file = ReadRuleSet();
  if (!file) return false;
  StopClock();
  state.GameStartTime = time_.NowDateTime();
  state.PassCount = 0;
  state.KeyColumn = state.KeyRow = 0;
  for (auto& seat : state.Seats) seat.Score = 0;
  state.GameOver = false;
  // Seats 2..5 get seven blanks, the scratch seat included; DealOtherSeats later overwrites seats
  // 2..PlayerCount.
  for (int s = 2; s <= kScratchSeat; ++s) state.RackText[s] = std::string(7, ' ');
  state.GameRunning = true;
  state.TilesLaid = 0;
  state.ExchangeMode = false;
  state.ExchangeCount = 0;
  bag.clear();
  state.MoveList.clear();
  round.Reset(Text("coupsjoues"));
  state.History.clear();
  ScoreToBeatText.clear();
  ResetBoard();
  ApplyRuleSet(*file);
  // Edited rules override what ApplyRuleSet just read from the file.
  if (EditedRules) {
    rules.LetterCount = EditedRules->LetterCount;
    rules.FileLetterValue = EditedRules->FileLetterValue;
    rules.FileLengthBonus = EditedRules->FileLengthBonus;
    rules.PremiumMultiplier = EditedRules->PremiumMultiplier;
  }
  // Current values restart from the file's values at every new game, so changes made during the
  // previous game are dropped.
  rules.LetterValue = rules.FileLetterValue;
  rules.LengthBonus = rules.FileLengthBonus;
  ComputeHighValueLetters();
  view_->Changed(kViewAll);

  if (!options.OnlineGame) NameLocalSeats();
  if (options.RandomWalls) PlaceRandomWalls();
  // The reseed comes before FillBag so the shuffle uses a fresh seed; a scripted source ignores
  // it.
  random_.Reseed();
  // Must run before FillBag: with a rule set of 3 blanks, a local game of 2 or more players puts
  // only 2 in the bag.
  if (!options.OnlineGame && state.PlayerCount > 1)
    rules.LetterCount[kBlankCode] = std::min<std::uint8_t>(rules.LetterCount[kBlankCode], 2);
  FillBag();
  DealLocalRack();
  ChooseFirstSeat();
  ResetSeatClocks();
  DealOtherSeats();
  for (int s = 1; s <= kMaxSeats; ++s) {
    // In a demonstration FirstSeat is 2, so seat 1 stays hidden.
    state.Seats[s].Shown = s >= state.FirstSeat && s <= state.PlayerCount;
    state.Seats[s].ReportedEnd = false;
    state.Seats[s].PlayedMark = false;
  }
  if (options.TournamentChosen) SaveChallengeFile();
  // A local game starts its clock once the first turn is handed over, so
  // that no time runs under the announcement nor during a computer's turn.
  if (options.BlitzMode) StartTurnClock();
  if (!options.OnlineGame && options.DuplicateMode && !options.ComputerThinksAfterHuman) StartDuplicateSearch();
  if (options.OnlineGame) SendGameToClients();
  if (options.BlitzMode) state.CurrentSeat = 1;
  view_->Changed(kViewAll);
  // An online game stops here; the first turn is not announced locally.
  if (options.OnlineGame) return true;
  AnnounceFirstSeat();
  return true;
}

void Game::FillBag() {
  // Each code 0..26 is pushed LetterCount times with a random key in [0, 3000050); sorting by key
  // shuffles the bag, and equal keys keep code order.
  for (int code = 0; code < 27; ++code)
    for (int n = 0; n < rules.LetterCount[code]; ++n)
      bag.push_back({static_cast<std::uint8_t>(code), random_.Uniform(3000050)});
  std::stable_sort(bag.begin(), bag.end(), [](const BagEntry& a, const BagEntry& b) { return a.Key < b.Key; });
}

// A local duplicate game is played from the person's seat throughout.
void Game::ChooseFirstSeat() {
  if (options.DemoMode) {
    state.TilesDrawn = 0;
    state.FirstSeat = 2;
    state.CurrentSeat = 2;
    return;
  }
  // A bag of 5 tiles gives dealt 5, the tiles DealLocalRack took.
  int dealt = std::min<int>(7, static_cast<int>(bag.size()));
  // In duplicate mode TilesDrawn stays 0 so DealOtherSeats hands every seat the same first tiles.
  state.TilesDrawn = options.DuplicateMode ? 0 : dealt;
  state.FirstSeat = 1;
  if (options.OnlineGame) state.CurrentSeat = static_cast<std::uint8_t>(state.PlayerCount);
  else if (options.DuplicateMode) state.CurrentSeat = state.LocalSeat;
  else state.CurrentSeat = static_cast<std::uint8_t>(1 + random_.Uniform(state.PlayerCount));
}

void Game::NameLocalSeats() {
  state.Seats[1].Name = settings.PlayerName.empty() ? Text("form1_editnom_text") : settings.PlayerName;
  // All computer seats 2..4 are named, whatever the player count.
  for (int seat = 2; seat <= kMaxSeats; ++seat) state.Seats[seat].Name = ComputerSeatName(seat - 1, seat);
}

void Game::PlaceRandomWalls() {
  // Thirteen tries on squares 1..12 of each axis; a try on the start square is skipped and two
  // tries may land on one square, so there are 13 walls at most.
  for (int i = 0; i < 13; ++i) {
    int a = random_.Uniform(12) + 1;
    int b = random_.Uniform(12) + 1;
    if (a == rules.StartColumn && b == rules.StartRow) continue;
    BoardCell& c = board.At(a, b);
    c.Kind = Wall;
    c.Fixed = 1;
    c.Shown = '*';
    c.Occupied = 0;
    view_->PlaySound(Sound::OverBlank);
  }
  view_->Changed(kViewBoard);
}

void Game::DealLocalRack() {
  for (int slot = 1; slot <= 7; ++slot) {
    RackTile& t = tiles[slot];
    t.Left = rackHome[slot];
    t.Top = kRackTop;
    t.Selected = false;
    t.BlankLetter = ' ';
    // With 5 tiles in the bag, slots 6 and 7 stay hidden and empty.
    bool available = static_cast<std::size_t>(slot - 1) < bag.size();
    // A demonstration has no local rack: the computers deal from the top.
    if (options.DemoMode || !available) {
      t.Visible = false;
      t.EmptySlot = true;
      continue;
    }
    t.Code = bag[slot - 1].Code;
    t.Value = rules.LetterValue[t.Code];
    t.Visible = true;
    t.EmptySlot = false;
  }
}

void Game::DealOtherSeats() {
  for (int seat = 2; seat <= state.PlayerCount; ++seat) {
    // Duplicate and blitz deal each seat from bag[0], giving all seats the same letters.
    if (options.DuplicateMode || options.BlitzMode) state.TilesDrawn = 0;
    std::string rack;
    // Dealing stops at the end of the bag, leaving a shorter rack.
    for (int n = 0; n < 7 && state.TilesDrawn < static_cast<int>(bag.size()); ++n)
      rack += kRackAlphabet[bag[state.TilesDrawn++].Code];
    state.RackText[seat] = rack;
  }
}

void Game::AnnounceFirstSeat() {
  if (options.DuplicateMode) {
    // Nobody plays first: every seat plays the same rack from the first round.
    state.CurrentSeat = state.LocalSeat;
    view_->Changed(kViewTurn);
    view_->ShowMessage(Text("duplicatestart"));
    // A duplicate game starts its clock here, after the announcement.
    if (options.ClockOn) StartTurnClock();
    return;
  }
  // The draw picked the seat before the one that plays first.
  state.CurrentSeat = static_cast<std::uint8_t>(SeatAfter(state.CurrentSeat, state.FirstSeat));
  if (!options.DemoMode && !options.SoloGame) {
    view_->Changed(kViewTurn);
    view_->ShowMessage(SeatName(state.CurrentSeat) + Text("gagnetirage"));
  }
  BeginTurn();
}

}  // namespace mobrix
