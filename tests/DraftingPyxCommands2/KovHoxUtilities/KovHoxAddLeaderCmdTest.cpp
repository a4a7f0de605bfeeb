// The leader end symbol of the current drafting style.
#include <gtest/gtest.h>

#include "KovDrwAnnotationServices.h"
#include "KovHostTest.h"
#include "KovHoxAddLeaderCmd.h"

namespace {

// Checks GetStyleLeaderSymbol through its status and its output argument, first on a style that
// answers and then on a table of failures. Each test presets the output with -1, so that a value
// left untouched can be told from one that was written.
class StyleLeaderSymbolTest : public kovtest::HostTest {};

TEST_F(StyleLeaderSymbolTest, TheTextStylesLeaderSymbolIsRead) {
  int symbol = -1;
  EXPECT_EQ(KovHoxAddLeaderCmd::GetStyleLeaderSymbol(KovUnicodeString("Text"), symbol), S_OK);
  EXPECT_EQ(symbol, 1);
  // Replacing the style between two calls shows that the symbol is read anew: Dot gives 3 where
  // the first read gave 1.
  kovhost::SetCurrentStyle("Text", {{"Leader.Symbol", "Dot"}});
  EXPECT_EQ(KovHoxAddLeaderCmd::GetStyleLeaderSymbol(KovUnicodeString("Text"), symbol), S_OK);
  EXPECT_EQ(symbol, 3);
}

struct FailureCase {
  const char* name;
  const char* styleType;
  bool removeStyle;
  bool removeAttribute;
  // Expected GetCurrentStyle calls: 0 for the empty type, which has to fail before the style is
  // asked for, and 1 for the other two cases.
  int styleRequests;
};

class StyleLeaderSymbolFailureTest : public kovtest::HostTest,
                                     public ::testing::WithParamInterface<FailureCase> {};

TEST_P(StyleLeaderSymbolFailureTest, AFailureKeepsTheCallersPreset) {
  const FailureCase& c = GetParam();
  if (c.removeStyle) Script().Answer("KovDrwAnnotationServices::GetCurrentStyle").Status(E_FAIL);
  if (c.removeAttribute) kovhost::SetCurrentStyle("Text", {{"Font", "Sans"}});
  int symbol = -1;
  EXPECT_EQ(KovHoxAddLeaderCmd::GetStyleLeaderSymbol(KovUnicodeString(c.styleType), symbol),
            E_FAIL);
  EXPECT_EQ(symbol, -1);
  EXPECT_EQ(Journal().Count("KovDrwAnnotationServices::GetCurrentStyle*"), c.styleRequests);
}

INSTANTIATE_TEST_SUITE_P(Cases, StyleLeaderSymbolFailureTest,
                         ::testing::Values(FailureCase{"EmptyType", "", false, false, 0},
                                           FailureCase{"MissingStyle", "Text", true, false, 1},
                                           FailureCase{"UnreadableAttribute", "Text", false, true,
                                                       1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
