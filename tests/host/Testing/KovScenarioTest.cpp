// The scenario reader: words and quotes, each verb's arguments as the driver receives them, the
// script errors (message "FILE:LINE: what", status 2, nothing after them runs), and the verbs
// the reader runs itself (part, env, setting, dump, journal).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "../StateCommand/EngineTestSupport.h"
#include "KovDescribe.h"
#include "KovFixtures.h"
#include "KovFrmEditor.h"
#include "KovGetEnv.h"
#include "KovHostInterface.h"
#include "KovHostLoop.h"
#include "KovHostTest.h"
#include "KovModel.h"
#include "KovPathElementAgent.h"
#include "KovScenario.h"
#include "KovScriptManager.h"
#include "KovSettingRepository.h"
#include "KovSysLog.h"
#include "KovTransactionLog.h"

// A host service of the test's own, so that the journal has something to say.
#define KovITestScenarioService_OPS(X) X(HRESULT, Touch, (int))
// The operation list defined just above gives this interface a single call, Touch with one int,
// which the journal test expects to read back as "KovITestScenarioService::Touch(2)".
KOV_HOST_INTERFACE(KovITestScenarioService, KovBaseUnknown)
class TestScenarioService : public kovhost::Host<KovITestScenarioService> {};

namespace {

using kovhost::ActionResult;
using kovhost::ScenarioPath;
using kovhost::ScenarioRunner;
using kovhost::StartArgument;
using kovtest::HostTest;

// Writes each action it receives as one line.
class RecordingDriver : public kovhost::ScenarioDriver {
 public:
  // Holds one line per action in the order of the calls. It grows over several runs of the same
  // driver, so a test that looks at a single run clears it first.
  std::vector<std::string> actions;
  // Compared with the whole line, arguments included. Each line begins with its verb, so the empty
  // default refuses nothing.
  std::string refuse;  // an action answered as a script error

  // The line is stored before it is compared, so a refused action shows up in the list too; the
  // script error test allows for that.
  ActionResult Note(std::string line) {
    actions.push_back(line);
    return line == refuse ? ActionResult::Error("refused by the test") : ActionResult::Done();
  }
  // Turns the resolved chain of objects back into a path text. A line in the expected list
  // therefore shows that the reader found the elements in the model, not just that it passed its
  // words on.
  static std::string Chain(const ScenarioPath& path) { return kovhost::Model::PathOf(path.chain); }

  // With no paths the line is the bare word "select", which is how an empty selection is told from
  // one with elements.
  ActionResult Select(const std::vector<ScenarioPath>& paths) override {
    std::string line = "select";
    for (auto& p : paths) line += " [" + Chain(p) + "]";
    return Note(line);
  }
  // The kind goes into the line as a word, so text and number stay apart: `int 3` gives "start X
  // int 3" and a quoted "int" gives "start X text int". No argument adds nothing, while an empty
  // text would still add " text ".
  ActionResult Start(const std::string& cls, const StartArgument& a) override {
    std::string line = "start " + cls;
    switch (a.kind) {
      case StartArgument::Kind::None:
        break;
      case StartArgument::Kind::Text:
        line += " text " + a.text;
        break;
      case StartArgument::Kind::Path:
        line += " path [" + Chain(a.path) + "]";
        break;
      case StartArgument::Kind::Int:
        line += " int " + std::to_string(a.number);
        break;
    }
    return Note(line);
  }
  // Arguments belong to positions here, so an absent one must leave a mark: None is written as "
  // null", where Start writes nothing.
  ActionResult Construct(const kovhost::ScenarioConstructor& c,
                         const std::vector<StartArgument>& args) override {
    std::string line = "construct " + c.signature;
    for (const StartArgument& a : args) {
      switch (a.kind) {
        case StartArgument::Kind::None:
          line += " null";
          break;
        case StartArgument::Kind::Text:
          line += " text " + a.text;
          break;
        case StartArgument::Kind::Path:
          line += " path [" + Chain(a.path) + "]";
          break;
        case StartArgument::Kind::Int:
          line += " int " + std::to_string(a.number);
          break;
      }
    }
    return Note(line);
  }
  ActionResult Edit(const ScenarioPath& p) override { return Note("edit [" + Chain(p) + "]"); }
  ActionResult Drop(const std::string& file, const ScenarioPath& p) override {
    return Note("drop " + file + " [" + Chain(p) + "]");
  }
  ActionResult Hover(const ScenarioPath& p) override { return Note("hover [" + Chain(p) + "]"); }
  ActionResult Toggle(const std::string& name) override { return Note("toggle " + name); }
  ActionResult Pick(const ScenarioPath& p, const std::optional<KovMathPoint>& at,
                    const kovhost::PickAssociativity& associativity, bool ctrl) override {
    std::string line = "pick [" + Chain(p) + "]";
    // A missing point and a point at the origin are different actions, so " at" is written just
    // when the script gave coordinates.
    if (at)
      line += " at " + kovhost::Num(at->GetX()) + " " + kovhost::Num(at->GetY()) + " " +
              kovhost::Num(at->GetZ());
    // The mode number is written for the dimension kind alone; a pick without either kind adds no
    // word.
    if (associativity.kind == kovhost::PickAssociativity::Kind::HotPoint) line += " hot-point";
    if (associativity.kind == kovhost::PickAssociativity::Kind::Dimension)
      line += " dim-info " + std::to_string(associativity.mode);
    return Note(line + (ctrl ? " ctrl" : ""));
  }
  // The modifiers arrive as two flags, so the order typed in the script is gone: "move 3 4 ctrl
  // shift" is noted as "move 3.0000 4.0000 shift ctrl".
  ActionResult Move(double u, double v, bool shift, bool ctrl) override {
    return Note("move " + kovhost::Num(u) + " " + kovhost::Num(v) + (shift ? " shift" : "") +
                (ctrl ? " ctrl" : ""));
  }
  // The words "from" and "to" do not reach the driver; the four numbers keep their order, start
  // point before end point. "from 70 30 to 83.5 -4" is noted as "70.0000 30.0000 83.5000 -4.0000".
  ActionResult Drag(const std::string& handle, double fu, double fv, double tu, double tv,
                    bool shift, bool ctrl) override {
    return Note("drag " + handle + " " + kovhost::Num(fu) + " " + kovhost::Num(fv) + " " +
                kovhost::Num(tu) + " " + kovhost::Num(tv) + (shift ? " shift" : "") +
                (ctrl ? " ctrl" : ""));
  }
  // Writes X and Z of the point and Z of the direction, so the script's "1 2 3 0 0 -1" becomes
  // "1.0000 3.0000 -1.0000".
  ActionResult ClickEmpty(const KovMathPoint& o, const KovMathVector& d) override {
    return Note("click-empty " + kovhost::Num(o.GetX()) + " " + kovhost::Num(o.GetZ()) + " " +
                kovhost::Num(d.GetZ()));
  }
  ActionResult Delete(const ScenarioPath& p) override { return Note("delete [" + Chain(p) + "]"); }
  ActionResult Cancel() override { return Note("cancel"); }
  ActionResult Undo() override { return Note("undo"); }
  ActionResult Redo() override { return Note("redo"); }
  ActionResult CloseWorkbench() override { return Note("close-workbench"); }
};

// Runs scripts against the recording driver. Each Run builds a new reader, while the streams and
// the driver stay for the whole test, so output and actions add up over several runs until the
// test clears them. Tests that need one reader to remember something between scripts build their
// own runner instead of calling Run.
class ScenarioTest : public HostTest {
 protected:
  int Run(const std::string& text) {
    ScenarioRunner runner(out, err, &driver);
    int status = runner.RunText("test.scn", text);
    // Copied out here because the runner ends with this function.
    linesRun = runner.LinesRun();
    return status;
  }
  std::ostringstream out, err;
  RecordingDriver driver;
  // Counts the lines that ran to their end: a script that fails on its second line leaves 1, not
  // 2.
  int linesRun = 0;
};

// Splitting is a static function of the line alone, so this test needs neither the host fixture
// nor a model.
TEST(ScenarioWords, QuotesGroupAndCommentsEndTheLine) {
  struct Case {
    const char* line;
    std::vector<std::string> words;
  };
  // A quote may open in the middle of a word: @"Bracket/Annotation Set.1" is one word with the @
  // in front. A # inside quotes is text, a carriage return counts as blank, and "" is kept as an
  // empty word instead of vanishing.
  const Case cases[] = {
      {"select Bracket/Face.Top  Bracket/Face.Left",
       {"select", "Bracket/Face.Top", "Bracket/Face.Left"}},
      {"  pick \"Bracket/Annotation Set.1/Front View.1\" # a comment",
       {"pick", "Bracket/Annotation Set.1/Front View.1"}},
      {"start X @\"Bracket/Annotation Set.1\"", {"start", "X", "@Bracket/Annotation Set.1"}},
      {"start X \"with # inside\"", {"start", "X", "with # inside"}},
      {"# only a comment", {}},
      {"\t\r", {}},
      {"start X \"\"", {"start", "X", ""}},
  };
  for (const Case& c : cases) {
    std::vector<ScenarioRunner::Word> words;
    std::string error;
    ASSERT_TRUE(ScenarioRunner::SplitLine(c.line, words, error)) << c.line;
    std::vector<std::string> texts;
    // Just the texts are compared here. Whether a word was quoted matters as well, and the verb
    // test below checks it with "int" and "@Bracket".
    for (auto& w : words) texts.push_back(w.text);
    EXPECT_EQ(texts, c.words) << c.line;
  }
  std::vector<ScenarioRunner::Word> words;
  std::string error;
  EXPECT_FALSE(ScenarioRunner::SplitLine("select \"Bracket/Face.Top", words, error));
  // The splitter's message has no file or line; in a script run the same error reads "test.scn:2:
  // unterminated quote".
  EXPECT_EQ(error, "unterminated quote");
}

// A constructor a host application would offer; the recording driver never calls it.
const bool kTestConstructor = [] {
  // Runs while the program's static data is set up, so the constructor is known before a test
  // starts; the bool exists to give the call a place. Scripts name the constructor by exactly this
  // signature text, and the list of kinds decides how each argument is read: a path, then a
  // number, then a text.
  kovhost::RegisterScenarioConstructor(
      {"TestCommand(KovIThing*,int,text)",
       {StartArgument::Kind::Path, StartArgument::Kind::Int, StartArgument::Kind::Text},
       [](const std::vector<StartArgument>&) -> KovCommand* { return nullptr; }});
  return true;
}();

TEST_F(ScenarioTest, EachVerbReachesTheDriverWithItsArguments) {
  // The part must come first, since the paths in the later lines are looked up in the model it
  // loads. The record and log lines are the reader's own verbs, placed among the others to show
  // that they leave no action behind.
  const char* script =
      "part default\n"
      "select Bracket/Face.Top \"Bracket/Annotation Set.1/Front View.1\"\n"
      "select\n"
      "start KovTPSCmdTextCreation\n"
      "start KovTPSCmdCreateView FrontView\n"
      "start KovTPSCmdCreateView @Bracket/Face.Left\n"
      "start KovTPSCmdCreateView int 3\n"
      "start KovTPSCmdCreateView \"int\"\n"
      "start KovTPSCmdCreateView \"@Bracket\"\n"
      "edit Bracket/Hole.1/Thread.1\n"
      "hover Bracket/Hole.2\n"
      "toggle SectionCut\n"
      "pick Bracket/Face.Top\n"
      "pick Bracket/Face.Top at 10 20.5 -3\n"
      "pick Bracket/Face.Top ctrl\n"
      "pick Bracket/Face.Top at 1 2 3 ctrl\n"
      "pick Bracket/Face.Top at 1 2 3 hot-point\n"
      "pick Bracket/Face.Top dim-info 7 ctrl\n"
      "move 1.5 -2\n"
      "move 3 4 ctrl shift\n"
      "drag RepTranslator from 70 30 to 83.5 -4\n"
      "drag DbcScaleHandle from 0 0 to 1 1 shift\n"
      "drag DbcScaleHandle from 0 0 to 1 1 ctrl shift\n"
      "construct \"TestCommand(KovIThing*,int,text)\" Bracket/Face.Top 7 \"a word\"\n"
      "construct \"TestCommand(KovIThing*,int,text)\" null -1 null\n"
      "record on\nrecord off\nlog\n"
      "click-empty 1 2 3 0 0 -1\n"
      "delete Bracket/Hole.2/Axis.2\n"
      "cancel\nundo\nredo\nclose-workbench\n";
  // Stops here on a script error, since comparing a cut action list would only bury the message.
  ASSERT_EQ(Run(script), 0) << err.str();
  EXPECT_EQ(err.str(), "");
  // Quoting decides between near twins: bare `@Bracket/Face.Left` is a path, quoted "@Bracket" is
  // a text. In the second construct line, null for the path parameter arrives as no argument,
  // while null for the text parameter arrives as the text "null".
  std::vector<std::string> expected = {
      "select [Bracket/Face.Top] [Bracket/Annotation Set.1/Front View.1]",
      "select",
      "start KovTPSCmdTextCreation",
      "start KovTPSCmdCreateView text FrontView",
      "start KovTPSCmdCreateView path [Bracket/Face.Left]",
      "start KovTPSCmdCreateView int 3",
      "start KovTPSCmdCreateView text int",
      "start KovTPSCmdCreateView text @Bracket",
      "edit [Bracket/Hole.1/Thread.1]",
      "hover [Bracket/Hole.2]",
      "toggle SectionCut",
      "pick [Bracket/Face.Top]",
      "pick [Bracket/Face.Top] at 10.0000 20.5000 -3.0000",
      "pick [Bracket/Face.Top] ctrl",
      "pick [Bracket/Face.Top] at 1.0000 2.0000 3.0000 ctrl",
      "pick [Bracket/Face.Top] at 1.0000 2.0000 3.0000 hot-point",
      "pick [Bracket/Face.Top] dim-info 7 ctrl",
      "move 1.5000 -2.0000",
      "move 3.0000 4.0000 shift ctrl",
      "drag RepTranslator 70.0000 30.0000 83.5000 -4.0000",
      "drag DbcScaleHandle 0.0000 0.0000 1.0000 1.0000 shift",
      "drag DbcScaleHandle 0.0000 0.0000 1.0000 1.0000 shift ctrl",
      "construct TestCommand(KovIThing*,int,text) path [Bracket/Face.Top] int 7 text a word",
      "construct TestCommand(KovIThing*,int,text) null int -1 text null",
      "click-empty 1.0000 3.0000 -1.0000",
      "delete [Bracket/Hole.2/Axis.2]",
      "cancel",
      "undo",
      "redo",
      "close-workbench"};
  // Comparing the whole list also catches an extra action, a missing one or a changed order.
  EXPECT_EQ(driver.actions, expected);
}

// Each case puts one bad line between a good first line and three lines that must not run, then
// looks for a trace of any of them.
TEST_F(ScenarioTest, ScriptErrorsNameFileAndLineAndStopTheRun) {
  struct Case {
    const char* line;  // the second line of the script, after "part default"
    const char* message;
  };
  // The near misses fix the order of the checks. "drag RepTranslator 1 2 to 3 4 x" has as many
  // words as a valid drag but fails on the missing "from", while "from 1 2 to 3 y" has the right
  // form and fails on the number. "dump all" is an unknown element, because a single word other
  // than ui or catalog is taken as a path.
  const Case cases[] = {
      {"selct Bracket/Face.Top", "test.scn:2: unknown verb \"selct\"\n"},
      {"select Bracket/Face.Top Bracket/Face.Nope",
       "test.scn:2: unknown element \"Face.Nope\" under \"Bracket\" in path "
       "\"Bracket/Face.Nope\"\n"},
      {"start X @Bracket/Nope",
       "test.scn:2: unknown element \"Nope\" under \"Bracket\" in path \"Bracket/Nope\"\n"},
      {"pick Bracket/Face.Top at 1 2,5 3", "test.scn:2: malformed number \"2,5\"\n"},
      {"move 1 x", "test.scn:2: malformed number \"x\"\n"},
      {"setting Assembly autoSwitchMode yes", "test.scn:2: malformed number \"yes\"\n"},
      {"start X int 1.5", "test.scn:2: malformed number \"1.5\"\n"},
      {"click-empty 1 2 3 0 0",
       "test.scn:2: click-empty: wrong argument count, expected X Y Z DX DY DZ\n"},
      {"click-empty 1 2 3 0 0 0", "test.scn:2: click-empty: the line of sight has no direction\n"},
      {"hover", "test.scn:2: hover: wrong argument count, expected PATH\n"},
      {"delete", "test.scn:2: delete: wrong argument count, expected PATH\n"},
      {"delete Bracket/Face.Top Bracket/Face.Left",
       "test.scn:2: delete: wrong argument count, expected PATH\n"},
      {"delete Bracket/Face.Gone",
       "test.scn:2: unknown element \"Face.Gone\" under \"Bracket\" in path "
       "\"Bracket/Face.Gone\"\n"},
      {"toggle", "test.scn:2: toggle: wrong argument count, expected NAME\n"},
      {"part",
       "test.scn:2: part: wrong argument count, expected default, annotated, assembly, "
       "annotated-assembly, bare, import, broken-links or noa\n"},
      {"part gearbox",
       "test.scn:2: unknown part \"gearbox\", expected default, annotated, assembly, "
       "annotated-assembly, bare, import, broken-links or noa\n"},
      {"pick Bracket/Face.Top near 1 2 3",
       "test.scn:2: pick: wrong argument count, expected PATH [at X Y Z] [hot-point | dim-info "
       "MODE] [ctrl]\n"},
      {"pick Bracket/Face.Top dim-info 2.5", "test.scn:2: malformed number \"2.5\"\n"},
      {"pick Bracket/Face.Top ctrl ctrl",
       "test.scn:2: pick: wrong argument count, expected PATH [at X Y Z] [hot-point | dim-info "
       "MODE] [ctrl]\n"},
      {"move 1 2 alt", "test.scn:2: move: unexpected \"alt\"\n"},
      {"drag RepTranslator from 1 2 to 3",
       "test.scn:2: drag: wrong argument count, expected HANDLE from U V to U V [shift] [ctrl]\n"},
      {"drag RepTranslator 1 2 to 3 4 x",
       "test.scn:2: drag: wrong argument count, expected HANDLE from U V to U V [shift] [ctrl]\n"},
      {"drag RepTranslator from 1 2 to 3 y", "test.scn:2: malformed number \"y\"\n"},
      {"drag RepTranslator from 1 2 to 3 4 alt", "test.scn:2: drag: unexpected \"alt\"\n"},
      {"compass",
       "test.scn:2: compass: wrong argument count, expected on | off | snap | release | grab "
       "HANDLE | move DX DY DZ | turn DEG about X Y Z DX DY DZ\n"},
      {"compass on now",
       "test.scn:2: compass: wrong argument count, expected on | off | snap | release | grab "
       "HANDLE | move DX DY DZ | turn DEG about X Y Z DX DY DZ\n"},
      {"compass grab",
       "test.scn:2: compass: wrong argument count, expected on | off | snap | release | grab "
       "HANDLE | move DX DY DZ | turn DEG about X Y Z DX DY DZ\n"},
      {"compass move 1 2",
       "test.scn:2: compass: wrong argument count, expected on | off | snap | release | grab "
       "HANDLE | move DX DY DZ | turn DEG about X Y Z DX DY DZ\n"},
      {"compass move 1 y 2", "test.scn:2: malformed number \"y\"\n"},
      {"compass turn 30 around 0 0 0 0 0 1",
       "test.scn:2: compass: wrong argument count, expected on | off | snap | release | grab "
       "HANDLE | move DX DY DZ | turn DEG about X Y Z DX DY DZ\n"},
      {"compass spin",
       "test.scn:2: compass: wrong argument count, expected on | off | snap | release | grab "
       "HANDLE | move DX DY DZ | turn DEG about X Y Z DX DY DZ\n"},
      {"drag RepTranslator from 1 2 to 3 4 ctrl ctrl", "test.scn:2: drag: unexpected \"ctrl\"\n"},
      {"record maybe", "test.scn:2: record: wrong argument count, expected on or off\n"},
      {"log now", "test.scn:2: log: wrong argument count, expected no argument\n"},
      {"construct", "test.scn:2: construct: wrong argument count, expected SIGNATURE [ARG...]\n"},
      {"construct \"Nope(int)\" 1", "test.scn:2: construct: unknown constructor \"Nope(int)\"\n"},
      {"undo now", "test.scn:2: undo: wrong argument count, expected no argument\n"},
      {"dump all", "test.scn:2: unknown element \"all\" in path \"all\"\n"},
      {"dump ui Bracket",
       "test.scn:2: dump: wrong argument count, expected nothing, ui, catalog or PATH\n"},
      {"start",
       "test.scn:2: start: wrong argument count, expected CLASS [ARGUMENT | @PATH | int N]\n"},
      {"env", "test.scn:2: env: wrong argument count, expected NAME\n"},
      {"select \"Bracket/Face.Top", "test.scn:2: unterminated quote\n"},
      {"ui URLLinks",
       "test.scn:2: ui: wrong argument count, expected WINDOW/WIDGET... ACTION [ARGS]\n"},
      {"panel", "test.scn:2: panel: wrong argument count, expected ok, cancel or close\n"},
      {"lock", "test.scn:2: lock: wrong argument count, expected VIEW\n"},
      {"cancel", "test.scn:2: refused by the test\n"},
  };
  for (const Case& c : cases) {
    out.str("");
    err.str("");
    // The driver outlives the case, so actions of the case before would otherwise be counted
    // against this one.
    driver.actions.clear();
    // Set for every case, but just the last one, "cancel", reaches the driver with that line; it
    // shows a driver's refusal getting the same file and line prefix as the reader's own errors.
    driver.refuse = "cancel";
    // Each of the three lines after the bad one would leave its mark in a different place: the
    // environment, the driver's actions and the output. The checks below look at each place.
    std::string script =
        std::string("part default\n") + c.line + "\nenv LATER\nselect Bracket/Face.Top\ndump\n";
    EXPECT_EQ(Run(script), 2) << c.line;
    EXPECT_EQ(err.str(), c.message);
    // Only "part default" counts as run; the failing line does not.
    EXPECT_EQ(linesRun, 1) << c.line;
    EXPECT_EQ(KovGetEnv("LATER"), nullptr) << c.line;
    EXPECT_EQ(out.str(), "") << c.line;
    // The refused cancel was noted before it was refused, so it may stand here; the select from
    // line four may not.
    for (auto& action : driver.actions) EXPECT_EQ(action, "cancel") << c.line;
  }
}

// `drop` names its file from the script's folder (an absolute name stays as it is); a file that
// is not there, or is no file, is a script error before anything runs.
TEST_F(HostTest, DropNamesItsFileFromTheScriptsFolder) {
  // The process id keeps test processes that run at the same time out of each other's folder.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("kov-drop-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder / "sub");
  // The stream is a temporary and closes at the end of the statement, so the text is on disk
  // before a script asks for the file.
  std::ofstream(folder / "notes.txt") << "abc";
  std::ofstream(folder / "sub" / "more.txt") << "def";
  // No such script is ever written. RunText is given the text directly and uses this name for the
  // folder that file names start from and for the error prefix.
  const std::string script = (folder / "s.scn").string();
  const std::string notes = (folder / "notes.txt").string();
  // The error names the joined path, not the word from the script. "sub" exists but is a folder,
  // so it gets the same "no file" answer as a missing name. With a good file and a bad element,
  // the path error is the one reported.
  struct Case {
    std::string line;
    std::string action;  // what the driver receives, or empty
    std::string error;   // the script error, or empty
  } cases[] = {
      {"drop notes.txt Bracket/Face.Top", "drop " + notes + " [Bracket/Face.Top]", ""},
      {"drop sub/more.txt Bracket", "drop " + (folder / "sub" / "more.txt").string() + " [Bracket]",
       ""},
      {"drop " + notes + " Bracket", "drop " + notes + " [Bracket]", ""},
      {"drop missing.txt Bracket", "",
       script + ":2: drop: no file \"" + (folder / "missing.txt").string() + "\""},
      {"drop sub Bracket", "", script + ":2: drop: no file \"" + (folder / "sub").string() + "\""},
      {"drop notes.txt Bracket/Nope", "",
       script + ":2: unknown element \"Nope\" under \"Bracket\" in path \"Bracket/Nope\""},
      {"drop notes.txt", "", script + ":2: drop: wrong argument count, expected FILE PATH"},
  };
  // Driver, streams and runner are new for each case, so nothing has to be cleared between them.
  for (const Case& c : cases) {
    RecordingDriver driver;
    std::ostringstream out, err;
    ScenarioRunner runner(out, err, &driver);
    const int status = runner.RunText(script, "part default\n" + c.line + "\n");
    EXPECT_EQ(status, c.error.empty() ? 0 : 2) << c.line;
    EXPECT_EQ(err.str(), c.error.empty() ? "" : c.error + "\n") << c.line;
    // A case with an error must leave the list empty: the driver is not asked about a file or
    // element that was not found.
    EXPECT_EQ(driver.actions,
              c.action.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.action})
        << c.line;
  }
  // File and element are both good here, so the line gets through the reader, and the refusal
  // comes from the base driver.
  kovhost::ScenarioDriver none;
  std::ostringstream out, err;
  ScenarioRunner runner(out, err, &none);
  EXPECT_EQ(runner.RunText(script, "part bare\ndrop notes.txt Bracket\n"), 2);
  EXPECT_EQ(err.str(), script + ":2: drop: not available\n");
  // The checks above all carry on after a failure, so the folder is removed even when one of them
  // fails.
  std::filesystem::remove_all(folder);
}

// The README's list of verbs (the first block under "Writing scenarios", one line per verb or
// group of verbs "a | b") names every verb of the reader's table.
TEST(ScenarioVerbs, TheReadmeListsEveryVerb) {
  const std::string source = __FILE__;
  // Cuts at the last "/tests/", so /x/tests/host/Testing/KovScenarioTest.cpp leads to
  // /x/README.md. This needs the compiler to be given a path that contains that folder; otherwise
  // the file does not open and the assertion below prints the name that was tried.
  const std::string readme = source.substr(0, source.rfind("/tests/")) + "/README.md";
  std::ifstream in(readme);
  ASSERT_TRUE(in) << readme;
  std::set<std::string> listed;
  std::string line;
  bool section = false, block = false;
  while (std::getline(in, line)) {
    // Each second-level heading sets the flag afresh, so the section ends at the next one. A "###
    // " heading does not match the prefix and stays inside the section.
    if (line.rfind("## ", 0) == 0) section = line == "## Writing scenarios";
    if (!section) continue;
    // The first fence in the section opens the list and the second ends the reading, so later
    // examples in the section are not taken for verbs. A language name after the fence makes no
    // difference.
    if (line.rfind("```", 0) == 0) {
      if (block) break;
      block = true;
      continue;
    }
    if (!block) continue;
    // Drops the remark after #, then splits at each bar: "undo | redo  # steps" yields undo and
    // redo. A line without # is taken whole.
    std::istringstream alternatives(line.substr(0, line.find('#')));
    for (std::string alternative; std::getline(alternatives, alternative, '|');) {
      std::istringstream words(alternative);
      std::string verb;
      // Takes the first word of each alternative. A bar inside an argument list may add a word
      // that is no verb; that does no harm, since the check below goes from the reader's verbs to
      // this set and not the other way.
      if (words >> verb) listed.insert(verb);
    }
  }
  // Without this stop, a renamed heading would show up as one failure for every verb instead of
  // one clear message.
  ASSERT_FALSE(listed.empty()) << "no verb list in " << readme;
  for (const std::string& verb : ScenarioRunner::Verbs())
    EXPECT_TRUE(listed.count(verb)) << verb << " is missing from the README's verb list";
}

TEST_F(HostTest, MissingScriptFileIsAScriptError) {
  // A folder is no script either: it reads as nothing, which must not run as an empty script.
  const std::string folder = std::filesystem::temp_directory_path().string();
  // Opening a folder can succeed on some platforms, so both paths are tried and both must give the
  // same answer.
  for (const std::string& path : {std::string("/nonexistent/tour.scn"), folder}) {
    std::ostringstream out, err;
    ScenarioRunner runner(out, err);
    EXPECT_EQ(runner.RunFile(path), 2) << path;
    EXPECT_EQ(err.str(), path + ":0: cannot open the script file\n");
  }
}

TEST_F(HostTest, TheBaseDriverAnswersEveryDesignerVerbAsNotAvailable) {
  // Each line is well formed and its paths exist in the bare part, so the reader accepts it and
  // the answer can come from the driver alone.
  const char* verbs[] = {
      "select Bracket/Face.Top", "start X",      "edit Bracket", "hover Bracket",
      "toggle FrontView",        "pick Bracket", "move 0 0",     "drag H from 0 0 to 1 1",
      "click-empty 0 0 0 0 0 1", "cancel",       "undo",         "redo",
      "close-workbench"};
  kovhost::ScenarioDriver none;
  for (const char* line : verbs) {
    std::ostringstream out, err;
    ScenarioRunner runner(out, err, &none);
    EXPECT_EQ(runner.RunText("s.scn", std::string("part bare\n") + line + "\n"), 2);
    // For a verb without arguments find returns npos, and substr then takes the whole line.
    std::string verb = std::string(line).substr(0, std::string(line).find(' '));
    EXPECT_EQ(err.str(), "s.scn:2: " + verb + ": not available\n");
  }
}

// These verbs work without the driver: their effects are read back from the environment, the
// setting repository and the output stream.
TEST_F(ScenarioTest, ReaderVerbsSetEnvironmentAndSettingsAndPrintDumps) {
  ASSERT_EQ(Run("# settings first\nenv Wox_Disable_Set_Dim_Z\nsetting Assembly autoSwitchMode 1\n"
                "part bare\ndump\ndump ui\n"),
            0)
      << err.str();
  EXPECT_NE(KovGetEnv("Wox_Disable_Set_Dim_Z"), nullptr);
  KovSettingRepository* repository = KovSettingRepository::GetRepository("Assembly");
  ASSERT_NE(repository, nullptr);
  // Starts at 0 so that the 1 read below must come from the script's setting line; the returned 1
  // reports that the setting was found.
  int mode = 0;
  EXPECT_EQ(repository->ReadSetting("autoSwitchMode", &mode), 1);
  EXPECT_EQ(mode, 1);
  std::string text = out.str();
  // The model dump must come first and the UI dump last, in the order of the script's two dump
  // lines. The bare part has no annotation set, hence the check between them.
  EXPECT_EQ(text.rfind("part \"Bracket\"\n  face \"Face.Top\"", 0), 0u);
  EXPECT_EQ(text.find("annotation-set"), std::string::npos);
  EXPECT_EQ(text.substr(text.size() - std::string("open windows:\n").size()), "open windows:\n");
}

// The reader keeps its place in the journal from its construction on, and across scripts, so this
// test holds on to one runner where Run would make a new one each time.
TEST_F(ScenarioTest, JournalPrintsTheLinesSinceTheLastJournalLine) {
  KovVar<KovITestScenarioService> service;
  service.Attach(new TestScenarioService);
  service->Touch(1);  // before the runner starts: not printed
  ScenarioRunner runner(out, err, &driver);
  // Called before the first script but after the runner was built, and expected in the output: the
  // place is taken at construction, not when a script starts.
  service->Touch(2);
  ASSERT_EQ(runner.RunText("j.scn", "journal\n"), 0);
  service->Touch(3);
  service->Touch(4);
  // The filtered line prints calls 3 and 4 and moves the place on, so the plain journal after it
  // has nothing left to print.
  ASSERT_EQ(runner.RunText("j.scn", "journal Touch\njournal\n"), 0);
  EXPECT_EQ(out.str(),
            "KovITestScenarioService::Touch(2)\n"
            "KovITestScenarioService::Touch(3)\n"
            "KovITestScenarioService::Touch(4)\n");
}

// The log verb keeps its place from the runner's construction, as the journal verb does, so one
// runner serves both scripts.
TEST_F(ScenarioTest, LogPrintsTheLogSinceTheLastLogLineAndRecordSwitchesTheScriptManager) {
  KovSysLogError("before the runner: not printed");
  ScenarioRunner runner(out, err, &driver);
  // The text ends in a newline of its own, and the expected output has just one there, so the log
  // adds no empty line.
  KovSysLogError(">> ASSERTION FAILED ON POINTER : NULL handler [File: X.cpp:  12].<<\n");
  ASSERT_EQ(runner.RunText("l.scn", "log\nrecord on\n"), 0) << err.str();
  // Recording stays on after the script that switched it on has ended; the next script has to
  // switch it off.
  EXPECT_EQ(GetScriptManager()->IsRecording(), 1);
  KovHostAssert(0, "Y.cpp", 7);
  // The first log prints the failed assert as file and line, and the second prints nothing,
  // because the first moved the place on.
  ASSERT_EQ(runner.RunText("l.scn", "log\nlog\nrecord off\n"), 0) << err.str();
  EXPECT_EQ(GetScriptManager()->IsRecording(), 0);
  EXPECT_EQ(out.str(),
            "error: >> ASSERTION FAILED ON POINTER : NULL handler [File: X.cpp:  12].<<\n"
            "assert: Y.cpp:7\n");
  // Three entries were logged in this test, but just two of them count as failed checks.
  EXPECT_EQ(Host().FailedCheckCount(), 2u);
}

// The subtree is printed as if it were a root: the set starts at column 0 and its view at two
// spaces, although both lie deeper in the whole model.
TEST_F(ScenarioTest, DumpOfAPathPrintsThatSubtreeOnly) {
  ASSERT_EQ(Run("part default\ndump \"Bracket/Annotation Set.1\"\n"), 0) << err.str();
  EXPECT_EQ(out.str(),
            "annotation-set \"Annotation Set.1\" active-view=\"Front View.1\"\n"
            "  view \"Front View.1\" origin=(0.0000, 0.0000, 0.0000) normal=(0.0000, 0.0000, "
            "1.0000) scale=1.0000 "
            "type=1\n");
}

TEST_F(ScenarioTest, LockLocksTheViewOutsideEveryUndoStep) {
  ASSERT_EQ(Run("part default\nlock \"Bracket/Annotation Set.1/Front View.1\"\n"
                "dump \"Bracket/Annotation Set.1/Front View.1\"\n"),
            0)
      << err.str();
  // The blanks on both sides make this match one whole property, so a value such as 10 would not
  // pass for 1.
  EXPECT_NE(out.str().find(" Locked=1 "), std::string::npos) << out.str();
  // The view has changed, yet no step is on record, so an undo has nothing from the lock to take
  // back.
  EXPECT_TRUE(kovhost::TransactionLog::Current().DocumentSteps().empty());
  // Just the output is cleared; the error stream is still empty after the good run, so the exact
  // comparison below holds.
  out.str("");
  // The face exists, so the path resolves and the error is about the kind of object, not about an
  // unknown element.
  EXPECT_EQ(Run("part default\nlock Bracket/Face.Top\n"), 2);
  EXPECT_EQ(err.str(), "test.scn:2: lock: \"Bracket/Face.Top\" is no view\n");
}

// ---- the designer driver: what kovrun runs --------------------------------------------------

class DesignerScenarioTest : public HostTest {
 protected:
  int Run(const std::string& text) {
    ScenarioRunner runner(out, err);  // the designer
    return runner.RunText("d.scn", text);
  }
  // Both streams last for the whole test and take in the output of each Run.
  std::ostringstream out, err;
};

TEST_F(DesignerScenarioTest, SelectFillsTheCurrentSelectionWithPathsFromThePart) {
  ASSERT_EQ(
      Run("part default\nselect Bracket/Face.Top \"Bracket/Annotation Set.1/Front View.1\"\n"), 0)
      << err.str();
  // The pointer is used again after the second script. That script loads no part, so it works on
  // the same editor and the same model.
  KovCSO* cso = KovFrmEditor::GetCurrentEditor()->GetCSO();
  // Stops on a wrong size, since the next lines index both entries.
  ASSERT_EQ(cso->GetSize(), 2);
  EXPECT_EQ(kovhost::DescribeObject((*cso)[0]), "Bracket/Face.Top");
  EXPECT_EQ(kovhost::DescribeObject((*cso)[1]), "Bracket/Annotation Set.1/Front View.1");
  EXPECT_EQ(KovFrmEditor::GetCurrentEditor()->GetUIActiveObject().Describe(), "Bracket");
  // A select without paths empties the selection instead of leaving it alone.
  ASSERT_EQ(Run("select\n"), 0) << err.str();
  EXPECT_EQ(cso->GetSize(), 0);
}

TEST_F(DesignerScenarioTest, StartRunsACommandFromTheDictionaryThatPicksAndCancelsReach) {
  // The trace is shared by all tests that use the trace command, so leftovers have to go before
  // the script runs.
  enginetest::Trace().clear();
  // A face agent; its pick ends the command.
  enginetest::SetNextGraph([](enginetest::TraceCommand& c) {
    auto* faces = c.Own<KovPathElementAgent>("FaceAgent");
    // Limits the agent to faces, which is why the pick on a sketch line leaves the command
    // waiting.
    faces->AddElementType("Face");
    KovDialogState* initial = c.GetInitialState("S");
    initial->AddDialogAgent(faces);
    // The null target means there is no next state: when the agent has its face, the action runs
    // and the command ends.
    c.AddTransition(initial, nullptr, c.IsOutputSetCondition(faces), c.Do("picked"));
  });
  ASSERT_EQ(
      Run("part default\nstart TraceCommand\nhover Bracket/Hole.1\npick Bracket/Sketch.1/Line.1\n"
          "pick Bracket/Face.Top at 1 2 20\nstart TraceCommand\nmove 1 2 shift\n"
          "click-empty 0 0 100 0 0 -1\ncancel\ncancel\nundo\nredo\n"),
      0)
      << err.str();
  // The hover and the sketch line leave no entry; the face pick gives "action picked", and the
  // command then ends by itself with "Cancel 0". The second start builds its graph again, ignores
  // the move and the empty click, and ends through the cancel verb with "Cancel 1". The second
  // cancel, the undo and the redo find nothing to do and are no errors.
  EXPECT_EQ(enginetest::Trace(),
            (std::vector<std::string>{"BuildGraph", "Activate", "action picked", "Cancel 0",
                                      "BuildGraph", "Activate", "Cancel 1"}));
  // Asked of a newly made designer, so the last point is shared between designers. It is still the
  // face pick's point: the later empty click did not replace it.
  ASSERT_NE(kovhost::Designer().lastPickPoint(), nullptr);
  EXPECT_EQ(*kovhost::Designer().lastPickPoint(), KovMathPoint(1, 2, 20));
  EXPECT_TRUE(kovhost::RunningCommands().empty());
  // The graph is set outside this test's own objects and served both starts, so it is cleared to
  // keep it from a later test.
  enginetest::SetNextGraph({});
}

// The reader does not know command classes; the driver finds the name missing, and its error gets
// the same file and line prefix and stops the dump.
TEST_F(DesignerScenarioTest, AnUnknownCommandClassIsAScriptError) {
  EXPECT_EQ(Run("part default\nstart KovNoSuchCommand\ndump\n"), 2);
  EXPECT_EQ(err.str(), "d.scn:2: start: unknown command class \"KovNoSuchCommand\"\n");
  EXPECT_EQ(out.str(), "");
}

// An action that finds nothing to act on lets the script go on with status 0, unlike an unknown
// class, which ends it with 2.
TEST_F(DesignerScenarioTest, RefusedActionsAreNoErrors) {
  // Nothing runs: the pick values nothing, there is nothing to cancel or undo.
  EXPECT_EQ(Run("part bare\npick Bracket/Face.Top at 1 2 3\ncancel\nundo\nredo\nclose-workbench\n"),
            0)
      << err.str();
  EXPECT_EQ(err.str(), "");
}

TEST_F(DesignerScenarioTest, DesignerTextPathsResolveInTheModel) {
  ASSERT_TRUE(kovhost::LoadFixture("assembly"));
  // Face.Top is listed under the part Bracket, not under the instance, so the lookup has to go
  // through the instance to the part it refers to, and the path still names the instance.
  KovPathElement_var path = kovhost::Designer::Path("Bracket Assembly/Bracket.2/Face.Top");
  EXPECT_EQ(path->Describe(), "Bracket Assembly/Bracket.2/Face.Top");
  // The assembly has the instances Bracket.1 and Bracket.2, so a third one is an unknown name, and
  // Path answers that with an exception, not with null.
  EXPECT_THROW(kovhost::Designer::Path("Bracket Assembly/Bracket.3"), std::invalid_argument);
}

}  // namespace
