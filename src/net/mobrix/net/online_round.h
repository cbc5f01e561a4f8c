// The rounds of an online duplicate game. The host's `OnlineRound` collects
// one entry per seat (its own from its Play or Pass, the clients' from "\H"),
// checks each against its own board, and once every seat in play has played
// (a seat whose player has left counts as no move) keeps the best, lays it
// for everybody and sends the round's outcome. A client's `RoundFollower`
// applies that outcome: the retained move, the next rack, the round table,
// and the host's launch of the next round.
#pragma once

#include <QObject>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "mobrix/ai/move_generator.h"
#include "mobrix/engine/game.h"
#include "mobrix/net/messages.h"

namespace mobrix::net {

// The entry of a seat that has not played: below every score a move can make.
constexpr std::int32_t kNoEntryScore = -200;

// A seat's entry as this board judges it: the placement laid on the board
// without the tiles of the round in progress, from the common rack, checked
// and scored by the game's own rules. The reason when it is no move.
struct EntryCheck {
  std::optional<SeatResult> Result;
  std::string Problem;
};
EntryCheck CheckEntry(Game& game, const MoveBlock& move);
// The local seat's entry as it was just played (or passed).
SeatResult LocalEntry(const Game& game, const MoveBlock& move);
// An entry's row of the round table.
RoundRow EntryRow(const Game& game, int seat, const SeatResult& entry);

class OnlineRound : public QObject {
  Q_OBJECT
 public:
  using Send = std::function<void(const Message&)>;
  using Present = std::function<bool(int seat)>;
  OnlineRound(Game& game, Send sendToAll, Present seatPresent, QObject* parent = nullptr);

  // A new game: the first round is open.
  void Start();
  // The host's own entry, just played.
  void TakeOwnEntry(const MoveBlock& move);
  // A client's entry; the reason it is refused (the connection is then dropped).
  std::optional<std::string> TakeEntry(int seat, const DuplicateEntry& entry);
  // A seat's player left: the round may be complete without it.
  void SeatLeft();
  // The round table's button: the next round starts on every table.
  void Launch();

 signals:
  // The round table waits for its button.
  void tableShown();
  // The game has ended; "\#" has gone out.
  void gameOver();

 private:
  void Accept(int seat, const SeatResult& entry);
  void ResolveWhenComplete();
  bool Complete() const;
  void ResolveOnlineRound();
  std::vector<RoundRow> CountEntries();
  int RetainedSeat() const;
  void SearchComputerMove();
  bool LayRetained(int seat);
  void Redraw();
  void VoidRound();
  void SendOutcome(bool laid, std::int32_t retainedScore, const std::string& word, const std::string& position);
  void CloseRound(bool laid);

  Game& game_;
  Send send_;
  Present present_;
  std::array<SeatResult, 5> seatResults_{};  // seats 1..4
  MoveBlock retained_{};
  bool open_ = false;
  bool resolving_ = false;
  bool redrawnRack_ = false;
  MoveGenerator generator_;
  std::uint64_t graphVersion_ = 0;
};

class RoundFollower : public QObject {
  Q_OBJECT
 public:
  using Send = std::function<void(const Message&)>;
  RoundFollower(Game& game, Send sendToHost, QObject* parent = nullptr);

  // Applies a message of a duplicate game's rounds; false when the message
  // is not one, and the reason in `problem` when it cannot be applied.
  bool Handle(const Message& message, std::string& problem);
  // The local seat's entry, just played.
  void SendEntry(const MoveBlock& move);

 signals:
  // The next round is open on this table.
  void roundLaunched();

 private:
  bool TakeRound(const RoundState& round, std::string& problem);
  std::vector<RoundRow> RoundRows(const SeatResults& results, std::int32_t& best) const;
  void Launched();
  void Later(std::function<void()> step);

  Game& game_;
  Send send_;
  bool redrawn_ = false;
};

}  // namespace mobrix::net
