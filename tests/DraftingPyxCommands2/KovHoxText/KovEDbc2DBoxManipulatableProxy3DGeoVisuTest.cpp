// The annotation's 2D box proxy and its 3D visualisation: the box drawn in the annotation plane
// that the root-to-plane transformation gives, and the annotation path the proxy builds.
#include <gtest/gtest.h>

#include <cmath>

#include "Kov2DCustomRep.h"
#include "Kov2DTo3DRep.h"
#include "KovBuildPathByOwner.h"
#include "KovEDbc2DBoxManipulatableProxy3DGeoVisu.h"
#include "KovFillDictionary.h"
#include "KovHostTest.h"
#include "KovI3DGeoVisu.h"
#include "KovIBuildPath.h"
#include "KovModelObject.h"
#include "KovTPSAnnot2DBoxManipulatableProxy.h"

namespace {

using kovtest::HostTest;

// A 2D annotation 4 wide and 2 high, whose path runs through its owners.
class BoxAnnotation : public kovhost::ModelObject,
                      public kovhost::Host<KovIDrwAnnotationComponent>,
                      public kovhost::BuildPathByOwner {
  KOV_DECLARE_CLASS(BoxAnnotation)
 public:
  explicit BoxAnnotation(const char* name) : kovhost::ModelObject("annotation", name) {}
  // The corners are handed over as bottom left, bottom right, top left, top right. The drawn box
  // has another order: its point 2 is the top right corner, (4, 2).
  HRESULT Host_GetBoxCorners(KovMathPoint2D& bl, KovMathPoint2D& br, KovMathPoint2D& tl,
                             KovMathPoint2D& tr) override {
    bl = {0, 0};
    br = {4, 0};
    tl = {0, 2};
    tr = {4, 2};
    return S_OK;
  }
};
KOV_IMPLEMENT_CLASS(BoxAnnotation, KovBaseUnknown)

// Only the drafting side, no path of its own.
class PlainAnnotation : public kovhost::ModelObject,
                        public kovhost::Host<KovIDrwAnnotationComponent> {
  KOV_DECLARE_CLASS(PlainAnnotation)
 public:
  PlainAnnotation() : kovhost::ModelObject("annotation", "Text.9") {}
};
KOV_IMPLEMENT_CLASS(PlainAnnotation, KovBaseUnknown)

class ProxyTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    view.Attach(new kovhost::ModelObject("view", "Front View.1"));
    annotation.Attach(new BoxAnnotation("Text.1"));
    // Gives the annotation its owner. The path is built through the owners, so without this it
    // could not run from the view to the text.
    view->AddChild(annotation.Get());
    KovIDrwAnnotationComponent_var component(annotation.Get());
    // The component is a local variable passed by address, so the proxy must take what it needs
    // from it during construction. The final 1 is the flag that GetFlag answers later.
    proxy.Attach(new KovTPSAnnot2DBoxManipulatableProxy(nullptr, &component, 1));
  }
  void TearDown() override {
    // Released from the user to the used, the proxy before its annotation and that before its
    // view, and all of them before the host closes.
    proxy = nullptr;
    annotation = nullptr;
    view = nullptr;
    HostTest::TearDown();
  }
  KovVar<kovhost::ModelObject> view;
  KovVar<BoxAnnotation> annotation;
  KovVar<KovTPSAnnot2DBoxManipulatableProxy> proxy;
};

// A transformation and the placement expected from it. The matrix is written row by row, so the
// first axis comes from entries 0, 3 and 6 and the second from 1, 4 and 7; the origin is the
// translation.
struct PlacementCase {
  const char* what;
  double matrix[9];
  KovMathVector translation;
  float origin[3], first[3], second[3];
};

// Taking the array by reference keeps its length in the type, so only three values are accepted.
// The tolerance allows for single-precision coordinates.
void ExpectNear(const KovMathPointf& p, const float (&v)[3], const char* what) {
  EXPECT_NEAR(p.GetX(), v[0], 1e-6) << what;
  EXPECT_NEAR(p.GetY(), v[1], 1e-6) << what;
  EXPECT_NEAR(p.GetZ(), v[2], 1e-6) << what;
}
void ExpectNear(const KovMathDirectionf& d, const float (&v)[3], const char* what) {
  EXPECT_NEAR(d.GetX(), v[0], 1e-6) << what;
  EXPECT_NEAR(d.GetY(), v[1], 1e-6) << what;
  EXPECT_NEAR(d.GetZ(), v[2], 1e-6) << what;
}

TEST_F(ProxyTest, TheBoxIsPlacedByTheNormalisedRootToPlaneTransformation) {
  // In "scaled and moved" the columns (2, 0, 0) and (0, 3, 0) become unit axes, while the origin
  // stays (1, 2, 3). In "turned about Z" the columns give (0, 1, 0) and (-1, 0, 0). In "flattened"
  // the columns have no length to divide by, and both axes are expected as (1, 0, 0).
  const PlacementCase cases[] = {
      {"identity", {1, 0, 0, 0, 1, 0, 0, 0, 1}, {0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}},
      {"scaled and moved", {2, 0, 0, 0, 3, 0, 0, 0, 1}, {1, 2, 3}, {1, 2, 3}, {1, 0, 0}, {0, 1, 0}},
      {"turned about Z", {0, -1, 0, 1, 0, 0, 0, 0, 1}, {0, 0, 0}, {0, 0, 0}, {0, 1, 0}, {-1, 0, 0}},
      {"flattened", {0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 5}, {0, 0, 5}, {1, 0, 0}, {1, 0, 0}},
  };
  for (const PlacementCase& c : cases) {
    // The same proxy serves all the cases, so each transformation must fully replace the one
    // before.
    proxy->SetRootToManipulatedObjectPlaneTransformation(
        KovMathTransformation(c.matrix, c.translation));
    KovI3DGeoVisu_var visu(proxy.Get());
    ASSERT_FALSE(!visu);
    auto* rep = dynamic_cast<Kov2DTo3DRep*>(visu->BuildRep());
    ASSERT_NE(rep, nullptr) << c.what;
    ExpectNear(rep->GetOrigin(), c.origin, c.what);
    ExpectNear(rep->GetFirstAxis(), c.first, c.what);
    ExpectNear(rep->GetSecondAxis(), c.second, c.what);
    EXPECT_EQ(rep->GetFlag(), 0);
    // The 2D box stays in the annotation's own coordinates and the placement sits in the
    // representation around it. That is why the corner is (4, 2) in every case, even where the
    // matrix scales by 2 and 3.
    auto* box = dynamic_cast<Kov2DCustomRep*>(rep->Get2DRep());
    ASSERT_NE(box, nullptr);
    auto points = box->GetPrimitivePoints(0);
    ASSERT_EQ(points.size(), 4u);
    EXPECT_DOUBLE_EQ(points[2].GetX(), 4.0) << "the annotation's top-right corner";
    EXPECT_DOUBLE_EQ(points[2].GetY(), 2.0);
    // The representation is held by a plain pointer, so each one is destroyed by hand.
    rep->Destroy();
  }
}

TEST_F(ProxyTest, WithoutABoxTheAnswerIsAnEmptyRepresentation) {
  // Made on its own rather than reached through a proxy, so it has nothing to take a box from.
  KovEDbc2DBoxManipulatableProxy3DGeoVisu unattached;
  unattached.AddRef();  // a stack object must never reach zero
  auto* rep = dynamic_cast<Kov2DTo3DRep*>(unattached.BuildRep());
  // The answer is still an object, only without a 2D part; a caller has to test Get2DRep() and not
  // the result of BuildRep().
  ASSERT_NE(rep, nullptr);
  EXPECT_EQ(rep->Get2DRep(), nullptr);
  EXPECT_EQ(Logged("error").size(), 1u);
  rep->Destroy();

  // The second way to have no box: the proxy is there, but building its 2D representation answers
  // null. The cast gives the null a pointer type.
  Script()
      .Answer("KovDbc2DBoxManipulatableProxyVisuExt::Build2DRep")
      .Returns(static_cast<KovBaseUnknown*>(nullptr));
  KovI3DGeoVisu_var visu(proxy.Get());
  rep = dynamic_cast<Kov2DTo3DRep*>(visu->BuildRep());
  ASSERT_NE(rep, nullptr);
  EXPECT_EQ(rep->Get2DRep(), nullptr);
  rep->Destroy();
}

TEST_F(ProxyTest, TheProxyIsAnExtensionTypeOfItsOwnAndRegistersItsVisualisation) {
  EXPECT_STREQ(proxy->GetLateType(), "KovTPSAnnot2DBoxManipulatableProxy");
  EXPECT_STREQ(
      KovTPSAnnot2DBoxManipulatableProxy::MetaObject()->GetBaseMetaObject()->GetClassName(),
      "KovDbcAnnot2DBoxManipulatableProxy");
  const KovMetaClass* meta = KovEDbc2DBoxManipulatableProxy3DGeoVisu::MetaObject();
  EXPECT_EQ(meta->GetKind(), 2);
  EXPECT_STREQ(meta->GetBaseMetaObject()->GetClassName(), "KovBaseUnknown");
  bool registered = false;
  // The entry is looked for by its full name, class then interface, so its place in the dictionary
  // does not matter.
  for (const auto& entry : kovhost::DictionaryEntries())
    if (entry.name == "KovEDbc2DBoxManipulatableProxy3DGeoVisu/KovI3DGeoVisu") registered = true;
  EXPECT_TRUE(registered);
  EXPECT_EQ(proxy->GetFlag(), 1);
  // Compares the identity of the objects, since two interface pointers to one object need not be
  // equal.
  EXPECT_TRUE(KovComCmp(proxy->GetAnnotation(), annotation.Get()));
}

TEST_F(ProxyTest, TheAnnotationPathComesFromTheAnnotation) {
  KovPathElement_var father;
  // The father path holds the view alone; the proxy has to add the annotation, giving "Front
  // View.1/Text.1".
  father.Attach(kovhost::MakePath({view.Get()}));
  KovPathElement_var path;
  path.Attach(proxy->BuildAnnotationPath(father));
  ASSERT_FALSE(!path);
  EXPECT_EQ(path->Describe(), "Front View.1/Text.1");
  // Shows that the annotation's own path builder was asked, which the resulting path alone would
  // not prove.
  EXPECT_TRUE(Journal().HasSubsequence({"Text.1: KovIBuildPath::ExtractPathElement(*, &*)"}))
      << testing::PrintToString(Journal().Lines({"KovIBuildPath"}));

  EXPECT_EQ(proxy->BuildAnnotationPath(nullptr), nullptr);
  // This annotation can be handed to a proxy like the other one, but it has no path builder, so
  // the valid father path does not help.
  KovVar<PlainAnnotation> plain;
  plain.Attach(new PlainAnnotation());
  KovIDrwAnnotationComponent_var component(plain.Get());
  KovVar<KovTPSAnnot2DBoxManipulatableProxy> other;
  other.Attach(new KovTPSAnnot2DBoxManipulatableProxy(nullptr, &component, 0));
  EXPECT_EQ(other->BuildAnnotationPath(father), nullptr);
  // Counted from the start of the test, so the successful build above logged no error.
  EXPECT_EQ(Logged("error").size(), 2u)
      << "a null father path and an annotation without a path builder";
}

}  // namespace
