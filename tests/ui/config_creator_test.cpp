// The configuration creator: painting keys, "New", and a file saved and
// read back by the game's own reader.
#include <QComboBox>
#include <QSpinBox>
#include <QTest>

#include <fstream>
#include <iterator>

#include "game_fixture.h"
#include "mobrix/ui/config_creator.h"

namespace mobrix::ui {
namespace {

std::string FileText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(CreatorRules, KeysRespectTheStartSquareAndWalls) {
  CreatorRules r;
  EXPECT_FALSE(r.Key(8, 8, '5'));  // the start square never becomes a wall
  EXPECT_EQ(r.Kind(8, 8), Plain);
  EXPECT_TRUE(r.Key(8, 8, '4'));  // but it may be a premium square
  EXPECT_EQ(r.Kind(8, 8), Red);
  EXPECT_TRUE(r.Key(1, 1, '5'));
  EXPECT_FALSE(r.Key(1, 1, 'c'));  // a wall cannot be the start
  EXPECT_EQ(r.StartColumn(), 8);
  EXPECT_TRUE(r.Key(3, 4, 'C'));
  EXPECT_EQ(std::pair(r.StartColumn(), r.StartRow()), std::pair(3, 4));
  r.SetPen(3);
  EXPECT_TRUE(r.Paint(2, 2));
  EXPECT_EQ(r.Kind(2, 2), DarkBlue);
  EXPECT_FALSE(r.Key(16, 1, '1'));

  r.SetCount(0, 12);
  r.SetBonus(6, 50);
  r.ClearLayout();
  EXPECT_EQ(r.Kind(1, 1), Plain);
  EXPECT_EQ(r.Kind(8, 8), Plain);
  EXPECT_EQ(r.Count(0), 12);
  EXPECT_EQ(r.Bonus(6), 50);
  EXPECT_EQ(std::pair(r.StartColumn(), r.StartRow()), std::pair(3, 4));
}

class CreatorFiles : public test::GameFixture {};

TEST_F(CreatorFiles, SavedAndReadBackByTheGame) {
  CreatorRules r;
  r.Key(1, 1, '5');
  r.Key(2, 15, '1');
  r.Key(15, 2, '2');
  r.Key(5, 5, '4');
  r.Key(5, 5, 'c');  // start on a red square
  r.SetCount(25, 3);
  r.SetValue(25, 7);
  r.SetValue(kBlankCode, 9);  // shown, never written
  r.SetMultiplier(3, 4);
  for (int i = 0; i < 7; ++i) r.SetBonus(i, i == 6 ? 50 : -i);
  const auto file = root / "mine.cfg";
  r.Save(file);

  const RuleSetFile read = ReadRuleSetFile(file, RuleSet::Initial());
  EXPECT_EQ(read.Kinds[0][0], Wall);
  EXPECT_EQ(read.Kinds[1][14], LightBlue);
  EXPECT_EQ(read.Kinds[14][1], Pink);
  EXPECT_EQ(read.Kinds[4][4], Red);
  EXPECT_EQ(read.Rules.StartColumn, 5);
  EXPECT_EQ(read.Rules.StartRow, 5);
  EXPECT_EQ(read.Rules.LetterCount[25], 3);
  EXPECT_EQ(read.Rules.LetterValue[25], 7);
  EXPECT_EQ(read.Rules.PremiumMultiplier[3], 4);
  EXPECT_EQ(read.Rules.LengthBonus[6], 50);
  EXPECT_EQ(read.Rules.LengthBonus[2], -2);

  CreatorRules back;
  back.Read(FileText(file), "mine.cfg");
  EXPECT_EQ(back.Text(), r.Text());
  EXPECT_EQ(back.Value(kBlankCode), 0);

  // A rule set the game would refuse is not written.
  r.SetValue(0, 0);
  EXPECT_THROW(r.Save(root / "bad.cfg"), RuleSetError);
  EXPECT_FALSE(std::filesystem::exists(root / "bad.cfg"));

  // The preferences' loader takes the good file and refuses a broken one.
  std::ofstream(root / "broken.cfg") << "1,2\r\n";
  EXPECT_FALSE(LoadConfiguration(*game, root / "broken.cfg"));
  EXPECT_NE(game->settings.Config, (root / "broken.cfg").string());
  EXPECT_TRUE(LoadConfiguration(*game, file));
  EXPECT_EQ(game->rules.LetterValue[25], 7);
}

TEST_F(CreatorFiles, WindowStartsFromTheRulesInEffect) {
  ASSERT_TRUE(game->LoadRuleSet());
  auto* creator = new ConfigCreator(*game);
  EXPECT_EQ(creator->Rules().Count(4), game->rules.LetterCount[4]);
  EXPECT_EQ(creator->findChild<QSpinBox*>(QStringLiteral("count"))->value(), game->rules.LetterCount[0]);
  creator->findChild<QComboBox*>(QStringLiteral("countletter"))->setCurrentIndex(25);
  creator->findChild<QSpinBox*>(QStringLiteral("count"))->setValue(4);
  EXPECT_EQ(creator->Rules().Count(25), 4);
  EXPECT_NE(game->rules.LetterCount[25], 4);  // the game's rules are not touched
  delete creator;
}

}  // namespace
}  // namespace mobrix::ui
