// Test doubles for the window, the random source and the clock.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "mobrix/engine/services.h"
#include "mobrix/engine/view.h"

namespace mobrix::test {

// Records what the game shows and answers its questions from scripts.
class FakeView : public GameView {
 public:
  std::vector<std::string> messages;
  std::vector<std::string> questions;
  std::vector<Sound> sounds;
  std::vector<GameOverInfo> gameOvers;
  std::deque<bool> answers;        // yes/no answers; yes when empty
  std::deque<char> blankLetters;   // blank prompt answers; Escape (0) when empty
  std::deque<std::optional<std::string>> textAnswers;  // input box answers; cancelled when empty
  std::vector<std::string> textPrompts;                // caption + "|" + prompt of each input box
  unsigned changed = 0;
  // Runs while a message box or a question is open, as the window's timer
  // does (a tick of the clock, for instance); not re-entered.
  std::function<void()> whileShown;

  void ShowMessage(const std::string& text) override {
    messages.push_back(text);
    WhileShown();
  }
  bool AskYesNo(const std::string& q) override {
    questions.push_back(q);
    WhileShown();
    if (answers.empty()) return true;
    bool a = answers.front();
    answers.pop_front();
    return a;
  }
  char AskBlankLetter(int) override {
    if (blankLetters.empty()) return 0;
    char c = blankLetters.front();
    blankLetters.pop_front();
    return c;
  }
  std::optional<std::string> AskText(const std::string& caption, const std::string& prompt) override {
    textPrompts.push_back(caption + "|" + prompt);
    if (textAnswers.empty()) return std::nullopt;
    auto a = textAnswers.front();
    textAnswers.pop_front();
    return a;
  }
  void PlaySound(Sound s) override { sounds.push_back(s); }
  void Changed(unsigned parts) override { changed |= parts; }
  void ShowGameOver(const GameOverInfo& info) override { gameOvers.push_back(info); }
  std::string LastMessage() const { return messages.empty() ? "" : messages.back(); }

  // The turns of a demonstration run at once, or wait here while
  // holdDemoTurns is set, as the window's timer makes them wait.
  bool holdDemoTurns = false;
  std::deque<std::function<void()>> demoTurns;
  void ScheduleDemoTurn(std::function<void()> turn) override {
    if (holdDemoTurns) demoTurns.push_back(std::move(turn));
    else turn();
  }
  // Runs the first waiting turn; false when none waits.
  bool RunDemoTurn() {
    if (demoTurns.empty()) return false;
    auto turn = std::move(demoTurns.front());
    demoTurns.pop_front();
    turn();
    return true;
  }

 private:
  void WhileShown() {
    if (!whileShown || inside_) return;
    inside_ = true;
    whileShown();
    inside_ = false;
  }
  bool inside_ = false;
};

// Uniform() returns the scripted values in turn (modulo n), then falls back
// to a seeded generator.
class ScriptedRandom : public RandomSource {
 public:
  explicit ScriptedRandom(std::uint32_t seed = 1) : fallback_(seed) {}
  std::deque<std::int32_t> script;
  std::int32_t Uniform(std::int32_t n) override {
    if (script.empty()) return fallback_.Uniform(n);
    std::int32_t v = script.front();
    script.pop_front();
    return n > 0 ? v % n : 0;
  }
  void Reseed() override {}

 private:
  StdRandom fallback_;
};

class FakeTime : public TimeSource {
 public:
  std::int64_t ms = 1000;
  double dateTime = 46000.5;
  std::int64_t NowMs() override { return ms; }
  double NowDateTime() override { return dateTime; }
};

}  // namespace mobrix::test
