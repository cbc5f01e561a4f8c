// The publication window against mobrix-scored started on a loopback port:
// a finished solo game is published once, a wrong password is refused, and
// the game cannot be published again, even from a reloaded copy.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "game_fixture.h"
#include "mobrix/online/account_file.h"
#include "mobrix/online/publication.h"
#include "mobrix/ui/publish_dialog.h"
#include "service_process.h"

namespace mobrix::ui {
namespace {

class PublishDialogTest : public test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    ASSERT_TRUE(game->LoadRuleSet());
    Seats(1);
    game->options.PassAllowed = false;
    game->state.GameOver = true;
    game->state.GameStartTime = 46100.5;
    game->state.Seats[1].Score = 321;
  }
  PublishPlaces Places() const { return {root / "data" / "mbuser.dat", GameRegister(root / "data" / "pj.pjp")}; }
  // Types the account into a new window and presses Send; true once the
  // service's answer arrived.
  bool SendAs(PublishDialog& dialog, const QString& name, const QString& password) {
    dialog.findChild<QLineEdit*>(QStringLiteral("username"))->setText(name);
    dialog.findChild<QLineEdit*>(QStringLiteral("password"))->setText(password);
    QSignalSpy answered(&dialog.Publisher(), &ScorePublisher::Finished);
    QTest::mouseClick(dialog.SendButton(), Qt::LeftButton);
    return answered.wait(15000);
  }
};

TEST_F(PublishDialogTest, PublishesOnceToTheScoreService) {
  test::ServiceProcess service(MOBRIX_SCORED, {"--port", "0", "--listen", "127.0.0.1", "--database",
                                               (root / "scores.sqlite").string(), "--rate", "0"});
  ASSERT_GT(service.Port(), 0) << service.FirstLine();
  ASSERT_EQ(test::HttpRequest(service.Port(), "POST", "/mobrix/register", "username=Ann+Lee&password=pw").status, 200);
  OnlineSettings settings;
  settings.ScoreServer = QStringLiteral("http://127.0.0.1:%1").arg(service.Port());
  std::optional<bool> kept;

  {
    PublishDialog dialog(*game, settings, Places(), [&](bool r) { kept = r; });
    QSignalSpy published(&dialog, &PublishDialog::Published);
    ASSERT_TRUE(SendAs(dialog, QStringLiteral("Ann Lee"), QStringLiteral("wrong")));
    EXPECT_EQ(view.messages.back(), game->Text("usernotfound"));
    EXPECT_TRUE(dialog.SendButton()->isEnabled());
    EXPECT_TRUE(published.isEmpty());
    EXPECT_TRUE(CanPublish(*game, Places().published));

    ASSERT_TRUE(SendAs(dialog, QStringLiteral("Ann Lee"), QStringLiteral("pw")));
    EXPECT_EQ(published.size(), 1);
    EXPECT_FALSE(dialog.SendButton()->isEnabled());
    dialog.reject();
  }
  EXPECT_EQ(kept, false);
  // The published register keeps the game out, for this game and a reloaded copy.
  EXPECT_FALSE(CanPublish(*game, Places().published));
  EXPECT_EQ(ReadAccountFile(Places().accountFile), (Account{"Ann Lee", "pw"}));

  // Remember off: the stored password is not filled in; on: it is.
  for (bool remember : {false, true}) {
    settings.Remember = remember;
    PublishDialog again(*game, settings, Places(), {});
    EXPECT_EQ(again.findChild<QLineEdit*>(QStringLiteral("username"))->text(), QStringLiteral("Ann Lee"));
    EXPECT_EQ(again.findChild<QLineEdit*>(QStringLiteral("password"))->text(),
              remember ? QStringLiteral("pw") : QString());
    EXPECT_EQ(again.findChild<QCheckBox*>(QStringLiteral("remember"))->isChecked(), remember);
  }
}

}  // namespace
}  // namespace mobrix::ui
