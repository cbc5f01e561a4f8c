// "Tconnectfrm": what a player types to host a game (name, password, the
// port to listen on) or to join one (also the host's address). It only
// gathers and checks the entries; the caller opens or joins the table.
#pragma once

#include <QString>
#include <functional>

#include "mobrix/ui/ui_texts.h"
#include "mobrix/ui/widgets.h"

class QLabel;
class QLineEdit;

namespace mobrix::ui {

enum class ConnectMode { Host, Join };

struct ConnectEntry {
  QString address;  // the host's address (joining only), trimmed
  int port = 8088;
  QString name;      // trimmed
  QString password;  // lower case, as the host compares it
  bool operator==(const ConnectEntry&) const = default;
};

// A player's name that the wire and the chat can carry: not empty, Western
// single-byte letters, neither a backslash (it ends the name in the first line of
// a connection) nor ">" (it ends the sender's name in a chat line).
bool NameFitsTheWire(const QString& name);

// The text id telling what is wrong with the entries, or an empty string
// when they will do. `defaultName` is the name box's placeholder name.
QString ConnectProblem(ConnectMode mode, const QString& address, const QString& port, const QString& name,
                       const QString& password, const QString& defaultName);

class ConnectDialog : public BackgroundDialog {
  Q_OBJECT
 public:
  // `start` fills the fields: the name box's name, the port of the settings.
  ConnectDialog(ConnectMode mode, TextLookup text, const ConnectEntry& start, QWidget* parent = nullptr);

  // How the dialog tells the user what is wrong (a message box by default).
  std::function<void(const QString&)> inform;

  ConnectMode Mode() const { return mode_; }
  // What was typed, trimmed, the password in lower case.
  ConnectEntry Entry() const;
  // OK and Enter in a field: accepts sound entries, otherwise says what is
  // wrong and puts the cursor in that field.
  void Confirm();

  // Host: 32 pixels below the main window's top, centred on `centreX`
  // (the host button's middle, in screen pixels).
  void PlaceForHost(const QWidget* main, int centreX);
  // Join: 32 pixels below the main window's top, right edges level.
  void PlaceForJoin(const QWidget* main);

 signals:
  void entered(const mobrix::ui::ConnectEntry& entry);

 private:
  QLineEdit* Field(const char* name, int row, const char* captionId);
  QLineEdit* FieldOf(const QString& problem) const;

  ConnectMode mode_;
  TextLookup text_;
  QLineEdit* address_ = nullptr;
  QLineEdit* port_ = nullptr;
  QLineEdit* name_ = nullptr;
  QLineEdit* password_ = nullptr;
  QLabel* addressLabel_ = nullptr;
};

}  // namespace mobrix::ui

Q_DECLARE_METATYPE(mobrix::ui::ConnectEntry)
