// The commands the host owns from their creation (KovHostLoop.h, NoteHostOwned) are given back
// when the frame shuts down, also when one never ran and nothing else is left to end.
#include <gtest/gtest.h>

#include "KovCommand.h"
#include "KovHostLoop.h"
#include "KovHostTest.h"

namespace {

class OwnedCommand : public KovCommand {
 public:
  OwnedCommand() : KovCommand("OwnedCommand") { kovhost::NoteHostOwned(this); }
};

using HostOwned = kovtest::HostTest;

TEST_F(HostOwned, AHostOwnedCommandThatNeverRanIsGivenBackAtShutdown) {
  struct Case {
    const char* what;
    bool alsoRequested;  // a second one whose destruction is already queued
  };
  for (const Case& c : {Case{"alone", false}, Case{"beside a queued destruction", true}}) {
    KovBaseUnknown_WR orphan(new OwnedCommand);
    if (c.alsoRequested) (new OwnedCommand)->RequestDelayedDestruction();
    kovhost::ShutdownFrame();
    EXPECT_TRUE(orphan.IsNull()) << c.what;
  }
}

}  // namespace
