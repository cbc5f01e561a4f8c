#include <gtest/gtest.h>

#include "mobrix/engine/texts.h"

namespace mobrix {
namespace {

TEST(TextStore, ReadsIdentifiersPerLanguage) {
  TextStore s;
  s.LoadText(0, "# comment\r\nyes=Oui\r\ngameovermessage=La partie est terminée\\nFélicitations à\r\n");
  s.LoadText(1, "yes=Yes\n");
  EXPECT_EQ(s.Get(0, "yes"), "Oui");
  EXPECT_EQ(s.Get(1, "yes"), "Yes");
  EXPECT_EQ(s.Get(0, "gameovermessage"), "La partie est terminée\nFélicitations à");
  EXPECT_EQ(s.Get(0, "Yes"), "");  // identifiers are case-sensitive
  s.SetMissingText("??");
  EXPECT_EQ(s.Get(1, "nothere"), "??");
}

TEST(TextStore, ShippedFilesHaveTheSameIdentifiers) {
  TextStore s;
  ASSERT_TRUE(s.Load(0, std::string(MOBRIX_SOURCE_DIR) + "/data/languages/francais.lnf"));
  ASSERT_TRUE(s.Load(1, std::string(MOBRIX_SOURCE_DIR) + "/data/languages/english.lnf"));
  for (const auto& [id, text] : s.Set(0)) EXPECT_TRUE(s.Has(1, id)) << id << " missing in English";
  for (const auto& [id, text] : s.Set(1)) EXPECT_TRUE(s.Has(0, id)) << id << " missing in French";
}

TEST(TextStore, ShippedGameOverMessages) {
  TextStore s;
  ASSERT_TRUE(s.Load(0, std::string(MOBRIX_SOURCE_DIR) + "/data/languages/francais.lnf"));
  ASSERT_TRUE(s.Load(1, std::string(MOBRIX_SOURCE_DIR) + "/data/languages/english.lnf"));
  EXPECT_EQ(s.Get(0, "gameovermessage"), "La partie est terminée\nFélicitations à");
  EXPECT_EQ(s.Get(1, "gameovermessage"), "The game is over\nCongratulations to");
}

}  // namespace
}  // namespace mobrix
