// What annotations of the model offer to their manipulation: leader points, anchor locations and
// end links, text modes and leader shifts of the 2D representation, and on the annotation its
// notifier, kept 3D representation, display switch, capture kind and integer attributes.
#include <gtest/gtest.h>

#include "KovAnnotation.h"
#include "KovAnnotationSender.h"
#include "KovAnnotationSet.h"
#include "KovFixtures.h"
#include "KovFrontView.h"
#include "KovHostLoop.h"
#include "KovIDrwLinkInfo.h"
#include "KovITPSAnnotationKinds.h"
#include "KovITPSNotifier.h"
#include "KovLinkInfo.h"
#include "KovModel.h"
#include "KovUndo.h"
#include "KovView.h"

namespace {

class ManipulationModelTest : public kovtest::TextInFrontViewTest {
 protected:
  void SetUp() override {
    TextInFrontViewTest::SetUp();
    drafting = text->Drafting();
    ASSERT_NE(drafting, nullptr);
  }
  kovhost::DraftingAnnotation* drafting = nullptr;
};

TEST_F(ManipulationModelTest, LeaderPointsAndAnchorLocationsStayInTheirRanges) {
  kovhost::DraftingLeader* leader = drafting->AddLeader(3.0, 4.0);
  struct PointCase {
    int index;
    HRESULT hr;
  };
  for (const PointCase& c : {PointCase{0, S_OK}, PointCase{1, S_OK}, PointCase{2, E_INVALIDARG},
                             PointCase{-1, E_INVALIDARG}}) {
    EXPECT_EQ(leader->Host_SetPoint(c.index, 7.0, 8.0), c.hr) << c.index;
    KovMathPoint2D point;
    EXPECT_EQ(leader->Host_GetPoint(c.index, point), c.hr) << c.index;
  }
  KovMathPoint2D anchor;
  leader->Host_GetAnchorPoint(anchor);
  EXPECT_EQ(anchor, KovMathPoint2D(7.0, 8.0))
      << "point 0 is the anchor point, and so is the drafting base's point 1";

  struct LocationCase {
    int location;
    HRESULT hr;
    int kept;
  };
  int location = 0;
  leader->Host_GetAnchorLocation(location);
  EXPECT_EQ(location, 1) << "a new leader leaves at location 1";
  for (const LocationCase& c : {LocationCase{16, S_OK, 16}, LocationCase{0, E_INVALIDARG, 16},
                                LocationCase{17, E_INVALIDARG, 16}, LocationCase{1, S_OK, 1}}) {
    EXPECT_EQ(leader->Host_SetAnchorLocation(c.location), c.hr) << c.location;
    leader->Host_GetAnchorLocation(location);
    EXPECT_EQ(location, c.kept) << c.location;
  }
}

TEST_F(ManipulationModelTest, ALinkedLeaderEndIsItsExtremityInformation) {
  kovhost::DraftingLeader* leader = drafting->AddLeader(3.0, 4.0);
  KovIDrwLeaderExtremityInfo* info = nullptr;
  EXPECT_EQ(leader->Host_GetExtremityInfo(&info), S_FALSE);
  EXPECT_EQ(info, nullptr);
  KovBaseUnknown* second = nullptr;
  EXPECT_EQ(leader->Host_GetSecondLink(&second), S_FALSE);
  EXPECT_EQ(second, nullptr);

  kovhost::Annotation* other =
      kovhost::NewAnnotation(view, "text", "Text.2", "KovTPSText", 50.0, 50.0);
  KovVar<kovhost::LinkInfo> link;
  link.Attach(new kovhost::LinkInfo(static_cast<kovhost::ModelObject*>(other)));
  leader->LinkEnd(link);
  leader->LinkSecondEnd(link);
  ASSERT_EQ(leader->Host_GetExtremityInfo(&info), S_OK);
  KovVar<KovIDrwLeaderExtremityInfo> held;
  held.Attach(info);
  int mode = 0;
  info->GetMode(mode);
  EXPECT_EQ(mode, 1);
  KovIDrwLinkInfo_var asLink(info);
  ASSERT_TRUE(!!asLink);
  KovBaseUnknown* element = nullptr;
  ASSERT_EQ(asLink->GetElement(&element), S_OK);
  EXPECT_TRUE(element->IsEqual(static_cast<kovhost::ModelObject*>(other)));
  element->Release();
  ASSERT_EQ(leader->Host_GetSecondLink(&second), S_OK);
  EXPECT_EQ(second, static_cast<KovBaseUnknown*>(link.Get()));
  second->Release();
  leader->LinkEnd(nullptr);
  leader->LinkSecondEnd(nullptr);
}

TEST_F(ManipulationModelTest, TheDraftingRepresentationKeepsItsTextModeAndShiftsItsLeaders) {
  int mode = 0;
  drafting->Host_GetTextMode(mode);
  EXPECT_EQ(mode, 1);
  for (int bad : {0, 4}) EXPECT_EQ(drafting->Host_SetTextMode(bad), E_INVALIDARG) << bad;
  EXPECT_EQ(drafting->Host_SetTextMode(2), S_OK);
  drafting->Host_GetTextMode(mode);
  EXPECT_EQ(mode, 2);

  drafting->SetProperty("extension-line-length", 4.5);
  double value = 0.0;
  EXPECT_EQ(drafting->Host_GetDoubleValue(5, value), S_OK);
  EXPECT_EQ(value, 4.5);
  EXPECT_EQ(drafting->Host_GetDoubleValue(4, value), E_INVALIDARG);

  kovhost::DraftingLeader* first = drafting->AddLeader(1.0, 2.0);
  kovhost::DraftingLeader* second = drafting->AddLeader(-3.0, 0.5);
  drafting->Host_ModifyLeaders(2.0, -1.0);
  KovMathPoint2D a, b;
  first->Host_GetAnchorPoint(a);
  second->Host_GetAnchorPoint(b);
  EXPECT_EQ(a, KovMathPoint2D(3.0, 1.0));
  EXPECT_EQ(b, KovMathPoint2D(-1.0, -0.5));
  double x = 0, y = 0;
  drafting->Host_GetPosition(x, y);
  EXPECT_EQ(KovMathPoint2D(x, y), KovMathPoint2D(10.0, 20.0)) << "the annotation itself stays";
}

TEST_F(ManipulationModelTest, TheAnnotationOffersWhatItsManipulationReads) {
  // One notifier, kept for the annotation's life.
  KovBaseUnknown* n1 = nullptr;
  KovBaseUnknown* n2 = nullptr;
  ASSERT_EQ(text->Host_GetNotifier(&n1), S_OK);
  ASSERT_EQ(text->Host_GetNotifier(&n2), S_OK);
  EXPECT_EQ(n1, n2);
  KovITPSNotifier_var notifier(n1);
  ASSERT_TRUE(!!notifier);
  EXPECT_NE(notifier->GetSender(), nullptr);
  n1->Release();
  n2->Release();

  // The kept 3D representation is the same every time.
  KovRep* rep = text->Host_GiveRep();
  ASSERT_NE(rep, nullptr);
  EXPECT_EQ(text->Host_GiveRep(), rep);

  // The set's display leaves the caller's preset unless switched off.
  auto* set = dynamic_cast<kovhost::AnnotationSet*>(view->Owner());
  ASSERT_NE(set, nullptr);
  unsigned char displayed = 1;
  set->Host_GetVisuForDisplay(displayed);
  EXPECT_EQ(displayed, 1);
  set->SetProperty("not-displayed", true);
  set->Host_GetVisuForDisplay(displayed);
  EXPECT_EQ(displayed, 0);

  // Only a capture answers the capture interface.
  kovhost::Annotation* capture = kovhost::NewAnnotation(view, "capture", "Capture.1", "KovTPSText");
  EXPECT_TRUE(!!KovIPyxCapture_var(static_cast<kovhost::ModelObject*>(capture)));
  EXPECT_FALSE(!!KovIPyxCapture_var(static_cast<kovhost::ModelObject*>(text)));

  // Integer attributes and named double values.
  int status = 0;
  EXPECT_EQ(text->Host_GetInteger("Status", status), E_FAIL);
  EXPECT_EQ(text->Host_SetInteger("Status", 3), S_OK);
  EXPECT_EQ(text->Host_GetInteger("Status", status), S_OK);
  EXPECT_EQ(status, 3);
  EXPECT_EQ(text->Host_SetInteger("", 3), E_INVALIDARG);
  double length = 0.0;
  EXPECT_EQ(text->Host_SetDoubleValue(KovUnicodeString("TPSExtLineLength"), 2.5), S_OK);
  EXPECT_EQ(text->Host_GetDoubleValue(KovUnicodeString("TPSExtLineLength"), length), S_OK);
  EXPECT_EQ(length, 2.5);
}

}  // namespace

namespace {

// Counts what an annotation's sender publishes, by notification class.
class SenderListener : public KovEventSubscriber {
 public:
  std::vector<std::string> heard;
  void OnNotification(KovCallbackEvent, void*, KovNotification* notification, KovSubscriberData,
                      KovCallback) {
    heard.push_back(notification ? notification->IsA() : "null");
  }
};

// The sender publishes the annotation's life as the manipulation agent relies on: one
// modification for all the changes made before the loop comes to rest (to the annotation, its 2D
// representation or a leader), a deletion when it leaves its view, a creation when it comes back;
// nothing before anybody asked for the sender. Detached, its 2D representation still answers for
// it, so that its listeners find the sender again to end their subscription.
TEST_F(ManipulationModelTest,
       TheSenderPublishesChangesDeletionAndReturnAndThe2DStillAnswersForItsAnnotation) {
  KovVar<kovhost::Annotation> keep(text);
  KovVar<kovhost::DraftingAnnotation> keep2D(drafting);
  drafting->SetProperty("x", 1.0);  // no sender yet: nothing to publish
  kovhost::RunLoop();
  KovVar<KovBaseUnknown> senderObject;
  {
    KovBaseUnknown* notifier = nullptr;
    ASSERT_EQ(text->Host_GetNotifier(&notifier), S_OK);
    senderObject.Attach(notifier);
  }
  auto* sender = dynamic_cast<kovhost::AnnotationSender*>(senderObject.Get());
  ASSERT_NE(sender, nullptr);
  KovVar<SenderListener> listener;
  listener.Attach(new SenderListener());
  listener->AddCallback(sender, "KovNotification", &SenderListener::OnNotification);

  drafting->SetProperty("x", 2.0);
  drafting->SetProperty("y", 3.0);
  drafting->AddLeader(0.0, 0.0)->SetProperty("anchor-x", 4.0);
  text->SetProperty("z", 5.0);
  kovhost::RunLoop();
  EXPECT_EQ(listener->heard, std::vector<std::string>{"KovModify"})
      << "one modification for the batch";

  listener->heard.clear();
  view->RemoveChild(text);
  drafting->SetProperty("x", 6.0);  // out of the model: no modification
  kovhost::RunLoop();
  EXPECT_EQ(listener->heard, std::vector<std::string>{"KovDelete"});
  text->Host_SetDftAnnotation(nullptr);
  EXPECT_EQ(drafting->Owner(), nullptr);
  EXPECT_TRUE(KovComCmp(static_cast<kovhost::ModelObject*>(drafting),
                        static_cast<kovhost::ModelObject*>(text)));
  KovITPSVisuUpdate_var visuUpdate(static_cast<kovhost::ModelObject*>(drafting));
  EXPECT_FALSE(!visuUpdate) << "the detached 2D answers its annotation's interfaces";
  EXPECT_FALSE(!KovIDrwAnnotation_var(static_cast<kovhost::ModelObject*>(drafting)))
      << "and its own";

  listener->heard.clear();
  view->AddChild(text);
  kovhost::RunLoop();
  EXPECT_EQ(listener->heard, std::vector<std::string>{"KovCreate"});
  listener->RemoveSubscriberCallbacks();
}

// The position link services' links: kind 1 is the second link, any other the end's extremity
// information; the end goes to the point given, and an undo takes back both the link and the
// point.
TEST_F(ManipulationModelTest, LinksToAReferenceAreKeptOnTheLeaderAndUndone) {
  kovhost::DraftingLeader* leader = drafting->AddLeader(3.0, 4.0);
  kovhost::Annotation* other = text;  // any model object can be a reference
  struct Case {
    int kind;
    bool end, second;
  };
  for (const Case& c : {Case{0, true, false}, Case{2, true, false}, Case{1, false, true}}) {
    unsigned int transaction = KovAfrNewTransaction("Link");
    const KovMathPoint2D at(20.0, 10.0);
    ASSERT_EQ(leader->LinkToReference(static_cast<kovhost::ModelObject*>(other), c.kind, &at),
              S_OK);
    KovAfrCommitTransaction(transaction);
    KovVar<KovIDrwLeaderExtremityInfo> info;
    KovVar<KovBaseUnknown> second;
    EXPECT_EQ(leader->Host_GetExtremityInfo(info.Out()) == S_OK && info, c.end) << c.kind;
    EXPECT_EQ(leader->Host_GetSecondLink(second.Out()) == S_OK && second, c.second) << c.kind;
    KovMathPoint2D anchor;
    leader->Host_GetAnchorPoint(anchor);
    EXPECT_EQ(anchor, at) << c.kind;
    KovAfrExecuteUndo(1);
    info = nullptr;
    second = nullptr;
    EXPECT_NE(leader->Host_GetExtremityInfo(info.Out()), S_OK) << c.kind;
    EXPECT_NE(leader->Host_GetSecondLink(second.Out()), S_OK) << c.kind;
    leader->Host_GetAnchorPoint(anchor);
    EXPECT_EQ(anchor, KovMathPoint2D(3.0, 4.0)) << c.kind;
  }
  EXPECT_EQ(leader->LinkToReference(nullptr, 2, nullptr), S_OK) << "the end held where it is";
  EXPECT_EQ(leader->Text("linked-to"), "its place");
  EXPECT_EQ(leader->LinkToReference(static_cast<kovhost::ModelObject*>(other), 3, nullptr),
            E_INVALIDARG);
}

}  // namespace
