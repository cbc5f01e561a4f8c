// The generator's writer on a device that refuses the data: every file is
// reported, and none is left behind empty or cut. /dev/full accepts the
// open and fails the write when the data is flushed, as a full disk does.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <filesystem>
#include <string>
#include <vector>

#include "catalogue.h"
#include "output.h"

namespace mobrix::assets {
namespace {

namespace fs = std::filesystem;

const fs::path kFull = "/dev/full";

class FullDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(kFull)) GTEST_SKIP() << "no /dev/full on this system";
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::path(::testing::TempDir()) / "mobrix_assets" / info->name();
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Every file under the folder, by path relative to it.
  std::vector<std::string> Files() const {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(dir_))
      if (!entry.is_directory()) files.push_back(fs::relative(entry.path(), dir_).string());
    return files;
  }
  // Makes each of `files` lead to the full device.
  void FillUp(const std::vector<std::string>& files) const {
    for (const std::string& f : files) {
      fs::remove(dir_ / f);
      fs::create_symlink(kFull, dir_ / f);
    }
  }

  fs::path dir_;
};

struct WriteCase {
  const char* name;
  const char* file;
  void (*write)(Output&, const std::string&);
};
void PrintTo(const WriteCase& c, std::ostream* out) { *out << c.name; }

class FullDiskWrite : public FullDisk, public ::testing::WithParamInterface<WriteCase> {};

TEST_P(FullDiskWrite, IsReportedAndLeavesNoFile) {
  const std::string file = GetParam().file;
  FillUp({file});
  Output out(dir_);
  ::testing::internal::CaptureStderr();
  GetParam().write(out, file);
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(out.Failed());
  EXPECT_NE(said.find("cannot write " + (dir_ / file).string() + ": "), std::string::npos) << said;
  EXPECT_FALSE(fs::exists(fs::symlink_status(dir_ / file)));
}

TEST_P(FullDiskWrite, WritesTheWholeFileWhenThereIsRoom) {
  const std::string file = GetParam().file;
  Output out(dir_);
  GetParam().write(out, file);
  EXPECT_FALSE(out.Failed());
  EXPECT_GT(fs::file_size(dir_ / file), 8u);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, FullDiskWrite,
    ::testing::Values(WriteCase{"Picture", "square.bmp",
                                [](Output& o, const std::string& f) { o.Picture(f, QImage(8, 8, QImage::Format_RGB32)); }},
                      WriteCase{"Text", "set.set", [](Output& o, const std::string& f) { o.Text(f, "Classic set\n"); }},
                      WriteCase{"Sound", "tick.wav", [](Output& o, const std::string& f) { o.Sound(f, Signal(0.01)); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Every file of the run-time tree: written once into a fresh folder, then
// again with each of them on the full device.
TEST_F(FullDisk, EveryGeneratedFileIsReported) {
  const auto writeAll = [](Output& out) {
    WriteBoardImages(out);
    WriteTextures(out);
    WriteWindowImages(out, QStringLiteral("1.32"));
    WriteSounds(out);
  };
  Output first(dir_);
  writeAll(first);
  ASSERT_FALSE(first.Failed());
  const std::vector<std::string> files = Files();
  ASSERT_GT(files.size(), 30u);
  FillUp(files);
  Output second(dir_);
  ::testing::internal::CaptureStderr();
  writeAll(second);
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(second.Failed());
  for (const std::string& f : files) EXPECT_NE(said.find("cannot write " + (dir_ / f).string() + ":"), std::string::npos) << f;
  EXPECT_EQ(Files(), std::vector<std::string>{}) << "left behind";
}

}  // namespace
}  // namespace mobrix::assets

int main(int argc, char** argv) {
  // Text needs a GUI application for its fonts.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
