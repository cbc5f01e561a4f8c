// What the host table and the client table share: the game they drive, the
// messages both ends read alike (names, scores, passes, exchanges, chat),
// and the signals a window or a headless player listens to.
#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "mobrix/engine/game.h"
#include "mobrix/net/connection.h"
#include "mobrix/net/messages.h"
#include "mobrix/net/net_clock.h"

namespace mobrix::net {

// The port a host listens on and a client connects to unless told otherwise.
constexpr std::uint16_t kDefaultPort = 8088;

// Chat colours of seats 1..4 (blue, green, purple, teal) as 0xRRGGBB; index
// 0 is any other sender (black).
constexpr std::array<std::uint32_t, 5> kSeatColours = {0x000000, 0x0000FF, 0x008000, 0x800080, 0x008080};

class NetTable : public QObject, public NetworkLink {
  Q_OBJECT
 public:
  // The table becomes the game's network link until it is destroyed.
  explicit NetTable(Game& game, QObject* parent = nullptr);
  ~NetTable() override;

  Game& game() { return game_; }
  // The local seat has the turn of a running game (in a duplicate game: the
  // round is open and the seat has not played it yet).
  bool LocalTurn() const;
  // The seat whose trimmed name equals the text before the first ">" of a
  // chat line, 0 for none.
  int SenderSeat(const std::string& line) const;

  // What a line typed in the chat input asks for: "/kick NAME" (the name in
  // lower case; only a host acts on it, after asking), "/s SOUND" (every
  // table plays it), or a chat line.
  struct TypedLine {
    enum Kind { Chat, Sound, Kick } kind = Chat;
    std::string value;
  };
  static TypedLine ReadTypedLine(const std::string& text);
  // Sends a typed line: a sound request is played here and sent as typed,
  // a chat line goes out with the sender's name; a kick line sends nothing.
  void SendTypedLine(const std::string& text);
  // A chat line (never a backslash in it), sent with the local seat's name.
  virtual void SendChat(const std::string& text) = 0;
  virtual void SendBeep() = 0;
  virtual void SendSound(const std::string& name) = 0;
  // A line that goes out exactly as it is.
  void SendRawLine(const std::string& line) { SendOut(msg::Chat{line}); }
  // False when another seat has that name (in any letter case).
  bool Rename(const std::string& name);

  // NetworkLink: what both ends send alike.
  void RecordRackPlacement() override;
  void SendExchange(int entry, int code) override;
  void SendClock() override;
  void SendTimeOut() override;
  void SendJokerExchange(int column, int row, int tile) override;
  void LiveClockHandOver() override { clock_.NoteHandOver(); }
  void LiveClockReport() override { SendOut(clock_.LiveReport()); }

 signals:
  void chatLine(const QString& line, int seat);
  void playersChanged();
  void connectionLost(const QString& reason);
  void gameStarted();
  void gameEnded();
  void localTurn();
  void soundRequested(const QString& name);
  void beep();
  // A duplicate round's table waits for its button (Game::StartNextRound).
  void roundTableShown();

 protected:
  // Sends to the host (client) or to every connection (host).
  virtual void SendOut(const Message& message) = 0;
  // Tells the listeners once the current message has been handled whether
  // the local seat has the turn.
  virtual void NoteTurn();
  void ShowChat(const std::string& line);
  GameFacts Facts() const;

  // The effects both ends give a message of the seat that has the turn.
  void ApplyPass();
  void ApplyTimeOut();
  void ApplyExchangeRecords(const std::vector<BagSwapRecord>& records);
  // False when the square holds no blank of that letter.
  bool ApplyBlankSwap(const BlankSwapBlock& swap);
  void ApplyName(const msg::Name& name);
  void ApplyScore(const msg::Score& score);
  std::string MoveDescription() const;

  Game& game_;
  NetClock clock_{game_};
  MoveBlock lastMove_{};
  int moverSeat_ = 1;
  std::vector<BagSwapRecord> exchanged_;
  // The letters another seat put back in the bag: its pass that follows
  // is recorded as an exchange of them.
  std::string exchangedLetters_;
};

}  // namespace mobrix::net
