// Writes the generated files under the output folder, creating folders as
// needed, and remembers whether anything failed.
#pragma once

#include <QImage>
#include <QString>
#include <filesystem>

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
  void Fail(const std::string& message);
  std::filesystem::path root_;
  bool failed_ = false;
};

}  // namespace mobrix::assets
