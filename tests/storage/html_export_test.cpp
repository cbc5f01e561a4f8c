// The two web pages of the game on screen, line by line.
#include <gtest/gtest.h>

#include <sstream>

#include "board_text.h"
#include "mobrix/storage/html_export.h"
#include "storage_fixture.h"

namespace mobrix {
namespace {

// Splits the page at each CR LF and drops the line ends. For example "a\r\nb\r\n" gives {"a",
// "b"}, and start ends at 6, the text's size. A bare "\n" does not split. Text after the last CR
// LF is not returned, and the check below fails the test for it.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  EXPECT_EQ(start, text.size()) << "the text ends with a line end";
  return lines;
}

// Seat names and a move line carry '<' and '&', so the tests below can check that they come out
// escaped. Numbers and the "****" line have nothing to escape.
HtmlPage SmallPage() {
  HtmlPage page;
  page.Title = "Partie du 12:34:56";
  page.ScoreCaption = "Scores";
  page.Seats = {{"<b>Bob", "12"}, {"Ann & Co", "-3"}};
  page.MoveList = {"<b>Bob a joué", "MER  (H7) :10", "****"};
  return page;
}

// Both the seat names and the first move line come out escaped. The move list is followed by one
// empty line before the closing tag.
TEST(HtmlExport, TheFullPageShowsThePictureBesideTheScoresAndTheMoves) {
  EXPECT_EQ(Lines(FullHtmlPage(SmallPage(), "/home/ann/g.jpg")),
            (std::vector<std::string>{
                "<HTML>",
                "<u><b><c>Partie du 12:34:56</u></b></c><BR><p>",
                "<Table border=0> <tr><td>",
                "<img src=\"/home/ann/g.jpg\"></td>",
                "<td><u><b>Scores</u></b><table>",
                "<tr><td>&lt;b&gt;Bob </td><td>12</td></tr>",
                "<tr><td>Ann &amp; Co </td><td>-3</td></tr>",
                "</table> </td> </tr> </table>",
                "<pre>&lt;b&gt;Bob a joué",
                "MER  (H7) :10",
                "****",
                "",
                "</pre></HTML>",
            }));
}

// With no moves, the "<pre>" line stands alone and the empty line still comes before
// "</pre></HTML>".
TEST(HtmlExport, AnEmptyMoveListLeavesOneEmptyLine) {
  HtmlPage page = SmallPage();
  page.MoveList.clear();
  std::vector<std::string> lines = Lines(FullHtmlPage(page, "g.jpg"));
  EXPECT_EQ(std::vector<std::string>(lines.end() - 3, lines.end()),
            (std::vector<std::string>{"<pre>", "", "</pre></HTML>"}));
}

TEST(HtmlExport, TheLightPageDrawsTheBoardAsATable) {
  Board board;
  RuleSet rules = RuleSet::Initial();
  board.At(1, 1).Kind = Red;
  board.At(2, 1).Kind = LightBlue;
  // The expected colour of square (5, 1) below is the same as an empty plain square's, so this
  // kind gets no colour of its own.
  board.At(5, 1).Kind = 8;  // a kind without a colour of its own
  // The first row's "#" gives square (4, 1) the colour checked below. The lowercase "r" in the
  // second row is a blank.
  test::PlaceTiles(board, rules, {"...#", "MEr"});
  std::vector<std::string> lines = Lines(LightHtmlPage(SmallPage(), board));
  // The page has 3 heading lines, then 15 rows of 17 lines each (a "<TR>", 15 squares and a
  // "</TR>"), then 10 tail lines: 3 + 255 + 10 = 268.
  ASSERT_EQ(lines.size(), 3u + 15 * 17 + 1 + 1 + 2 + 1 + 5);
  EXPECT_EQ(lines[0], "<u><b><c>Partie du 12:34:56</u></b></c><BR><p>");
  EXPECT_EQ(lines[1], "<Table border=0> <tr><td>");
  EXPECT_EQ(lines[2], "<HTML><TABLE border=1 bgcolor=\"#FFFFCC\">");
  // Row y starts at index 3 + 17 * (y - 1) with its "<TR>", so square x comes x lines after it.
  // For example square (1, 2) is lines[3 + 17 + 1], lines[21].
  auto square = [&](int x, int y) { return lines[3 + 17 * (y - 1) + x]; };
  EXPECT_EQ(lines[3], "<TR>");
  EXPECT_EQ(square(1, 1), "<TD width=\"20\" bgcolor=#FF0000><b><center><font color=\"#FF0000\">.</center></b></TD>");
  EXPECT_EQ(square(2, 1), "<TD width=\"20\" bgcolor=#0099FF><b><center><font color=\"#0099FF\">.</center></b></TD>");
  EXPECT_EQ(square(4, 1), "<TD width=\"20\" bgcolor=#663366><b><center><font color=\"#663366\">.</center></b></TD>");
  EXPECT_EQ(square(5, 1), "<TD width=\"20\" bgcolor=#336633><b><center><font color=\"#336633\">.</center></b></TD>");
  // An occupied square keeps the plain background and shows its letter in white.
  EXPECT_EQ(square(1, 2), "<TD width=\"20\" bgcolor=#336633><b><center><font color=\"#FFFFFF\">M</center></b></TD>");
  EXPECT_EQ(square(3, 2), "<TD width=\"20\" bgcolor=#336633><b><center><font color=\"#FFFFFF\">R</center></b></TD>")
      << "a blank shows the letter it stands for";
  EXPECT_EQ(lines[3 + 16], "</TR>");
  // The tail starts after the last row's "</TR>", at index 3 + 15 * 17 = 258.
  std::vector<std::string> tail(lines.begin() + 3 + 15 * 17, lines.end());
  EXPECT_EQ(tail, (std::vector<std::string>{
                      "</TABLE>",
                      "</td><td><u><b>Scores</u></b><table>",
                      "<tr><td>&lt;b&gt;Bob </td><td>12</td></tr>",
                      "<tr><td>Ann &amp; Co </td><td>-3</td></tr>",
                      "</table> </td> </tr> </table>",
                      "<pre>&lt;b&gt;Bob a joué",
                      "MER  (H7) :10",
                      "****",
                      "",
                      "</pre></HTML>",
                  }));
}

class HtmlOfGame : public test::StorageFixture {};

// In a demonstration, seat 1 is left out of the score table, so three seats give two rows: seats 2
// and 3, in order. The title is the translated text with the time appended.
TEST_F(HtmlOfGame, ADemonstrationListsTheSeatsFromSeatTwo) {
  game->options.DemoMode = true;
  StartGame(3);
  game->state.Seats[2].Score = 7;
  HtmlPage page = PageOfGame(*game, "10:00:00");
  EXPECT_EQ(page.Title, game->Text("html_title") + "10:00:00");
  EXPECT_EQ(page.ScoreCaption, game->Text("html_score"));
  ASSERT_EQ(page.Seats.size(), 2u);
  EXPECT_EQ(page.Seats[0], (std::pair<std::string, std::string>{game->SeatName(2), "7"}));
  EXPECT_EQ(page.Seats[1].first, game->SeatName(3));
}

// The UTF-8 "é" becomes the single byte 0xE9, and the CR LF is written unchanged.
TEST_F(HtmlOfGame, ThePageIsWrittenInLatin1) {
  ASSERT_EQ(WriteTextFile(File("p.html"), "é<\r\n"), "");
  EXPECT_EQ(Bytes(File("p.html")), (std::vector<std::uint8_t>{0xE9, '<', '\r', '\n'}));
}

}  // namespace
}  // namespace mobrix
