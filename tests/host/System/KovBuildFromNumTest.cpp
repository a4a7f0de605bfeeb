// Number formatting of both string classes: printf's output for the formats the commands use,
// and a refusal, not undefined behaviour, for a format that does not fit the number.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "KovString.h"
#include "KovUnicodeString.h"

namespace {

// Formats numbers through BuildFromNum in the narrow and the wide string and compares both the
// text and the returned length. ExpectFormats carries a Row through both classes, so one expected
// text serves the two. Formats that do not take exactly one number of the given kind must return
// -1 and leave the previous text in place.
struct Row {
  const char* format;
  std::string expected;
};

// T comes from the first argument alone, so a literal keeps its own type: 3 goes in as int,
// 4294967295u as unsigned, 0.25f as float.
template <class T>
void ExpectFormats(T value, const Row& row) {
  SCOPED_TRACE(testing::Message() << "format " << row.format << ", value " << value);
  KovString narrow;
  const int narrowLength = narrow.BuildFromNum(value, row.format);
  EXPECT_EQ(narrow, row.expected);
  EXPECT_EQ(narrowLength, static_cast<int>(row.expected.size()));
  KovUnicodeString wide;
  const int wideLength = wide.BuildFromNum(value, row.format);
  EXPECT_EQ(wide, row.expected);
  // The wide length counts characters, so it is checked against the string's own count, not the
  // UTF-8 size of expected.
  EXPECT_EQ(wideLength, wide.GetLengthInChar());
}

TEST(KovBuildFromNumTest, IntegersFormatAsPrintfWould) {
  ExpectFormats(3, {".n%d", ".n3"});
  ExpectFormats(-42, {"%i", "-42"});
  ExpectFormats(7, {"%ux", "7x"});
  ExpectFormats(-1, {"%u", "4294967295"});  // the int's own 32 bits, seen unsigned
  ExpectFormats(4294967295u, {"%d", "-1"});
  ExpectFormats(255, {"%x", "ff"});
  // The width of 8 includes the 0X prefix, leaving six digits: 0000FF.
  ExpectFormats(255, {"%#08X", "0X0000FF"});
  ExpectFormats(8, {"%o", "10"});
  ExpectFormats(5, {"[%-4d]", "[5   ]"});
  ExpectFormats(std::size_t{12}, {"%lu items", "12 items"});
  ExpectFormats(-9000000000LL, {"%lld", "-9000000000"});
  ExpectFormats(static_cast<short>(-2), {"%u", "4294967294"});  // promoted to int first
  ExpectFormats(50, {"%d%%", "50%"});
}

TEST(KovBuildFromNumTest, FloatingPointFormatsAsPrintfWould) {
  ExpectFormats(3.5, {"%.2f", "3.50"});
  ExpectFormats(2.0, {"%le", "2.000000e+00"});
  // 12.3 takes four of the six columns, so two spaces lead.
  ExpectFormats(12.34, {"%6.1f mm", "  12.3 mm"});
  ExpectFormats(0.25f, {"%g", "0.25"});
  ExpectFormats(-0.5, {"%+.1f%%", "-0.5%"});
}

TEST(KovBuildFromNumTest, DefaultFormatsFollowTheNumber) {
  KovString text;
  text.BuildFromNum(17);
  EXPECT_EQ(text, "17");
  text.BuildFromNum(17u);
  EXPECT_EQ(text, "17");
  text.BuildFromNum(1.5);
  EXPECT_EQ(text, "1.5");
}

TEST(KovBuildFromNumTest, UnfitFormatsAreRefusedAndLeaveTheText) {
  // %*d would need a second argument for the width, and %n a pointer to write to.
  const char* const integerRefusals[] = {"%s",  "%d and %d", "no conversion", "%f", "%", "50%",
                                         "%*d", "%n",        nullptr};
  for (const char* format : integerRefusals) {
    SCOPED_TRACE(format != nullptr ? format : "null");
    KovString narrow("unchanged");
    EXPECT_EQ(narrow.BuildFromNum(3, format), -1);
    EXPECT_EQ(narrow, "unchanged");
    KovUnicodeString wide("unchanged");
    EXPECT_EQ(wide.BuildFromNum(3, format), -1);
    EXPECT_EQ(wide, "unchanged");
  }
  KovString narrow("unchanged");
  EXPECT_EQ(narrow.BuildFromNum(2.5, "%d"), -1);
  EXPECT_EQ(narrow, "unchanged");
}

TEST(KovBuildFromNumTest, WideFormatsFromCatalogTextKeepTheirCharacters) {
  const KovUnicodeString format = KovUnicodeString(L"Nœud Δ") + ".n%d";
  KovUnicodeString label;
  // The six characters of Nœud Δ plus .n3 make 9; counted as UTF-8 bytes it would be 11.
  EXPECT_EQ(label.BuildFromNum(3, format), 9);
  EXPECT_EQ(label, L"Nœud Δ.n3");
}

}  // namespace
