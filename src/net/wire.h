// Little-endian writing and reading of fixed-layout blocks, and the error
// that a reader throws when a peer's message cannot be taken.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace mobrix::net {

// Thrown while decoding; the decoder turns it into its DecodeError value.
class BadMessage : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Peer text inside an error message: quoted, short, no control characters.
inline std::string Quoted(std::string_view text) {
  std::string shown;
  for (char c : text.substr(0, 24)) shown += static_cast<unsigned char>(c) < 0x20 ? '?' : c;
  return "\"" + shown + (text.size() > 24 ? "...\"" : "\"");
}

class ByteWriter {
 public:
  explicit ByteWriter(std::string& out) : out_(out) {}
  void U8(std::uint8_t v) { out_.push_back(static_cast<char>(v)); }
  void Flag(bool v) { U8(v ? 1 : 0); }
  void U16(std::uint16_t v) {
    U8(static_cast<std::uint8_t>(v));
    U8(static_cast<std::uint8_t>(v >> 8));
  }
  void I32(std::int32_t v) {
    auto u = static_cast<std::uint32_t>(v);
    for (int shift = 0; shift < 32; shift += 8) U8(static_cast<std::uint8_t>(u >> shift));
  }
  void Zeros(std::size_t n) { out_.append(n, '\0'); }
  // Text in a fixed field: cut to the field, padded with zero bytes.
  void Field(std::string_view text, std::size_t size) {
    text = text.substr(0, size);
    out_.append(text);
    Zeros(size - text.size());
  }

 private:
  std::string& out_;
};

// Reads a block whose whole size the caller has already checked; reading
// past its end is a fault of this program, not of the peer.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}
  std::uint8_t U8() {
    if (pos_ >= bytes_.size()) throw std::logic_error("block read past its end");
    return static_cast<std::uint8_t>(bytes_[pos_++]);
  }
  bool Flag(const char* what) {
    std::uint8_t v = U8();
    if (v > 1) throw BadMessage(std::string(what) + " is " + std::to_string(v) + ", not 0 or 1");
    return v == 1;
  }
  std::uint16_t U16() {
    std::uint16_t lo = U8();
    return static_cast<std::uint16_t>(lo | (U8() << 8));
  }
  std::int32_t I32() {
    std::uint32_t u = 0;
    for (int shift = 0; shift < 32; shift += 8) u |= static_cast<std::uint32_t>(U8()) << shift;
    return static_cast<std::int32_t>(u);
  }
  void Skip(std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) U8();
  }
  std::string_view Take(std::size_t n) {
    if (bytes_.size() - pos_ < n) throw std::logic_error("block read past its end");
    auto part = bytes_.substr(pos_, n);
    pos_ += n;
    return part;
  }
  // A fixed text field: the bytes before the first zero.
  std::string Field(std::size_t size) {
    auto raw = Take(size);
    return std::string(raw.substr(0, raw.find('\0')));
  }

 private:
  std::string_view bytes_;
  std::size_t pos_ = 0;
};

}  // namespace mobrix::net
