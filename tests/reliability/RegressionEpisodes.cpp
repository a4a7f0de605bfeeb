// Episodes the random designer found failing, shrunk to their shortest action list and kept
// here as they were printed: each must now run clean.
#include <gtest/gtest.h>

#include "Episode.h"

namespace {

// One replayable episode: RunLines is given only the lines, while the fault text serves as the
// failure message that tells which entry broke.
struct Found {
  const char* fault;  // what the episode broke before its fix
  // One action per string, played in order. Each list opens with a "part" line naming the model,
  // and a "select" may come before the "start". A path or text holding a blank stands in escaped
  // quotes, such as \"Bracket/Annotation Set.1/View.2/Weld.1\"; Bracket/Edge.10 needs none.
  std::vector<std::string> lines;
};

// Repeated lines are the point of some entries and must not be merged: the link command is started
// twice in a row, and the sketcher is clicked once before the "undo" and once after it. Where a
// fault text is split over several literals they join into one string, so the blank at the seam
// has to be kept.
const Found kFound[] = {
    {"the loop started the panel agent as a command: a cancel left a document step \"AgentPanel\"",
     {"part default", "start KovTPSCmdTextCreation", "pick Bracket/Face.Back at 84.65 0.20 7.49",
      "cancel"}},
    {"the same agent's context took the creation's changes: a normal end left two document steps",
     {"part default", "start KovTPSCmdTextCreation WithoutLeader",
      "pick Bracket/AxisSystem.1 at 18.32 48.61 3.33", "type A", "panel ok"}},
    {"the same, with a selection filled before the start and a typed text",
     {"part default", "select Bracket/Hole.4", "start KovTPSCmdTextCreation", "type \"0.02 A-B\"",
      "cancel"}},
    {"a link command started twice from the text editor's menu: the first, which nobody ends, was "
     "never given "
     "back at the instance's end",
     {"part default", "start KovTPSCmdTextCreation", "pick Bracket/Edge.10",
      "ui KovDrwTextEditDlg context AttrLinkCmd", "ui KovDrwTextEditDlg context AttrLinkCmd",
      "cancel"}},
    {"the extraction view's sketcher launched again after an undo took it out: the first sketcher "
     "was never given back",
     {"part default", "start KovTPSCmdCreateExtractionView OffsetView",
      "ui ExtractionViewPanel/SelectSketchFrame/SketchEditOrCreate click", "undo",
      "ui ExtractionViewPanel/SelectSketchFrame/SketchEditOrCreate click"}},
    {"the dimension selected before a command kept its handles while the command ran: a drag of "
     "its over-run during a weld's edit left a second document step beside the edit's own",
     {"part annotated", "select \"Bracket/Annotation Set.1/Front View.1/Dimension.1\"",
      "start KovTPSCmdWeldCreation", "pick Bracket/Edge.1", "panel ok",
      "edit \"Bracket/Annotation Set.1/View.2/Weld.1\"",
      "drag MoveOverRun1 from 81.34 -35.02 to -5.27 69.61", "ui WeldSymbol/Size type x",
      "click-empty -33.33 -11.99 0.81 0.74 0.96 1"}},
};

TEST(ReliabilityRegression, EpisodesFoundByTheRandomDesignerRunClean) {
  // EXPECT rather than ASSERT in the body lets the loop go on, so one run reports every entry that
  // fails.
  for (const Found& found : kFound) {
    kovrel::EpisodeResult result = kovrel::Episode::RunLines(found.lines);
    // The message is built only on failure. It shows the first fault alone, and the empty() test
    // keeps front() off an empty list.
    EXPECT_TRUE(result.Clean()) << found.fault << ": "
                                << (result.faults.empty() ? "" : result.faults.front());
  }
}

// Episodes that broke no promise but logged a failed internal check, which is a fault all the same:
// each must now run clean and log none.
const Found kLogged[] = {
    {"an undo inside the automatic walk put back the offer of a link: the window's close then "
     "offered it with no window",
     {"part broken-links", "start KovTPSConnectionMgtCmd",
      "pick \"Bracket/Annotation Set.1/Front View.1/Position.1\" ctrl", "undo", "panel close"}},
    {"two undos after the last link of the walk put back its end: the window's cancel then ended "
     "the walk with no window",
     {"part broken-links", "start KovTPSConnectionMgtCmd",
      "pick \"Bracket/Annotation Set.1/Front View.1/Datum.A\"", "pick Bracket/Hole.1", "undo",
      "undo", "panel cancel"}},
};

TEST(ReliabilityRegression, EpisodesThatLoggedAFailedCheckRunCleanAndLogNone) {
  for (const Found& found : kLogged) {
    kovrel::EpisodeResult result = kovrel::Episode::RunLines(found.lines);
    EXPECT_TRUE(result.Clean()) << found.fault << ": "
                                << (result.faults.empty() ? "" : result.faults.front());
    // Clean() is not relied on for failed checks, so the logged texts are searched as well. The
    // marker may stand anywhere in a text, and other logged lines pass.
    for (const auto& [text, n] : result.logs)
      EXPECT_EQ(text.find("ASSERTION FAILED"), std::string::npos) << found.fault << ": " << text;
  }
}

// The checks themselves: a fault the episode must see.
TEST(ReliabilityRegression, AnEpisodeWithoutACommandIsAFault) {
  kovrel::EpisodeResult result =
      kovrel::Episode::RunLines({"part default", "pick Bracket/Face.Top"});
  // ASSERT ends the test when the run was clean, before front() is called on a list that would
  // then have nothing to show.
  ASSERT_FALSE(result.Clean());
  // The wording is compared whole and must be the first fault, so rewording it in the episode
  // runner means changing it here too.
  EXPECT_EQ(result.faults.front(), "no command was started");
}

}  // namespace
