// The player aids through the game object, as the window's buttons and
// shortcuts call them: the look-ups, the evaluation, and the searches of
// the suggestion, the best score and the seven-tile check, on the game's
// thread and waiting for a duplicate round's own search.
#include <gtest/gtest.h>

#include <functional>

#include "mobrix/ai/computer_seats.h"
#include "mobrix/ai/lay_candidate.h"
#include "mobrix/ai/move_generator.h"
#include "mobrix/ai/player_aids.h"
#include "computer_game.h"
#include "play_fixture.h"

namespace mobrix {
namespace {

// SOL fixed on row H, columns 7 to 9.
const std::vector<std::string> kSolBoard = {
    "...............", "...............", "...............", "...............", "...............",
    "...............", "...............", "......SOL......", "...............", "...............",
    "...............", "...............", "...............", "...............", "...............",
};

class PlayerAidsTest : public test::PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    Words({"mer", "mers", "sol", "so", "ol", "os", "me", "em", "re", "er", "es", "se", "ore", "ores", "rose",
           "roses", "sore", "eros", "ose", "oe", "lo", "el", "star", "retain", "retains", "rain", "at", "ta"});
    seats = std::make_unique<ComputerSeats>(*game);
    aids = std::make_unique<PlayerAids>(*game, *seats);
    game->state.PlayerCount = 2;
    game->state.Seats[2].Name = "CPU";
    game->options.SuggestionAllowed = true;
  }

  // The same words for the players and for the computer.
  void Words(std::vector<std::string> words) {
    UseWords(words);
    game->SetComputerDictionary(std::make_unique<TScrabbleDictionary>(BuildWordGraph(std::move(words))));
    generator.UseDictionary(*game->computerDictionary);
  }

  // Fills the rack slots in order: 'A'..'Z', '*' a blank, '.' an empty slot.
  void Rack(const std::string& letters) {
    for (int i = 1; i <= 7; ++i) {
      RackTile& t = game->tiles[static_cast<std::size_t>(i)];
      const char c = i <= static_cast<int>(letters.size()) ? letters[static_cast<std::size_t>(i - 1)] : '.';
      t = RackTile{};
      t.Slot = i;
      t.EmptySlot = c == '.';
      t.Visible = !t.EmptySlot;
      t.Code = c == '*' ? kBlankCode : c == '.' ? 0 : static_cast<std::uint8_t>(c - 'A');
      t.Value = game->rules.LetterValue[t.Code];
      t.Left = game->rackHome[static_cast<std::size_t>(i)];
      t.Top = kRackTop;
    }
  }

  // The move the computer's best search finds for the rack on the board.
  CandidateMove Best() {
    const auto& moves = generator.FindMoves(game->board, game->rules, LocalRackText(*game, true), 7);
    EXPECT_FALSE(moves.empty());
    return moves.empty() ? CandidateMove{} : moves.front();
  }

  // The move the rack's tiles lying on the board make, read off the board.
  std::string LaidLetters() const {
    std::string s;
    for (int x = 1; x <= kBoardSize; ++x)
      for (int y = 1; y <= kBoardSize; ++y)
        if (game->board.At(x, y).LaidThisTurn()) s += game->board.At(x, y).Shown;
    return s;
  }

  int TilesOnBoard() const {
    int n = 0;
    for (int i = 1; i <= 7; ++i) n += game->tiles[static_cast<std::size_t>(i)].OnBoard();
    return n;
  }

  std::unique_ptr<ComputerSeats> seats;
  std::unique_ptr<PlayerAids> aids;
  MoveGenerator generator;
};

// --- the look-ups ---

TEST_F(PlayerAidsTest, TheRackCheckReadsTheTilesInTheOrderOfTheRacksPlaces) {
  struct Case {
    const char* places;  // place 1..7: a letter, '*' a blank without letter, 'a'..'z' a blank with it, '.' none
    const char* looked;
    bool word;
  } cases[] = {
      {"STAR...", "star", true},
      {"RATS...", "rats", false},
      {".S.T.AR", "star", true},
      {"StAR...", "star", true},   // a blank given the letter T
      {"S*TAR..", "star", true},   // a blank without letter counts for nothing
      {".......", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.places);
    Rack(".......");
    int slot = 1;
    for (int place = 1; place <= 7; ++place) {
      const char ch = c.places[place - 1];
      if (ch == '.') continue;
      RackTile& t = game->tiles[static_cast<std::size_t>(slot++)];
      t.EmptySlot = false;
      t.Visible = true;
      t.Code = ch >= 'A' && ch <= 'Z' ? static_cast<std::uint8_t>(ch - 'A') : kBlankCode;
      t.BlankLetter = ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ' ';
      t.Left = kRackHomeLeft[static_cast<std::size_t>(place)];
    }
    EXPECT_EQ(aids->ArrangedRack(), [&] {
      std::string upper = c.looked;
      for (char& ch : upper) ch = static_cast<char>(ch - 'a' + 'A');
      return upper;
    }());
    aids->CheckRack();
    EXPECT_EQ(view.LastMessage(), game->Text(c.word ? "dicoOK" : "dicowrong"));
  }
}

// Column 10 of the board lies at the Left of the rack's last place.
TEST_F(PlayerAidsTest, ATileLaidOnTheBoardIsNotPartOfTheRackCheck) {
  SetBoard(kSolBoard);
  Rack("STARE");
  ASSERT_TRUE(game->LayTile(5, 10, 8));
  ASSERT_EQ(game->tiles[5].Left, kRackHomeLeft[7]);
  EXPECT_EQ(aids->ArrangedRack(), "STAR");
}

TEST_F(PlayerAidsTest, TheDictionaryIsConsultedWithTheWordAsTyped) {
  struct Case {
    std::optional<std::string> typed;
    const char* shown;  // text id, or "" for nothing
  } cases[] = {
      {"STAR", "dicoOK"},
      {"star", "dicoOK"},
      {"Stars", "dicowrong"},
      {"ST\xc3\x89R", "dicowrong"},  // an accented capital stays as typed
      {"", ""},
      {std::nullopt, ""},  // the box was cancelled
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.value_or("(cancelled)"));
    view.messages.clear();
    view.textAnswers = {c.typed};
    aids->ConsultDictionary();
    EXPECT_EQ(view.textPrompts.back(), game->Text("dicocaption") + "|" + game->Text("dicoprompt"));
    EXPECT_EQ(view.LastMessage(), *c.shown ? game->Text(c.shown) : "");
  }
}

// --- the evaluation ---

TEST_F(PlayerAidsTest, AnEvaluationScoresTheLaidMoveAndChangesNothing) {
  SetBoard(kSolBoard);
  Lay({{'R', 8, 7}, {'S', 8, 9}, {'E', 8, 10}});  // ROSE down through the O
  game->state.MoveList = {"earlier line"};
  game->state.LastWord = {"sol", 7, 8, 0};
  const GameState before = game->state;
  const Board board = game->board;
  const auto tiles = game->tiles;
  view.sounds.clear();
  aids->EvaluateMove();
  const std::string shown = view.LastMessage();
  EXPECT_EQ(game->state.LastWord.Word, before.LastWord.Word);
  EXPECT_EQ(game->state.MoveList, before.MoveList);
  EXPECT_EQ(game->state.MoveLines, before.MoveLines);
  EXPECT_EQ(game->state.TilesLaid, before.TilesLaid);
  EXPECT_EQ(game->state.MovesPlayed, before.MovesPlayed);
  EXPECT_EQ(game->state.Seats[1].Score, before.Seats[1].Score);
  EXPECT_EQ(game->state.History.size(), before.History.size());
  EXPECT_EQ(game->board, board);
  for (int i = 1; i <= 7; ++i) EXPECT_EQ(game->tiles[i].Top, tiles[i].Top) << i;
  EXPECT_FALSE(game->EvaluateOnly);
  EXPECT_FALSE(game->QuietWords);
  EXPECT_TRUE(view.sounds.empty());
  // Played, the move scores what the evaluation said.
  game->btnvaliderClick();
  ASSERT_EQ(game->state.MovesPlayed, before.MovesPlayed + 1) << view.LastMessage();
  EXPECT_EQ(shown, game->Text("evalmsgOK") + std::to_string(game->state.Seats[1].Score) + " points");
}

TEST_F(PlayerAidsTest, AnEvaluationSaysWhyAMoveIsRefused) {
  struct Case {
    const char* name;
    std::vector<test::Laid> laid;
    int movesPlayed;
    std::string shown;
  } cases[] = {
      {"not touching", {{'R', 1, 1}}, 1, game->Text("Nonvalide") + "\r\n"},
      {"not a word", {{'M', 10, 8}}, 1, game->Text("Nonvalide") + "\r\n"},
      {"first move of one tile", {{'R', 8, 8}}, 0, game->Text("Nonvalide") + "\r\n" + game->Text("Firstword")},
      {"blank without letter", {{'?', 8, 7}}, 1, game->Text("blankerrormsg")},
  };
  const Board clean = game->board;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game->TakeBackTiles();
    game->board = clean;
    if (c.movesPlayed) SetBoard(kSolBoard, c.movesPlayed);
    else game->state.MovesPlayed = 0;
    Lay(c.laid);
    aids->EvaluateMove();
    EXPECT_EQ(view.LastMessage(), c.shown);
    EXPECT_EQ(game->state.TilesLaid, 1);
  }
}

// --- the search aids ---

TEST_F(PlayerAidsTest, ASuggestionLaysTheBestMoveWithThePlayersOwnTiles) {
  SetBoard(kSolBoard);
  Rack("MERSO");
  ASSERT_TRUE(game->LayTile(1, 1, 1));  // a stray tile, taken back first
  const std::string rackBefore = LocalRackText(*game, true);
  game->TakeBackTiles();
  const CandidateMove best = Best();
  ASSERT_TRUE(game->LayTile(1, 1, 1));
  for (bool strategic : {false, true}) {  // with few tiles in the bag the strategy keeps the best word
    SCOPED_TRACE(strategic ? "S" : "MM");
    aids->Suggest(strategic);
    EXPECT_EQ(game->state.TilesLaid, best.TileCount);
    EXPECT_EQ(TilesOnBoard(), best.TileCount);
    EXPECT_EQ(LaidLetters(), best.LetterText());
    EXPECT_FALSE(game->board.At(1, 1).Occupied);
    EXPECT_EQ(LocalRackText(*game, true), rackBefore);  // the same tiles, some of them on the board
    EXPECT_EQ(game->state.MovesPlayed, 1);
    EXPECT_EQ(game->options.AdvancedStrategy[kScratchSeat], strategic);
  }
  // Play takes it as it is.
  game->btnvaliderClick();
  EXPECT_EQ(game->state.Seats[1].Score, best.Score) << view.LastMessage();
}

TEST_F(PlayerAidsTest, TheStrategicSuggestionKeepsTheHighValueLetter) {
  Words({"zo", "boat", "oat", "at"});
  game->bag.assign(40, BagEntry{});  // plenty left: the strategy applies
  game->ComputeHighValueLetters();   // as a new game does
  SetBoard({"", "", "", "", "", "", "", ".......O......."});
  Rack("ZBATCD");
  aids->Suggest(false);
  EXPECT_EQ(LaidLetters(), "z");
  game->TakeBackTiles();
  aids->Suggest(true);
  EXPECT_EQ(LaidLetters(), "bat");
}

TEST_F(PlayerAidsTest, TheBestScoreAndTheSevenTileCheckReportTheBestMove) {
  struct Case {
    const char* rack;
    bool sevenTiles;
  } cases[] = {{"RETAINS", true}, {"RETAINX", false}, {"STARXXQ", false}};
  game->state.MovesPlayed = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rack);
    Rack(c.rack);
    const CandidateMove best = Best();
    EXPECT_EQ(best.TileCount == 7, c.sevenTiles);
    aids->ShowBestScore();
    EXPECT_EQ(view.LastMessage(), game->Text("getbestscore") + std::to_string(best.Score));
    aids->CheckSevenTiles();
    EXPECT_EQ(view.LastMessage(), game->Text(c.sevenTiles ? "mot7lettresOK" : "mot7lettresNO"));
    EXPECT_EQ(game->state.TilesLaid, 0);
    EXPECT_EQ(game->ComputerMove, best);
  }
}

TEST_F(PlayerAidsTest, WithoutAnyMoveTheAidsSayNomoveAndThePlayerKeepsTheTurn) {
  game->state.MovesPlayed = 0;
  Rack("QQXXJJK");
  const GameState before = game->state;
  for (const std::function<void()>& aid : std::vector<std::function<void()>>{
           [&] { aids->Suggest(false); }, [&] { aids->ShowBestScore(); }, [&] { aids->CheckSevenTiles(); }}) {
    view.messages.clear();
    aid();
    EXPECT_EQ(view.messages, std::vector<std::string>{game->Text("nomove")});
    EXPECT_EQ(game->state.CurrentSeat, before.CurrentSeat);
    EXPECT_EQ(game->state.PassCount, before.PassCount);
    EXPECT_EQ(game->state.History.size(), before.History.size());
    EXPECT_EQ(game->state.MoveList, before.MoveList);
    EXPECT_EQ(game->ComputerMove.Score, -1);
  }
}

// What each search aid does under the conditions of the shared entry test:
// "" nothing at all, "*" an answer, otherwise the text id shown.
TEST_F(PlayerAidsTest, TheEntryTestRefusesInItsOrder) {
  struct Case {
    const char* name;
    std::function<void(Game&)> set;
    const char* suggestion;  // S and MM
    const char* search;      // M and 7
  } cases[] = {
      {"a game", [](Game&) {}, "*", "*"},
      {"no game", [](Game& g) { g.state.GameRunning = false; }, "", ""},
      {"played already", [](Game& g) { g.state.Seats[1].PlayedMark = true; }, "dejajoue", "dejajoue"},
      {"played already, no game", [](Game& g) { g.state.Seats[1].PlayedMark = true; g.state.GameRunning = false; },
       "", ""},
      {"online", [](Game& g) { g.options.OnlineGame = true; }, "", ""},
      {"spectator", [](Game& g) { g.state.SpectatorMode = true; }, "", ""},
      {"tournament", [](Game& g) { g.options.TournamentNumber = 3; }, "*", ""},
      {"tournament, played already",
       [](Game& g) { g.options.TournamentNumber = 3; g.state.Seats[1].PlayedMark = true; }, "dejajoue", ""},
      {"suggestions off", [](Game& g) { g.options.SuggestionAllowed = false; }, "nosuggestion", "*"},
      {"exchange", [](Game& g) { g.state.ExchangeMode = true; }, "clickpass", "clickpass"},
  };
  SetBoard(kSolBoard);
  for (const Case& c : cases) {
    for (int aid = 0; aid < 4; ++aid) {
      static const char* const kAid[] = {"S", "MM", "M", "7"};
      SCOPED_TRACE(std::string(c.name) + ", " + kAid[aid]);
      game->state.GameRunning = true;
      game->state.Seats[1].PlayedMark = game->state.SpectatorMode = game->state.ExchangeMode = false;
      game->options.OnlineGame = false;
      game->options.TournamentNumber = 0;
      game->options.SuggestionAllowed = true;
      game->TakeBackTiles();
      Rack("MERSO");
      c.set(*game);
      view.messages.clear();
      if (aid < 2) aids->Suggest(aid == 0);
      else if (aid == 2) aids->ShowBestScore();
      else aids->CheckSevenTiles();
      const std::string expected = aid < 2 ? c.suggestion : c.search;
      if (expected == "*") {
        EXPECT_TRUE(aid < 2 ? game->state.TilesLaid > 0 : view.messages.size() == 1u);
      } else {
        EXPECT_EQ(game->state.TilesLaid, 0);
        EXPECT_EQ(view.messages, expected.empty() ? std::vector<std::string>{}
                                                  : std::vector<std::string>{game->Text(expected)});
      }
    }
  }
}

// The window's events run while the search does; should one of them move
// the game on, the answer is for a position that is gone and is dropped.
TEST_F(PlayerAidsTest, AnAnswerForAPositionThatMovedOnIsDropped) {
  SetBoard(kSolBoard);
  Rack("MERSO");
  int pumps = 0;
  aids->processEvents = [&] {
    if (pumps++ == 0) game->state.CurrentSeat = 2;
  };
  aids->Suggest(false);
  EXPECT_GE(pumps, 1);
  EXPECT_EQ(game->state.TilesLaid, 0);
  EXPECT_TRUE(view.messages.empty());
  EXPECT_FALSE(aids->Searching());
}

// --- a computer's letters and the debug mode ---

TEST_F(PlayerAidsTest, ACtrlNumberShowsOnlyTheLettersOfASeatInPlay) {
  view.changed = 0;
  aids->ToggleComputerRack(3);  // two seats: nothing
  EXPECT_FALSE(game->state.Seats[3].RackLabelShown);
  EXPECT_EQ(view.changed, 0u);
  aids->ToggleComputerRack(2);
  EXPECT_TRUE(game->state.Seats[2].RackLabelShown);
  EXPECT_NE(view.changed & kViewScores, 0u);
  aids->ToggleComputerRack(2);
  EXPECT_FALSE(game->state.Seats[2].RackLabelShown);
}

TEST_F(PlayerAidsTest, TheDebugModeAllowsSuggestionsAndChangesRackTiles) {
  Rack("MERSO");
  EXPECT_FALSE(aids->ChangeRackTile(1, "Q"));  // not before the debug mode
  game->options.SuggestionAllowed = false;
  aids->SetDebugMode();
  EXPECT_EQ(view.LastMessage(), "Debug mode activ\xc3\xa9");
  EXPECT_TRUE(game->options.SuggestionAllowed);
  struct Case {
    const char* typed;
    bool changed;
    const char* rack;
  } cases[] = {{"q", true, "QERSO"}, {" ", true, "*ERSO"}, {"", false, "*ERSO"}, {"1", false, "*ERSO"},
               {"Z", true, "ZERSO"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(aids->ChangeRackTile(1, c.typed), c.changed);
    EXPECT_EQ(LocalRackText(*game), c.rack);
  }
  EXPECT_EQ(game->tiles[1].Value, game->rules.LetterValue['Z' - 'A']);
  // A suggestion reports its time.
  SetBoard(kSolBoard);
  Rack("MERSO");
  view.messages.clear();
  aids->Suggest(false);
  ASSERT_EQ(view.messages.size(), 1u);
  EXPECT_EQ(view.messages[0], "0.000");
}

// --- a duplicate round whose computer searches in the background ---

class DuplicateAidsTest : public test::ComputerGameFixture {
 protected:
  void SetUp() override {
    ComputerGameFixture::SetUp();
    aids = std::make_unique<PlayerAids>(*game, *seats);
    game->options.DuplicateMode = true;
    game->options.SuggestionAllowed = true;
    Seats(2);
    game->SetComputerLevel(2, 1);  // the computer's own move is not the best
    ASSERT_TRUE(game->NewGame());  // the round's search starts on its thread
    seats->processEvents = [this] { ++pumps; };
  }

  CandidateMove Best() {
    MoveGenerator g;
    g.UseDictionary(*game->computerDictionary);
    const auto& moves = g.FindMoves(game->board, game->rules, LocalRackText(*game, true), 7);
    return moves.empty() ? CandidateMove{} : moves.front();
  }

  std::unique_ptr<PlayerAids> aids;
  int pumps = 0;
};

TEST_F(DuplicateAidsTest, TheAidsWaitForTheRoundsSearchAndUseItsBestMove) {
  const CandidateMove best = Best();
  ASSERT_GT(best.Score, 0);
  aids->ShowBestScore();
  EXPECT_GE(pumps, 1);  // it waited for the round's thread
  EXPECT_EQ(view.LastMessage(), game->Text("getbestscore") + std::to_string(best.Score));
  EXPECT_EQ(game->ComputerMove, best);
  EXPECT_NE(game->DuplicateComputerMove.Score, 0);  // the round's own result is in
  aids->CheckSevenTiles();
  EXPECT_EQ(view.LastMessage(), game->Text(best.TileCount == 7 ? "mot7lettresOK" : "mot7lettresNO"));
  aids->Suggest(true);
  EXPECT_EQ(game->state.TilesLaid, best.TileCount);
  // The round is played as the player's own move.
  game->btnvaliderClick();
  EXPECT_EQ(game->state.Seats[1].Score, best.Score);
  EXPECT_TRUE(game->round.TableOpen() || game->state.GameOver);
}

TEST_F(DuplicateAidsTest, WhileTheRoundTableWaitsTheAidsSaySo) {
  game->btnpasserClick();  // the round is passed; its table opens
  ASSERT_TRUE(game->round.TableOpen());
  view.messages.clear();
  aids->ShowBestScore();
  EXPECT_EQ(view.messages, std::vector<std::string>{game->Text("enattente")});
}

}  // namespace
}  // namespace mobrix
