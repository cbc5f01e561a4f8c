// The game on screen as a web page: the full page shows the board as a
// JPEG picture saved beside it, the light page draws it as a table. Both
// hold a title with the time, the score table and the move list.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "mobrix/engine/game.h"

namespace mobrix {

struct HtmlPage {
  std::string Title;         // "html_title" followed by the time of the export
  std::string ScoreCaption;  // "html_score"
  std::vector<std::pair<std::string, std::string>> Seats;  // name and score, from the first seat in play
  std::vector<std::string> MoveList;
};

HtmlPage PageOfGame(const Game& game, const std::string& timeText);

// The pages' text, lines ended by CR LF, names and words HTML-escaped.
std::string FullHtmlPage(const HtmlPage& page, const std::string& picturePath);
std::string LightHtmlPage(const HtmlPage& page, const Board& board);

// The colour of a square of the light page.
const char* SquareColour(std::uint8_t kind);

std::string EscapeHtml(const std::string& text);

// Writes `text` as Latin-1, replacing the file only when complete; returns
// an empty string or what went wrong.
std::string WriteTextFile(const std::filesystem::path& path, const std::string& text);

}  // namespace mobrix
