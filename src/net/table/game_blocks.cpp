/*
 * Converts between the game's own state and the blocks the network messages carry. It builds and
 * applies the setup block, reads and writes the local rack, and builds a placement from the tiles
 * on the board. It also checks and lays a received move, builds a round state and splits move-list
 * text into lines. Each function that writes into the game ends by marking the affected part of
 * the view as changed.
 */
#include "mobrix/net/game_blocks.h"

namespace mobrix::net {

SetupBlock MakeSetupBlock(const Game& game) {
  SetupBlock b;
  const GameOptions& o = game.options;
  b.BlitzMode = o.BlitzMode;
  b.PassAllowed = o.PassAllowed;
  b.MaxLettersPerMove = o.MaxLettersPerMove;
  b.LetterCount = game.rules.LetterCount;
  b.board = game.board;
  b.LetterValue = game.rules.LetterValue;
  b.PremiumMultiplier = game.rules.PremiumMultiplier;
  b.DuplicateMode = o.DuplicateMode;
  b.LengthBonus = game.rules.LengthBonus;
  b.StartColumn = game.rules.StartColumn;
  b.StartRow = game.rules.StartRow;
  b.TilesDrawn = game.state.TilesDrawn;
  b.MovesPlayed = game.state.MovesPlayed;
  b.GameOver = game.state.GameOver;
  b.CurrentSeat = game.state.CurrentSeat;
  b.JokerExchangeRule = o.JokerExchangeRule;
  b.WholeGameClock = o.WholeGameClock;
  b.AlwaysPlayComputerWord = o.AlwaysPlayComputerWord;
  // A Max total is carried only by a duplicate game; every other game sends 0.
  b.MaxTotal = o.DuplicateMode ? game.round.MaxTotal() : 0;
  return b;
}

void ApplySetupBlock(Game& game, const SetupBlock& b) {
  GameOptions& o = game.options;
  o.BlitzMode = b.BlitzMode;
  o.PassAllowed = b.PassAllowed;
  o.MaxLettersPerMove = b.MaxLettersPerMove;
  o.DuplicateMode = b.DuplicateMode;
  o.JokerExchangeRule = b.JokerExchangeRule;
  o.WholeGameClock = b.WholeGameClock;
  o.AlwaysPlayComputerWord = b.AlwaysPlayComputerWord;
  RuleSet& r = game.rules;
  r.LetterCount = b.LetterCount;
  // The received values also replace the file values.
  r.LetterValue = r.FileLetterValue = b.LetterValue;
  r.PremiumMultiplier = b.PremiumMultiplier;
  r.LengthBonus = r.FileLengthBonus = b.LengthBonus;
  r.StartColumn = b.StartColumn;
  r.StartRow = b.StartRow;
  // This runs after the letter values are in place, since it depends on them.
  game.ComputeHighValueLetters();
  game.board = b.board;
  game.state.TilesDrawn = b.TilesDrawn;
  game.state.MovesPlayed = b.MovesPlayed;
  game.state.GameOver = b.GameOver;
  // In blitz each table plays its own board, so the turn is always the local seat's.
  game.state.CurrentSeat = b.BlitzMode ? game.state.LocalSeat : b.CurrentSeat;
  game.state.GameRunning = true;
  // The rack may have been dealt before the letter values arrived.
  for (int i = 1; i <= 14; ++i) {
    RackTile& t = game.tiles[i];
    // Blanks are worth 0. Other tiles take their value by their code modulo 27.
    t.Value = t.IsBlank() ? 0 : r.LetterValue[t.Code % 27];
  }
  game.view().Changed(kViewAll);
}

RackBlock LocalRackBlock(const Game& game) {
  RackBlock rack{};
  for (int i = 1; i <= 7; ++i) {
    const RackTile& t = game.tiles[i];
    // A slot counts as present only while it holds a tile that is still on the rack.
    rack[i - 1] = {static_cast<std::uint8_t>(t.Code % 27), !t.EmptySlot && !t.OnBoard()};
  }
  return rack;
}

RackBlock RackBlockOfText(const std::string& text) {
  RackBlock rack{};
  // Only the first seven characters count. Anything other than A–Z or '*' leaves its slot absent,
  // so "AB*" gives codes 0 and 1, then a blank.
  for (std::size_t i = 0; i < text.size() && i < rack.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') rack[i] = {static_cast<std::uint8_t>(c - 'A'), true};
    else if (c == '*') rack[i] = {static_cast<std::uint8_t>(kBlankCode), true};
  }
  return rack;
}

std::int32_t RackBlockPoints(const Game& game, const RackBlock& rack) {
  std::int32_t points = 0;
  for (const RackPlace& p : rack)
    if (p.Present && p.Code != kBlankCode) points += game.rules.LetterValue[p.Code];
  return points;
}

void PutLocalRack(Game& game, const RackBlock& rack) {
  for (int i = 1; i <= 7; ++i) {
    RackTile& t = game.tiles[i];
    const RackPlace& p = rack[i - 1];
    t.Code = p.Code;
    t.Value = p.Code == kBlankCode ? 0 : game.rules.LetterValue[p.Code];
    t.BlankLetter = ' ';
    // Each tile is also put back at its home slot and position, unselected and with no blank
    // letter.
    t.EmptySlot = !p.Present;
    t.Visible = p.Present;
    t.Selected = false;
    t.Slot = i;
    t.Left = game.rackHome[i];
    t.Top = kRackTop;
  }
  game.view().Changed(kViewRack);
}

MoveBlock PlacementOfLocalRack(const Game& game) {
  MoveBlock move{};
  for (int i = 1; i <= 7; ++i) {
    const RackTile& t = game.tiles[i];
    TilePlacement& p = move[i - 1];
    bool laid = t.Visible && !t.EmptySlot && t.OnBoard();
    if (laid && t.IsBlank()) {
      // A laid blank carries the letter it stands for, for example 'E' becomes 4, and is flagged
      // as a blank.
      p = TilePlacement::OnSquare(Game::TileColumn(t), Game::TileRow(t),
                                  static_cast<std::uint8_t>(t.BlankLetter - 'A'), true);
    } else if (laid) {
      p = TilePlacement::OnSquare(Game::TileColumn(t), Game::TileRow(t), t.Code, false);
    } else {
      // A tile not on the board keeps its rack position, which is not a square.
      p.Top = kRackTop;
      p.Left = t.Left;
      p.Code = static_cast<std::uint8_t>(t.Code % 27);
    }
  }
  return move;
}

std::optional<std::string> MoveBlockProblem(const Game& game, const MoveBlock& move) {
  int laid = 0;
  for (const TilePlacement& p : move) {
    if (!p.OnBoard()) continue;
    ++laid;
    // The codec has checked the square and the letter; this board decides
    // whether the square is still free.
    const BoardCell& c = game.board.At(p.Column(), p.Row());
    // A square counts as taken when it is occupied or a wall.
    if (c.Occupied || c.IsWall())
      return "the square " + Game::PositionText(p.Column(), p.Row(), false) + " is taken";
  }
  // A move must lay at least one tile.
  if (laid == 0) return std::string("a move without a tile on the board");
  return std::nullopt;
}

void LayMoveBlock(Game& game, const MoveBlock& move) {
  std::vector<std::pair<std::uint8_t, std::uint8_t>> squares;
  for (const TilePlacement& p : move) {
    if (!p.OnBoard()) continue;
    BoardCell& c = game.board.At(p.Column(), p.Row());
    c.Occupied = 1;
    c.Fixed = 1;
    // The letter is shown in lower case, 'a' plus its code; a blank is worth 0 points.
    c.Shown = static_cast<char>('a' + p.Code);
    c.Value = p.Blank ? 0 : game.rules.LetterValue[p.Code];
    squares.emplace_back(static_cast<std::uint8_t>(p.Column()), static_cast<std::uint8_t>(p.Row()));
  }
  // LastMoveSquares lists only the squares of this move.
  game.state.LastMoveSquares = std::move(squares);
  game.view().Changed(kViewBoard);
}

RoundState MakeRoundState(const Game& game) {
  RoundState r;
  r.TilesDrawn = game.state.TilesDrawn;
  r.MovesPlayed = game.state.MovesPlayed;
  r.GameOver = game.state.GameOver;
  r.Rack = LocalRackBlock(game);
  // Every seat starts the round with "---" as its word.
  for (SeatResult& s : r.Results) s.Word = "---";
  return r;
}

void AppendMoveText(Game& game, const std::string& text) {
  std::size_t from = 0;
  // Each comma ends a line. A trailing comma adds no empty line, but two commas in a row do, so
  // "A,B" gives "A", "B" and then the separator.
  for (std::size_t comma = text.find(','); comma != std::string::npos; comma = text.find(',', from)) {
    game.AppendMoveList(text.substr(from, comma - from));
    from = comma + 1;
  }
  if (from < text.size()) game.AppendMoveList(text.substr(from));
  game.AppendMoveList(kSeparatorLine);
}

}  // namespace mobrix::net
