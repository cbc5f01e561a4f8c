// A linear model of what a leave is worth, fitted by weighted least
// squares to the leaves that self-play observed: a value per tile, a cost
// per extra copy of a tile and of any tile, one per mix of vowels and
// consonants, and one for a Q kept without a U. It gives the leaves never
// or rarely seen a starting value that knows of duplicates and of a rack's
// balance, which the sum of their tiles' values does not.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace mobrix {

class LeaveModel {
 public:
  struct Sample {
    std::array<std::uint8_t, 6> codes{};  // ascending tile codes, 26 the blank
    int size = 0;
    double value = 0;   // observed mean over the empty leave's
    double weight = 0;  // times observed
  };

  // A model that values every leave 0.
  LeaveModel() = default;
  // Fitted to `samples`; each weight counts as many observations, and
  // `ridge` observations of 0 hold back what the samples barely show.
  LeaveModel(const std::vector<Sample>& samples, double ridge);

  double Predict(const std::uint8_t* codes, int size) const;

  static constexpr int kFeatures = 27 + 27 + 1 + 49 + 1;

 private:
  std::array<double, kFeatures> weights_{};
};

}  // namespace mobrix
