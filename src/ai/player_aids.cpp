#include "mobrix/ai/player_aids.h"

#include <algorithm>
#include <cstdio>

#include "mobrix/ai/choice.h"
#include "mobrix/ai/lay_candidate.h"

namespace mobrix {

PlayerAids::PlayerAids(Game& game, ComputerSeats& seats) : game_(game), seats_(seats) {}

// --- the aids that look words up ---

// Only A..Z are lowered: a word typed with accented capitals keeps them,
// and a dictionary of a..z does not know it.
void PlayerAids::LookUp(const std::string& word) {
  std::string lower = word;
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  const bool found = !lower.empty() && game_.validationDictionary && game_.validationDictionary->Lookup(lower);
  game_.view().ShowMessage(game_.Text(found ? "dicoOK" : "dicowrong"));
}

void PlayerAids::ConsultDictionary() {
  const std::optional<std::string> word = game_.view().AskText(game_.Text("dicocaption"), game_.Text("dicoprompt"));
  if (!word || word->empty()) return;
  LookUp(*word);
}

// A tile counts when it stands on one of the seven places of the rack; one
// lying on the board does not, even in the column whose Left matches a place.
std::string PlayerAids::ArrangedRack() const {
  std::string places(7, ' ');
  for (int i = 1; i <= 7; ++i) {
    const RackTile& t = game_.tiles[static_cast<std::size_t>(i)];
    if (!t.Visible || t.EmptySlot || t.OnBoard()) continue;
    const auto place = std::find(kRackHomeLeft.begin() + 1, kRackHomeLeft.end(), t.Left);
    if (place == kRackHomeLeft.end()) continue;
    const char letter = t.IsBlank() ? t.BlankLetter : static_cast<char>('A' + t.Code);
    places[static_cast<std::size_t>(place - kRackHomeLeft.begin() - 1)] = letter;
  }
  places.erase(std::remove(places.begin(), places.end(), ' '), places.end());
  return places;
}

void PlayerAids::CheckRack() { LookUp(ArrangedRack()); }

// --- the evaluation of the laid move ---

void PlayerAids::EvaluateMove() {
  GameState& s = game_.state;
  if (!s.GameRunning || s.SpectatorMode) return;
  for (int i = 1; i <= 7; ++i) {
    const RackTile& t = game_.tiles[static_cast<std::size_t>(i)];
    if (t.Visible && t.OnBoard() && t.IsBlank() && t.BlankLetter == ' ') {
      game_.view().ShowMessage(game_.Text("blankerrormsg"));
      return;
    }
  }
  // The check writes the move's scratch records; the game keeps its own.
  const LastWordInfo lastWord = s.LastWord;
  const std::string refusal = s.RefusalText, summary = s.MoveSummary;
  const std::vector<std::string> lines = s.MoveLines;
  const std::uint8_t laid = s.TilesLaid;
  game_.EvaluateOnly = game_.QuietWords = true;
  game_.EvaluatedScore = 0;
  // Play refuses a first move of one tile before any check: so does this.
  const bool firstOfOne = s.MovesPlayed == 0 && s.TilesLaid == 1;
  const bool valid = !firstOfOne && game_.ValidateMove();
  const std::string why = firstOfOne ? game_.Text("Firstword") : s.RefusalText;
  game_.EvaluateOnly = game_.QuietWords = false;
  s.LastWord = lastWord;
  s.RefusalText = refusal;
  s.MoveSummary = summary;
  s.MoveLines = lines;
  s.TilesLaid = laid;
  if (valid)
    game_.view().ShowMessage(game_.Text("evalmsgOK") + std::to_string(game_.EvaluatedScore) + " points");
  else
    game_.view().ShowMessage(game_.Text("Nonvalide") + "\r\n" + why);
}

// --- the search aids ---

void PlayerAids::Suggest(bool strategic) { SearchAid(Report::Lay, strategic); }
void PlayerAids::ShowBestScore() { SearchAid(Report::Score, false); }
void PlayerAids::CheckSevenTiles() { SearchAid(Report::SevenTiles, false); }

// Beyond the shared conditions, an aid does nothing where Play could not be
// pressed either: after the end, in a demonstration, on another seat's
// turn; and it says why while the round table waits or tiles are chosen
// for an exchange.
bool PlayerAids::EntryTest(bool refuseTournament) {
  const GameState& s = game_.state;
  const GameOptions& o = game_.options;
  if (refuseTournament && o.TournamentNumber > 0) return false;
  if (!s.GameRunning) return false;
  if (s.Seats[s.LocalSeat].PlayedMark) {
    game_.view().ShowMessage(game_.Text("dejajoue"));
    return false;
  }
  if (o.OnlineGame || s.SpectatorMode) return false;
  if (s.GameOver || o.DemoMode || (!o.DuplicateMode && s.CurrentSeat != s.LocalSeat)) return false;
  if (game_.RoundTableWaits() || s.ExchangeMode) {
    game_.view().ShowMessage(game_.Text(s.ExchangeMode ? "clickpass" : "enattente"));
    return false;
  }
  return true;
}

bool PlayerAids::UsesRoundSearch() const {
  const GameOptions& o = game_.options;
  return o.DuplicateMode && !o.ComputerThinksAfterHuman && !o.OnlineGame;
}

void PlayerAids::SearchAid(Report report, bool strategic) {
  if (searching_) return;
  const std::int64_t start = game_.time().NowMs();
  if (!EntryTest(report != Report::Lay)) return;
  if (report == Report::Lay && !game_.options.SuggestionAllowed) {
    game_.view().ShowMessage(game_.Text("nosuggestion"));
    return;
  }
  if (UsesRoundSearch()) {
    UseRoundSearch(report);
  } else {
    GameOptions& o = game_.options;
    game_.TakeBackTiles();
    o.AdvancedStrategy[kScratchSeat] = report == Report::Lay && strategic && !o.DuplicateMode;
    o.ComputerLevelIndex[kScratchSeat] = 0;
    if (auto candidates = SearchRack()) Answer(report, *candidates, strategic);
  }
  if (report == Report::Lay && debugMode_) {
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.3f", static_cast<double>(game_.time().NowMs() - start) / 1000.0);
    game_.view().ShowMessage(seconds);
  }
}

// The computer of the round searched the same rack on the same board: its
// best move is the answer, once its search has ended.
void PlayerAids::UseRoundSearch(Report report) {
  searching_ = true;
  Busy(true);
  game_.WaitForComputer();
  Busy(false);
  searching_ = false;
  // The window's events ran during the wait: a time-out may have ended the round.
  if (game_.RoundTableWaits() || game_.state.GameOver) return;
  const CandidateMove& best = game_.ComputerMove;
  const bool none = best.Score == -1;
  switch (report) {
    case Report::Lay:
      if (none) {
        game_.view().ShowMessage(game_.Text("nomove"));
        return;
      }
      game_.TakeBackTiles();
      LayWithOwnTiles(best);
      break;
    case Report::Score:
      game_.view().ShowMessage(game_.Text("getbestscore") + std::to_string(none ? 0 : best.Score));
      break;
    case Report::SevenTiles:
      game_.view().ShowMessage(game_.Text(none || best.TileCount < 7 ? "mot7lettresNO" : "mot7lettresOK"));
      break;
  }
}

std::string PlayerAids::Position() const {
  const GameState& s = game_.state;
  std::string p;
  for (long long v : {(long long)s.MovesPlayed, (long long)s.History.size(), (long long)s.CurrentSeat,
                      (long long)s.GameRunning, (long long)s.GameOver, (long long)s.TilesDrawn,
                      (long long)s.ExchangeMode, (long long)s.TilesLaid, (long long)game_.RoundTableWaits(),
                      (long long)game_.dictionaryVersion})
    p += std::to_string(v) + ",";
  return p + LocalRackText(game_, /*withLaidTiles=*/true);
}

std::optional<std::vector<CandidateMove>> PlayerAids::SearchRack() {
  std::string& rack = game_.state.RackText[kScratchSeat];
  rack = LocalRackText(game_);
  std::shared_ptr<const SearchGraph> graph = seats_.SharedGraph();
  if (!graph) return std::vector<CandidateMove>{};  // no computer dictionary: no move
  if (graph != graph_) {
    generator_.UseGraph(graph);
    graph_ = graph;
  }
  // The thread reads only these copies and the generator's read-only graph.
  const Board board = game_.board;
  const RuleSet rules = game_.rules;
  const std::string rackText = rack;
  const int maxLetters = game_.options.MaxLettersPerMove;
  const std::string before = Position();
  std::vector<CandidateMove> found;
  searching_ = true;
  Busy(true);
  thread_.Start([&] { found = generator_.FindMoves(board, rules, rackText, maxLetters); });
  thread_.Join(processEvents);
  Busy(false);
  searching_ = false;
  if (Position() != before) return std::nullopt;
  return found;
}

void PlayerAids::Answer(Report report, const std::vector<CandidateMove>& candidates, bool strategic) {
  CandidateMove none;
  none.Score = -1;
  game_.ComputerMove = candidates.empty() ? none : candidates.front();
  // The player keeps the turn and nothing is counted.
  if (candidates.empty()) {
    game_.view().ShowMessage(game_.Text("nomove"));
    return;
  }
  const CandidateMove& best = candidates.front();
  if (report == Report::Score) {
    game_.view().ShowMessage(game_.Text("getbestscore") + std::to_string(best.Score));
    return;
  }
  if (report == Report::SevenTiles) {
    game_.view().ShowMessage(game_.Text(best.TileCount == 7 ? "mot7lettresOK" : "mot7lettresNO"));
    return;
  }
  const GameOptions& o = game_.options;
  const bool strategy = o.AdvancedStrategy[kScratchSeat];
  if (strategic && strategy && debugMode_) game_.view().ShowMessage("Strategy module entered");
  const int chosen = ChooseMove(candidates, 0, strategy, game_.BagLeft(), game_.rules.HighValueLetters, game_.random());
  LayWithOwnTiles(candidates[static_cast<std::size_t>(std::max(chosen, 0))]);
}

// The proposed move lies on the board with the player's tiles, selected,
// for Play or Cancel.
void PlayerAids::LayWithOwnTiles(const CandidateMove& move) {
  if (!LayCandidate(game_, move)) {
    game_.TakeBackTiles();
    return;
  }
  for (int i = 1; i <= 7; ++i)
    if (game_.tiles[static_cast<std::size_t>(i)].OnBoard()) game_.tiles[static_cast<std::size_t>(i)].Selected = true;
  game_.view().Changed(kViewBoard | kViewRack);
}

// --- a computer's letters and the debug mode ---

void PlayerAids::ToggleComputerRack(int seat) {
  if (seat < 2 || seat > kMaxSeats || seat > game_.state.PlayerCount) return;
  bool& shown = game_.state.Seats[static_cast<std::size_t>(seat)].RackLabelShown;
  shown = !shown;
  game_.view().Changed(kViewScores);
}

void PlayerAids::SetDebugMode() {
  debugMode_ = true;
  game_.options.SuggestionAllowed = true;
  game_.view().ShowMessage("Debug mode activ\xc3\xa9");
}

bool PlayerAids::ChangeRackTile(int tile, const std::string& answer) {
  if (!debugMode_ || tile < 1 || tile > 7 || answer.empty()) return false;
  RackTile& t = game_.tiles[static_cast<std::size_t>(tile)];
  if (t.EmptySlot || t.OnBoard()) return false;
  const char c = answer[0];
  if (c == ' ') {
    t.Code = kBlankCode;
  } else if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
    t.Code = static_cast<std::uint8_t>((c >= 'a' ? c - 'a' : c - 'A'));
  } else {
    return false;
  }
  t.BlankLetter = ' ';
  t.Value = game_.rules.LetterValue[t.Code];
  game_.view().Changed(kViewRack);
  return true;
}

}  // namespace mobrix
