#include "mobrix/engine/rules.h"

#include "mobrix/engine/board.h"

#include <cctype>
#include <fstream>
#include <sstream>
#include <vector>

namespace mobrix {

// Fills only the counts and the premium multipliers; the other fields keep RuleSet's defaults.
RuleSet RuleSet::Initial() {
  RuleSet r;
  r.LetterCount = {9, 2, 2, 3, 15, 2, 2, 2, 8, 1, 1, 5, 3, 6,
                   6, 2, 1, 6, 6,  6, 6, 2, 1, 1, 1, 1, 2};
  r.PremiumMultiplier = {2, 2, 3, 3};
  return r;
}

namespace {

constexpr int kLineCount = 55;

// Splits at CR, LF or CR LF, keeping empty lines; a last line without an end is kept only when not
// empty, so "a\r\nb" gives two lines and "a\n" one.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string cur;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(cur);
      cur.clear();
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) lines.push_back(cur);
  return lines;
}

class LineReader {
 public:
  LineReader(const std::string& text, const std::string& fileName)
      : lines_(SplitLines(text)), file_(fileName) {
    // Lines beyond 55 are ignored.
    if (lines_.size() < kLineCount)
      throw RuleSetError(file_ + ": " + std::to_string(lines_.size()) +
                         " lines, a configuration file needs 55");
  }
  const std::string& Line(int n) const { return lines_[n - 1]; }
  [[noreturn]] void Fail(int n, const std::string& what) const {
    throw RuleSetError(file_ + ", line " + std::to_string(n) + ": " + what);
  }
  // An integer with optional surrounding blanks, within [lo, hi].
  long Number(int n, const std::string& text, long lo, long hi, const char* what) const {
    std::size_t b = text.find_first_not_of(" \t");
    std::size_t e = text.find_last_not_of(" \t");
    std::string t = b == std::string::npos ? "" : text.substr(b, e - b + 1);
    // A number that stol stops short of marks trailing junk: " 12x" trims to "12x", stops after 2
    // of 3 characters and is refused. An overflow counts as fully read so the range message
    // reports it; other failures leave used at 0.
    std::size_t used = 0;
    long v = 0;
    bool tooLarge = false;
    try {
      v = std::stol(t, &used);
    } catch (const std::out_of_range&) {
      tooLarge = true;
      used = t.size();
    } catch (const std::exception&) {
      used = 0;
    }
    if (t.empty() || used != t.size()) Fail(n, std::string("'") + text + "' is not a number (" + what + ")");
    if (tooLarge || v < lo || v > hi)
      Fail(n, std::string(what) + " " + (tooLarge ? t : std::to_string(v)) + " is outside " + std::to_string(lo) +
                  ".." + std::to_string(hi));
    return v;
  }

 private:
  std::vector<std::string> lines_;
  std::string file_;
};

void ParseLayout(const LineReader& in, RuleSetFile& out) {
  for (int y = 1; y <= kBoardSize; ++y) {
    const std::string& line = in.Line(y);
    for (int x = 1; x <= kBoardSize; ++x) {
      // Kinds sit at every other character, as FormatRuleSet writes them comma-separated: column x
      // is at index 2x - 2.
      std::size_t pos = static_cast<std::size_t>(2 * x - 2);
      if (pos >= line.size()) break;  // a short row leaves its other squares as they were
      char c = line[pos];
      if (!(c >= '0' && c <= '4') && c != '9')
        in.Fail(y, std::string("square kind '") + c + "' in column " + std::to_string(x) +
                       " (only 0-4 and 9 are allowed)");
      out.Kinds[x - 1][y - 1] = static_cast<std::uint8_t>(c - '0');
      out.KindSet[x - 1][y - 1] = true;
    }
  }
}

void ParseLetters(const LineReader& in, RuleSet& r) {
  for (int code = 0; code < 26; ++code) {
    int n = 16 + code;
    const std::string& line = in.Line(n);
    // The first character is not read; the count runs from index 2 to the comma and the value
    // follows it.
    std::size_t comma = line.find(',', 2);
    if (line.size() < 3 || line[1] != '=' || comma == std::string::npos)
      in.Fail(n, "expected LETTER=count,value");
    r.LetterCount[code] =
        static_cast<std::uint8_t>(in.Number(n, line.substr(2, comma - 2), 0, kMaxLetterCount, "count"));
    r.LetterValue[code] =
        static_cast<std::uint8_t>(in.Number(n, line.substr(comma + 1), 0, kMaxLetterValue, "value"));
  }
  const std::string& blank = in.Line(42);
  if (blank.size() < 7) in.Fail(42, "expected BLANC=count");
  // Everything after the first six characters, the width of "BLANC=", is the count.
  r.LetterCount[kBlankCode] = static_cast<std::uint8_t>(in.Number(42, blank.substr(6), 0, kMaxLetterCount, "count"));
  // Entries 26 and 27, shown as '*' and ' ' by ComputeHighValueLetters, are worth 0.
  r.LetterValue[26] = 0;
  r.LetterValue[27] = 0;
}

void ParseNumbers(const LineReader& in, RuleSet& r) {
  for (int i = 0; i < 4; ++i) {
    bool word = i == 1 || i == 3;  // Pink and Red multiply words
    r.PremiumMultiplier[i] = static_cast<std::uint8_t>(in.Number(43 + i, in.Line(43 + i), 0,
                                                                 word ? kMaxWordMultiplier : kMaxLetterMultiplier,
                                                                 word ? "word multiplier" : "letter multiplier"));
  }
  // Bonus i applies when i + 1 tiles are laid, as AddMoveBonus reads it; negative bonuses are
  // allowed.
  for (int i = 0; i < 7; ++i)
    r.LengthBonus[i] = static_cast<std::int32_t>(
        in.Number(47 + i, in.Line(47 + i), -kMaxLengthBonus, kMaxLengthBonus, "bonus"));
  // The start square is bounded 1..15 here and checked against the board again by
  // FindNumberProblem.
  r.StartColumn = static_cast<std::uint8_t>(in.Number(54, in.Line(54), 1, 15, "start column"));
  r.StartRow = static_cast<std::uint8_t>(in.Number(55, in.Line(55), 1, 15, "start row"));
}

std::string Range(long v, long lo, long hi) {
  return std::to_string(v) + " is outside " + std::to_string(lo) + ".." + std::to_string(hi);
}

// Checks the merged layout, base squares included, so a bad base square is reported at its row
// too.
RuleSetProblem FindLayoutProblem(const RuleSet& r, const SquareLayout& kinds) {
  for (int y = 1; y <= kBoardSize; ++y)
    for (int x = 1; x <= kBoardSize; ++x) {
      int k = kinds[x - 1][y - 1];
      if (k > Red && k != Wall) return {y, "square kind " + std::to_string(k) + " in column " + std::to_string(x)};
    }
  if (Board::Inside(r.StartColumn, r.StartRow) && kinds[r.StartColumn - 1][r.StartRow - 1] == Wall)
    return {r.StartRow, "the start square (column " + std::to_string(r.StartColumn) +
                            ") is a wall, so no first word could ever be laid"};
  return {};
}

// Every count goes into total; the blank's count is checked but not its value, and the loop stops
// there.
RuleSetProblem FindTileProblem(const RuleSet& r) {
  int total = 0;
  for (int code = 0; code <= kBlankCode; ++code) {
    int line = 16 + code;
    int count = r.LetterCount[code];
    total += count;
    if (count > kMaxLetterCount) return {line, "count " + Range(count, 0, kMaxLetterCount)};
    if (code == kBlankCode) break;
    int value = r.LetterValue[code];
    if (value > kMaxLetterValue) return {line, "value " + Range(value, 0, kMaxLetterValue)};
    // On the board a blank is told from a letter by its value 0 alone.
    if (value == 0 && count > 0)
      return {line, std::string("the letter ") + kRackAlphabet[code] +
                        " is worth 0 points; only a blank may be, a letter in the bag needs at least 1"};
  }
  if (total == 0) return {0, "the bag would hold no tile at all"};
  return {};
}

RuleSetProblem FindNumberProblem(const RuleSet& r) {
  for (int i = 0; i < 4; ++i) {
    bool word = i == 1 || i == 3;
    int high = word ? kMaxWordMultiplier : kMaxLetterMultiplier;
    if (r.PremiumMultiplier[i] > high)
      return {43 + i, std::string(word ? "word" : "letter") + " multiplier " + Range(r.PremiumMultiplier[i], 0, high)};
  }
  for (int i = 0; i < 7; ++i)
    if (r.LengthBonus[i] < -kMaxLengthBonus || r.LengthBonus[i] > kMaxLengthBonus)
      return {47 + i, "bonus " + Range(r.LengthBonus[i], -kMaxLengthBonus, kMaxLengthBonus)};
  if (!Board::Inside(r.StartColumn, 1)) return {54, "start column " + Range(r.StartColumn, 1, kBoardSize)};
  if (!Board::Inside(1, r.StartRow)) return {55, "start row " + Range(r.StartRow, 1, kBoardSize)};
  return {};
}

}  // namespace

// All three checks run, and the first non-empty problem in the order layout, tiles, numbers is
// returned; an empty what means no problem was found.
RuleSetProblem FindRuleSetProblem(const RuleSet& rules, const SquareLayout& kinds) {
  for (const RuleSetProblem& p : {FindLayoutProblem(rules, kinds), FindTileProblem(rules), FindNumberProblem(rules)})
    if (!p.what.empty()) return p;
  return {};
}

RuleSetFile ParseRuleSet(const std::string& text, const std::string& fileName, const RuleSet& base,
                         const SquareLayout& baseKinds) {
  LineReader in(text, fileName);
  RuleSetFile out;
  out.Rules = base;
  out.Kinds = baseKinds;
  ParseLayout(in, out);
  ParseLetters(in, out.Rules);
  ParseNumbers(in, out.Rules);
  // Snapshots the values as read from the file.
  out.Rules.FileLetterValue = out.Rules.LetterValue;
  out.Rules.FileLengthBonus = out.Rules.LengthBonus;
  RuleSetProblem problem = FindRuleSetProblem(out.Rules, out.Kinds);
  if (problem.line > 0) in.Fail(problem.line, problem.what);
  if (!problem.what.empty()) throw RuleSetError(fileName + ": " + problem.what);
  return out;
}

RuleSetFile ReadRuleSetFile(const std::filesystem::path& path, const RuleSet& base, const SquareLayout& baseKinds) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec))
    throw RuleSetError("The configuration file " + path.string() + " is a directory");
  // Binary mode keeps CR characters, so SplitLines sees the file's own line ends.
  std::ifstream f(path, std::ios::binary);
  if (!f) throw RuleSetError("Cannot open the configuration file " + path.string());
  std::ostringstream ss;
  ss << f.rdbuf();
  // An empty file passes here and is refused by LineReader for having fewer than 55 lines.
  if (f.bad()) throw RuleSetError("Cannot read the configuration file " + path.string());
  return ParseRuleSet(ss.str(), path.string(), base, baseKinds);
}

// Lines end in CR LF and each layout row is comma-separated, the form ParseLayout reads; kinds are
// indexed [column][row].
std::string FormatRuleSet(const RuleSet& r, const SquareLayout& kinds) {
  std::string s;
  for (int y = 0; y < kBoardSize; ++y) {
    for (int x = 0; x < kBoardSize; ++x) {
      if (x) s += ',';
      s += std::to_string(kinds[x][y]);
    }
    s += "\r\n";
  }
  for (int code = 0; code < 26; ++code) {
    s += static_cast<char>('A' + code);
    s += '=' + std::to_string(r.LetterCount[code]) + ',' + std::to_string(r.LetterValue[code]) + "\r\n";
  }
  s += "BLANC=" + std::to_string(r.LetterCount[kBlankCode]) + "\r\n";
  for (auto m : r.PremiumMultiplier) s += std::to_string(m) + "\r\n";
  for (auto b : r.LengthBonus) s += std::to_string(b) + "\r\n";
  s += std::to_string(r.StartColumn) + "\r\n";
  s += std::to_string(r.StartRow) + "\r\n";
  return s;
}

void WriteRuleSetText(const std::filesystem::path& path, const std::string& text) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f << text;
  // Closing before the check makes a failed final flush count as a write error.
  f.close();
  if (!f) throw RuleSetError("Cannot write " + path.string());
}

// Orders all 28 entries by value with a bubble sort that only swaps a smaller value ahead of a
// larger one, so equal values keep alphabetical order, and returns the first five in lower case.
// If K and W are both worth 10 and all else less, the result starts "kw".
std::string ComputeHighValueLetters(const std::array<std::uint8_t, 28>& letterValue) {
  static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ* ";
  std::array<std::pair<char, int>, 28> pairs;
  for (int i = 0; i < 28; ++i) pairs[i] = {kLetters[i], letterValue[i]};
  bool swapped = true;
  while (swapped) {
    swapped = false;
    for (int i = 0; i + 1 < 28; ++i) {
      if (pairs[i + 1].second > pairs[i].second) {
        std::swap(pairs[i], pairs[i + 1]);
        swapped = true;
      }
    }
  }
  std::string out;
  for (int i = 0; i < 5; ++i) out += static_cast<char>(std::tolower(static_cast<unsigned char>(pairs[i].first)));
  return out;
}

}  // namespace mobrix
