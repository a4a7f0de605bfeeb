// A small heir of the annotation command base for its tests, and a fixture with the default part
// loaded and a designer to drive it.
#pragma once

#include <gtest/gtest.h>

#include "KovAnnotation.h"
#include "KovDesigner.h"
#include "KovFixtures.h"
#include "KovFrontView.h"
#include "KovHostLoop.h"
#include "KovHostTest.h"
#include "KovHoxRegistrationTable.h"
#include "KovITPS.h"
#include "KovModel.h"
#include "KovModelDump.h"
#include "KovTPSCmdCreationBase.h"
#include "KovView.h"

namespace cmdbasetest {

// Gives tests a command with answers they can set and internals they can read. The heir's two
// overrides return its public fields, so a test can change an answer while the command lives, and
// the using declarations open the base's protected state and filters. The fixture loads the part
// in SetUp; a test then constructs a command and passes it to Start, which runs the host loop.
class TestCreation : public KovTPSCmdCreationBase {
 public:
  explicit TestCreation(KovTPSCmdModeUtilisation mode, unsigned int flags = 0,
                        HotPointBehavior hotPoints = HotPointDefault)
      : KovTPSCmdCreationBase(mode, KovCommandModeExclusive, flags), hotPointBehavior(hotPoints) {}
  // The edit form: the heir keeps the annotation itself.
  explicit TestCreation(KovBaseUnknown* edited)
      : KovTPSCmdCreationBase(edited, KovCommandModeExclusive) {
    // The _var lives only as long as this block, so _tps takes its own reference to outlast it. If
    // the edited object does not give the interface, _tps stays as the base constructor left it.
    if (KovITPS_var annotation{edited}) {
      _tps = annotation;
      _tps->AddRef();
    }
  }
  // The field is set only after the base constructor has run, and a virtual call made during that
  // constructor would not reach this override.
  HotPointBehavior GetHotPointBehavior() override { return hotPointBehavior; }
  HRESULT CheckTPSForInput() override { return checkForInput; }

  HotPointBehavior hotPointBehavior = HotPointDefault;
  HRESULT checkForInput = S_OK;

  using KovTPSCmdCreationBase::_annotationSet;
  using KovTPSCmdCreationBase::_clickIndicator;
  using KovTPSCmdCreationBase::_clickInEmptySpaceAgent;
  using KovTPSCmdCreationBase::_dModeAgent;
  using KovTPSCmdCreationBase::_flags;
  using KovTPSCmdCreationBase::_hotPointBehavior;
  using KovTPSCmdCreationBase::_initialState;
  using KovTPSCmdCreationBase::_panelCancelled;
  using KovTPSCmdCreationBase::_prsModeFilter;
  using KovTPSCmdCreationBase::_selectBodyAgent;
  using KovTPSCmdCreationBase::_selectTPSAgent;
  using KovTPSCmdCreationBase::_selectViewAgent;
  using KovTPSCmdCreationBase::_tps;
  using KovTPSCmdCreationBase::_ttrsAgent;
  using KovTPSCmdCreationBase::EnableExitByClickInEmptySpace;
  using KovTPSCmdCreationBase::Filter_BodySelection;
  using KovTPSCmdCreationBase::FilterDefAnnotAuto;
  using KovTPSCmdCreationBase::FilterModifiable;
  using KovTPSCmdCreationBase::FilterSameTPSSet;
  using KovTPSCmdCreationBase::FilterTPS;
  using KovTPSCmdCreationBase::IsAbandoned;
};

class CreationBaseTest : public kovtest::HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    // The fixture name is read here, so a derived test must change it before this SetUp runs.
    ASSERT_TRUE(kovhost::LoadFixture(fixture));
  }
  kovhost::View* FrontView() { return kovtest::FrontView(); }
  kovhost::Model& Model() { return kovhost::Model::Current(); }
  // A command the test constructs, started by the host loop as the library's commands are.
  TestCreation* Start(TestCreation* command) {
    // The command is not handed to the designer: it must already be constructed when the loop
    // runs.
    designer.run();
    return command;
  }
  std::string Dump() { return kovhost::DumpModel(); }

  const char* fixture = "default";
  kovhost::Designer designer;
};

}  // namespace cmdbasetest
