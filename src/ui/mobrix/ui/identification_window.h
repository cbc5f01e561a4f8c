// "Tidentfrm": a client that joins a resumed game does not know its seat;
// it picks it here among the seats of the other players (2 and above).
#pragma once

#include <QStringList>
#include <functional>

#include "mobrix/ui/ui_texts.h"
#include "mobrix/ui/widgets.h"

namespace mobrix::ui {

class IdentificationWindow : public BackgroundDialog {
  Q_OBJECT
 public:
  // `seatNames`: the names of seats 1..PlayerCount, in seat order.
  IdentificationWindow(const QStringList& seatNames, TextLookup text, QWidget* parent = nullptr);

  // How the window thanks the player (a message box by default).
  std::function<void(const QString&)> inform;

  // The seat's button, or a click on that seat's name on the main window:
  // thanks the player, tells the seat and closes. Seats out of 2..count
  // are ignored.
  void Choose(int seat);
  int ChosenSeat() const { return chosen_; }
  QString ChosenName() const { return chosen_ ? names_.value(chosen_ - 1) : QString(); }

 signals:
  // The player is this seat: the caller sends "\&" + seat outside duplicate
  // mode, and the name box takes `name` when the window's button was used.
  void seatChosen(int seat, const QString& name);

 private:
  QStringList names_;
  TextLookup text_;
  int chosen_ = 0;
};

}  // namespace mobrix::ui
