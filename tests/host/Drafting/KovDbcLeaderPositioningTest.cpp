// The drafting base's leader positioning and grid snapping, leaders of 2D annotations, the
// attachment-points builder and the interactive set's model events.
#include <gmock/gmock.h>

#include "KovAnnotation.h"
#include "KovDbcAnnotPositionMng.h"
#include "KovDbcSnapToolbox.h"
#include "KovFixtures.h"
#include "KovFrontView.h"
#include "KovHoxLeaderSnapPreview.h"
#include "KovITPSAttachmentPointsBuilder.h"
#include "KovInstantiateComponent.h"
#include "KovModel.h"
#include "KovSO.h"
#include "KovSettingRepository.h"
#include "KovView.h"

namespace {

// Exercises grid snapping, leaders, the attachment-points builder, the position manager and the
// interactive set's events, most of it on the front view and text inherited as `view` and `text`.
// Snapping works on a bare point and needs a path only to find the view's own step. Leaders are
// added on the model side through text->Drafting() and then read back through the interfaces. The
// builder and the position manager take their inputs first, then compute or run, and only then
// have a result to hand out.
class LeaderPositioningTest : public kovtest::TextInFrontViewTest {
 protected:
  // A path holding just the view. Attach puts the new path in the smart pointer's charge, so no
  // caller has to release it.
  KovPathElement_var ViewPath() {
    KovPathElement_var path;
    path.Attach(kovhost::MakePath({view}));
    return path;
  }
};

// ---- grid snapping --------------------------------------------------------------------------

struct SnapCase {
  // The name also becomes the suffix of the generated test's name, so it must be unique and made
  // of letters and digits.
  const char* name;
  double viewStep;     // 0: none of its own
  double settingStep;  // 0: not set
  int gridSnap;        // -1: not set
  // The cases use 3 to snap both coordinates and 1 to snap the first one alone.
  int mode;
  bool inView;
  KovMathPoint2D expected;
};

class GridSnapTest : public LeaderPositioningTest, public testing::WithParamInterface<SnapCase> {};

TEST_P(GridSnapTest, APointSnapsToTheGridOfItsView) {
  const SnapCase& c = GetParam();
  // A case's 0 or -1 skips the call altogether, so the toolbox meets a value that is really
  // absent, not one set to zero.
  if (c.viewStep > 0) view->SetProperty("grid-step", c.viewStep);
  if (c.settingStep > 0) kovhost::SetSetting("KovDbcGridSettings", "GridStep", c.settingStep);
  if (c.gridSnap >= 0) kovhost::SetSetting("KovDbcGridSettings", "GridSnap", c.gridSnap);
  KovMathPoint2D point(23.4, 41.6);
  KovPathElement_var path = c.inView ? ViewPath() : KovPathElement_var();
  // The point is changed in place to the nearest grid node. With step 4, 23.4 / 4 = 5.85 rounds to
  // 6, giving 24, and 41.6 / 4 = 10.4 rounds to 10, giving 40.
  HRESULT hr = KovDbcSnapToolbox::SnapOnGridIfNeeded(point, c.mode, 0, path.Get());
  EXPECT_EQ(point, c.expected);
  // The expected status follows from whether the point moved: S_FALSE if it is unchanged. OnlyU
  // still expects S_OK, because one coordinate moved.
  EXPECT_EQ(hr, point == KovMathPoint2D(23.4, 41.6) ? S_FALSE : S_OK);
}

// The two cases with steps 4 and 5 differ only in the path: with the view the result is 24,
// without it 25. The second coordinate is 40 either way, so only the first shows which step was
// used.
INSTANTIATE_TEST_SUITE_P(
    Grids, GridSnapTest,
    testing::Values(SnapCase{"DefaultStep", 0, 0, -1, 3, true, {20.0, 40.0}},
                    SnapCase{"ViewStep", 4.0, 0, -1, 3, true, {24.0, 40.0}},
                    SnapCase{"ViewStepWinsOverSetting", 4.0, 5.0, -1, 3, true, {24.0, 40.0}},
                    SnapCase{"SettingStepWithoutView", 4.0, 5.0, -1, 3, false, {25.0, 40.0}},
                    SnapCase{"OnlyU", 0, 0, -1, 1, true, {20.0, 41.6}},
                    SnapCase{"SnapOff", 0, 0, 0, 3, true, {23.4, 41.6}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- leaders and attachment points ----------------------------------------------------------

TEST_F(LeaderPositioningTest, LeadersAreCountedAndReachedFromOne) {
  kovhost::DraftingAnnotation* drafting = text->Drafting();
  drafting->AddLeader(1.0, 2.0);
  kovhost::DraftingLeader* second = drafting->AddLeader(3.0, 4.0);
  second->SetExtremityMode(2);
  KovIDrwEltWithLeader_var leaders(static_cast<KovITPS*>(text));
  ASSERT_TRUE(leaders);
  int count = 0;
  leaders->GetLeaderCount(count);
  EXPECT_EQ(count, 2);
  KovIDrwLeader* leader = nullptr;
  // Valid indexes run from 1 to the count, so with two leaders both 0 and 3 are refused and the
  // output pointer stays null.
  EXPECT_EQ(leaders->GetLeader(0, &leader), E_INVALIDARG);
  EXPECT_EQ(leaders->GetLeader(3, &leader), E_INVALIDARG);
  EXPECT_EQ(leader, nullptr);
  ASSERT_EQ(leaders->GetLeader(2, &leader), S_OK);
  KovMathPoint2D start, anchor;
  leader->GetPoints(start, anchor);
  // The start is the text's own position; the anchor is the point given to AddLeader.
  EXPECT_EQ(start, KovMathPoint2D(10.0, 20.0));
  EXPECT_EQ(anchor, KovMathPoint2D(3.0, 4.0));
  KovIDrwLeaderExtremityInfo* info = nullptr;
  leader->GetExtremityInfo(&info);
  ASSERT_NE(info, nullptr);
  int mode = 0;
  info->GetMode(mode);
  EXPECT_EQ(mode, 2);
  // The extremity info and the leader are each handed out with a reference that the caller must
  // release.
  info->Release();
  leader->Release();
  ASSERT_EQ(leaders->GetLeader(1, &leader), S_OK);
  // The first leader was given no extremity mode. `info` still holds the old pointer here, so
  // finding null afterwards proves that the call resets it.
  EXPECT_EQ(leader->GetExtremityInfo(&info), S_FALSE);
  EXPECT_EQ(info, nullptr);
  leader->Release();
}

TEST_F(LeaderPositioningTest, TheAttachmentPointsAreThePositionAndTheLeaderAnchorsInThePlane) {
  text->Drafting()->AddLeader(3.0, 4.0);
  KovITPSAttachmentPointsBuilder* builder = nullptr;
  ASSERT_EQ(KovTPSInstantiateComponent(KovTPSComponent_AttachmentPointsBuilder,
                                       IID_KovITPSAttachmentPointsBuilder,
                                       reinterpret_cast<void**>(&builder)),
            S_OK);
  KovMathSetOfPoints* points = nullptr;
  // Asking for points before Compute fails; the order is SetTPS, Compute, GetPoints.
  EXPECT_EQ(builder->GetPoints(&points), E_FAIL);
  builder->SetTPS(text);
  ASSERT_EQ(builder->Compute(), S_OK);
  ASSERT_EQ(builder->GetPoints(&points), S_OK);
  ASSERT_EQ(points->GetNumberOfPoints(), 2);
  // Point indexes start at 0: the text's position comes first, the single leader's anchor second.
  KovMathPoint p;
  points->GetPoint(1, p);
  // The anchor is a 2D point of the view; EvalPoint carries (3, 4) into space on the view's plane,
  // which is what the builder must return.
  EXPECT_EQ(p, view->GetPlane().EvalPoint(3.0, 4.0));
  // The point set belongs to the caller and is deleted, while the builder is released.
  delete points;
  builder->Release();
}

// ---- the position manager ---------------------------------------------------------------------

TEST_F(LeaderPositioningTest, TheManagerPlacesItsAnnotationAtTheMousePointOnlyWithAReference) {
  KovDbcAnnotPositionMng manager;
  KovVar<KovDbcAssocInfosAnnotWithLeaders> infos;
  infos.Attach(new KovDbcAssocInfosAnnotWithLeaders(KovMathPoint2D(5, 6), 0, nullptr, 0, nullptr,
                                                    nullptr, 1, 0));
  manager.AddAssociativeInfos(infos.Get());
  // Run answers 1 and leaves no result while the manager has infos but no reference element; 0
  // means it placed the annotation.
  EXPECT_EQ(manager.Run(), 1);
  EXPECT_EQ(manager.GetResult(), nullptr);

  KovPathElement_var path;
  path.Attach(kovhost::MakePath({view, text}));
  KovVar<KovDbcAnnotWithLeadersPositionInfos> flags;
  flags.Attach(new KovDbcAnnotWithLeadersPositionInfos(5, 0));
  // The flags travel on the path as a brother of the text, so they have to be added for that same
  // element before the path is given to the manager.
  path->AddBrotherElement(flags.Get(), text);
  manager.AddReferenceElement(path.Get());
  ASSERT_EQ(manager.Run(), 0);
  double x = 0, y = 0;
  text->Drafting()->Host_GetPosition(x, y);
  EXPECT_EQ(KovMathPoint2D(x, y), KovMathPoint2D(5, 6));
  KovVar<KovDbcAnnotPositionResult> result;
  // The result is attached, so the smart pointer releases it when the test ends.
  result.Attach(manager.GetResult());
  auto* leaderResult = dynamic_cast<KovDbcAnnotPositionLeaderResult*>(result.Get());
  ASSERT_NE(leaderResult, nullptr);
  EXPECT_FALSE(leaderResult->IsSnapForced());
  EXPECT_TRUE(leaderResult->GetSnapInfos().empty());
  EXPECT_EQ(manager.ResetToDefaultValue(), 0);
  EXPECT_EQ(manager.GetAssociativeInfos(), nullptr);
}

// ---- the interactive set's events -------------------------------------------------------------

TEST_F(LeaderPositioningTest, TheInteractiveSetDispatchesOnlyWhatMatchesItsContents) {
  KovVar<KovISO> iso;
  iso.Attach(new KovISO());
  KovVar<KovHoxLeaderSnapPreview> preview;
  preview.Attach(new KovHoxLeaderSnapPreview(nullptr, KovMathTransformation()));
  KovIModelEvents_var events(static_cast<KovSO*>(iso.Get()));
  ASSERT_TRUE(events);
  // Create and modify are accepted only for an element the set contains, delete only for one it no
  // longer contains. The set must therefore be changed before the event is dispatched.
  EXPECT_EQ(events->DispatchCreate(preview.Get()), E_FAIL);
  iso->AddElement(preview.Get());
  EXPECT_EQ(iso->GetSize(), 1);
  EXPECT_EQ(events->DispatchCreate(preview.Get()), S_OK);
  EXPECT_EQ(events->DispatchModify(preview.Get()), S_OK);
  EXPECT_EQ(events->DispatchDelete(preview.Get()), E_FAIL);
  iso->RemoveElement(preview.Get());
  EXPECT_EQ(events->DispatchDelete(preview.Get()), S_OK);
  EXPECT_EQ(iso->GetSize(), 0);
  // Only the accepted create, modify and delete are counted; the two refused with E_FAIL are not.
  EXPECT_EQ(iso->DispatchCount(), 3);
  EXPECT_EQ(events->DispatchCreate(nullptr), E_INVALIDARG);
}

}  // namespace
