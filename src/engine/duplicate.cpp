// Local duplicate rounds: the person and one computer play the same rack;
// the better move is laid for both, and a void round is drawn again.
#include <cctype>

#include "mobrix/engine/game.h"

namespace mobrix {

namespace {

bool IsVowel(std::uint8_t code) {
  static const std::string kVowels = "AEIOUY";
  return code < 26 && kVowels.find(static_cast<char>('A' + code)) != std::string::npos;
}

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

void Game::StartDuplicateSearch() {
  if (computer_) computer_->StartRoundSearch();
}

void Game::WaitForComputer() {
  if (!options.DuplicateMode || options.OnlineGame || options.ComputerThinksAfterHuman) return;
  if (computer_) computer_->WaitForRoundSearch();
}

void Game::DuplicatePass() {
  if (options.OnlineGame) {
    // Online the pass is an entry of no move for 0 points.
    state.ExchangeMode = false;
    state.ExchangeCount = 0;
    state.LastWord = {"---", 0, 0, 0};
    state.LastMoveScore = 0;
    SubmitOnlineEntry();
    return;
  }
  WaitForComputer();
  // The window's events run during the wait: a time-out there may have
  // played this round already.
  if (!RoundTableWaits() && !state.GameOver) PlayMove();  // ExchangeMode makes it a pass
  state.ExchangeMode = false;
}

void Game::DuplicateTimeOut() {
  if (options.OnlineGame && state.Seats[state.LocalSeat].PlayedMark) return;
  state.ExchangeMode = true;
  DuplicatePass();
}

// The entry stays where it was laid, unfixed, until the host lays the
// round's retained move; a second Play is refused ("dejajoue").
void Game::SubmitOnlineEntry() {
  StopClock();
  RecordRackPlacement();
  state.Seats[state.LocalSeat].PlayedMark = true;
  view_->Changed(kViewScores | kViewClock);
  link_->SendDuplicateEntry();
}

void Game::ResolveLocalRound() {
  if (options.ComputerThinksAfterHuman && computer_) {
    Board withoutMove = board;
    for (int x = 1; x <= kBoardSize; ++x)
      for (int y = 1; y <= kBoardSize; ++y) {
        BoardCell& c = withoutMove.At(x, y);
        if (c.LaidThisTurn()) {
          c.Occupied = 0;
          c.Shown = ' ';
        }
      }
    computer_->SearchRoundNow(withoutMove);
  }
  round.AddToMax(ComputerMove.Score, state.MovesPlayed + 1, Text("coupsjoues"));
  state.Seats[2].Score += DuplicateComputerMove.Score;
  std::int32_t person = state.Seats[1].Score - seat1ScoreBefore_;
  std::int32_t computer = DuplicateComputerMove.Score;
  round.SetRows({PersonRow(person), ComputerRow()});  // read before either move is fixed
  if (person == 0 && computer == 0) {
    ResolveVoidRound();
  } else {
    round.NotePlayedRound();
    if (person <= computer && computer > 0) {
      TakeBackTiles();
      LayDuplicateComputerMove();
    }
  }
  view_->Changed(kViewScores | kViewBoard | kViewRack);
}

// Nobody could play: the round does not count and the rack is drawn again.
// With the bag empty no draw can change it, and when redraw after redraw
// gives nobody a move the tiles left cannot make a word: either way the
// rounds could only repeat, so the game ends.
void Game::ResolveVoidRound() {
  constexpr int kVoidRoundsToEnd = 10;
  TakeBackTiles();
  --state.MovesPlayed;
  int inARow = round.NoteVoidRound();
  if (BagLeft() == 0 || inARow >= kVoidRoundsToEnd) {
    round.End(Text("plusdecoup"));
    return;
  }
  view_->ShowMessage(Text("retirage"));
  ExchangeWholeRack();
}

// The computer's move laid with the common rack's own tiles, as it stands:
// it was scored when it was found.
void Game::LayDuplicateComputerMove() {
  const CandidateMove& m = DuplicateComputerMove;
  std::array<bool, 8> used{};
  int x = m.Column, y = m.Row;
  for (int i = 0; i < m.TileCount && Board::Inside(x, y); m.Direction ? ++y : ++x) {
    BoardCell& c = board.At(x, y);
    if (c.Fixed) continue;
    bool blank = m.BlankFlags[i] != 0;
    std::uint8_t code = blank ? kBlankCode : static_cast<std::uint8_t>(m.Letters[i] - 'a');
    for (int t = 1; t <= 7; ++t) {
      RackTile& tile = tiles[t];
      if (used[t] || tile.EmptySlot || tile.Code != code) continue;
      used[t] = true;
      tile.BlankLetter = blank ? static_cast<char>(m.Letters[i] - 'a' + 'A') : ' ';
      tile.Left = SquareLeft(x);
      tile.Top = SquareTop(y);
      tile.Visible = true;
      break;
    }
    c.Occupied = 1;
    c.Shown = m.Letters[i];
    c.Value = blank ? 0 : rules.LetterValue[code];
    ++i;
  }
}

// Every tile of the common rack goes back into the bag for new ones; the
// rack stays hidden as the round's new tiles do.
void Game::ExchangeWholeRack() {
  state.ExchangeCount = 0;
  for (int i = 1; i <= 7; ++i) {
    if (tiles[i].EmptySlot) continue;
    tiles[i].Visible = false;
    ++state.ExchangeCount;
  }
  ExchangeTiles(1, 7);
  for (int i = 1; i <= 7; ++i) tiles[i].Visible = false;
}

bool Game::ApplyDrawRules() {
  int attempts = 0;
  while (attempts < 1000) {
    ++attempts;
    int rackVowels = 0, rackConsonants = 0, rackBlanks = 0;
    for (int i = 1; i <= 7; ++i) {
      if (tiles[i].EmptySlot) continue;
      std::uint8_t code = tiles[i].Code;
      (code == kBlankCode ? rackBlanks : IsVowel(code) ? rackVowels : rackConsonants)++;
    }
    int bagVowels = 0, bagConsonants = 0, bagBlanks = 0;
    for (std::size_t e = static_cast<std::size_t>(state.TilesDrawn); e < bag.size(); ++e) {
      std::uint8_t code = bag[e].Code;
      (code == kBlankCode ? bagBlanks : IsVowel(code) ? bagVowels : bagConsonants)++;
    }
    int blanks = rackBlanks + bagBlanks;
    if ((rackVowels + bagVowels + blanks == 0) || (rackConsonants + bagConsonants + blanks == 0)) {
      state.GameOver = true;
      round.End(Text("nodrawleft"));
      return false;
    }
    int required = state.MovesPlayed <= 15 ? 2 : 1;
    bool needVowels = rackVowels + rackBlanks < required && required - rackVowels - 1 < bagVowels + bagBlanks;
    bool needConsonants =
        rackConsonants + rackBlanks < required && required - rackConsonants - 1 < bagConsonants + bagBlanks;
    if (!needVowels && !needConsonants) break;
    ExchangeWholeRack();
  }
  if (attempts > 1) round.NoteRedraw();
  return true;
}

// The computer's entry: its whole main word, read off a board with its tiles laid.
RoundRow Game::ComputerRow() const {
  const CandidateMove& m = DuplicateComputerMove;
  RoundRow row{SeatName(2), "---", "", m.Score};
  if (m.TileCount == 0 || !Board::Inside(m.Column, m.Row)) return row;
  Board trial = board;  // the computer searched the board without the person's tiles
  for (int cx = 1; cx <= kBoardSize; ++cx)
    for (int cy = 1; cy <= kBoardSize; ++cy)
      if (trial.At(cx, cy).LaidThisTurn()) trial.At(cx, cy).Occupied = 0;
  int x = m.Column, y = m.Row;
  for (int i = 0; i < m.TileCount && Board::Inside(x, y); m.Direction ? ++y : ++x) {
    BoardCell& c = trial.At(x, y);
    if (c.Occupied || c.Fixed) continue;
    c.Occupied = 1;
    c.Shown = m.Letters[i++];
  }
  const int dx = m.Direction ? 0 : 1, dy = m.Direction ? 1 : 0;
  x = m.Column;
  y = m.Row;
  while (Board::Inside(x - dx, y - dy) && trial.At(x - dx, y - dy).Occupied) x -= dx, y -= dy;
  std::string word;
  for (int cx = x, cy = y; Board::Inside(cx, cy) && trial.At(cx, cy).Occupied; cx += dx, cy += dy)
    word += trial.At(cx, cy).Shown;
  row.Word = Upper(word);
  row.Position = PositionText(x, y, m.Direction != 0);
  return row;
}

RoundRow Game::PersonRow(std::int32_t points) const {
  const LastWordInfo& w = state.LastWord;
  RoundRow row{SeatName(1), Upper(w.Word), "", points};
  if (w.Word == "---" || !w.Column) return row;
  // The recorded square is the first laid tile; the position names the word's first square.
  int x = w.Column, y = w.Row;
  const int dx = w.Down ? 0 : 1, dy = w.Down ? 1 : 0;
  while (Board::Inside(x - dx, y - dy) && board.At(x - dx, y - dy).Occupied) x -= dx, y -= dy;
  row.Position = PositionText(x, y, w.Down != 0);
  return row;
}

void Game::ShowRoundTable() {
  RoundTable table;
  table.Rows = round.Rows();  // one row per seat, in seat order
  // A local move list gives the computer's line before the person's; an
  // online one lists the seats in order.
  if (options.OnlineGame) {
    for (const RoundRow& row : table.Rows) AppendMoveList(DuplicateRound::ListLine(row));
  } else {
    for (auto row = table.Rows.rbegin(); row != table.Rows.rend(); ++row)
      AppendMoveList(DuplicateRound::ListLine(*row));
  }
  AppendMoveList(kSeparatorLine);
  if (round.Ended()) AppendMoveList(round.EndReason());
  // Only the host launches the next online round; a client's button only closes its table.
  const bool launches = !options.OnlineGame || state.LocalSeat == 1;
  table.Button = state.GameOver || !launches ? "OK" : "nextturn";
  if (!state.GameOver) round.OpenTable();
  view_->ShowRoundTable(table);
}

void Game::StartNextRound() {
  // A client's round waits for the host's word, whatever its table shows.
  if (options.OnlineGame && state.LocalSeat != 1) return;
  bool redrawn = false;
  if (!round.CloseTable(redrawn)) return;
  if (redrawn) view_->ShowMessage(Text("retirage2"));
  for (int i = 1; i <= 7; ++i) tiles[i].Visible = !tiles[i].EmptySlot;
  view_->Changed(kViewRack);
  if (!options.OnlineGame && !options.ComputerThinksAfterHuman) StartDuplicateSearch();
  if (options.ClockOn) StartTurnClock();
  if (options.OnlineGame) link_->SendRoundLaunched();
}

}  // namespace mobrix
