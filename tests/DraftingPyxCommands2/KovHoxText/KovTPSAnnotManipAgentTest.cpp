// The annotation manipulation agent on annotations of the model: which handles an annotation
// gets, translation drags with grid and hot-point snapping, the scale drag, leader drags inside
// the associative visualisation's bracket, what it stores at the end of manipulations, and what
// its end leaves behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Kov3DViewer.h"
#include "KovAnnotation.h"
#include "KovAnnotationSender.h"
#include "KovAnnotationSet.h"
#include "KovDbc2DBoxManipAgentNotification.h"
#include "KovDesigner.h"
#include "KovFixtures.h"
#include "KovFrmEditor.h"
#include "KovFrmLayout.h"
#include "KovFrontView.h"
#include "KovHostLoop.h"
#include "KovHostTest.h"
#include "KovIDbcPlane.h"
#include "KovIDrwDimDimension.h"
#include "KovIDrwLinkInfo.h"
#include "KovIPyxSet.h"
#include "KovITPSMarkupableContext.h"
#include "KovITPSNotifier.h"
#include "KovLinkInfo.h"
#include "KovModel.h"
#include "KovTPSAnnotManipAgent.h"
#include "KovTPSAnnotManipAgentAccess.h"
#include "KovTTRS.h"
#include "KovTransformationNotification.h"
#include "KovView.h"

namespace {

// Geometry a leader end can be linked to: an element leaders point at that offers attachment.
class GeometryElement : public kovhost::ModelObject,
                        public kovhost::Host<KovIDrwMarkupable>,
                        public kovhost::Host<KovITPSMarkupableContext> {
 public:
  GeometryElement() : ModelObject("edge", "Edge.X") {}
};

// A dimension a leader's other end can point at.
class Dimension : public kovhost::ModelObject, public kovhost::Host<KovIDrwDimDimension> {
 public:
  Dimension() : ModelObject("dimension", "Dimension.1") {}
};

// Each test works on `text`, an annotation in `view`, and on `drafting`, its 2D counterpart, which
// holds the position and the leaders. The fixture keeps one agent at a time in `agent`. Tests
// script the host's answers and set properties, build the agent, drag a handle by its identifier
// through `designer`, then read the model back or compare the journal's calls since a mark.
class ManipAgentTest : public kovtest::TextInFrontViewTest {
 protected:
  void SetUp() override {
    TextInFrontViewTest::SetUp();
    // A fatal assertion in the base SetUp only returns from that function, so without this check a
    // failed set-up would run on into the use of `text`.
    if (HasFatalFailure()) return;
    ASSERT_NE(text, nullptr);
    drafting = text->Drafting();
    ASSERT_NE(drafting, nullptr);
    // The translation test looks for this 4.5 again: at the end of a drag it has to turn up on the
    // annotation as TPSExtLineLength.
    drafting->SetProperty("extension-line-length", 4.5);
  }
  void TearDown() override {
    // Many tests leave their agent running, and a failed ASSERT leaves a test early, so the agent
    // is ended here, while the base fixture's model still stands.
    EndAgent();
    TextInFrontViewTest::TearDown();
  }
  void MakeAgent() {
    // No path is given and the subject is fixed to `text`. Tests on another annotation, or with a
    // path, call the factory themselves and store the result in `agent`, so that EndAgent and
    // TearDown still find it.
    agent =
        kovlib::MakeAnnotManipAgent(nullptr, KovITPS_var(static_cast<kovhost::ModelObject*>(text)));
    ASSERT_NE(agent, nullptr);
    kovhost::RunLoop();
  }
  void EndAgent() {
    // Calling this without an agent is allowed. Resetting the pointer makes the second call from
    // TearDown, after a test that ended its agent itself, do no more than run the loop.
    if (agent) kovlib::EndAnnotManipAgent(agent);
    agent = nullptr;
    kovhost::RunLoop();
  }
  std::vector<std::string> Names() {
    // The order matters, as callers compare the whole list. When there is no box agent, or it is
    // not a KovManipulatorAgent, the cast gives null and the list holds the agent's own handles
    // alone.
    std::vector<std::string> names;
    // In a view the box is dragged by the view's box agent, whose handle comes first.
    if (auto* box = dynamic_cast<KovManipulatorAgent*>(agent->GetBoxAgent()))
      for (auto& m : box->GetManipulators()) names.push_back(m->GetIdentifier().CastToCharPtr());
    for (auto& m : agent->GetManipulators()) names.push_back(m->GetIdentifier().CastToCharPtr());
    return names;
  }
  KovMathPoint2D Position() {
    double x = 0, y = 0;
    drafting->Host_GetPosition(x, y);
    return KovMathPoint2D(x, y);
  }
  KovMathPoint2D Anchor(kovhost::DraftingLeader* leader) {
    KovMathPoint2D anchor;
    leader->Host_GetAnchorPoint(anchor);
    return anchor;
  }
  // The calls since the mark on the named interfaces or operations, as "Interface::Op(args)".
  std::vector<std::string> Calls(std::size_t mark, const std::vector<std::string>& filter) {
    // A prefix is cut off only when its ": " stands before the first "::". "A: I::Op(x)" becomes
    // "I::Op(x)", while a ": " among the arguments of "I::Op(a: b)" comes later and leaves the
    // line whole. A line without "::" also loses its prefix, since npos is larger than any
    // position found.
    std::vector<std::string> calls;
    for (const std::string& line : Journal().LinesSince(mark, filter)) {
      std::size_t name = line.find(": ");
      calls.push_back(name != std::string::npos && name < line.find("::") ? line.substr(name + 2)
                                                                          : line);
    }
    return calls;
  }
  Kov3DViewer* Viewer() { return kovhost::DefaultViewer(); }

  kovhost::DraftingAnnotation* drafting = nullptr;
  KovTPSAnnotManipAgent* agent = nullptr;
  kovhost::Designer designer;
};

TEST_F(ManipAgentTest, AnAnnotationGetsTheHandlesOfItsCase) {
  struct Case {
    const char* what;
    bool hotPointsDisabled;
    bool setDisplayed;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"hot points on",
       false,
       true,
       {"Dbc2DBoxManipulator", "DbcScaleHandle", "DbcScaleHandle", "DbcScaleHandle",
        "DbcScaleHandle", "RepTranslator", "DbcDoubleArrowHandle", "DbcLeaderTailHandle",
        "DbcLeaderAnchorHandle", "DbcLeaderHandle"}},
      {"hot points disabled", true, true, {"RepTranslator", "DbcLeaderHandle"}},
      {"set not displayed", false, false, {}},
  };
  // The leader is there for all three cases. It brings the leader handles of the first list, and
  // it shows that DbcLeaderHandle survives disabled hot points but not a set that is not
  // displayed.
  drafting->AddLeader(0.0, 0.0);
  auto* set = dynamic_cast<kovhost::AnnotationSet*>(view->Owner());
  ASSERT_NE(set, nullptr);
  for (const Case& c : cases) {
    // The cases share the annotation and the set, so each branch also undoes what an earlier case
    // left: the second case disables the hot points and the third needs them on again. Both
    // properties are in place before the agent is built.
    if (c.hotPointsDisabled)
      text->SetProperty("hot-points-disabled", true);
    else
      text->RemoveProperty("hot-points-disabled");
    if (c.setDisplayed)
      set->RemoveProperty("not-displayed");
    else
      set->SetProperty("not-displayed", true);
    MakeAgent();
    EXPECT_EQ(Names(), c.expected) << c.what;
    // With the set not displayed the agent still exists, but it has neither handles nor a
    // subscription.
    EXPECT_EQ(agent->IsSubscribed(), c.setDisplayed) << c.what;
    EndAgent();
  }
}

TEST_F(ManipAgentTest, LeaderHandlesFollowTheirSettingAndNeedLeaders) {
  MakeAgent();
  std::vector<std::string> without = Names();
  EXPECT_EQ(std::count(without.begin(), without.end(), "DbcLeaderHandle"), 0)
      << "no leader, no leader handle";
  EndAgent();
  // From here on there is a leader, so a missing handle can only be the work of the scripted
  // visibility answer and not of the condition tested above.
  drafting->AddLeader(0.0, 0.0);
  Script().Answer("KovExtAnnotManipAgent::IsManipulatorVisible").Returns(0);
  // The mark is taken before the agent is built because the visibility questions are asked during
  // the building. The last one must be about the leader's move handle, which proves that the
  // setting was consulted.
  std::size_t mark = Journal().Mark();
  MakeAgent();
  std::vector<std::string> names = Names();
  EXPECT_EQ(std::count(names.begin(), names.end(), "DbcLeaderHandle"), 0);
  std::vector<std::string> asked = Calls(mark, {"IsManipulatorVisible"});
  ASSERT_FALSE(asked.empty());
  EXPECT_NE(asked.back().find("ManipMoveLeaderMod"), std::string::npos) << asked.back();
}

TEST_F(ManipAgentTest, TranslationMovesByTheDraggedVectorSnappedOnTheGridUnlessShift) {
  struct Case {
    const char* what;
    bool sideView;  // an annotation plane that is not the model's XY plane
    bool shift;
    KovMathPoint2D expected;
  };
  // From (10, 20) the pointer moves by (13.2, 4.1) in the annotation plane; the grid step is 10.
  const Case cases[] = {{"grid", false, false, KovMathPoint2D(20.0, 20.0)},
                        {"shift", false, true, KovMathPoint2D(23.2, 24.1)},
                        {"grid in a side view", true, false, KovMathPoint2D(20.0, 20.0)},
                        {"shift in a side view", true, true, KovMathPoint2D(23.2, 24.1)}};
  // This plane's axes are the model's Y and Z, so the in-plane drag (13.2, 4.1) is (0, 13.2, 4.1)
  // in the model. An agent that took model X and Y for plane coordinates would pass in the front
  // view and fail here.
  auto* side = new kovhost::View(
      "Side View.1", KovMathPlane(KovMathPoint(100.0, 0.0, 0.0), KovMathVector(0.0, 1.0, 0.0),
                                  KovMathVector(0.0, 0.0, 1.0)));
  view->Owner()->AddChild(side);
  // Gives up the reference from `new`. The raw pointer is used further on and so relies on the
  // reference held by the parent.
  side->Release();
  kovhost::Annotation* sideText =
      kovhost::NewAnnotation(side, "text", "Text.S", "KovTPSText", 10.0, 20.0);
  sideText->Host_SetZ(5.0);
  for (const Case& c : cases) {
    kovhost::Annotation* subject = c.sideView ? sideText : text;
    kovhost::DraftingAnnotation* subject2D = subject->Drafting();
    subject2D->SetProperty("extension-line-length", 4.5);
    // Two cases share each annotation, so the position goes back to (10, 20) before every drag.
    // TPSExtLineLength is removed as well, so that a value found afterwards was written by this
    // drag.
    subject2D->Host_SetPosition(10.0, 20.0);
    subject->RemoveProperty("TPSExtLineLength");
    agent = kovlib::MakeAnnotManipAgent(nullptr,
                                        KovITPS_var(static_cast<kovhost::ModelObject*>(subject)));
    ASSERT_NE(agent, nullptr);
    kovhost::RunLoop();
    // Unsnapped, the target is (10 + 13.2, 20 + 4.1) = (23.2, 24.1), and on a grid of 10 it
    // becomes (20, 20). The start is itself a grid point, so rounding the vector to (10, 0) leads
    // to the same place as rounding the target.
    ASSERT_TRUE(designer.drag("RepTranslator", 10.0, 20.0, 23.2, 24.1, c.shift)) << c.what;
    double x = 0, y = 0;
    subject2D->Host_GetPosition(x, y);
    EXPECT_NEAR(x, c.expected.GetX(), 1e-9) << c.what;
    EXPECT_NEAR(y, c.expected.GetY(), 1e-9) << c.what;
    double stored = 0.0;
    EXPECT_EQ(subject->Host_GetDoubleValue(KovUnicodeString("TPSExtLineLength"), stored), S_OK)
        << c.what;
    EXPECT_EQ(stored, 4.5) << "TPSExtLineLength at the end of the manipulation: " << c.what;
    EndAgent();
  }
}

TEST_F(ManipAgentTest, ANoteLinkedToGeometryMovesItsDraftingAnnotationWithoutHotPoints) {
  struct Case {
    const char* what;
    const char* kind;
    bool toGeometry;
    bool leader;
    bool elementLink;
  };
  // The element link needs three things together: a note of kind "noa" or "roughness", a position
  // link to geometry, and no leader. Each of the last three cases breaks exactly one of them.
  const Case cases[] = {{"NOA on geometry", "noa", true, false, true},
                        {"roughness on geometry", "roughness", true, false, true},
                        {"NOA on an annotation", "noa", false, false, false},
                        {"NOA with a leader", "noa", true, true, false},
                        {"text on geometry", "text", true, false, false}};
  KovVar<GeometryElement> geometry;
  geometry.Attach(new GeometryElement());
  kovhost::Annotation* other =
      kovhost::NewAnnotation(view, "text", "Text.2", "KovTPSText", 50.0, 50.0);
  // Numbers the subjects, so that the annotations added to the same view get different names,
  // "Subject.1" to "Subject.5".
  int rank = 0;
  for (const Case& c : cases) {
    kovhost::Annotation* subject = kovhost::NewAnnotation(
        view, c.kind, "Subject." + std::to_string(++rank), "KovTPSText", 10.0, 20.0);
    kovhost::DraftingAnnotation* subject2D = subject->Drafting();
    if (c.leader) subject2D->AddLeader(0.0, 0.0);
    KovVar<kovhost::LinkInfo> link;
    link.Attach(new kovhost::LinkInfo(c.toGeometry
                                          ? static_cast<kovhost::ModelObject*>(geometry.Get())
                                          : static_cast<kovhost::ModelObject*>(other)));
    // The link is set before the agent is built, because HasElementLink is asked straight after
    // the building, without any drag.
    subject2D->SetPositionLink(link);
    agent = kovlib::MakeAnnotManipAgent(nullptr,
                                        KovITPS_var(static_cast<kovhost::ModelObject*>(subject)));
    ASSERT_NE(agent, nullptr);
    kovhost::RunLoop();
    EXPECT_EQ(agent->HasElementLink(), c.elementLink) << c.what;
    if (c.elementLink) {
      std::size_t mark = Journal().Mark();
      // Shift is not pressed, so an ordinary text would land on the grid at (20, 20). With an
      // element link the full vector (13.2, 4.1) is applied and hot-point snapping is not even
      // asked.
      ASSERT_TRUE(designer.drag("RepTranslator", 10.0, 20.0, 23.2, 24.1)) << c.what;
      double x = 0, y = 0;
      subject2D->Host_GetPosition(x, y);
      EXPECT_NEAR(x, 23.2, 1e-9) << "not snapped: " << c.what;
      EXPECT_NEAR(y, 24.1, 1e-9) << "not snapped: " << c.what;
      EXPECT_TRUE(Calls(mark, {"SnapForHotPoints"}).empty()) << c.what;
      std::vector<std::string> moves =
          Calls(mark, {"SetLinkTTRS", "SetAttachmentPoints", "Move", "Update"});
      const std::vector<std::string> bracket = {"KovITPSAssociativeVisu::SetLinkTTRS(null)",
                                                "KovITPSAssociativeVisu::SetAttachmentPoints(ptr)",
                                                "KovIDrwAnnotation::Move(13.2000, 4.1000)",
                                                "KovITPSAssociativeVisu::Update()"};
      // The drag may make further calls to these operations, so only the first four are compared.
      // The size is asserted first because `moves.begin() + 4` would run past the end of a shorter
      // list.
      ASSERT_GE(moves.size(), bracket.size()) << c.what;
      EXPECT_EQ(std::vector<std::string>(moves.begin(), moves.begin() + 4), bracket) << c.what;
      // Its attachment points were shown for the move and are hidden at its end.
      KovRep* points = agent->GetAttachmentPointsRep();
      ASSERT_NE(points, nullptr) << c.what;
      for (auto& shown : Viewer()->GetReps()) EXPECT_NE(shown.Get(), points) << c.what;
    }
    EndAgent();
    // The geometry is shared by the cases, so each subject lets go of its link before the next one
    // is linked.
    subject2D->SetPositionLink(nullptr);
  }
}

TEST_F(ManipAgentTest, HotPointSnappingThatPlacedTheAnnotationIsNotFollowedByAMove) {
  // A return of 0 tells the agent that the snapping has already placed the annotation. The
  // scripted answer places nothing, so an unchanged position shows that the agent added no move of
  // its own.
  Script().Answer("KovExtAnnotManipAgent::SnapForHotPoints").Returns(0);
  MakeAgent();
  ASSERT_TRUE(designer.drag("RepTranslator", 10.0, 20.0, 33.0, 44.0, true));
  EXPECT_EQ(Position(), KovMathPoint2D(10.0, 20.0));
}

TEST_F(ManipAgentTest, ARefusedWorkingModeStopsTranslations) {
  Script().Answer("KovITPSContextServices::ManageWorkingMode").Status(E_FAIL);
  MakeAgent();
  // The drag itself still goes through, as the handle exists. What the refused mode prevents is
  // its effect: the position stays at (10, 20) and the agent does not count itself as holding the
  // working mode.
  ASSERT_TRUE(designer.drag("RepTranslator", 10.0, 20.0, 33.0, 44.0, true));
  EXPECT_EQ(Position(), KovMathPoint2D(10.0, 20.0));
  EXPECT_FALSE(agent->HasHandleWorkingMode());
}

TEST_F(ManipAgentTest, AScaleDragUpdatesTheScalingRectangleWithTheSnappedHandlePosition) {
  MakeAgent();
  std::size_t mark = Journal().Mark();
  // On the grid of 10 the pointer's (18, 31) becomes (20, 30), one coordinate rounded up and the
  // other down. The whole drag may update the rectangle only once.
  ASSERT_TRUE(designer.drag("DbcScaleHandle", 0.0, 0.0, 18.0, 31.0));
  std::vector<std::string> updates = Calls(mark, {"ScalingRectUpdate"});
  ASSERT_EQ(updates.size(), 1u);
  EXPECT_NE(updates[0].find("(20.0000, 30.0000)"), std::string::npos) << updates[0];
}

TEST_F(ManipAgentTest, ARelinkedLeaderEndIsBracketedByTheAssociativeVisualisation) {
  struct Case {
    const char* what;
    bool onGeometry;  // the end points at geometry (a markupable context), else at another
                      // annotation
  };
  const Case cases[] = {{"on geometry", true}, {"on an annotation", false}};
  kovhost::Annotation* other =
      kovhost::NewAnnotation(view, "text", "Text.2", "KovTPSText", 50.0, 50.0);
  KovVar<GeometryElement> geometry;
  geometry.Attach(new GeometryElement());
  KovVar<kovhost::TTRS> ttrs;
  ttrs.Attach(new kovhost::TTRS("TTRS.Top"));
  // Leaves only RepTranslator and DbcLeaderHandle on the annotation, so no hot-point handle takes
  // part in the drag.
  text->SetProperty("hot-points-disabled", true);
  for (const Case& c : cases) {
    kovhost::DraftingLeader* leader = drafting->AddLeader(1.0, 1.0);
    // Both operands are cast to ModelObject because the conditional operator needs one common
    // type, which the two different classes do not offer by themselves.
    KovBaseUnknown* element = c.onGeometry ? static_cast<kovhost::ModelObject*>(geometry.Get())
                                           : static_cast<kovhost::ModelObject*>(other);
    KovVar<kovhost::LinkInfo> link;
    // The second argument is the reference element that goes with the link. The relink bracket
    // below must pass it on as "TTRS.Top", whereas the move bracket passes null.
    link.Attach(new kovhost::LinkInfo(element, static_cast<kovhost::ModelObject*>(ttrs.Get())));
    leader->LinkEnd(link);
    MakeAgent();
    std::size_t mark = Journal().Mark();
    ASSERT_TRUE(designer.drag("DbcLeaderHandle", 1.0, 1.0, 9.0, 7.0)) << c.what;
    // The relink, then the move of the leader, each in its own bracket.
    const std::string name = c.onGeometry ? "Edge.X" : "Text.2";
    // Each case drags a new agent's leader handle, with a notification of its own.
    const std::string drag = std::to_string(&c - cases + 1);
    // In both brackets the interactive mode is on only around the change and is off again before
    // Update. Between them the end point just stored, (9, 7), is read back and becomes the target
    // of the move. The last argument of SetPoint is 1 for an end on geometry and 0 for one on an
    // annotation. `drag` is the case's place in the table, 1 or 2.
    const std::vector<std::string> expected = {
        "KovITPSAssociativeVisu::SetLinkTTRS(TTRS.Top)",
        "KovITPSAssociativeVisu::SetAttachmentPoints(ptr)",
        "KovITPSAssociativeVisu::SetInteractiveMode(1)",
        "KovIDrwLinkInfo::SetElement(" + name + ", 0, 0)",
        std::string("KovIDrwLinkInfo::SetPoint((9.0000, 7.0000), ") + (c.onGeometry ? "1)" : "0)"),
        "KovITPSAssociativeVisu::SetInteractiveMode(0)",
        "KovITPSAssociativeVisu::Update()",
        "KovIDrwLinkInfo::GetPoint((9.0000, 7.0000))",
        "KovITPSAssociativeVisu::SetLinkTTRS(null)",
        "KovITPSAssociativeVisu::SetAttachmentPoints(ptr)",
        "KovITPSAssociativeVisu::SetInteractiveMode(1)",
        "KovExtAnnotManipAgent::MoveWithLeader(KovDbcHandleLeader#" + drag + ", KovManipulate#" +
            drag + ", (9.0000, 7.0000), Leader.1, 1)",
        "KovITPSAssociativeVisu::SetInteractiveMode(0)",
        "KovITPSAssociativeVisu::Update()",
    };
    // The filter takes in the whole visualisation interface, so an extra, missing or reordered
    // call to it fails the comparison, not just a change in the calls listed.
    EXPECT_EQ(Calls(mark, {"KovITPSAssociativeVisu", "SetElement", "SetPoint", "GetPoint",
                           "MoveWithLeader"}),
              expected)
        << c.what;
    // The leader ends at the pointer's own (9, 7), not at a multiple of the grid step, whatever
    // its end is linked to.
    EXPECT_EQ(Anchor(leader), KovMathPoint2D(9.0, 7.0)) << c.what;
    EXPECT_EQ(link->Attached(), c.onGeometry) << c.what;
    EXPECT_EQ(agent->GetAttachmentPointsRep() != nullptr, c.onGeometry)
        << "attachment points shown " << c.what;
    EndAgent();
    // The end is unlinked and the leader removed so that the next case starts with a single leader
    // of its own. The expected journal names Leader.1 in both cases.
    leader->LinkEnd(nullptr);
    drafting->RemoveChild(leader);
  }
}

TEST_F(ManipAgentTest, TheStatusIsStoredAfterARelinkWhenTheRuleStatusIsSix) {
  struct Case {
    int rule;
    bool stored;
  };
  const Case cases[] = {{6, true}, {5, false}};
  kovhost::DraftingLeader* leader = drafting->AddLeader(1.0, 1.0);
  kovhost::Annotation* other =
      kovhost::NewAnnotation(view, "text", "Text.2", "KovTPSText", 50.0, 50.0);
  KovVar<kovhost::LinkInfo> link;
  link.Attach(new kovhost::LinkInfo(static_cast<kovhost::ModelObject*>(other)));
  leader->LinkEnd(link);
  for (const Case& c : cases) {
    // The first case leaves a Status behind. Without the removal the second case, which checks
    // that none is stored, would find the old one.
    text->RemoveProperty("Status");
    Script().Answer("KovITPSSemanticStatus::GetRuleStatus").Outputs(c.rule);
    // Read only when the rule status is 6.
    if (c.stored) Script().Answer("KovITPSSemanticStatus::GetTPSStatus").Outputs(3).Times(1);
    MakeAgent();
    std::size_t mark = Journal().Mark();
    ASSERT_TRUE(designer.drag("DbcLeaderHandle", 1.0, 1.0, 9.0, 7.0));
    int status = 0;
    // The read fails when the property is absent, so its success tells whether the drag stored
    // anything. With rule status 6 the scripted 3 must arrive unchanged and the display must be
    // refreshed once. With 5 neither happens.
    EXPECT_EQ(SUCCEEDED(text->Host_GetInteger("Status", status)), c.stored) << c.rule;
    if (c.stored) {
      EXPECT_EQ(status, 3);
    }
    EXPECT_EQ(Calls(mark, {"RefreshVisu"}),
              c.stored ? std::vector<std::string>{"KovITPSVisuUpdate::RefreshVisu(1)"}
                       : std::vector<std::string>{})
        << c.rule;
    EndAgent();
  }
  leader->LinkEnd(nullptr);
}

TEST_F(ManipAgentTest, TheFirstLeaderOfACaptureCannotBeDragged) {
  struct Case {
    const char* kind;
    KovMathPoint2D expected;
  };
  // Both kinds get the same drag from (1, 1) to (9, 9). The text's leader follows to the pointer,
  // and the capture's leader stays at its start.
  const Case cases[] = {{"capture", KovMathPoint2D(1.0, 1.0)}, {"text", KovMathPoint2D(9.0, 9.0)}};
  for (const Case& c : cases) {
    std::string name = std::string(c.kind) + ".1";
    kovhost::Annotation* subject =
        kovhost::NewAnnotation(view, c.kind, name, "KovTPSText", 10.0, 20.0);
    kovhost::DraftingLeader* leader = subject->Drafting()->AddLeader(1.0, 1.0);
    subject->SetProperty("hot-points-disabled", true);
    agent = kovlib::MakeAnnotManipAgent(nullptr,
                                        KovITPS_var(static_cast<kovhost::ModelObject*>(subject)));
    ASSERT_NE(agent, nullptr);
    kovhost::RunLoop();
    // The drag must succeed for the capture too: its leader does have a handle, and it is the
    // movement that is held back.
    ASSERT_TRUE(designer.drag("DbcLeaderHandle", 1.0, 1.0, 9.0, 9.0));
    EXPECT_EQ(Anchor(leader), c.expected) << c.kind;
    EndAgent();
  }
}

TEST_F(ManipAgentTest, TheEndChecksTheDepthAndLeavesNothingBehind) {
  struct Case {
    double z;
    int updateFlagCalls;
  };
  double z0 = 0.0;
  text->Host_GetZ(z0);
  // The agent measures the depth against the one it started with. An unchanged depth gives no call
  // at its end, while a difference of 5 gives exactly one SetUpdateFlag(0).
  const Case cases[] = {{z0, 0}, {z0 + 5.0, 1}};
  KovVar<KovBaseUnknown> senderObject;
  {
    KovBaseUnknown* notifier = nullptr;
    ASSERT_EQ(text->Host_GetNotifier(&notifier), S_OK);
    // Attach takes over the reference handed out by Host_GetNotifier. `senderObject` holds it to
    // the end of the test, which keeps the plain `sender` pointer valid after each agent is gone.
    senderObject.Attach(notifier);
  }
  auto* sender = dynamic_cast<kovhost::AnnotationSender*>(senderObject.Get());
  ASSERT_NE(sender, nullptr);
  // Counted before the first agent, so that both the one representation an agent adds and its
  // removal are measured against the same number.
  const std::size_t repsBefore = Viewer()->GetReps().size();
  for (const Case& c : cases) {
    // The order counts: the starting depth is restored before the agent is built, as the previous
    // case may have changed it, and the case's depth is set only while the agent is alive.
    text->Host_SetZ(z0);
    MakeAgent();
    EXPECT_EQ(Viewer()->GetReps().size(), repsBefore + 1) << "the base-surface symbol is shown";
    text->Host_SetZ(c.z);
    std::size_t mark = Journal().Mark();
    EndAgent();
    std::vector<std::string> flags = Calls(mark, {"SetUpdateFlag"});
    EXPECT_EQ(static_cast<int>(flags.size()), c.updateFlagCalls) << c.z;
    for (const std::string& flag : flags)
      EXPECT_EQ(flag, "KovITPSAssociativeVisu::SetUpdateFlag(0)");
    EXPECT_EQ(Viewer()->GetReps().size(), repsBefore) << "the symbol is gone";
    EXPECT_EQ(sender->GetCallbackManager()->CallbackCount(), 0)
        << "no callback left on the annotation's sender";
  }
}

TEST_F(ManipAgentTest, AnAnchorMoveSetsTheTextModeOfAnAnnotationPointingAtADimension) {
  struct Case {
    int location;
    bool onDimension;
    int textMode;  // 0: left alone
  };
  // Locations 1 and 16 give mode 1, 2 and 14 give 3, and 5 and 15 give 2. With 9 and 13 the mode
  // is left alone. The last two cases show that a leader pointing at nothing leaves it alone
  // whatever the location: 5 sets mode 2 on a dimension and none here.
  const Case cases[] = {{1, true, 1},  {16, true, 1}, {2, true, 3},  {14, true, 3}, {5, true, 2},
                        {15, true, 2}, {9, true, 0},  {13, true, 0}, {5, false, 0}, {3, false, 0}};
  kovhost::DraftingLeader* leader = drafting->AddLeader(1.0, 1.0);
  KovVar<Dimension> dimension;
  dimension.Attach(new Dimension());
  MakeAgent();
  for (const Case& c : cases) {
    // 4 is not among the locations of the table, so each scripted location is a real change; an
    // anchor equal to the present one would be ignored. Removing the text mode keeps the previous
    // case's value from passing as this one's.
    leader->SetProperty("anchor-location", 4LL);
    drafting->RemoveProperty("text-mode");
    KovVar<kovhost::LinkInfo> second;
    // Without a dimension the link still exists but has no element, so the agent has to cope with
    // an empty link at the second end.
    second.Attach(new kovhost::LinkInfo(
        c.onDimension ? static_cast<kovhost::ModelObject*>(dimension.Get()) : nullptr));
    leader->LinkSecondEnd(second);
    Script().Answer("KovExtAnnotManipAgent::GetNearestLdrAnchorLoc").Returns(c.location);
    ASSERT_TRUE(designer.drag("DbcLeaderAnchorHandle", 1.0, 1.0, 3.0, 3.0));
    int location = 0;
    leader->Host_GetAnchorLocation(location);
    EXPECT_EQ(location, c.location);
    const kovhost::PropertyValue* mode = drafting->GetProperty("text-mode");
    // A missing property, or one that is not held as a long long, reads as 0, the table's value
    // for a mode left alone.
    const long long* value = mode ? std::get_if<long long>(mode) : nullptr;
    EXPECT_EQ(value ? static_cast<int>(*value) : 0, c.textMode)
        << "location " << c.location << (c.onDimension ? " on a dimension" : " on nothing");
  }
  leader->LinkSecondEnd(nullptr);
}

TEST_F(ManipAgentTest, TheAnchorTheLeaderAlreadyHasChangesAndRefreshesNothing) {
  drafting->AddLeader(1.0, 1.0);
  MakeAgent();
  // The leader is new and its anchor has not been set, so it still has the location it starts
  // with, 1. The scripted answer names that same location, and the agent must then neither set it
  // nor refresh properties or handles.
  Script().Answer("KovExtAnnotManipAgent::GetNearestLdrAnchorLoc").Returns(1);
  std::size_t mark = Journal().Mark();
  ASSERT_TRUE(designer.drag("DbcLeaderAnchorHandle", 1.0, 1.0, 3.0, 3.0));
  EXPECT_EQ(Calls(mark, {"SetAnchorLocation", "UpdateProperties", "UpdateLeaderManipulators"}),
            std::vector<std::string>{});
}

TEST_F(ManipAgentTest, ACreationOrDeletionFromTheSenderEndsTheSubscription) {
  KovVar<KovBaseUnknown> senderObject;
  {
    KovBaseUnknown* notifier = nullptr;
    ASSERT_EQ(text->Host_GetNotifier(&notifier), S_OK);
    senderObject.Attach(notifier);
  }
  auto* sender = dynamic_cast<kovhost::AnnotationSender*>(senderObject.Get());
  ASSERT_NE(sender, nullptr);
  // Takes over the reference of the new notification, releases it on return, and runs the loop so
  // that the effects can be checked right after the call.
  auto publish = [&](KovNotification* notification) {
    KovVar<KovNotification> held;
    held.Attach(notification);
    sender->Publish(held);
    kovhost::RunLoop();
  };
  struct Case {
    const char* what;
    // A plain function pointer, so that each case makes its notification only when it is
    // published. The casts in the table give the lambdas the exact return type this pointer needs.
    KovNotification* (*make)();
  };
  const Case ends[] = {{"deletion", [] { return static_cast<KovNotification*>(new KovDelete()); }},
                       {"creation", [] { return static_cast<KovNotification*>(new KovCreate()); }}};
  for (const Case& c : ends) {
    MakeAgent();
    std::size_t mark = Journal().Mark();
    // This change comes first to prove that the subscription works. Without it, the silence after
    // the deletion or creation could also come from an agent that had never listened.
    publish(new KovModify());
    EXPECT_EQ(Calls(mark, {"Update2DBoxManipulator"}).size(), 1u)
        << "a change refreshes the handles";
    publish(c.make());
    EXPECT_FALSE(agent->IsSubscribed()) << c.what;
    // Checked while the agent is still alive: the notification itself removes the callback, not
    // the end of the agent.
    EXPECT_EQ(sender->GetCallbackManager()->CallbackCount(), 0) << c.what;
    mark = Journal().Mark();
    publish(new KovModify());
    EXPECT_EQ(Calls(mark, {"Update2DBoxManipulator"}).size(), 0u) << "after the " << c.what;
    EndAgent();
  }
}

TEST_F(ManipAgentTest, LengthsConvertByTheViewScale) {
  struct Case {
    double scale;
    double to, from;  // of a length of 3
    bool failedCheck;
  };
  // To the view multiplies and from the view divides: at scale 2 a length of 3 gives 3 * 2 = 6 and
  // 3 / 2 = 1.5. Scale 0 cannot be divided by, so both directions return the 3 unchanged and an
  // error is logged.
  const Case cases[] = {{2.0, 6.0, 1.5, false}, {0.5, 1.5, 6.0, false}, {0.0, 3.0, 3.0, true}};
  MakeAgent();
  for (const Case& c : cases) {
    // The scale changes while the agent lives, so the conversions must use the view's present
    // scale and not one remembered from the building.
    view->ChangeScale(c.scale);
    const std::size_t errors = Logged("error").size();
    double length = 3.0;
    // Both conversions get the same variable, so the second result also shows that the first left
    // it alone: had it become 6 at scale 2, the way back would give 3 and not 1.5.
    EXPECT_DOUBLE_EQ(agent->ConvertToViewScale(length), c.to) << c.scale;
    EXPECT_DOUBLE_EQ(agent->ConvertFromViewScale(length), c.from) << c.scale;
    EXPECT_EQ(Logged("error").size() > errors, c.failedCheck) << c.scale;
  }
  // The last case leaves the view at scale 0. An ordinary scale is put back before TearDown ends
  // the agent.
  view->ChangeScale(1.0);
}

TEST_F(ManipAgentTest, TheBoxPreviewIsSwitchedOffForAnAnnotationWithLeaders) {
  struct Case {
    int code;
    bool leader;
    bool previewOff;
  };
  // Code 0 and a leader are both needed to switch the preview off. The other two cases each take
  // one of them away.
  const Case cases[] = {{0, true, true}, {0, false, false}, {1, true, false}};
  MakeAgent();
  for (const Case& c : cases) {
    if (c.leader && drafting->Leaders().empty()) drafting->AddLeader(0.0, 0.0);
    if (!c.leader)
      for (kovhost::DraftingLeader* leader : drafting->Leaders()) drafting->RemoveChild(leader);
    KovVar<KovNotification> notification;
    notification.Attach(new KovDbc2DBoxManipAgentNotification(c.code));
    std::size_t mark = Journal().Mark();
    // The handler is called directly, without a drag, and does its work with a null sender and
    // null client data.
    agent->On2DBoxManipAgentNotification(nullptr, notification, nullptr);
    EXPECT_EQ(Calls(mark, {"UsePreview"}),
              c.previewOff ? std::vector<std::string>{"KovExtAnnotManipAgent::UsePreview(0)"}
                           : std::vector<std::string>{})
        << "code " << c.code << (c.leader ? " with a leader" : " without leaders");
  }
  const std::size_t errors = Logged("error").size();
  KovVar<KovNotification> other;
  other.Attach(new KovNotification());
  agent->On2DBoxManipAgentNotification(nullptr, other, nullptr);
  EXPECT_EQ(Logged("error").size(), errors + 1) << "another notification is a failed check";
}

TEST_F(ManipAgentTest, CompassStepsAccumulateIntoTheCurrentMove) {
  MakeAgent();
  KovCommand* handle = agent->FindManipulator("RepTranslator");
  ASSERT_NE(handle, nullptr);
  // The begin step has to come first: it provides the current move to which the following
  // notifications add their translations.
  agent->TranslateBeginManipulate(handle, nullptr);
  ASSERT_NE(agent->GetCurMove(), nullptr);
  KovVar<KovViewerEvent> event;
  event.Attach(new KovViewerEvent(Viewer()));
  // The steps (1, 0, 0) and (0, 2, 0) must add up to (1, 2, 0). If each replaced the one before,
  // (0, 2, 0) would be left.
  for (const KovMathVector& step : {KovMathVector(1.0, 0.0, 0.0), KovMathVector(0.0, 2.0, 0.0)}) {
    KovVar<KovNotification> moved;
    moved.Attach(
        new KovTransformationNotification(KovMathTransformation::Translation(step), event));
    agent->OnTransformationNotification(handle, moved);
  }
  EXPECT_EQ(agent->GetCurMove()->GetVector(), KovMathVector(1.0, 2.0, 0.0));

  // A step that does not come from a viewer is a failed check and leaves the move alone.
  const std::size_t errors = Logged("error").size();
  KovVar<KovNotification> plain;
  plain.Attach(new KovNotification());
  KovVar<KovNotification> stray;
  stray.Attach(new KovTransformationNotification(
      KovMathTransformation::Translation(KovMathVector(5.0, 0.0, 0.0)), plain));
  agent->OnTransformationNotification(handle, stray);
  EXPECT_EQ(Logged("error").size(), errors + 1);
  EXPECT_EQ(agent->GetCurMove()->GetVector(), KovMathVector(1.0, 2.0, 0.0));
}

TEST_F(ManipAgentTest, PreselectionRequestsGoToTheContextServices) {
  struct Case {
    int first, second;
    const char* call;  // the context services' call, or none
    HRESULT hr;
  };
  // The first flag chooses highlighting, the second its direction: 0 switches on or adds, 1
  // switches off or removes. The order of the cases counts, as the last one removes from the
  // pre-selection the path that the third put there.
  const Case cases[] = {{1, 0, "KovITPSContextServices::HighlightElement", S_OK},
                        {1, 1, "KovITPSContextServices::UnhighlightElement", S_OK},
                        {0, 0, "KovITPSContextServices::BuildElementPath", S_OK},
                        {0, 1, "KovITPSContextServices::BuildElementPath", S_OK}};
  MakeAgent();
  KovFrmEditor* editor = KovFrmEditor::GetCurrentEditor();
  ASSERT_NE(editor, nullptr);
  KovVar<KovPathElement> path;
  path.Attach(kovhost::Model::NewPath({view, text}));
  for (const Case& c : cases) {
    std::size_t mark = Journal().Mark();
    EXPECT_EQ(agent->UpdatePSO(editor, path, c.first, c.second), c.hr) << c.call;
    std::vector<std::string> calls = Calls(mark, {"KovITPSContextServices"});
    ASSERT_EQ(calls.size(), 1u) << c.call;
    // Only the name before the bracket is compared. The arguments are checked separately, for the
    // name of the path's leaf.
    EXPECT_EQ(calls[0].substr(0, calls[0].find('(')), c.call);
    EXPECT_NE(calls[0].find("Text.1"), std::string::npos) << "the path's leaf: " << calls[0];
    // Without the first flag the element's own path goes in and out of the pre-selection; a
    // highlight leaves the pre-selection alone.
    KovPSO* pso = editor->GetPSO();
    const int expected = (!c.first && !c.second) ? 1 : 0;
    ASSERT_EQ(pso->GetSize(), expected) << c.call << " " << c.second;
    if (expected) {
      auto* held = dynamic_cast<KovPathElement*>((*pso)[0]);
      ASSERT_NE(held, nullptr);
      EXPECT_EQ(held->GetLeaf(), static_cast<KovBaseUnknown*>(text));
      EXPECT_GT(held->GetSize(), path->GetSize()) << "built from the root, not the given path";
    }
  }
  const std::size_t errors = Logged("error").size();
  // Either missing argument gives E_FAIL and logs one error, which makes two for the pair of
  // calls.
  EXPECT_EQ(agent->UpdatePSO(nullptr, path, 1, 0), E_FAIL);
  EXPECT_EQ(agent->UpdatePSO(editor, nullptr, 1, 0), E_FAIL);
  EXPECT_EQ(Logged("error").size(), errors + 2) << "a missing editor or path is a failed check";
}

TEST_F(ManipAgentTest, TheAgentsPathEndsAtTheSetWithThePlaneOfTheAnnotation) {
  auto* set = view->Owner();
  KovVar<KovPathElement> path;
  path.Attach(kovhost::Model::NewPath({set, view, text}));
  // Built with the full path of three elements. The agent's own path must have two: the set, then
  // an object carrying the plane, which stands in place of the view and the text.
  agent = kovlib::MakeAnnotManipAgent(path, KovITPS_var(static_cast<kovhost::ModelObject*>(text)));
  ASSERT_NE(agent, nullptr);
  kovhost::RunLoop();
  KovPathElement* own = agent->GetPath();
  ASSERT_NE(own, nullptr);
  ASSERT_EQ(own->GetSize(), 2);
  EXPECT_TRUE(!!KovIPyxSet_var((*own)[0]));
  KovIDbcPlane_var plane(own->GetLeaf());
  ASSERT_TRUE(!!plane);
  KovMathPlane placed;
  plane->GetPlane(placed);
  // Origin and normal together fix where the plane lies, so the agent works in the plane of the
  // annotation's view.
  EXPECT_EQ(placed.GetOrigin(), view->GetPlane().GetOrigin());
  EXPECT_EQ(placed.GetNormal(), view->GetPlane().GetNormal());

  // A path that does not end at something drawable gives no plane path.
  KovVar<KovPathElement> toView;
  // The same path without the text, so its leaf is the view. The result is null, and the check
  // logs exactly one error.
  toView.Attach(kovhost::Model::NewPath({set, view}));
  const std::size_t errors = Logged("error").size();
  EXPECT_EQ(agent->GetPlaneTransfoPath(toView), nullptr);
  EXPECT_EQ(Logged("error").size(), errors + 1);
}

}  // namespace
