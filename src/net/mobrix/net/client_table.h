// A client of a network game: one connection to the host, whose messages
// are applied to the local game in arrival order; the local seat's moves,
// passes and exchanges go to the host through the game's network link.
#pragma once

#include <QString>
#include <string>

#include "mobrix/net/net_table.h"
#include "mobrix/net/online_round.h"

namespace mobrix::net {

class ClientTable : public NetTable {
  Q_OBJECT
 public:
  explicit ClientTable(Game& game, QObject* parent = nullptr);
  ~ClientTable() override;

  // Connects and says hello with the name and the password (sent in lower
  // case). The outcome arrives as signals: joined, or connectionLost.
  void Connect(const QString& host, quint16 port, const std::string& name, const std::string& password);
  void Disconnect();
  bool Connected() const { return link_ && link_->Open(); }

  void SendChat(const std::string& text) override;
  void SendBeep() override;
  void SendSound(const std::string& name) override;

  // A resumed game (online_resume.cpp): after `seatAsked` the player says
  // which of seats 2..PlayerCount is his; false when it cannot be that one.
  bool ChooseSeat(int seat);
  // The seat of a resumed game that carries this name, 0 for none.
  int SeatNamed(const std::string& name) const;
  bool AwaitsSeat() const { return awaitingSeat_; }

  // NetworkLink
  void SendGameToClients() override {}
  void SendMove() override;
  void SendPass() override;
  void SendDuplicateEntry() override { follower_.SendEntry(lastMove_); }

 signals:
  // The host gave this table a seat (or a spectator's place).
  void joined(int seat);
  // "gamefull" or "badpassword": the host refused and closes the link.
  void refused(const QString& textId);
  // A saved game is resumed: the player must say which seat he is (ChooseSeat).
  void seatAsked();

 protected:
  void SendOut(const Message& message) override;
  // Nobody's turn is announced here while the seat of a resumed game is unknown.
  void NoteTurn() override;

 private:
  void Handle(const Message& message);
  bool HandleGameMessage(const Message& message);
  bool HandleTurnMessage(const Message& message);
  void Deal(const msg::Deal& deal);
  void ScoreLastRecord(const msg::Score& score);
  void ClockSetting(std::int32_t ms);
  void LoadDictionary(const std::string& path);
  bool HandleResumeMessage(const Message& message);
  void ForgetSeat(std::int32_t playerCount);
  void TakeUpSeat();
  void TakeResumedClocks(const AllClocks& clocks);
  void Broken(const std::string& why);
  void Closed();

  Connection* link_ = nullptr;
  std::string name_;
  std::string password_;
  std::string refusal_;   // the refusal's text id, once refused
  std::string brokenWhy_;
  bool moveAwaitsScore_ = false;  // a relayed move's "\S" is the last of its lines
  // A game sent without a deal is watched or resumed: until the host says
  // which, or the player has said his seat, this table does not play.
  bool dealt_ = false;
  bool awaitingSeat_ = false;
  // The host sends a player's exchange back to him as well: that copy is
  // not another seat's exchange.
  bool ownExchangeEcho_ = false;
  int namedSeats_ = 0;  // the highest seat the host has named since connecting
  RoundFollower follower_;
};

}  // namespace mobrix::net
