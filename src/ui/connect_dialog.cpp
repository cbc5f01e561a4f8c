/*
 * Collects address, port, player name and password for hosting or joining a network game, and
 * checks them before passing them on. ConnectProblem checks the raw texts and returns a text id
 * for the first problem found, or an empty string. Confirm shows that text and focuses the field
 * FieldOf picks; with no problem it emits entered with the cleaned Entry and accepts. In Host mode
 * the address row is hidden and the address is neither checked nor returned.
 */
#include "mobrix/ui/connect_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>

namespace mobrix::ui {

namespace {

// Names and passwords travel as single-byte Western text.
bool Latin1(const QString& text) {
  // Control characters below 0x20 and anything above 0xff fail, while an empty string passes.
  for (QChar ch : text)
    if (ch.unicode() > 0xff || ch.unicode() < 0x20) return false;
  return true;
}

}  // namespace

bool NameFitsTheWire(const QString& name) {
  const QString n = name.trimmed();
  // Checked after trimming: the name must not be empty and must hold no backslash or '>', so " Ann
  // " passes and "A>B" fails.
  return !n.isEmpty() && !n.contains(QLatin1Char('\\')) && !n.contains(QLatin1Char('>')) && Latin1(n);
}

QString ConnectProblem(ConnectMode mode, const QString& address, const QString& port, const QString& name,
                       const QString& password, const QString& defaultName) {
  // Fields are checked in order (address, port, name, password) and only the first problem is
  // returned.
  if (mode == ConnectMode::Join) {
    const QString a = address.trimmed();
    if (a.isEmpty()) return QStringLiteral("noaddress");
    if (a.contains(QLatin1Char(' ')) || !Latin1(a)) return QStringLiteral("badaddress");
  }
  bool number = false;
  const int p = port.trimmed().toInt(&number);
  // The port must be a whole number from 1 to 65535, so "0", "70000" and "80a" all give badport.
  if (!number || p < 1 || p > 65535) return QStringLiteral("badport");
  const QString n = name.trimmed();
  // A name equal to the default name, ignoring case, counts as no name at all.
  if (n.isEmpty() || n.compare(defaultName.trimmed(), Qt::CaseInsensitive) == 0) return QStringLiteral("entername");
  if (!NameFitsTheWire(n)) return QStringLiteral("badname");
  if (!Latin1(password)) return QStringLiteral("badpasswordtext");
  return {};
}

ConnectDialog::ConnectDialog(ConnectMode mode, TextLookup text, const ConnectEntry& start, QWidget* parent)
    : BackgroundDialog(parent), mode_(mode), text_(std::move(text)) {
  setObjectName(QStringLiteral("Tconnectfrm"));
  setModal(true);
  setWindowTitle(text_(mode == ConnectMode::Host ? "form1_hostbutton_caption" : "form1_connectbutton_caption"));
  // inform is a member that can be replaced; by default it shows an information box titled like
  // the dialog.
  inform = [this](const QString& message) { QMessageBox::information(this, windowTitle(), message); };
  auto* grid = new QGridLayout(this);
  grid->setHorizontalSpacing(10);
  address_ = Field("editIP", 0, "inputip");
  // Field placed the address label at row 0, column 0, so it is fetched back from the grid here to
  // be hidden in Host mode.
  addressLabel_ = qobject_cast<QLabel*>(grid->itemAtPosition(0, 0)->widget());
  port_ = Field("editport", 1, mode == ConnectMode::Host ? "prefsservport" : "prefscliport");
  name_ = Field("editname", 2, "playername");
  password_ = Field("editpassword", 3, "labpassword");
  name_->setMaxLength(14);  // as the name box of the main window
  password_->setEchoMode(QLineEdit::PasswordEchoOnEdit);
  address_->setText(start.address);
  port_->setText(QString::number(start.port));
  name_->setText(start.name);
  password_->setText(start.password);
  if (mode == ConnectMode::Host) {
    address_->hide();
    addressLabel_->hide();
  }

  auto* ok = new SpeedButton(QStringLiteral("connectbtn"), QStringLiteral("OK"), this);
  auto* cancel = new SpeedButton(QStringLiteral("cancelbtn"), text_("Form1_btnannuler_Caption"), this);
  for (SpeedButton* b : {ok, cancel}) b->setFixedSize(89, 22);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  grid->addLayout(buttons, 4, 0, 1, 2);
  connect(ok, &QToolButton::clicked, this, &ConnectDialog::Confirm);
  connect(cancel, &QToolButton::clicked, this, &QDialog::reject);
  (mode == ConnectMode::Host ? password_ : address_)->setFocus();
}

QLineEdit* ConnectDialog::Field(const char* name, int row, const char* captionId) {
  // Needs the grid layout the constructor already set on the dialog. Pressing Return in any field
  // confirms.
  auto* grid = static_cast<QGridLayout*>(layout());
  auto* label = new QLabel(text_(captionId), this);
  label->setObjectName(QString::fromLatin1(name) + QStringLiteral("lab"));
  auto* field = new QLineEdit(this);
  field->setObjectName(QString::fromLatin1(name));
  field->setMinimumWidth(160);
  grid->addWidget(label, row, 0);
  grid->addWidget(field, row, 1);
  connect(field, &QLineEdit::returnPressed, this, &ConnectDialog::Confirm);
  return field;
}

ConnectEntry ConnectDialog::Entry() const {
  ConnectEntry e;
  // The address is read only when joining; the password is lower-cased but not trimmed, while the
  // other texts are trimmed.
  if (mode_ == ConnectMode::Join) e.address = address_->text().trimmed();
  e.port = port_->text().trimmed().toInt();
  e.name = name_->text().trimmed();
  e.password = password_->text().toLower();
  return e;
}

// Any other id, such as entername or badname, focuses the name field.
QLineEdit* ConnectDialog::FieldOf(const QString& problem) const {
  if (problem == QLatin1String("noaddress") || problem == QLatin1String("badaddress")) return address_;
  if (problem == QLatin1String("badport")) return port_;
  if (problem == QLatin1String("badpasswordtext")) return password_;
  return name_;
}

void ConnectDialog::Confirm() {
  const QString problem = ConnectProblem(mode_, address_->text(), port_->text(), name_->text(), password_->text(),
                                         text_("form1_editnom_text"));
  if (!problem.isEmpty()) {
    // The problem id is also the text id of the message shown.
    inform(text_(problem.toLatin1().constData()));
    FieldOf(problem)->setFocus();
    FieldOf(problem)->selectAll();
    return;
  }
  emit entered(Entry());
  accept();
}

void ConnectDialog::PlaceForHost(const QWidget* main, int centreX) {
  adjustSize();
  // adjustSize runs first so width() is final. The dialog is then centred on centreX, 32 pixels
  // below the top of the main window's frame.
  move(centreX - width() / 2, main->frameGeometry().top() + 32);
}

void ConnectDialog::PlaceForJoin(const QWidget* main) {
  adjustSize();
  const QRect area = main->frameGeometry();
  // Lines up the dialog's right frame edge with the main window's; QRect::right() is left + width
  // - 1, hence the + 1.
  move(area.right() + 1 - frameGeometry().width(), area.top() + 32);
}

}  // namespace mobrix::ui
