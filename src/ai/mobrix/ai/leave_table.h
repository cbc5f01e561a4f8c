// What the tiles kept on the rack after a move are worth: one value in
// points for every multiset of up to six tiles (letters A..Z and the blank),
// learned by self-play (see leave_training.h).
//
// The file keeps only what the games observed: the mean score of the next
// turn after each leave seen, with how many times it was seen. Reading it
// fills the whole table: a leave's value is its observed mean (over the
// empty leave's) drawn towards a prior, the more so the rarer it was seen,
// so a leave never seen gets its prior alone. The prior is what a model
// fitted to all the observations says of the leave (leave_model.h), plus
// what its sub-leaves' own values say beyond the model, on average.
//
// Text format, one record a line:
//   mobrix-leaves 1
//   games N seed S
//   LEAVE MEAN COUNT       LEAVE: "-" for the empty leave, else A..Z and
//                          "?" in ascending order, at most six; MEAN a
//                          decimal number; COUNT a whole number >= 1
//   end R                  R: the number of leave records
#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mobrix {

// A leave file that cannot be used; the message names the line.
class LeaveTableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The tiles of a leave as counts by tile code (0..25 letters, 26 blank).
using TileCounts = std::array<std::uint8_t, 27>;

// The observations of self-play, per leave.
struct LeaveObservation {
  std::string leave;  // as written in the file ("-", "AEST", "??")
  double mean = 0;
  std::uint32_t count = 0;
};

struct LeaveRecords {
  std::uint64_t games = 0;
  std::uint32_t seed = 0;
  std::vector<LeaveObservation> observations;
};

class LeaveTable {
 public:
  static constexpr int kKinds = 27;
  static constexpr int kMaxTiles = 6;
  // How many observations weigh as much as the prior.
  static constexpr double kPriorWeight = 12.0;

  // A table of zeros: every leave worth nothing.
  LeaveTable();
  // Fills the table from the observations (see the file comment).
  explicit LeaveTable(const LeaveRecords& records);

  // The value of the leave given as rack text ("A".."Z", "*" or "?" for a
  // blank, lowercase accepted); 0 for an empty one. Leaves of seven tiles
  // and other text are not in the table and are worth 0.
  double Value(std::string_view tiles) const;
  double Value(const TileCounts& counts, int size) const;
  std::size_t Size() const { return values_.size(); }
  // How many values every table holds: one per multiset of up to six tiles.
  static std::size_t Multisets();
  // Every value, at its leave's Rank.
  std::span<const float> Values() const { return values_; }
  // A table of these values, or nothing when there are not Size() of them.
  static std::optional<LeaveTable> FromValues(std::vector<float> values);

  // The index of a sorted multiset of tile codes in the table.
  static std::uint32_t Rank(const std::uint8_t* codes, int size);

 private:
  explicit LeaveTable(std::vector<float> values) : values_(std::move(values)) {}
  std::vector<float> values_;
};

// Reads and checks the whole file; throws LeaveTableError naming the line.
LeaveRecords ParseLeaveRecords(std::istream& in);
LeaveRecords ReadLeaveRecords(const std::string& path);
void WriteLeaveRecords(std::ostream& out, const LeaveRecords& records);

// "AEST" for the leave's tiles in ascending code order, "-" when empty.
std::string LeaveText(const TileCounts& counts);

}  // namespace mobrix
