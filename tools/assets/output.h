// Writes the generated files under the output folder, creating folders as
// needed, and remembers whether anything failed. Every file is encoded in
// memory first and written in one go; a write that fails, even only when
// the file is flushed and closed (a full disk), is reported and the partial
// file removed, so that no empty or cut file is left for the game to read.
#pragma once

#include <QImage>
#include <QString>
#include <filesystem>
#include <string>
#include <string_view>

#include "wave.h"

namespace mobrix::assets {

class Output {
 public:
  explicit Output(std::filesystem::path root) : root_(std::move(root)) {}
  void Picture(const std::string& relative, const QImage& image);
  void Text(const std::string& relative, const std::string& text);
  void Sound(const std::string& relative, const Signal& signal);
  bool Failed() const { return failed_; }
  const std::filesystem::path& Root() const { return root_; }

 private:
  std::filesystem::path Prepare(const std::string& relative);
  void Write(const std::filesystem::path& path, std::string_view bytes);
  void Fail(const std::string& message);
  std::filesystem::path root_;
  bool failed_ = false;
};

}  // namespace mobrix::assets
