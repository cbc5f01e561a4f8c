// The search's form of a dictionary, stored in a file beside it.
//
// Converting a large word graph into a SearchGraph costs a fresh process a
// quarter of a second or more, most of it spent obtaining memory; the build
// therefore writes the converted tables of each shipped dictionary next to
// it ("<name>.mbs"), and the game reads them back in a few milliseconds.
// The file is outside data like any other: it is read whole into memory
// (never mapped, so that nothing can change under the search) and used only
// when its header, its size, its checksum, the identity of the dictionary it
// was made from and every index it holds are sound. Otherwise the dictionary
// is converted as before.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "mobrix/ai/search_graph.h"
#include "mobrix/dictionary/dictionary.h"

namespace mobrix {

// The stored form that goes with a dictionary file: the same path with ".mbs".
std::filesystem::path SearchFormPath(const std::filesystem::path& dictionaryFile);

// The bytes of the stored form of `graph`, converted from `dictionary`.
std::vector<std::uint8_t> EncodeSearchForm(const SearchGraph& graph, const TScrabbleDictionary& dictionary);
// Writes them to `path` through a ".part" file renamed once complete;
// std::runtime_error with a message when it cannot.
void WriteSearchForm(const SearchGraph& graph, const TScrabbleDictionary& dictionary,
                     const std::filesystem::path& path);

// The graph stored at `path` for `dictionary`, or nothing, with the reason
// in `refusal`, when the file is missing, unreadable, damaged, of another
// version or made from another dictionary.
std::shared_ptr<const SearchGraph> ReadSearchForm(const TScrabbleDictionary& dictionary,
                                                  const std::filesystem::path& path, std::string& refusal);

// The search graph of `dictionary`: read from the stored form at `form`
// when it is sound, converted otherwise. `read`, if given, tells which.
std::shared_ptr<const SearchGraph> LoadSearchGraph(const TScrabbleDictionary& dictionary,
                                                   const std::filesystem::path& form, bool* read = nullptr);

// Makes the checksum of stored-form bytes whose tables were changed match
// again, so that tests can reach the checks behind it.
void ResealSearchForm(std::span<std::uint8_t> bytes);

}  // namespace mobrix
