// Files that are not sound saved games are refused with a message naming
// the fault, and the game on screen stays exactly as it was; a save that
// cannot complete keeps the earlier file.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "storage_fixture.h"

namespace mobrix {
namespace {

// SetUp saves a two-seat game as good.svd and keeps its bytes. It then gives `other` a different
// three-seat game with its own move list. Every test loads into `other`, so any partial load would
// show as a difference from `before`.
class RefusedFiles : public test::StorageFixture {
 protected:
  void SetUp() override {
    StorageFixture::SetUp();
    StartGame(2);  // the game to load
    ASSERT_TRUE(SaveGame(*game, File("good.svd")));
    good = Bytes(File("good.svd"));
    // The game on screen, which a refused file must leave alone.
    other->state.PlayerCount = 3;
    // The name and the seat count differ from the saved game, so a load that went partly through
    // would change what CaptureGame returns.
    other->settings.PlayerName = "Zed";
    ASSERT_TRUE(other->NewGame());
    other->state.MoveList = {"on screen"};
    before = CaptureGame(*other);
  }

  // Loads `bytes`; expects a refusal whose message holds `why`.
  void ExpectRefused(const std::vector<std::uint8_t>& bytes, const std::string& why, const std::string& label,
                     const std::string& name = "bad.svd", int hostedSeats = 0) {
    // A refusal must give exactly one message holding `why` and leave the captured game equal to
    // `before`. The move list is checked on its own as well.
    Write(File(name), bytes);
    otherView.messages.clear();
    EXPECT_FALSE(LoadGame(*other, File(name), {.hostedSeats = hostedSeats})) << label;
    ASSERT_EQ(otherView.messages.size(), 1u) << label;
    EXPECT_NE(otherView.messages[0].find(why), std::string::npos) << label << ": " << otherView.messages[0];
    EXPECT_TRUE(CaptureGame(*other) == before) << label << ": the game changed";
    EXPECT_EQ(other->state.MoveList, std::vector<std::string>{"on screen"}) << label;
  }

  std::vector<std::uint8_t> good;
  SavedGame before;
};

TEST_F(RefusedFiles, ATruncatedFileIsRefusedAtEveryLength) {
  // Every prefix from 0 bytes up to one byte short of the whole file is tried.
  for (std::size_t length = 0; length < good.size(); ++length) {
    std::vector<std::uint8_t> cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(length));
    // Whole bag entries missing are caught by the count of the tiles.
    bool bagCut = length >= good.size() - 8 * game->bag.size();
    // A cut inside the bag that falls on an entry boundary (same remainder mod 8 as the full size)
    // leaves a well-formed file with whole bag entries missing, so the tile count fails instead.
    // For example, cutting 8 bytes off the end gives length good.size() - 8, which has the same
    // remainder, and so "letter counts make".
    ExpectRefused(cut, bagCut && length % 8 == good.size() % 8 ? "letter counts make" : "ends early",
                  "length " + std::to_string(length));
    // Stops at the first failing length, so one fault does not repeat for thousands of lengths.
    if (HasFailure()) break;
  }
}

// Offsets in a local game of two seats whose computer holds seven tiles.
constexpr std::size_t kJoker = 4, kPlayerCount = 46, kOnline = 51, kLetterCount = 53, kLevels = 80,
                      kStart = 88, kTilesDrawn = 118, kCurrentSeat = 122, kRackLength = 171, kBoard = 213,
                      kLocalRack = 2913, kBag = 2927;

// `bytes` overwrite the good file starting at `offset`; `why` is a part the refusal message must
// contain.
struct Fault {
  const char* name;
  std::size_t offset;
  std::vector<std::uint8_t> bytes;
  const char* why;
};

TEST_F(RefusedFiles, AbsurdValuesAreRefused) {
  // These checks confirm the layout the offsets above assume: the file ends with the bag at 8
  // bytes per tile, there are two players, and the computer's rack holds 7 tiles.
  ASSERT_EQ(good.size(), kBag + 8 * game->bag.size());
  ASSERT_EQ(good[kPlayerCount], 2);
  ASSERT_EQ(good[kRackLength], 7);
  // Each board square takes 12 bytes, 15 rows to a column. Square (5, 6) is entry 4 * 15 + 5 = 65,
  // at byte 213 + 780 = 993.
  const std::size_t cell = kBoard + 12 * ((5 - 1) * 15 + (6 - 1));  // square (5, 6)
  const Fault faults[] = {
      {"no players", kPlayerCount, {0, 0, 0, 0}, "number of players is 0"},
      {"five players", kPlayerCount, {5, 0, 0, 0}, "number of players is 5"},
      {"a negative count of players", kPlayerCount, {255, 255, 255, 255}, "number of players is -1"},
      {"a flag of 2", kJoker, {2}, "is 2, not 0 or 1"},
      {"an online flag of 7", kOnline, {7}, "is 7, not 0 or 1"},
      {"seat 3 of 2 to play", kCurrentSeat, {3}, "seat to play is 3 of 2"},
      {"seat 0 to play", kCurrentSeat, {0}, "seat to play is 0"},
      {"a rack of eight", kRackLength, {8}, "holds 8 tiles"},
      {"a lowercase rack letter", kRackLength + 1, {'a'}, "other than A to Z"},
      {"a level beyond the ten", kLevels, {10}, "level index is 10"},
      {"the start square off the board", kStart, {16}, "start square"},
      {"more tiles drawn than the bag holds", kTilesDrawn, {200, 0, 0, 0}, "tiles drawn are 200"},
      {"a negative count of tiles drawn", kTilesDrawn, {255, 255, 255, 255}, "tiles drawn are -1"},
      {"a letter count that does not add up", kLetterCount, {static_cast<std::uint8_t>(good[kLetterCount] + 1)},
       "letter counts make"},
      {"an unknown square kind", cell + 1, {7}, "column 5, row 6"},
      {"a tile without a letter", cell, {1, 0, ' ', 0, 0, 0, 0, 0, 1}, "column 5, row 6"},
      {"a tile laid but not played", cell, {1, 0, 'a', 0, 1, 0, 0, 0, 0}, "column 5, row 6"},
      {"a rack tile code of 27", kLocalRack, {27}, "tile code 27"},
      {"a present byte of 2", kLocalRack + 1, {2}, "not 0 or 1"},
      {"a bag tile code of 40", kBag + 8, {40}, "bag holds tile code 40"},
  };
  // Each fault starts from a fresh copy of the good bytes, so only one field is wrong at a time.
  for (const Fault& f : faults) {
    std::vector<std::uint8_t> bad = good;
    std::copy(f.bytes.begin(), f.bytes.end(), bad.begin() + static_cast<std::ptrdiff_t>(f.offset));
    ExpectRefused(bad, f.why, f.name);
  }
  // Three bytes are not a whole 8-byte bag entry, so the reader reports the file ending inside a
  // tile.
  std::vector<std::uint8_t> longer = good;
  longer.insert(longer.end(), {1, 2, 3});
  ExpectRefused(longer, "inside the last tile of the bag", "three bytes after the bag");
}

// Every tile of the rules is once on the board, on a rack or in the bag
// still to draw: a file changed in one place no longer adds up, and the
// refusal names the first letter that does not.
TEST_F(RefusedFiles, TilesThatDoNotMakeTheLetterCountsAreRefused) {
  // Saving as a network game gives a layout that includes seat 2's rack, needed for the last
  // change below.
  game->options.OnlineGame = true;
  ASSERT_TRUE(SaveGame(*game, File("online.svd")));
  const std::vector<std::uint8_t> online = Bytes(File("online.svd"));
  const std::size_t kSeatRack = 54;  // seat 2's first rack place in a network game of two seats
  // Checks the byte after seat 2's first rack code, to confirm the offset points at a rack entry.
  ASSERT_EQ(online[kSeatRack + 1], 1);
  // Bag entries are 8 bytes with the tile code first. This one is the first entry past the tiles
  // drawn, a tile still to draw.
  const std::size_t undrawn = kBag + 8 * static_cast<std::size_t>(good[kTilesDrawn]);
  const std::size_t square = kBoard + 12 * ((5 - 1) * 15 + (6 - 1));
  struct Change {
    const char* name;
    const std::vector<std::uint8_t>& file;
    std::size_t offset;
    std::uint8_t code;  // the tile code there; its letter is written as the next one
    bool asLetter;      // the byte is a rack letter 'A'..'Z', '*'
    const char* fileName;
    int hostedSeats;
  };
  // Rack letters map 'A'..'Z' to codes 0..25 and '*' to kBlankCode. Other places hold the code
  // itself.
  auto codeAt = [](const std::vector<std::uint8_t>& f, std::size_t at, bool asLetter) -> std::uint8_t {
    if (!asLetter) return f[at];
    return f[at] == '*' ? kBlankCode : static_cast<std::uint8_t>(f[at] - 'A');
  };
  const Change changes[] = {
      {"a computer's rack letter", good, kRackLength + 1, codeAt(good, kRackLength + 1, true), true, "bad.svd", 0},
      {"the same in a challenge file", good, kRackLength + 1, codeAt(good, kRackLength + 1, true), true,
       "tourney7.mbt", 0},
      {"the local rack", good, kLocalRack, good[kLocalRack], false, "bad.svd", 0},
      {"a tile still in the bag", good, undrawn, good[undrawn], false, "bad.svd", 0},
      {"a network player's rack", online, kSeatRack, online[kSeatRack], false, "online.svd", 4},
  };
  for (const Change& c : changes) {
    std::vector<std::uint8_t> bad = c.file;
    // Moving one tile to the next code (wrapping mod 27) leaves one letter with a tile too many
    // and the next with one too few. The refusal names the lower of the two codes. For example
    // code 4 becomes 5, and the message names "tiles of E".
    const auto next = static_cast<std::uint8_t>((c.code + 1) % 27);
    bad[c.offset] = c.asLetter ? (next == kBlankCode ? '*' : static_cast<std::uint8_t>('A' + next)) : next;
    const int first = std::min(c.code, next);
    // A blank is named as "blanks"; any other code as its capital letter.
    const std::string named = first == kBlankCode ? "blanks" : std::string("tiles of ") + static_cast<char>('A' + first);
    ExpectRefused(bad, named, c.name, c.fileName, c.hostedSeats);
    EXPECT_NE(otherView.LastMessage().find("where its letter counts have"), std::string::npos) << c.name;
  }
  std::vector<std::uint8_t> extra = good;
  // A Q written on the empty square (5, 6) adds a tile the rules do not have, and the file then
  // holds two of them.
  const std::vector<std::uint8_t> playedQ = {1, 0, 'q', 0, 10, 0, 0, 0, 1};
  std::copy(playedQ.begin(), playedQ.end(), extra.begin() + static_cast<std::ptrdiff_t>(square));
  ExpectRefused(extra, "holds 2 tiles of Q", "a tile on the board from nowhere");
}

// Loading a file that does not exist gives one message with the file's name and leaves the game
// unchanged.
TEST_F(RefusedFiles, AMissingFileIsRefused) {
  otherView.messages.clear();
  EXPECT_FALSE(LoadGame(*other, File("nowhere.svd"), {}));
  ASSERT_EQ(otherView.messages.size(), 1u);
  EXPECT_NE(otherView.messages[0].find("nowhere.svd"), std::string::npos);
  EXPECT_TRUE(CaptureGame(*other) == before);
}

TEST_F(RefusedFiles, AnOnlineGameIsRefusedUnlessHostedWithAsManySeats) {
  game->options.OnlineGame = true;
  ASSERT_TRUE(SaveGame(*game, File("online.svd")));
  // The file has two seats. Hosting 0 or 1 seat is not enough, so each load is refused with the
  // same translated message.
  for (int hosted : {0, 1}) {
    otherView.messages.clear();
    EXPECT_FALSE(LoadGame(*other, File("online.svd"), {.hostedSeats = hosted}));
    EXPECT_EQ(otherView.LastMessage(), other->Text("loadedonline"));
    EXPECT_TRUE(CaptureGame(*other) == before);
  }
}

// Writes beyond a size limit fail as on a full disk, even for root.
class FileSizeLimit {
 public:
  // Lowers only the soft limit on file size, so the destructor can raise it back. SIGXFSZ is
  // ignored so that a write past the limit fails with an error instead of ending the test process.
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    old_ = signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  // Restores the saved limit and the earlier SIGXFSZ handler when the scope ends.
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    signal(SIGXFSZ, old_);
  }

 private:
  rlimit saved_{};
  void (*old_)(int) = nullptr;
};

// good.svd and good.txt come from SetUp. A save cut short by the 1000-byte limit must leave both
// byte for byte, report "not saved" with the file's name, and leave no temporary file (one with
// ".svd." in its name) in the folder.
TEST_F(RefusedFiles, ASaveThatCannotCompleteKeepsTheEarlierFiles) {
  std::vector<std::uint8_t> txt = Bytes(File("good.txt"));
  game->state.Seats[1].Score = 999;
  {
    FileSizeLimit full(1000);  // the saved game is larger
    EXPECT_FALSE(SaveGame(*game, File("good.svd")));
  }
  EXPECT_EQ(Bytes(File("good.svd")), good);
  EXPECT_EQ(Bytes(File("good.txt")), txt);
  EXPECT_NE(view.LastMessage().find("not saved"), std::string::npos) << view.LastMessage();
  EXPECT_NE(view.LastMessage().find("good.svd"), std::string::npos) << view.LastMessage();
  for (const auto& entry : std::filesystem::directory_iterator(root))
    EXPECT_EQ(entry.path().string().find(".svd."), std::string::npos) << "a temporary file stays: " << entry.path();
}

TEST_F(RefusedFiles, ASaveIntoAReadOnlyFolderKeepsTheEarlierFile) {
  // Permission bits do not stop root from writing, so this case runs only for other users.
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind root; the size limit test covers the failure";
  std::filesystem::create_directory(File("locked"));
  std::filesystem::copy_file(File("good.svd"), File("locked/g.svd"));
  // 0500 lets the folder be read but not written, so no file can be created in it. It is set back
  // to 0700 before the checks, so the folder can still be removed afterwards.
  chmod(File("locked").c_str(), 0500);
  EXPECT_FALSE(SaveGame(*game, File("locked/g.svd")));
  chmod(File("locked").c_str(), 0700);
  EXPECT_EQ(Bytes(File("locked/g.svd")), good);
  EXPECT_NE(view.LastMessage().find("not saved"), std::string::npos);
}

// The start of each message is translated (language 1 and 0). The detail in parentheses keeps the
// file name and the reader's own wording.
TEST_F(RefusedFiles, TheFailuresSpeakThePlayersLanguageAndKeepTheirDetail) {
  struct Case {
    int language;
    std::string notSaved, notValid;
  };
  const Case cases[] = {
      {1, "The game was not saved; any earlier file of that name is unchanged (",
       "This is not a valid saved game (cut.svd: the file ends early"},
      {0, "La partie n'a pas été enregistrée ; un fichier antérieur du même nom reste inchangé (",
       "Ce n'est pas une partie enregistrée valable (cut.svd: the file ends early"},
  };
  // Ten bytes is short of every field that follows, so the reader reports that the file ends
  // early.
  std::vector<std::uint8_t> cut(good.begin(), good.begin() + 10);
  Write(File("cut.svd"), cut);
  // A folder with the save's name cannot be replaced by a file, so each save fails whatever the
  // language.
  std::filesystem::create_directory(File("folder.svd"));  // a save cannot replace a folder
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    game->settings.Language = c.language;
    EXPECT_FALSE(SaveGame(*game, File("folder.svd")));
    EXPECT_EQ(view.LastMessage().rfind(c.notSaved, 0), 0u) << view.LastMessage();
    EXPECT_NE(view.LastMessage().find("folder.svd"), std::string::npos) << view.LastMessage();
    EXPECT_FALSE(LoadGame(*game, File("cut.svd"), {}));
    EXPECT_EQ(view.LastMessage().rfind(c.notValid, 0), 0u) << view.LastMessage();
  }
}

}  // namespace
}  // namespace mobrix
