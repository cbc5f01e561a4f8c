/*
 * Finds a writable "Saved Games" folder, preferring the installation's own over the user's, and
 * writes the host's network game into it. CaptureAsPlayed starts from CaptureGame's value and
 * lifts the unplayed move's tiles off the board. SaveOnlineGame hands that value, with the move
 * list and history, to WriteSavedGame.
 */
#include "mobrix/storage/online_save.h"

#include <QDir>
#include <QFileInfo>

#include "mobrix/storage/game_files.h"
#include "mobrix/storage/game_snapshot.h"

namespace mobrix {

namespace {

// mkpath creates the folder and its parents when missing. Writability is tested only after it
// exists.
bool WritableFolder(const std::filesystem::path& folder) {
  const QString path = QString::fromStdString(folder.string());
  return QDir().mkpath(path) && QFileInfo(path).isWritable();
}

}  // namespace

std::filesystem::path SavedGamesFolder(const Settings& settings) {
  const std::filesystem::path own = settings.Path / "Saved Games";
  if (WritableFolder(own)) return own;
  const std::filesystem::path user = settings.WritableFolder() / "Saved Games";
  // The result is ignored: the user folder is returned even when it could not be made or written.
  WritableFolder(user);
  return user;
}

std::filesystem::path OnlineSavePath(const Settings& settings) { return SavedGamesFolder(settings) / "Online.svd"; }

SavedGame CaptureAsPlayed(const Game& game) {
  SavedGame saved = CaptureGame(game);
  // A rack tile on the board is still on the rack (its slot is not empty).
  for (int x = 1; x <= kBoardSize; ++x)
    for (int y = 1; y <= kBoardSize; ++y) {
      BoardCell& c = saved.board.At(x, y);
      // Walls and fixed tiles stay. Lifting an unfixed tile matters because DecodeSavedGame
      // rejects a square that is occupied but not fixed. The tile would also be counted both on
      // the board and on the rack.
      if (c.Fixed || c.IsWall()) continue;
      c.Occupied = 0;
      c.Shown = ' ';
    }
  return saved;
}

std::string SaveOnlineGame(const Game& game, const std::filesystem::path& path) {
  return WriteSavedGame(path, CaptureAsPlayed(game), game.state.MoveList, game.state.History);
}

}  // namespace mobrix
