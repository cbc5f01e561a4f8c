/*
 * Checks that InstallFile joins a backslash or slash path under the install root, settling "." and
 * ".." parts, and that it throws InstallPathError naming the path when ".." would climb above the
 * root. Also checks that LoadRuleSet quietly swaps an escaping Config setting for the default
 * path.
 */
#include <gtest/gtest.h>

#include "game_fixture.h"
#include "mobrix/engine/settings.h"

namespace mobrix {
namespace {

TEST(InstallFile, JoinsThePartsUnderTheRoot) {
  const std::filesystem::path root = "/opt/mobrix";
  const struct {
    const char* text;
    const char* want;
  } cases[] = {
      {"\\configs\\francais.cfg", "/opt/mobrix/configs/francais.cfg"},
      {"configs/english.cfg", "/opt/mobrix/configs/english.cfg"},
      {"\\.\\configs\\\\.\\x.cfg", "/opt/mobrix/configs/x.cfg"},
      {"\\configs\\..\\languages\\english.lnf", "/opt/mobrix/languages/english.lnf"},
      {"\\a\\b\\..\\..\\help.html", "/opt/mobrix/help.html"},
      {"\\...\\x", "/opt/mobrix/.../x"},
  };
  // Backslashes act as separators, empty and "." parts vanish, and ".." drops the part before it.
  // "..." is kept as an ordinary name.
  for (const auto& c : cases) EXPECT_EQ(InstallFile(root, c.text), std::filesystem::path(c.want)) << c.text;
}

TEST(InstallFile, RefusesAPathThatLeavesTheInstallationFolder) {
  // Every case climbs above the root, whether it starts with "..", ends with a trailing separator,
  // or is ".." alone.
  for (const char* text : {"..\\secret.txt", "\\configs\\..\\..\\etc\\passwd", "/a/../../b", "..", "x/../../"}) {
    try {
      InstallFile("/opt/mobrix", text);
      ADD_FAILURE() << text << " accepted";
    } catch (const InstallPathError& e) {
      // The message must quote the rejected text as given and give the reason.
      EXPECT_NE(std::string(e.what()).find(text), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("leaves the installation folder"), std::string::npos) << e.what();
    }
  }
}

class ConfigPathTest : public test::GameFixture {};

// A "Config" setting that cannot name a file is taken as a missing file.
TEST_F(ConfigPathTest, AConfigPathAboveTheRootFallsBackToTheDefault) {
  game->settings.Config = "..\\..\\english.cfg";
  EXPECT_TRUE(game->LoadRuleSet());
  // The setting itself is rewritten, so the default path is what gets kept.
  EXPECT_EQ(game->settings.Config, DefaultConfigPath(root, 1).string());
  // No message is shown, unlike a load error reported to the player.
  EXPECT_TRUE(view.messages.empty());
}

}  // namespace
}  // namespace mobrix
