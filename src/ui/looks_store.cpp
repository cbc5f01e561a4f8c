/*
 * Loads and saves the window's look as settings values. Two tables pair each settings key with the
 * Looks member it fills: one for colours and one for numbers, with their allowed range. ReadLooks
 * changes only the fields whose stored value is present and valid, so absent or bad entries keep
 * what the Looks already held. WriteLooks writes every field back and returns the store's Sync
 * result. Colours are kept as 32-bit numbers with red in the low byte.
 */
#include "mobrix/ui/looks_store.h"

namespace mobrix::ui {

namespace {

// A key and a pointer to the member it fills, so a single loop can read or write every colour.
struct ColourKey {
  const char* key;
  QColor Looks::*field;
};

constexpr ColourKey kColours[] = {
    {"BackColor", &Looks::BackColor},
    {"Colors/Buttons", &Looks::Buttons},
    {"Colors/ButtonsF", &Looks::ButtonsF},
    {"Colors/ButtonsFover", &Looks::ButtonsFover},
    {"Colors/Labels", &Looks::Labels},
    {"Colors/WordsList", &Looks::WordsList},
    {"Colors/WordsListF", &Looks::WordsListF},
    {"Colors/ChatWindow", &Looks::ChatWindow},
    {"Colors/Blank", &Looks::Blank},
    {"Colors/Letters", &Looks::Letters},
    {"Colors/BlankF", &Looks::BlankF},
    {"Colors/LettersFont", &Looks::LettersFont},
    {"Colors/LettersOpp", &Looks::LettersOpp},
    {"Colors/LettersFontOpp", &Looks::LettersFontOpp},
    {"Colors/ScoresPanel", &Looks::ScoresPanel},
    {"Colors/ScoresPanelFont", &Looks::ScoresPanelFont},
};

struct NumberKey {
  const char* key;
  int Looks::*field;
  // Inclusive bounds for the stored number.
  int low, high;
};

constexpr NumberKey kNumbers[] = {
    {"ValueFontSize", &Looks::ValueFontSize, 0, 99},
    {"LetterFontSize", &Looks::LetterFontSize, 2, 99},
    {"Wood", &Looks::Wood, 0, 4},
    {"BlankTexture", &Looks::BlankTexture, 0, 4},
    {"LetterFont", &Looks::LetterFont, 0, 2},
};

std::optional<QColor> ReadColour(const SettingsStore& store, const char* key) {
  const std::optional<QString> text = store.TextValue(key);
  if (!text) return std::nullopt;
  bool ok = false;
  // Parsed as a 64-bit number, so both the signed and the unsigned form of the same 32 bits are
  // accepted.
  const qlonglong value = text->trimmed().toLongLong(&ok);
  // A 32-bit value, as a signed or an unsigned number.
  if (!ok || value < -2147483648LL || value > 4294967295LL) return std::nullopt;
  // The cast wraps negative values, so -1 and 4294967295 give the same 32 bits.
  return StoredColour(static_cast<std::uint32_t>(value));
}

}  // namespace

// Red in bits 0 to 7, green in 8 to 15, blue in 16 to 23, and alpha dropped; red 255, green 128,
// blue 0 gives 33023.
std::uint32_t StoredValue(const QColor& colour) {
  return static_cast<std::uint32_t>(colour.red()) | static_cast<std::uint32_t>(colour.green()) << 8 |
         static_cast<std::uint32_t>(colour.blue()) << 16;
}

void ReadLooks(const SettingsStore& store, Looks& looks) {
  for (const ColourKey& c : kColours)
    if (std::optional<QColor> colour = ReadColour(store, c.key)) looks.*c.field = *colour;
  // A number outside its range is ignored: a stored Wood of 5 leaves the current Wood as it is.
  for (const NumberKey& n : kNumbers)
    if (std::optional<int> value = store.Number(n.key); value && *value >= n.low && *value <= n.high)
      looks.*n.field = *value;
  if (std::optional<QString> image = store.TextValue("BackImage")) looks.BackImage = *image;
  if (std::optional<QString> board = store.TextValue("Board")) looks.Board = *board;
  // Only "Y" gives the relief; "y" and anything else are flat.
  if (std::optional<QString> relief = store.TextValue("3DLetter")) looks.ThreeDLetter = *relief == QLatin1String("Y");
  // A Cursor of 1 gives the hand cursor, and any other number gives the arrow.
  if (std::optional<int> cursor = store.Number("Cursor")) looks.HandCursor = *cursor == 1;
}

bool WriteLooks(SettingsStore& store, const Looks& looks) {
  // Widened first, so the colour is written as a non-negative number.
  for (const ColourKey& c : kColours) store.Put(c.key, static_cast<qlonglong>(StoredValue(looks.*c.field)));
  for (const NumberKey& n : kNumbers) store.Put(n.key, looks.*n.field);
  store.Put("BackImage", looks.BackImage);
  store.Put("Board", looks.Board);
  // Written back as "Y" or "N", which ReadLooks reads as relief and flat.
  store.Put("3DLetter", QString::fromLatin1(looks.ThreeDLetter ? "Y" : "N"));
  store.Put("cursor", looks.HandCursor ? 1 : 0);
  return store.Sync();
}

}  // namespace mobrix::ui
