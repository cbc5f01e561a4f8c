#include "mobrix/ui/main_window.h"

#include <QMessageBox>

namespace mobrix::ui {

MainWindow::MainWindow(Game& game, QWidget* parent) : QMainWindow(parent), game_(&game) {
  setWindowTitle(QStringLiteral("Mobrix 1.32"));
  setFixedSize(708, 524);
  game.SetView(*this);
}

void MainWindow::ShowMessage(const std::string& text) {
  QMessageBox::information(this, windowTitle(), QString::fromStdString(text));
}

bool MainWindow::AskYesNo(const std::string& question) {
  QMessageBox box(QMessageBox::Question, windowTitle(), QString::fromStdString(question), QMessageBox::NoButton, this);
  QPushButton* yes = box.addButton(QString::fromStdString(game_->Text("yes")), QMessageBox::YesRole);
  box.addButton(QString::fromStdString(game_->Text("no")), QMessageBox::NoRole);
  box.exec();
  return box.clickedButton() == reinterpret_cast<QAbstractButton*>(yes);
}

char MainWindow::AskBlankLetter(int) { return 0; }

void MainWindow::PlaySound(Sound) {}

void MainWindow::Changed(unsigned) { update(); }

void MainWindow::ShowGameOver(const GameOverInfo& info) {
  QMessageBox::information(this, QString::fromStdString(info.Caption),
                           QString::fromStdString(info.Message + "\n" + info.Winner));
}

}  // namespace mobrix::ui
