// A mono sound being synthesised, a few filters, and the RIFF WAVE writer
// (16-bit PCM, mono).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mobrix::assets {

constexpr int kSampleRate = 44100;

// Samples in [-1, 1] at kSampleRate.
class Signal {
 public:
  explicit Signal(double seconds);
  int Length() const { return static_cast<int>(samples_.size()); }
  double Seconds() const { return static_cast<double>(Length()) / kSampleRate; }
  double& operator[](int i) { return samples_[static_cast<std::size_t>(i)]; }
  double operator[](int i) const { return samples_[static_cast<std::size_t>(i)]; }
  // Adds another signal starting `at` seconds in; what overruns is dropped.
  void Mix(const Signal& other, double at, double gain = 1.0);
  double Peak() const;

 private:
  std::vector<double> samples_;
};

int SampleAt(double seconds);
double TimeOf(int sample);

// Raised-cosine fades over the first and last `seconds`: a sound that
// starts or stops on a non-zero sample clicks.
void FadeIn(Signal& s, double seconds);
void FadeOut(Signal& s, double seconds);
// Scales the sound so that its loudest sample reaches `peak` (0..1).
void Normalise(Signal& s, double peak);

// Second-order filter (the common audio "cookbook" forms).
class Biquad {
 public:
  static Biquad LowPass(double frequency, double q);
  static Biquad HighPass(double frequency, double q);
  static Biquad BandPass(double frequency, double q);
  double Process(double x);
  void Apply(Signal& s);

 private:
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// 16-bit samples, rounded, clamped one step inside full scale.
std::vector<std::int16_t> ToPcm(const Signal& s);
// The RIFF WAVE file image of a sound.
std::string WaveFile(const Signal& s);

}  // namespace mobrix::assets
