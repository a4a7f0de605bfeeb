// The tokenizer: tokens between runs of separators, an empty token for a blank text and for
// every call after the last token.
#include <gtest/gtest.h>

#include <vector>

#include "KovToken.h"

namespace {

// Every token up to the first empty one.
std::vector<KovUnicodeString> AllTokens(KovToken& token, const KovUnicodeString& separators) {
  std::vector<KovUnicodeString> tokens;
  for (KovUnicodeString t = token.GetNextToken(separators); !t.IsNull();
       t = token.GetNextToken(separators)) {
    tokens.push_back(t);
  }
  return tokens;
}

TEST(KovTokenTest, SplitsOnTheDefaultSeparators) {
  struct Case {
    const wchar_t* text;
    std::vector<KovUnicodeString> tokens;
  };
  const Case cases[] = {
      {L"", {}},
      {L" ", {}},
      {L" \t\n  \n", {}},
      {L"A", {L"A"}},
      {L"Ø 12", {L"Ø", L"12"}},
      {L"  lead and trail  ", {L"lead", L"and", L"trail"}},
      {L"tab\tnew\nline", {L"tab", L"new", L"line"}},
      {L"a\r\nb", {L"a\r", L"b"}},  // carriage return is no default separator
      {L"Чертёж  図面", {L"Чертёж", L"図面"}},
  };
  for (const Case& c : cases) {
    const KovUnicodeString text(c.text);
    SCOPED_TRACE(text.ConvertToChar());
    KovToken token(text);
    EXPECT_EQ(AllTokens(token, L" \t\n"), c.tokens);
  }
}

TEST(KovTokenTest, TheFirstTokenOfABlankTextIsEmpty) {
  for (const char* blank : {"", " ", "\t\t", "\n \t"}) {
    KovToken token(blank);
    EXPECT_TRUE(token.GetNextToken().IsNull()) << '"' << blank << '"';
  }
  KovToken typed(" x");
  EXPECT_EQ(typed.GetNextToken(), L"x");
}

TEST(KovTokenTest, AnExhaustedTokenizerKeepsAnsweringEmpty) {
  KovToken token(L"one two");
  EXPECT_EQ(token.GetNextToken(), L"one");
  EXPECT_EQ(token.GetNextToken(), L"two");
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(token.GetNextToken().IsNull());
}

TEST(KovTokenTest, SeparatorsAreCharactersAndMayChangeFromCallToCall) {
  KovToken token(KovString("KovMmrTTRS.Node;;Δ.n3"));
  EXPECT_EQ(token.GetNextToken(";"), L"KovMmrTTRS.Node");
  EXPECT_EQ(token.GetNextToken(L".;Δ"), L"n3");
  EXPECT_TRUE(token.GetNextToken(".").IsNull());

  KovToken multiByte("aΔbΔΔc");  // a two-byte separator is still one character
  EXPECT_EQ(AllTokens(multiByte, L"Δ"), (std::vector<KovUnicodeString>{L"a", L"b", L"c"}));
}

}  // namespace
