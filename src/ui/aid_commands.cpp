/*
 * Wires the player aid commands to their toolbar buttons and to matching entries of a hidden menu,
 * and sets their tooltip hints. One table pairs each MainControls button member with a hidden-menu
 * object name and the PlayerAids call it runs, so ConnectAids and TranslateAidHints walk the same
 * list. ConnectAids also gives PlayerAids its hooks for event processing and the wait cursor.
 * AskLine is a separate helper that asks for one line of text in a coloured dialog.
 */
#include "mobrix/ui/aid_commands.h"

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QInputDialog>
#include <algorithm>

namespace mobrix::ui {

namespace {

struct AidControl {
  SpeedButton* MainControls::*button;
  const char* shortcut;  // the hidden menu's entry
  void (*run)(PlayerAids&);
};

// A row added here connects a new aid's button and hidden-menu entry and gives it a hint, with no
// other change in this file.
const AidControl kAidControls[] = {
    {&MainControls::btndico, "Dico", [](PlayerAids& a) { a.ConsultDictionary(); }},
    {&MainControls::checkrackbtn, "checkrack", [](PlayerAids& a) { a.CheckRack(); }},
    {&MainControls::evalbtn, "Eval", [](PlayerAids& a) { a.EvaluateMove(); }},
    {&MainControls::bestwordbtn, "motpluspayant", [](PlayerAids& a) { a.Suggest(false); }},
    {&MainControls::suggbtn, "Suggestion", [](PlayerAids& a) { a.Suggest(true); }},
    {&MainControls::sevenbutton, "Tricher", [](PlayerAids& a) { a.CheckSevenTiles(); }},
    {&MainControls::bestscorebtn, "showbestscore", [](PlayerAids& a) { a.ShowBestScore(); }},
};

}  // namespace

void ConnectAids(PlayerAids& aids, MainControls& c, HiddenMenu& m, QObject* context) {
  // Pending paint and timer events are handled while an aid works, but clicks and keys are not, so
  // user input waits until the aid returns.
  aids.processEvents = [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); };
  // The override cursor is a stack: each busy(true) pushes a wait cursor and each busy(false) pops
  // one, so calls must come in pairs.
  aids.busy = [](bool on) {
    if (on) QApplication::setOverrideCursor(Qt::WaitCursor);
    else QApplication::restoreOverrideCursor();
  };
  for (const AidControl& control : kAidControls) {
    SpeedButton* button = c.*control.button;
    // aids is captured by reference, so it must outlive the connections, which end when context or
    // the sender is destroyed.
    auto run = [&aids, f = control.run] { f(aids); };
    // The button leaves the unavailable list and is enabled, with any old tooltip cleared until
    // TranslateAidHints sets the hint.
    c.unavailable.erase(std::remove(c.unavailable.begin(), c.unavailable.end(), button), c.unavailable.end());
    button->setEnabled(true);
    button->setToolTip(QString());
    // Each call adds new connections, so calling ConnectAids twice would run each aid twice per
    // click.
    QObject::connect(button, &QToolButton::clicked, context, run);
    // Every hidden-menu action whose object name equals the shortcut is enabled and connected,
    // however many match.
    for (QAction* a : m.later)
      if (a->objectName() == QLatin1String(control.shortcut)) {
        a->setEnabled(true);
        QObject::connect(a, &QAction::triggered, context, run);
      }
  }
}

void TranslateAidHints(MainControls& c, const Game& game) {
  for (const AidControl& control : kAidControls) {
    SpeedButton* button = c.*control.button;
    // Only enabled buttons get a hint. The text key is built from the lower-cased object name, so
    // a button named Evalbtn looks up form1_evalbtn_hint.
    if (button->isEnabled()) button->setToolTip(QString::fromStdString(game.Text("form1_" + button->objectName().toLower().toStdString() + "_hint")));
  }
}

std::optional<std::string> AskLine(QWidget* parent, const QString& caption, const QString& prompt,
                                   const WindowColours& colours) {
  QInputDialog box(parent);
  box.setObjectName(QStringLiteral("inputbox"));
  box.setWindowTitle(caption);
  box.setLabelText(prompt);
  box.setTextValue(QString());
  ApplyWindowColours(&box, colours);
  // Cancelling or closing gives nullopt, while accepting an empty field gives an empty string, so
  // callers can tell the two apart.
  if (box.exec() != QDialog::Accepted) return std::nullopt;
  return box.textValue().toStdString();
}

}  // namespace mobrix::ui
