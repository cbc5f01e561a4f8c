#include "mobrix/storage/gcg_import.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "mobrix/ai/play_out.h"

namespace mobrix {

namespace {

// A seat whose rack the record never saw (another table's seat in a
// network game) has its moves written without one: its line begins with the
// move itself, a square such as "8H" or "H8", "-" or "-TILES".
bool IsMoveWithoutRack(const std::string& first) {
  // Fields come from stream extraction and so are never empty. "8H" and "H10" pass, while a rack
  // such as "AB" has no digit and fails.
  if (first[0] == '-') return true;
  const auto letters = std::count_if(first.begin(), first.end(), [](unsigned char c) { return std::isalpha(c); });
  const auto digits = std::count_if(first.begin(), first.end(), [](unsigned char c) { return std::isdigit(c); });
  return letters == 1 && digits >= 1 && static_cast<std::size_t>(letters + digits) == first.size();
}

bool IsRack(const std::string& rack) {
  // An empty rack passes. Only A-Z and '?' are allowed.
  if (rack.size() > 7) return false;
  for (char c : rack)
    if (!(c >= 'A' && c <= 'Z') && c != '?') return false;
  return true;
}

// The rack as the history keeps it: '*' for a blank.
std::string HistoryRack(std::string rack) {
  for (char& c : rack)
    if (c == '?') c = '*';
  return rack;
}

bool ReadNumber(const std::string& text, bool needsSign, std::int32_t& out) {
  // At most 9 characters, so the value fits in int32 without overflow. Scores must carry a sign,
  // while totals may go without. A lone "+" is rejected.
  if (text.empty() || text.size() > 9) return false;
  std::size_t from = 0;
  bool negative = false;
  if (text[0] == '+' || text[0] == '-') {
    negative = text[0] == '-';
    from = 1;
  } else if (needsSign) {
    return false;
  }
  if (from == text.size()) return false;
  std::int32_t v = 0;
  for (std::size_t i = from; i < text.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    v = v * 10 + (text[i] - '0');
  }
  out = negative ? -v : v;
  return true;
}

// "8G" across (row, then column letter) or "G8" down.
bool ReadPosition(const std::string& text, MoveRecord& r) {
  if (text.size() < 2 || text.size() > 3) return false;
  // A leading letter means down. For example, "G8" is column 7, row 8, down, and "8G" is the same
  // square across.
  const bool down = std::isalpha(static_cast<unsigned char>(text[0])) != 0;
  const char letter = down ? text[0] : text.back();
  const std::string digits = down ? text.substr(1) : text.substr(0, text.size() - 1);
  std::int32_t row = 0;
  if (letter < 'A' || letter > 'A' + kBoardSize - 1 || !ReadNumber(digits, false, row)) return false;
  if (row < 1 || row > kBoardSize) return false;
  r.Column = static_cast<std::uint8_t>(letter - 'A' + 1);
  r.Row = static_cast<std::uint8_t>(row);
  r.Down = down;
  return true;
}

class Reader {
 public:
  // The board takes the layout of the given rule file, so LayRecordedPlay checks plays against
  // that board.
  explicit Reader(const RuleSetFile& config) : rules_(config.Rules) { board_.ApplyLayout(config); }

  void Line(int number, const std::string& line) {
    if (line.empty()) return;
    if (line[0] == '#') return Pragma(number, line);
    if (line[0] != '>') throw GcgImportError(number, "a line begins with '#' or '>'");
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos) throw GcgImportError(number, "no ':' after the player's name");
    MoveRecord r;
    r.Seat = SeatOf(number, line.substr(1, colon - 1));
    std::istringstream in(line.substr(colon + 1));
    std::vector<std::string> f;
    for (std::string w; in >> w;) f.push_back(w);
    // An empty rack is inserted so that rackless lines keep the same field positions as lines with
    // a rack.
    if (!f.empty() && IsMoveWithoutRack(f[0])) f.insert(f.begin(), "");  // the rack is read as empty
    Event(number, f, r);
    // Totals are kept per seat. For example, an earlier total of 30 with a score of +12 must read
    // 42.
    if (r.Total != totals_[static_cast<std::size_t>(r.Seat)] + r.Score)
      throw GcgImportError(number, "the total " + std::to_string(r.Total) + " is not the earlier total and the score");
    totals_[static_cast<std::size_t>(r.Seat)] = r.Total;
    game_.history.push_back(r);
  }

  GcgGame Take() { return std::move(game_); }

 private:
  void Pragma(int number, const std::string& line) {
    if (line.rfind("#player", 0) != 0) return;
    std::istringstream in(line.substr(7));
    std::size_t n = 0;
    GcgPlayer p;
    // Players must be numbered 1, 2, ... in order, with at most 4, so players[i] is seat i+1.
    if (!(in >> n >> p.nick) || n != game_.players.size() + 1 || n > 4)
      throw GcgImportError(number, "expected \"#player" + std::to_string(game_.players.size() + 1) + " NICK NAME\"");
    // The full name is whatever follows the nickname, after leading whitespace, and may be empty.
    std::getline(in >> std::ws, p.name);
    for (const GcgPlayer& q : game_.players)
      if (q.nick == p.nick) throw GcgImportError(number, "the player " + p.nick + " is named twice");
    game_.players.push_back(p);
  }

  int SeatOf(int number, const std::string& nick) const {
    for (std::size_t i = 0; i < game_.players.size(); ++i)
      if (game_.players[i].nick == nick) return static_cast<int>(i) + 1;
    // An event that comes before its player's "#player" line fails here.
    throw GcgImportError(number, "no #player line names " + nick);
  }

  void Event(int number, const std::vector<std::string>& f, MoveRecord& r) {
    const auto bad = [number](const std::string& what) { throw GcgImportError(number, what); };
    // Form "(RACK) +N TOTAL": points gained from another rack, with no rack of the player's own.
    if (f.size() == 3 && f[0].size() > 2 && f[0].front() == '(' && f[0].back() == ')') {
      r.Kind = MoveKind::RackPoints;
      r.Rack = HistoryRack(f[0].substr(1, f[0].size() - 2));
      if (!IsRack(f[0].substr(1, f[0].size() - 2)) || !ReadNumber(f[1], true, r.Score) || !ReadNumber(f[2], false, r.Total))
        bad("expected \"(RACK) +POINTS TOTAL\"");
      return;
    }
    if (f.size() < 4 || !IsRack(f[0])) bad("expected a rack, the move, its score and the total");
    r.Rack = HistoryRack(f[0]);
    if (f.size() != 4 && f.size() != 5) bad("too many fields");
    // Form "RACK (RACK) -N TOTAL": a penalty for tiles left. The bracketed field is not parsed,
    // and r.Rack keeps the first field.
    if (f.size() == 4 && f[1].front() == '(') {
      r.Kind = MoveKind::RackPoints;
      if (!ReadNumber(f[2], true, r.Score) || !ReadNumber(f[3], false, r.Total)) bad("expected \"RACK (RACK) -POINTS TOTAL\"");
      return;
    }
    if (f.size() == 4) {  // a pass or an exchange
      r.Kind = f[1] == "-" ? MoveKind::Pass : MoveKind::Exchange;
      if (r.Kind == MoveKind::Exchange) {
        if (f[1].size() < 2 || f[1][0] != '-' || !IsRack(f[1].substr(1))) bad("'" + f[1] + "' is not a pass or an exchange");
        r.Exchanged = HistoryRack(f[1].substr(1));
      }
      // The score must read as exactly zero, "+0" or "-0".
      if (!ReadNumber(f[2], true, r.Score) || r.Score != 0 || !ReadNumber(f[3], false, r.Total)) bad("a pass or an exchange scores +0");
      return;
    }
    r.Kind = MoveKind::Play;
    if (!ReadPosition(f[1], r)) bad("'" + f[1] + "' is not a square such as 8H or H8");
    r.Tiles = f[2];
    // Letters and '.' are allowed; case is kept as written.
    for (char c : r.Tiles)
      if (!std::isalpha(static_cast<unsigned char>(c)) && c != '.') bad("the word '" + r.Tiles + "' holds '" + std::string(1, c) + "'");
    if (!ReadNumber(f[3], true, r.Score) || !ReadNumber(f[4], false, r.Total)) bad("expected the score and the total");
    // Plays are laid onto board_ in file order, so each later play is checked against the tiles of
    // the earlier ones.
    if (!LayRecordedPlay(board_, rules_, r)) bad("the play does not fit the board");
    r.Word = WordOf(r);
  }

  std::string WordOf(const MoveRecord& r) const {
    std::string word;
    int x = r.Column, y = r.Row;
    // The walk covers one cell per character of Tiles from the start square. A cell of value 0 is
    // a blank and keeps its shown letter as is; every other cell is upper-cased.
    for (std::size_t i = 0; i < r.Tiles.size(); ++i, r.Down ? ++y : ++x) {
      const BoardCell& cell = board_.At(x, y);
      const bool blank = cell.Value == 0;
      word += blank ? cell.Shown : static_cast<char>(std::toupper(static_cast<unsigned char>(cell.Shown)));
    }
    return word;
  }

  Board board_;
  RuleSet rules_;
  GcgGame game_;
  std::array<std::int32_t, 5> totals_{};
};

}  // namespace

GcgGame ParseGcg(const std::string& text, const RuleSetFile& config) {
  Reader reader(config);
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    reader.Line(number, line);
  }
  GcgGame game = reader.Take();
  // Without any player line the text is not taken as a record, even if nothing in it threw.
  if (game.players.empty()) throw GcgImportError(number, "no #player line: not a game record");
  return game;
}

}  // namespace mobrix
