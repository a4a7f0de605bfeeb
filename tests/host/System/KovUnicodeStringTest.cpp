// The wide string: one wchar_t per character, UTF-8 at its narrow edges. The round trips use
// text from several scripts and a character outside the Basic Multilingual Plane.
#include <gtest/gtest.h>

#include <cwchar>
#include <string>

#include "KovUnicodeString.h"

namespace {

// Latin with accents, Greek, Cyrillic, CJK and an emoji: 1- to 4-byte UTF-8 sequences.
constexpr const char* kMixedUtf8 = "Ébauche ΔΣ Чертёж 図面 😀";
// The same text as kMixedUtf8, so the two must convert into each other. It has 22 characters and
// 38 UTF-8 bytes; the 22 holds where one wchar_t can store the emoji, which a 16-bit wchar_t would
// split into a surrogate pair.
constexpr const wchar_t* kMixedWide = L"Ébauche ΔΣ Чертёж 図面 😀";

TEST(KovUnicodeStringTest, NarrowAndWideRoundTripNonAsciiText) {
  const KovUnicodeString fromNarrow(kMixedUtf8);
  EXPECT_EQ(fromNarrow, KovUnicodeString(kMixedWide));
  EXPECT_STREQ(fromNarrow.ConvertToChar(), kMixedUtf8);
  EXPECT_EQ(fromNarrow.GetLengthInChar(), static_cast<int>(std::wcslen(kMixedWide)));
  EXPECT_EQ(fromNarrow.GetLengthInChar(), 22);
  EXPECT_EQ(fromNarrow.GetLengthInByte(), static_cast<int>(std::string(kMixedUtf8).size()));

  KovUnicodeString built;
  built.BuildFromChar(kMixedUtf8);
  EXPECT_EQ(built, fromNarrow);
  EXPECT_EQ(KovString(built), KovString(kMixedUtf8));
}

TEST(KovUnicodeStringTest, BuildsFromNarrowBytesWithALength) {
  // The length counts bytes: five of them hold four characters here.
  const KovUnicodeString text("Pièce.1", 5);
  EXPECT_EQ(text, L"Pièc");
  EXPECT_TRUE(KovUnicodeString("abc", 0).IsNull());
  // The casts choose between the narrow and the wide pointer constructor.
  EXPECT_TRUE(KovUnicodeString(static_cast<const char*>(nullptr)).IsNull());
  EXPECT_TRUE(KovUnicodeString(static_cast<const wchar_t*>(nullptr)).IsNull());
  // For wide text the length counts characters, not bytes.
  EXPECT_EQ(KovUnicodeString(L"ISO-1101", 3), L"ISO");
}

TEST(KovUnicodeStringTest, InvalidUtf8BecomesReplacementCharacters) {
  struct Case {
    const char* bytes;
    const wchar_t* expected;
  };
  // In these rows each rejected byte gives its own U+FFFD: the three bytes of the encoded
  // surrogate become three. Decoding resumes at the next good byte, as the z after F4 90 80 80
  // shows.
  const Case cases[] = {
      {"a\xC3", L"a\uFFFD"},                                // sequence cut short
      {"\xC0\xAF", L"\uFFFD\uFFFD"},                        // overlong '/'
      {"\xED\xA0\x80", L"\uFFFD\uFFFD\uFFFD"},              // an encoded surrogate
      {"\xF4\x90\x80\x80z", L"\uFFFD\uFFFD\uFFFD\uFFFDz"},  // beyond U+10FFFF
      {"\x80x", L"\uFFFDx"},                                // a lone continuation byte
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(KovUnicodeString(c.bytes), KovUnicodeString(c.expected));
  }
}

TEST(KovUnicodeStringTest, CharactersOutsideUnicodeConvertToReplacementBytes) {
  // 0xD800 is a surrogate and 0x110000 lies just past the last code point, 0x10FFFF. Each is
  // written as EF BF BD, the UTF-8 form of U+FFFD, so the byte length is 1 + 3 + 3 = 7.
  const wchar_t text[] = {L'a', static_cast<wchar_t>(0xD800), static_cast<wchar_t>(0x110000),
                          L'\0'};
  const KovUnicodeString wide(text);
  EXPECT_STREQ(wide.ConvertToChar(), "a\xEF\xBF\xBD\xEF\xBF\xBD");
  EXPECT_EQ(wide.GetLengthInByte(), 7);
}

TEST(KovUnicodeStringTest, WideCopiesAreNullTerminatedAndExact) {
  const KovUnicodeString text(L"Δ1");
  wchar_t buffer[5] = {L'#', L'#', L'#', L'#', L'#'};
  text.ConvertToWChar(buffer);
  EXPECT_EQ(std::wstring(buffer), L"Δ1");
  EXPECT_EQ(buffer[3], L'#');  // length + 1 characters written, not one more

  // The copy is an array the caller owns and must free with delete[].
  wchar_t* copy = text.ConvertToWCharCopy();
  EXPECT_STREQ(copy, L"Δ1");
  delete[] copy;

  // An empty string still gives an allocated array holding the terminator, not a null pointer, so
  // callers can read and free it the same way.
  wchar_t* empty = KovUnicodeString().ConvertToWCharCopy();
  EXPECT_EQ(empty[0], L'\0');
  delete[] empty;
}

TEST(KovUnicodeStringTest, ConvertToCharFollowsChanges) {
  KovUnicodeString text("ISO");
  EXPECT_STREQ(text.ConvertToChar(), "ISO");
  // The narrow form has to be taken again after a change; text kept from the call above would
  // still say ISO.
  text += "-1101";
  EXPECT_STREQ(text.ConvertToChar(), "ISO-1101");
  const KovUnicodeString copy = text;
  text = "ASME";
  EXPECT_STREQ(copy.ConvertToChar(), "ISO-1101");
  EXPECT_STREQ(text.ConvertToChar(), "ASME");
}

TEST(KovUnicodeStringTest, CompareOrdersByCharacterCode) {
  struct Case {
    const wchar_t* left;
    const wchar_t* right;
    int sign;
  };
  const Case cases[] = {{L"ISO", L"ISO", 0}, {L"ASME", L"ISO", -1}, {L"b", L"a", 1},
                        {L"", L"a", -1},     {L"Z", L"a", -1},      {L"z", L"é", -1},
                        {L"é", L"😀", -1},    {L"abc", L"ab", 1}};
  for (const Case& c : cases) {
    const KovUnicodeString left(c.left), right(c.right);
    SCOPED_TRACE(left.ConvertToChar() + std::string(" vs ") + right.ConvertToChar());
    // The order follows code values: Z is 0x5A, a is 0x61, é is 0xE9 and the emoji 0x1F600. A
    // string that begins another sorts before it, so abc against ab gives 1.
    EXPECT_EQ(left.Compare(right), c.sign);
    EXPECT_EQ(left == right, c.sign == 0);
    EXPECT_EQ(left != right, c.sign != 0);
    EXPECT_EQ(left < right, c.sign < 0);
  }
  EXPECT_TRUE(KovUnicodeString(L"ISO") == "ISO");
  EXPECT_TRUE("ISO" == KovUnicodeString(L"ISO"));
}

TEST(KovUnicodeStringTest, ConcatenatesNarrowAndWideText) {
  KovUnicodeString label("Pyx");
  label += L"Δ";
  label.Append("-").Append(KovUnicodeString(L"1"));
  EXPECT_EQ(label, L"PyxΔ-1");
  EXPECT_EQ(label + " (copy)", L"PyxΔ-1 (copy)");
  EXPECT_EQ(L"<" + label + L">", L"<PyxΔ-1>");
}

TEST(KovUnicodeStringTest, SubStringSearchAndStripCountCharacters) {
  const KovUnicodeString text(L"  Чертёж.n3 ");
  // Two spaces and four letters come before ё, hence 6; in UTF-8 bytes it would be 10.
  EXPECT_EQ(text.Search(L"ё"), 6);
  EXPECT_EQ(text.Search(L".n"), 8);
  EXPECT_EQ(text.Search(L"ё", 7), -1);
  EXPECT_EQ(text.SubString(2, 6), L"Чертёж");
  EXPECT_EQ(text.SubString(8, 50), L".n3 ");
  EXPECT_TRUE(text.SubString(12, 1).IsNull());
  EXPECT_EQ(text.Strip(), L"Чертёж.n3");
  EXPECT_EQ(text.Strip(KovStripLeading), L"Чертёж.n3 ");
  EXPECT_EQ(text.Strip(KovStripTrailing), L"  Чертёж.n3");
}

TEST(KovUnicodeStringTest, CaseMappingCoversEuropeanScriptsWithoutTheLocale) {
  struct Case {
    const wchar_t* text;
    const wchar_t* upper;
    const wchar_t* lower;
  };
  // One fixed offset between cases would fail these rows: Ч and ч differ by 0x20 but Ё and ё by
  // 0x50, and ÿ at 0xFF has its capital at 0x178. Each character maps to a single character, so ß
  // stays as it is.
  const Case cases[] = {
      {L"Capture 1", L"CAPTURE 1", L"capture 1"},
      {L"Élan ÿ ×÷", L"ÉLAN Ÿ ×÷", L"élan ÿ ×÷"},  // × and ÷ are no letters
      {L"straße", L"STRAßE", L"straße"},           // ß has no single upper letter
      {L"Łódź Ĺĺ Źź", L"ŁÓDŹ ĹĹ ŹŹ", L"łódź ĺĺ źź"},
      {L"İı", L"İı", L"İı"},  // dotted and dotless i map outside their block: left alone
      {L"Σοφία ς", L"ΣΟΦΊΑ Σ", L"σοφία ς"},
      {L"Чертёж", L"ЧЕРТЁЖ", L"чертёж"},
      {L"図面 😀", L"図面 😀", L"図面 😀"},
  };
  for (const Case& c : cases) {
    // Two copies, because the mappings work in place and do not undo each other: ς becomes Σ, and
    // Σ lowers to σ.
    KovUnicodeString upper(c.text), lower(c.text);
    SCOPED_TRACE(upper.ConvertToChar());
    upper.ToUpper();
    lower.ToLower();
    EXPECT_EQ(upper, KovUnicodeString(c.upper));
    EXPECT_EQ(lower, KovUnicodeString(c.lower));
  }
}

}  // namespace
