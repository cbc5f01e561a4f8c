/*
 * Reads plain word lists line by line, rejecting any line that is not a short enough run of a to z
 * with its line number. It also lists every word of a loaded graph by a depth-first walk from the
 * root list, sorting each sibling list by letter so that the output comes out alphabetical.
 */
#include "mobrix/dictionary/word_list.h"

#include <algorithm>

namespace mobrix {

namespace {

std::string Printable(const std::string& line) {
  std::string out;
  for (unsigned char c : line.substr(0, 40)) {
    if (c >= 0x20 && c < 0x7F) {
      out += static_cast<char>(c);
    } else {
      // A control or non-ASCII byte such as 0x09 becomes the four characters \x09, so a bad line
      // stays readable in the message.
      static const char kHex[] = "0123456789abcdef";
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return line.size() > 40 ? out + "..." : out;
}

void CheckWord(const std::string& word, std::size_t lineNumber, std::size_t maxLength) {
  // The character test comes first, so a long line holding a bad byte is reported for the byte.
  auto bad = std::find_if(word.begin(), word.end(), [](char c) { return c < 'a' || c > 'z'; });
  if (bad != word.end())
    throw WordListError(lineNumber, "\"" + Printable(word) + "\" holds a character other than a to z");
  if (word.size() > maxLength)
    throw WordListError(lineNumber, "\"" + Printable(word) + "\" has " + std::to_string(word.size()) +
                                        " letters, more than " + std::to_string(maxLength));
}

void Walk(const TScrabbleDictionary& d, std::uint32_t list, std::string& prefix, std::size_t maxLength,
          std::vector<std::string>& out) {
  // A list of 0 means the entry has no children; stopping at maxLength letters also caps the
  // recursion depth.
  if (list == 0 || prefix.size() >= maxLength) return;
  std::vector<std::uint32_t> entries;
  for (std::uint32_t n = list;; ++n) {
    entries.push_back(d.Nodes()[n]);
    if (node::LastSibling(d.Nodes()[n])) break;
  }
  // Sibling lists need not be stored in letter order; sorting them yields alphabetical output.
  std::sort(entries.begin(), entries.end(),
            [](std::uint32_t a, std::uint32_t b) { return node::Letter(a) < node::Letter(b); });
  for (std::uint32_t e : entries) {
    prefix.push_back(static_cast<char>(node::Letter(e)));
    if (node::EndOfWord(e)) out.push_back(prefix);
    Walk(d, node::Child(e), prefix, maxLength, out);
    prefix.pop_back();
  }
}

}  // namespace

std::vector<std::string> ReadWordList(std::istream& in, std::size_t maxLength) {
  std::vector<std::string> words;
  std::string line;
  // Blank lines are counted too, so a reported number matches the line in the file.
  for (std::size_t lineNumber = 1; std::getline(in, line); ++lineNumber) {
    // Lets files with CRLF line endings be read as plain lines.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    CheckWord(line, lineNumber, maxLength);
    words.push_back(line);
  }
  return words;
}

std::vector<std::string> ListWords(const TScrabbleDictionary& dictionary, std::size_t maxLength) {
  std::vector<std::string> words;
  std::string prefix;
  Walk(dictionary, dictionary.Root(), prefix, maxLength, words);
  return words;
}

}  // namespace mobrix
