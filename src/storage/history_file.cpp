/*
 * Saves a move history as text beside a saved game, under the same name with extension ".hst". The
 * text is a header line, then one line of 11 tab-separated fields per move. ParseHistory checks
 * every field's range, then checks that each seat's last total equals the saved game's score for
 * that seat. Only then does it hand over the moves. ReadHistoryFile tells a missing file apart
 * from one that was kept or left out, and gives the reason for leaving it out.
 */
#include "mobrix/storage/history_file.h"

#include <QFile>

#include <charconv>
#include <vector>

#include "mobrix/engine/rules.h"

namespace mobrix {

namespace {

constexpr std::string_view kHeader = "mobrix history 1";
// 1 << 20 is 1,048,576 bytes.
constexpr qint64 kLargestFile = 1 << 20;  // far beyond any game; a larger file is not ours
constexpr std::int32_t kLargestPoints = 100000;
constexpr std::size_t kFields = 11;

// The index in this table is the MoveKind value in both directions, so its order must match the
// enum.
constexpr std::array<std::string_view, 4> kKindNames = {"play", "pass", "exchange", "rack"};

// Empty fields are kept. For example, "a\t\tb" gives three fields, and a line without a tab gives
// one.
std::vector<std::string_view> SplitTabs(std::string_view line) {
  std::vector<std::string_view> fields;
  for (std::size_t start = 0;;) {
    std::size_t tab = line.find('\t', start);
    fields.push_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
    if (tab == std::string_view::npos) return fields;
    start = tab + 1;
  }
}

bool Number(std::string_view field, std::int32_t low, std::int32_t high, std::int32_t& out) {
  if (field.empty()) return false;
  auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), out);
  // The whole field must parse. from_chars rejects a leading '+', so "+5" fails.
  return ec == std::errc() && end == field.data() + field.size() && out >= low && out <= high;
}

// A-Z are always allowed, and the characters in allowed are added to them.
bool Letters(std::string_view field, std::string_view allowed, std::size_t longest) {
  if (field.size() > longest) return false;
  for (char c : field)
    if (!((c >= 'A' && c <= 'Z') || allowed.find(c) != std::string_view::npos)) return false;
  return true;
}

constexpr std::string_view kLower = "abcdefghijklmnopqrstuvwxyz?";

std::string ParseRecord(std::string_view line, int playerCount, MoveRecord& r) {
  std::vector<std::string_view> f = SplitTabs(line);
  // Field order: kind, seat, rack, column, row, down, word, tiles, exchanged, score, total.
  if (f.size() != kFields) return "a line has " + std::to_string(f.size()) + " fields";
  std::size_t kind = 0;
  while (kind < kKindNames.size() && kKindNames[kind] != f[0]) ++kind;
  if (kind == kKindNames.size()) return "unknown entry \"" + std::string(f[0].substr(0, 20)) + "\"";
  r.Kind = static_cast<MoveKind>(kind);
  std::int32_t seat = 0, column = 0, row = 0, down = 0;
  if (!Number(f[1], 1, playerCount, seat)) return "a seat is not one of the game's";
  r.Seat = seat;
  if (!Letters(f[2], "*", 7)) return "a rack is not valid";
  r.Rack = f[2];
  if (!Number(f[3], 0, kBoardSize, column) || !Number(f[4], 0, kBoardSize, row) || !Number(f[5], 0, 1, down))
    return "a square is off the board";
  // Only a play needs a square; other kinds may carry 0 for the column and row.
  if (r.Kind == MoveKind::Play && (column == 0 || row == 0)) return "a play has no square";
  r.Column = static_cast<std::uint8_t>(column);
  r.Row = static_cast<std::uint8_t>(row);
  r.Down = down == 1;
  std::string tilesAllowed = std::string(kLower) + ".";
  // Word and tiles must be the same length. Tiles may also hold '.'.
  if (!Letters(f[6], kLower, kBoardSize) || !Letters(f[7], tilesAllowed, kBoardSize) || f[6].size() != f[7].size())
    return "a word is not valid";
  r.Word = f[6];
  r.Tiles = f[7];
  if (!Letters(f[8], "*", 7)) return "exchanged tiles are not valid";
  r.Exchanged = f[8];
  if (!Number(f[9], -kLargestPoints, kLargestPoints, r.Score) || !Number(f[10], -kLargestPoints, kLargestPoints, r.Total))
    return "a score is not a number";
  return {};
}

std::string CheckTotals(const MoveHistory& history, const SavedGame& game) {
  std::array<const MoveRecord*, 5> last{};
  // Only each seat's last record counts, and a seat with no moves is not checked.
  for (const MoveRecord& r : history) last[static_cast<std::size_t>(r.Seat)] = &r;
  for (int s = 1; s <= game.PlayerCount && s < 5; ++s)
    if (last[static_cast<std::size_t>(s)] && last[static_cast<std::size_t>(s)]->Total != game.Scores[static_cast<std::size_t>(s)])
      return "its totals are not those of the saved game";
  return {};
}

}  // namespace

std::filesystem::path HistoryPath(const std::filesystem::path& saved) {
  std::filesystem::path p = saved;
  return p.replace_extension(".hst");
}

std::string HistoryText(const MoveHistory& history) {
  std::string text = std::string(kHeader) + "\n";
  for (const MoveRecord& r : history) {
    text += std::string(kKindNames[static_cast<std::size_t>(r.Kind)]) + "\t" + std::to_string(r.Seat) + "\t" + r.Rack +
            "\t" + std::to_string(r.Column) + "\t" + std::to_string(r.Row) + "\t" + (r.Down ? "1" : "0") + "\t" +
            r.Word + "\t" + r.Tiles + "\t" + r.Exchanged + "\t" + std::to_string(r.Score) + "\t" +
            std::to_string(r.Total) + "\n";
  }
  return text;
}

std::string ParseHistory(std::string_view text, const SavedGame& game, MoveHistory& out) {
  // out is cleared first, so on any failure it stays empty.
  out.clear();
  MoveHistory read;
  std::size_t start = 0, number = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    start = end + 1;
    // The first line must be the header exactly. A final newline adds no empty line, but an empty
    // line in the middle fails with "1 fields".
    if (number++ == 0) {
      if (line != kHeader) return "it does not begin as a history of moves";
      continue;
    }
    MoveRecord r;
    std::string why = ParseRecord(line, game.PlayerCount, r);
    if (!why.empty()) return "line " + std::to_string(number) + ": " + why;
    read.push_back(std::move(r));
  }
  // This happens only when the text has no characters at all.
  if (number == 0) return "it is empty";
  std::string why = CheckTotals(read, game);
  if (why.empty()) out = std::move(read);
  return why;
}

HistoryLoad ReadHistoryFile(const std::filesystem::path& saved, const SavedGame& game, MoveHistory& out,
                            std::string& why) {
  out.clear();
  why.clear();
  QFile f(QString::fromStdString(HistoryPath(saved).string()));
  if (!f.exists()) return HistoryLoad::Missing;
  if (!f.open(QIODevice::ReadOnly)) why = f.errorString().toStdString();
  else if (f.size() > kLargestFile) why = "it is too large";
  else why = ParseHistory(f.readAll().toStdString(), game, out);
  // An unreadable, oversized or invalid file is LeftOut, with the reason in why.
  return why.empty() ? HistoryLoad::Kept : HistoryLoad::LeftOut;
}

}  // namespace mobrix
