// The account file's bytes and the lobby popup's markers.
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "mobrix/online/account_file.h"
#include "mobrix/online/lobby_markers.h"

namespace mobrix {
namespace {

// The 60 bytes hold two 30-byte fields, each a length byte followed by its text: the name's length
// is at byte 0 and the password's at byte 30. The 40-character password is cut to the 29
// characters its field can hold.
TEST(AccountFile, SixtyBytesWithLengthBytesAndCutFields) {
  const auto bytes = EncodeAccount({"Jean Pierre", std::string(40, 'p')});
  const std::string s(bytes.begin(), bytes.end());
  EXPECT_EQ(s.size(), 60u);
  EXPECT_EQ(s[0], 11);
  EXPECT_EQ(s.substr(1, 11), "Jean Pierre");
  EXPECT_EQ(s[30], 29);
  EXPECT_EQ(DecodeAccount(s), (Account{"Jean Pierre", std::string(29, 'p')}));

  std::string padded = s;
  // Claiming 13 bytes takes in the two spaces written at 12 and 13, and decoding trims them away.
  padded[0] = 13;
  padded[12] = padded[13] = ' ';
  EXPECT_EQ(DecodeAccount(padded)->Name, "Jean Pierre");  // trailing spaces dropped

  std::string tooLong = s;
  // A length of 30 is more than a field can carry, so the whole account is refused. A file one
  // byte short of 60 is refused too.
  tooLong[30] = 30;
  EXPECT_FALSE(DecodeAccount(tooLong));
  EXPECT_FALSE(DecodeAccount(s.substr(0, 59)));
}

TEST(AccountFile, WrittenAndReadBack) {
  const auto dir = std::filesystem::temp_directory_path() / ("mobrix-account-" + std::to_string(getpid()));
  const auto file = dir / "sub" / "mbuser.dat";
  // Neither the file nor its sub directory exists yet, so reading fails and writing has to create
  // the directory. An empty string from WriteAccountFile means success.
  EXPECT_FALSE(ReadAccountFile(file));
  EXPECT_EQ(WriteAccountFile(file, {"Ann", "s e"}), "");
  EXPECT_EQ(std::filesystem::file_size(file), 60u);
  EXPECT_EQ(ReadAccountFile(file), (Account{"Ann", "s e"}));
  std::filesystem::remove_all(dir);
}

// XBM0 name > asks to host, XBM1 name > asks to stop, and MBN name MBI address MBE asks to join.
// When both kinds appear the XBM marker wins, even after a join. A marker without its closing '>'
// or MBE gives nothing.
TEST(LobbyMarkers, HostStopJoinAndXbmWins) {
  struct Case {
    const char* html;
    std::optional<LobbyAction> action;
  } cases[] = {
      {"<p>XBM0Bob></p>", LobbyAction{LobbyAction::Host, "Bob", ""}},
      {"<!--XBM1Bob>--><p>No longer hosting</p>", LobbyAction{LobbyAction::StopHosting, "Bob", ""}},
      {"<p>MBNBobMBI192.168.0.5MBE</p>", LobbyAction{LobbyAction::Join, "Bob", "192.168.0.5"}},
      {"MBNAnnMBI10.0.0.1MBE <!--XBM0Bob>-->", LobbyAction{LobbyAction::Host, "Bob", ""}},
      {"<p>an ordinary page</p>", std::nullopt},
      {"XBM0Bob", std::nullopt},
      {"XBM", std::nullopt},
      {"MBNBobMBI192.168.0.5", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(FindLobbyAction(c.html), c.action) << c.html;
}

}  // namespace
}  // namespace mobrix
