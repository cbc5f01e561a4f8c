// Which finished games may publish their score, and the request that
// publishes it. A score is comparable only under the standard conditions:
// strongest computers, the language's default rules, no help, not a
// demonstration; and each game is published once, remembered by its start
// time in the published register.
#pragma once

#include <string>

#include "mobrix/engine/game.h"
#include "mobrix/online/score_request.h"
#include "mobrix/storage/game_register.h"

namespace mobrix {

// Whether the game-over window enables its publish button.
bool CanPublish(Game& game, const GameRegister& published);

// The request for the local seat's score under this account.
ScoreRequest MakeScoreRequest(const Game& game, const std::string& name, const std::string& password);

}  // namespace mobrix
