// The annotation view's change-view-support protocol: which views may change, which elements may
// be a reference, the angle, normal, support, reference, prefix and kind, what each setter tells
// the observers, and the calls each makes, in order.
#include <gtest/gtest.h>

#include <cmath>

#include "ChangeViewSupportTestSupport.h"
#include "KovCapture.h"
#include "KovETPSViewChangeViewSupport.h"
#include "KovExtractionView.h"
#include "KovFillDictionary.h"
#include "KovHoxRegistrationTable.h"
#include "KovIPyxView.h"
#include "KovITPSView.h"
#include "KovModelKeys.h"

namespace {

using viewtest::SupportTest;
// Expected from a locked view and from GetFixedZero. Its high bit is clear, so it is a success
// code: a caller that tests only for failure goes on and uses the value written beside it.
constexpr HRESULT kLocked = 0x40201;

// ---- registration ----------------------------------------------------------------------------

TEST_F(SupportTest, BothInterfacesComeFromOneMetaObjectOnAnnotationViewsOnly) {
  // Both start as null so that an entry missing from the dictionary can be told from one that was
  // found.
  const KovMetaClass* meta[2] = {nullptr, nullptr};
  for (const kovhost::DictionaryEntry& entry : kovhost::DictionaryEntries()) {
    if (entry.name == "KovETPSViewChangeViewSupport/KovIFwlChangeViewSupport")
      meta[0] = entry.classMeta;
    if (entry.name == "KovETPSViewChangeViewSupport/KovINuqChangeViewSupportObservable")
      meta[1] = entry.classMeta;
  }
  // Needed before the comparison below, since two missing entries would be equal as well, both
  // being null.
  ASSERT_NE(meta[0], nullptr);
  EXPECT_EQ(meta[0], meta[1]);
  EXPECT_EQ(meta[0], KovETPSViewChangeViewSupport::MetaObject());

  kovhost::View* view = ViewAt("Bracket/Annotation Set.1/Front View.1");
  KovVar<KovIFwlChangeViewSupport> first = SupportOf(view);
  // The first var is still held here, so an equal pointer means the same object and not a new one
  // at a freed address.
  KovVar<KovIFwlChangeViewSupport> again = SupportOf(view);
  ASSERT_TRUE(first);
  EXPECT_EQ(first.Get(), again.Get()) << "the TIE that links the view is reused";
  kovhost::ExtractionView* extraction = kovhost::AddExtractionView(Set(), "Extraction.1", view);
  // The extraction view refuses this interface only; the next line shows that it still answers
  // KovITPSView.
  EXPECT_FALSE(KovVar<KovIFwlChangeViewSupport>(static_cast<kovhost::ModelObject*>(extraction)));
  EXPECT_TRUE(KovVar<KovITPSView>(static_cast<kovhost::ModelObject*>(extraction)));
}

// ---- which views may change ------------------------------------------------------------------

struct ModifiableCase {
  const char* name;
  int type;
  // When set, an extraction view is added that is built on the tested view.
  bool referredByExtraction;
  unsigned char modifiable;
};

class ModifiableTest : public SupportTest, public ::testing::WithParamInterface<ModifiableCase> {};

TEST_P(ModifiableTest, ProjectedViewsAndViewsAnExtractionViewRefersToStayAsTheyAre) {
  const ModifiableCase& c = GetParam();
  kovhost::View* view = AddView("Tested", KovMathPlane(), c.type);
  if (c.referredByExtraction) kovhost::AddExtractionView(Set(), "Extraction.1", view);
  // Neither 0 nor 1, so a call that returns S_OK without writing its answer is noticed.
  unsigned char modifiable = 7;
  EXPECT_EQ(SupportOf(view)->IsModifiable(&modifiable), S_OK);
  EXPECT_EQ(modifiable, c.modifiable);
}

// Types 2 and 6 answer 0, while 1 and 7 on either side of them answer 1. The last row is again
// type 1, which turns to 0 as soon as an extraction view refers to it.
INSTANTIATE_TEST_SUITE_P(Views, ModifiableTest,
                         ::testing::Values(ModifiableCase{"Front", 1, false, 1},
                                           ModifiableCase{"Section", 9, false, 1},
                                           ModifiableCase{"Axonometric", 16, false, 1},
                                           ModifiableCase{"Projected2", 2, false, 0},
                                           ModifiableCase{"Projected6", 6, false, 0},
                                           ModifiableCase{"Type7", 7, false, 1},
                                           ModifiableCase{"FrontReferredTo", 1, true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- reference elements ----------------------------------------------------------------------

struct ElementCase {
  const char* path;  // null: no element
  HRESULT answer;
};

class ReferenceElementTest : public SupportTest,
                             public ::testing::WithParamInterface<ElementCase> {};

TEST_P(ReferenceElementTest, ALineIsAReferenceOnlyInASketch) {
  kovhost::View* view = ViewAt("Bracket/Annotation Set.1/Front View.1");
  // A null path in the case stands for no element at all, which leaves this var empty.
  KovBaseUnknown_var element(GetParam().path ? Find(GetParam().path) : nullptr);
  EXPECT_EQ(SupportOf(view)->CheckReferenceElement(element), GetParam().answer);
  // An unsuitable element is a normal answer, S_FALSE, and logs nothing. Only the missing element
  // counts as a failed check.
  EXPECT_EQ(Logged("error").size(), GetParam().path ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Elements, ReferenceElementTest,
                         ::testing::Values(ElementCase{"Bracket/Sketch.1/Line.1", S_OK},
                                           ElementCase{"Bracket/Edge.1", S_FALSE},
                                           ElementCase{"Bracket/Face.Top", S_OK},
                                           ElementCase{nullptr, E_UNEXPECTED}));

TEST_F(SupportTest, APathIsJudgedByItsLeafAndANullPathIsACheck) {
  auto support = SupportOf(ViewAt("Bracket/Annotation Set.1/Front View.1"));
  // The leaves here are the edge and the sketch line of the cases above, and the answers are the
  // same as for the bare elements.
  EXPECT_EQ(support->CheckReferencePath(kovhost::Designer::Path("Bracket/Edge.1")), S_FALSE);
  EXPECT_EQ(support->CheckReferencePath(kovhost::Designer::Path("Bracket/Sketch.1/Line.1")), S_OK);
  EXPECT_EQ(support->CheckReferencePath(nullptr), E_UNEXPECTED);
  // The one error is from the null path; the refused edge adds none.
  EXPECT_EQ(Logged("error").size(), 1u);
}

TEST_F(SupportTest, TheTypesForTheSupportAndForTheReferenceAreTheSame) {
  auto support = SupportOf(ViewAt("Bracket/Annotation Set.1/Front View.1"));
  KovListValKovString forSupport, forReference;
  EXPECT_EQ(support->GetListOfTypesForSupport(forSupport), S_OK);
  EXPECT_EQ(support->GetListOfTypesForReference(forReference), S_OK);
  // The whole list is compared as one text, so the order and the number of the types are fixed
  // along with their names.
  EXPECT_EQ(
      KovDescribeValue(forSupport),
      "(\"KovIMfPlane\", \"KovPlane\", \"KovIMf3DAxisSystem\", \"KovLine\", \"KovITPSPlane\")");
  EXPECT_EQ(KovDescribeValue(forReference), KovDescribeValue(forSupport));
}

// ---- the angle -------------------------------------------------------------------------------

TEST_F(SupportTest, AnAngleBeyondAHalfTurnReadsAsItsNegativeComplement) {
  kovhost::TTRS* top = SurfaceOn("Bracket/Face.Top");
  // The view has the top face as its reference and lies in that face's plane turned by 190
  // degrees, so the angle read back is the turn between the two.
  kovhost::View* view =
      AddView("Turned", Turned(PlaneOfFace("Bracket/Face.Top"), 190.0), kovhost::View::Front, top);
  double degrees = 0.0;
  EXPECT_EQ(SupportOf(view)->GetAngle(&degrees), S_OK);
  // 190 is past the half turn of 180, so it reads as 190 - 360 = -170.
  EXPECT_NEAR(degrees, -170.0, 1e-9);
  EXPECT_TRUE(Logged("error").empty());
}

TEST_F(SupportTest, TheAngleTurnsThePlaneUpdatesTheViewAndEachAnnotationThenTells) {
  kovhost::TTRS* top = SurfaceOn("Bracket/Face.Top");
  kovhost::View* view =
      AddView("Turned", PlaneOfFace("Bracket/Face.Top"), kovhost::View::Front, top);
  // Two annotations, so that the journal shows the refresh reaching each of them and not just the
  // first.
  kovhost::NewAnnotation(view, "text", "Text.1", "KovTPSText", 10.0, 20.0);
  kovhost::NewAnnotation(view, "text", "Text.2", "KovTPSText", 30.0, 20.0);
  viewtest::CountingObserver& told = Observe(view);
  // The mark serves only the line count printed on failure; the sequence is searched without it.
  std::size_t mark = Journal().Mark();
  EXPECT_EQ(SupportOf(view)->SetAngle(30.0), S_OK);
  // Other lines may stand between these, but their order is fixed. The observers come last, so one
  // that reads the view while being told finds the new plane and annotations already refreshed.
  EXPECT_TRUE(Journal().HasSubsequence(
      {"Turned: KovITPSView::GetPlane(*", "Turned: KovIGenerSpec::SetPlane(*",
       "KovITPSViewGeometryServices::UpdateViewGeometry(Turned, *",
       "Text.1: KovISpecObject::SetUpToDate(0)", "Text.1: KovISpecObject::RefreshSpec(null)",
       "Text.2: KovISpecObject::SetUpToDate(0)", "Text.2: KovISpecObject::RefreshSpec(null)",
       "Turned: KovFwlChangeViewSupportAdapter::FireAngleModified()"}))
      << Journal().LinesSince(mark).size();
  double degrees = 0.0;
  SupportOf(view)->GetAngle(&degrees);
  // The angle is read back from the turned plane, hence the tolerance instead of an exact
  // comparison.
  EXPECT_NEAR(degrees, 30.0, 1e-9);
  EXPECT_EQ(told.told[KovFwlAngleModified], 1);
  // Refreshed features are up to date again.
  EXPECT_FALSE(Find("Bracket/Annotation Set.1/Turned/Text.1")->Has(kovhost::keys::NotUpToDate));
}

TEST_F(SupportTest, TheSameAngleStillRewritesThePlaneAndTells) {
  kovhost::View* view = ViewAt("Bracket/Annotation Set.1/Front View.1");
  viewtest::CountingObserver& told = Observe(view);
  EXPECT_EQ(SupportOf(view)->SetAngle(0.0), S_OK);
  // An unchanged angle takes no short cut: the plane is written, the geometry updated and the
  // observers told once each, as for a real change.
  EXPECT_EQ(Journal().Count("Front View.1: KovIGenerSpec::SetPlane(*"), 1);
  EXPECT_EQ(Journal().Count("KovITPSViewGeometryServices::UpdateViewGeometry(Front View.1, *"), 1);
  // An empty view has its display refreshed instead.
  EXPECT_EQ(Journal().Count("Front View.1: KovITPSVisuUpdate::Update()"), 1);
  EXPECT_EQ(told.told[KovFwlAngleModified], 1);
}

// ---- the normal ------------------------------------------------------------------------------

struct NormalCase {
  const char* name;
  // What the view holds before the call; the next field is what the caller asks for.
  unsigned char stored;
  unsigned char wanted;
  // 1 where the two flags differ, otherwise 0.
  int inversions;
};

class SetNormalTest : public SupportTest, public ::testing::WithParamInterface<NormalCase> {};

TEST_P(SetNormalTest, OnlyAChangedWishInvertsButEveryOneTells) {
  const NormalCase& c = GetParam();
  kovhost::View* view = ViewAt("Bracket/Annotation Set.1/Front View.1");
  // The property is set only for the inverted cases; a view without it counts as not inverted.
  if (c.stored) view->SetProperty(kovhost::keys::NormalInverted, true);
  // A copy, to be compared with the plane after the call.
  const KovMathPlane before = view->GetPlane();
  viewtest::CountingObserver& told = Observe(view);
  // SetNormal takes a pointer to a modifiable flag, and the case is constant, so the wish goes
  // through a local.
  unsigned char wanted = c.wanted;
  EXPECT_EQ(SupportOf(view)->SetNormal(&wanted), S_OK);
  EXPECT_EQ(Journal().Count("KovITPSViewGeometryServices::InvertViewNormal(Front View.1)"),
            c.inversions);
  EXPECT_EQ(view->Bool(kovhost::keys::NormalInverted), c.wanted != 0);
  // The plane must stay equal exactly when nothing was inverted; an inversion has to show in the
  // geometry and not only in the stored flag.
  EXPECT_EQ(view->GetPlane() == before, c.inversions == 0);
  EXPECT_EQ(told.told[KovFwlNormalModified], 1);
}

// With 1 stored and 0 wanted the plane is inverted once, back to its first side; with 1 stored and
// 1 wanted it is left alone, so repeating a wish does not flip the view again.
INSTANTIATE_TEST_SUITE_P(Wishes, SetNormalTest,
                         ::testing::Values(NormalCase{"Unchanged", 0, 0, 0},
                                           NormalCase{"UnchangedInverted", 1, 1, 0},
                                           NormalCase{"Inverted", 0, 1, 1},
                                           NormalCase{"Restored", 1, 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SupportTest, ALockedViewAnswersTheLockStatusAndStillWritesItsInversion) {
  kovhost::TTRS* top = SurfaceOn("Bracket/Face.Top");
  // The view faces away from its reference, and is locked.
  KovMathPlane away = PlaneOfFace("Bracket/Face.Top");
  // The normal is the cross product of the two directions, so negating the second and keeping the
  // first turns it to the opposite side.
  away.SetDirections(away.GetFirstDirection(), -KovMathVector(away.GetSecondDirection()));
  kovhost::View* view = AddView("Away", away, kovhost::View::Front, top);
  view->SetLocked(true);
  unsigned char inverted = 7;
  // The lock status comes with a valid answer: the inversion is worked out and written just as for
  // the unlocked view below.
  EXPECT_EQ(SupportOf(view)->GetNormalInversion(&inverted), kLocked);
  EXPECT_EQ(inverted, 1);
  view->SetLocked(false);
  // Reset, so that the second reading cannot pass on the value left by the first.
  inverted = 7;
  EXPECT_EQ(SupportOf(view)->GetNormalInversion(&inverted), S_OK);
  EXPECT_EQ(inverted, 1);
}

TEST_F(SupportTest, WithoutReferenceTheInversionIsNoneAndTheStoredFlagGoes) {
  kovhost::View* view = ViewAt("Bracket/Annotation Set.1/Front View.1");
  // A flag left over on a view that has no reference to be inverted against.
  view->SetProperty(kovhost::keys::NormalInverted, true);
  unsigned char inverted = 7;
  EXPECT_EQ(SupportOf(view)->GetNormalInversion(&inverted), S_OK);
  EXPECT_EQ(inverted, 0);
  EXPECT_FALSE(view->Has(kovhost::keys::NormalInverted));
  // Reading the inversion is not free of effects: it clears the stale flag through the view's own
  // setter, once.
  EXPECT_EQ(Journal().Count("Front View.1: KovIPyxView::SetNormalInverted(0)"), 1);
}

// ---- support and reference -------------------------------------------------------------------

TEST_F(SupportTest, APlaneSupportPlacesTheViewThroughTheTransformationAndTells) {
  kovhost::View* view = ViewAt("Bracket/Annotation Set.1/Front View.1");
  viewtest::CountingObserver& told = Observe(view);
  KovBaseUnknown_var plane;
  plane.Attach(new viewtest::PlaneElement(PlaneOfFace("Bracket/Face.Right")));
  // A shift of 5 along z, so that the expected origin shows whether the transformation was
  // applied.
  const auto moved = KovMathTransformation::Translation(KovMathVector(0, 0, 5));
  EXPECT_EQ(SupportOf(view)->SetSupport(plane, moved), S_OK);
  // The z of 15 is the 10 of the face's origin plus the shift of 5; x and y are those of the face.
  EXPECT_EQ(KovDescribeValue(view->GetPlane().GetOrigin()), "(100.0000, 30.0000, 15.0000)");
  EXPECT_TRUE(view->Bool(kovhost::keys::PlaneModified));
  EXPECT_FALSE(view->FollowsReference());
  EXPECT_EQ(told.told[KovFwlSupportModified], 1);
  // A bare plane gives the view a place but no reference, so only the change of support is told.
  EXPECT_EQ(told.told[KovFwlReferenceModified], 0);
}

TEST_F(SupportTest, ASurfaceSupportIsTakenOnceAndNotFollowed) {
  kovhost::View* view = ViewAt("Bracket/Annotation Set.1/Front View.1");
  viewtest::CountingObserver& told = Observe(view);
  // Handed over as a surface with reference data, unlike the bare plane above, so the support goes
  // by way of the view's reference.
  KovBaseUnknown_var axes(static_cast<KovITTRS*>(SurfaceOn("Bracket/AxisSystem.1")));
  EXPECT_EQ(SupportOf(view)->SetSupport(axes, KovMathTransformation()), S_OK);
  ASSERT_EQ(view->GetReference().size(), 1u);
  EXPECT_EQ(view->GetReference().front()->Name(), "TTRS:AxisSystem.1");
  EXPECT_FALSE(view->FollowsReference()) << "the reference flag ends at 0";
  // The flag is raised before the reference is set and the geometry updated, so the view is placed
  // on the surface, and lowered afterwards, so it keeps the reference without following it.
  EXPECT_TRUE(Journal().HasSubsequence({"Front View.1: KovITPSView::SetReferenceFlag(1)",
                                        "Front View.1: KovITPSView::SetReference(*",
                                        "KovITPSViewGeometryServices::UpdateViewGeometry(*, null)",
                                        "Front View.1: KovITPSView::SetReferenceFlag(0)"}));
  // Two notices for one call on this route; an observer must bear being told of the same change
  // again.
  EXPECT_EQ(told.told[KovFwlReferenceModified], 2);
}

TEST_F(SupportTest, AReferenceFollowedMovesTheViewOntoIt) {
  kovhost::View* view = ViewAt("Bracket/Annotation Set.1/Front View.1");
  KovPathElement_var path;
  path.Attach(new KovPathElement(static_cast<KovITTRS*>(SurfaceOn("Bracket/Face.Right"))));
  EXPECT_EQ(SupportOf(view)->SetReference(path, 0), S_OK);
  // Here the flag stays raised, unlike after SetSupport, where the reference is kept but not
  // followed.
  EXPECT_TRUE(view->FollowsReference());
  EXPECT_EQ(KovDescribeValue(static_cast<const KovMathVector&>(view->GetPlane().GetNormal())),
            "(1.0000, 0.0000, 0.0000)");
  KovBaseUnknown_var reference;
  EXPECT_EQ(SupportOf(view)->GetReferenceTTRS(reference), S_OK);
  // Both sides are compared as base pointers, so the reference must be the very surface handed in
  // and not one of the same name.
  EXPECT_EQ(reference.Get(), static_cast<KovBaseUnknown*>(surfaces.back().Get()));
}

struct FailedReferenceCase {
  const char* name;
  // The call that is scripted to answer E_FAIL during SetReference.
  const char* failing;
  bool followedBefore;
};

class FailedReferenceTest : public SupportTest,
                            public ::testing::WithParamInterface<FailedReferenceCase> {};

TEST_P(FailedReferenceTest, AReferenceThatDoesNotTakeLeavesTheFlagAsItWas) {
  const FailedReferenceCase& c = GetParam();
  // A view given a surface here follows it from the start; one given null starts without a
  // reference.
  kovhost::View* view = AddView("Tested", PlaneOfFace("Bracket/Face.Top"), kovhost::View::Front,
                                c.followedBefore ? SurfaceOn("Bracket/Face.Top") : nullptr);
  // Scripted only after the view exists, so the failure does not disturb its construction.
  Script().Answer(c.failing).Status(E_FAIL);
  KovPathElement_var path;
  path.Attach(new KovPathElement(static_cast<KovITTRS*>(SurfaceOn("Bracket/Face.Right"))));
  EXPECT_EQ(SupportOf(view)->SetReference(path, 0), E_FAIL);
  EXPECT_EQ(view->FollowsReference(), c.followedBefore);
  unsigned char has = 7;
  // HasReference must agree with the flag: 1 for the view that followed before, 0 for the others.
  SupportOf(view)->HasReference(&has);
  EXPECT_EQ(has, c.followedBefore ? 1 : 0);
}

// The last case starts with the flag at 1 and must end with it at 1, so a failure has to restore
// the former value; simply clearing the flag would satisfy only the first two.
INSTANTIATE_TEST_SUITE_P(
    Failures, FailedReferenceTest,
    ::testing::Values(FailedReferenceCase{"List", "KovITPSView::SetReference", false},
                      FailedReferenceCase{"Update",
                                          "KovITPSViewGeometryServices::UpdateViewGeometry", false},
                      FailedReferenceCase{"ListOfAFollower", "KovITPSView::SetReference", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SupportTest, TheOriginMovesThroughTheTransformationAndTells) {
  kovhost::View* view = ViewAt("Bracket/Annotation Set.1/Front View.1");
  viewtest::CountingObserver& told = Observe(view);
  EXPECT_EQ(SupportOf(view)->SetOrigin(KovMathPoint(1, 2, 3),
                                       KovMathTransformation::Translation(KovMathVector(10, 0, 0))),
            S_OK);
  // The point is moved before it is used: (1 + 10, 2, 3) gives (11, 2, 3).
  EXPECT_EQ(KovDescribeValue(view->GetPlane().GetOrigin()), "(11.0000, 2.0000, 3.0000)");
  // The view is marked as modified before its plane is written.
  EXPECT_TRUE(Journal().HasSubsequence(
      {"Front View.1: KovIPyxView::SetPlaneModified(1)", "Front View.1: KovIPyxView::SetPlane(*"}));
  EXPECT_EQ(told.told[KovFwlOriginModified], 1);
}

// ---- prefix and captures ---------------------------------------------------------------------

struct PrefixCase {
  const char* name;
  int captures;
  const char* prefix;
  // S_OK when the wanted prefix is taken as it is, S_FALSE when it had to be corrected.
  HRESULT answer;
  const char* viewName;
  // Empty where the case has no capture; it is then not looked at.
  const char* firstCapture;  // its name after the change
  int checks;
};

class PrefixTest : public SupportTest, public ::testing::WithParamInterface<PrefixCase> {};

TEST_P(PrefixTest, TheViewIsRenamedAndItsOneCaptureWithIt) {
  const PrefixCase& c = GetParam();
  kovhost::View* view = AddView("Front View.2", KovMathPlane());
  // Every capture made here shows the tested view, so their number decides whether one is renamed
  // with it.
  for (int i = 1; i <= c.captures; ++i)
    kovhost::AddCapture(Set(), "Capture." + std::to_string(i), {"Front View.2"}, i == 1);
  viewtest::CountingObserver& told = Observe(view);
  // Both input and output: it goes in as the wish and comes back as the name the view received.
  KovUnicodeString prefix(c.prefix);
  // Resolved while the view still has its old name, by which it could not be found after the
  // change.
  KovPathElement_var path = kovhost::Designer::Path("Bracket/Annotation Set.1/Front View.2");
  EXPECT_EQ(SupportOf(view)->SetPrefix(path, prefix), c.answer);
  EXPECT_EQ(view->Name(), c.viewName);
  EXPECT_EQ(kovhost::Utf8Of(prefix), c.viewName) << "the corrected prefix is handed back";
  if (c.captures > 0) {
    // The first capture, by its new name (a view of the set may bear the same).
    std::vector<kovhost::Capture*> captures = kovhost::CapturesOf(Set());
    ASSERT_FALSE(captures.empty());
    kovhost::Capture* capture = captures.front();
    EXPECT_EQ(capture->Name(), c.firstCapture);
    EXPECT_TRUE(capture->Shows(c.viewName)) << "the capture still shows the renamed view";
    // One name only: the new one has replaced the old in the capture's list and does not stand
    // beside it.
    EXPECT_EQ(capture->ViewNames().size(), 1u);
  }
  // The active view is another one and must stay so, even where the tested view is first given
  // that view's name.
  EXPECT_EQ(Set()->GetActiveView(), ViewAt("Bracket/Annotation Set.1/Front View.1"));
  // The view must keep nothing under this key once the change is done.
  EXPECT_FALSE(view->Has(kovhost::keys::ListedAs));
  EXPECT_EQ(told.told[KovFwlPrefixModified], 1);
  EXPECT_EQ(static_cast<int>(Logged("error").size()), c.checks);
}

// A name already taken gets a number, "Front View.1" becoming "Front View.1.2", and a slash
// becomes an underscore; both answer S_FALSE. With two captures it is unclear which should follow,
// so the first stays "Capture.1" and one check fails, yet the view is renamed and the answer is
// S_OK.
INSTANTIATE_TEST_SUITE_P(
    Captures, PrefixTest,
    ::testing::Values(PrefixCase{"NoCapture", 0, "Top", S_OK, "Top", "", 0},
                      PrefixCase{"OneCapture", 1, "Top", S_OK, "Top", "Top", 0},
                      PrefixCase{"TwoCaptures", 2, "Top", S_OK, "Top", "Capture.1", 1},
                      PrefixCase{"ASiblingsName", 0, "Front View.1", S_FALSE, "Front View.1.2", "",
                                 0},
                      // Named after another view for a while: its capture and the set's active
                      // view are not mistaken for the other's.
                      PrefixCase{"ASiblingsNameWithACapture", 1, "Front View.1", S_FALSE,
                                 "Front View.1.2", "Front View.1.2", 0},
                      PrefixCase{"ASlash", 1, "Top/Side", S_FALSE, "Top_Side", "Top_Side", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SupportTest, ThePrefixIsNamedThenCorrectedThenShownThenToldThenTheCaptureFollows) {
  AddView("Front View.2", KovMathPlane());
  kovhost::AddCapture(Set(), "Capture.1", {"Front View.2"}, true);
  KovUnicodeString prefix("Top");
  KovPathElement_var path = kovhost::Designer::Path("Bracket/Annotation Set.1/Front View.2");
  SupportOf(ViewAt("Bracket/Annotation Set.1/Front View.2"))->SetPrefix(path, prefix);
  // The capture is named from the view's alias, read after the correction, so it gets the
  // corrected name and not the wish. The observers are told before that, so one that looks at the
  // capture while being told still finds its old name. The display is refreshed a second time at
  // the end.
  EXPECT_TRUE(Journal().HasSubsequence(
      {"KovDbiViewToolbox::SetViewName(Front View.2, \"Top\", \"\", \"\", \"a1\")",
       "KovDbuNamingToolbox::CorrectViewName(*", "Top: KovITPSVisuUpdate::RefreshVisu(0)",
       "Top: KovITPSVisuUpdate::Update()",
       "Top: KovFwlChangeViewSupportAdapter::FirePrefixModified()",
       "KovZuhCaptureCreationToolbox::GetCapturesFromView(Top, *",
       "Capture.1: KovIBuildPath::BuildPath(*", "Top: KovIAlias::GetAlias()*",
       "KovDbuNamingToolbox::RetrieveCorrectedName(\"Top\", *",
       "Capture.1: KovIAlias::SetAlias(\"Top\")", "Top: KovITPSVisuUpdate::RefreshVisu(0)",
       "Top: KovITPSVisuUpdate::Update()"}));
}

TEST_F(SupportTest, ThePrefixIsTheNamingParameterOrWithoutOneTheAlias) {
  kovhost::View* view = AddView("Front View.2", KovMathPlane());
  KovUnicodeString prefix;
  EXPECT_EQ(SupportOf(view)->GetPrefix(prefix), S_OK);
  EXPECT_EQ(kovhost::Utf8Of(prefix), "Front View.2");
  // Without this interface there is no naming parameter, so reading and writing the prefix both
  // fall back to the alias.
  Script().RemoveInterface(view, IID_KovIViewNameOwner);
  KovUnicodeString renamed("Front View.1");
  KovPathElement_var path = kovhost::Designer::Path("Bracket/Annotation Set.1/Front View.2");
  // The name is taken by a sibling, so this also shows that the correction works on the alias
  // route.
  EXPECT_EQ(SupportOf(view)->SetPrefix(path, renamed), S_FALSE);
  EXPECT_EQ(view->Name(), "Front View.1.2");
  // Confirms the route: the toolbox that writes the naming parameter is never called.
  EXPECT_EQ(Journal().Count("KovDbiViewToolbox::SetViewName(*"), 0);
  EXPECT_EQ(SupportOf(view)->GetPrefix(prefix), S_OK);
  EXPECT_EQ(kovhost::Utf8Of(prefix), "Front View.1.2");
}

// ---- scale, kind and the reserved operations -------------------------------------------------

TEST_F(SupportTest, TheScaleIsTheViewsAndItsChangeIsTold) {
  kovhost::View* view = ViewAt("Bracket/Annotation Set.1/Front View.1");
  viewtest::CountingObserver& told = Observe(view);
  EXPECT_EQ(SupportOf(view)->SetScale(2.5), S_OK);
  double scale = 0.0;
  EXPECT_EQ(SupportOf(view)->GetScale(&scale), S_OK);
  // An exact comparison is right here, as 2.5 has an exact binary form and is handed back
  // unchanged.
  EXPECT_EQ(scale, 2.5);
  EXPECT_EQ(told.told[KovFwlScaleOrRatioModified], 1);
}

struct KindCase {
  int stored;
  HRESULT answer;
  int kind;
};

class ViewKindTest : public SupportTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(ViewKindTest, TheKindComesFromTheTableAndNothingIsWrittenOutsideIt) {
  kovhost::View* view = AddView("Tested", KovMathPlane(), GetParam().stored);
  // Outside the kinds 0 to 3, so an unwritten result can be recognised.
  int kind = 42;
  EXPECT_EQ(SupportOf(view)->GetViewKind(&kind), GetParam().answer);
  EXPECT_EQ(kind, GetParam().kind);
}

// The stored types 1, 9, 10 and 16 map to the kinds 0, 1, 2 and 3. For 5 and 0 the call fails and
// the caller's 42 remains, so the kind may be used only after S_OK.
INSTANTIATE_TEST_SUITE_P(Types, ViewKindTest,
                         ::testing::Values(KindCase{1, S_OK, 0}, KindCase{9, S_OK, 1},
                                           KindCase{10, S_OK, 2}, KindCase{16, S_OK, 3},
                                           KindCase{5, E_FAIL, 42}, KindCase{0, E_FAIL, 42}));

TEST_F(SupportTest, TheFixedOperationsAnswerAsTheProtocolFixesThem) {
  auto support = SupportOf(ViewAt("Bracket/Annotation Set.1/Front View.1"));
  unsigned int value = 7;
  // The status is the one a locked view gives, although nothing here locks the view; the value is
  // still written, as 0.
  EXPECT_EQ(support->GetFixedZero(&value), kLocked);
  EXPECT_EQ(value, 0u);
  EXPECT_EQ(support->Reserved14(), S_OK);
  // Checked before the last call, so that the single error counted below belongs to Unsupported24
  // alone.
  EXPECT_TRUE(Logged("error").empty());
  EXPECT_EQ(support->Unsupported24(), E_NOTIMPL);
  EXPECT_EQ(Logged("error").size(), 1u);
}

}  // namespace
