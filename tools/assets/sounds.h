// The game's sounds, synthesised: each is short, soft at its edges and well
// below full scale.
#pragma once

#include <array>

#include "wave.h"

namespace mobrix::assets {

Signal NextChime();   // the turn comes back to the player
Signal Applause();    // a move that earns the bonus
Signal Sparkle();     // a real tile takes the place of a blank
Signal Beep();        // every second of the last thirty on the clock
Signal Buzzer();      // the clock has run out
Signal ChatPop();     // a chat beep
Signal WoodenTick();  // a tile laid on the board

struct SoundFile {
  const char* file;  // under "sounds"
  Signal (*make)();
};

inline constexpr std::array<SoundFile, 7> kSoundFiles{{
    {"next.wav", NextChime},
    {"applause.wav", Applause},
    {"overblank.wav", Sparkle},
    {"beep.wav", Beep},
    {"buzzer.wav", Buzzer},
    {"chatbeep.wav", ChatPop},
    {"tick.wav", WoodenTick},
}};

}  // namespace mobrix::assets
