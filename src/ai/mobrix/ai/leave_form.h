// The filled leave table stored beside its text file ("<name>.mbl").
//
// Filling the table of every multiset from a leave file's observations
// takes a fresh process a quarter of a second; the build therefore writes
// the filled values of each shipped leave file next to it, and the game
// reads them back in a few milliseconds. The stored form is used only
// when its header, its size, its checksum, the identity of the text it
// was filled from and every value are sound; otherwise the text is read
// and the table filled as before.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "mobrix/ai/leave_table.h"

namespace mobrix {

// The stored form that goes with a leave file: the same path with ".mbl".
std::filesystem::path LeaveFormPath(const std::filesystem::path& leaveFile);

// The bytes of the stored form of `table`, filled from the leave file
// whose bytes are `source`.
std::vector<std::uint8_t> EncodeLeaveForm(const LeaveTable& table, std::span<const std::uint8_t> source);
// Reads and fills the leave file `leaveFile` and writes its stored form to
// `form` through a ".part" file renamed once complete; LeaveTableError when
// the leave file is unsound, std::runtime_error when `form` cannot be written.
void WriteLeaveForm(const std::filesystem::path& leaveFile, const std::filesystem::path& form);

// The table stored in `bytes` for the leave file whose bytes are `source`,
// or nothing, with the reason in `refusal`.
std::optional<LeaveTable> DecodeLeaveForm(std::span<const std::uint8_t> bytes, std::span<const std::uint8_t> source,
                                          std::string& refusal);

// The leave table of `leaveFile`: read from its stored form when that is
// sound, filled from the text otherwise (LeaveTableError, naming the line,
// when the text is unsound too). `stored`, if given, tells which.
LeaveTable LoadLeaveTable(const std::filesystem::path& leaveFile, bool* stored = nullptr);

// Makes the checksum of stored-form bytes whose values were changed match
// again, so that tests can reach the checks behind it.
void ResealLeaveForm(std::span<std::uint8_t> bytes);

}  // namespace mobrix
