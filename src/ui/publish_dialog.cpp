/*
 * Collects an account name and password in a modal form and sends the current game's score to the
 * score server through a ScorePublisher. The constructor fills the name from the account file,
 * fills the password too when Remember is set, and applies the online settings' proxy to the
 * publisher. Send disables its button and starts the request; OnFinished enables the button again
 * on refusal or failure, and on success records the game's start time in the published list and
 * emits Published. Closing through done stores the Remember choice and writes both fields to the
 * account file.
 */
#include "mobrix/ui/publish_dialog.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "mobrix/online/account_file.h"
#include "mobrix/online/publication.h"

namespace mobrix::ui {

namespace {

// Account names and passwords travel and are stored as Latin-1 bytes.
std::string Latin1(const QString& text) { return text.toLatin1().toStdString(); }
// Reads the bytes as Latin-1 with an explicit length, so a zero byte inside does not cut the text
// short.
QString FromLatin1(const std::string& text) { return QString::fromLatin1(text.data(), static_cast<int>(text.size())); }

}  // namespace

// keepRemember may be empty; done calls it only when it is set.
PublishDialog::PublishDialog(Game& game, OnlineSettings& settings, PublishPlaces places,
                             std::function<void(bool)> keepRemember, QWidget* parent)
    : BackgroundDialog(parent),
      game_(game),
      settings_(settings),
      places_(std::move(places)),
      keepRemember_(std::move(keepRemember)) {
  setObjectName(QStringLiteral("registerfrm"));
  setWindowTitle(T("registerfrm"));
  setModal(true);
  name_ = new QLineEdit(this);
  name_->setObjectName(QStringLiteral("username"));
  password_ = new QLineEdit(this);
  password_->setObjectName(QStringLiteral("password"));
  password_->setEchoMode(QLineEdit::Password);
  // Both fields hold at most kAccountFieldMax characters, and each becomes one byte once converted
  // to Latin-1.
  for (QLineEdit* e : {name_, password_}) e->setMaxLength(static_cast<int>(kAccountFieldMax));
  remember_ = new QCheckBox(T("remember"), this);
  remember_->setObjectName(QStringLiteral("remember"));
  remember_->setChecked(settings_.Remember);
  send_ = new QPushButton(T("sendbtn"), this);
  send_->setObjectName(QStringLiteral("sendbtn"));
  auto* account = new QPushButton(T("createaccount"), this);
  account->setObjectName(QStringLiteral("createaccount"));
  status_ = new QLabel(this);
  status_->setObjectName(QStringLiteral("status"));
  status_->setWordWrap(true);

  auto* form = new QFormLayout;
  form->addRow(T("accountname"), name_);
  form->addRow(T("labpassword"), password_);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(account);
  buttons->addStretch();
  buttons->addWidget(send_);
  auto* column = new QVBoxLayout(this);
  column->addLayout(form);
  column->addWidget(remember_);
  column->addWidget(status_);
  column->addLayout(buttons);

  // A readable account file fills the name; its password is shown only when Remember was set.
  if (const auto stored = ReadAccountFile(places_.accountFile)) {
    name_->setText(FromLatin1(stored->Name));
    if (settings_.Remember) password_->setText(FromLatin1(stored->Password));
  }
  publisher_.UseProxy(settings_);
  connect(send_, &QPushButton::clicked, this, &PublishDialog::Send);
  // The account button does not open anything itself: it emits OpenPage with the URL that the
  // settings give for "registerURL", T("registerURL") being passed as the second argument.
  connect(account, &QPushButton::clicked, this,
          [this] { emit OpenPage(settings_.PageUrl(QStringLiteral("registerURL"), T("registerURL"))); });
  connect(&publisher_, &ScorePublisher::Finished, this, &PublishDialog::OnFinished);
}

// The button stays disabled while the request runs; only a refusal or failure enables it again, so
// after a recorded score it cannot be pressed a second time.
void PublishDialog::Send() {
  send_->setEnabled(false);
  status_->setText(T("publishwait"));
  publisher_.Publish(settings_.ScoreServer,
                     MakeScoreRequest(game_, Latin1(name_->text()), Latin1(password_->text())));
}

void PublishDialog::OnFinished(const PublishOutcome& outcome) {
  status_->clear();
  switch (outcome.kind) {
    case PublishOutcome::Refused:
      send_->setEnabled(true);
      game_.view().ShowMessage(game_.Text("usernotfound"));
      return;
    case PublishOutcome::Failed:
      send_->setEnabled(true);
      game_.view().ShowMessage(game_.Text("publishfailed") + " " + outcome.text.toStdString());
      return;
    case PublishOutcome::Recorded:
      break;
  }
  // The game's start time is recorded as published; an error text from Add is shown, but the
  // dialog still reports the score as sent and emits Published.
  const std::string error = places_.published.Add(game_.state.GameStartTime);
  if (!error.empty()) game_.view().ShowMessage(error);
  status_->setText(T("publishsent"));
  emit Published();
}

// Every close of the dialog ends here: the Remember choice is stored and passed to keepRemember,
// the typed name and password are written to the account file, any error text is shown, and only
// then does the base dialog close.
void PublishDialog::done(int result) {
  settings_.Remember = remember_->isChecked();
  if (keepRemember_) keepRemember_(settings_.Remember);
  const std::string error =
      WriteAccountFile(places_.accountFile, {Latin1(name_->text()), Latin1(password_->text())});
  if (!error.empty()) game_.view().ShowMessage(error);
  BackgroundDialog::done(result);
}

}  // namespace mobrix::ui
