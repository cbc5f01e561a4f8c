/*
 * Holds a value for every multiset of up to kMaxTiles tiles drawn from kKinds kinds, reads and
 * writes the text leave file of observed means, and builds the table from those means. Rank maps a
 * sorted multiset to a dense index with all sizes laid end to end, so values_ is one flat vector.
 * The records constructor fits LeaveModel to the observations taken relative to the empty leave's
 * mean. It then fills sizes in ascending order, blending each value's own observations with a
 * prior drawn from the model and its sub-leaves. ParseLeaveRecords checks the file's layout and
 * rejects duplicate or unsorted leaves.
 */
#include "mobrix/ai/leave_table.h"

#include "mobrix/ai/leave_model.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iomanip>
#include <istream>
#include <ostream>
#include <sstream>

namespace mobrix {

namespace {

constexpr int kKinds = LeaveTable::kKinds;
constexpr int kMaxTiles = LeaveTable::kMaxTiles;
constexpr char kHeader[] = "mobrix-leaves 1";

// choose[n][k] for n up to kKinds + kMaxTiles.
struct Binomials {
  // Pascal's triangle, c[n][k] = C(n, k), cut off at k = kMaxTiles; c[0][k] is 0 for k above 0.
  std::array<std::array<std::uint32_t, kMaxTiles + 1>, kKinds + kMaxTiles + 1> c{};
  // The first index of the multisets of each size.
  std::array<std::uint32_t, kMaxTiles + 2> offset{};
  constexpr Binomials() {
    for (int n = 0; n <= kKinds + kMaxTiles; ++n) {
      c[n][0] = 1;
      for (int k = 1; k <= kMaxTiles; ++k) c[n][k] = n == 0 ? 0 : c[n - 1][k - 1] + c[n - 1][k];
    }
    // There are C(kKinds - 1 + k, k) multisets of k tiles; offset[k] sums those of smaller sizes,
    // so offset[0] is 0, offset[1] is 1 for the empty leave, and offset[kMaxTiles + 1] is the
    // table's length.
    for (int k = 0; k <= kMaxTiles; ++k) offset[k + 1] = offset[k] + c[kKinds - 1 + k][k];
  }
};
constexpr Binomials kBinomials;

int CodeOf(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a';
  // Both '*' and '?' stand for the blank, the last kind; -1 marks any other character.
  if (c == '*' || c == '?') return kKinds - 1;
  return -1;
}

char FileLetter(int code) { return code == kKinds - 1 ? '?' : static_cast<char>('A' + code); }

// Every multiset of `size` tiles in ascending code order, each given to `visit`.
template <typename Visit>
void EachMultiset(std::array<std::uint8_t, kMaxTiles>& codes, int depth, int size, int from, Visit& visit) {
  if (depth == size) {
    visit(codes.data(), size);
    return;
  }
  for (int c = from; c < kKinds; ++c) {
    codes[static_cast<std::size_t>(depth)] = static_cast<std::uint8_t>(c);
    EachMultiset(codes, depth + 1, size, c, visit);
  }
}

[[noreturn]] void Fail(int line, const std::string& what) {
  throw LeaveTableError("leave file, line " + std::to_string(line) + ": " + what);
}

}  // namespace

// Ranks a sorted multiset. Adding i to the ith code makes the codes strictly increasing, and the
// sum of C(codes[i] + i, i + 1) ranks that combination among all of its size. For size 2, (0,0)
// ranks offset[2], (0,1) ranks offset[2] + 1 and (1,1) ranks offset[2] + 2. The codes must be
// ascending and size at most kMaxTiles.
std::uint32_t LeaveTable::Rank(const std::uint8_t* codes, int size) {
  std::uint32_t rank = kBinomials.offset[static_cast<std::size_t>(size)];
  for (int i = 0; i < size; ++i) rank += kBinomials.c[codes[i] + i][i + 1];
  return rank;
}

LeaveTable::LeaveTable() : values_(kBinomials.offset[kMaxTiles + 1], 0.0f) {}

LeaveTable::LeaveTable(const LeaveRecords& records) : LeaveTable() {
  std::vector<float> mean(values_.size(), 0.0f);
  std::vector<std::uint32_t> count(values_.size(), 0);
  double baseline = 0;
  std::vector<LeaveModel::Sample> samples;
  for (const LeaveObservation& o : records.observations) {
    LeaveModel::Sample sample;
    // '-' marks the empty leave and adds no tile; records from ParseLeaveRecords already have
    // checked, sorted letters, which Rank needs.
    for (char c : o.leave)
      if (c != '-') sample.codes[static_cast<std::size_t>(sample.size++)] = static_cast<std::uint8_t>(CodeOf(c));
    const std::uint32_t r = Rank(sample.codes.data(), sample.size);
    mean[r] = static_cast<float>(o.mean);
    count[r] = o.count;
    // The empty leave's mean becomes the baseline rather than a sample, and every other target is
    // taken relative to it; the baseline stays 0 when there is no '-' line.
    if (sample.size == 0) {
      baseline = o.mean;
      continue;
    }
    sample.value = o.mean;
    sample.weight = o.count;
    samples.push_back(sample);
  }
  for (LeaveModel::Sample& sample : samples) sample.value -= baseline;
  const LeaveModel model(samples, kPriorWeight);
  std::vector<float> predicted(values_.size(), 0.0f);
  // Sizes go up one at a time because each leave's prior reads the finished values of its
  // sub-leaves one tile smaller.
  for (int size = 1; size <= kMaxTiles; ++size) {
    auto fill = [&](const std::uint8_t* codes, int n) {
      const std::uint32_t r = Rank(codes, n);
      predicted[r] = static_cast<float>(model.Predict(codes, n));
      double prior = predicted[r];
      if (n > 1) {
        // What each sub-leave's own observations say beyond the model.
        double beyond = 0;
        int distinct = 0;
        std::array<std::uint8_t, kMaxTiles> rest{};
        for (int i = 0; i < n; ++i) {
          // Equal codes give the same sub-leave, so only the first of a run is removed; for
          // example, AAB yields AB and AA once each.
          if (i > 0 && codes[i] == codes[i - 1]) continue;
          std::copy(codes, codes + i, rest.begin());
          std::copy(codes + i + 1, codes + n, rest.begin() + i);
          const std::uint32_t sub = Rank(rest.data(), n - 1);
          beyond += values_[sub] - predicted[sub];
          ++distinct;
        }
        // Averaged over the distinct sub-leaves, so a leave inherits how far its sub-leaves' final
        // values sit from the model.
        prior += beyond / distinct;
      }
      const double seen = count[r];
      // Shrinks the observed mean toward the prior in proportion to the count. With no
      // observations the value is the prior; with a count equal to kPriorWeight it is their
      // midpoint, so a mean 4 above the baseline and a prior of 2 give 3.
      values_[r] = static_cast<float>((seen * (mean[r] - baseline) + kPriorWeight * prior) / (seen + kPriorWeight));
    };
    std::array<std::uint8_t, kMaxTiles> codes{};
    EachMultiset(codes, 0, size, 0, fill);
  }
}

std::size_t LeaveTable::Multisets() { return kBinomials.offset[kMaxTiles + 1]; }

std::optional<LeaveTable> LeaveTable::FromValues(std::vector<float> values) {
  if (values.size() != Multisets()) return std::nullopt;
  return LeaveTable(std::move(values));
}

double LeaveTable::Value(const TileCounts& counts, int size) const {
  // The empty leave and anything longer than kMaxTiles are worth 0.
  if (size <= 0 || size > kMaxTiles) return 0;
  std::array<std::uint8_t, kMaxTiles> codes{};
  int n = 0;
  for (int c = 0; c < kKinds; ++c)
    for (int k = 0; k < counts[static_cast<std::size_t>(c)]; ++k) {
      if (n == kMaxTiles) return 0;
      codes[static_cast<std::size_t>(n++)] = static_cast<std::uint8_t>(c);
    }
  // Counts that add up to more than kMaxTiles, or to anything other than size, also give 0.
  return n == size ? values_[Rank(codes.data(), n)] : 0;
}

double LeaveTable::Value(std::string_view tiles) const {
  // Letters of either case in any order, with '*' or '?' for the blank, are accepted; any other
  // character makes the value 0.
  if (tiles.size() > kMaxTiles) return 0;
  TileCounts counts{};
  for (char c : tiles) {
    const int code = CodeOf(c);
    if (code < 0) return 0;
    ++counts[static_cast<std::size_t>(code)];
  }
  return Value(counts, static_cast<int>(tiles.size()));
}

std::string LeaveText(const TileCounts& counts) {
  std::string text;
  for (int c = 0; c < kKinds; ++c) text.append(counts[static_cast<std::size_t>(c)], FileLetter(c));
  // Uppercase, sorted, '?' for the blank and '-' when empty, which is the form ParseObservation
  // accepts.
  return text.empty() ? "-" : text;
}

namespace {

// A data line must hold exactly a leave, a finite mean within 1000 of zero and a nonzero count.
// The leave must be '-' or uppercase letters and '?' in ascending code order, so that Rank gets
// sorted codes. seen, indexed by rank, rejects any leave given twice.
LeaveObservation ParseObservation(const std::string& line, int number, std::vector<bool>& seen) {
  std::istringstream fields(line);
  LeaveObservation o;
  std::string extra;
  if (!(fields >> o.leave >> o.mean >> o.count) || (fields >> extra))
    Fail(number, "expected a leave, its mean and its count");
  if (!std::isfinite(o.mean) || std::fabs(o.mean) > 1000) Fail(number, "the mean is out of range");
  if (o.count == 0) Fail(number, "the count is 0");
  std::array<std::uint8_t, kMaxTiles> codes{};
  int size = 0;
  if (o.leave != "-") {
    if (o.leave.size() > kMaxTiles) Fail(number, "a leave has at most 6 tiles");
    for (char c : o.leave) {
      const int code = c == '?' ? kKinds - 1 : (c >= 'A' && c <= 'Z') ? c - 'A' : -1;
      if (code < 0) Fail(number, std::string("'") + c + "' is not A..Z or '?'");
      if (size > 0 && code < codes[static_cast<std::size_t>(size - 1)]) Fail(number, "the tiles are not in order");
      codes[static_cast<std::size_t>(size++)] = static_cast<std::uint8_t>(code);
    }
  }
  const std::uint32_t r = LeaveTable::Rank(codes.data(), size);
  if (seen[r]) Fail(number, "the leave " + o.leave + " is given twice");
  seen[r] = true;
  return o;
}

}  // namespace

// The file is the header line, a "games N seed S" line, one line per observation, and "end R"
// where R is the number of observations; only empty lines may follow. A trailing carriage return
// is dropped so that CRLF files read the same, and every error throws LeaveTableError naming the
// line.
LeaveRecords ParseLeaveRecords(std::istream& in) {
  LeaveRecords records;
  std::vector<bool> seen(kBinomials.offset[kMaxTiles + 1], false);
  std::string line;
  int number = 0;
  bool ended = false;
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (ended) {
      if (!line.empty()) Fail(number, "text after the end line");
      continue;
    }
    if (number == 1) {
      if (line != kHeader) Fail(1, "not a leave file (expected \"" + std::string(kHeader) + "\")");
    } else if (number == 2) {
      std::istringstream f(line);
      std::string games, seed, extra;
      if (!(f >> games >> records.games >> seed >> records.seed) || games != "games" || seed != "seed" || (f >> extra))
        Fail(2, "expected \"games N seed S\"");
    } else if (line.rfind("end ", 0) == 0) {
      std::istringstream f(line.substr(4));
      std::size_t total = 0;
      std::string extra;
      if (!(f >> total) || (f >> extra)) Fail(number, "expected \"end R\"");
      if (total != records.observations.size())
        Fail(number, "the file ends after " + std::to_string(records.observations.size()) + " leaves, not " +
                         std::to_string(total));
      ended = true;
    } else {
      records.observations.push_back(ParseObservation(line, number, seen));
    }
  }
  if (!ended) Fail(number, "the file is cut short (no end line)");
  return records;
}

LeaveRecords ReadLeaveRecords(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw LeaveTableError("cannot open the leave file " + path);
  try {
    return ParseLeaveRecords(in);
  } catch (const LeaveTableError& e) {
    // Rethrown with the path in front, so the message names the file that failed.
    throw LeaveTableError(path + ": " + e.what());
  }
}

void WriteLeaveRecords(std::ostream& out, const LeaveRecords& records) {
  out << kHeader << "\ngames " << records.games << " seed " << records.seed << "\n";
  for (const LeaveObservation& o : records.observations)
    out << o.leave << ' ' << std::fixed << std::setprecision(2) << o.mean << ' ' << o.count << '\n';
  out << "end " << records.observations.size() << '\n';
}

}  // namespace mobrix
