// A saved network game taken up again from the window: the host loads it
// with the game menu's Load, and a joined player says which seat he is in
// the identification window.
#include <QTimer>

#include "mobrix/storage/online_save.h"
#include "mobrix/ui/identification_window.h"
#include "mobrix/ui/main_window.h"
#include "mobrix/ui/network_session.h"

namespace mobrix::ui {

void NetworkSession::WireSavedGames() {
  SavedGamesCommands& saved = window_.SavedGames();
  saved.hostedSeats = [this] { return host_ ? 1 + host_->ClientCount() : 0; };
  saved.resumeOnline = [this] {
    if (host_ && !host_->ResumeGame()) window_.ShowMessage(game_.Text("loadedonline"));
  };
}

void NetworkSession::UnwireSavedGames() {
  window_.SavedGames().hostedSeats = nullptr;
  window_.SavedGames().resumeOnline = nullptr;
}

void NetworkSession::SaveHostedGames() {
  host_->SetOnlineSave([](const Game& g) { return SaveOnlineGame(g, OnlineSavePath(g.settings)); });
}

// Asked from the event loop: the table is still reading the host's message.
void NetworkSession::AskSeat() {
  QTimer::singleShot(0, this, [this] {
    if (!client_ || !client_->AwaitsSeat()) return;
    QStringList names;
    for (int seat = 1; seat <= game_.state.PlayerCount; ++seat)
      names << QString::fromLatin1(game_.SeatName(seat).c_str());
    IdentificationWindow window(names, TextsOf(game_), &window_);
    ApplyWindowColours(&window, window_.SecondaryColours());
    connect(&window, &IdentificationWindow::seatChosen, this, [this](int seat, const QString& name) {
      if (!client_ || !client_->ChooseSeat(seat)) return;
      window_.Controls().editnom->setText(name);
    });
    window.exec();
  });
}

}  // namespace mobrix::ui
