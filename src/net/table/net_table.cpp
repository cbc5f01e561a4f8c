/*
 * Holds what host and client tables share: while alive it is the Game's network link, it tells
 * whether the local seat may play now, it reads typed chat lines, and it applies relayed passes,
 * time-outs, exchanges, blank swaps, names and scores to the local Game. Exchanged tiles and the
 * last rack placement are held here between calls, so the pass or move that follows can send or
 * record them.
 */
#include "mobrix/net/net_table.h"

#include <QTimer>
#include <algorithm>
#include <cctype>

#include "mobrix/net/game_blocks.h"
#include "mobrix/net/wire_text.h"

namespace mobrix::net {
namespace {

// Trims spaces only: "  Ann " gives "Ann", and an all-space string gives an empty one.
std::string Trimmed(const std::string& s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

// Registers itself with the Game and unregisters on destruction, so the Game must outlive the
// table.
NetTable::NetTable(Game& game, QObject* parent) : QObject(parent), game_(game) { game_.SetNetworkLink(this); }

NetTable::~NetTable() { game_.SetNetworkLink(nullptr); }

bool NetTable::LocalTurn() const {
  const GameState& s = game_.state;
  if (!game_.options.OnlineGame || !s.GameRunning || s.GameOver || s.SpectatorMode) return false;
  // Every seat plays a duplicate round at once, and once.
  if (game_.options.DuplicateMode) return !s.Seats[s.LocalSeat].PlayedMark && !game_.RoundTableWaits();
  return s.CurrentSeat == s.LocalSeat;
}

// "Ann > hi" gives sender "Ann"; a line with no '>' or no matching seat gives 0, and an empty
// sender matches nothing.
int NetTable::SenderSeat(const std::string& line) const {
  const std::size_t mark = line.find('>');
  if (mark == std::string::npos) return 0;
  const std::string sender = Trimmed(line.substr(0, mark));
  for (int seat = 1; seat <= kMaxSeats; ++seat)
    if (!sender.empty() && Trimmed(game_.SeatName(seat)) == sender) return seat;
  return 0;
}

bool NetTable::Rename(const std::string& name) {
  const std::string wanted = Trimmed(name);
  const int own = game_.state.LocalSeat;
  // Length is counted in Latin-1 bytes. A name equal to any seat's, the caller's own included,
  // ignoring case and outer spaces, is refused.
  if (wanted.empty() || Latin1OfUtf8(wanted).size() > kMaxNameLength || own < 1 || own > kMaxSeats) return false;
  for (int seat = 1; seat <= kMaxSeats; ++seat)
    if (Upper(Trimmed(game_.SeatName(seat))) == Upper(wanted)) return false;
  game_.state.Seats[own].Name = wanted;
  game_.settings.PlayerName = wanted;
  SendOut(msg::Name{static_cast<std::uint8_t>(own), wanted});
  game_.view().Changed(kViewScores);
  emit playersChanged();
  return true;
}

NetTable::TypedLine NetTable::ReadTypedLine(const std::string& text) {
  std::string lower = text;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // Prefixes are tested with rfind at 0. "/kick bob" yields "bob"; a sound name keeps its original
  // case.
  if (lower.rfind("/kick", 0) == 0) return {TypedLine::Kick, lower.size() > 6 ? lower.substr(6) : ""};
  if (lower.rfind("/s", 0) == 0) return {TypedLine::Sound, text.size() > 3 ? text.substr(3) : ""};
  return {TypedLine::Chat, text};
}

void NetTable::SendTypedLine(const std::string& text) {
  const TypedLine typed = ReadTypedLine(text);
  // Kick lines never go out from here.
  if (typed.kind == TypedLine::Kick) return;
  if (typed.kind == TypedLine::Chat) return SendChat(text);
  // "/S name" plays here but reaches the others as a chat line: they know "/s" only.
  if (text.rfind("/s ", 0) == 0 && !typed.value.empty()) return SendSound(typed.value);
  emit soundRequested(QString::fromStdString(typed.value));
  SendRawLine(text);
}

void NetTable::NoteTurn() {
  // Deferred so the handler that moved the turn finishes first.
  QTimer::singleShot(0, this, [this] {
    clock_.NoteHandOver();
    if (LocalTurn()) emit localTurn();
  });
}

void NetTable::ShowChat(const std::string& line) {
  emit chatLine(QString::fromStdString(line), SenderSeat(line));
}

GameFacts NetTable::Facts() const {
  return GameFacts{game_.options.WholeGameClock, static_cast<std::int32_t>(game_.bag.size())};
}

void NetTable::RecordRackPlacement() {
  lastMove_ = PlacementOfLocalRack(game_);
  moverSeat_ = game_.state.CurrentSeat;
}

// Only queues the tile; it goes out with the pass.
void NetTable::SendExchange(int entry, int code) {
  exchanged_.push_back(BagSwapRecord{entry, static_cast<std::uint8_t>(code)});
}

void NetTable::SendClock() {
  SendOut(msg::Clock{game_.state.SeatClocks[game_.state.LocalSeat]});
  // A blitz clock that ran out ends this table's game: the host may be waiting for it.
  if (game_.options.BlitzMode) NoteTurn();
}

void NetTable::SendTimeOut() {
  SendOut(msg::TimeOut{});
  NoteTurn();
}

// The blank's letter code is its shown letter counted from 'a'.
void NetTable::SendJokerExchange(int column, int row, int) {
  const char shown = game_.board.At(column, row).Shown;
  const auto code = static_cast<std::uint8_t>(shown - 'a');
  // A blitz table's board is its own: the others have no such blank.
  if (!game_.options.BlitzMode)
    SendOut(msg::BlankSwap{BlankSwapBlock::AtSquare(column, row, code, game_.state.LocalSeat)});
  game_.AppendMoveList(game_.SeatName(game_.state.LocalSeat) + game_.Text("pickedjoker") +
                       Game::PositionText(column, row, false));
}

std::string NetTable::MoveDescription() const {
  return game_.SeatName(moverSeat_) + game_.Text("hasplayed") + "," + game_.state.MoveSummary;
}

void NetTable::ApplyPass() {
  GameState& s = game_.state;
  ++s.PassCount;
  game_.RecordPass(s.CurrentSeat, "", exchangedLetters_);
  exchangedLetters_.clear();
  game_.AppendMoveList(game_.SeatName(s.CurrentSeat) + game_.Text("passturn"));
  game_.AppendMoveList(kSeparatorLine);
  // A per-turn clock starts full for the next seat; a whole-game clock keeps running down.
  if (!game_.options.WholeGameClock) game_.options.ClockRemainingMs = game_.options.ClockTimeMs;
}

void NetTable::ApplyTimeOut() {
  GameState& s = game_.state;
  // Unlike ApplyPass, a time-out does not count toward PassCount.
  if (game_.options.WholeGameClock) s.ClockLabel[s.CurrentSeat] = kOutOfTime;
  else game_.options.ClockRemainingMs = game_.options.ClockTimeMs;
  exchangedLetters_.clear();
  game_.RecordPass(s.CurrentSeat, "", "");
  game_.AppendMoveList(game_.SeatName(s.CurrentSeat) + game_.Text("toomuchtime"));
  game_.AppendMoveList(kSeparatorLine);
  game_.view().Changed(kViewClock);
}

// Overwrites bag codes at the given indexes; the letters are kept for the next pass record.
void NetTable::ApplyExchangeRecords(const std::vector<BagSwapRecord>& records) {
  exchangedLetters_.clear();
  for (const BagSwapRecord& r : records) {
    game_.bag[static_cast<std::size_t>(r.Index)].Code = r.Code;
    exchangedLetters_ += kRackAlphabet[r.Code % 27];
  }
  game_.view().Changed(kViewBag);
}

bool NetTable::ApplyBlankSwap(const BlankSwapBlock& swap) {
  const int column = static_cast<int>(swap.Column()), row = static_cast<int>(swap.Row());
  BoardCell& c = game_.board.At(column, row);
  // Only a fixed blank showing the claimed letter may be taken back; it then takes that letter's
  // value. Otherwise false is returned.
  if (!c.Occupied || !c.Fixed || c.Value != 0 || c.Shown != 'a' + swap.Code) return false;
  c.Value = game_.rules.LetterValue[swap.Code];
  if (game_.settings.SoundJoker) game_.view().PlaySound(Sound::OverBlank);
  game_.AppendMoveList(game_.SeatName(swap.Seat) + game_.Text("pickedjoker") + Game::PositionText(column, row, false));
  game_.view().Changed(kViewBoard);
  return true;
}

void NetTable::ApplyName(const msg::Name& name) {
  game_.state.Seats[name.Seat].Name = name.Text;
  game_.state.Seats[name.Seat].Shown = true;
  game_.view().Changed(kViewScores);
  emit playersChanged();
}

void NetTable::ApplyScore(const msg::Score& score) {
  game_.state.Seats[score.Seat].Score = score.Points;
  game_.state.Seats[score.Seat].Shown = true;
  game_.view().Changed(kViewScores);
  emit playersChanged();
}

}  // namespace mobrix::net
