/*
 * Converts the text fields of network messages between UTF-8 and Latin-1. ToWire passes each field
 * through Latin1OfUtf8, which decodes UTF-8 and writes one '?' for each character above U+00FF and
 * for each byte that does not start a well-formed sequence. FromWire passes each field through
 * Utf8OfLatin1, which cannot fail. Converted visits the message variant and rewrites only the
 * string fields listed for each alternative.
 */
#include "mobrix/net/wire_text.h"

#include <functional>

namespace mobrix::net {
namespace {

// The length of the well-formed UTF-8 sequence at `at` and its code point,
// or 0 when the bytes there do not form one.
std::size_t Utf8Sequence(std::string_view s, std::size_t at, char32_t& code) {
  const auto lead = static_cast<unsigned char>(s[at]);
  // Bytes 0x80 to 0xC1 are rejected as lead bytes: they are either continuation bytes or (C0, C1)
  // the start of an overlong two-byte form. Bytes from 0xF5 up would start code points above
  // U+10FFFF.
  const std::size_t length = lead < 0x80   ? 1
                             : lead < 0xC2 ? 0
                             : lead < 0xE0 ? 2
                             : lead < 0xF0 ? 3
                             : lead < 0xF5 ? 4
                                           : 0;
  // A sequence cut off by the end of the text is rejected. The caller keeps at < s.size(), so the
  // subtraction cannot wrap.
  if (length == 0 || s.size() - at < length) return 0;
  // 0x7F >> length keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07. For example, "é"
  // is C3 A9: 0xC3 & 0x1F = 0x03, and then (0x03 << 6) | 0x29 = 0xE9.
  code = length == 1 ? lead : lead & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(s[at + k]);
    if ((next & 0xC0) != 0x80) return 0;
    code = code << 6 | (next & 0x3F);
  }
  // Two-byte overlongs are already excluded by the 0xC2 lower bound, so only the longer forms are
  // checked here. For example, E0 80 80 decodes to 0 and is rejected.
  const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
  // Surrogate halves are rejected, and so is anything past U+10FFFF. For example, F4 90 80 80
  // gives 0x110000.
  if (overlong || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}

// Applies `convert` to every text field of the message.
Message Converted(Message message, const std::function<std::string(std::string_view)>& convert) {
  std::visit(
      [&convert](auto& m) {
        using M = std::decay_t<decltype(m)>;
        // Each alternative rewrites only its own fields. Alternatives not named here come back
        // unchanged.
        if constexpr (std::is_same_v<M, msg::Chat>) m.Line = convert(m.Line);
        if constexpr (std::is_same_v<M, msg::Sound>) m.Name = convert(m.Name);
        if constexpr (std::is_same_v<M, msg::Name>) m.Text = convert(m.Text);
        if constexpr (std::is_same_v<M, msg::Hello>) {
          m.Name = convert(m.Name);
          m.Password = convert(m.Password);
        }
        if constexpr (std::is_same_v<M, msg::Move>) m.Description = convert(m.Description);
        if constexpr (std::is_same_v<M, msg::Dictionary>) m.Path = convert(m.Path);
        if constexpr (std::is_same_v<M, msg::MoveText>) m.Text = convert(m.Text);
      },
      message);
  return message;
}

}  // namespace

std::string Latin1OfUtf8(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t at = 0; at < utf8.size();) {
    char32_t code = 0;
    const std::size_t length = Utf8Sequence(utf8, at, code);
    // One '?' is written per rejected byte or per code point above 0xFF. For example, "€" (E2 82
    // AC) becomes a single '?'.
    out += length != 0 && code <= 0xFF ? static_cast<char>(code) : '?';
    // On a bad byte the loop steps one byte and decodes again from there.
    at += length != 0 ? length : 1;
  }
  return out;
}

std::string Utf8OfLatin1(std::string_view latin1) {
  std::string out;
  out.reserve(latin1.size());
  for (char c : latin1) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      out += c;
    } else {
      // Because byte is at least 0x80, byte >> 6 is 2 or 3, so the lead byte is C2 or C3. For
      // example, 0xE9 becomes C3 A9.
      out += static_cast<char>(0xC0 | (byte >> 6));
      out += static_cast<char>(0x80 | (byte & 0x3F));
    }
  }
  return out;
}

// A round trip through ToWire and FromWire keeps a text only if all its characters are at most
// U+00FF.
Message ToWire(Message message) { return Converted(std::move(message), Latin1OfUtf8); }

Message FromWire(Message message) { return Converted(std::move(message), Utf8OfLatin1); }

}  // namespace mobrix::net
