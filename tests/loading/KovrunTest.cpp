// The host application as a designer runs it: its exit statuses, its messages, and the tour
// printing the same bytes on every run. kovrun is built beside the library.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// A status of -1 stands for a run that could not be started or did not exit by itself, so it
// cannot be confused with an exit status of 0 to 255.
struct RunResult {
  int status = -1;
  std::string out;
  std::string err;
};

// Swaps the file name of the library for the program's: /b/libX.so gives /b/kovrun.
std::string Kovrun() {
  std::string library = KOV_LIBRARY_PATH;
  return library.substr(0, library.rfind('/')) + "/kovrun";
}

// A file that cannot be opened reads as an empty string.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The pipe carries standard output alone, so standard error goes through a file. The shell splits
// the arguments, which lets one string hold several of them.
RunResult RunKovrun(const std::string& arguments) {
  // Tests run in parallel processes: each run has its own file.
  static int runs = 0;
  std::string errFile = testing::TempDir() + "kovrun-stderr-" + std::to_string(getpid()) + "-" +
                        std::to_string(++runs) + ".txt";
  std::string command = Kovrun() + " " + arguments + " 2>" + errFile;
  RunResult result;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return result;
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) result.out.append(buffer, n);
  // Waits for the program to end, so the error file is complete when it is read below.
  int raw = pclose(pipe);
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  result.err = ReadFile(errFile);
  std::remove(errFile.c_str());
  return result;
}

const std::string kTour = std::string(KOV_SOURCE_DIR) + "/examples/tour.scn";

TEST(Kovrun, TheTourPrintsTheSameBytesEveryRun) {
  RunResult first = RunKovrun(kTour);
  ASSERT_EQ(first.status, 0) << first.err;
  EXPECT_EQ(first.err, "");
  // Searching backwards from position 0 can match only at the start, so this is a "begins with"
  // test.
  EXPECT_EQ(first.out.rfind("part \"Bracket\"\n", 0), 0u);
  RunResult second = RunKovrun(kTour);
  EXPECT_EQ(second.out, first.out);
}

TEST(Kovrun, AMissingLibraryIsAClearErrorWithStatus2) {
  RunResult result = RunKovrun("--library /nonexistent/libNothing.so " + kTour);
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.out, "");
  // Only the beginning is compared, because the rest of the message is the system loader's own
  // wording.
  EXPECT_EQ(result.err.rfind("kovrun: cannot load the library /nonexistent/libNothing.so: ", 0), 0u)
      << result.err;
}

TEST(Kovrun, UsageAndScriptErrorsHaveStatus2) {
  struct Case {
    std::string arguments;
    std::string err;
  };
  const Case cases[] = {
      {"", "usage: kovrun [--library PATH | --no-library] SCRIPT\n"},
      {"--library", "usage: kovrun [--library PATH | --no-library] SCRIPT\n"},
      {"--verbose " + kTour, "usage: kovrun [--library PATH | --no-library] SCRIPT\n"},
      {"/nonexistent/tour.scn", "/nonexistent/tour.scn:0: cannot open the script file\n"},
  };
  for (const Case& c : cases) {
    RunResult result = RunKovrun(c.arguments);
    EXPECT_EQ(result.status, 2) << c.arguments;
    EXPECT_EQ(result.err, c.err) << c.arguments;
  }
}

}  // namespace
