// The windows' looks kept in the settings: the colours of the "Colors"
// group and the tile, picture and board values of the main group.
#pragma once

#include <cstdint>

#include "mobrix/storage/settings_store.h"
#include "mobrix/ui/looks.h"

namespace mobrix::ui {

// The stored form of a colour: red in the low byte.
std::uint32_t StoredValue(const QColor& colour);

// Fills `looks` from the store; a value that is missing or unreadable keeps
// the designed value `looks` came with.
void ReadLooks(const SettingsStore& store, Looks& looks);
// Writes every look; false when the store could not be written.
bool WriteLooks(SettingsStore& store, const Looks& looks);

}  // namespace mobrix::ui
