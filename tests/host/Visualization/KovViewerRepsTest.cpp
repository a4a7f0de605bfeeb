// The representations a viewer shows: it holds a reference on each, shows each once, lets go of
// them on removal, and counts its redraws.
#include <gtest/gtest.h>

#include "Kov3DBagRep.h"
#include "Kov3DViewer.h"
#include "KovHostTest.h"

namespace {

using ViewerRepsTest = kovtest::HostTest;

TEST_F(ViewerRepsTest, AViewerHoldsWhatItShowsUntilItIsRemoved) {
  KovVar<Kov3DViewer> viewer;
  viewer.Attach(new Kov3DViewer());
  auto* bag = new Kov3DBagRep();
  KovVar<Kov3DBagRep> watch(bag);  // lets the test look at it after the viewer let go
  EXPECT_EQ(viewer->AddRep(bag), S_OK);
  EXPECT_EQ(viewer->AddRep(bag), S_FALSE) << "shown once";
  EXPECT_EQ(viewer->AddRep(nullptr), E_INVALIDARG);
  ASSERT_EQ(viewer->GetReps().size(), 1u);
  // Its creator ends it; the viewer's reference keeps the object until it is removed.
  bag->Destroy();
  EXPECT_TRUE(bag->IsDestroyed());
  EXPECT_EQ(bag->RefCount(), 2) << "the viewer's and the test's";
  EXPECT_EQ(viewer->RemoveRep(bag), S_OK);
  EXPECT_EQ(bag->RefCount(), 1);
  EXPECT_EQ(viewer->RemoveRep(bag), S_FALSE);
  EXPECT_TRUE(viewer->GetReps().empty());
  viewer->Draw();
  viewer->Draw();
  EXPECT_EQ(viewer->GetDrawCount(), 2);
}

TEST_F(ViewerRepsTest, ABagRemembersItsDisplayFlag) {
  auto* bag = new Kov3DBagRep();
  EXPECT_EQ(bag->GetDisplayFlag(), 0);
  bag->SetDisplayFlag(1);
  EXPECT_EQ(bag->GetDisplayFlag(), 1);
  bag->Destroy();
}

}  // namespace
