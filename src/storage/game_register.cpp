/*
 * Keeps a set of double-valued stamps in one flat file, each stored as 8 bytes with the least
 * significant byte first. Contains reads the whole file and compares every complete 8-byte group
 * for exact equality, while Add appends one stamp. ChallengeRegister and PublishedRegister point
 * two such sets at different files in the user's application data folder.
 */
#include "mobrix/storage/game_register.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cstring>

namespace mobrix {

namespace {
QString QtPath(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }
}  // namespace

bool GameRegister::Contains(double stamp) const {
  QFile f(QtPath(file_));
  if (!f.open(QIODevice::ReadOnly)) return false;
  QByteArray all = f.readAll();
  for (qsizetype at = 0; at + 8 <= all.size(); at += 8) {
    std::uint64_t bits = 0;
    // Bytes are put together from the least significant byte up, so a file means the same on any
    // host byte order.
    for (int i = 0; i < 8; ++i) bits |= static_cast<std::uint64_t>(static_cast<std::uint8_t>(all[at + i])) << (8 * i);
    double value;
    std::memcpy(&value, &bits, 8);
    if (value == stamp) return true;
  }
  return false;
}

std::string GameRegister::Add(double stamp) const {
  // The folder is created first so that opening for ReadWrite can create a register that does not
  // exist yet.
  QDir().mkpath(QFileInfo(QtPath(file_)).absolutePath());
  QFile f(QtPath(file_));
  // ReadWrite is used rather than Append so the seek below can land before a partial tail. For
  // example, a 21-byte file is written at offset 16. Errors come back as "path: message", and
  // success as an empty string.
  if (!f.open(QIODevice::ReadWrite)) return file_.string() + ": " + f.errorString().toStdString();
  // A stamp always starts on a multiple of 8, even after a torn write.
  if (!f.seek(f.size() - f.size() % 8)) return file_.string() + ": " + f.errorString().toStdString();
  std::uint64_t bits;
  std::memcpy(&bits, &stamp, 8);
  char bytes[8];
  for (int i = 0; i < 8; ++i) bytes[i] = static_cast<char>(bits >> (8 * i));
  if (f.write(bytes, 8) != 8 || !f.flush()) return file_.string() + ": " + f.errorString().toStdString();
  return {};
}

std::filesystem::path UserDataFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
}

GameRegister ChallengeRegister() { return GameRegister(UserDataFolder() / "pj.pjl"); }
GameRegister PublishedRegister() { return GameRegister(UserDataFolder() / "pj.pjp"); }

}  // namespace mobrix
