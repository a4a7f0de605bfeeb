// The view-type table read both ways, and the command argument it is chosen by.
#include <gtest/gtest.h>

#include "KovTPSViewTypeTable.h"

namespace {

// Checks that the argument text, stored type, kind, creation type and preference of a view type
// convert into one another consistently. The stored type is the hub: each conversion starts from
// it or leads to it. One parameterized test walks the known rows, and a second covers values
// outside them.
struct Row {
  const char* argument;
  int stored, kind, creation, preference;
};

class ViewTypeTableTest : public ::testing::TestWithParam<Row> {};

TEST_P(ViewTypeTableTest, EveryNumberingLeadsToTheSameRow) {
  const Row& r = GetParam();
  KovString argument(r.argument);
  EXPECT_EQ(kovlib::StoredTypeFromArgument(&argument), r.stored);
  EXPECT_EQ(kovlib::CreationTypeFromStored(r.stored), r.creation);
  // No row uses -1, so a conversion that returns S_OK without writing its first result is caught.
  int kind = -1, stored = -1, preference = -1;
  ASSERT_EQ(kovlib::ViewKindFromStored(r.stored, kind), S_OK);
  EXPECT_EQ(kind, r.kind);
  ASSERT_EQ(kovlib::StoredFromViewKind(r.kind, stored), S_OK);
  EXPECT_EQ(stored, r.stored);
  ASSERT_EQ(kovlib::PreferenceFromStored(r.stored, preference), S_OK);
  EXPECT_EQ(preference, r.preference);
  ASSERT_EQ(kovlib::StoredFromPreference(r.preference, stored), S_OK);
  EXPECT_EQ(stored, r.stored);
  EXPECT_STREQ(kovlib::ArgumentFromStored(r.stored), r.argument);
}

// Reading the section row: "SectionView" gives stored type 9, which gives kind 1, creation type 8
// and preference 2.
INSTANTIATE_TEST_SUITE_P(Rows, ViewTypeTableTest,
                         ::testing::Values(Row{"FrontView", 1, 0, 7, 1},
                                           Row{"SectionView", 9, 1, 8, 2},
                                           Row{"SectionCut", 10, 2, 9, 3},
                                           Row{"AxonometricView", 16, 3, 6, 4}),
                         [](const auto& info) { return std::string(info.param.argument); });

TEST(ViewTypeTableTest, OutsideTheTableAFrontViewOrAFailure) {
  KovString other("TopView"), empty("");
  EXPECT_EQ(kovlib::StoredTypeFromArgument(nullptr), 1);
  EXPECT_EQ(kovlib::StoredTypeFromArgument(&other), 1);
  EXPECT_EQ(kovlib::StoredTypeFromArgument(&empty), 1);
  for (int stored : {0, 2, 3, 6, 11, 17}) {
    // Only the creation type falls back to the front view's 7; the other conversions report
    // failure.
    EXPECT_EQ(kovlib::CreationTypeFromStored(stored), 7) << stored;
    // Preset to 42 to show that a failed conversion leaves its output untouched.
    int kind = 42, preference = 42;
    EXPECT_EQ(kovlib::ViewKindFromStored(stored, kind), E_FAIL) << stored;
    EXPECT_EQ(kind, 42);
    EXPECT_EQ(kovlib::PreferenceFromStored(stored, preference), E_FAIL) << stored;
    EXPECT_EQ(kovlib::ArgumentFromStored(stored), nullptr);
  }
  int stored = 42;
  // Just outside the rows: kinds run from 0 to 3 and preferences from 1 to 4.
  EXPECT_EQ(kovlib::StoredFromViewKind(4, stored), E_FAIL);
  EXPECT_EQ(kovlib::StoredFromPreference(0, stored), E_FAIL);
  EXPECT_EQ(stored, 42);
}

}  // namespace
