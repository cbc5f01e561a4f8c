// Texts inside the program are UTF-8; on the wire every character is one
// Latin-1 byte. The connection converts the texts of each message as it
// goes out and as it comes in, so nothing else handles the wire's bytes.
#pragma once

#include <string>
#include <string_view>

#include "mobrix/net/messages.h"

namespace mobrix::net {

// A character outside Latin-1, or a byte that is not part of a well-formed
// UTF-8 sequence, becomes '?'.
std::string Latin1OfUtf8(std::string_view utf8);
std::string Utf8OfLatin1(std::string_view latin1);

// The message with every text it carries (names, chat, the move-list
// lines, the dictionary path, sound names) converted for the wire, and back.
Message ToWire(Message message);
Message FromWire(Message message);

}  // namespace mobrix::net
