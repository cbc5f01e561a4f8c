/*
 * Carries each generated file from memory to disk under the root folder. Prepare builds the path
 * and its folders, the public writers encode the content, and Write stores the bytes or deletes
 * the file. Every problem goes through Fail, which prints a message and sets the flag that Failed
 * returns, so the later files are still attempted after an error.
 */
#include "output.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageWriter>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <system_error>

namespace mobrix::assets {

std::filesystem::path Output::Prepare(const std::string& relative) {
  std::filesystem::path path = root_ / relative;
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  // A folder that cannot be made is only reported; the path is still returned, and the write that
  // follows fails and reports as well.
  if (ec) Fail("cannot create " + path.parent_path().string() + ": " + ec.message());
  return path;
}

void Output::Fail(const std::string& message) {
  std::cerr << "mobrix-assets: " << message << "\n";
  failed_ = true;
}

void Output::Write(const std::filesystem::path& path, std::string_view bytes) {
  // errno is cleared first so that a stale value from an earlier call is not given as the reason
  // for this failure.
  errno = 0;
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (file) file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffer: a full disk often shows only here.
  file.close();
  if (file) return;
  const std::string why = errno != 0 ? std::strerror(errno) : "write error";
  std::error_code ec;
  std::filesystem::remove(path, ec);
  Fail("cannot write " + path.string() + ": " + why);
}

void Output::Picture(const std::string& relative, const QImage& image) {
  std::filesystem::path path = Prepare(relative);
  // The game reads these as plain 24-bit bitmaps: no alpha channel.
  QImage opaque = image.convertToFormat(QImage::Format_RGB32);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // The format follows the file name, as QImage::save does.
  const std::string suffix = path.extension().string();
  // An extension such as ".bmp" drops its dot to become the writer format "bmp"; a name with no
  // extension is written as BMP.
  QImageWriter writer(&buffer, QByteArray::fromStdString(suffix.empty() ? "bmp" : suffix.substr(1)));
  if (!writer.write(opaque)) {
    Fail("cannot encode " + path.string() + ": " + writer.errorString().toStdString());
    return;
  }
  Write(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

void Output::Text(const std::string& relative, const std::string& text) { Write(Prepare(relative), text); }

void Output::Sound(const std::string& relative, const Signal& signal) { Write(Prepare(relative), WaveFile(signal)); }

}  // namespace mobrix::assets
