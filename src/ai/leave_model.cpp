/*
 * Fits a linear model that predicts a leave's value from simple features of its tiles, and
 * evaluates that model. Describe turns a sorted leave into sparse features: one per tile kind, one
 * per extra copy of a kind, a count of all such copies, a vowel and consonant balance cell, and a
 * Q-without-U flag. The constructor sums the weighted normal equations over the samples, adds
 * ridge to the diagonal and solves them. Predict adds up the weights of a leave's features.
 */
#include "mobrix/ai/leave_model.h"

#include <cmath>
#include <memory>
#include <utility>

namespace mobrix {

namespace {

constexpr int kBlank = 26;
constexpr int kDuplicates = 27;  // then one per kind: its copies beyond the first
constexpr int kAnyDuplicate = 54;
constexpr int kBalance = 55;     // then one per (vowels, consonants) pair, 7 x 7
constexpr int kQWithoutU = 104;

// Codes are letters less 'A', so these are A, E, I, O and U.
bool IsVowel(int code) { return code == 0 || code == 4 || code == 8 || code == 14 || code == 20; }

// The leave's features as (index, amount) pairs.
struct Features {
  std::array<std::pair<int, double>, 24> items{};
  int count = 0;
  void Add(int index, double amount) { items[static_cast<std::size_t>(count++)] = {index, amount}; }
};

Features Describe(const std::uint8_t* codes, int size) {
  Features f;
  int vowels = 0, consonants = 0;
  bool q = false, u = false;
  for (int i = 0; i < size; ++i) {
    const int c = codes[i];
    f.Add(c, 1);
    // Duplicates are found by comparing neighbours, so the codes must be in ascending order; for
    // example, EEE adds kDuplicates + 4 and kAnyDuplicate twice each.
    if (i > 0 && codes[i - 1] == c) {
      f.Add(kDuplicates + c, 1);
      f.Add(kAnyDuplicate, 1);
    }
    // A blank counts toward duplicates but toward neither vowels nor consonants.
    if (c == kBlank) continue;
    (IsVowel(c) ? vowels : consonants)++;
    q = q || c == 'Q' - 'A';
    u = u || c == 'U' - 'A';
  }
  // For example, two vowels and three consonants set index 55 + 14 + 3 = 72.
  f.Add(kBalance + vowels * 7 + consonants, 1);
  if (q && !u) f.Add(kQWithoutU, 1);
  return f;
}

// Solves a x = b in place (Gaussian elimination with partial pivoting);
// a row without a pivot leaves its unknown at 0.
template <std::size_t N>
std::array<double, N> Solve(std::array<std::array<double, N>, N>& a, std::array<double, N>& b) {
  for (std::size_t k = 0; k < N; ++k) {
    std::size_t pivot = k;
    for (std::size_t i = k + 1; i < N; ++i)
      if (std::fabs(a[i][k]) > std::fabs(a[pivot][k])) pivot = i;
    std::swap(a[k], a[pivot]);
    std::swap(b[k], b[pivot]);
    if (std::fabs(a[k][k]) < 1e-12) continue;
    for (std::size_t i = k + 1; i < N; ++i) {
      const double factor = a[i][k] / a[k][k];
      if (factor == 0) continue;
      for (std::size_t j = k; j < N; ++j) a[i][j] -= factor * a[k][j];
      b[i] -= factor * b[k];
    }
  }
  std::array<double, N> x{};
  for (std::size_t k = N; k-- > 0;) {
    if (std::fabs(a[k][k]) < 1e-12) continue;
    double sum = b[k];
    for (std::size_t j = k + 1; j < N; ++j) sum -= a[k][j] * x[j];
    x[k] = sum / a[k][k];
  }
  return x;
}

}  // namespace

LeaveModel::LeaveModel(const std::vector<Sample>& samples, double ridge) {
  constexpr std::size_t n = kFeatures;
  auto normal = std::make_unique<std::array<std::array<double, n>, n>>();
  std::array<double, n> right{};
  for (const Sample& s : samples) {
    const Features f = Describe(s.codes.data(), s.size);
    for (int i = 0; i < f.count; ++i) {
      const auto [row, x] = f.items[static_cast<std::size_t>(i)];
      // Only a sample's own features are nonzero, so the sums run over its pairs: right gathers
      // weight x value and normal gathers weight x x y, the weighted least-squares normal
      // equations.
      right[static_cast<std::size_t>(row)] += s.weight * x * s.value;
      for (int j = 0; j < f.count; ++j) {
        const auto [column, y] = f.items[static_cast<std::size_t>(j)];
        (*normal)[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] += s.weight * x * y;
      }
    }
  }
  // The ridge keeps the system solvable for features that no sample has, and pulls rarely seen
  // features toward 0.
  for (std::size_t i = 0; i < n; ++i) (*normal)[i][i] += ridge;
  weights_ = Solve(*normal, right);
}

double LeaveModel::Predict(const std::uint8_t* codes, int size) const {
  const Features f = Describe(codes, size);
  double value = 0;
  for (int i = 0; i < f.count; ++i) {
    const auto [index, amount] = f.items[static_cast<std::size_t>(i)];
    value += weights_[static_cast<std::size_t>(index)] * amount;
  }
  // Every amount Describe adds is 1, so this is the sum of the weights of the leave's features.
  return value;
}

}  // namespace mobrix
