#include "storage_commands.h"

#include <filesystem>
#include <fstream>
#include <iostream>

#include "mobrix/storage/game_files.h"
#include "mobrix/storage/gcg_export.h"
#include "mobrix/storage/history_file.h"
#include "mobrix/storage/html_export.h"

namespace mobrix::cli {

namespace {

// Shows the game's messages on standard error (a failed save says why there).
class ErrorView : public SilentView {
 public:
  void ShowMessage(const std::string& text) override { std::cerr << "selfplay: " << text << "\n"; }
};

}  // namespace

int RunGcg(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "gcg: usage: mobrix-cli gcg FILE.svd\n";
    return 2;
  }
  SavedGame saved;
  std::string why = ReadSavedGame(argv[1], saved);
  if (!why.empty()) {
    std::cerr << "gcg: " << why << "\n";
    return 1;
  }
  // The moves are in the history saved beside the game; a game saved
  // without one may still have the record that selfplay --save-dir wrote.
  MoveHistory history;
  std::string left;
  if (ReadHistoryFile(argv[1], saved, history, left) == HistoryLoad::Kept) {
    std::cout << GcgText(saved.Names, 1, saved.PlayerCount, history);
    return 0;
  }
  std::filesystem::path record = std::filesystem::path(argv[1]).replace_extension(".gcg");
  std::error_code ec;
  if (std::filesystem::is_regular_file(record, ec)) {
    std::ifstream in(record, std::ios::binary);
    std::cout << in.rdbuf();
    return 0;
  }
  std::cout << GcgText(saved.Names, 1, saved.PlayerCount, {});
  for (int s = 1; s <= saved.PlayerCount; ++s)
    std::cout << "#note " << saved.Names[s] << ": " << saved.Scores[s] << " points after "
              << saved.MovesPlayed << " moves; the moves are not in the saved game\n";
  return 0;
}

bool SaveFinishedGame(Game& game, const std::string& dir, int number) {
  std::filesystem::path path = std::filesystem::path(dir) / ("game" + std::to_string(number) + ".svd");
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  ErrorView errors;
  GameView& view = game.view();
  game.SetView(errors);
  bool ok = SaveGame(game, path);
  game.SetView(view);
  if (!ok) return false;
  std::string why = WriteTextFile(std::filesystem::path(path).replace_extension(".gcg"), GcgOfGame(game));
  if (why.empty()) return true;
  std::cerr << "selfplay: " << why << "\n";
  return false;
}

}  // namespace mobrix::cli
