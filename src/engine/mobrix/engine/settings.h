// The preferences the engine reads. The settings store fills them at start
// and writes them back at exit; until then the defaults below apply.
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "mobrix/engine/options.h"

namespace mobrix {

struct Settings {
  std::filesystem::path Path;  // the installation folder, read only
  // Where the program writes its own files (the rule-set check file, the
  // game kept around a change of pictures); the installation folder when
  // empty.
  std::filesystem::path UserFolder;
  const std::filesystem::path& WritableFolder() const { return UserFolder.empty() ? Path : UserFolder; }
  std::string Config;          // rule set file, full path
  std::uint8_t Language = 0;   // 0 French, 1 English
  std::string Dictionary;
  std::string PlayerName;  // "editnom"; the language's default name when empty
  std::string CasesGfx = "Classic";
  bool SoundTurn = true;
  bool SoundBonus = true;
  bool SoundJoker = true;
  bool SoundChrono = true;
  bool LetterClick = true;
  bool ChatBeep = true;
  bool SelFrame = true;
  bool AnimatedCPU = false;
  bool LiveTimers = false;
  // Transition of the board picture when it is redrawn: 0, 61, 51 or 97.
  int Effect = 0;
  // The proxy of the web client; port 0: none.
  std::string ProxyServer;
  std::string ProxyUsername;
  std::string ProxyPassword;
  int ProxyPort = 0;
  // The publication window fills in the remembered password.
  bool Remember = false;
  // The ports this program hosts on and connects to; not kept between runs.
  int ServerPort = 8088;
  int ClientPort = 8088;
  // The main window's size in screen pixels per designed pixel, in percent
  // (100..300); 0 follows the screen's scale factor.
  int Zoom = 0;
  // The tiles of the last word played keep a thin frame until the next one.
  bool MarkLastMove = true;
  // No box after each move: its score is read in the word list.
  bool ScoresInListOnly = false;
  // Pause before each move of a demonstration, so that it can be followed.
  int DemoPauseMs = 1500;
  // The computer seats (bits 2..4) the expert plays, and how long it may
  // think over a move.
  int ExpertSeats = 0;
  int ExpertThinkMs = 2000;
};

// The expert's seats and thinking time from the settings into the game's
// choices, and back when the player changes them.
void TakeExpertSettings(const Settings& settings, GameOptions& options);
void KeepExpertChoice(const GameOptions& options, Settings& settings);

// A text naming a path outside the installation folder ("..\..\x").
class InstallPathError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A path of the installation tree from a protocol or settings text that
// uses backslashes ("\configs\francais.cfg"). "." parts are skipped and
// ".." goes back one part; throws InstallPathError when it would go above
// `root`.
std::filesystem::path InstallFile(const std::filesystem::path& root, const std::string& relative);
std::filesystem::path DefaultConfigPath(const std::filesystem::path& root, int language);

}  // namespace mobrix
