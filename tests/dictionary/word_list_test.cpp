/*
 * Checks ReadWordList. It returns one word per line, dropping a CR before the LF, skipping blank
 * lines and keeping a last line that has no newline. A bad list throws WordListError, whose Line
 * holds the line number and whose message starts with "line N: " and quotes the offending word.
 */
#include "mobrix/dictionary/word_list.h"

#include <gtest/gtest.h>

#include <sstream>

namespace mobrix {
namespace {

TEST(WordList, ReadsOneWordALine) {
  std::istringstream in("cat\r\ndog\n\nzyzzyva\nabcdefghijklmno");
  EXPECT_EQ(ReadWordList(in), (std::vector<std::string>{"cat", "dog", "zyzzyva", "abcdefghijklmno"}));
}

struct BadListCase {
  const char* text;
  std::size_t line;
  const char* message;  // a part of the error
};
void PrintTo(const BadListCase& c, std::ostream* out) {
  std::ostream& os = *out;
  os << "line " << c.line;
}


class BadWordList : public ::testing::TestWithParam<BadListCase> {};

TEST_P(BadWordList, NamesTheLine) {
  std::istringstream in(GetParam().text);
  try {
    ReadWordList(in);
    FAIL() << "accepted a bad list";
  } catch (const WordListError& e) {
    EXPECT_EQ(e.Line, GetParam().line);
    const std::string what = e.what();
    // rfind from position 0 only matches at the start, so this checks that the message begins with
    // the line prefix.
    EXPECT_EQ(what.rfind("line " + std::to_string(GetParam().line) + ": ", 0), 0u) << what;
    EXPECT_NE(what.find(GetParam().message), std::string::npos) << what;
  }
}

// Bytes outside a to z appear in the quoted word as lowercase two-digit hex escapes, for example
// the tab as \x09. A 16-letter word is one over the 15-letter limit.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadWordList,
    ::testing::Values(BadListCase{"cat\nDog\n", 2, "\"Dog\" holds a character other than a to z"},
                      BadListCase{"cat\n\ncaf\xC3\xA9\n", 3, "\"caf\\xc3\\xa9\""},
                      BadListCase{"a b\n", 1, "other than a to z"},
                      BadListCase{"ok\nabcdefghijklmnop\n", 2, "16 letters, more than 15"},
                      BadListCase{"tab\t\n", 1, "\"tab\\x09\""}));

}  // namespace
}  // namespace mobrix
