// The windows of network play: the connect dialog, the identification
// window and the chat, each alone, with the game's texts in both languages.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QToolButton>

#include "fake_view.h"
#include "mobrix/ui/chat_panel.h"
#include "mobrix/ui/connect_dialog.h"
#include "mobrix/ui/identification_window.h"
#include "mobrix/ui/sound_player.h"

namespace mobrix {
namespace {

using ui::ConnectDialog;
using ui::ConnectEntry;
using ui::ConnectMode;

// A Game built on fake view, random and time, with texts loaded from the source data in language
// 1. The windows report through inform hooks into messages rather than through message boxes.
class NetworkWindows : public testing::Test {
 protected:
  void SetUp() override {
    game.settings.Path = std::filesystem::path(MOBRIX_SOURCE_DIR) / "data";
    game.settings.Language = 1;
    game.LoadLanguages();
  }
  QString T(const char* id) const { return QString::fromStdString(game.Text(id)); }

  // The dialog takes the game's texts at the moment it is built, so a language set before the call
  // is the one it shows. It is shown so that visibility checks work.
  std::unique_ptr<ConnectDialog> OpenConnect(ConnectMode mode, ConnectEntry start = {}) {
    auto d = std::make_unique<ConnectDialog>(mode, ui::TextsOf(game), start);
    d->inform = [this](const QString& text) { messages.push_back(text); };
    d->show();
    return d;
  }
  // A missing field records a failure that names it, and the null pointer is returned as found.
  static QLineEdit* Field(QWidget& w, const char* name) {
    auto* f = w.findChild<QLineEdit*>(QString::fromLatin1(name));
    EXPECT_NE(f, nullptr) << name;
    return f;
  }
  // Clearing before typing replaces a filled-in value rather than adding to it: 8088 becomes 9000,
  // not 80889000.
  static void Retype(QLineEdit* field, const QString& text) {
    field->clear();
    QTest::keyClicks(field, text);
  }

  test::FakeView view;
  test::ScriptedRandom random;
  test::FakeTime time;
  Game game{view, random, time};
  QStringList messages;
};

// ConnectProblem returns the id of the problem text, or an empty string when the entry can be
// used. dflt is the name box's default name.
TEST_F(NetworkWindows, ConnectEntriesThatCannotBeUsedAreNamed) {
  const QString dflt = QStringLiteral("Player");
  struct Case {
    ConnectMode mode;
    const char* address;
    const char* port;
    const char* name;
    const char* password;
    const char* problem;
  };
  // Port, name and password rules, traced case by case. Ports 1 and 65535 pass, while 0, 65536 and
  // "80a" fail. A blank name, or the default name in any case, fails. A name with a backslash, a
  // '>' or Ł is refused, while é passes in both a name and a password. € in a password is refused.
  const Case cases[] = {
      {ConnectMode::Join, "127.0.0.1", "8088", "ann", "Secret", ""},
      {ConnectMode::Join, "  ", "8088", "ann", "", "noaddress"},
      {ConnectMode::Join, "my host", "8088", "ann", "", "badaddress"},
      {ConnectMode::Host, "", "8088", "ann", "", ""},  // a host needs no address
      {ConnectMode::Join, "h", "0", "ann", "", "badport"},
      {ConnectMode::Join, "h", "65536", "ann", "", "badport"},
      {ConnectMode::Host, "", "80a", "ann", "", "badport"},
      {ConnectMode::Join, "h", "65535", "ann", "", ""},
      {ConnectMode::Join, "h", "1", " ", "", "entername"},
      {ConnectMode::Host, "", "8088", "PLAYER", "", "entername"},  // the name box's default name
      {ConnectMode::Join, "h", "8088", "a\\b", "", "badname"},
      {ConnectMode::Join, "h", "8088", "a>b", "", "badname"},
      {ConnectMode::Join, "h", "8088", "\u0141ukasz", "", "badname"},
      {ConnectMode::Join, "h", "8088", "Ren\u00e9e", "mot\u00e9", ""},
      {ConnectMode::Join, "h", "8088", "ann", "\u20ac", "badpasswordtext"},
  };
  // The failure message prints address, port and name so that the failing case can be found.
  for (const Case& c : cases)
    EXPECT_EQ(ui::ConnectProblem(c.mode, QString::fromUtf8(c.address), QString::fromLatin1(c.port),
                                 QString::fromUtf8(c.name), QString::fromUtf8(c.password), dflt),
              QString::fromLatin1(c.problem))
        << c.address << " " << c.port << " " << c.name;
}

TEST_F(NetworkWindows, TheConnectDialogGivesWhatWasTyped) {
  auto d = OpenConnect(ConnectMode::Join, {QString(), 8088, QStringLiteral("ann"), QString()});
  EXPECT_EQ(Field(*d, "editport")->text(), "8088");
  EXPECT_EQ(Field(*d, "editname")->text(), "ann");
  QSignalSpy entered(d.get(), &ConnectDialog::entered);
  QTest::keyClicks(Field(*d, "editIP"), QStringLiteral(" 192.168.1.20 "));
  Retype(Field(*d, "editport"), QStringLiteral("9000"));
  QTest::keyClicks(Field(*d, "editpassword"), QStringLiteral("SeCret"));
  QTest::mouseClick(d->findChild<QToolButton*>(QStringLiteral("connectbtn")), Qt::LeftButton);
  EXPECT_EQ(d->result(), QDialog::Accepted);
  const ConnectEntry expected{QStringLiteral("192.168.1.20"), 9000, QStringLiteral("ann"), QStringLiteral("secret")};
  EXPECT_EQ(d->Entry(), expected);
  ASSERT_EQ(entered.size(), 1);
  EXPECT_EQ(entered[0][0].value<ConnectEntry>(), expected);
  EXPECT_TRUE(messages.isEmpty());
}

// Three Enters meet three faults in turn: no address, then port 70000, then an empty name. Each
// one is reported and keeps the dialog open. A host name without spaces, such as localhost, is
// accepted as an address.
TEST_F(NetworkWindows, TheConnectDialogRefusesBadEntriesAndStaysOpen) {
  auto d = OpenConnect(ConnectMode::Join, {QString(), 8088, QStringLiteral("ann"), QString()});
  QSignalSpy entered(d.get(), &ConnectDialog::entered);
  // Enter in a field acts as OK.
  QTest::keyClick(Field(*d, "editpassword"), Qt::Key_Return);
  QTest::keyClicks(Field(*d, "editIP"), QStringLiteral("localhost"));
  Retype(Field(*d, "editport"), QStringLiteral("70000"));
  QTest::keyClick(Field(*d, "editIP"), Qt::Key_Return);
  Retype(Field(*d, "editport"), QStringLiteral("8088"));
  Field(*d, "editname")->clear();
  QTest::keyClick(Field(*d, "editname"), Qt::Key_Return);
  ASSERT_EQ(messages, QStringList({T("noaddress"), T("badport"), T("entername")}));
  // With language 1 loaded, the port message reads in English.
  EXPECT_EQ(messages[1], "The port must be a number from 1 to 65535.");
  EXPECT_TRUE(d->isVisible());
  EXPECT_EQ(d->result(), QDialog::Rejected);
  EXPECT_EQ(entered.size(), 0);
  EXPECT_EQ(d->focusWidget(), Field(*d, "editname"));  // where the fault is
  QTest::keyClicks(Field(*d, "editname"), QStringLiteral("ann"));
  QTest::keyClick(Field(*d, "editname"), Qt::Key_Return);
  EXPECT_EQ(d->result(), QDialog::Accepted);
  EXPECT_EQ(d->Entry().address, "localhost");
}

// OpenConnect is called again on each pass, so the second dialog is built with the language 0
// texts. Tea is lowercased to tea.
TEST_F(NetworkWindows, HostingAsksNoAddressAndSpeaksTheLanguage) {
  for (int language : {1, 0}) {
    game.settings.Language = language;
    auto d = OpenConnect(ConnectMode::Host, {QString(), 8100, QStringLiteral("ann"), QString()});
    EXPECT_FALSE(Field(*d, "editIP")->isVisible());
    EXPECT_TRUE(Field(*d, "editpassword")->isVisible());
    EXPECT_EQ(d->windowTitle(), T("form1_hostbutton_caption"));
    EXPECT_EQ(d->findChild<QToolButton*>(QStringLiteral("cancelbtn"))->text(), T("Form1_btnannuler_Caption"));
    EXPECT_EQ(d->findChild<QLabel*>(QStringLiteral("editpasswordlab"))->text(), T("labpassword"));
    QTest::keyClicks(Field(*d, "editpassword"), QStringLiteral("Tea"));
    QTest::keyClick(Field(*d, "editpassword"), Qt::Key_Return);
    EXPECT_EQ(d->Entry(), (ConnectEntry{QString(), 8100, QStringLiteral("ann"), QStringLiteral("tea")}));
  }
  EXPECT_EQ(T("form1_hostbutton_caption"), "Recevoir");
  EXPECT_TRUE(messages.isEmpty());
}

// The window is given three names, with the first one the host's. Only seats 2 and 3 get buttons,
// and an expected height of 3*40+32 gives 152.
TEST_F(NetworkWindows, TheIdentificationWindowOffersTheOtherSeats) {
  ui::IdentificationWindow w({QStringLiteral("host"), QStringLiteral("bob"), QStringLiteral("carl")}, ui::TextsOf(game));
  w.inform = [this](const QString& text) { messages.push_back(text); };
  w.show();
  EXPECT_EQ(w.height(), 3 * 40 + 32);
  EXPECT_EQ(w.findChild<QToolButton*>(QStringLiteral("seat1")), nullptr);
  auto* seat2 = w.findChild<QToolButton*>(QStringLiteral("seat2"));
  auto* seat3 = w.findChild<QToolButton*>(QStringLiteral("seat3"));
  ASSERT_TRUE(seat2 && seat3);
  EXPECT_EQ(seat2->text(), "bob");
  EXPECT_EQ(seat3->geometry(), QRect(32, 64, 89, 22));
  QSignalSpy chosen(&w, &ui::IdentificationWindow::seatChosen);
  // Neither call emits seatChosen. Clicking seat3 then emits seat 3 with "carl", informs the merci
  // text and accepts the window.
  w.Choose(1);  // the host's seat is not offered
  w.Choose(4);  // no such seat
  EXPECT_EQ(chosen.size(), 0);
  QTest::mouseClick(seat3, Qt::LeftButton);
  ASSERT_EQ(chosen.size(), 1);
  EXPECT_EQ(chosen[0][0].toInt(), 3);
  EXPECT_EQ(chosen[0][1].toString(), "carl");
  EXPECT_EQ(messages, QStringList{T("merci")});
  EXPECT_EQ(w.result(), QDialog::Accepted);
  EXPECT_EQ(w.ChosenSeat(), 3);
}

// The chat over a history and an input of its own, seats "ann" (the host),
// "bob", "carl" and "dora"; sounds are recorded, not played.
class Chat : public NetworkWindows {
 protected:
  // Seat names go in from index 1. The ask hook records each question and always answers yes.
  void SetUp() override {
    NetworkWindows::SetUp();
    chat = std::make_unique<ui::ChatPanel>(&history, &input, ui::TextsOf(game), nullptr);
    const char* names[] = {"", "ann", "bob", "carl", "dora"};
    for (int seat = 1; seat <= 4; ++seat) chat->SetSeatName(seat, QString::fromLatin1(names[seat]));
    chat->inform = [this](const QString& text) { messages.push_back(text); };
    chat->ask = [this](const QString& question) {
      messages.push_back(question);
      return true;
    };
    QObject::connect(chat.get(), &ui::ChatPanel::sendLine, [this](const QString& l) { sent.push_back(l); });
    QObject::connect(chat.get(), &ui::ChatPanel::soundPlayed, [this](const QString& s) { sounds.push_back(s); });
    QObject::connect(chat.get(), &ui::ChatPanel::kickConnection, [this](int p) { kicked.push_back(p); });
  }
  // Typing ends with Return, as a user sends a line.
  void Type(const QString& line) {
    QTest::keyClicks(&input, line);
    QTest::keyClick(&input, Qt::Key_Return);
  }
  // LineColour reads the first fragment of block `line`. LineHasColour tells uncoloured lines
  // apart, because they carry no foreground brush at all.
  QColor LineColour(int line) const {
    return history.document()->findBlockByNumber(line).begin().fragment().charFormat().foreground().color();
  }
  bool LineHasColour(int line) const {
    return history.document()->findBlockByNumber(line).begin().fragment().charFormat().hasProperty(
        QTextFormat::ForegroundBrush);
  }

  QPlainTextEdit history;
  QLineEdit input;
  std::unique_ptr<ui::ChatPanel> chat;
  QStringList sent, sounds;
  std::vector<int> kicked;
};

// Only a line starting with a seat's exact name followed directly by "> " is coloured. "Bob>"
// differs in case, eve has no seat, "bob connected" has no '>' and "bob > spaced" has a space
// before it. "carl> >> ok" is still carl's.
TEST_F(Chat, LinesTakeTheColourOfTheirSendersSeat) {
  const std::pair<const char*, QColor> lines[] = {
      {"ann> hello", QColor(0, 0, 255)},     {"bob> hi", QColor(0, 128, 0)},
      {"carl> >> ok", QColor(128, 0, 128)},  {"dora> yes", QColor(0, 128, 128)},
      {"Bob> case counts", QColor()},        {"eve> a spectator", QColor()},
      {"bob connected", QColor()},           {"bob > spaced", QColor()},
  };
  for (const auto& [line, colour] : lines) chat->ShowLine(QString::fromLatin1(line));
  for (int i = 0; i < static_cast<int>(std::size(lines)); ++i) {
    EXPECT_EQ(history.document()->findBlockByNumber(i).text(), QString::fromLatin1(lines[i].first));
    if (lines[i].second.isValid()) EXPECT_EQ(LineColour(i), lines[i].second) << lines[i].first;
    else EXPECT_FALSE(LineHasColour(i)) << lines[i].first;
  }
  // On a dark background the seat's colour is lightened.
  QPalette dark = history.palette();
  // Against this dark base, bob's green keeps its hue but gets a lightness of 160 or more.
  dark.setColor(QPalette::Base, QColor(16, 24, 32));
  history.setPalette(dark);
  chat->ShowLine(QStringLiteral("bob> in the dark"));
  const QColor lightGreen = history.document()->lastBlock().begin().fragment().charFormat().foreground().color();
  EXPECT_EQ(lightGreen.hslHue(), QColor(0, 128, 0).hslHue());
  EXPECT_GE(lightGreen.lightness(), 160);
  // A line from the network is shown as text, whatever it holds.
  chat->ShowLine(QStringLiteral("bob> <b>x</b>\r"));
  // The HTML stays as literal text, and the carriage return is shown as a space.
  EXPECT_EQ(history.document()->lastBlock().text(), "bob> <b>x</b> ");
}

// The host's line is sent with seat 1's name in front, shown at once in seat 1's blue, and the
// input is emptied. A client's line is sent but not shown.
TEST_F(Chat, TheHostShowsItsLineAndSendsItClientsWaitForTheirs) {
  chat->SetRole(ui::NetRole::Host);
  Type(QStringLiteral("good \\luck"));  // the backslash key is dropped
  EXPECT_EQ(sent, QStringList{"ann> good luck"});
  EXPECT_EQ(chat->History(), "ann> good luck");
  EXPECT_EQ(LineColour(0), QColor(0, 0, 255));
  EXPECT_TRUE(input.text().isEmpty());

  sent.clear();
  history.clear();
  chat->SetRole(ui::NetRole::Client);
  chat->SetLocalSeat(3);
  Type(QStringLiteral("thanks"));
  EXPECT_EQ(sent, QStringList{"carl> thanks"});
  EXPECT_TRUE(chat->History().isEmpty());  // it comes back from the host

  sent.clear();
  // In the Local role the typed text stays in the box.
  chat->SetRole(ui::NetRole::Local);  // neither hosting nor connected: Enter sends nothing
  Type(QStringLiteral("draft"));
  EXPECT_TRUE(sent.isEmpty());
  EXPECT_EQ(input.text(), "draft");
}

// Connections are numbered from 0, so the kick of Eve gives 1. The question shows her name
// lowercased, whether typed as EVE or stored as Eve. /kick bob and /kick nobody add one nokick
// message between them and no kick.
TEST_F(Chat, TheHostKicksSpectatorsOnly) {
  chat->SetConnections({QStringLiteral("bob"), QStringLiteral("Eve")}, 2);  // bob is seated, Eve watches
  chat->SetRole(ui::NetRole::Client);
  Type(QStringLiteral("/kick eve"));  // a client's kick is neither done nor sent
  EXPECT_TRUE(sent.isEmpty() && messages.isEmpty() && kicked.empty());

  chat->SetRole(ui::NetRole::Host);
  Type(QStringLiteral("/KICK EVE"));
  Type(QStringLiteral("/kick bob"));
  Type(QStringLiteral("/kick nobody"));
  EXPECT_EQ(kicked, std::vector<int>{1});
  EXPECT_EQ(messages, QStringList({T("confirmkick") + "eve ?", T("nokick")}));
  EXPECT_TRUE(sent.isEmpty());
  EXPECT_TRUE(input.text().isEmpty());
  chat->ask = [](const QString&) { return false; };  // "no" keeps the spectator
  Type(QStringLiteral("/kick eve"));
  EXPECT_EQ(kicked.size(), 1u);
}

// A client sends every sound line and plays each allowed name at once. "../../secret" is sent but
// not played, and Beep sends \Z while playing nothing locally.
TEST_F(Chat, SoundsAndTheBeep) {
  chat->SetRole(ui::NetRole::Client);
  Type(QStringLiteral("/s applause"));
  Type(QStringLiteral("/S applause"));  // plays here, reads as chat elsewhere
  Type(QStringLiteral("/s ../../secret"));
  chat->Beep();
  EXPECT_EQ(sent, QStringList({"/s applause", "/S applause", "/s ../../secret", "\\Z"}));
  EXPECT_EQ(sounds, QStringList({"applause", "applause"}));  // the beep comes back from the host

  sounds.clear();
  chat->SetChatSound(false);
  // With chat sound off, the client ignores a received beep and a received sound line, but the
  // host still plays the sound line. With chat sound on, the host's own Beep both sends and plays
  // chatbeep, and none of this reaches the history.
  chat->BeepReceived();
  chat->SoundLineReceived(QStringLiteral("/s applause"));
  EXPECT_TRUE(sounds.isEmpty());
  chat->SetRole(ui::NetRole::Host);  // the host plays what clients ask, whatever its setting
  chat->SoundLineReceived(QStringLiteral("/s applause"));
  chat->SetChatSound(true);
  sent.clear();
  chat->Beep();
  EXPECT_EQ(sent, QStringList{"\\Z"});
  EXPECT_EQ(sounds, QStringList({"applause", "chatbeep"}));
  EXPECT_TRUE(chat->History().isEmpty());

  chat->SetRole(ui::NetRole::Local);
  // In the Local role Beep sends nothing, so the count stays at 1.
  chat->Beep();
  EXPECT_EQ(sent.size(), 1);
  // Letters, digits, '-' and '_' pass as sound names. An empty name, a path separator, '.', ':' or
  // a leading space fails.
  for (const char* name : {"applause", "chat-beep_2"}) EXPECT_TRUE(ui::SoundPlayer::SoundNameAllowed(name)) << name;
  for (const char* name : {"", "../x", "a/b", "a\\b", "a.b", "c:x", " x"})
    EXPECT_FALSE(ui::SoundPlayer::SoundNameAllowed(name)) << name;
}

// A rename is refused for another seat's name in any case, a blank name or a '>', and a refused
// rename sends nothing.
TEST_F(Chat, RenamingSendsTheNameLineUnlessAnotherSeatHasIt) {
  QStringList names;
  QObject::connect(chat.get(), &ui::ChatPanel::ownNameChanged, [&](const QString& n) { names.push_back(n); });
  chat->SetRole(ui::NetRole::Client);
  chat->SetLocalSeat(2);
  for (const char* refused : {"CARL", "Ann", "  ", "x>y"}) EXPECT_FALSE(chat->Rename(QString::fromLatin1(refused)));
  EXPECT_TRUE(sent.isEmpty() && names.isEmpty());
  // " Bobby " is trimmed, and the line sent is backslash-n, the seat number and the new name.
  // Later chat lines use the new name.
  EXPECT_TRUE(chat->Rename(QStringLiteral(" Bobby ")));
  EXPECT_EQ(sent, QStringList{"\\n2 Bobby"});
  EXPECT_EQ(names, QStringList{"Bobby"});
  EXPECT_EQ(chat->SeatName(2), "Bobby");
  Type(QStringLiteral("hi"));
  EXPECT_EQ(sent.last(), "Bobby> hi");

  sent.clear();
  // In the Local role a rename is kept and ownNameChanged is still emitted, but nothing is sent.
  chat->SetRole(ui::NetRole::Local);  // outside a network game the name stays here
  EXPECT_TRUE(chat->Rename(QStringLiteral("Rob")));
  EXPECT_TRUE(sent.isEmpty());
  EXPECT_EQ(names.last(), "Rob");
}

}  // namespace
}  // namespace mobrix
