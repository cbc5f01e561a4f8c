// The settings kept between runs: every field comes back, and a missing,
// unreadable or differently spelled value never stops the game starting.
#include "mobrix/storage/settings_store.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

namespace mobrix {
namespace {

class SettingsStoreTest : public ::testing::Test {
 protected:
  // Each test gets its own QTemporaryDir, removed with the fixture, so a store written by one test
  // is never read by another.
  QString File() const { return dir_.filePath(QStringLiteral("Mobrix.ini")); }
  // Opening with WriteOnly truncates the file, so each call replaces whatever an earlier call or
  // Write left. A failed ASSERT_TRUE here returns only from this helper, not from the test.
  void WriteIni(const char* text) {
    QFile f(File());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
  }
  // Read fills a default-constructed Settings, so any key the store lacks or rejects stays at its
  // default and can be compared with Settings{}.
  Settings ReadBack() const {
    Settings s;
    SettingsStore(File()).Read(s);
    return s;
  }
  QTemporaryDir dir_;
};

// Every field set away from its default.
Settings Unusual() {
  Settings s;
  // The strings carry commas, '=', ';' and brackets, which mean something in INI text, so a round
  // trip proves the store escapes them.
  s.Config = "/home/x/rules, mine.cfg";
  s.Language = 1;
  s.Dictionary = "ENABLE";
  s.PlayerName = "Ann=Lee; [x]";
  s.CasesGfx = "Modern";
  s.SoundTurn = s.SoundBonus = s.SoundJoker = s.SoundChrono = s.LetterClick = s.SelFrame = false;
  s.AnimatedCPU = s.LiveTimers = true;
  s.Zoom = 175;
  s.MarkLastMove = false;
  s.ScoresInListOnly = true;
  s.DemoPauseMs = 4000;
  s.ChatBeep = false;
  s.Remember = true;
  s.Effect = 97;
  s.ProxyServer = "proxy.example";
  s.ProxyUsername = "ann";
  s.ProxyPassword = "p=w;d";
  s.ProxyPort = 3128;
  // Bits 2 and 4, which is 4 + 16 = 20.
  s.ExpertSeats = (1 << 2) | (1 << 4);
  s.ExpertThinkMs = 750;
  return s;
}

// Path is not compared, since Read leaves it as the caller set it (see
// TheInstallationFolderIsNotTakenFromTheStore).
void ExpectSame(const Settings& a, const Settings& b) {
  EXPECT_EQ(a.Config, b.Config);
  EXPECT_EQ(a.Language, b.Language);
  EXPECT_EQ(a.Dictionary, b.Dictionary);
  EXPECT_EQ(a.PlayerName, b.PlayerName);
  EXPECT_EQ(a.CasesGfx, b.CasesGfx);
  EXPECT_EQ(a.SoundTurn, b.SoundTurn);
  EXPECT_EQ(a.SoundBonus, b.SoundBonus);
  EXPECT_EQ(a.SoundJoker, b.SoundJoker);
  EXPECT_EQ(a.SoundChrono, b.SoundChrono);
  EXPECT_EQ(a.LetterClick, b.LetterClick);
  EXPECT_EQ(a.SelFrame, b.SelFrame);
  EXPECT_EQ(a.AnimatedCPU, b.AnimatedCPU);
  EXPECT_EQ(a.LiveTimers, b.LiveTimers);
  EXPECT_EQ(a.Zoom, b.Zoom);
  EXPECT_EQ(a.MarkLastMove, b.MarkLastMove);
  EXPECT_EQ(a.ScoresInListOnly, b.ScoresInListOnly);
  EXPECT_EQ(a.DemoPauseMs, b.DemoPauseMs);
  EXPECT_EQ(a.ChatBeep, b.ChatBeep);
  EXPECT_EQ(a.Remember, b.Remember);
  EXPECT_EQ(a.Effect, b.Effect);
  EXPECT_EQ(a.ProxyServer, b.ProxyServer);
  EXPECT_EQ(a.ProxyUsername, b.ProxyUsername);
  EXPECT_EQ(a.ProxyPassword, b.ProxyPassword);
  EXPECT_EQ(a.ProxyPort, b.ProxyPort);
  EXPECT_EQ(a.ExpertSeats, b.ExpertSeats);
  EXPECT_EQ(a.ExpertThinkMs, b.ExpertThinkMs);
}

TEST_F(SettingsStoreTest, EveryFieldComesBack) {
  ASSERT_TRUE(SettingsStore(File()).Write(Unusual()));
  ExpectSame(ReadBack(), Unusual());
  // And the defaults too, written over the unusual values.
  ASSERT_TRUE(SettingsStore(File()).Write(Settings{}));
  ExpectSame(ReadBack(), Settings{});
}

TEST_F(SettingsStoreTest, MissingStoreOrKeysGiveTheDefaults) {
  // No file exists yet at this point.
  ExpectSame(ReadBack(), Settings{});
  // Only two keys are present; every other field must keep its default.
  WriteIni("[General]\nDictionary=ODS\n[Sounds]\nTurn=0\n");
  Settings expected;
  expected.Dictionary = "ODS";
  expected.SoundTurn = false;
  ExpectSame(ReadBack(), expected);
}

TEST_F(SettingsStoreTest, TheInstallationFolderIsNotTakenFromTheStore) {
  WriteIni("[General]\nPath=/elsewhere\n");
  Settings s;
  s.Path = "/opt/mobrix";
  SettingsStore(File()).Read(s);
  EXPECT_EQ(s.Path, "/opt/mobrix");
}

TEST_F(SettingsStoreTest, UnreadableValuesGiveTheDefaults) {
  // Each entry is a single bad line under [General]; one rejected value must not disturb the
  // others, which all stay default.
  const char* cases[] = {
      "language=2",         "language=-1",        "language=fr",      "Zoom=99",
      "Zoom=301",           "Zoom=abc",           "Zoom=1e9",         "DemoPauseMs=-5",
      "DemoPauseMs=60001",  "DemoPauseMs=",       "MarkLastMove=2",   "MarkLastMove=yes",
      "ScoresInListOnly=7", "SelFrame=on",        "AnimatedCPU=x",    "LiveTimers=99999999999999",
      "Config=",            "Dictionary=",        "CasesGfx=",        "language=\"\"",
      "Effect=60",          "Effect=loud",        "ProxyPort=70000",  "ProxyPort=-1",
      "Remember=x",
      "ExpertSeats=29",     "ExpertSeats=-1",     "ExpertThinkMs=60001",
  };
  for (const char* line : cases) {
    SCOPED_TRACE(line);
    WriteIni((std::string("[General]\n") + line + "\n").c_str());
    ExpectSame(ReadBack(), Settings{});
  }
  // Bad values in the [Sounds] section are rejected the same way: text, empty and a fraction.
  WriteIni("[Sounds]\nTurn=loud\nBonus=\nJoker=1.5\n");
  ExpectSame(ReadBack(), Settings{});
}

// A damaged file (cut short, binary, half a section) gives the designed
// values, sounds on; whatever can be read of it is kept.
TEST_F(SettingsStoreTest, ADamagedFileStillGivesSoundValues) {
  // Binary bytes, an unclosed section header, stray NULs and malformed headers or keys.
  const char* damaged[] = {
      "\xff\xfe\x00\x01[\x00General\x00]\x00\x00\x1b",
      "[General\nlanguage=",
      "[Sounds]\nTurn=0\x00\x00\x00=garbage\n[\n",
      "=\n==\n[]\n[[[Sounds]]]\nBonus\n",
  };
  for (const char* text : damaged) {
    SCOPED_TRACE(text);
    WriteIni(text);
    const Settings s = ReadBack();
    EXPECT_TRUE(s.SoundBonus);
    EXPECT_TRUE(s.SoundChrono);
    EXPECT_TRUE(s.LetterClick);
    EXPECT_TRUE(s.ChatBeep);
    // Language may come back as 0 or 1 but nothing outside that.
    EXPECT_LE(s.Language, 1);
    EXPECT_EQ(s.Effect, 0);
    // And the next exit writes a sound file again.
    ASSERT_TRUE(SettingsStore(File()).Write(Unusual()));
    ExpectSame(ReadBack(), Unusual());
  }
}

TEST_F(SettingsStoreTest, NumbersReadAsTheirRuleSays) {
  struct Case {
    const char* ini;
    // A pointer to member lets one loop check a different bool field in each case.
    bool Settings::*field;
    bool expected;
  };
  // Each field's rule for numbers shows in its rows: AnimatedCPU takes 3 as true and -1 as false,
  // SelFrame and ChatBeep take 2 as false, Remember takes 5 as true, and surrounding spaces are
  // allowed.
  const Case cases[] = {
      {"[General]\nAnimatedCPU=3\n", &Settings::AnimatedCPU, true},
      {"[General]\nAnimatedCPU=-1\n", &Settings::AnimatedCPU, false},
      {"[General]\nSelFrame=2\n", &Settings::SelFrame, false},
      {"[General]\nLiveTimers= 1 \n", &Settings::LiveTimers, true},
      {"[Sounds]\nChrono=2\n", &Settings::SoundChrono, false},
      {"[Sounds]\nLetterClick=0\n", &Settings::LetterClick, false},
      {"[Sounds]\nChatBeep=2\n", &Settings::ChatBeep, false},
      {"[General]\nRemember=5\n", &Settings::Remember, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ini);
    WriteIni(c.ini);
    EXPECT_EQ(ReadBack().*c.field, c.expected);
  }
}

TEST_F(SettingsStoreTest, NamesAreReadInAnyLetterCase) {
  // Section names and keys in upper, lower or mixed case must all be recognised.
  WriteIni(
      "[General]\nLANGUAGE=1\ndictionary=ENABLE\nplayer=Bo\ncasesgfx=Modern\nzoom=200\n"
      "demopausems=0\nmarklastmove=0\nlivetimers=1\n"
      "[sounds]\nturn=0\nJOKER=0\n");
  const Settings s = ReadBack();
  EXPECT_EQ(s.Language, 1);
  EXPECT_EQ(s.Dictionary, "ENABLE");
  EXPECT_EQ(s.PlayerName, "Bo");
  EXPECT_EQ(s.CasesGfx, "Modern");
  EXPECT_EQ(s.Zoom, 200);
  EXPECT_EQ(s.DemoPauseMs, 0);
  EXPECT_FALSE(s.MarkLastMove);
  EXPECT_TRUE(s.LiveTimers);
  EXPECT_FALSE(s.SoundTurn);
  EXPECT_FALSE(s.SoundJoker);
}

TEST_F(SettingsStoreTest, AWriteReplacesOtherSpellingsOfTheSameName) {
  // Lowercase spellings already in the file must be replaced by Write, not left beside the new
  // keys.
  WriteIni("[General]\nzoom=200\n[sounds]\nturn=0\n");
  Settings s;
  s.Zoom = 150;
  ASSERT_TRUE(SettingsStore(File()).Write(s));
  const Settings back = ReadBack();
  EXPECT_EQ(back.Zoom, 150);
  // turn=0 was overwritten by the default, true.
  EXPECT_TRUE(back.SoundTurn);
  // One spelling of each name is left, so no reader can pick a stale one.
  const QStringList keys = QSettings(File(), QSettings::IniFormat).allKeys();
  for (const char* name : {"Zoom", "Sounds/Turn"}) {
    SCOPED_TRACE(name);
    // The pattern is anchored and case-insensitive, so "zoom" and "Zoom" both count; exactly one
    // match is required.
    EXPECT_EQ(keys.filter(QRegularExpression(QStringLiteral("^%1$").arg(name),
                                             QRegularExpression::CaseInsensitiveOption)).size(),
              1);
  }
}

TEST_F(SettingsStoreTest, AnUnwritableStoreSaysSo) {
  // Constructing the store touches nothing on disk, so the blocker can be made afterwards.
  SettingsStore store(dir_.filePath(QStringLiteral("missing/x.ini")));
  QFile blocker(dir_.filePath(QStringLiteral("missing")));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));  // a file where the folder should be
  blocker.close();
  // The folder cannot be created where a file already is, so Write must report false.
  EXPECT_FALSE(store.Write(Settings{}));
}

}  // namespace
}  // namespace mobrix
