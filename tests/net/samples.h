// One valid message of every kind, with the side that reads it and the
// size of what follows its line, for the codec tests and round trips.
#pragma once

#include <string>
#include <vector>

#include "board_text.h"
#include "mobrix/engine/rules.h"
#include "mobrix/net/codec.h"

namespace mobrix::net::test {

// Seven rack places, each a letter code and a presence flag; the sixth is empty. Code 26 stands
// here in a rack, where the validation rows refuse only 27 and up, though a tile laid on a square
// is refused at 26.
inline RackBlock SampleRack() {
  return {{{4, true}, {0, true}, {26, true}, {18, true}, {19, true}, {0, false}, {12, true}}};
}

// "CAT" down from H8 with a blank for the A; the other places on the rack.
inline MoveBlock SampleMove() {
  // Places 0, 2 and 3 go down column 8 on rows 8 to 10.
  MoveBlock move{};
  move[0] = TilePlacement::OnSquare(8, 8, 2, false);
  move[2] = TilePlacement::OnSquare(8, 9, 0, true);
  move[3] = TilePlacement::OnSquare(8, 10, 19, false);
  // Place 1 stays off the board, with a Left position instead of a square, and code 26, which the
  // checks allow off a square though not on one.
  move[1].Left = 65;
  move[1].Code = 26;
  return move;
}

// The word and score are taken as given, so Samples can pass an empty word, dashes or a negative
// score; the last three values put the word where SampleMove lays its tiles.
inline SeatResult SampleResult(int score, const char* word) {
  return SeatResult{SampleMove(), score, word, 8, 8, 1};
}

// Starts from the initial rule set and overrides its letter values, bonuses and game state; the
// board gets SampleMove's three tiles at column 8, rows 8 to 10, plus one mark at column 4 of row
// 4.
inline SetupBlock SampleSetup(bool duplicate) {
  RuleSet rules = RuleSet::Initial();
  SetupBlock s;
  s.LetterCount = rules.LetterCount;
  // Values cycle through 1..10: code 0 gets 1, code 9 gets 10, code 10 gets 1 again and code 25
  // gets 6.
  for (int code = 0; code < 26; ++code) s.LetterValue[code] = static_cast<std::uint8_t>(1 + code % 10);
  s.PremiumMultiplier = rules.PremiumMultiplier;
  s.LengthBonus = {0, 0, 0, 0, 0, 0, 50};
  mobrix::test::PlaceTiles(s.board, rules,
                           {"", "", "", "   #", "", "", "", ".......C", ".......a", ".......T"});
  s.DuplicateMode = duplicate;
  s.TilesDrawn = 17;
  // 300 is above any one-byte value, while TilesDrawn 17 and CurrentSeat 3 stay inside the 0..102
  // and 1..4 the checks allow.
  s.MovesPlayed = 300;
  s.CurrentSeat = 3;
  s.WholeGameClock = true;
  // The duplicate block is 4 bytes longer than the plain one, 2810 against 2806 in Samples.
  s.MaxTotal = duplicate ? 1234 : 0;
  return s;
}

// Letter codes i * 3 % 27 stay below 27, with i = 9 wrapping to 0; the second field runs from -5
// at i = 0 to 2700004 at i = 9. Ten entries of 8 bytes give the 80 that the bag sample names.
inline TileBag SampleBag() {
  TileBag bag;
  for (int i = 0; i < 10; ++i) bag.push_back({static_cast<std::uint8_t>(i * 3 % 27), i * 300001 - 5});
  return bag;
}

// One row of Samples: `reader` is the side whose decoder takes the bytes, and `name` labels the
// row.
struct Sample {
  const char* name;
  Side reader;
  Message message;
  std::size_t blockBytes;  // bytes after the line (lines after a block included)
};

// Facts under which every sample is valid.
inline GameFacts SampleFacts(bool wholeGameClock) { return GameFacts{wholeGameClock, 102}; }

inline PlayedMove SamplePlayed(bool withClock) {
  PlayedMove p{SampleMove(), 40, 12, false, SampleRack(), std::nullopt};
  // The clock adds 4 bytes to the move's block, 109 against 105, and a decoder expects those bytes
  // only when the game facts have the whole-game clock on.
  if (withClock) p.Clock = 61000;
  return p;
}

// Samples valid with the whole-game clock off (`withClock` false) or on.
inline std::vector<Sample> Samples(bool withClock) {
  // The round's block is 21 bytes before the results plus four results of 108 bytes: 21 + 4 * 108
  // = 453.
  RoundState round{55, 9, true, SampleRack(),
                   {SampleResult(27, "cat"), SampleResult(0, "---"), SampleResult(-200, ""),
                    SampleResult(12, "QUIZZES")}};
  // Spells cat from square 8,8 with three tiles and score 27, the second letter flagged as a
  // blank; the no-move row, with no letters and score -1, still takes the same 28 bytes.
  CandidateMove computer{{'c', 'a', 't', 0, 0, 0, 0}, 1, 8, 8, 3, 27, {0, 1, 0, 0, 0, 0, 0}};
  msg::Move move{SamplePlayed(withClock), "bob hasplayed,CAT H8 : 27,", 2, 127};
  // Sizes count bytes after the line: 14 per rack, 8 per exchange or bag entry, 4 for a clock or
  // count, so 3 * 8 + 14 = 38 for the exchange to the host and 14 + 4 = 18 for a seat rack; a laid
  // move is seven 12-byte places, 7 * 12 = 84, and an empty exchange or bag carries none.
  return {
      {"chat", Side::Client, msg::Chat{"bob> hello \xe9t\xe9"}, 0},
      {"chat to host", Side::Host, msg::Chat{"ann> \\sp is not a host code"}, 0},
      {"sound", Side::Host, msg::Sound{"applause"}, 0},
      {"beep", Side::Client, msg::Beep{}, 0},
      {"name", Side::Host, msg::Name{3, "Ren\xe9"}, 0},
      {"empty name", Side::Client, msg::Name{2, ""}, 0},
      {"score", Side::Client, msg::Score{3, -12}, 0},
      {"pass", Side::Host, msg::Pass{}, 0},
      {"time-out", Side::Client, msg::TimeOut{}, 0},
      {"clock", Side::Host, msg::Clock{-1500}, 4},
      {"exchange to host", Side::Host, msg::Exchange{{{40, 26}, {101, 3}, {60, 0}}, SampleRack()}, 3 * 8 + 14},
      {"exchange to client", Side::Client, msg::Exchange{{{40, 26}, {101, 3}, {60, 0}}, std::nullopt}, 3 * 8},
      {"no exchange to host", Side::Host, msg::Exchange{{}, SampleRack()}, 14},
      {"no exchange to client", Side::Client, msg::Exchange{}, 0},
      {"blank swap", Side::Client, msg::BlankSwap{BlankSwapBlock::AtSquare(15, 1, 4, 2)}, 16},
      {"out", Side::Host, msg::Out{4}, 0},
      {"hello", Side::Host, msg::Hello{"bob", "s3cret"}, 0},
      {"move", Side::Host, move, (withClock ? 109u : 105u) + 28 + 6},
      {"seat rack request", Side::Host, msg::SeatRackRequest{3}, 0},
      {"end report", Side::Host, msg::EndReport{2, 17}, 0},
      {"entry", Side::Host, msg::Entry{{4, SampleResult(31, "cat")}}, 107},
      {"game full", Side::Client, msg::GameFull{}, 0},
      {"bad password", Side::Client, msg::BadPassword{}, 0},
      {"seat assigned", Side::Client, msg::SeatAssigned{4}, 0},
      {"spectator", Side::Client, msg::Spectator{-3}, 0},
      {"deal", Side::Client, msg::Deal{3, 2, {0, 4, 26, 25, 7, 7, 1}}, 7},
      {"dictionary", Side::Client, msg::Dictionary{"english\\OSPD.mbd"}, 0},
      {"setup", Side::Client, msg::Setup{SampleSetup(false)}, 2806},
      {"duplicate setup", Side::Client, msg::Setup{SampleSetup(true)}, 2810},
      {"bag", Side::Client, msg::Bag{SampleBag()}, 80},
      {"empty bag", Side::Client, msg::Bag{}, 0},
      {"clock setting", Side::Client, msg::ClockSetting{120000}, 0},
      {"seat rack", Side::Client, msg::SeatRack{SampleRack(), 3}, 18},
      {"resumed rack", Side::Client, msg::ResumedRack{SampleRack(), 4}, 18},
      {"resumed seats", Side::Client, msg::ResumedSeats{2}, 4},
      {"resumed clocks", Side::Client, msg::ResumedClocks{{1, -2, 300000, 0}}, 16},
      {"round", Side::Client, msg::Round{round}, 453},
      {"laid move", Side::Client, msg::LaidMove{SampleMove()}, 84},
      {"move text", Side::Client, msg::MoveText{"coupretenu,CAT: 27 8H   ,"}, 0},
      {"entry arrived", Side::Client, msg::EntryArrived{1}, 0},
      {"computer move", Side::Client, msg::ComputerMove{computer}, 28},
      {"no computer move", Side::Client, msg::ComputerMove{CandidateMove{{}, 0, 0, 0, 0, -1, {}}}, 28},
      {"next rack", Side::Client, msg::NextRack{SampleRack()}, 14},
      {"redrawn", Side::Client, msg::Redrawn{}, 0},
      {"round launched", Side::Client, msg::RoundLaunched{}, 0},
      {"game over", Side::Client, msg::GameOver{}, 0},
      {"out to client", Side::Client, msg::Out{1}, 0},
  };
}

}  // namespace mobrix::net::test
