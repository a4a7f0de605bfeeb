// The library's internal check: its text, the 287-character cut, and where it goes in each stage.
#include <gtest/gtest.h>

#include "KovHostTest.h"
#include "KovTPSCheck.h"

namespace {

using kovtest::HostTest;

// The line number is padded to four places, so 42 is preceded by two spaces, while 12345 is wider
// and is printed whole. An empty message still leaves its colon and space.
TEST(InternalCheckText, FollowsTheHostFormat) {
  EXPECT_EQ(
      kovlib::FormatCheck("ON POINTER ", "NULL handler", "KovTPSCmdCreationBase.cpp", 42),
      ">> ASSERTION FAILED ON POINTER : NULL handler [File: KovTPSCmdCreationBase.cpp:  42].<<\n");
  EXPECT_EQ(kovlib::FormatCheck("BOOL IS FALSE", "", "a.cpp", 12345),
            ">> ASSERTION FAILED BOOL IS FALSE:  [File: a.cpp:12345].<<\n");
}

// The three texts are cut to 32, 40 and 128 characters. With the ten digits of the largest int and
// the fixed parts, that makes 246 characters, within the limit of 287.
TEST(InternalCheckText, CutsEachFieldAndTheWholeTo287Characters) {
  std::string longText(400, 'x');
  std::string text =
      kovlib::FormatCheck(longText.c_str(), longText.c_str(), longText.c_str(), 2147483647);
  EXPECT_LE(text.size(), 287u);
  EXPECT_EQ(text, ">> ASSERTION FAILED " + std::string(32, 'x') + ": " + std::string(40, 'x') +
                      " [File: " + std::string(128, 'x') + ":2147483647].<<\n");
}

// A failed check yields false and lets the caller go on. Only the start of the text is compared,
// because the line number after the file name moves with each edit.
TEST_F(HostTest, AFailedCheckIsLoggedAsAnErrorInProduction) {
  void* none = nullptr;
  EXPECT_FALSE(KOV_CHECK_PTR(none));
  EXPECT_TRUE(KOV_CHECK(true));
  auto errors = Logged("error");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].rfind(
                ">> ASSERTION FAILED ON POINTER : NULL handler [File: KovTPSCheckTest.cpp:", 0),
            0u);
  EXPECT_TRUE(Logged("abend").empty());
}

TEST_F(HostTest, AFailedCheckIsPrintedAndLoggedAsFatalInTheDevelopmentStage) {
  Script().SetDevelopmentStage(true);
  // Capturing has to begin before the check fails, or its output would be lost to the comparison.
  testing::internal::CaptureStdout();
  EXPECT_FALSE(KOV_CHECK_D(false, "Failed to KovITPSView"));
  std::string printed = testing::internal::GetCapturedStdout();
  EXPECT_EQ(
      printed.rfind(
          ">> ASSERTION FAILED BOOL IS FALSE: Failed to KovITPSView [File: KovTPSCheckTest.cpp:",
          0),
      0u);
  ASSERT_EQ(Logged("abend").size(), 1u);
  EXPECT_EQ(Logged("abend")[0], printed);
  EXPECT_TRUE(Logged("error").empty());
}

}  // namespace
