/*
 * Saves and loads a game as three files with the same base name: the binary saved game, a ".txt"
 * move list of Latin-1 lines ending in CRLF, and the history at HistoryPath. WriteSavedGame
 * commits the three files only after every write has succeeded. LoadGame reads the save and the
 * move list, then the history, then applies the game; ReloadGame keeps the current history
 * instead. Problems come back as text, with empty meaning success, and the functions taking a Game
 * show them through the view.
 */
#include "mobrix/storage/game_files.h"

#include <QFile>
#include <QSaveFile>

#include "mobrix/storage/challenge.h"
#include "mobrix/storage/game_snapshot.h"
#include "mobrix/storage/history_file.h"

namespace mobrix {

namespace {

QString QtPath(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }

std::string Problem(const std::filesystem::path& p, const QFileDevice& f) {
  return p.string() + ": " + f.errorString().toStdString();
}

QByteArray MoveListBytes(const std::vector<std::string>& lines) {
  std::string text;
  // Every line, the last included, is ended with "\r\n".
  for (const std::string& line : lines) text += Utf8ToLatin1(line) + "\r\n";
  return QByteArray::fromStdString(text);
}

// A file that cannot be read (naming it), or what is wrong inside it.
struct SavedFileProblem {
  // unreadable holds a full message naming the file; content holds only the decoder's reason,
  // which each caller words in its own way.
  std::string unreadable, content;
};

SavedFileProblem ReadSavedFile(const std::filesystem::path& path, SavedGame& out) {
  QFile f(QtPath(path));
  if (!f.open(QIODevice::ReadOnly)) return {Problem(path, f), {}};
  QByteArray all = f.readAll();
  // A read can fail after a successful open, so the error is checked again.
  if (f.error() != QFileDevice::NoError) return {Problem(path, f), {}};
  return {{}, DecodeSavedGame(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(all.constData()),
                                                            static_cast<std::size_t>(all.size())),
                              out)};
}

// The same in the player's language, for the game's view.
std::string ShownReadProblem(const Game& game, const std::filesystem::path& path, SavedGame& out) {
  SavedFileProblem p = ReadSavedFile(path, out);
  // A content problem is worded in the player's language with the file name; an unreadable file's
  // message is returned as it is.
  if (!p.content.empty()) return game.Text("badsavedgame") + " (" + path.filename().string() + ": " + p.content + ").";
  return p.unreadable;
}

// The history saved beside the game, or none; one that is damaged or from
// another game is left out with a note, never refusing the game. It is read
// with the game, before anything changes, and its note shown once the game
// is in place.
struct SavedHistory {
  MoveHistory moves;
  std::string note;
};

SavedHistory ReadSavedHistory(const Game& game, const std::filesystem::path& path, const SavedGame& saved) {
  SavedHistory h;
  std::string why;
  // Only a LeftOut result adds a note. Any other result keeps whatever moves ReadHistoryFile
  // produced.
  if (ReadHistoryFile(path, saved, h.moves, why) == HistoryLoad::LeftOut)
    h.note = game.Text("historyleftout") + " (" + HistoryPath(path).filename().string() + ": " + why + ").";
  return h;
}

void PutHistory(Game& game, SavedHistory&& h) {
  game.state.History = std::move(h.moves);
  // The note is shown after the history is in place.
  if (!h.note.empty()) game.view().ShowMessage(h.note);
}

}  // namespace

std::filesystem::path MoveListPath(const std::filesystem::path& saved) {
  std::filesystem::path p = saved;
  // The extension is replaced on a copy, so "x.mbt" gives "x.txt".
  return p.replace_extension(".txt");
}

std::string ReadSavedGame(const std::filesystem::path& path, SavedGame& out) {
  SavedFileProblem p = ReadSavedFile(path, out);
  if (!p.content.empty()) return path.filename().string() + " is not a valid saved game: " + p.content + ".";
  return p.unreadable;
}

std::string ReadMoveList(const std::filesystem::path& path, std::vector<std::string>& lines, bool& exists) {
  lines.clear();
  QFile f(QtPath(MoveListPath(path)));
  // A missing list is not an error: exists is false and lines stays empty.
  exists = f.exists();
  if (!exists) return {};
  if (!f.open(QIODevice::ReadOnly)) return Problem(MoveListPath(path), f);
  // The text is split on '\n' and a '\r' before it is dropped, so "a\r\nb\r\n" gives "a" and "b".
  // A final newline adds no empty line.
  std::string text = f.readAll().toStdString();
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(Latin1ToUtf8(line));
    start = end + 1;
  }
  return {};
}

std::string WriteSavedGame(const std::filesystem::path& path, const SavedGame& game,
                           const std::vector<std::string>& moveList, const MoveHistory& history) {
  std::vector<std::uint8_t> bytes = EncodeSavedGame(game);
  // Unbuffered, so that a short write (a full disk) shows in write()'s
  // count: a buffered QSaveFile can commit a file cut short.
  QSaveFile svd(QtPath(path)), txt(QtPath(MoveListPath(path))), hst(QtPath(HistoryPath(path)));
  // All three files are opened before anything is written. On any early return the QSaveFiles are
  // never committed, so none of the files is replaced.
  if (!svd.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return Problem(path, svd);
  if (!txt.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return Problem(MoveListPath(path), txt);
  if (!hst.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return Problem(HistoryPath(path), hst);
  auto size = static_cast<qint64>(bytes.size());
  if (svd.write(reinterpret_cast<const char*>(bytes.data()), size) != size) return Problem(path, svd);
  QByteArray list = MoveListBytes(moveList);
  if (txt.write(list) != list.size()) return Problem(MoveListPath(path), txt);
  QByteArray moves = QByteArray::fromStdString(HistoryText(history));
  if (hst.write(moves) != moves.size()) return Problem(HistoryPath(path), hst);
  // Commits run only once all three writes have fully succeeded.
  if (!svd.commit()) return Problem(path, svd);
  if (!txt.commit()) return Problem(MoveListPath(path), txt);
  if (!hst.commit()) return Problem(HistoryPath(path), hst);
  return {};
}

bool SaveGame(Game& game, const std::filesystem::path& path) {
  game.TakeBackTiles();
  // The snapshot is captured after TakeBackTiles has run.
  std::string why = WriteSavedGame(path, CaptureGame(game), game.state.MoveList, game.state.History);
  if (why.empty()) return true;
  game.view().ShowMessage(game.Text("savefailed") + " (" + why + ").");
  return false;
}

namespace {

// The saved game and its move list, both read whole; what is wrong is shown.
bool ReadSaveAndList(Game& game, const std::filesystem::path& path, SavedGame& saved,
                     std::vector<std::string>& moveList) {
  bool listExists = false;
  // The move list is read only if the saved game was read without problems.
  std::string why = ShownReadProblem(game, path, saved);
  if (why.empty()) why = ReadMoveList(path, moveList, listExists);
  if (why.empty()) return true;
  game.view().ShowMessage(why);
  return false;
}

}  // namespace

bool LoadGame(Game& game, const std::filesystem::path& path, const LoadOptions& options) {
  SavedGame saved;
  std::vector<std::string> moveList;
  if (!ReadSaveAndList(game, path, saved, moveList)) return false;
  // An online save loads only when the hosted seats cover every seat. A hostedSeats of 0 always
  // refuses.
  if (saved.OnlineGame && (options.hostedSeats == 0 || options.hostedSeats < saved.PlayerCount)) {
    game.view().ShowMessage(game.Text("loadedonline"));
    return false;
  }
  // The history is read before the challenge step and before ApplySavedGame changes the game.
  SavedHistory history = ReadSavedHistory(game, path, saved);
  // Only ".mbt" files go through the challenge step.
  if (path.extension() == ".mbt") {
    ChallengeStep step = TakeUpChallenge(game, saved, options.challenges);
    if (step == ChallengeStep::Refused) return false;
    if (step == ChallengeStep::AlreadyOver) {
      // A finished challenge is put in place without replay, then the game-over window is shown.
      ApplySavedGame(game, saved, false);
      game.state.MoveList = moveList;
      PutHistory(game, std::move(history));
      game.view().ShowGameOver({game.Text("endgame"), game.Text("gameovermessage"), game.WinnerText()});
      return true;
    }
  }
  // Only solo games are asked about replay. A replay leaves out the saved move list and gives an
  // empty history.
  bool replay = saved.PlayerCount == 1 && game.view().AskYesNo(game.Text("challenge"));
  ApplySavedGame(game, saved, replay);
  if (!replay) game.state.MoveList = moveList;
  PutHistory(game, replay ? SavedHistory{} : std::move(history));
  // Offline duplicate games start the duplicate search here, unless the computer thinks after the
  // human.
  if (!game.options.OnlineGame && game.options.DuplicateMode && !game.options.ComputerThinksAfterHuman)
    game.StartDuplicateSearch();
  game.view().Changed(kViewAll);
  return true;
}

bool ReloadGame(Game& game, const std::filesystem::path& path) {
  SavedGame saved;
  std::vector<std::string> moveList;
  if (!ReadSaveAndList(game, path, saved, moveList)) return false;
  // The history is moved out before ApplySavedGame and restored afterwards, whatever
  // ApplySavedGame does to it.
  MoveHistory history = std::move(game.state.History);
  ApplySavedGame(game, saved, false);
  game.state.MoveList = moveList;
  game.state.History = std::move(history);  // the same game: its history stays
  return true;
}

}  // namespace mobrix
