#include "output.h"

#include <fstream>
#include <iostream>
#include <system_error>

namespace mobrix::assets {

std::filesystem::path Output::Prepare(const std::string& relative) {
  std::filesystem::path path = root_ / relative;
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  if (ec) Fail("cannot create " + path.parent_path().string() + ": " + ec.message());
  return path;
}

void Output::Fail(const std::string& message) {
  std::cerr << "mobrix-assets: " << message << "\n";
  failed_ = true;
}

void Output::Picture(const std::string& relative, const QImage& image) {
  std::filesystem::path path = Prepare(relative);
  // The game reads these as plain 24-bit bitmaps: no alpha channel.
  QImage opaque = image.convertToFormat(QImage::Format_RGB32);
  if (!opaque.save(QString::fromStdString(path.string()))) Fail("cannot write " + path.string());
}

void Output::Text(const std::string& relative, const std::string& text) {
  std::filesystem::path path = Prepare(relative);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << text;
  if (!file) Fail("cannot write " + path.string());
}

void Output::Sound(const std::string& relative, const Signal& signal) {
  std::string error;
  if (!WriteWave(Prepare(relative), signal, error)) Fail(error);
}

}  // namespace mobrix::assets
