/*
 * Connects the main window's network menu and chat panel to one network table at a time, either a
 * host table or a client table. StartHosting and Join each call Drop first, build the new table,
 * and pass it to Wire. Wire turns the table's signals into chat lines, seat names and window
 * refreshes. The window's hostedNewGame callback sends a new game through HostedNewGame while
 * hosting, and chat lines go out through SendLine to whichever table Table returns. The ownLine_
 * flag is set only while SendLine runs, so Wire's handlers do not echo what the local player has
 * just sent.
 */
#include "mobrix/ui/network_session.h"

#include <QHostAddress>
#include <QTimer>

#include "mobrix/ui/main_window.h"
#include "mobrix/ui/new_game_dialog.h"

namespace mobrix::ui {

NetworkSession::NetworkSession(Game& game, MainWindow& window, QObject* parent)
    : QObject(parent), game_(game), window_(window) {
  NetworkCommands& commands = window_.Network();
  commands.SetPorts(game_.settings.ServerPort, game_.settings.ClientPort);
  connect(&commands, &NetworkCommands::hostRequested, this, &NetworkSession::StartHosting);
  connect(&commands, &NetworkCommands::stopHostingRequested, this, &NetworkSession::StopHosting);
  connect(&commands, &NetworkCommands::joinRequested, this, &NetworkSession::Join);
  connect(&commands, &NetworkCommands::disconnectRequested, this, &NetworkSession::Leave);
  ChatPanel& chat = window_.Chat();
  connect(&chat, &ChatPanel::sendLine, this, &NetworkSession::SendLine);
  connect(&chat, &ChatPanel::kickConnection, this, &NetworkSession::Kick);
  // hostedNewGame and the saved-game commands capture this; the destructor resets them so the
  // window cannot call into a destroyed session.
  window_.hostedNewGame = [this] { return HostedNewGame(); };
  WireSavedGames();
  window_.SetNetworkAvailable(true);
}

NetworkSession::~NetworkSession() {
  window_.hostedNewGame = nullptr;
  UnwireSavedGames();
}

// Prefers the host table; with no host it returns the client table, which is null when the player
// has neither hosted nor joined.
net::NetTable* NetworkSession::Table() const {
  if (host_) return host_.get();
  return client_.get();
}

// --- hosting ---

void NetworkSession::StartHosting(const ConnectEntry& entry) {
  // Drop stops an earlier host or disconnects an earlier client, so only one table exists after
  // this.
  Drop();
  // The game on the board ends; the clients play the next one.
  game_.ClearGame();
  game_.settings.PlayerName = entry.name.toStdString();
  host_ = std::make_unique<net::HostTable>(game_);
  // The table is wired before Listen, so any signal it emits while listening starts already
  // reaches the window.
  Wire(*host_);
  std::string error;
  const auto port = static_cast<quint16>(entry.port);
  // On failure the new table is dropped and Listen's error text is shown; Drop and ClearGame have
  // already run by then.
  if (!host_->Listen(QHostAddress::Any, port, entry.password.toStdString(), error)) {
    host_.reset();
    window_.ShowMessage(error);
    return;
  }
  // The clients load the host's dictionary from their own installation.
  const std::string dictionary = game_.settings.Dictionary.empty() ? game_.Text("maindic") : game_.settings.Dictionary;
  host_->SetDictionaryPath(game_.Text("langue") + "\\" + dictionary + ".mbd");
  SaveHostedGames();
  // The host always sits in seat 1, which is also the chat's local seat below.
  game_.state.Seats[1].Name = game_.settings.PlayerName;
  window_.Network().SetHosting(true);
  window_.Chat().SetRole(NetRole::Host);
  window_.Chat().SetLocalSeat(1);
  RefreshSeats();
  window_.Changed(kViewAll);
}

void NetworkSession::StopHosting() {
  if (!host_) return;
  host_->Stop();
  host_.reset();
  window_.Network().SetHosting(false);
  window_.Chat().SetRole(NetRole::Local);
  // All kMaxSeats seats lose their Shown flag, not only the filled ones.
  for (int seat = 1; seat <= kMaxSeats; ++seat) game_.state.Seats[seat].Shown = false;
  window_.Changed(kViewAll);
}

// Returns false when there is no host or when the player accepts a local game, which stops
// hosting; returns true otherwise, whether the dialog was accepted or cancelled or the local game
// was refused.
bool NetworkSession::HostedNewGame() {
  if (!host_) return false;
  if (host_->ClientCount() == 0) {
    // Nobody has joined: a local game, which ends the hosting.
    if (!window_.AskYesNo(game_.Text("localgame"))) return true;
    StopHosting();
    return false;
  }
  game_.options.OnlineGame = true;
  NewGameDialog dialog(game_, /*hosted=*/true, /*serverListening=*/true, &window_);
  ApplyWindowColours(&dialog, window_.SecondaryColours());
  dialog.setWindowTitle(window_.Controls().newgame->text());
  // Computer 1 starts unticked here; in duplicate mode, the mode rules run when the dialog is
  // shown tick it again.
  dialog.TickComputer(1, false);
  dialog.adjustSize();
  dialog.CentreOn(&window_);
  // StoreAndAccept has already written the options when an accepted dialog gets here.
  if (dialog.exec() == QDialog::Accepted) StartHostedGame();
  return true;
}

bool NetworkSession::StartHostedGame() {
  if (!host_) return false;
  // The name comes from the window's name box, trimmed, when the game starts, not from the hosting
  // entry.
  game_.settings.PlayerName = window_.Controls().editnom->text().trimmed().toStdString();
  return host_->StartGame();
}

// --- joining ---

void NetworkSession::Join(const ConnectEntry& entry) {
  // As when hosting, any earlier table is stopped or disconnected before the client is built.
  Drop();
  game_.settings.PlayerName = entry.name.toStdString();
  client_ = std::make_unique<net::ClientTable>(game_);
  Wire(*client_);
  connect(client_.get(), &net::ClientTable::joined, this, [this](int seat) {
    window_.Chat().SetLocalSeat(seat);
    window_.Chat().SetRole(NetRole::Client);
    RefreshSeats();
  });
  connect(client_.get(), &net::ClientTable::seatAsked, this, &NetworkSession::AskSeat);
  // Told from the event loop: the table is still reading the refusal.
  connect(client_.get(), &net::ClientTable::refused, this, [this](const QString& textId) {
    QTimer::singleShot(0, this, [this, textId] { window_.ShowMessage(game_.Text(textId.toStdString())); });
  });
  // The window is marked connected before Connect runs; only Lost marks it disconnected again.
  window_.Network().SetConnected(true);
  client_->Connect(entry.address, static_cast<quint16>(entry.port), entry.name.toStdString(),
                   entry.password.toStdString());
}

void NetworkSession::Leave() {
  // Only the connection ends; the client table object remains until Drop.
  if (client_) client_->Disconnect();
}

// The table stays (inert) until the player hosts or joins again: it may
// be telling this from inside its own reading.
void NetworkSession::Lost(const QString& reason) {
  window_.Network().SetConnected(false);
  window_.Chat().SetRole(NetRole::Local);
  // An empty reason, gamefull and badpassword show nothing here; any other reason is appended to
  // the clientdisconnect text on the next event-loop turn.
  if (!reason.isEmpty() && reason != QLatin1String("gamefull") && reason != QLatin1String("badpassword"))
    QTimer::singleShot(0, this, [this, reason] {
      window_.ShowMessage(game_.Text("clientdisconnect") + "\n" + reason.toStdString());
    });
  window_.Changed(kViewAll);
}

// Whatever table this window had goes before another one starts.
void NetworkSession::Drop() {
  // StopHosting also resets host_.
  if (host_) StopHosting();
  if (client_) {
    client_->Disconnect();
    client_.reset();
  }
}

// --- between the tables and the window ---

void NetworkSession::Wire(net::NetTable& table) {
  ChatPanel& chat = window_.Chat();
  connect(&table, &net::NetTable::chatLine, this, [this, &chat](const QString& line, int seat) {
    // ownLine_ is true only during SendLine, so a line the table emits while sending the local
    // player's own line is not shown twice.
    if (!ownLine_) chat.ShowLine(line, SeatColour(seat));
  });
  connect(&table, &net::NetTable::beep, this, [this, &chat] {
    if (!ownLine_) chat.BeepReceived();
  });
  connect(&table, &net::NetTable::soundRequested, this, [this, &chat](const QString& name) {
    if (!ownLine_) chat.SoundLineReceived(QStringLiteral("/s ") + name);
  });
  connect(&table, &net::NetTable::playersChanged, this, &NetworkSession::RefreshSeats);
  connect(&table, &net::NetTable::gameStarted, this, [this] {
    // Starting a game enables btnvalider and btnannuler again and refreshes the seat names.
    window_.Controls().btnvalider->setEnabled(true);
    window_.Controls().btnannuler->setEnabled(true);
    RefreshSeats();
    window_.Changed(kViewAll);
  });
  connect(&table, &net::NetTable::gameEnded, this, [this] { window_.Changed(kViewAll); });
  connect(&table, &net::NetTable::localTurn, this, [this] {
    // A duplicate round has been launched ("\="): its rack is uncovered.
    if (game_.options.DuplicateMode && !game_.RoundTableWaits()) window_.Controls().rackCover->hide();
    // Every local turn repaints the whole view, whether or not the rack cover was hidden.
    window_.Changed(kViewAll);
  });
  connect(&table, &net::NetTable::connectionLost, this, &NetworkSession::Lost);
}

// The chat hands over finished lines: the beep, a rename, a sound, or a
// chat line that already carries the sender's name.
void NetworkSession::SendLine(const QString& line) {
  net::NetTable* table = Table();
  if (!table) return;
  // Set before every send and cleared after every branch, so Wire's handlers skip whatever the
  // table emits during the call.
  ownLine_ = true;
  const std::string text = line.toStdString();
  // The literal is a backslash followed by Z, the beep command.
  if (line == QLatin1String("\\Z")) {
    table->SendBeep();
  } else if (line.startsWith(QLatin1String("\\n"))) {
    const qsizetype space = line.indexOf(QLatin1Char(' '));
    // The new name is everything after the first space: "\n abc" renames to "abc". A line with no
    // space renames nothing.
    if (space > 0) table->Rename(line.mid(space + 1).toStdString());
  } else if (line.startsWith(QLatin1String("/s"), Qt::CaseInsensitive)) {
    table->SendTypedLine(text);
  } else {
    // A host's chat has shown its own line; a client's comes back from the host.
    table->SendRawLine(text);
  }
  ownLine_ = false;
}

void NetworkSession::Kick(int position) {
  if (!host_) return;
  const std::vector<std::string> names = host_->ConnectionNames();
  // position indexes the host's current connection list; positions out of range, -1 included, are
  // ignored, and the kick is made by name.
  if (position >= 0 && position < static_cast<int>(names.size()))
    host_->Kick(names[static_cast<std::size_t>(position)]);
}

void NetworkSession::RefreshSeats() {
  ChatPanel& chat = window_.Chat();
  // Names are pushed for all kMaxSeats seats, empty seats included.
  for (int seat = 1; seat <= kMaxSeats; ++seat)
    chat.SetSeatName(seat, QString::fromStdString(game_.SeatName(seat)));
  chat.SetLocalSeat(game_.state.LocalSeat);
  if (host_) {
    QStringList names;
    for (const std::string& name : host_->ConnectionNames()) names << QString::fromStdString(name);
    // Only a host has a connection list, which is shown together with the player count.
    chat.SetConnections(names, game_.state.PlayerCount);
  }
  // Only the scores view is redrawn.
  window_.Changed(kViewScores);
}

}  // namespace mobrix::ui
