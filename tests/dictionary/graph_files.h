// Hand-made word graphs and scratch files for the dictionary tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "mobrix/dictionary/dictionary.h"

namespace mobrix::testing {

// One node: letter, end-of-word and last-sibling bits, first child.
inline std::uint32_t Node(char letter, bool endOfWord, bool lastSibling, std::uint32_t child = 0) {
  // Casting through uint8_t keeps a char above 127 from sign-extending into the flag and child
  // bits.
  return static_cast<std::uint8_t>(letter) | (endOfWord ? node::kEndOfWord : 0) |
         (lastSibling ? node::kLastSibling : 0) | (child << node::kChildShift);
}

// A fresh folder under the test temporary directory, removed afterwards.
class ScratchDir : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder is named after the suite and the test, so each test gets its own.
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::path(::testing::TempDir()) / "mobrix_dictionary" /
           (std::string(info->test_suite_name()) + "." + info->name());
    // Removing first clears whatever an earlier run left at the same path.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::filesystem::path WriteBytes(const std::filesystem::path& relative, const std::vector<std::uint8_t>& bytes) {
    const auto path = dir_ / relative;
    std::filesystem::create_directories(path.parent_path());
    // The temporary ofstream closes at the end of the statement, so the file is complete before
    // its path is returned.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
    return path;
  }
  std::filesystem::path WriteGraph(const std::filesystem::path& relative, const std::vector<std::uint32_t>& nodes) {
    // Encode writes each entry as 4 big-endian bytes, the layout the loader reads.
    return WriteBytes(relative, TScrabbleDictionary::Encode(nodes));
  }

  std::filesystem::path dir_;
};

}  // namespace mobrix::testing
