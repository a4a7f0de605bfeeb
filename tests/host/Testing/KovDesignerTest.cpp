// The designer driver's own rules: path texts through the installed resolver, unknown classes,
// and actions with no command running.
#include <gmock/gmock.h>

#include <stdexcept>

#include "KovApplication.h"
#include "KovDesigner.h"
#include "KovDlgDroppedFileNotification.h"
#include "KovExtIAfrDropExternalObject.h"
#include "KovFillDictionary.h"
#include "KovFrmEditor.h"
#include "KovHostLoop.h"
#include "KovHostTest.h"
#include "KovIndicationAgent.h"
#include "KovJournal.h"
#include "KovModelObject.h"

namespace {

struct Counter : KovBaseUnknown {
  int count = 0;
};

// A drop extension of the late type "TestDroppable": notes what it was handed, answers 0.
class TestDropExtension : public KovExtIAfrDropExternalObject {
  KOV_DECLARE_CLASS(TestDropExtension)
 public:
  HRESULT ManageDropOnFeature(KovNotification* notification) {
    auto* dropped = dynamic_cast<KovDlgDroppedFileNotification*>(notification);
    Heard().push_back(dropped ? std::string(dropped->GetDroppedFile().ConvertToChar()) + " | " +
                                    dropped->GetFileName().CastToCharPtr()
                              : "?");
    return S_OK;
  }
  static std::vector<std::string>& Heard() {
    static std::vector<std::string> heard;
    return heard;
  }
};
KOV_IMPLEMENT_CLASS_EX(TestDropExtension, KovExtIAfrDropExternalObject,
                       KovMetaClass::CodeExtensionKind, "TestDroppable")
KOV_TIE_CREATOR(KovIAfrDropExternalObject, TestDropExtension)
[[maybe_unused]] const KovFillDictionary testDropRegistration(
    TestDropExtension::MetaObject(), KovIAfrDropExternalObject::MetaObject(),
    &CreateTIEKovIAfrDropExternalObjectTestDropExtension, nullptr, 1);

class DesignerTest : public kovtest::HostTest {
 protected:
  // These tests install resolvers of their own; the part model's comes back afterwards.
  void SetUp() override {
    HostTest::SetUp();
    saved = kovhost::Designer::GetPathResolver();
    kovhost::Designer::SetPathResolver({});
  }
  void TearDown() override {
    kovhost::Designer::SetPathResolver(saved);
    kovhost::ShutdownFrame();
    part = nullptr;
    HostTest::TearDown();
  }
  KovVar<kovhost::ModelObject> part;
  kovhost::Designer designer;
  kovhost::Designer::PathResolver saved;
};

TEST_F(DesignerTest, PathTextsGoThroughTheInstalledResolver) {
  EXPECT_THROW(kovhost::Designer::Path("Bracket"), std::invalid_argument) << "no resolver yet";
  part.Attach(new kovhost::ModelObject("part", "Bracket"));
  kovhost::Designer::SetPathResolver([this](const std::string& text) -> KovPathElement* {
    return text == "Bracket" ? kovhost::MakePath({part.Get()}) : nullptr;
  });
  EXPECT_EQ(kovhost::Designer::Path("Bracket")->Describe(), "Bracket");
  EXPECT_THROW(kovhost::Designer::Path("Bracket/Face.Nowhere"), std::invalid_argument);
  designer.select({"Bracket"});
  EXPECT_EQ(KovFrmEditor::GetCurrentEditor()->GetCSO()->GetSize(), 1);
}

TEST_F(DesignerTest, ActionsWithoutARunningCommandChangeNothing) {
  EXPECT_EQ(designer.start("NoSuchCommandClass"), nullptr);
  EXPECT_FALSE(designer.cancel());
  EXPECT_FALSE(designer.undo());
  EXPECT_FALSE(designer.redo());
  designer.move(1, 2);
  EXPECT_FALSE(designer.clickEmpty(KovMathPoint(0, 0, 1), KovMathVector(0, 0, -1)));
  designer.closeWorkbench();
  EXPECT_EQ(designer.activeCommand(), nullptr);
}

// The host finds an object's drop extension through its late type, hands it the file (wide and
// narrow) and journals its answer; an object that takes no drops is no drop at all.
TEST_F(DesignerTest, ADropGoesToTheObjectsExtensionAndItsAnswerIsJournaled) {
  part.Attach(new kovhost::ModelObject("part", "Bracket"));
  auto* droppable = new kovhost::ModelObject("thing", "Thing.1", "TestDroppable");
  part->AddChild(droppable);
  droppable->Release();
  KovVar<KovPathElement> toPart, toThing;
  toPart.Attach(kovhost::MakePath({part.Get()}));
  toThing.Attach(kovhost::MakePath({part.Get(), droppable}));
  TestDropExtension::Heard().clear();
  long answer = -1;
  EXPECT_FALSE(designer.drop("/tmp/notes.txt", toPart.Get(), &answer));
  EXPECT_EQ(answer, -1);
  EXPECT_TRUE(TestDropExtension::Heard().empty());
  EXPECT_EQ(Journal().Count("*ManageDropOnFeature*"), 0);
  EXPECT_TRUE(designer.drop("/tmp/notes.txt", toThing.Get(), &answer));
  EXPECT_EQ(answer, 0);
  EXPECT_EQ(TestDropExtension::Heard(),
            std::vector<std::string>{"/tmp/notes.txt | /tmp/notes.txt"});
  EXPECT_TRUE(
      Journal().HasSubsequence({"Thing.1: KovIAfrDropExternalObject::ManageDropOnFeature("
                                "KovDlgDroppedFileNotification#1) = 0",
                                "KovDlgDroppedFileNotification::GetDroppedFile()"}))
      << "the call's line comes first, with its answer";
}

// The keys a pick or a drag holds are the designer's latest keys (what snapping reads); the host
// loop fires the application's first idle when the action is over.
TEST_F(DesignerTest, PicksCarryControlAndTheLoopComingToRestFiresTheIdle) {
  struct Idle {
    static void Count(KovBaseUnknown* subscriber) { ++static_cast<Counter*>(subscriber)->count; }
  };
  KovVar<Counter> counter;
  counter.Attach(new Counter());
  KovApplication::MainApplication()->Subscribe(KovApplication::IdleSubscription, counter,
                                               &Idle::Count);
  part.Attach(new kovhost::ModelObject("part", "Bracket"));
  KovVar<KovPathElement> path;
  path.Attach(kovhost::MakePath({part.Get()}));
  designer.pick(path.Get(), nullptr, true);
  EXPECT_EQ(KovIndicationAgent::GetKeyboardModifier(), KovIndicationAgent::ControlModifier);
  EXPECT_EQ(counter->count, 1) << "one idle when the pick is over";
  designer.pick(path.Get());
  EXPECT_EQ(KovIndicationAgent::GetKeyboardModifier(), 0);
  EXPECT_EQ(counter->count, 2);
  KovApplication::MainApplication()->RemoveSubscribe(KovApplication::IdleSubscription, counter);
}

}  // namespace
