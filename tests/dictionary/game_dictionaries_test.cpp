// The dictionaries as the game loads them at start: a chosen file that
// cannot be used gives way to the language default, and the player is told
// why.
#include <gtest/gtest.h>

#include "fake_view.h"
#include "graph_files.h"
#include "mobrix/dictionary/graph_builder.h"
#include "mobrix/engine/game.h"

namespace mobrix {
namespace {

// One chosen file the game must refuse. missing tells an absent file from an empty one, since
// neither has any bytes.
struct ChosenCase {
  const char* name;
  std::vector<std::uint8_t> bytes;  // the chosen file; none when empty and `missing`
  bool missing;
  const char* message;  // a part of what the player is told
};
void PrintTo(const ChosenCase& c, std::ostream* out) { *out << c.name; }

class GameDictionaries : public testing::ScratchDir, public ::testing::WithParamInterface<ChosenCase> {
 protected:
  void SetUp() override {
    ScratchDir::SetUp();
    // The language files are copied from data/languages under MOBRIX_SOURCE_DIR, and only the
    // Francais default dictionary is installed.
    const std::filesystem::path languages = std::filesystem::path(MOBRIX_SOURCE_DIR) / "data" / "languages";
    std::filesystem::create_directories(dir_ / "languages");
    for (const char* file : {"francais.lnf", "english.lnf"})
      std::filesystem::copy_file(languages / file, dir_ / "languages" / file);
    WriteGraph("Dictionaries/Francais/Francais.mbd", BuildWordGraph({"mer", "mers"}));
  }

  // FakeView collects in messages whatever the player is told.
  test::FakeView view_;
  test::ScriptedRandom random_;
  test::FakeTime time_;
};

TEST_P(GameDictionaries, FallBackToTheDefaultAndSayWhy) {
  Game game(view_, random_, time_);
  game.settings.Path = dir_;
  game.settings.Language = 0;
  // An empty return means success, and language 0 maps to the Francais folder used below.
  ASSERT_EQ(game.LoadLanguages(), "");
  if (!GetParam().missing) WriteBytes("Dictionaries/Francais/Chosen.mbd", GetParam().bytes);
  game.settings.Dictionary = "Chosen";
  // A fallback is no error for LoadDictionaries: it returns empty, rewrites settings.Dictionary to
  // the default and reports the reason in one view message that names the refused file.
  EXPECT_EQ(game.LoadDictionaries(), "");
  EXPECT_EQ(game.settings.Dictionary, "Francais");
  ASSERT_TRUE(game.validationDictionary && game.computerDictionary);
  EXPECT_TRUE(game.validationDictionary->Lookup("mers"));
  EXPECT_TRUE(game.computerDictionary->Lookup("mers"));
  ASSERT_EQ(view_.messages.size(), 1u);
  EXPECT_NE(view_.messages[0].find("Chosen.mbd"), std::string::npos) << view_.messages[0];
  EXPECT_NE(view_.messages[0].find(GetParam().message), std::string::npos) << view_.messages[0];
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GameDictionaries,
    ::testing::Values(ChosenCase{"Missing", {}, true, "Could not open"},
                      ChosenCase{"Empty", {}, false, "the file is empty"},
                      ChosenCase{"ThreeBytes", {1, 2, 3}, false, "not a whole number"},
                      ChosenCase{"OneThousandAndOneBytes", std::vector<std::uint8_t>(1001, 7), false,
                                 "not a whole number"},
                      ChosenCase{"CutShort", [] {
                                   // Removing 12 bytes drops three whole entries, so the refusal
                                   // comes from the graph rather than the size check.
                                   auto bytes = TScrabbleDictionary::Encode(BuildWordGraph({"sel", "sels", "mer"}));
                                   bytes.resize(bytes.size() - 12);
                                   return bytes;
                                 }(), false, "cut short"}),
    [](const auto& info) { return std::string(info.param.name); });

// A usable chosen file is kept as the setting, and the player gets no message.
TEST_F(GameDictionaries, ASoundChoiceIsKeptSilently) {
  Game game(view_, random_, time_);
  game.settings.Path = dir_;
  game.settings.Language = 0;
  ASSERT_EQ(game.LoadLanguages(), "");
  WriteGraph("Dictionaries/Francais/Chosen.mbd", BuildWordGraph({"sel"}));
  game.settings.Dictionary = "Chosen";
  EXPECT_EQ(game.LoadDictionaries(), "");
  EXPECT_EQ(game.settings.Dictionary, "Chosen");
  EXPECT_TRUE(game.computerDictionary->Lookup("sel"));
  EXPECT_TRUE(view_.messages.empty());
}

}  // namespace
}  // namespace mobrix
