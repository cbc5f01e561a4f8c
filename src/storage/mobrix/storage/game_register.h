// A game register: a file of 8-byte start times, one per game, appended
// at the end; used for the challenges taken up on this computer and the
// games whose score was published.
#pragma once

#include <filesystem>
#include <string>

namespace mobrix {

class GameRegister {
 public:
  explicit GameRegister(std::filesystem::path file) : file_(std::move(file)) {}
  const std::filesystem::path& File() const { return file_; }
  // False when the file does not exist. A trailing piece shorter than a
  // stamp is ignored.
  bool Contains(double stamp) const;
  // Appends the stamp, creating the file and its folder when missing.
  // Returns an empty string, or why it could not.
  std::string Add(double stamp) const;

 private:
  std::filesystem::path file_;
};

// The registers of this user: "pj.pjl" (challenges taken up) and "pj.pjp"
// (published games) in the user's data folder.
std::filesystem::path UserDataFolder();
GameRegister ChallengeRegister();
GameRegister PublishedRegister();

}  // namespace mobrix
