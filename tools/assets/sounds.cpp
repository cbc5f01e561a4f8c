#include "sounds.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "noise.h"

namespace mobrix::assets {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

struct Partial {
  double ratio;      // of the fundamental
  double amplitude;
  double decay;      // seconds for the partial to fall by 1/e
};

// A struck, bell-like note: exponentially decaying partials.
Signal Struck(double frequency, double seconds, std::initializer_list<Partial> partials) {
  Signal s(seconds);
  for (const Partial& p : partials) {
    double f = frequency * p.ratio;
    if (f >= kSampleRate / 2.0) continue;
    for (int i = 0; i < s.Length(); ++i) {
      double t = TimeOf(i);
      s[i] += p.amplitude * std::exp(-t / p.decay) * std::sin(kTwoPi * f * t);
    }
  }
  FadeIn(s, 0.004);
  return s;
}

void Finish(Signal& s, double fadeIn, double fadeOut, double peak) {
  FadeIn(s, fadeIn);
  FadeOut(s, fadeOut);
  Normalise(s, peak);
}

}  // namespace

Signal NextChime() {
  auto note = [](double f) {
    return Struck(f, 1.3, {{1.0, 1.0, 0.55}, {2.0, 0.28, 0.30}, {3.0, 0.08, 0.16}, {4.16, 0.05, 0.09}});
  };
  Signal s(1.35);
  s.Mix(note(783.99), 0.0, 0.8);    // G5
  s.Mix(note(1046.50), 0.17, 1.0);  // C6, a fourth above
  Finish(s, 0.002, 0.30, 0.42);
  return s;
}

namespace {

// A small room around the crowd (a few feedback delays, then two all-pass
// stages to blur them), so the claps do not sound pasted together.
void Room(Signal& s, double wet) {
  const double combs[] = {0.0297, 0.0371, 0.0411, 0.0437};
  Signal echo(s.Seconds());
  for (double delay : combs) {
    int d = SampleAt(delay);
    std::vector<double> line(static_cast<std::size_t>(s.Length()), 0.0);
    for (int i = 0; i < s.Length(); ++i) {
      line[static_cast<std::size_t>(i)] = s[i] + (i >= d ? 0.62 * line[static_cast<std::size_t>(i - d)] : 0.0);
      echo[i] += 0.25 * line[static_cast<std::size_t>(i)];
    }
  }
  for (double delay : {0.005, 0.0017}) {
    int d = SampleAt(delay);
    Signal out(echo.Seconds());
    for (int i = 0; i < echo.Length(); ++i) {
      double past = i >= d ? out[i - d] : 0.0;
      double input = i >= d ? echo[i - d] : 0.0;
      out[i] = -0.7 * echo[i] + input + 0.7 * past;
    }
    echo = out;
  }
  s.Mix(echo, 0.0, wet);
}

// One person in the crowd: the sound of their hands and their rhythm.
struct Clapper {
  double start;   // seconds
  double stop;
  double period;  // between two claps
  double gain;
  double tone;    // centre of the band their claps sound in, Hz
  double q;
};

// One clap: a few milliseconds of band-limited noise.
Signal Clap(Random& random, const Clapper& who) {
  Signal clap(0.05);
  Biquad body = Biquad::BandPass(who.tone * random.Uniform(0.9, 1.1), who.q);
  double decay = random.Uniform(0.004, 0.008);
  for (int i = 0; i < clap.Length(); ++i) {
    double t = TimeOf(i);
    double attack = std::min(1.0, t / 0.0008);
    clap[i] = body.Process(random.Signed() * attack * std::exp(-t / decay));
  }
  return clap;
}

Clapper Person(Random& random) {
  Clapper c;
  c.start = 0.25 * std::pow(random.Uniform(), 2);  // most join at once
  c.stop = random.Uniform(1.3, 2.1);
  c.period = random.Uniform(0.17, 0.26);
  c.gain = random.Uniform(0.4, 1.0);
  c.tone = random.Uniform(700, 2400);
  c.q = random.Uniform(1.0, 2.2);
  return c;
}

}  // namespace

Signal Applause() {
  // Thirty people, each clapping at their own pace, who start
  // together and tail off one by one.
  Signal s(2.3);
  Random random(2024);
  for (int person = 0; person < 30; ++person) {
    Clapper who = Person(random);
    // Each starts at their own point of their rhythm: nobody claps in step.
    for (double t = who.start + random.Uniform(0, who.period); t < who.stop; t += who.period * random.Uniform(0.85, 1.15)) {
      double tiring = std::min(1.0, (who.stop - t) / 0.4);
      s.Mix(Clap(random, who), t, who.gain * tiring * random.Uniform(0.7, 1.0));
    }
  }
  Biquad::HighPass(250, 0.7).Apply(s);
  Biquad::LowPass(7000, 0.7).Apply(s);
  Room(s, 0.3);
  Finish(s, 0.03, 0.3, 0.55);
  return s;
}

Signal Sparkle() {
  // A quick run up a major pentatonic scale, like light catching a jewel.
  const double notes[] = {1046.5, 1174.7, 1318.5, 1568.0, 1760.0, 2093.0, 2349.3, 2637.0, 3136.0};
  Signal s(1.1);
  double at = 0;
  double gain = 1.0;
  for (double f : notes) {
    s.Mix(Struck(f, 0.6, {{1.0, 1.0, 0.16}, {2.0, 0.15, 0.08}, {2.76, 0.08, 0.05}}), at, gain);
    at += 0.048;
    gain *= 0.88;  // the high notes softer, or the run turns shrill
  }
  Random random(7);
  for (int i = 0; i < 14; ++i) {
    double f = random.Uniform(3500, 6000);
    s.Mix(Struck(f, 0.12, {{1.0, 1.0, 0.025}}), random.Uniform(0.05, 0.75), random.Uniform(0.08, 0.2));
  }
  Finish(s, 0.002, 0.35, 0.42);
  return s;
}

Signal Beep() {
  Signal s(0.13);
  for (int i = 0; i < s.Length(); ++i) {
    double t = TimeOf(i);
    s[i] = std::sin(kTwoPi * 880 * t) + 0.08 * std::sin(kTwoPi * 1760 * t);
  }
  Finish(s, 0.006, 0.035, 0.35);
  return s;
}

Signal Buzzer() {
  Signal s(0.6);
  // Two slightly detuned square-ish tones beat against each other; the odd
  // harmonics give the hard edge of a buzzer.
  const double fundamentals[] = {110.0, 111.3};
  for (double f0 : fundamentals) {
    for (int n = 1; n * f0 < 6000; ++n) {
      double amplitude = (n % 2 ? 1.0 : 0.35) / n;
      for (int i = 0; i < s.Length(); ++i) s[i] += amplitude * std::sin(kTwoPi * n * f0 * TimeOf(i));
    }
  }
  Biquad::LowPass(2600, 0.8).Apply(s);
  Finish(s, 0.012, 0.09, 0.42);
  return s;
}

Signal ChatPop() {
  Signal s(0.14);
  double phase = 0;
  for (int i = 0; i < s.Length(); ++i) {
    double t = TimeOf(i);
    // A bubble: the pitch rises quickly as it bursts.
    double f = 380 + 820 * (1 - std::exp(-t / 0.025));
    phase += kTwoPi * f / kSampleRate;
    s[i] = std::sin(phase) * std::exp(-t / 0.03);
  }
  Finish(s, 0.0015, 0.04, 0.5);
  return s;
}

Signal WoodenTick() {
  // A few modes of a small block of hardwood, all quickly damped, struck by
  // a very short burst of noise.
  Signal s = Struck(640, 0.09, {{1.0, 1.0, 0.016}, {2.31, 0.55, 0.009}, {4.12, 0.35, 0.005}, {6.4, 0.2, 0.003}});
  Random random(3);
  Biquad knock = Biquad::BandPass(2500, 0.8);
  for (int i = 0; i < SampleAt(0.003); ++i) {
    double t = TimeOf(i);
    s[i] += 0.5 * knock.Process(random.Signed()) * std::exp(-t / 0.0008);
  }
  Finish(s, 0.0004, 0.02, 0.5);
  return s;
}

}  // namespace mobrix::assets
