/*
 * Implements the mono sample buffer, time and sample conversion, fades, peak scaling, three biquad
 * filter designs and the WAVE writer. A sound is built as a Signal of doubles and shaped by Mix,
 * Biquad::Apply, the fades and Normalise. ToPcm then turns it into 16-bit values, and WaveFile
 * wraps them in a 44-byte little-endian RIFF header. Biquad keeps its last two inputs and outputs
 * between Process calls, so one filter applied to two signals carries state from the first into
 * the second.
 */
#include "wave.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mobrix::assets {

// A negative duration gives an empty signal instead of a huge unsigned size.
Signal::Signal(double seconds) : samples_(static_cast<std::size_t>(std::max(0, SampleAt(seconds)))) {}

void Signal::Mix(const Signal& other, double at, double gain) {
  // For example, at = 0.5 starts at sample 22050. Target indices below 0 or past the end are
  // skipped, so a negative start drops the other signal's head.
  int start = SampleAt(at);
  for (int i = 0; i < other.Length(); ++i) {
    int j = start + i;
    if (j >= 0 && j < Length()) (*this)[j] += gain * other[i];
  }
}

double Signal::Peak() const {
  double peak = 0;
  // An empty signal has peak 0.
  for (double v : samples_) peak = std::max(peak, std::abs(v));
  return peak;
}

// Rounds to the nearest sample: 0.1 s is 4410.
int SampleAt(double seconds) { return static_cast<int>(std::lround(seconds * kSampleRate)); }
double TimeOf(int sample) { return static_cast<double>(sample) / kSampleRate; }

namespace {
// Clamped to [0, 1], rising smoothly from 0 to 1.
double RaisedCosine(double t) { return 0.5 - 0.5 * std::cos(std::numbers::pi * std::clamp(t, 0.0, 1.0)); }
}  // namespace

void FadeIn(Signal& s, double seconds) {
  int n = std::min(SampleAt(seconds), s.Length());
  // The ramp runs i / n from 0 to (n - 1) / n, so the first sample becomes 0. With n = 0 the loop
  // never divides.
  for (int i = 0; i < n; ++i) s[i] *= RaisedCosine(static_cast<double>(i) / n);
}

void FadeOut(Signal& s, double seconds) {
  int n = std::min(SampleAt(seconds), s.Length());
  // The same ramp mirrored, so the last sample becomes 0.
  for (int i = 0; i < n; ++i) s[s.Length() - 1 - i] *= RaisedCosine(static_cast<double>(i) / n);
}

void Normalise(Signal& s, double peak) {
  double current = s.Peak();
  // A silent or empty signal is left as it is, avoiding division by zero.
  if (current <= 0) return;
  double gain = peak / current;
  for (int i = 0; i < s.Length(); ++i) s[i] *= gain;
}

namespace {
struct Coefficients {
  double w0, cosw, alpha;
};
Coefficients Prepare(double frequency, double q) {
  // Angle per sample of the frequency: 1000 Hz gives w0 ≈ 0.1425. alpha widens as q falls.
  double w0 = 2 * std::numbers::pi * frequency / kSampleRate;
  return {w0, std::cos(w0), std::sin(w0) / (2 * q)};
}
}  // namespace

Biquad Biquad::LowPass(double frequency, double q) {
  auto [w0, c, alpha] = Prepare(frequency, q);
  // Every coefficient is divided by a0, so Process needs no a0 term.
  double a0 = 1 + alpha;
  Biquad f;
  f.b0_ = (1 - c) / 2 / a0;
  f.b1_ = (1 - c) / a0;
  f.b2_ = f.b0_;
  f.a1_ = -2 * c / a0;
  f.a2_ = (1 - alpha) / a0;
  return f;
}

Biquad Biquad::HighPass(double frequency, double q) {
  auto [w0, c, alpha] = Prepare(frequency, q);
  double a0 = 1 + alpha;
  Biquad f;
  f.b0_ = (1 + c) / 2 / a0;
  f.b1_ = -(1 + c) / a0;
  f.b2_ = f.b0_;
  f.a1_ = -2 * c / a0;
  f.a2_ = (1 - alpha) / a0;
  return f;
}

Biquad Biquad::BandPass(double frequency, double q) {
  auto [w0, c, alpha] = Prepare(frequency, q);
  double a0 = 1 + alpha;
  Biquad f;
  f.b0_ = alpha / a0;
  f.b1_ = 0;
  f.b2_ = -alpha / a0;
  f.a1_ = -2 * c / a0;
  f.a2_ = (1 - alpha) / a0;
  return f;
}

double Biquad::Process(double x) {
  // Direct form I, using the two previous inputs and outputs held in the members.
  double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  x2_ = x1_;
  x1_ = x;
  y2_ = y1_;
  y1_ = y;
  return y;
}

void Biquad::Apply(Signal& s) {
  for (int i = 0; i < s.Length(); ++i) s[i] = Process(s[i]);
}

std::vector<std::int16_t> ToPcm(const Signal& s) {
  std::vector<std::int16_t> pcm(static_cast<std::size_t>(s.Length()));
  for (int i = 0; i < s.Length(); ++i) {
    // Out-of-range samples are clamped: 1.2 gives 39320, stored as 32766.
    double v = std::clamp(std::round(s[i] * 32767.0), -32766.0, 32766.0);
    pcm[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(v);
  }
  return pcm;
}

namespace {
void Put32(std::string& out, std::uint32_t v) {
  // Least significant byte first, as RIFF is little-endian.
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void Put16(std::string& out, std::uint16_t v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>(v >> 8));
}
}  // namespace

std::string WaveFile(const Signal& s) {
  std::vector<std::int16_t> pcm = ToPcm(s);
  auto dataBytes = static_cast<std::uint32_t>(pcm.size() * 2);
  std::string out;
  out.reserve(44 + dataBytes);
  out += "RIFF";
  // The RIFF size counts everything after this field: 36 header bytes plus the data, the file
  // length less 8.
  Put32(out, 36 + dataBytes);
  out += "WAVEfmt ";
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, 1);  // mono
  Put32(out, kSampleRate);
  Put32(out, kSampleRate * 2);  // bytes per second
  Put16(out, 2);                // bytes per frame
  Put16(out, 16);               // bits per sample
  out += "data";
  Put32(out, dataBytes);
  // The unsigned cast keeps the two's-complement bit pattern; Put16 writes it low byte first.
  for (std::int16_t v : pcm) Put16(out, static_cast<std::uint16_t>(v));
  return out;
}

}  // namespace mobrix::assets
