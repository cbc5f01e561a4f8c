// The buttons and hidden shortcuts of the player aids (F3 to F9), wired to
// the aids, and the input box they ask with.
#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "mobrix/ai/player_aids.h"
#include "mobrix/ui/main_controls.h"

namespace mobrix::ui {

// Enables the aid buttons and their shortcuts and connects them. While a
// search aid waits, the cursor is busy and the window keeps painting.
void ConnectAids(PlayerAids& aids, MainControls& c, HiddenMenu& m, QObject* context);

// The hints of the aid buttons, from their control identifiers.
void TranslateAidHints(MainControls& c, const Game& game);

// An input box with an empty line: what was typed, nothing when cancelled.
std::optional<std::string> AskLine(QWidget* parent, const QString& caption, const QString& prompt,
                                   const WindowColours& colours);

}  // namespace mobrix::ui
