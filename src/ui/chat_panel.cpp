/*
 * Runs the chat box of a network game. It shows incoming lines coloured by the seat whose name
 * starts them, and turns typed lines into outgoing chat, sound commands, beeps, renames or host
 * kicks. Outgoing text leaves through the sendLine signal. Control lines start with a backslash,
 * which typed input is kept from holding. The role, the local seat, the seat names and the
 * connection list are state that Submit, SendChat, Rename and Kick share, and sounds play through
 * an optional SoundPlayer and are reported with soundPlayed.
 */
#include "mobrix/ui/chat_panel.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QTextCursor>
#include <algorithm>

#include "mobrix/ui/connect_dialog.h"
#include "mobrix/ui/sound_player.h"

namespace mobrix::ui {

namespace {
// A typed line stays well inside the longest line a table accepts.
constexpr int kLongestTypedLine = 1000;
// The history keeps at most this many lines, dropping the oldest from the top.
constexpr int kHistoryLines = 1000;
const QString kBeepSound = QStringLiteral("chatbeep");
}  // namespace

// Seats outside 1 to 4 get an invalid colour, which ShowLine treats as no colour at all.
QColor SeatColour(int seat) {
  switch (seat) {
    case 1: return QColor(0x00, 0x00, 0xff);  // blue
    case 2: return QColor(0x00, 0x80, 0x00);  // green
    case 3: return QColor(0x80, 0x00, 0x80);  // purple
    case 4: return QColor(0x00, 0x80, 0x80);  // teal
    default: return {};
  }
}

// A line "Bob> hi" has sender Bob. It matches a seat only when equal to that seat's trimmed,
// non-empty name, case included; otherwise the result is 0.
int SenderSeat(const QString& line, const std::array<QString, 5>& seatNames) {
  const int mark = line.indexOf(QLatin1Char('>'));
  if (mark < 0) return 0;
  const QString sender = line.left(mark);
  for (int seat = 1; seat <= 4; ++seat) {
    const QString name = seatNames[static_cast<std::size_t>(seat)].trimmed();
    if (!name.isEmpty() && name == sender) return seat;
  }
  return 0;
}

KickTarget FindKickTarget(const QStringList& connectionNames, int playerCount, const QString& name) {
  int position = -1;
  // Connection names are lower-cased before comparing, so name must arrive in lower case; the
  // first match wins.
  for (int i = 0; i < connectionNames.size() && position < 0; ++i)
    if (connectionNames[i].toLower() == name) position = i;
  if (position < 0) return {};
  // Positions past playerCount - 2 are spectators: with playerCount 3, positions 0 and 1 are
  // seated and 2 onward are spectators.
  if (position > playerCount - 2) return {KickTarget::Spectator, position};
  return {KickTarget::Seated, position};
}

ChatPanel::ChatPanel(QPlainTextEdit* history, QLineEdit* input, TextLookup text, SoundPlayer* sounds,
                     QObject* parent)
    : QObject(parent), history_(history), input_(input), text_(std::move(text)), sounds_(sounds) {
  history_->setReadOnly(true);
  history_->setMaximumBlockCount(kHistoryLines);
  // A typed line never holds a backslash: it would read as a command.
  input_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^\\\\]*")), input_));
  input_->setMaxLength(kLongestTypedLine);
  connect(input_, &QLineEdit::returnPressed, this, [this] { Submit(input_->text()); });
}

void ChatPanel::SetSeatName(int seat, const QString& name) {
  // Seat 0 and numbers above 4 are ignored, which keeps names_ indexed by seat.
  if (seat >= 1 && seat <= 4) names_[static_cast<std::size_t>(seat)] = name;
}

void ChatPanel::SetConnections(const QStringList& names, int playerCount) {
  connections_ = names;
  playerCount_ = playerCount;
}

void ChatPanel::ShowLine(const QString& line) {
  ShowLine(line, SeatColour(SenderSeat(line, names_)));
}

void ChatPanel::ShowLine(const QString& line, const QColor& colour) {
  QString shown = line;
  // Characters below 0x20, tabs and newlines included, become spaces, so each line stays one
  // block.
  for (QChar& ch : shown)
    if (ch.unicode() < 0x20) ch = QLatin1Char(' ');
  QTextCharFormat format;
  QColor ink = colour;
  // The seat colours are dark: on a dark chat background they are lightened.
  if (ink.isValid() && history_->palette().color(QPalette::Base).lightness() < 128)
    ink.setHsl(ink.hslHue(), ink.hslSaturation(), std::max(ink.lightness(), 160));
  if (ink.isValid()) format.setForeground(ink);
  QTextCursor cursor(history_->document());
  cursor.movePosition(QTextCursor::End);
  // A new block starts only after existing text, so the history never opens with an empty line.
  if (!history_->document()->isEmpty()) cursor.insertBlock();
  cursor.insertText(shown, format);
  history_->verticalScrollBar()->setValue(history_->verticalScrollBar()->maximum());
}

QString ChatPanel::History() const { return history_->toPlainText(); }

void ChatPanel::Submit(const QString& typed) {
  if (role_ == NetRole::Local) return;  // Enter edits the line as any key
  QString line = typed;
  // Backslashes are stripped here as well as by the validator, so no typed line reaches SendChat
  // as a control line.
  line.remove(QLatin1Char('\\'));
  input_->clear();
  if (line.trimmed().isEmpty()) return;
  const QString lower = line.toLower();
  // Only the host acts on /kick, and other roles drop the line. The name starts six characters in,
  // after "/kick ".
  if (lower.startsWith(QLatin1String("/kick"))) {
    if (role_ == NetRole::Host) Kick(lower.mid(6));
  } else if (lower.startsWith(QLatin1String("/s"))) {
    PlaySoundNamed(line.mid(3), false);
    emit sendLine(line);
  } else {
    SendChat(line);
  }
}

void ChatPanel::SendChat(const QString& text) {
  // A line starting with a backslash is a control line and is sent without a name prefix.
  const bool control = text.startsWith(QLatin1Char('\\'));
  // For "\n2 Ann" the name starts four characters in, after the backslash, the n, the seat digit
  // and the space, giving Ann.
  if (text.startsWith(QLatin1String("\\n"))) emit ownNameChanged(text.mid(4));
  if (role_ == NetRole::Host) {
    // The host hears its own beep and sees its own chat here, under seat 1's name and colour.
    if (text.startsWith(QLatin1String("\\Z"))) PlaySoundNamed(kBeepSound, false);
    else if (!control) ShowLine(names_[1] + QStringLiteral("> ") + text, SeatColour(1));
  }
  // Plain chat goes out as "name> text", using the local seat's name.
  emit sendLine(control ? text : SeatName(localSeat_) + QStringLiteral("> ") + text);
}

void ChatPanel::Beep() {
  if (role_ != NetRole::Local) SendChat(QStringLiteral("\\Z"));
}

void ChatPanel::BeepReceived() { PlaySoundNamed(kBeepSound, false); }

// The host plays a received sound line even with chat sounds off. The sound name follows the
// three-character "/s " prefix.
void ChatPanel::SoundLineReceived(const QString& line) { PlaySoundNamed(line.mid(3), role_ == NetRole::Host); }

bool ChatPanel::Rename(const QString& name) {
  const QString n = name.trimmed();
  // Names that NameFitsTheWire rejects are refused before the seats are checked.
  if (!NameFitsTheWire(n)) return false;
  // A name equal to any seat's name ignoring case, the local seat's current one included, is
  // refused.
  for (int seat = 1; seat <= 4; ++seat)
    if (names_[static_cast<std::size_t>(seat)].toUpper() == n.toUpper()) return false;
  SetSeatName(localSeat_, n);
  // Offline, the rename is only reported; online, it goes out as a \n control line carrying the
  // seat number.
  if (role_ == NetRole::Local) emit ownNameChanged(n);
  else SendChat(QStringLiteral("\\n%1 %2").arg(localSeat_).arg(n));
  return true;
}

void ChatPanel::Kick(const QString& name) {
  const KickTarget target = FindKickTarget(connections_, playerCount_, name);
  if (target.kind == KickTarget::Spectator) {
    // Spectators are kicked only after the ask callback confirms. Seated players only produce the
    // nokick message, and an unknown name does nothing.
    if (ask && ask(text_("confirmkick") + name + QStringLiteral(" ?"))) emit kickConnection(target.position);
  } else if (target.kind == KickTarget::Seated && inform) {
    inform(text_("nokick"));
  }
}

void ChatPanel::PlaySoundNamed(const QString& name, bool always) {
  // always skips the chat-sound setting but not the name check on the next line.
  if (!always && !chatSound_) return;
  // A name that SoundNameAllowed rejects plays nothing and emits nothing.
  if (!SoundPlayer::SoundNameAllowed(name)) return;
  if (sounds_) sounds_->PlayNamed(name);
  // soundPlayed is emitted even when no SoundPlayer is set.
  emit soundPlayed(name);
}

}  // namespace mobrix::ui
