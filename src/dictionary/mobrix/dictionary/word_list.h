// Plain word lists, one word a line, as the dictionary builder reads them,
// and the listing of every word a graph holds.
#pragma once

#include <cstddef>
#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

#include "mobrix/dictionary/dictionary.h"

namespace mobrix {

class WordListError : public std::runtime_error {
 public:
  WordListError(std::size_t line, const std::string& what)
      : std::runtime_error("line " + std::to_string(line) + ": " + what), Line(line) {}
  std::size_t Line;
};

// Reads words of lowercase letters a to z, one a line; a carriage return at
// the end of a line and blank lines are ignored. A line with any other
// character, or with more than maxLength letters, throws WordListError with
// its line number.
std::vector<std::string> ReadWordList(std::istream& in, std::size_t maxLength = kMaxBoardWordLength);

// Every word of the graph in alphabetical order of its letter bytes, up to
// maxLength letters. The loader's checks bound the walk.
std::vector<std::string> ListWords(const TScrabbleDictionary& dictionary,
                                   std::size_t maxLength = kMaxBoardWordLength);

}  // namespace mobrix
