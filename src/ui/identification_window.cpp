/*
 * Offers one button for each seat from 2 up to the number of names, captioned names_[seat - 1],
 * and seat 1 gets none. Choosing a seat thanks the user, emits seatChosen with the seat and its
 * name, and accepts; once chosen_ is set, later choices are ignored.
 */
#include "mobrix/ui/identification_window.h"

#include <QMessageBox>

namespace mobrix::ui {

IdentificationWindow::IdentificationWindow(const QStringList& seatNames, TextLookup text, QWidget* parent)
    : BackgroundDialog(parent), names_(seatNames), text_(std::move(text)) {
  setObjectName(QStringLiteral("Tidentfrm"));
  setWindowTitle(QStringLiteral("Identification"));
  setModal(true);
  inform = [this](const QString& message) { QMessageBox::information(this, windowTitle(), message); };
  const int count = static_cast<int>(names_.size());
  for (int seat = 2; seat <= count; ++seat) {
    auto* b = new SpeedButton(QStringLiteral("seat%1").arg(seat), names_[seat - 1], this);
    b->setGeometry(32, (seat - 1) * 32, 89, 22);
    connect(b, &QToolButton::clicked, this, [this, seat] { Choose(seat); });
  }
  setFixedSize(32 + 89 + 32, count * 40 + 32);
}

void IdentificationWindow::Choose(int seat) {
  if (seat < 2 || seat > names_.size() || chosen_) return;
  chosen_ = seat;
  inform(text_("merci"));
  emit seatChosen(seat, ChosenName());
  accept();
}

}  // namespace mobrix::ui
