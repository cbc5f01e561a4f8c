// The chat of a network game, over the main window's chat history
// ("memoChat") and input ("txttosend"): coloured lines, the typed lines and
// their commands ("/kick", "/s"), the beep, the chat sounds and the rename.
// It knows no socket: what must go on the wire leaves as `sendLine`, and
// the lines that arrive are handed to it.
#pragma once

#include <QColor>
#include <QObject>
#include <QStringList>
#include <array>
#include <functional>

#include "mobrix/ui/ui_texts.h"

class QLineEdit;
class QPlainTextEdit;

namespace mobrix::ui {

class SoundPlayer;

enum class NetRole { Local, Host, Client };

// The chat colour of seats 1..4 (blue, green, purple, teal); an invalid
// colour for any other sender: the line takes the history's text colour.
QColor SeatColour(int seat);

// The seat (1..4) whose trimmed name is the text before the line's first
// ">", or 0.
int SenderSeat(const QString& line, const std::array<QString, 5>& seatNames);

// Whom "/kick NAME" reaches: nobody, a seated player (who cannot be
// removed), or the spectator on the connection at `position` (from 0).
struct KickTarget {
  enum Kind { Nobody, Seated, Spectator } kind = Nobody;
  int position = -1;
};
// `connectionNames`: the names of the connections in order of arrival
// (seats 2, 3, ... then the spectators); `playerCount` counts the host.
KickTarget FindKickTarget(const QStringList& connectionNames, int playerCount, const QString& name);

class ChatPanel : public QObject {
  Q_OBJECT
 public:
  ChatPanel(QPlainTextEdit* history, QLineEdit* input, TextLookup text, SoundPlayer* sounds,
            QObject* parent = nullptr);

  // Message box and yes/no question of the host's kick.
  std::function<void(const QString&)> inform;
  std::function<bool(const QString&)> ask;

  // Enter sends only while hosting or connected.
  void SetRole(NetRole role) { role_ = role; }
  NetRole Role() const { return role_; }
  void SetLocalSeat(int seat) { localSeat_ = seat; }
  // The names of seats 1..4 as the score panel shows them.
  void SetSeatName(int seat, const QString& name);
  QString SeatName(int seat) const { return seat >= 1 && seat <= 4 ? names_[seat] : QString(); }
  // The "ChatBeep" setting: the beep and the sounds others ask for.
  void SetChatSound(bool on) { chatSound_ = on; }
  // The host's connections, for "/kick".
  void SetConnections(const QStringList& names, int playerCount);

  // A line for the history, in the colour of its sender's seat (lightened
  // when the history's background is dark).
  void ShowLine(const QString& line);
  // A line in a given colour (an invalid colour: the history's text colour).
  void ShowLine(const QString& line, const QColor& colour);
  QString History() const;

  // What Enter does with the typed line.
  void Submit(const QString& typed);
  // A chat or control line from this table.
  void SendChat(const QString& text);
  // The BEEP entry (Ctrl+G).
  void Beep();
  // "\Z" arrived.
  void BeepReceived();
  // "/s NAME" arrived; the host plays it whatever the chat sound setting.
  void SoundLineReceived(const QString& line);
  // The name box's new name: refused (false) when empty, unusable on the
  // wire, or another seat's name in any case.
  bool Rename(const QString& name);

 signals:
  // A line for the wire: the host sends it to every client, a client to
  // the host.
  void sendLine(const QString& line);
  // Host: close the connection at this position (a spectator).
  void kickConnection(int position);
  // The own seat's name label takes this name.
  void ownNameChanged(const QString& name);
  // A sound was started ("chatbeep" or a chat sound's name).
  void soundPlayed(const QString& name);

 private:
  void Kick(const QString& name);
  void PlaySoundNamed(const QString& name, bool always);

  QPlainTextEdit* history_;
  QLineEdit* input_;
  TextLookup text_;
  SoundPlayer* sounds_;
  NetRole role_ = NetRole::Local;
  int localSeat_ = 1;
  bool chatSound_ = true;
  std::array<QString, 5> names_;
  QStringList connections_;
  int playerCount_ = 1;
};

}  // namespace mobrix::ui
