// The narrow string: construction, comparison, concatenation, slicing and case mapping of
// UTF-8 bytes, positions counted in bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "KovString.h"
#include "KovUnicodeString.h"

namespace {

// Pins down the narrow string's behaviour through small tables and direct calls. Null, empty and
// default-built strings count as one value, and a null pointer gives that value even when a length
// comes with it. SubString, Strip and operator+ answer a new string and leave the original as it
// was, while Append, += and the case mappings change the string itself. Positions and lengths are
// in bytes, which matters once the text leaves ASCII.
TEST(KovStringTest, NullAndEmptyAreTheSame) {
  EXPECT_TRUE(KovString().IsNull());
  EXPECT_TRUE(KovString("").IsNull());
  EXPECT_TRUE(KovString(static_cast<const char*>(nullptr)).IsNull());
  EXPECT_TRUE(KovString(nullptr, 5).IsNull());
  EXPECT_FALSE(KovString(" ").IsNull());
  EXPECT_STREQ(KovString().CastToCharPtr(), "");
}

TEST(KovStringTest, BuildsFromBytesWithALength) {
  const KovString prefix("WithoutLeader", 7);
  EXPECT_EQ(prefix, "Without");
  EXPECT_EQ(prefix.GetLengthInChar(), 7);
  EXPECT_EQ(KovString(std::string("ParallelOnScreen")), "ParallelOnScreen");
  // Lengths count bytes: two for the accented letter.
  EXPECT_EQ(KovString("é").GetLengthInChar(), 2);
}

TEST(KovStringTest, CompareAnswersTheSignOfTheOrder) {
  struct Case {
    const char* left;
    const char* right;
    int sign;
  };
  const Case cases[] = {
      {"ISO", "ISO", 0}, {"ASME", "ISO", -1}, {"ISO", "ASME", 1}, {"", "a", -1},
      {"ab", "a", 1},    {"Z", "a", -1},  // upper case sorts first, byte by byte
      {"z", "é", -1},  // bytes compare unsigned: a UTF-8 lead byte is above ASCII
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.left) + " vs " + c.right);
    const KovString left(c.left), right(c.right);
    // Compare must answer exactly -1, 0 or 1, and the operators must agree with it. For z against
    // é the first bytes are 0x7A and 0xC3; read as an 8-bit signed char, 0xC3 would be negative
    // and sort first.
    EXPECT_EQ(left.Compare(right), c.sign);
    EXPECT_EQ(left == right, c.sign == 0);
    EXPECT_EQ(left != right, c.sign != 0);
    EXPECT_EQ(left < right, c.sign < 0);
  }
}

TEST(KovStringTest, ComparesWithCStringsOnEitherSide) {
  const KovString argument("WithoutLeader");
  EXPECT_TRUE(argument == "WithoutLeader");
  EXPECT_TRUE("WithoutLeader" == argument);
  EXPECT_TRUE(argument != "ParallelOnScreen");
}

TEST(KovStringTest, SortsWithTheStandardLibrary) {
  std::vector<KovString> names{"SectionView", "AxonometricView", "FrontView", "SectionCut"};
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names,
            (std::vector<KovString>{"AxonometricView", "FrontView", "SectionCut", "SectionView"}));
}

TEST(KovStringTest, ConcatenatesWithPlusAndAppend) {
  KovString key("KovTPSCmdCreateExtractionView");
  const KovString prompt = key + ".Sketcher" + ".Message";
  EXPECT_EQ(prompt, "KovTPSCmdCreateExtractionView.Sketcher.Message");
  EXPECT_EQ(key, "KovTPSCmdCreateExtractionView");  // + leaves its operands alone

  KovString text("3");
  text += "x";
  // Append answers the string itself, so the second call extends text; on a copy, mm would be
  // lost.
  text.Append(" ").Append("mm");
  EXPECT_EQ(text, "3x mm");
  EXPECT_EQ("<" + text + ">", "<3x mm>");
  // Appending a string to itself must read the old five bytes even if the buffer has to grow.
  text += text;
  EXPECT_EQ(text, "3x mm3x mm");
}

TEST(KovStringTest, SubStringClipsToTheString) {
  struct Case {
    int start;
    int length;
    const char* expected;
  };
  // A start of 3 with length 100 is cut to the ten bytes left. A start of -1 is not moved up to 0
  // but gives an empty string, as do a start at the end, 13, and a length of 0 or less.
  const Case cases[] = {{0, 3, "Kov"}, {3, 3, "TPS"}, {3, 100, "TPSCommand"},
                        {12, 1, "d"},  {13, 1, ""},   {-1, 2, ""},
                        {2, 0, ""},    {2, -1, ""}};
  const KovString text("KovTPSCommand");
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.start << "," << c.length);
    EXPECT_EQ(text.SubString(c.start, c.length), c.expected);
  }
}

TEST(KovStringTest, SearchAnswersTheZeroBasedPositionOrMinusOne) {
  struct Case {
    const char* what;
    int from;
    int expected;
  };
  // Positions are absolute, whatever the start: TTRS searched from 7 is at 16. Empty text is found
  // at the very end, 20, but not at 21, and a negative start finds nothing.
  const Case cases[] = {{"TTRS", 0, 6},  {"TTRS", 7, 16}, {"TTRS", 17, -1}, {"Node", 0, 11},
                        {"Edge", 0, -1}, {"Kov", 0, 0},   {"S", 17, 19},    {"", 20, 20},
                        {"", 21, -1},    {"TTRS", -1, -1}};
  const KovString text("KovMmrTTRS.Node.TTRS");
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.what << " from " << c.from);
    EXPECT_EQ(text.Search(c.what, c.from), c.expected);
  }
}

TEST(KovStringTest, StripTrimsWhiteSpaceAtTheChosenEnds) {
  const KovString text(" \t Text 1 \n");
  EXPECT_EQ(text.Strip(), "Text 1");
  EXPECT_EQ(text.Strip(KovStripLeading), "Text 1 \n");
  EXPECT_EQ(text.Strip(KovStripTrailing), " \t Text 1");
  EXPECT_TRUE(KovString(" \r\n\t ").Strip().IsNull());
  EXPECT_EQ(text, " \t Text 1 \n");  // Strip answers a copy
}

TEST(KovStringTest, CaseMappingFollowsUtf8AndKeepsInvalidBytes) {
  KovString extension("txt");
  extension.ToUpper();
  EXPECT_EQ(extension, "TXT");

  // É and é are two bytes each, so mapping single bytes as ASCII would leave them unchanged.
  KovString name("Élément Чертёж");
  name.ToLower();
  EXPECT_EQ(name, "élément чертёж");
  name.ToUpper();
  EXPECT_EQ(name, "ÉLÉMENT ЧЕРТЁЖ");

  // A stray continuation byte is no character: it passes through untouched.
  KovString broken("a\x80z");
  broken.ToUpper();
  EXPECT_EQ(broken, "A\x80Z");
}

TEST(KovStringTest, ConvertsToAndFromTheWideString) {
  const KovString narrow("Pièce ΔΣ");
  const KovUnicodeString wide(narrow);
  // Eleven bytes decode to eight characters, and encoding those restores the same bytes.
  EXPECT_EQ(wide, L"Pièce ΔΣ");
  EXPECT_EQ(KovString(wide), narrow);
}

}  // namespace
