// Lookups run in the move generator's innermost loop: they must not touch
// the heap. This program counts every allocation made while they run.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "mobrix/dictionary/dictionary.h"
#include "mobrix/dictionary/graph_builder.h"

namespace {
std::atomic<long> allocations{0};
}

void* operator new(std::size_t size) {
  ++allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace mobrix {
namespace {

TEST(LookupAllocation, LookupsAllocateNothing) {
  TScrabbleDictionary d(BuildWordGraph({"cat", "cats", "dog", "doge", "zebra"}));
  const std::string words[] = {"cat", "cats", "ca", "dogs", "zebras", "", "q", std::string(255, 'z')};
  const long before = allocations.load();
  int found = 0;
  for (int round = 0; round < 100; ++round)
    for (const std::string& w : words) found += d.Lookup(w) + d.PrefixFound;
  EXPECT_EQ(allocations.load(), before);
  EXPECT_GT(found, 0);
}

}  // namespace
}  // namespace mobrix
