// The publication request as the game writes it and the service reads it.
#include <gtest/gtest.h>

#include "mobrix/online/score_request.h"

namespace mobrix {
namespace {

// Only spaces turn into %20; everything else, & and = included, is written as it is. Parsing still
// recovers every field, even when the name and password hold text that looks like other keys.
TEST(ScoreRequest, OnlySpacesAreEscapedAndTheServiceReadsItBack) {
  const ScoreRequest r{"Jean Pierre", "a&b=c d", "412", "standard_en", 3, 1100, true, false, 7};
  const std::string query = FormatScoreQuery(r);
  EXPECT_EQ(query,
            "?username=Jean%20Pierre&password=a&b=c%20d&score=412&mode=standard_en&p=3&t=1100&vs=1&r=0&tourney=7");
  EXPECT_EQ(ParseScoreQuery(query), r);
  // Even a password holding the names of the keys that follow it.
  const ScoreRequest tricky{"x=y&z", "&score=1&mode=solo", "-5", "solo", 1, 0, false, true, 0};
  EXPECT_EQ(ParseScoreQuery(FormatScoreQuery(tricky)), tricky);
}

TEST(ScoreRequest, RequestLineEscapesOnlyWhatItCannotCarry) {
  // The request line escapes '#' and the byte above ASCII as %XX and leaves the existing %20
  // alone. Parsing the result still gives back the original request.
  EXPECT_EQ(RequestLineQuery("?username=a%20b&password=x#y\xE9"), "?username=a%20b&password=x%23y%E9");
  ScoreRequest r{"\xC9lodie", "p#1", "10", "solo", 1, 10, false, true, 0};
  EXPECT_EQ(ParseScoreQuery(RequestLineQuery(FormatScoreQuery(r))), r);
}

TEST(ScoreRequest, RefusesMalformedQueries) {
  // Refused here: empty text, missing keys, a score that is not a number, vs=2, a missing tourney,
  // and a misnamed first key.
  for (const char* bad : {"", "username=a&password=b", "username=a&password=b&score=x&mode=solo&p=1&t=1&vs=0&r=1&tourney=0",
                          "username=a&password=b&score=1&mode=solo&p=1&t=1&vs=2&r=1&tourney=0",
                          "username=a&password=b&score=1&mode=solo&p=1&t=1&vs=0&r=1",
                          "user=a&password=b&score=1&mode=solo&p=1&t=1&vs=0&r=1&tourney=0"})
    EXPECT_FALSE(ParseScoreQuery(bad)) << bad;
}

}  // namespace
}  // namespace mobrix
