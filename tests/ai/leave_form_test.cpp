// The filled leave table stored beside its text: read back value for
// value, and refused for the text whenever it is stale or damaged.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>

#include "mobrix/ai/leave_form.h"
#include "mobrix/ai/leave_table.h"

namespace mobrix {
namespace {

namespace fs = std::filesystem;

// The stored form's header fills its first 64 bytes; the damage cases below add to this offset so
// that the bit flip and the NaN land among the values, and only bytes 0 and 8 are changed inside
// the header.
constexpr std::size_t kFirstValue = 64;  // after the header

// Seven records follow the two header lines, and "end 7" gives that count. Against the empty
// leave's 30, ES at 45 is worth 15 and V at 24 is worth -6, which the tests check.
const char kText[] =
    "mobrix-leaves 1\ngames 10 seed 3\n- 30 1000\nA 30 1000\nE 34 1000\nS 38 1000\nV 24 1000\nES 45 1000\n"
    "EQ 20 4\nend 7\n";

class LeaveFormTest : public testing::Test {
 protected:
  // The directory name carries the process id, so two test processes running at once do not share
  // or delete each other's files.
  void SetUp() override {
    dir = fs::temp_directory_path() / ("mobrix-leave-form-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    text = dir / "English.leaves";
    Write(text, kText);
  }
  // Removing the whole directory takes away any .mbl form a test wrote beside the text, so each
  // test starts with no stored form.
  void TearDown() override { fs::remove_all(dir); }

  // The stream is binary and truncating, so the file holds exactly these bytes; the temporary
  // closes and flushes at the end of the statement, before any read.
  static void Write(const fs::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  static std::vector<std::uint8_t> Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  fs::path dir, text;
};

TEST_F(LeaveFormTest, TheStoredFormGivesEveryValueTheTextGives) {
  const LeaveTable filled(ReadLeaveRecords(text.string()));
  // It starts true, so the EXPECT_FALSE below proves that LoadLeaveTable wrote false into it.
  bool stored = true;
  EXPECT_EQ(LoadLeaveTable(text, &stored).Values().size(), filled.Size());
  EXPECT_FALSE(stored);  // no form yet: filled from the text

  WriteLeaveForm(text, LeaveFormPath(text));
  EXPECT_EQ(LeaveFormPath(text).filename(), "English.mbl");
  const LeaveTable read = LoadLeaveTable(text, &stored);
  EXPECT_TRUE(stored);
  ASSERT_EQ(read.Size(), filled.Size());
  // The arrays are compared byte for byte, so the stored form must give the very same floats, not
  // merely close ones.
  EXPECT_EQ(std::memcmp(read.Values().data(), filled.Values().data(), filled.Values().size_bytes()), 0);
  EXPECT_NEAR(read.Value("ES"), 15, 0.3);
}

TEST_F(LeaveFormTest, AStaleOrDamagedFormIsRefusedAndTheTextRead) {
  WriteLeaveForm(text, LeaveFormPath(text));
  const std::vector<std::uint8_t> good = Read(LeaveFormPath(text));
  const std::vector<std::uint8_t> source = Read(text);
  struct Case {
    const char* refusal;
    void (*change)(std::vector<std::uint8_t>& form, std::vector<std::uint8_t>& source);
  };
  const Case cases[] = {
      {"made from another leave file", [](auto&, auto& s) { s[s.size() - 3] = '8'; }},
      {"damaged (checksum)", [](auto& f, auto&) { f[kFirstValue + 40] ^= 1; }},
      {"of the wrong size", [](auto& f, auto&) { f.resize(f.size() - 4); }},
      {"shorter than its header", [](auto& f, auto&) { f.resize(60); }},
      {"not a stored leave table", [](auto& f, auto&) { f[0] = 'X'; }},
      {"version 2", [](auto& f, auto&) { f[8] = 2; }},
      {"a value is out of range",
       [](auto& f, auto&) {
         const float nan = std::numeric_limits<float>::quiet_NaN();
         std::memcpy(f.data() + kFirstValue + 4, &nan, sizeof nan);
         // Resealing makes the checksum fit the changed bytes again, so the only refusal left to
         // find is the NaN value.
         ResealLeaveForm(f);
       }},
  };
  for (const Case& c : cases) {
    // Each case damages fresh copies of the good form and text, so no damage carries over into the
    // next case.
    std::vector<std::uint8_t> form = good, text = source;
    c.change(form, text);
    std::string refusal;
    EXPECT_FALSE(DecodeLeaveForm(form, text, refusal)) << c.refusal;
    EXPECT_NE(refusal.find(c.refusal), std::string::npos) << refusal;
  }
  std::string refusal;
  // The untouched pair is accepted, so each refusal above comes from its own change alone.
  EXPECT_TRUE(DecodeLeaveForm(good, source, refusal)) << refusal;

  // The text changed after the build: its own values, not the stale form's.
  Write(text, std::string(kText).replace(std::string(kText).find("ES 45"), 5, "ES 55"));
  bool stored = true;
  // The form written earlier still lies beside the text; the value 25 is 55 minus the empty
  // leave's 30, read from the changed text.
  EXPECT_NEAR(LoadLeaveTable(text, &stored).Value("ES"), 25, 0.3);
  EXPECT_FALSE(stored);
  // A damaged text is refused whatever lies beside it.
  Write(text, "mobrix-leaves 1\n");
  // The text has a header but no records and no end line; it throws even though a form is still
  // stored beside it.
  EXPECT_THROW(LoadLeaveTable(text), LeaveTableError);
}

}  // namespace
}  // namespace mobrix
