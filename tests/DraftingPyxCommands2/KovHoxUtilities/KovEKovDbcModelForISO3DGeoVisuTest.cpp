// The ISO drafting model in 3D: drawn only when its visualisation context asks for it, its 2D
// representation wrapped in a bag placed in the plane of its transformation path.
#include <gtest/gtest.h>

#include "Kov2DTo3DRep.h"
#include "Kov3DBagRep.h"
#include "KovDbcModelForISO.h"
#include "KovEKovDbcModelForISO3DGeoVisu.h"
#include "KovHostTest.h"
#include "KovI3DGeoVisu.h"
#include "KovIDbcPlane.h"
#include "KovMathTransformation.h"

namespace {

using kovtest::HostTest;

// The plane element of a transformation path: a sheet standing in the YZ plane, 10 above the
// origin.
class SheetPlane : public kovhost::Host<KovIDbcPlane> {
  KOV_DECLARE_CLASS(SheetPlane)
 public:
  HRESULT Host_GetPlane(KovMathPlane& plane) override {
    plane = KovMathPlane(KovMathPoint(0, 0, 10), KovMathVector(0, 1, 0), KovMathVector(0, 0, 1));
    return S_OK;
  }
};
KOV_IMPLEMENT_CLASS(SheetPlane, KovBaseUnknown)

class IsoModelTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    model.Attach(new KovDbcModelForISO());
  }
  void TearDown() override {
    model = nullptr;
    HostTest::TearDown();
  }
  Kov3DBagRep* Build() {
    KovI3DGeoVisu_var visu(model.Get());
    EXPECT_FALSE(!visu);
    return visu ? dynamic_cast<Kov3DBagRep*>(visu->BuildRep()) : nullptr;
  }
  KovVar<KovDbcModelForISO> model;
};

TEST_F(IsoModelTest, AModelNotDrawnIn3DGetsNoRepresentation) {
  model->SetVisuContext(1 | 2 | 8);
  EXPECT_EQ(Build(), nullptr);
  KovI3DGeoVisu_var visu(model.Get());
  EXPECT_EQ(visu->ModifyRep(nullptr), S_OK);
}

TEST_F(IsoModelTest, AModelWithoutTransformationPathGetsAnUnplacedBagOfItsDrawing) {
  model->SetVisuContext(4);
  Kov3DBagRep* bag = Build();
  ASSERT_NE(bag, nullptr);
  EXPECT_FALSE(bag->HasMatrix());
  ASSERT_EQ(bag->GetChildren()->Size(), 1);
  auto* wrap = dynamic_cast<Kov2DTo3DRep*>((*bag->GetChildren())[1]);
  ASSERT_NE(wrap, nullptr);
  EXPECT_EQ(wrap->GetAlwaysOnTop(), 1);
  EXPECT_EQ(wrap->GetConstantSize(), 1);
  EXPECT_NE(wrap->Get2DRep(), nullptr);
  EXPECT_FLOAT_EQ(wrap->GetSecondAxis().GetY(), 1.0f);
  bag->Destroy();
}

TEST_F(IsoModelTest, ThePathsPlaneCarriedIntoTheContextPlacesTheBag) {
  model->SetVisuContext(4);
  KovVar<SheetPlane> plane;
  plane.Attach(new SheetPlane());
  KovPathElement_var path;
  path.Attach(kovhost::MakePath({plane.Get()}));
  model->SetTransfoPath(path);
  Script()
      .Answer("KovDbiAssemblyToolbox::GetMechPartToContextTransfo")
      .Status(S_OK)
      .Outputs(KovMathTransformation::Translation(KovMathVector(5, 0, 0)));
  Kov3DBagRep* bag = Build();
  ASSERT_NE(bag, nullptr);
  ASSERT_TRUE(bag->HasMatrix());
  const float expected[4][4] = {{0, 0, 1, 5}, {1, 0, 0, 0}, {0, 1, 0, 10}, {0, 0, 0, 1}};
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c)
      EXPECT_NEAR(bag->GetMatrix().Get(r, c), expected[r][c], 1e-6) << r << "," << c;
  bag->Destroy();
  model->SetTransfoPath(nullptr);
}

TEST_F(IsoModelTest, MissingPiecesAreFailedChecksThatKeepWhatWasBuilt) {
  model->SetVisuContext(4);
  // A path without plane: the bag keeps no matrix.
  KovPathElement_var path;
  path.Attach(new KovPathElement());
  model->SetTransfoPath(path);
  Kov3DBagRep* bag = Build();
  ASSERT_NE(bag, nullptr);
  EXPECT_FALSE(bag->HasMatrix());
  EXPECT_EQ(Logged("error").size(), 1u);
  bag->Destroy();
  model->SetTransfoPath(nullptr);

  // No 2D representation: the empty bag.
  Script().Answer("KovI2DGeoVisu::BuildRep").Returns(static_cast<KovBaseUnknown*>(nullptr));
  bag = Build();
  ASSERT_NE(bag, nullptr);
  EXPECT_EQ(bag->GetChildren()->Size(), 0);
  EXPECT_EQ(Logged("error").size(), 2u);
  bag->Destroy();
  Script().ClearAnswers("KovI2DGeoVisu::BuildRep");

  // A failed wrap: the empty bag, and the 2D representation is not left behind.
  Script().FailNextAllocation("Kov2DTo3DRep");
  bag = Build();
  ASSERT_NE(bag, nullptr);
  EXPECT_EQ(bag->GetChildren()->Size(), 0);
  bag->Destroy();

  // No bag.
  Script().FailNextAllocation("Kov3DBagRep");
  EXPECT_EQ(Build(), nullptr);

  // Not a drafting model.
  KovEKovDbcModelForISO3DGeoVisu unattached;
  unattached.AddRef();
  EXPECT_EQ(unattached.BuildRep(), nullptr);
}

}  // namespace
