// The host of a network game: it listens, admits players and spectators,
// deals the game, takes the clients' messages in arrival order, drives its
// own game through the game's commands and relays what the others must see.
#pragma once

#include <QTcpServer>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "mobrix/net/net_table.h"
#include "mobrix/net/online_round.h"

namespace mobrix::net {

constexpr int kMaxSpectators = 16;

class HostTable : public NetTable {
  Q_OBJECT
 public:
  explicit HostTable(Game& game, QObject* parent = nullptr);
  ~HostTable() override;

  // Listens on `port` (0: any free port); `password` empty admits anybody.
  // False with the reason when the port cannot be opened.
  bool Listen(const QHostAddress& address, quint16 port, const std::string& password, std::string& error);
  quint16 Port() const { return server_.serverPort(); }
  void Stop();
  // Clients that have said hello and are still connected.
  int ClientCount() const;
  // The names of the greeted connections in order of arrival (the seated
  // players first once a game has started, then the spectators).
  std::vector<std::string> ConnectionNames() const;
  // The dictionary the clients load: language folder + "\" + name + ".mbd".
  void SetDictionaryPath(const std::string& path) { dictionaryPath_ = path; }
  // Starts an online game with the connected clients seated in their order
  // of arrival (at most three); the options are the host's. False when no
  // client is connected or the game cannot start.
  bool StartGame();
  bool GameInProgress() const { return inProgress_; }

  // Saving the running game after each move and duplicate round (online_save.cpp).
  // `save` writes the game and answers what went wrong, or nothing.
  using OnlineSave = std::function<std::string(const Game&)>;
  void SetOnlineSave(OnlineSave save) { onlineSave_ = std::move(save); }
  // Saves now; a failure is told once in the chat and the game goes on.
  void SaveOnlineGame();

  // Resuming a saved network game (online_resume.cpp). The game has been
  // loaded with the host at seat 1; the connected players take up seats
  // 2..PlayerCount as each identifies itself, the others watch. False when
  // too few players are connected.
  bool ResumeGame();

  enum class KickResult { Unknown, Seated, Kicked };
  // What a kick of this name (any letter case) would do, and doing it.
  KickResult KickTarget(const std::string& name) const;
  KickResult Kick(const std::string& name);

  void SendChat(const std::string& text) override;
  void SendBeep() override;
  void SendSound(const std::string& name) override;

  // NetworkLink
  void SendGameToClients() override;
  void SendMove() override;
  void SendPass() override;
  void SendDuplicateEntry() override { round_.TakeOwnEntry(lastMove_); }
  void SendRoundLaunched() override;

 protected:
  void SendOut(const Message& message) override { SendToAll(message, nullptr); }
  // A seat whose player has left passes instead.
  void NoteTurn() override;

 private:
  struct Client {
    Connection* link = nullptr;
    std::string name;
    int seat = 0;          // announced seat; a spectator's is one above the seats in play;
                           // 0 while a player of a resumed game has not said which it is
    bool greeted = false;  // its hello was accepted
    bool spectator = false;
  };
  void Admit();
  void Greet(Client& client, const msg::Hello& hello);
  void SendGameStateTo(Connection& link);
  void Refuse(Connection& link, const Message& refusal);
  void Handle(Connection& link, const Message& message);
  void HandlePlayerMessage(Client& client, const Message& message);
  void HandleRoundMessage(Client& client, const Message& message);
  void TakeMove(Client& client, const msg::Move& move);
  void TakePass(Client& client);
  void TakeExchange(Client& client, const msg::Exchange& exchange);
  void TakeOut(Client& client, const msg::Out& out);
  // The clocks (host_clock.cpp): a seat's time, and the ends they bring.
  void TakeClock(Client& client, std::int32_t ms);
  bool BlitzOver() const;
  void FinishBlitz();
  void EndByClocks();
  void Drop(Connection& link, const std::string& why);
  void Gone(Connection& link);
  // The seat whose player has left passes when its turn comes.
  void PassForAbsentSeat();
  void AfterTurnChange();
  void SettleWentOut(int seat, const Connection* skip);
  void EndByPasses();
  void SettleAbsentSeats();
  void Settle(int seat, std::int32_t points);
  void FinishGame();
  void SendToAll(const Message& message, const Connection* skip);
  void SendResumedGameTo(Connection& link);
  void SendResumedClocks(Connection& link);
  // A player of a resumed game says which seat it is ("\&"); false when
  // that seat is not free.
  bool Identify(Client& client, int seat);
  bool AwaitsIdentification() const;
  Client* Find(const Connection& link);
  Client* SeatClient(int seat);
  bool SeatPresent(int seat) const;
  int SpectatorCount() const;

  QTcpServer server_;
  std::string password_;
  std::string dictionaryPath_;
  std::vector<Client> clients_;  // in order of arrival
  std::array<RackBlock, 5> seatRacks_{};
  std::array<bool, 5> settled_{};
  int outSeat_ = 0;
  bool byPasses_ = false;
  bool settling_ = false;
  bool inProgress_ = false;
  OnlineRound round_;
  OnlineSave onlineSave_;
  bool onlineSaveFailed_ = false;  // told once, until a save succeeds again
};

}  // namespace mobrix::net
