// mobrix-cli host and mobrix-cli join processes play whole games on
// loopback: every table ends with the same final line.
#include <gtest/gtest.h>
#include <unistd.h>

#include "cli_process.h"

namespace mobrix::test {
namespace {

class NetCliTest : public CliFixture {
 protected:
  // The host (seat 1, "Hal") with these options and one join per name play
  // to the end; returns the final line every table printed.
  std::string PlayToTheEnd(const QStringList& options, const std::vector<const char*>& names) {
    StartHost(QStringList{"--seats", QString::number(names.size() + 1), "--name", "Hal"} + options);
    for (const char* name : names) StartJoin(name, {"--seed", QString::number(joins.size() + 1)});
    const std::string expected = SameEndEverywhere();
    EXPECT_EQ(expected.rfind("final:\t1\tHal\t", 0), 0u) << expected;
    return expected;
  }
};

TEST_F(NetCliTest, AHostAndThreeJoinedComputersPlayAWholeGame) {
  const std::string expected = PlayToTheEnd({"--seed", "5"}, {"Ann", "Bob", "Cy"});
  EXPECT_NE(expected.find("\t4\t"), std::string::npos) << expected;
}

TEST_F(NetCliTest, AHostAndTwoJoinedComputersPlayAWholeDuplicateGame) {
  const std::string expected = PlayToTheEnd({"--seed", "5", "--duplicate"}, {"Ann", "Bob"});
  EXPECT_NE(expected.find("\t3\t"), std::string::npos) << expected;
}

// A blitz game of a minute: both tables play their own boards at once, and
// the game ends when both clocks have run out, with the same scores known
// on both tables.
TEST_F(NetCliTest, ABlitzGameEndsWhenBothClocksHaveRunOut) {
  PlayToTheEnd({"--seed", "3", "--clock", "0", "--blitz"}, {"Ann"});
}

}  // namespace
}  // namespace mobrix::test
