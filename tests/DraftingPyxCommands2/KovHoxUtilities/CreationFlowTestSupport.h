// A text-creating heir of the annotation command base (texts through the set's factory and the
// view's drafting factory) and a fixture that runs it on the default part.
#pragma once

#include <gtest/gtest.h>

#include "KovAnnotation.h"
#include "KovAnnotationSet.h"
#include "KovDesigner.h"
#include "KovFixtures.h"
#include "KovFrontView.h"
#include "KovHostTest.h"
#include "KovIAnnFactory.h"
#include "KovIDftAnnotation.h"
#include "KovITPS.h"
#include "KovITPSFactory.h"
#include "KovModel.h"
#include "KovModelDump.h"
#include "KovTPSCmdCreationBase.h"
#include "KovTPSTTRSAgent.h"
#include "KovView.h"

namespace creationtest {

// Creates text annotations for the base command by two ways, the set's factory in CreateTPS and
// the view's drafting factory in CreateDftAnnot, and counts the calls a test wants to check. The
// fixture loads the part, constructs the command and runs the host loop. Tests then read the
// result through Created and Position, or through the journal. A command still active at the end
// is cancelled before the host is torn down.
class TextCreation : public KovTPSCmdCreationBase {
 public:
  explicit TextCreation(KovTPSCmdModeUtilisation mode)
      : KovTPSCmdCreationBase(mode, KovCommandModeExclusive, 0) {}

  KovITPS* CreateTPS(KovITPSFactory* factory) override {
    // Counted before the refusal check, so a refused call or one with a null factory still adds
    // one.
    ++createTPSCalls;
    if (!factory || refuseCreation) return nullptr;
    KovITPS* text = nullptr;
    factory->CreateText(&text);
    return text;
  }
  KovIDftAnnotation* CreateDftAnnot(KovIAnnFactory* factory, KovMathPoint2D&,
                                    KovMathPoint2D& position) override {
    // The text is created through the base factory interface; a null factory or one without that
    // interface gives a null annotation.
    KovIAnnBaseFactory_var base(factory);
    if (!base) return nullptr;
    KovBaseUnknown* object = nullptr;
    base->CreateText(&object, position.GetX(), position.GetY(), KovUnicodeString(""));
    KovIDftAnnotation* text = nullptr;
    if (object) {
      // QueryInterface takes a new reference for the caller, so the one held through object is
      // released afterwards. An object without the drafting interface is released too, and null is
      // returned.
      object->QueryInterface(IID_KovIDftAnnotation, reinterpret_cast<void**>(&text));
      object->Release();
    }
    return text;
  }
  HRESULT CreatePanel() override {
    ++panels;
    return S_OK;
  }
  HRESULT DeletePanel() override {
    --panels;
    return S_OK;
  }
  HRESULT GetStyleType(KovListValKovUnicodeString& styles) override {
    styles.Append(KovUnicodeString("Text"));
    return S_OK;
  }

  // Panels created minus panels deleted: one creation and one deletion bring it back to 0, and a
  // second deletion would make it -1.
  int panels = 0;
  int createTPSCalls = 0;
  // Read at each CreateTPS call, so a test can switch it on after the command has started.
  bool refuseCreation = false;

  using KovTPSCmdCreationBase::_anchorPoint;
  using KovTPSCmdCreationBase::_annotDistance;
  using KovTPSCmdCreationBase::_initialState;
  using KovTPSCmdCreationBase::_modeUtilisation;
  using KovTPSCmdCreationBase::_positionedByMaster;
  using KovTPSCmdCreationBase::_refVector;
  using KovTPSCmdCreationBase::_selectedTPS;
  using KovTPSCmdCreationBase::_tps;
  using KovTPSCmdCreationBase::_ttrs;
  using KovTPSCmdCreationBase::_ttrsAgent;
  using KovTPSCmdCreationBase::DoAction;
  using KovTPSCmdCreationBase::InsertTTRSInHSOForEditContext;
  using KovTPSCmdCreationBase::TransfertAnnotToDirectionPlaneView;
  using KovTPSCmdCreationBase::ValuateTPSWithTTRS;
};

class CreationFlowTest : public kovtest::HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    ASSERT_TRUE(kovhost::LoadFixture(fixture));
  }
  // A command still running is cancelled as the designer would, before the instance closes.
  void TearDown() override {
    if (designer.activeCommand()) designer.cancel();
    HostTest::TearDown();
  }
  kovhost::ModelObject* Lookup(const std::string& path) {
    return kovhost::Model::Current().Lookup(path).Leaf();
  }
  template <class T>
  T* Find(const std::string& path) {
    // Null both when the path leads to no object and when the object is of another type.
    return dynamic_cast<T*>(Lookup(path));
  }
  kovhost::View* FrontView() { return kovtest::FrontView(); }
  kovhost::AnnotationSet* Set() { return Find<kovhost::AnnotationSet>("Bracket/Annotation Set.1"); }
  // Constructs a command and lets the host start it.
  TextCreation* Start(KovTPSCmdModeUtilisation mode = KovTPSCmdModeCreateFromGeometry) {
    auto* command = new TextCreation(mode);
    designer.run();
    return command;
  }
  kovhost::Annotation* Created(TextCreation* command) {
    // Null for a null command, for one that holds no annotation yet, and for an object that is not
    // a host annotation.
    return command && command->_tps
               ? dynamic_cast<kovhost::Annotation*>(kovhost::AsObject(command->_tps))
               : nullptr;
  }
  static void Position(kovhost::Annotation* annotation, double& x, double& y) {
    // Both coordinates stay -1 when there is no annotation or it has no drafting side.
    x = y = -1.0;
    if (annotation && annotation->Drafting()) annotation->Drafting()->Host_GetPosition(x, y);
  }
  bool JournalHas(const std::vector<std::string>& lines,
                  const std::vector<std::string>& filter = {}) {
    std::string why;
    bool found = Journal().HasSubsequence(lines, filter, &why);
    // A missing sequence fails the test here without stopping it, so this cannot be used to check
    // that lines are absent. The result lets the caller leave early.
    if (!found) ADD_FAILURE() << why;
    return found;
  }

  const char* fixture = "default";
  kovhost::Designer designer;
};

}  // namespace creationtest
