// The Internet menu over the real main window: each page entry shows its
// address, from the settings when they name one, else from the language
// file; the account page of the publication goes the same way.
#include <QAction>
#include <QMenu>

#include "ui_fixture.h"

namespace mobrix::test {
namespace {

class SitePagesTest : public WindowFixture {
 protected:
  QAction* Entry(const char* name) const {
    auto* a = c().internetMenu->findChild<QAction*>(QString::fromLatin1(name));
    EXPECT_NE(a, nullptr) << name;
    return a;
  }
};

TEST_F(SitePagesTest, TheInternetMenuShowsTheSitesPages) {
  std::vector<QUrl> shown;
  window->Site().show = [&](const QUrl& url) { shown.push_back(url); };
  window->Publishing().Settings().ForumUrl = QStringLiteral("http://scores.example:9000/board");
  EXPECT_TRUE(c().commbtn->isEnabled());
  EXPECT_TRUE(c().commbtn->toolTip().isEmpty());
  for (const char* entry : {"mnuwebpage", "mnuforum", "mnubestscores"}) {
    ASSERT_TRUE(Entry(entry)->isEnabled()) << entry;
    Entry(entry)->trigger();
  }
  EXPECT_FALSE(Entry("mnutourney")->isEnabled());  // no command of its own yet
  emit window->Publishing().OpenPage(QString::fromStdString(game->Text("registerURL")));

  const std::vector<QUrl> expected{QUrl(QString::fromStdString(game->Text("webpageurl"))),
                                   QUrl(QStringLiteral("http://scores.example:9000/board")),
                                   QUrl(QString::fromStdString(game->Text("bestscoresurl"))),
                                   QUrl(QString::fromStdString(game->Text("registerURL")))};
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(expected[2].query(), "lang=en");  // the English game's table
}

}  // namespace
}  // namespace mobrix::test
