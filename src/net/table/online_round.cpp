#include "mobrix/net/online_round.h"

#include <QTimer>
#include <algorithm>
#include <cctype>
#include <cstdio>

#include "mobrix/ai/choice.h"
#include "mobrix/ai/lay_candidate.h"
#include "mobrix/net/game_blocks.h"

namespace mobrix::net {
namespace {

// Rounds in a row in which nobody could lay a tile before the rounds stop:
// the tiles left cannot make a word.
constexpr int kRoundsWithoutMove = 10;

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

SeatResult NoEntry() {
  SeatResult r;
  r.Score = kNoEntryScore;
  r.Word = "---";
  return r;
}

SeatResult PassEntry(const MoveBlock& move) {
  SeatResult r;
  r.Move = move;
  r.Word = "---";
  return r;
}

int TilesOnBoard(const MoveBlock& move) {
  return static_cast<int>(std::count_if(move.begin(), move.end(), [](const TilePlacement& p) { return p.OnBoard(); }));
}

// The main word of the move just checked, named from its first square.
void TakeWord(const Board& board, const LastWordInfo& w, SeatResult& r) {
  int x = w.Column, y = w.Row;
  const int dx = w.Down ? 0 : 1, dy = w.Down ? 1 : 0;
  while (Board::Inside(x - dx, y - dy) && board.At(x - dx, y - dy).Occupied) x -= dx, y -= dy;
  r.Word = Upper(w.Word);
  r.Column = static_cast<std::uint8_t>(x);
  r.Row = static_cast<std::uint8_t>(y);
  r.Direction = w.Down;
}

// Lays a checked placement with the common rack's own tiles, as a person would.
bool LayPlacement(Game& game, const MoveBlock& move) {
  std::array<bool, 8> used{};
  for (const TilePlacement& p : move) {
    if (!p.OnBoard()) continue;
    const std::uint8_t code = p.Blank ? kBlankCode : p.Code;
    int tile = 0;
    for (int t = 1; t <= 7 && !tile; ++t) {
      const RackTile& r = game.tiles[t];
      if (!used[t] && !r.EmptySlot && !r.OnBoard() && r.Code == code) tile = t;
    }
    if (!tile || !game.LayTile(tile, p.Column(), p.Row())) return false;
    used[tile] = true;
    if (p.Blank) game.SetBlankLetter(tile, static_cast<char>('a' + p.Code));
  }
  return true;
}

// Every tile of the rack not on the board, shown or hidden.
void ShowRack(Game& game, bool shown) {
  for (int i = 1; i <= 7; ++i) game.tiles[i].Visible = shown && !game.tiles[i].EmptySlot;
  game.view().Changed(kViewRack);
}

void ClearMarks(Game& game) {
  for (Seat& seat : game.state.Seats) seat.PlayedMark = false;
  game.view().Changed(kViewScores);
}

std::string Padded(std::string text, std::size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

}  // namespace

// --- entries ---

EntryCheck CheckEntry(Game& game, const MoveBlock& move) {
  const int laid = TilesOnBoard(move);
  if (laid == 0) return {PassEntry(move), ""};
  std::array<int, 27> rack{};
  for (int t = 1; t <= 7; ++t)
    if (!game.tiles[t].EmptySlot) ++rack[game.tiles[t].Code % 27];
  for (const TilePlacement& p : move)
    if (p.OnBoard() && --rack[p.Blank ? kBlankCode : p.Code] < 0)
      return {std::nullopt, "an entry with a tile not on the rack"};
  // The check runs on the game's own board and records, which are put back.
  const Board board = game.board;
  const auto tiles = game.tiles;
  const GameState state = game.state;
  game.TakeBackTiles();
  EntryCheck check;
  if (auto problem = MoveBlockProblem(game, move)) check.Problem = *problem;
  if (check.Problem.empty()) {
    for (const TilePlacement& p : move) {
      if (!p.OnBoard()) continue;
      BoardCell& c = game.board.At(p.Column(), p.Row());
      c.Occupied = 1;
      c.Shown = static_cast<char>('a' + p.Code);
      c.Value = p.Blank ? 0 : game.rules.LetterValue[p.Code];
    }
    const bool firstOfOne = game.state.MovesPlayed == 0 && laid == 1;
    game.EvaluateOnly = game.QuietWords = true;
    game.EvaluatedScore = 0;
    const bool valid = !firstOfOne && game.StartSquareOccupied() && game.ValidateMove();
    game.EvaluateOnly = game.QuietWords = false;
    if (valid) {
      SeatResult r;
      r.Move = move;
      r.Score = game.EvaluatedScore;
      TakeWord(game.board, game.state.LastWord, r);
      check.Result = r;
    } else {
      check.Problem = "an entry that is not a valid move";
    }
  }
  game.board = board;
  game.tiles = tiles;
  game.state = state;
  return check;
}

SeatResult LocalEntry(const Game& game, const MoveBlock& move) {
  const LastWordInfo& w = game.state.LastWord;
  if (TilesOnBoard(move) == 0 || w.Word == "---" || !w.Column) return PassEntry(move);
  SeatResult r;
  r.Move = move;
  r.Score = game.state.LastMoveScore;
  TakeWord(game.board, w, r);
  return r;
}

RoundRow EntryRow(const Game& game, int seat, const SeatResult& entry) {
  RoundRow row{game.SeatName(seat), "---", "", std::max(entry.Score, 0)};
  if (entry.Score < 0 || entry.Column == 0) return row;
  row.Word = Upper(entry.Word);
  row.Position = Game::PositionText(entry.Column, entry.Row, entry.Direction != 0);
  return row;
}

// --- the host's round ---

OnlineRound::OnlineRound(Game& game, Send sendToAll, Present seatPresent, QObject* parent)
    : QObject(parent), game_(game), send_(std::move(sendToAll)), present_(std::move(seatPresent)) {}

void OnlineRound::Start() {
  seatResults_.fill(NoEntry());
  ClearMarks(game_);
  open_ = true;
  redrawnRack_ = false;
  if (game_.options.ClockOn) game_.StartTurnClock();
}

void OnlineRound::TakeOwnEntry(const MoveBlock& move) {
  if (open_) Accept(1, LocalEntry(game_, move));
}

std::optional<std::string> OnlineRound::TakeEntry(int seat, const DuplicateEntry& entry) {
  const GameState& s = game_.state;
  if (entry.Seat != seat) return "an entry for seat " + std::to_string(entry.Seat);
  if (!open_ || !s.GameRunning || s.GameOver) return std::string("an entry outside a round");
  if (s.Seats[seat].PlayedMark) return std::string("a second entry for the round");
  EntryCheck check = CheckEntry(game_, entry.Result.Move);
  if (!check.Result) return check.Problem;
  Accept(seat, *check.Result);
  return std::nullopt;
}

void OnlineRound::Accept(int seat, const SeatResult& entry) {
  seatResults_[static_cast<std::size_t>(seat)] = entry;
  game_.state.Seats[seat].PlayedMark = true;
  game_.view().Changed(kViewScores);
  send_(msg::EntryArrived{static_cast<std::uint8_t>(seat)});
  ResolveWhenComplete();
}

void OnlineRound::SeatLeft() {
  if (open_) ResolveWhenComplete();
}

// Resolved from the event loop, once the message or command that completed
// the round has been wholly handled.
void OnlineRound::ResolveWhenComplete() {
  if (resolving_ || !Complete()) return;
  resolving_ = true;
  QTimer::singleShot(0, this, [this] {
    resolving_ = false;
    if (open_ && Complete()) ResolveOnlineRound();
  });
}

// A seat whose player has left has no entry to wait for.
bool OnlineRound::Complete() const {
  for (int seat = 1; seat <= game_.state.PlayerCount; ++seat)
    if (present_(seat) && !game_.state.Seats[seat].PlayedMark) return false;
  return true;
}

// The best entry; a later seat wins equal scores, and no move is never kept.
int OnlineRound::RetainedSeat() const {
  int retained = 0;
  std::int32_t best = 0;
  for (int seat = 1; seat <= game_.state.PlayerCount; ++seat) {
    const std::int32_t score = seatResults_[static_cast<std::size_t>(seat)].Score;
    if (score >= 0 && score >= best) best = score, retained = seat;
  }
  return retained;
}

void OnlineRound::ResolveOnlineRound() {
  open_ = false;
  Game& g = game_;
  std::vector<RoundRow> rows = CountEntries();
  g.TakeBackTiles();  // the host's own entry leaves the board
  g.state.ExchangeMode = false;
  const int seat = RetainedSeat();
  std::int32_t score = seat ? seatResults_[static_cast<std::size_t>(seat)].Score : kNoEntryScore;
  RoundRow retained = seat ? rows[static_cast<std::size_t>(seat - 1)] : RoundRow{};
  if (g.options.AlwaysPlayComputerWord) {
    SearchComputerMove();
    retained = g.ComputerRow();
    retained.Player = g.Text("ordi");
    rows.push_back(retained);
    score = g.DuplicateComputerMove.Score;
  }
  g.round.SetRows(rows);
  if (score < -199) return VoidRound();
  const bool laid = score >= 1 && LayRetained(g.options.AlwaysPlayComputerWord ? 0 : seat);
  if (laid) g.round.NotePlayedRound();
  else Redraw();
  g.round.AddToMax(laid ? score : 0, g.state.MovesPlayed, g.Text("coupsjoues"));
  g.ShowRoundTable();
  if (laid) {
    g.AppendMoveList(g.Text("coupretenu"));
    g.AppendMoveList(retained.Word + ": " + std::to_string(score) + "  " + retained.Position);
    g.AppendMoveList(kSeparatorLine);
  }
  SendOutcome(laid, score, retained.Word, retained.Position);
  CloseRound(laid);
}

// Each seat keeps what its own entry was worth; a seat that did not play
// has no move.
std::vector<RoundRow> OnlineRound::CountEntries() {
  GameState& s = game_.state;
  std::vector<RoundRow> rows;
  for (int seat = 1; seat <= s.PlayerCount; ++seat) {
    SeatResult& entry = seatResults_[static_cast<std::size_t>(seat)];
    if (!s.Seats[seat].PlayedMark) entry = NoEntry();
    if (entry.Score > 0) s.Seats[seat].Score += entry.Score;
    rows.push_back(EntryRow(game_, seat, entry));
  }
  return rows;
}

// The game has ended, or the round table waits for its button.
void OnlineRound::CloseRound(bool laid) {
  if (game_.state.GameOver) {
    emit gameOver();
    return;
  }
  ClearMarks(game_);
  emit tableShown();
  if (laid) game_.view().ShowMessage(game_.Text("coupsrecus"));
}

// The computer's own move of the round, searched on the board as it was
// before anybody laid a tile.
void OnlineRound::SearchComputerMove() {
  Game& g = game_;
  g.ComputerMove = CandidateMove{};
  g.ComputerMove.Score = -1;
  g.DuplicateComputerMove = CandidateMove{};
  for (int i = 0; i < 5; ++i) g.DuplicateComputerMove.Letters[static_cast<std::size_t>(i)] = '-';
  if (!g.computerDictionary) return;
  if (graphVersion_ != g.dictionaryVersion) {
    generator_.UseDictionary(*g.computerDictionary);
    graphVersion_ = g.dictionaryVersion;
  }
  const auto& moves = generator_.FindMoves(g.board, g.rules, LocalRackText(g), g.options.MaxLettersPerMove);
  if (moves.empty()) return;
  g.ComputerMove = moves.front();
  const int chosen = ChooseMove(moves, g.options.ComputerLevelIndex[2], g.options.AdvancedStrategy[2], g.BagLeft(),
                                g.rules.HighValueLetters, g.random());
  if (chosen >= 0) g.DuplicateComputerMove = moves[static_cast<std::size_t>(chosen)];
}

// Lays the retained move (seat 0: the computer's) and commits it as the
// round's move: fixed, the rack refilled and hidden, the draw rules applied.
bool OnlineRound::LayRetained(int seat) {
  Game& g = game_;
  GameState& s = g.state;
  const bool ok = seat == 0 ? LayCandidate(g, g.DuplicateComputerMove)
                            : LayPlacement(g, seatResults_[static_cast<std::size_t>(seat)].Move);
  retained_ = PlacementOfLocalRack(g);
  const std::uint16_t before = s.MovesPlayed;
  if (ok) {
    s.CurrentSeat = s.LocalSeat;
    g.ApplyingRetainedMove = true;
    g.PlayMove();
    g.ApplyingRetainedMove = false;
  }
  if (s.MovesPlayed != before) return true;
  g.TakeBackTiles();
  return false;
}

// Nobody scored: the whole rack goes back for new tiles. With the bag empty,
// or after many such rounds in a row, the tiles left cannot make a word and
// the rounds stop.
void OnlineRound::Redraw() {
  Game& g = game_;
  if (g.BagLeft() == 0 || g.round.NoteVoidRound() >= kRoundsWithoutMove) {
    g.round.End(g.Text("plusdecoup"));
    g.state.GameOver = true;
    return;
  }
  g.ExchangeWholeRack();
  g.round.NoteRedraw();
  redrawnRack_ = true;
}

// No seat sent a move: the round does not count, no table is shown, and the
// next one starts at once with a new rack.
void OnlineRound::VoidRound() {
  Game& g = game_;
  g.view().ShowMessage(g.Text("retirage"));
  g.AppendMoveList(g.Text("retirage"));
  g.AppendMoveList(kSeparatorLine);
  Redraw();
  SendOutcome(false, kNoEntryScore, "", "");
  if (g.state.GameOver) {
    g.AppendMoveList(g.round.EndReason());
    emit gameOver();
    return;
  }
  ClearMarks(g);
  g.round.OpenTable();
  g.StartNextRound();
}

// "\[", "\y", "\J", the "coupretenu" text and every seat's score, then the
// new rack when it was drawn again.
void OnlineRound::SendOutcome(bool laid, std::int32_t retainedScore, const std::string& word,
                              const std::string& position) {
  Game& g = game_;
  const GameState& s = g.state;
  if (g.options.AlwaysPlayComputerWord) send_(msg::ComputerMove{g.DuplicateComputerMove});
  RoundState round = MakeRoundState(g);
  for (int seat = 1; seat <= s.PlayerCount; ++seat)
    round.Results[static_cast<std::size_t>(seat - 1)] = seatResults_[static_cast<std::size_t>(seat)];
  send_(msg::Round{round});
  if (laid) {
    send_(msg::LaidMove{retained_});
    send_(msg::MoveText{g.Text("coupretenu") + "," + word + ": " + std::to_string(retainedScore) + " " +
                        Padded(position, 5) + ","});
  }
  for (int seat = 1; seat <= s.PlayerCount; ++seat)
    send_(msg::Score{static_cast<std::uint8_t>(seat), s.Seats[seat].Score});
  if (redrawnRack_) send_(msg::NextRack{round.Rack});
  if (g.round.RedrawHappened()) send_(msg::Redrawn{});
  redrawnRack_ = false;
}

void OnlineRound::Launch() {
  seatResults_.fill(NoEntry());
  ClearMarks(game_);
  open_ = true;
  send_(msg::RoundLaunched{});
  ResolveWhenComplete();
}

// --- a client's round ---

RoundFollower::RoundFollower(Game& game, Send sendToHost, QObject* parent)
    : QObject(parent), game_(game), send_(std::move(sendToHost)) {}

void RoundFollower::SendEntry(const MoveBlock& move) {
  DuplicateEntry entry;
  entry.Seat = game_.state.LocalSeat;
  entry.Result = LocalEntry(game_, move);
  send_(msg::Entry{entry});
}

bool RoundFollower::Handle(const Message& message, std::string& problem) {
  // "\@" holds only for the "\=" that follows it.
  const bool keepsRedraw = std::holds_alternative<msg::Redrawn>(message) ||
                           std::holds_alternative<msg::RoundLaunched>(message) ||
                           std::holds_alternative<msg::EntryArrived>(message) ||
                           std::holds_alternative<msg::Sound>(message) || std::holds_alternative<msg::Beep>(message);
  if (!keepsRedraw) redrawn_ = false;
  if (std::holds_alternative<msg::Deal>(message)) {
    game_.round.Reset(game_.Text("coupsjoues"));
    ClearMarks(game_);
    return false;
  }
  if (!game_.options.DuplicateMode) return false;
  if (const auto* arrived = std::get_if<msg::EntryArrived>(&message)) {
    game_.state.Seats[arrived->Seat].PlayedMark = true;
    game_.view().Changed(kViewScores);
  } else if (const auto* computer = std::get_if<msg::ComputerMove>(&message)) {
    game_.DuplicateComputerMove = computer->Move;
  } else if (const auto* round = std::get_if<msg::Round>(&message)) {
    TakeRound(round->State, problem);
  } else if (const auto* laid = std::get_if<msg::LaidMove>(&message)) {
    if (auto why = MoveBlockProblem(game_, laid->Move)) problem = *why;
    else LayMoveBlock(game_, laid->Move);
  } else if (const auto* rack = std::get_if<msg::NextRack>(&message)) {
    PutLocalRack(game_, rack->Rack);
    ShowRack(game_, false);
  } else if (std::holds_alternative<msg::Redrawn>(message)) {
    redrawn_ = true;
  } else if (std::holds_alternative<msg::RoundLaunched>(message)) {
    Launched();
  } else {
    return false;
  }
  return true;
}

// The round's outcome: this seat's entry leaves the board, the next rack
// arrives hidden, and the round table waits for the host's "\=".
bool RoundFollower::TakeRound(const RoundState& round, std::string& problem) {
  Game& g = game_;
  GameState& s = g.state;
  if (round.TilesDrawn < s.TilesDrawn || round.MovesPlayed < s.MovesPlayed) {
    problem = "a round that goes back in the game";
    return false;
  }
  s.TilesDrawn = round.TilesDrawn;
  s.MovesPlayed = round.MovesPlayed;
  s.GameOver = round.GameOver;
  s.PassCount = 0;
  g.TakeBackTiles();
  s.ExchangeMode = false;
  PutLocalRack(g, round.Rack);
  ShowRack(g, false);
  ClearMarks(g);
  g.view().Changed(kViewBag | kViewBoard);
  std::int32_t best = kNoEntryScore;
  std::vector<RoundRow> rows = RoundRows(round.Results, best);
  if (best < -199) {
    Later([&g] { g.view().ShowMessage(g.Text("retirage")); });
    g.AppendMoveList(g.Text("retirage"));
    g.AppendMoveList(kSeparatorLine);
    if (!s.GameOver) g.round.OpenTable();
    return true;
  }
  g.round.AddToMax(best, s.MovesPlayed, g.Text("coupsjoues"));
  g.round.SetRows(std::move(rows));
  const bool seated = s.LocalSeat >= 1 && s.LocalSeat <= kMaxSeats && !s.SpectatorMode;
  if (seated && round.Results[static_cast<std::size_t>(s.LocalSeat - 1)].Score > 0)
    Later([&g] { g.view().ShowMessage(g.Text("coupsrecus")); });
  g.ShowRoundTable();
  return true;
}

// The round table's rows, and the round's best score (the computer's with
// AlwaysPlayComputerWord).
std::vector<RoundRow> RoundFollower::RoundRows(const SeatResults& results, std::int32_t& best) const {
  std::vector<RoundRow> rows;
  for (int seat = 1; seat <= game_.state.PlayerCount && seat <= kMaxSeats; ++seat) {
    const SeatResult& entry = results[static_cast<std::size_t>(seat - 1)];
    rows.push_back(EntryRow(game_, seat, entry));
    best = std::max(best, entry.Score);
  }
  if (game_.options.AlwaysPlayComputerWord) {
    RoundRow row = game_.ComputerRow();
    row.Player = game_.Text("ordi");
    rows.push_back(row);
    best = game_.DuplicateComputerMove.Score;
  }
  return rows;
}

void RoundFollower::Launched() {
  bool redrawn = false;
  game_.round.CloseTable(redrawn);
  ClearMarks(game_);
  ShowRack(game_, true);
  if (game_.options.ClockOn && !game_.state.SpectatorMode) game_.StartTurnClock();
  const bool again = redrawn_;
  redrawn_ = false;
  Later([this, again] {
    game_.view().ShowMessage(game_.Text("launchedturn"));
    if (again) game_.view().ShowMessage(game_.Text("retirage2"));
  });
  emit roundLaunched();
}

// A message box waits for the player: it is opened from the event loop, once
// the message that asked for it has been wholly applied.
void RoundFollower::Later(std::function<void()> step) { QTimer::singleShot(0, this, std::move(step)); }

}  // namespace mobrix::net
