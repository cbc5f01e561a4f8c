// Answers the modal windows and pop-up menus a command opens, while the
// command waits in their event loop: message boxes are recorded and
// answered from a script, other windows and menus are handed to callbacks.
#pragma once

#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace mobrix::test {

class ModalScript {
 public:
  std::vector<std::string> messages;  // every message box's text, in order
  std::deque<bool> answers;           // yes/no answers; yes when empty
  // A window other than a message box: return true once it has been handled.
  std::function<bool(QWidget*)> onWindow;
  // A pop-up menu: the caption of the entry to choose (empty: close it).
  std::function<QString(QMenu*)> onMenu;

  ModalScript() {
    timer_.setInterval(0);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start();
  }

 private:
  void Poll() {
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      QString caption = onMenu ? onMenu(menu) : QString();
      for (QAction* a : menu->actions())
        if (!caption.isEmpty() && a->text() == caption) {
          menu->setActiveAction(a);
          QTest::keyClick(menu, Qt::Key_Return);
          return;
        }
      menu->close();
      return;
    }
    QWidget* w = QApplication::activeModalWidget();
    if (!w || w == handled_) return;
    if (auto* box = qobject_cast<QMessageBox*>(w)) {
      messages.push_back(box->text().toStdString());
      handled_ = w;
      Answer(box);
      return;
    }
    if (onWindow && onWindow(w)) handled_ = w;
  }

  void Answer(QMessageBox* box) {
    bool yes = answers.empty() ? true : answers.front();
    if (!answers.empty() && box->buttons().size() > 1) answers.pop_front();
    for (QAbstractButton* b : box->buttons()) {
      QMessageBox::ButtonRole role = box->buttonRole(b);
      bool single = box->buttons().size() == 1;
      if (single || (yes && role == QMessageBox::YesRole) || (!yes && role == QMessageBox::NoRole)) {
        b->click();
        return;
      }
    }
  }

  QTimer timer_;
  QPointer<QWidget> handled_;
};

}  // namespace mobrix::test
