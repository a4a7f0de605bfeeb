// The manipulation agent's text handles on a NOA shown as a ditto: a frame per text, in the
// texts' order, lit under the pointer, the edit gesture and the "Edit" item opening the text
// edition, and what the agent does without texts, without a NOA, without hot points or when its
// handles and texts no longer agree.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../KovHoxNoa/NoaTestSupport.h"
#include "Kov2DBagRep.h"
#include "Kov2DLineRep.h"
#include "Kov2DTo3DRep.h"
#include "Kov3DBagRep.h"
#include "KovDescribe.h"
#include "KovDetails.h"
#include "KovDlgContextualMenu.h"
#include "KovDrwTextEditDlg.h"
#include "KovHandleNotifications.h"
#include "KovIPyxDrawable.h"
#include "KovITPS.h"
#include "KovITPSAnnotationKinds.h"
#include "KovModelKeys.h"
#include "KovMsgCatalog.h"
#include "KovTPSAnnotManipAgent.h"
#include "KovTPSAnnotManipAgentAccess.h"
#include "KovTPSHandle.h"
#include "KovTPSLists.h"

namespace {

using noatest::NoaTest;

class NoaTextHandles : public NoaTest {
 protected:
  void TearDown() override {
    EndAgent();
    NoaTest::TearDown();
  }
  void MakeAgent(kovhost::ModelObject* annotation) {
    agent = kovlib::MakeAnnotManipAgent(nullptr, KovITPS_var(annotation));
    ASSERT_NE(agent, nullptr);
    kovhost::RunLoop();
  }
  void EndAgent() {
    if (agent) kovlib::EndAnnotManipAgent(agent);
    agent = nullptr;
    kovhost::RunLoop();
  }
  std::vector<KovTPSHandle*> Handles() {
    std::vector<KovTPSHandle*> found;
    for (auto& m : agent->GetManipulators())
      if (std::string(m->GetIdentifier().CastToCharPtr()) == "EditText")
        found.push_back(dynamic_cast<KovTPSHandle*>(m.Get()));
    return found;
  }
  // The frame a handle shows: its 2D bag inside the 2D-in-3D representation, or null.
  static Kov2DBagRep* Frame(KovTPSHandle* handle) {
    Kov3DBagRep* own = handle ? handle->GetRep() : nullptr;
    if (!own || !own->GetChildren() || own->GetChildren()->Size() != 1) return nullptr;
    auto* wrap = dynamic_cast<Kov2DTo3DRep*>((*own->GetChildren())[1]);
    return wrap ? dynamic_cast<Kov2DBagRep*>(wrap->Get2DRep()) : nullptr;
  }
  // The colour index of each frame (0 without a frame).
  std::vector<unsigned> Colours() {
    std::vector<unsigned> colours;
    for (KovTPSHandle* handle : Handles()) {
      Kov2DBagRep* frame = Frame(handle);
      auto* line = frame && frame->GetChildren() && frame->GetChildren()->Size() > 0
                       ? dynamic_cast<Kov2DLineRep*>((*frame->GetChildren())[1])
                       : nullptr;
      colours.push_back(line ? line->GetGraphicAttributeSet()._style >> 24 : 0u);
    }
    return colours;
  }
  template <class N>
  static void Send(KovTPSHandle* handle, N* made = new N()) {
    KovVar<KovNotification> notification;
    notification.Attach(made);
    kovhost::SendToHandle(handle, notification);
    kovhost::RunLoop();
  }
  static kovhost::ModelObject* DetailText(int i) {
    return kovhost::Model::Current().Lookup("Details/Detail.2/Text." + std::to_string(i)).Leaf();
  }

  KovTPSAnnotManipAgent* agent = nullptr;
};

// One frame per text of the ditto, in the texts' order; the one under the pointer lit (246)
// until the next redraw, the others 248.
TEST_F(NoaTextHandles, EachTextGetsAFrameInOrderLitUnderThePointer) {
  MakeAgent(Reference());
  ASSERT_EQ(Handles().size(), 3u);
  const KovRawCollPV& texts = agent->GetNoaTexts();
  ASSERT_EQ(texts.Size(), 3);
  int count = 0;
  agent->GetNoaTextHandles()->GetCount(&count);
  EXPECT_EQ(count, 3);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(static_cast<KovBaseUnknown*>(texts[i]), Unknown(DetailText(i))) << i;
    IUnknown* item = nullptr;
    agent->GetNoaTextHandles()->GetItem(i - 1, &item);
    EXPECT_EQ(item, static_cast<KovCommand*>(Handles()[i - 1])) << "handle " << i;
    if (item) item->Release();
  }
  EXPECT_EQ(Colours(), (std::vector<unsigned>{248, 248, 248}));

  // The frame of "Ra 0.8" (text 2: six characters at 2.5 from x 0, y -12 to -7), widened by 2.
  Kov2DBagRep* frame = Frame(Handles()[1]);
  ASSERT_NE(frame, nullptr);
  ASSERT_EQ(frame->GetChildren()->Size(), 5) << "four sides and the polygon";
  auto* first = dynamic_cast<Kov2DLineRep*>((*frame->GetChildren())[1]);
  ASSERT_NE(first, nullptr);
  EXPECT_DOUBLE_EQ(first->GetStart().GetX(), -2.0);
  EXPECT_DOUBLE_EQ(first->GetStart().GetY(), -14.0);
  EXPECT_DOUBLE_EQ(first->GetEnd().GetX(), 17.0);
  const std::uint32_t style = first->GetGraphicAttributeSet()._style;
  EXPECT_EQ((style >> 18) & 0x3Fu, 6u);
  EXPECT_EQ((style >> 12) & 0x3Fu, 4u);
  EXPECT_EQ((style >> 8) & 0xFu, 11u) << "the handles' priority 12, lowered by one";
  EXPECT_EQ(style & 0x2u, 0u);
  auto* polygon = dynamic_cast<Kov2DPolygonRep*>((*frame->GetChildren())[5]);
  ASSERT_NE(polygon, nullptr);
  EXPECT_EQ(polygon->GetPoints().size(), 4u);
  EXPECT_EQ(polygon->GetKind(), 3);
  EXPECT_EQ((polygon->GetGraphicAttributeSet()._style >> 8) & 0xFu, 11u);

  Send<KovPreactivate>(Handles()[1]);
  EXPECT_EQ(Colours(), (std::vector<unsigned>{248, 246, 248}));
  Send<KovEndPreactivate>(Handles()[1]);
  EXPECT_EQ(Colours(), (std::vector<unsigned>{248, 248, 248}));
  Send<KovPreactivate>(Handles()[2]);
  EXPECT_EQ(Colours(), (std::vector<unsigned>{248, 248, 246}));
  Send<KovEndContext>(Handles()[2]);
  EXPECT_EQ(Colours(), (std::vector<unsigned>{248, 248, 248}));
  // A notification of another class is no pre-activation.
  Send<KovNotification>(Handles()[0]);
  EXPECT_EQ(Colours(), (std::vector<unsigned>{248, 248, 248}));
}

// No frames: a ditto of a detail without texts, a NOA shown as its text, an annotation that is
// no NOA, a NOA whose hot points are off.
TEST_F(NoaTextHandles, NoTextsNoDittoNoNoaOrNoHotPointsGiveNoFrames) {
  struct Case {
    const char* what;
    void (*prepare)(kovhost::Annotation* noa);
    bool onText;
  };
  const Case cases[] = {
      {"no texts",
       [](kovhost::Annotation* noa) {
         auto* drawing = kovhost::Model::Current().Lookup("Details").Leaf();
         auto* empty = new kovhost::Detail("Detail.3");
         drawing->AddChild(empty);
         empty->Release();
         KovBaseUnknown* ditto = nullptr;
         KovIPyxNoaRepresentation_var(Unknown(noa))->GetDitto(&ditto);
         dynamic_cast<kovhost::Ditto*>(ditto)->Show(empty);
         ditto->Release();
       },
       false},
      {"shown as its text",
       [](kovhost::Annotation* noa) {
         KovIPyxNoaRepresentation_var(Unknown(noa))->SetDitto(nullptr);
       },
       false},
      {"not a NOA", [](kovhost::Annotation*) {}, true},
      {"hot points off",
       [](kovhost::Annotation* noa) { noa->SetProperty(kovhost::keys::HotPointsDisabled, true); },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(kovhost::LoadFixture("noa"));
    kovhost::Annotation* noa = Reference();
    ASSERT_NE(noa, nullptr);
    c.prepare(noa);
    kovhost::ModelObject* on = noa;
    if (c.onText) {
      ASSERT_TRUE(kovhost::LoadFixture("annotated"));
      on = kovhost::Model::Current().Lookup(std::string(noatest::kFrontView) + "/Text.1").Leaf();
      ASSERT_NE(on, nullptr);
    }
    MakeAgent(on);
    EXPECT_TRUE(Handles().empty());
    EXPECT_EQ(agent->GetNoaTexts().Size(), 0);
    EndAgent();
  }
}

// Texts and handles that no longer agree in number: a failed check, nothing redrawn; a handle
// that is no longer in the list is given back before the end.
TEST_F(NoaTextHandles, CountsThatDifferDrawNothing) {
  MakeAgent(Reference());
  ASSERT_EQ(Handles().size(), 3u);
  KovIUnknownList* list = agent->GetNoaTextHandles();
  KovCommand* third = Handles()[2];
  list->Remove(third);
  const std::size_t checks = Host().FailedCheckCount();
  Send<KovPreactivate>(Handles()[0]);
  EXPECT_EQ(Host().FailedCheckCount(), checks + 1);
  EXPECT_EQ(Colours(), (std::vector<unsigned>{248, 248, 248})) << "nothing redrawn";
  EXPECT_EQ(agent->UpdateEditTextHandles(), E_FAIL);
  list->Add(2, third);
  EXPECT_EQ(agent->UpdateEditTextHandles(), 0);

  // A handle that cannot be read is a failed check and its text is skipped; the redraw goes on.
  Script().Answer("KovIUnknownList::GetItem").Returns(E_FAIL);
  const std::size_t before = Host().FailedCheckCount();
  EXPECT_EQ(agent->UpdateEditTextHandles(), 0);
  EXPECT_EQ(Host().FailedCheckCount(), before + 3);
  Script().ClearAnswers("KovIUnknownList::GetItem");
}

// The edit gesture and the "Edit" item of the contextual menu open the text edition on their
// text; closing it without validating takes the input back.
TEST_F(NoaTextHandles, TheEditGestureAndTheEditItemOpenTheTextEdition) {
  for (const bool byMenu : {false, true}) {
    SCOPED_TRACE(byMenu ? "Edit item" : "edit gesture");
    MakeAgent(Reference());
    ASSERT_EQ(Handles().size(), 3u);
    if (byMenu) {
      auto* menu = new KovDlgContextualMenu(nullptr, "Menu");
      Send<KovContext>(Handles()[0], new KovContext(menu));
      auto* item = dynamic_cast<KovDlgPushItem*>(menu->FindChild("Edit"));
      ASSERT_NE(item, nullptr);
      EXPECT_EQ(std::string(item->GetTitle().ConvertToChar()),
                KovMsgCatalog::BuildMessage("General", "EDIT.Title").ConvertToChar());
      EXPECT_EQ(item->GetFather(), agent);
      ASSERT_TRUE(item->HostActivate());
      kovhost::RunLoop();
      menu->RequestDelayedDestruction();
    } else {
      Send<KovEdit>(Handles()[0]);
    }
    ASSERT_NE(Widget("KovDrwTextEditDlg"), nullptr);
    EXPECT_EQ(kovhost::PerformTyping(" fine"), "");
    kovhost::RunLoop();
    EXPECT_EQ(DetailText(1)->Text(kovhost::keys::Text), "Grind fine");
    EXPECT_EQ(kovhost::PerformPanel("close"), "");
    kovhost::RunLoop();
    EXPECT_EQ(Widget("KovDrwTextEditDlg"), nullptr);
    EXPECT_EQ(DetailText(1)->Text(kovhost::keys::Text), "Grind");
    EndAgent();
  }
}

// At the agent's end the handles go from the last to the first, each forgotten by the agent.
TEST_F(NoaTextHandles, TheHandlesAreDismantledLastToFirst) {
  MakeAgent(Reference());
  std::vector<KovTPSHandle*> handles = Handles();
  ASSERT_EQ(handles.size(), 3u);
  std::vector<KovVar<KovTPSHandle>> held(handles.begin(), handles.end());
  const std::size_t mark = Journal().Mark();
  EndAgent();
  std::vector<std::string> deleted = Journal().LinesSince(mark, {"DeleteManipulator"});
  ASSERT_GE(deleted.size(), 3u);
  std::vector<std::string> expected;
  for (auto it = handles.rbegin(); it != handles.rend(); ++it)
    expected.push_back(kovhost::DescribeObject(static_cast<KovCommand*>(*it)));
  for (std::size_t i = 0; i < 3; ++i)
    EXPECT_NE(deleted[i].find(expected[i]), std::string::npos) << deleted[i];
  for (auto& handle : held) EXPECT_TRUE(handle->IsDestructionRequested());
}

}  // namespace
