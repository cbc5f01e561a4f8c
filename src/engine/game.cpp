/*
 * Sets up and configures a game. It places the rack tiles, loads language texts and dictionaries,
 * and reads, applies and writes the rule set, including comparing the written file with the
 * language's default one. It also names and sets the level of computer seats, appends move-list
 * lines, counts rack tiles and checks that every tile is accounted for. A rule set is read into a
 * RuleSetFile first and applied only when the read succeeds, so a failed read leaves the rules and
 * board unchanged. Most changes are followed by view_->Changed so the view redraws the affected
 * part.
 */
#include "mobrix/engine/game.h"

#include "mobrix/dictionary/catalogue.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

namespace mobrix {

Game::Game(GameView& view, RandomSource& random, TimeSource& time)
    : view_(&view), random_(random), time_(time) {
  // Slots 1 to 7 start at their rack home positions; slots 8 to 14, which hold a computer's laid
  // tiles, start at left 0. All fourteen start on the rack row.
  for (int i = 1; i <= 14; ++i) {
    tiles[i].Slot = i;
    tiles[i].Left = i <= 7 ? kRackHomeLeft[i] : 0;
    tiles[i].Top = kRackTop;
  }
}

std::string Game::LoadLanguages() {
  std::string frError, enError;
  texts.Load(0, InstallFile(settings.Path, "\\languages\\francais.lnf"), &frError);
  texts.Load(1, InstallFile(settings.Path, "\\languages\\english.lnf"), &enError);
  // A newline separates the two errors only when both loads failed; if only one failed, its text
  // is returned alone, and an empty result means both loaded.
  return frError + (frError.empty() || enError.empty() ? "" : "\n") + enError;
}

std::string Game::LoadDictionaries() {
  // With no dictionary chosen, the language's main dictionary name is used.
  std::string chosen = settings.Dictionary.empty() ? Text("maindic") : settings.Dictionary;
  try {
    LoadedDictionaries d = mobrix::LoadDictionaries(settings.Path, Text("langue"), chosen, Text("maindic"));
    validationDictionary = std::move(d.validation);
    SetComputerDictionary(std::move(d.computer));
    settings.Dictionary = d.name;
    // The chosen file was missing or refused: say why the default is in force.
    if (d.fellBack) view_->ShowMessage(d.failure);
    return {};
  } catch (const std::exception& e) {
    return e.what();
  }
}

std::optional<RuleSetFile> Game::ReadRuleSet() {
  std::error_code ec;
  std::filesystem::path config;
  try {
    config = InstallFile("", settings.Config);
    // A setting starting with '/' gets its result rooted at '/'.
    if (!settings.Config.empty() && settings.Config[0] == '/') config = "/" / config;
  } catch (const InstallPathError&) {  // a path that cannot be a file: as a missing one
  }
  // A missing, empty or non-regular config falls back to the language's default file, and the
  // setting is rewritten to point at it.
  if (settings.Config.empty() || !std::filesystem::is_regular_file(config, ec)) {
    config = DefaultConfigPath(settings.Path, settings.Language);
    settings.Config = config.string();
  }
  try {
    return ReadRuleSetFile(config, rules, board.Layout());
  } catch (const RuleSetError& e) {
    view_->ShowMessage(e.what());
    return std::nullopt;
  }
}

void Game::ApplyRuleSet(const RuleSetFile& file) {
  rules = file.Rules;
  board.ApplyLayout(file);
}

bool Game::LoadRuleSet() {
  std::optional<RuleSetFile> file = ReadRuleSet();
  // On failure the rules and board keep their previous values.
  if (file) ApplyRuleSet(*file);
  return file.has_value();
}

void Game::WriteRuleSetFile() {
  WriteRuleSetText(settings.WritableFolder() / "temp.tmp", FormatRuleSet(rules, board.Layout()));
}

bool Game::MatchesDefaultRuleSet(bool writeOnly) {
  try {
    WriteRuleSetFile();
  } catch (const RuleSetError& e) {
    view_->ShowMessage(e.what());
    return false;
  }
  // With writeOnly the caller only wants the file written, so success is reported without
  // comparing.
  if (writeOnly) return true;
  auto slurp = [](const std::filesystem::path& p, std::string& out) {
    std::ifstream f(p, std::ios::binary);
    if (!f) return false;
    out.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    return true;
  };
  std::string written, standard;
  if (!slurp(settings.WritableFolder() / "temp.tmp", written) ||
      !slurp(DefaultConfigPath(settings.Path, settings.Language), standard))
    return false;
  // Every byte written must match the default file at the same offset.
  if (written.size() > standard.size()) return false;
  return standard.compare(0, written.size(), written) == 0;
}

void Game::ComputeHighValueLetters() { rules.HighValueLetters = mobrix::ComputeHighValueLetters(rules.LetterValue); }

std::string Game::ComputerSeatName(int computerNumber, int seat) const {
  if (options.Expert[seat]) return Text("ordi") + " " + std::to_string(computerNumber) + " (" + Text("expertlevel") + ")";
  // The stored index runs the other way from the shown level: index 0 is level 10, and only that
  // level gets the asterisk for advanced strategy.
  int level = 10 - options.ComputerLevelIndex[seat];
  std::string name = Text("ordi") + " " + std::to_string(computerNumber) + " (" + std::to_string(level);
  if (options.AdvancedStrategy[seat] && level == 10) name += "*";
  return name + ")";
}

bool Game::SetComputerLevel(int seat, int level) {
  if (options.OnlineGame || options.TournamentNumber > 0) return false;
  if (seat < 2 || seat > kMaxSeats || level < 1 || level > kExpertLevelNumber) return false;
  options.Expert[seat] = level == kExpertLevelNumber;
  // The level is capped at 10 before storing, so the expert level maps to index 0 while the Expert
  // flag selects the expert name.
  options.ComputerLevelIndex[seat] = static_cast<std::uint8_t>(10 - std::min(level, 10));
  KeepExpertChoice(options, settings);
  // The seat keeps the computer number it was given at the new game.
  state.Seats[seat].Name = ComputerSeatName(seat - 1, seat);
  view_->Changed(kViewScores);
  return true;
}

void Game::AppendMoveList(const std::string& line) {
  state.MoveList.push_back(line);
  view_->Changed(kViewMoveList);
}

std::uint8_t Game::TilesInRack() const {
  int seat = state.CurrentSeat;
  // A local non-duplicate computer seat keeps its rack as text, so its length is the tile count;
  // otherwise the filled slots 1 to 7 are counted.
  if (!options.OnlineGame && !options.DuplicateMode && seat > 1 && seat <= kScratchSeat)
    return static_cast<std::uint8_t>(state.RackText[seat].size());
  std::uint8_t n = 0;
  for (int i = 1; i <= 7; ++i)
    if (!tiles[i].EmptySlot) ++n;
  return n;
}

// In duplicate play every seat holds a copy of the same rack, so only the
// local rack is counted there.
std::string Game::CheckTileConservation() const {
  std::array<int, 27> count{};
  // Entries before TilesDrawn have already been drawn, and a negative TilesDrawn starts the count
  // at 0.
  for (std::size_t i = static_cast<std::size_t>(std::max(0, state.TilesDrawn)); i < bag.size(); ++i)
    ++count[bag[i].Code];
  for (int i = 1; i <= 7; ++i) {
    const RackTile& t = tiles[i];
    if (!t.EmptySlot && !t.OnBoard()) ++count[t.Code];  // a tile on the board is counted on its square
  }
  for (int seat = 2; seat <= state.PlayerCount && !options.DuplicateMode; ++seat)
    for (char c : state.RackText[seat]) {
      // In rack text '*' is a blank.
      if (c == '*') ++count[kBlankCode];
      else if (c >= 'A' && c <= 'Z') ++count[c - 'A'];
    }
  for (int x = 1; x <= kBoardSize; ++x)
    for (int y = 1; y <= kBoardSize; ++y) {
      const BoardCell& c = board.At(x, y);
      if (!c.Occupied) continue;
      bool letter = c.Shown >= 'a' && c.Shown <= 'z';
      // A square showing no letter, or a letter worth 0, is counted as a blank.
      bool blank = !letter || c.Value == 0;  // a letter in the bag is worth at least 1
      ++count[blank ? kBlankCode : c.Shown - 'a'];
    }
  std::ostringstream err;
  // Each of the 27 codes whose count differs from the rule set adds one clause; an empty string
  // means every tile was found.
  for (int code = 0; code < 27; ++code)
    if (count[code] != rules.LetterCount[code])
      err << kRackAlphabet[code] << ": " << count[code] << " found, " << int(rules.LetterCount[code])
          << " expected; ";
  return err.str();
}

}  // namespace mobrix
