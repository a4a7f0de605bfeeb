// Opening hyperlink targets (which tooltip item, selectable or not, and every way to have nothing
// to open) and reading text files (content, empty files, the size cap, and what is not a readable
// file).
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "HyperlinkFixtures.h"
#include "KovHostTest.h"
#include "KovPyxHyperlinkUIServices.h"

namespace {

using kovtest::HostTest;
using kovtest::Make;

// Checks the two static services by their return value, by the tooltip items and calls in the
// journal, and by the asserts they log. Opening a link builds an item suited to its target, asks
// whether it can be selected, and only then opens it. Reading a text file either fills the
// caller's string or leaves it untouched, so most of the reading tests start with a known content.
// Cases that run in a loop clear the logs first, because AssertedHere() expects exactly one
// assert.
class HyperlinkServices : public HostTest {
 protected:
  // The asserts the services reported, each "file:line".
  std::vector<std::string> Asserts() { return Logged("assert"); }
  // rfind with position 0 is a "starts with" test. Two asserts fail it as well, so a refusal has
  // to be reported once and from the service's own source file.
  bool AssertedHere() {
    auto asserts = Asserts();
    return asserts.size() == 1 && asserts[0].rfind("KovPyxHyperlinkUIServices.cpp:", 0) == 0;
  }
};

TEST_F(HyperlinkServices, AURLLinkOpensAsAURLItem) {
  auto link = Make<kovhost::Hyperlink>(KovUnicodeString("http://example.org/spec"),
                                       KovUnicodeString("Spec"));
  EXPECT_EQ(KovPyxHyperlinkUIServices::OpenHyperlink(link), 0);
  std::string why;
  // The order matters: the item is made, asked whether it can be selected, and opened last.
  EXPECT_TRUE(Journal().HasSubsequence(
      {"KovNuqTooltipItemURL::KovNuqTooltipItemURL(\"Spec\", \"http://example.org/spec\", \"\", 1)",
       "KovINuqTooltipItemLink::IsLinkSelectable()", "KovINuqTooltipItemLink::OpenLink()"},
      {}, &why))
      << why;
  EXPECT_TRUE(Asserts().empty());
}

TEST_F(HyperlinkServices, APLMTargetOpensWithTheItemOfItsKind) {
  struct Case {
    const char* name;
    // Holds a reference for the whole loop, so the target can still be described after the link
    // has been opened.
    KovVar<KovBaseUnknown> target;
    const char* item;
  } cases[] = {
      // A document is also a component: the document item wins.
      {"document", Make<kovhost::PLMDocument>("Drawing.pdf"), "KovNuqTooltipItemDmtDoc"},
      {"requirement", Make<kovhost::PLMRequirement>("REQ-12"), "KovNuqTooltipItemRequirement"},
      {"representation", Make<kovhost::PLMComponent>("BrnRepReference", "Housing"),
       "KovNuqTooltipItemPLMDoc"},
  };
  for (auto& c : cases) {
    auto link = Make<kovhost::Hyperlink>(c.target.Get(), KovUnicodeString("See"));
    std::size_t mark = Journal().Mark();
    EXPECT_EQ(KovPyxHyperlinkUIServices::OpenHyperlink(link), 0) << c.name;
    auto lines = Journal().LinesSince(mark, {c.item, "KovINuqTooltipItemLink"});
    // Three lines are expected: the item's construction, the question whether it can be selected,
    // and the opening. Only the first and the last are compared in full.
    ASSERT_EQ(lines.size(), 3u) << c.name;
    // The item gets the link's title, the target, the target's description and an empty text, in
    // that order.
    EXPECT_EQ(lines[0], std::string(c.item) + "::" + c.item + "(\"See\", " + c.target->Describe() +
                            ", \"" + c.target->Describe() + "\", \"\")")
        << c.name;
    EXPECT_EQ(lines[2], "KovINuqTooltipItemLink::OpenLink()") << c.name;
  }
  EXPECT_TRUE(Asserts().empty());
}

TEST_F(HyperlinkServices, NothingOpensWithoutSomethingToOpen) {
  kovtest::AnnotatedPart model;
  struct Case {
    const char* name;
    KovVar<KovIPyxHyperlink> link;
  } cases[] = {
      // A URL link whose URL is empty is taken for a PLM link, and has no target.
      {"empty URL", Make<kovhost::Hyperlink>(KovUnicodeString(""), KovUnicodeString("Nothing"))},
      // A target that is neither a document nor a component.
      {"foreign target", Make<kovhost::Hyperlink>(static_cast<KovBaseUnknown*>(model.annotation),
                                                  KovUnicodeString("Self"))},
      {"null", nullptr},
  };
  for (auto& c : cases) {
    Host().ClearLogs();
    std::size_t mark = Journal().Mark();
    EXPECT_EQ(KovPyxHyperlinkUIServices::OpenHyperlink(c.link), E_UNEXPECTED) << c.name;
    EXPECT_TRUE(AssertedHere()) << c.name;
    // Goes further than checking that nothing was opened: not even an item may have been made.
    for (auto& line : Journal().LinesSince(mark))
      EXPECT_EQ(line.find("KovNuqTooltipItem"), std::string::npos) << line;
  }
}

TEST_F(HyperlinkServices, ALinkThatCannotBeSelectedAnswersOneAndStaysClosed) {
  auto link =
      Make<kovhost::Hyperlink>(KovUnicodeString("http://example.org"), KovUnicodeString(""));
  Script().Answer("KovINuqTooltipItemLink::IsLinkSelectable").Returns(false);
  // 1 keeps "cannot be selected" apart from both 0, which means opened, and the failure codes.
  EXPECT_EQ(KovPyxHyperlinkUIServices::OpenHyperlink(link), 1);
  EXPECT_EQ(Journal().Count("KovINuqTooltipItemLink::OpenLink()"), 0);
}

TEST_F(HyperlinkServices, TheStatusOfTheOpeningIsTheAnswer) {
  auto link =
      Make<kovhost::Hyperlink>(KovUnicodeString("http://example.org"), KovUnicodeString(""));
  Script().Answer("KovINuqTooltipItemLink::OpenLink").Status(E_FAIL);
  // The failure comes back unchanged, not turned into the E_UNEXPECTED used for links with nothing
  // to open.
  EXPECT_EQ(KovPyxHyperlinkUIServices::OpenHyperlink(link), E_FAIL);
}

TEST_F(HyperlinkServices, AnItemThatCannotBeMadeIsAFailedCheck) {
  auto link =
      Make<kovhost::Hyperlink>(KovUnicodeString("http://example.org"), KovUnicodeString(""));
  // The link itself is fine here; a failed allocation ends in the same status and single assert as
  // a link with no target.
  Script().FailNextAllocation("KovNuqTooltipItemURL");
  EXPECT_EQ(KovPyxHyperlinkUIServices::OpenHyperlink(link), E_UNEXPECTED);
  EXPECT_TRUE(AssertedHere());
}

TEST_F(HyperlinkServices, ReadsTheWholeFile) {
  kovtest::ScratchDir dir;
  struct Case {
    const char* bytes;
    const wchar_t* expected;
  } cases[] = {
      {"abc", L"abc"},
      {"line one\nline two\n", L"line one\nline two\n"},
      {"caf\xc3\xa9", L"caf\u00e9"},
  };
  for (auto& c : cases) {
    // The old text proves that a read replaces the content and does not append to it.
    KovUnicodeString content("before");
    EXPECT_EQ(KovPyxHyperlinkUIServices::ReadTextFile(
                  KovUnicodeString(dir.File("notes.txt", c.bytes)), content),
              0);
    // The last case shows UTF-8 decoding: the two bytes c3 a9 become the single character U+00E9,
    // so five bytes give four characters.
    EXPECT_EQ(content, KovUnicodeString(c.expected));
  }
}

TEST_F(HyperlinkServices, AnEmptyFileLeavesTheContentAsItWas) {
  kovtest::ScratchDir dir;
  // An empty file is a success, yet it does not clear the string. A caller that wants an empty
  // result has to start with an empty string.
  KovUnicodeString content("kept");
  EXPECT_EQ(
      KovPyxHyperlinkUIServices::ReadTextFile(KovUnicodeString(dir.File("empty.txt", "")), content),
      0);
  EXPECT_EQ(content, KovUnicodeString("kept"));
  EXPECT_TRUE(Asserts().empty());
}

TEST_F(HyperlinkServices, OnlyRegularFilesAreRead) {
  kovtest::ScratchDir dir;
  ASSERT_EQ(::mkfifo(dir.Path("pipe").c_str(), 0600), 0);
  std::filesystem::create_directory(dir.path / "folder");
  // A FIFO without a writer would block a plain open for reading: it must answer at once.
  for (const std::string& path : {dir.Path("missing.txt"), dir.Path("folder"), dir.Path("pipe"),
                                  std::string("/dev/null"), std::string("")}) {
    Host().ClearLogs();
    KovUnicodeString content("kept");
    // /dev/null could be opened and would read as empty, but it is refused like the folder and the
    // pipe because it is not a regular file.
    EXPECT_EQ(KovPyxHyperlinkUIServices::ReadTextFile(KovUnicodeString(path), content),
              E_UNEXPECTED)
        << path;
    EXPECT_EQ(content, KovUnicodeString("kept")) << path;
    EXPECT_TRUE(AssertedHere()) << path;
  }
}

TEST_F(HyperlinkServices, AFileLongerThanOneHostStringIsRefusedBeforeItIsRead) {
  kovtest::ScratchDir dir;
  // Sparse: 2 GiB of length, no disk used. Its length does not fit a host string's int.
  const std::string path = dir.Path("huge.txt");
  {
    std::FILE* file = std::fopen(path.c_str(), "w");
    ASSERT_NE(file, nullptr);
    // 1 << 31 is 2147483648, one more than the largest 32-bit int. The cast comes before the shift
    // so that the shift is done in off_t and does not overflow.
    ASSERT_EQ(::ftruncate(::fileno(file), static_cast<off_t>(1) << 31), 0);
    std::fclose(file);
  }
  KovUnicodeString content("kept");
  // The length is also far over the general cap of 1 MiB, so the refusal does not need the int
  // limit alone.
  EXPECT_EQ(KovPyxHyperlinkUIServices::ReadTextFile(KovUnicodeString(path), content), E_UNEXPECTED);
  EXPECT_EQ(content, KovUnicodeString("kept"));
  EXPECT_TRUE(AssertedHere());
}

// The cap the comment import and the drop share: a file of exactly the cap is read whole, one
// byte more is refused before it is read.
TEST_F(HyperlinkServices, AFileOverTheCapIsRefusedBeforeItIsRead) {
  kovtest::ScratchDir dir;
  const long cap = KovPyxHyperlinkUIServices::kMaxTextFileBytes;
  // Pins the cap at 1048576 bytes, so a change of the constant has to be made here on purpose.
  EXPECT_EQ(cap, 1L << 20);
  struct Case {
    long size;
    long status;
  } cases[] = {{cap, 0}, {cap + 1, static_cast<long>(E_UNEXPECTED)}};
  for (const Case& c : cases) {
    Host().ClearLogs();
    // The size is part of the name, so each case gets a file of its own.
    const std::string path = dir.File("big" + std::to_string(c.size) + ".txt",
                                      std::string(static_cast<std::size_t>(c.size), 'a'));
    KovUnicodeString content("kept");
    EXPECT_EQ(KovPyxHyperlinkUIServices::ReadTextFile(KovUnicodeString(path), content), c.status)
        << c.size;
    // Each 'a' is one byte and one character, so a full read has as many characters as the cap.
    // After a refusal the length is still 4, that of "kept".
    EXPECT_EQ(content.GetLengthInChar(), c.status == 0 ? cap : 4) << c.size;
    EXPECT_EQ(AssertedHere(), c.status != 0) << c.size;
  }
}

TEST_F(HyperlinkServices, NulBytesOfAFileAreKept) {
  kovtest::ScratchDir dir;
  // The length is given because building the string from the literal alone would stop at the NUL
  // and keep only "a".
  const std::string bytes("a\0b", 3);
  const std::string path = dir.Path("nul.txt");
  {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    // Writes by byte count, so the NUL and the 'b' after it reach the file.
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
  }
  KovUnicodeString content;
  EXPECT_EQ(KovPyxHyperlinkUIServices::ReadTextFile(KovUnicodeString(path), content), 0);
  // A length of 3 shows that the reader goes by the file's size; stopping at the first NUL would
  // give 1.
  EXPECT_EQ(content.GetLengthInChar(), 3);
}

}  // namespace
