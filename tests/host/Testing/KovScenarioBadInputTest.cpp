// The scenario reader on text nobody should write: bytes that are no text, numbers in forms the
// reader does not take, paths with empty names, quotes left open, lines cut anywhere. Each is
// either a script error naming the line, with nothing after it run, or a line the reader takes
// and hands on (the base driver then answers "VERB: not available").
#include <gtest/gtest.h>

#include <sstream>

#include "KovFillDictionary.h"
#include "KovHostTest.h"
#include "KovScenario.h"

namespace {

using kovhost::ScenarioRunner;

// Commands of the dictionary whose factories read a text, a number and a path: a script may hand
// each only what it reads.
KovBaseUnknown* fctCreateNothing(void*) {
  return nullptr;
}
KovFillDictionary textCommand("KovTestTextArgumentCommand", &fctCreateNothing);
KovFillDictionary intCommand("KovTestIntArgumentCommand", &fctCreateNothing,
                             KovFactoryArgument::Int);
KovFillDictionary pathCommand("KovTestPathArgumentCommand", &fctCreateNothing,
                              KovFactoryArgument::Path);

class ScenarioBadInput : public kovtest::HostTest {
 protected:
  // Runs "part default", the line, then a line that must not run; answers the status.
  int Run(const std::string& line) {
    out.str("");
    err.str("");
    ScenarioRunner runner(out, err, &driver);
    int status = runner.RunText("bad.scn", "part default\n" + line + "\ndump\n");
    linesRun = runner.LinesRun();
    return status;
  }
  kovhost::ScenarioDriver driver;  // answers every designer verb "VERB: not available"
  std::ostringstream out, err;
  int linesRun = 0;
};

TEST_F(ScenarioBadInput, EachBadLineIsAScriptErrorNamingItsLine) {
  struct Case {
    std::string line;
    std::string message;  // after "bad.scn:2: "
  };
  const std::string nul("sel\0ect", 7);
  const Case cases[] = {
      // Numbers: decimal only, finite, in range.
      {"move 0x10 1", "malformed number \"0x10\""},
      {"move \" 1\" 2", "malformed number \" 1\""},
      {"move 1. .5e", "malformed number \".5e\""},
      {"move . 1", "malformed number \".\""},
      {"move 1e999 0", "malformed number \"1e999\""},
      {"move nan 0", "malformed number \"nan\""},
      {"move -inf 0", "malformed number \"-inf\""},
      {"move 1,5 0", "malformed number \"1,5\""},
      {"start X int 99999999999", "malformed number \"99999999999\""},
      {"start X int \" 7\"", "malformed number \" 7\""},
      {"start X int 1e3", "malformed number \"1e3\""},
      {"setting Assembly autoSwitchMode \"\"", "malformed number \"\""},
      {"click-empty 0 0 0 1e-200 0 0", "click-empty: the line of sight has no direction"},
      // Paths with empty or unknown names.
      {"select Bracket//Face.Top",
       "unknown element \"\" under \"Bracket\" in path \"Bracket//Face.Top\""},
      {"select /Bracket", "unknown element \"\" in path \"/Bracket\""},
      {"hover Bracket/", "unknown element \"\" under \"Bracket\" in path \"Bracket/\""},
      {"pick \"\"", "empty path"},
      {"pick Bracket/Face.Top#x",
       "unknown element \"Face.Top#x\" under \"Bracket\" in path \"Bracket/Face.Top#x\""},
      {"select Bracket/\xff\xfe",
       "unknown element \"\xff\xfe\" under \"Bracket\" in path \"Bracket/\xff\xfe\""},
      // Words and quotes.
      {"\"", "unterminated quote"},
      {"select \"Bracket/Face.Top\" \"", "unterminated quote"},
      {"\"\"", "unknown verb \"\""},
      {nul, "unknown verb \"sel\\0ect\""},
      {"move 1 2 shift shift", "move: unexpected \"shift\""},
      {"pick Bracket/Face.Top at 1 2",
       "pick: wrong argument count, expected PATH [at X Y Z] [hot-point | dim-info MODE] [ctrl]"},
      {"part default extra",
       "part: wrong argument count, expected default, annotated, assembly, annotated-assembly, "
       "bare, import, broken-links or noa"},
      {"dump ui extra", "dump: wrong argument count, expected nothing, ui, catalog or PATH"},
      {"document", "document: wrong argument count, expected ROOT"},
      {"document Bracket/Face.Top", "document: no root \"Bracket/Face.Top\""},
      {"type", "type: wrong argument count, expected TEXT"},
      {std::string(100000, 'x'), "unknown verb \"" + std::string(100000, 'x') + "\""},
      // Arguments of a kind the command's factory does not read.
      {"start KovTestTextArgumentCommand int 16",
       "start: KovTestTextArgumentCommand takes a text or nothing, not a number"},
      {"start KovTestTextArgumentCommand @Bracket/Face.Top",
       "start: KovTestTextArgumentCommand takes a text or nothing, not a path"},
      {"start KovTestIntArgumentCommand Delete",
       "start: KovTestIntArgumentCommand takes a number or nothing, not a text"},
      {"start KovTestIntArgumentCommand @Bracket",
       "start: KovTestIntArgumentCommand takes a number or nothing, not a path"},
      {"start KovTestPathArgumentCommand int 1",
       "start: KovTestPathArgumentCommand takes a path or nothing, not a number"},
      {"start KovTestPathArgumentCommand \"@Bracket\"",
       "start: KovTestPathArgumentCommand takes a path or nothing, not a text"},
      // Lines the reader takes: the driver has the last word.
      {"move -0 +1.5e-3\r", "move: not available"},
      {"move 1e308 -1e308", "move: not available"},
      {"click-empty 0 0 0 1e-160 0 0", "click-empty: not available"},
      {"document Bracket", "document: not available"},
      {"start X @", "start: not available"},
      {"start KovTestIntArgumentCommand int 16", "start: not available"},
      {"start KovTestPathArgumentCommand @Bracket/Face.Top", "start: not available"},
      {"start KovTestTextArgumentCommand", "start: not available"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Run(c.line), 2) << c.line.substr(0, 60);
    EXPECT_EQ(err.str(), "bad.scn:2: " + c.message + "\n") << c.line.substr(0, 60);
    EXPECT_EQ(linesRun, 1) << c.line.substr(0, 60);
    EXPECT_EQ(out.str(), "") << "nothing after the error runs: " << c.line.substr(0, 60);
  }
}

// Every cut of a well-formed script, at every byte, is a whole script or a script error on the
// cut line: never a crash, never a line run twice or past the error.
TEST_F(ScenarioBadInput, AScriptCutAtAnyByteEndsCleanOrAtItsCutLine) {
  const std::string script =
      "part default\n"
      "env TPS_ViewPlaneWithoutPointOfView\n"
      "setting KovTPSEditor TPS_ANNOT_DEFAULTANNOTDIST_SETTING 25.5\n"
      "select Bracket/Face.Top \"Bracket/Annotation Set.1/Front View.1\"\n"
      "pick Bracket/Face.Top at 10 20.5 -3\n"
      "click-empty 1 2 3 0 0 -1\n"
      "journal KovITPS\n";
  for (std::size_t cut = 0; cut <= script.size(); ++cut) {
    std::string text = script.substr(0, cut);
    std::ostringstream out, err;
    ScenarioRunner runner(out, err, &driver);
    int status = runner.RunText("cut.scn", text);
    ASSERT_TRUE(status == 0 || status == 2) << "cut at " << cut;
    if (status == 0) continue;
    // The error is on the last, cut line, or a driver verb that the base driver refuses.
    std::string message = err.str();
    int line = std::stoi(message.substr(std::string("cut.scn:").size()));
    EXPECT_EQ(runner.LinesRun(), line - 1) << "cut at " << cut << ": " << message;
    EXPECT_EQ(message.find('\n'), message.size() - 1) << "one message: " << message;
  }
}

}  // namespace
