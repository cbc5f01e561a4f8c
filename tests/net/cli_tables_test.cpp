// mobrix-cli host and three mobrix-cli join processes play a whole game on
// loopback: every table ends with the same final line.
#include <gtest/gtest.h>
#include <unistd.h>

#include "cli_process.h"

namespace mobrix::test {
namespace {

using NetCliTest = CliFixture;

TEST_F(NetCliTest, AHostAndThreeJoinedComputersPlayAWholeGame) {
  StartHost({"--seats", "4", "--seed", "5", "--name", "Hal"});
  for (const char* name : {"Ann", "Bob", "Cy"}) StartJoin(name, {"--seed", QString::number(joins.size() + 1)});
  const std::string expected = SameEndEverywhere();
  EXPECT_EQ(expected.rfind("final:\t1\tHal\t", 0), 0u) << expected;
  EXPECT_NE(expected.find("\t4\t"), std::string::npos) << expected;
}

}  // namespace
}  // namespace mobrix::test
