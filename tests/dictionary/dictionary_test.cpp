#include <gtest/gtest.h>

#include "mobrix/dictionary/dictionary.h"
#include "mobrix/dictionary/graph_builder.h"

namespace mobrix {
namespace {

TEST(WordGraph, BuiltGraphFindsItsWordsAndPrefixes) {
  TScrabbleDictionary d(BuildWordGraph({"car", "cars", "cat", "a", "bat"}));
  EXPECT_TRUE(d.Lookup("car"));
  EXPECT_TRUE(d.Lookup("cars"));
  EXPECT_TRUE(d.Lookup("a"));
  EXPECT_FALSE(d.Lookup("ca"));
  EXPECT_TRUE(d.PrefixFound);
  EXPECT_FALSE(d.Lookup("cab"));
  EXPECT_FALSE(d.PrefixFound);
  EXPECT_FALSE(d.Lookup("b"));
  EXPECT_TRUE(d.PrefixFound);
  EXPECT_FALSE(d.Lookup(""));
  EXPECT_FALSE(d.PrefixFound);
  EXPECT_FALSE(d.Lookup("carse"));
  EXPECT_FALSE(d.Lookup("z"));
  EXPECT_FALSE(d.PrefixFound);
}

}  // namespace
}  // namespace mobrix
