// What counts as a broken link and whose broken RGEs are listed, and the TTRS the connection
// command works on instead of an annotation's own.
#include <gtest/gtest.h>

#include "ConnectionTestSupport.h"
#include "KovInstantiateComponent.h"
#include "KovSemanticAnnotations.h"
#include "KovTPSConnectionMgtServices.h"

namespace {

using kovtest::ConnectionTest;
using Services = KovTPSConnectionMgtServices;

// Upcasts annotations, TTRSs and geometries to one handle type, so that a case table can mix them
// in a single column.
KovBaseUnknown_var Object(kovhost::ModelObject* object) {
  return KovBaseUnknown_var(static_cast<KovBaseUnknown*>(object));
}

// The direct query comes first and the candidates count only when it yields nothing. Among
// candidates the first non-null one wins: with bottom, null, left the result is bottom. A fallback
// that succeeds but hands back three nulls still means a broken link, so the status alone does not
// decide.
TEST_F(ConnectionTest, ALinkIsBrokenWhenNeitherGeometryQueryYieldsOne) {
  KovBaseUnknown* none = nullptr;
  KovBaseUnknown* left = Geometry("Face.Left");
  KovBaseUnknown* bottom = Geometry("Face.Bottom");
  struct Case {
    const char* what;
    const char* rge;
    bool script;  // the fallback answers S_OK with the three geometries below
    KovBaseUnknown *first, *second, *third;
    // 1 means broken and 0 means a geometry was found. This is the reverse of HasBrokenLinks,
    // where S_OK (0) reports that broken links exist, so the two results must not be tested the
    // same way.
    HRESULT broken;
    KovBaseUnknown* geometry;
  };
  const Case cases[] = {
      {"the direct query answers", "RGE.1", false, none, none, none, 0, Geometry("Face.Top")},
      {"the fallback fails", "RGE.2", false, none, none, none, 1, none},
      {"only the third candidate", "RGE.2", true, none, none, left, 0, left},
      {"the first of two candidates", "RGE.2", true, bottom, none, left, 0, bottom},
      {"three nulls", "RGE.2", true, none, none, none, 1, none},
  };
  for (const Case& c : cases) {
    // The answer is scripted for one call only, so each row that needs the fallback to succeed
    // sets up its own. The unscripted RGE.2 row relies on the fallback failing by default.
    if (c.script)
      Script()
          .Answer("KovIRGE::GetGeometryCandidates")
          .On(static_cast<kovhost::ModelObject*>(RGE(c.rge)))
          .Times(1)
          .Status(S_OK)
          .Outputs(c.first, c.second, c.third);
    // A new handle for each row, so that an expected null cannot be confused with a geometry left
    // by the row before.
    KovBaseUnknown_var geometry;
    EXPECT_EQ(Services::IsRGELinkBroken(KovIRGE_var(RGE(c.rge)), geometry), c.broken) << c.what;
    EXPECT_EQ(geometry.Get(), c.geometry) << c.what;
  }
  // The count is taken just before the call, so the difference of one belongs to the null RGE
  // alone.
  const std::size_t checks = FailedChecks();
  KovBaseUnknown_var geometry;
  EXPECT_EQ(Services::IsRGELinkBroken(KovIRGE_var(), geometry), E_UNEXPECTED);
  EXPECT_EQ(FailedChecks(), checks + 1);
}

// An annotation gives the same answer as the TTRS it stands on: Position.1 and Hole Pattern both
// list RGE.7, RGE.8 and RGE.9, in that order.
TEST_F(ConnectionTest, TheBrokenRGEsOfAnAnnotationOrATTRSAreAppendedInOrder) {
  struct Case {
    KovBaseUnknown_var object;
    HRESULT result;
    std::vector<std::string> broken;
  };
  const Case cases[] = {
      {Object(Annotation("Text.1")), S_FALSE, {}},
      {Object(Annotation("Datum.A")), S_OK, {"RGE.2"}},
      {Object(Annotation("Position.1")), S_OK, {"RGE.7", "RGE.8", "RGE.9"}},
      {Object(TTRS("Hole Pattern")), S_OK, {"RGE.7", "RGE.8", "RGE.9"}},
      {Object(TTRS("TTRS.4")), S_FALSE, {}},
  };
  for (const Case& c : cases) {
    KovListValKovBaseUnknown_var rges;
    EXPECT_EQ(Services::GetRGEsWithBrokenLink(c.object, rges), c.result);
    EXPECT_EQ(Names(rges), c.broken);
    // The yes/no query must agree with the listing query for the same object when the list starts
    // empty.
    EXPECT_EQ(Services::HasBrokenLinks(c.object), c.result);
  }
  // Finding no broken link is an ordinary S_FALSE, not a failed check.
  EXPECT_EQ(FailedChecks(), 0u);
  EXPECT_TRUE(
      Journal().HasSubsequence({"KovITPSTTRSServices::GetRGEsOfTTRS(Hole Pattern, 3, *, 0)"}));
}

// Text.1 adds nothing, yet the result is S_OK because the list already held RGE.1. A caller that
// wants an answer about this object alone must pass an empty list.
TEST_F(ConnectionTest, TheResultLooksAtTheWholeList) {
  KovListValKovBaseUnknown_var rges;
  rges.Append(Object(RGE("RGE.1")));
  EXPECT_EQ(Services::GetRGEsWithBrokenLink(Object(Annotation("Text.1")), rges), S_OK);
  EXPECT_EQ(Names(rges), std::vector<std::string>{"RGE.1"});
}

TEST_F(ConnectionTest, ATTRSWithoutRGEIsACheckAndNothingFound) {
  // Datum.A otherwise lists RGE.2. With the components gone the call still returns S_FALSE, not
  // E_UNEXPECTED, and only the failed check tells this apart from a TTRS whose links are all
  // intact.
  TTRS("TTRS.2")->SetComponents({});
  KovListValKovBaseUnknown_var rges;
  EXPECT_EQ(Services::GetRGEsWithBrokenLink(Object(Annotation("Datum.A")), rges), S_FALSE);
  EXPECT_EQ(FailedChecks(), 1u);
}

TEST_F(ConnectionTest, OnlyTheFirstTTRSOfAnAnnotationIsSearched) {
  kovhost::Annotation* text = Annotation("Text.1");
  text->SetTTRSItems(
      {KovVar<kovhost::TTRS>(TTRS("TTRS.1")), KovVar<kovhost::TTRS>(TTRS("TTRS.2"))});
  EXPECT_EQ(Services::HasBrokenLinks(Object(text)), S_FALSE);
  text->SetTTRSItems(
      {KovVar<kovhost::TTRS>(TTRS("TTRS.2")), KovVar<kovhost::TTRS>(TTRS("TTRS.1"))});
  KovListValKovBaseUnknown_var rges;
  EXPECT_EQ(Services::GetRGEsWithBrokenLink(Object(text), rges), S_OK);
  EXPECT_EQ(Names(rges), std::vector<std::string>{"RGE.2"});
  KovITTRS_var ttrs;
  EXPECT_EQ(Services::GetTTRSOfTPS(Object(text), ttrs), S_OK);
  EXPECT_TRUE(KovComCmp(ttrs, TTRS("TTRS.2")));
}

TEST_F(ConnectionTest, FailuresAreChecksAndUnexpected) {
  kovhost::Annotation* bare = NewAnnotation("text", "Text.2", nullptr);
  struct Case {
    const char* what;
    KovBaseUnknown_var object;
    bool missingServices;
  };
  // The last row uses Datum.A, which succeeds elsewhere, so the missing component is the sole
  // cause of its failure.
  const Case cases[] = {
      {"no object", KovBaseUnknown_var(), false},
      {"an annotation without TTRS", Object(bare), false},
      {"a geometry, neither annotation nor TTRS", Object(Geometry("Face.Top")), false},
      {"no TTRS services", Object(Annotation("Datum.A")), true},
  };
  for (const Case& c : cases) {
    // Set for every row, false included, so the state always matches the row at hand.
    Script().MakeComponentMissing(kovhost::ComponentFamily::TPS, KovTPSComponent_TTRSServices,
                                  c.missingServices);
    const std::size_t checks = FailedChecks();
    KovListValKovBaseUnknown_var rges;
    EXPECT_EQ(Services::GetRGEsWithBrokenLink(c.object, rges), E_UNEXPECTED) << c.what;
    EXPECT_EQ(Services::HasBrokenLinks(c.object), E_UNEXPECTED) << c.what;
    // Two calls ran since the count was taken, so the test asks for an increase and not for an
    // exact number.
    EXPECT_GT(FailedChecks(), checks) << c.what;
    EXPECT_EQ(rges.Size(), 0) << c.what;
  }
}

TEST_F(ConnectionTest, TheSpecialTTRSApplyOnlyInTheirCases) {
  // The kinds whose TTRS is a component: a semantic datum on a hole of the pattern.
  kovhost::Annotation* datum =
      NewAnnotation("semantic-datum", "Datum.B", TTRS("TTRS.3"), &kovhost::SemanticDatumTypeId);
  kovhost::Annotation* target =
      NewAnnotation("semantic-target", "Target.1", TTRS("TTRS.1"), &kovhost::SemanticTargetTypeId);
  // Dimensions: between constructed geometries (type 3) or not; on a pattern or not.
  auto* axis = kovhost::AddNew<kovhost::ConstructedGeometry>(Set(), "Axis Between Holes");
  // A TTRS whose only component is a constructed geometry, the one arrangement here that
  // GetDimensionTTRS accepts.
  kovhost::TTRS* onAxis = NewTTRS("Axis TTRS", {axis});
  auto dimension = [&](const char* name, int type, kovhost::TTRS* ttrs) {
    kovhost::Annotation* made = NewAnnotation("dimension", name, ttrs);
    made->SetProperty(kovhost::keys::DimType, static_cast<long long>(type));
    return Object(made);
  };
  // A marker preloaded into the output handle. It separates a query that leaves the handle alone
  // from one that clears it to null, which an initially empty handle could not show.
  KovVar<kovhost::TTRS> untouched;
  untouched.Attach(new kovhost::TTRS("Untouched"));
  using Query = HRESULT (*)(const KovBaseUnknown_var&, KovITTRS_var&);
  struct Case {
    const char* what;
    Query query;
    KovBaseUnknown_var annotation;
    HRESULT result;
    kovhost::TTRS* ttrs;  // what the TTRS handle holds afterwards
  };
  // Each rejected dimension breaks one condition: Dimension.1 has the right TTRS but type 2, while
  // Dimension.2 and Dimension.3 have type 3 but the wrong TTRS. Datum.B is built on TTRS.3 yet
  // yields Hole Pattern, so the related TTRS is not the annotation's own.
  const Case cases[] = {
      {"related: a semantic datum", &Services::GetRelatedTTRS, Object(datum), S_OK,
       TTRS("Hole Pattern")},
      {"related: a semantic target without parent TTRS", &Services::GetRelatedTTRS, Object(target),
       S_FALSE, untouched},
      {"related: another kind", &Services::GetRelatedTTRS, Object(Annotation("Position.1")),
       S_FALSE, untouched},
      {"dimension: not a dimension", &Services::GetDimensionTTRS, Object(Annotation("Text.1")),
       S_FALSE, untouched},
      {"dimension: of type 2", &Services::GetDimensionTTRS, dimension("Dimension.1", 2, onAxis),
       S_FALSE, untouched},
      {"dimension: on a multiple TTRS", &Services::GetDimensionTTRS,
       dimension("Dimension.2", 3, TTRS("Hole Pattern")), S_FALSE, untouched},
      {"dimension: on part geometry", &Services::GetDimensionTTRS,
       dimension("Dimension.3", 3, TTRS("TTRS.1")), S_FALSE, untouched},
      {"dimension: between constructed geometries", &Services::GetDimensionTTRS,
       dimension("Dimension.4", 3, onAxis), S_OK, onAxis},
  };
  for (const Case& c : cases) {
    KovITTRS_var ttrs(static_cast<KovITTRS*>(untouched.Get()));
    EXPECT_EQ(c.query(c.annotation, ttrs), c.result) << c.what;
    EXPECT_TRUE(KovComCmp(ttrs, static_cast<KovITTRS*>(c.ttrs))) << c.what;
  }
  // Read before the null calls below, so it covers just the table: S_FALSE for a case that does
  // not apply is no failed check.
  EXPECT_EQ(FailedChecks(), 0u);
  KovITTRS_var ttrs;
  EXPECT_EQ(Services::GetRelatedTTRS(KovBaseUnknown_var(), ttrs), E_UNEXPECTED);
  EXPECT_EQ(Services::GetDimensionTTRS(KovBaseUnknown_var(), ttrs), E_UNEXPECTED);
}

}  // namespace
