#include "mobrix/ai/computer_seats.h"

#include "mobrix/ai/choice.h"
#include "mobrix/ai/end_game.h"
#include "mobrix/ai/expert.h"
#include "mobrix/ai/leave_form.h"
#include "mobrix/ai/simulation.h"
#include "mobrix/ai/lay_candidate.h"
#include "mobrix/ai/play_out.h"
#include "mobrix/ai/search_form.h"
#include "mobrix/dictionary/catalogue.h"

namespace mobrix {

ComputerSeats::ComputerSeats(Game& game) : game_(game) {}

ComputerSeats::~ComputerSeats() = default;

void ComputerSeats::PlayTurn(int seat) {
  game_.searchStartMs = game_.time().NowMs();
  if (!Ready(generator_, generatorVersion_)) {
    game_.ComputerPasses();
    return;
  }
  if (game_.options.Expert[seat]) return ExpertTurn(seat);
  const auto& candidates =
      generator_.FindMoves(game_.board, game_.rules, game_.state.RackText[seat], game_.options.MaxLettersPerMove);
  game_.ComputerMove = generator_.ComputerMove();
  int chosen = ChooseMove(candidates, game_.options.ComputerLevelIndex[seat], game_.options.AdvancedStrategy[seat],
                          game_.BagLeft(), game_.rules.HighValueLetters, game_.random());
  if (chosen < 0) {
    game_.ComputerPasses();
    return;
  }
  CandidateMove move = candidates[static_cast<std::size_t>(chosen)];  // the list is reused by the next search
  game_.PlayComputerMove(move);
}

void ComputerSeats::ExpertTurn(int seat) {
  const std::string rack = game_.state.RackText[seat];
  const auto& candidates = generator_.FindMoves(game_.board, game_.rules, rack, game_.options.MaxLettersPerMove);
  game_.ComputerMove = generator_.ComputerMove();
  game_.random().Reseed();
  const ExpertChoice choice = ChooseForExpert(candidates, rack, game_.options.ExpertThinkMs);
  if (!choice.exchange.empty()) {
    game_.ComputerExchanges(choice.exchange);
    return;
  }
  if (choice.index < 0) {
    game_.ComputerPasses();
    return;
  }
  const CandidateMove move = candidates[static_cast<std::size_t>(choice.index)];  // the list is reused
  game_.PlayComputerMove(move);
}

ComputerSeats::ExpertChoice ComputerSeats::ChooseForExpert(const std::vector<CandidateMove>& candidates,
                                                           const std::string& rack, int thinkMs) {
  ExpertChoice choice;
  if (!candidates.empty()) {
    choice.index = RankForExpert(candidates, rack, thinkMs).front().index;
    return choice;
  }
  if (game_.options.DuplicateMode) return choice;  // a duplicate pass exchanges nothing
  if (const auto exchange = BestExchange(rack, game_.BagLeft(), Leaves())) choice.exchange = exchange->tiles;
  return choice;
}

std::vector<RankedMove> ComputerSeats::RankForExpert(const std::vector<CandidateMove>& candidates,
                                                     const std::string& rack, int thinkMs) {
  const LeaveTable& table = Leaves();
  std::vector<RankedMove> ranked =
      ExpertRanking(candidates, game_.board, game_.rules, rack, game_.BagLeft(), table);
  if (game_.BagLeft() == 0) return RankEndGame(candidates, rack, std::move(ranked));
  if (thinkMs <= 0 || ranked.size() < 2) return ranked;
  JoinRoundSearch();  // the simulation searches with the round's generator
  if (!Ready(roundGenerator_, roundVersion_)) return ranked;
  SimulationSetup setup;
  setup.board = game_.board;
  setup.rules = game_.rules;
  setup.rack = rack;
  setup.bagLeft = game_.BagLeft();
  setup.maxLetters = game_.options.MaxLettersPerMove;
  setup.seed = static_cast<std::uint64_t>(game_.random().Uniform(1 << 30));
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(thinkMs);
  RunOnSearchThread([&] {
    Simulate(roundGenerator_, table, setup, candidates, ranked,
             [&] { return std::chrono::steady_clock::now() >= deadline; });
  });
  return ranked;
}

// With the bag empty the other rack is known: the round's generator (the
// candidates' list belongs to the other one) plays the best candidates out.
std::vector<RankedMove> ComputerSeats::RankEndGame(const std::vector<CandidateMove>& candidates,
                                                   const std::string& rack, std::vector<RankedMove> ranked) {
  if (game_.state.PlayerCount != 2 || ranked.empty()) return ranked;
  JoinRoundSearch();
  if (!Ready(roundGenerator_, roundVersion_)) return ranked;
  EndGameSetup setup;
  setup.board = game_.board;
  setup.rules = game_.rules;
  setup.rack = rack;
  for (std::uint8_t code : UnseenTiles(game_.board, game_.rules, rack)) setup.other += kRackAlphabet[code];
  setup.maxLetters = game_.options.MaxLettersPerMove;
  mobrix::RankEndGame(roundGenerator_, setup, candidates, ranked);
  return ranked;
}

const LeaveTable& ComputerSeats::Leaves() {
  const std::string language = game_.Text("langue");
  if (leavesGiven_ || language == leavesLanguage_) return leaves_;
  leavesLanguage_ = language;
  try {
    leaves_ = IsDictionaryName(language)
                  ? LoadLeaveTable(LeaveFilePath(game_.settings.Path, language))
                  : LeaveTable();
  } catch (const LeaveTableError&) {
    leaves_ = LeaveTable();  // the expert still plays, by score alone
  }
  return leaves_;
}

void ComputerSeats::UseLeaves(LeaveTable table) {
  leaves_ = std::move(table);
  leavesGiven_ = true;
}

void ComputerSeats::RunOnSearchThread(std::function<void()> work) {
  JoinRoundSearch();  // a duplicate round's result stays pending
  thread_.Start(std::move(work));
  JoinRoundSearch();
}

const std::vector<CandidateMove>& ComputerSeats::RunComputerSearch() {
  JoinRoundSearch();  // its result is the round's, applied when the round is played
  std::string& rack = game_.state.RackText[kScratchSeat];
  rack = LocalRackText(game_, /*withLaidTiles=*/true);
  game_.options.ComputerLevelIndex[kScratchSeat] = game_.options.DuplicateMode ? game_.options.ComputerLevelIndex[2] : 0;
  game_.searchStartMs = game_.time().NowMs();
  static const std::vector<CandidateMove> kNone;
  if (!Ready(generator_, generatorVersion_)) return kNone;
  const auto& candidates = generator_.FindMoves(game_.board, game_.rules, rack, game_.options.MaxLettersPerMove);
  game_.ComputerMove = generator_.ComputerMove();
  return candidates;
}

ComputerSeats::RoundSearch ComputerSeats::PrepareRound(const Board& board) const {
  RoundSearch r;
  r.board = board;
  r.rules = game_.rules;
  r.rack = LocalRackText(game_, /*withLaidTiles=*/true);
  r.maxLetters = game_.options.MaxLettersPerMove;
  return r;
}

// The duplicate computer searches as the scratch seat: seat 2's level
// (the one computer of the game) with the scratch seat's own strategy flag.
// The best candidate counts for the Max total.
void ComputerSeats::ApplyRound(const std::vector<CandidateMove>& candidates) {
  if (!game_.options.DuplicateMode) return;  // the game changed mode meanwhile
  game_.ComputerMove = candidates.empty() ? CandidateMove{} : candidates.front();
  if (candidates.empty()) game_.ComputerMove.Score = -1;
  GameOptions& o = game_.options;
  o.ComputerLevelIndex[kScratchSeat] = o.ComputerLevelIndex[2];
  int chosen = ChooseMove(candidates, o.ComputerLevelIndex[kScratchSeat], o.AdvancedStrategy[kScratchSeat],
                          game_.BagLeft(), game_.rules.HighValueLetters, game_.random());
  if (chosen < 0) game_.ComputerPasses();  // records "-----" for the round
  else game_.DuplicateComputerMove = candidates[static_cast<std::size_t>(chosen)];
}

void ComputerSeats::StartRoundSearch() {
  JoinRoundSearch();  // never two searches at once; an unplayed round's result is stale
  pending_ = false;
  if (!Ready(roundGenerator_, roundVersion_)) {
    ApplyRound({});  // without a dictionary the computer has no move this round
    return;
  }
  round_ = PrepareRound(game_.board);
  game_.searchStartMs = game_.time().NowMs();
  pending_ = true;
  // The thread reads only its own board and rule copies and the word graph
  // of its own generator; the game's thread touches none of them until the
  // search is waited for.
  thread_.Start([this] {
    round_.candidates = roundGenerator_.FindMoves(round_.board, round_.rules, round_.rack, round_.maxLetters);
  });
}

// The window's events run while it waits, and one of them (a time-out)
// may wait here again.
void ComputerSeats::JoinRoundSearch() { thread_.Join(processEvents); }

// The result is applied once, by the first wait that gets it.
void ComputerSeats::WaitForRoundSearch() {
  JoinRoundSearch();
  if (!pending_) return;
  pending_ = false;
  ApplyRound(round_.candidates);
}

void ComputerSeats::SearchRoundNow(const Board& board) {
  JoinRoundSearch();
  pending_ = false;
  game_.searchStartMs = game_.time().NowMs();
  if (!Ready(generator_, generatorVersion_)) {
    ApplyRound({});
    return;
  }
  RoundSearch r = PrepareRound(board);
  ApplyRound(generator_.FindMoves(r.board, r.rules, r.rack, r.maxLetters));
}

std::shared_ptr<const SearchGraph> ComputerSeats::SharedGraph() {
  if (!game_.computerDictionary) return nullptr;
  if (graphVersion_ != game_.dictionaryVersion) {
    graph_ = LoadSearchGraph(*game_.computerDictionary, SearchFormFile());
    graphVersion_ = game_.dictionaryVersion;
  }
  return graph_;
}

bool ComputerSeats::Ready(MoveGenerator& generator, std::uint64_t& version) {
  if (!SharedGraph()) return false;
  if (version != graphVersion_) {
    generator.UseGraph(graph_);
    version = graphVersion_;
  }
  return true;
}

// The stored search form beside the dictionary file in force. Should the
// computer's dictionary have come from elsewhere (a host's choice), the
// form is refused as made from another dictionary and the graph converted.
std::filesystem::path ComputerSeats::SearchFormFile() const {
  const std::string name = game_.settings.Dictionary, folder = game_.Text("langue");
  if (!IsDictionaryName(name) || !IsDictionaryName(folder)) return {};
  return SearchFormPath(DictionaryPath(game_.settings.Path, folder, name));
}

}  // namespace mobrix
