// The narrow interface between the game and its window. Everything the
// game shows, plays or asks goes through here; the Qt main window
// implements it and tests fake it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace mobrix {

enum class Sound { Next, Applause, OverBlank, Beep, Buzzer, ChatBeep, Tick };

// What changed, so the window redraws only that.
enum ViewPart : unsigned {
  kViewBoard = 1u << 0,     // board model and picture
  kViewRack = 1u << 1,      // the tile controls
  kViewScores = 1u << 2,    // seat names, scores, rack labels
  kViewTurn = 1u << 3,      // turn pointer
  kViewBag = 1u << 4,       // tiles left
  kViewMoveList = 1u << 5,  // lines were added to or removed from the move list
  kViewClock = 1u << 6,
  kViewAll = 0xFFFFu,
};

struct GameOverInfo {
  std::string Caption;  // "endgame"
  std::string Message;  // "gameovermessage"
  std::string Winner;   // WinnerText()
};

// One row of the duplicate round table: a seat's entry of the round.
struct RoundRow {
  std::string Player;
  std::string Word;      // uppercase; "---" for a pass
  std::string Position;  // "H8" / "8H", empty for a pass
  std::int32_t Points = 0;
};

struct RoundTable {
  std::vector<RoundRow> Rows;
  std::string Button;  // "nextturn" while the game goes on, "OK" after the end
};

class GameView {
 public:
  virtual ~GameView() = default;
  virtual void ShowMessage(const std::string& text) = 0;
  // A yes/no question with the localised "yes" and "no" captions.
  virtual bool AskYesNo(const std::string& question) = 0;
  // The letter ('a'..'z') for the blank of rack tile `tile` that lies on the
  // board without one, or 0 when the player presses Escape.
  virtual char AskBlankLetter(int tile) = 0;
  virtual void PlaySound(Sound sound) = 0;
  virtual void Changed(unsigned parts) = 0;
  virtual void ShowGameOver(const GameOverInfo& info) = 0;
  // The duplicate round table ("duplicatefrm"): shown without waiting; its
  // button calls Game::StartNextRound. The rack stays covered meanwhile.
  virtual void ShowRoundTable(const RoundTable& table) { (void)table; }
  // The next turn of a demonstration. The window runs it after a pause, from
  // its event loop, and drops it when the game is stopped or replaced; by
  // default it runs at once.
  virtual void ScheduleDemoTurn(std::function<void()> turn) { turn(); }
  // A line of text from an input box with this caption and prompt, empty at
  // first; nothing when the box is cancelled.
  virtual std::optional<std::string> AskText(const std::string& caption, const std::string& prompt) {
    (void)caption;
    (void)prompt;
    return std::nullopt;
  }
};

// A view that shows nothing and answers yes: for tools and self-play.
class SilentView : public GameView {
 public:
  void ShowMessage(const std::string&) override {}
  bool AskYesNo(const std::string&) override { return true; }
  char AskBlankLetter(int) override { return 0; }
  void PlaySound(Sound) override {}
  void Changed(unsigned) override {}
  void ShowGameOver(const GameOverInfo&) override {}
};

}  // namespace mobrix
