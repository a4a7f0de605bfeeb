// The NOA fixture for the NOA module's tests: the designer, the NOA a command made, the NOA
// window and its widgets found by path, and the fixture's reference "NOA.1".
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KovAnnotation.h"
#include "KovDesigner.h"
#include "KovDialog.h"
#include "KovDlgDialog.h"
#include "KovFixtures.h"
#include "KovHostLoop.h"
#include "KovHostTest.h"
#include "KovModel.h"
#include "KovModelDump.h"
#include "KovSettingRepository.h"
#include "KovUiLine.h"
#include "KovView.h"

namespace noatest {

inline constexpr char kFrontView[] = "Bracket/Annotation Set.1/Front View.1";
inline constexpr char kRep[] = "KovTPSNoaWnd/GlobalFrame/RepFrame/";
inline constexpr char kDef[] = "KovTPSNoaWnd/GlobalFrame/DefFrame/";

class NoaTest : public kovtest::HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    ASSERT_TRUE(kovhost::LoadFixture("noa"));
    kovhost::SetSetting("KovTPSEditor", "DisableTemplateCreation", 0);
  }
  void TearDown() override {
    if (designer.activeCommand()) designer.cancel();
    kovhost::RunLoop();
    HostTest::TearDown();
  }
  static kovhost::View* Front() {
    return dynamic_cast<kovhost::View*>(kovhost::Model::Current().Lookup(kFrontView).Leaf());
  }
  // The NOAs of the front view, in order.
  static std::vector<kovhost::Annotation*> Noas() {
    std::vector<kovhost::Annotation*> found;
    if (kovhost::View* view = Front())
      for (kovhost::ModelObject* child : view->Children())
        if (auto* a = dynamic_cast<kovhost::Annotation*>(child); a && a->Kind() == "noa")
          found.push_back(a);
    return found;
  }
  static kovhost::Annotation* Reference() { return Noas().empty() ? nullptr : Noas().front(); }
  // The NOA the command is making (the last of the view).
  static kovhost::Annotation* Made() { return Noas().size() < 2 ? nullptr : Noas().back(); }
  static KovBaseUnknown* Unknown(kovhost::ModelObject* object) { return object; }
  static std::string Dump() { return kovhost::DumpModel(); }
  // Starts the NOA command and picks the top face.
  void StartOnTop() {
    designer.start("KovTPSCmdNoaCreation");
    ASSERT_TRUE(designer.pick("Bracket/Face.Top"));
  }
  static std::string Ui(const std::string& line) { return kovtest::Ui(line); }
  // A widget of the open windows by its path, or null.
  static KovDialog* Widget(const std::string& path) {
    std::string error;
    return kovhost::FindUiWidget(path, error);
  }

  kovhost::Designer designer;
};

}  // namespace noatest
