// The windows of network play fetch their texts through this, so that they
// need no game to be built or tested.
#pragma once

#include <QString>
#include <functional>

#include "mobrix/engine/game.h"

namespace mobrix::ui {

// The text of an identifier in the interface language.
using TextLookup = std::function<QString(const char* id)>;

inline TextLookup TextsOf(const Game& game) {
  return [&game](const char* id) { return QString::fromStdString(game.Text(id)); };
}

}  // namespace mobrix::ui
