/*
 * Builds HTML exports of a game from an HtmlPage gathered by PageOfGame: a title, a score caption,
 * seat names with scores, and the move list. FullHtmlPage places an image beside the scores, while
 * LightHtmlPage draws the board itself as a coloured table. Every line ends in "\r\n".
 * WriteTextFile converts the UTF-8 text to Latin-1 and writes it through QSaveFile, so the target
 * file changes only on commit.
 */
#include "mobrix/storage/html_export.h"

#include <QSaveFile>

#include "mobrix/storage/saved_game.h"

namespace mobrix {

namespace {

constexpr char kEnd[] = "\r\n";

std::string SeatLines(const HtmlPage& page) {
  std::string out;
  // Names and scores are escaped.
  for (const auto& [name, score] : page.Seats)
    out += "<tr><td>" + EscapeHtml(name) + " </td><td>" + EscapeHtml(score) + "</td></tr>" + kEnd;
  return out;
}

// The move list panel: its lines, each ended; an empty panel shows one
// empty line.
std::string MoveListBlock(const HtmlPage& page) {
  std::string out = "<pre>";
  // An empty list still yields one blank line inside the block.
  if (page.MoveList.empty()) out += kEnd;
  for (const std::string& line : page.MoveList) out += EscapeHtml(line) + kEnd;
  return out + kEnd + "</pre></HTML>" + kEnd;
}

std::string TitleLine(const HtmlPage& page) {
  return "<u><b><c>" + page.Title + "</u></b></c><BR><p>" + kEnd;
}

std::string BoardTable(const Board& board) {
  std::string out = std::string("<HTML><TABLE border=1 bgcolor=\"#FFFFCC\">") + kEnd;
  for (int y = 1; y <= kBoardSize; ++y) {
    out += std::string("<TR>") + kEnd;
    for (int x = 1; x <= kBoardSize; ++x) {
      const BoardCell& c = board.At(x, y);
      std::string colour = SquareColour(c.Kind);
      // Only an occupied cell showing a lowercase letter counts as a tile, and it is drawn in
      // upper case in white. For example, 'e' shows as a white "E". Any other cell shows "." in
      // its own square colour, so it blends into the background.
      bool tile = c.Occupied && c.Shown >= 'a' && c.Shown <= 'z';
      std::string font = "<font color=\"" + (tile ? std::string("#FFFFFF") : colour) + "\">";
      std::string text = tile ? std::string(1, static_cast<char>(c.Shown - 'a' + 'A')) : ".";
      out += "<TD width=\"20\" bgcolor=" + colour + "><b><center>" + font + text + "</center></b></TD>" + kEnd;
    }
    out += std::string("</TR>") + kEnd;
  }
  return out + "</TABLE>" + kEnd;
}

}  // namespace

const char* SquareColour(std::uint8_t kind) {
  switch (kind) {
    case LightBlue: return "#0099FF";
    case Pink: return "#FF33CC";
    case DarkBlue: return "#0033CC";
    case Red: return "#FF0000";
    case Wall: return "#663366";
    default: return "#336633";  // plain, and any kind without a colour of its own
  }
}

// Only &, <, > and " are replaced. For example, "a<b" becomes "a&lt;b".
std::string EscapeHtml(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

HtmlPage PageOfGame(const Game& game, const std::string& timeText) {
  HtmlPage page;
  page.Title = game.Text("html_title") + timeText;
  page.ScoreCaption = game.Text("html_score");
  // Seats start at FirstSeat and stop at PlayerCount or kMaxSeats, whichever is lower.
  for (int n = game.state.FirstSeat; n <= game.state.PlayerCount && n <= kMaxSeats; ++n)
    page.Seats.emplace_back(game.state.Seats[n].Name, std::to_string(game.state.Seats[n].Score));
  page.MoveList = game.state.MoveList;
  return page;
}

std::string FullHtmlPage(const HtmlPage& page, const std::string& picturePath) {
  return std::string("<HTML>") + kEnd + TitleLine(page) + "<Table border=0> <tr><td>" + kEnd + "<img src=\"" +
         EscapeHtml(picturePath) + "\"></td>" + kEnd + "<td><u><b>" + page.ScoreCaption +
         "</u></b><table>" + kEnd + SeatLines(page) + "</table> </td> </tr> </table>" + kEnd + MoveListBlock(page);
}

std::string LightHtmlPage(const HtmlPage& page, const Board& board) {
  return TitleLine(page) + "<Table border=0> <tr><td>" + kEnd + BoardTable(board) + "</td><td><u><b>" +
         page.ScoreCaption + "</u></b><table>" + kEnd + SeatLines(page) +
         "</table> </td> </tr> </table>" + kEnd + MoveListBlock(page);
}

std::string WriteTextFile(const std::filesystem::path& path, const std::string& text) {
  // Unbuffered writes go straight through, and QSaveFile replaces the target file only when commit
  // succeeds.
  QSaveFile f(QString::fromStdString(path.string()));
  if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
    return path.string() + ": " + f.errorString().toStdString();
  QByteArray bytes = QByteArray::fromStdString(Utf8ToLatin1(text));
  // A short write or a failed commit returns "path: message"; success returns an empty string.
  if (f.write(bytes) != bytes.size() || !f.commit()) return path.string() + ": " + f.errorString().toStdString();
  return {};
}

}  // namespace mobrix
