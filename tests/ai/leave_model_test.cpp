// The model behind the values of leaves seldom or never seen: it carries
// what the observed leaves say of duplicates and of a rack's balance over
// to the others, which the sum of their tiles' values cannot.
#include <gtest/gtest.h>

#include <string>

#include "mobrix/ai/leave_table.h"

namespace mobrix {
namespace {

// Every single tile worth nothing; a vowel with a consonant worth 5, two
// consonants -5, and the consonant pairs SS and TT -10.
LeaveRecords BalancedRecords() {
  LeaveRecords r;
  r.observations.push_back({"-", 30, 5000});
  for (char c = 'A'; c <= 'Z'; ++c) r.observations.push_back({std::string(1, c), 30, 1000});
  for (const char* pair : {"AB", "CE", "DI", "FO", "GU", "AH", "EL", "IM", "NO", "PU"})
    r.observations.push_back({pair, 35, 500});
  for (const char* pair : {"BC", "DF", "GH", "LM", "NP", "CD", "FG", "HL", "MN", "BP"})
    r.observations.push_back({pair, 25, 500});
  for (const char* pair : {"SS", "TT"}) r.observations.push_back({pair, 20, 500});
  return r;
}

TEST(LeaveModelTest, UnseenLeavesTakeTheBalanceAndTheDuplicatesOfTheSeenOnes) {
  const LeaveTable table(BalancedRecords());
  EXPECT_NEAR(table.Value("AB"), 5, 0.5);    // seen often: its own mean
  EXPECT_GT(table.Value("AK"), 3);           // never seen: a vowel and a consonant
  EXPECT_LT(table.Value("JK"), -3);          // never seen: two consonants
  EXPECT_LT(table.Value("RR"), table.Value("RV") - 2);  // and a duplicate on top
  EXPECT_NEAR(table.Value("K"), 0, 0.5);
}

}  // namespace
}  // namespace mobrix
