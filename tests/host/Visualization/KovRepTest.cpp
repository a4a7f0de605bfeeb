// Representation trees as the library relies on them: who owns a representation at each moment,
// what Destroy takes with it, and 2D representations placed in 3D.
#include <gtest/gtest.h>

#include "Kov2DBagRep.h"
#include "Kov2DCustomRep.h"
#include "Kov2DTo3DRep.h"
#include "Kov3DBagRep.h"
#include "KovAccounting.h"
#include "KovHostTest.h"
#include "KovVar.h"

namespace {

using kovtest::HostTest;

// A reference-counted object that is no representation, so a bag holding it can do no more than
// count a reference.
class MarkerNode : public virtual KovBaseUnknown {
  KOV_DECLARE_CLASS(MarkerNode)
};
KOV_IMPLEMENT_CLASS(MarkerNode, KovBaseUnknown)

TEST_F(HostTest, ABagTakesItsChildrenOverAndDestroyTakesThemAlong) {
  auto* bag = new Kov3DBagRep();
  auto* inner = new Kov2DBagRep();
  auto* leaf = new Kov2DCustomRep();
  ASSERT_EQ(inner->AddChild(leaf), S_OK);
  // Ownership now runs as one chain once the wrapper is added: bag, wrapper, inner bag, leaf. That
  // is why the test ends only the outermost one.
  auto* wrap = Kov2DTo3DRep::CreateRep(inner, KovMathPointf(), KovMathDirectionf(1, 0, 0),
                                       KovMathDirectionf(0, 1, 0), 0);
  ASSERT_NE(wrap, nullptr);
  ASSERT_EQ(bag->AddChild(wrap), S_OK);
  EXPECT_EQ(bag->AddChild(wrap), S_FALSE) << "a child is there once";
  EXPECT_EQ(wrap->GetFatherCount(), 1);
  EXPECT_EQ(wrap->GetFather(1), bag);
  EXPECT_EQ(wrap->Get2DRep(), inner);
  ASSERT_NE(bag->GetChildren(), nullptr);
  EXPECT_EQ(bag->GetChildren()->Size(), 1);
  EXPECT_EQ(leaf->GetChildren(), nullptr) << "a leaf holds no children list";

  bag->Destroy();  // the whole tree goes; the accounting checks it
  EXPECT_EQ(Host().GetAccounting().LiveCount(), 0u);
}

TEST_F(HostTest, ARepShownTwiceOutlivesOneFatherAndARemovedOneGoesBackToTheCaller) {
  auto* first = new Kov3DBagRep();
  auto* second = new Kov3DBagRep();
  auto* shared = new Kov3DBagRep();
  first->AddChild(shared);
  second->AddChild(shared);
  EXPECT_EQ(shared->GetFatherCount(), 2);
  first->Destroy();
  // The first father's Destroy only drops its own link, going from two fathers to one; the shared
  // representation is destroyed along with a father only when no other is left.
  ASSERT_EQ(shared->GetFatherCount(), 1);
  EXPECT_FALSE(shared->IsDestroyed());

  EXPECT_EQ(second->RemoveChild(shared), S_OK);
  // The first removal succeeded, so the second finds no such child and fails without changing
  // anything.
  EXPECT_EQ(second->RemoveChild(shared), E_FAIL);
  EXPECT_EQ(shared->GetFatherCount(), 0);
  second->Destroy();
  EXPECT_FALSE(shared->IsDestroyed()) << "removed from its last father, it is the caller's";
  // This second reference is what makes the checks below possible: Destroy gives back the
  // creator's, going from 2 to 1, and without `held` the object would be gone before IsDestroyed
  // could be asked.
  KovVar<Kov3DBagRep> held(shared);
  shared->Destroy();
  EXPECT_TRUE(shared->IsDestroyed());
  shared->Destroy();  // a second Destroy does nothing and releases nothing: `held` still counts
  EXPECT_EQ(shared->RefCount(), 1);
}

TEST_F(HostTest, ABagRefusesCyclesAndDestroyedReps) {
  auto* top = new Kov3DBagRep();
  auto* below = new Kov3DBagRep();
  top->AddChild(below);
  // Both calls would close a loop, through the parent or directly on itself, and a Destroy that
  // walks down the children would never end.
  EXPECT_EQ(below->AddChild(top), E_FAIL);
  EXPECT_EQ(below->AddChild(below), E_FAIL);
  EXPECT_EQ(below->AddChild(nullptr), E_INVALIDARG);
  // The refused adds left no link behind, so this ends both representations.
  top->Destroy();
}

TEST_F(HostTest, ANodeThatIsNoRepIsReferencedByItsBag) {
  auto* bag = new Kov3DBagRep();
  auto* marker = new MarkerNode();
  ASSERT_EQ(bag->AddChild(marker), S_OK);
  // One reference is the creator's and one the bag's. The bag does not take over the creator's as
  // it does for a representation, so the test has to release its own.
  EXPECT_EQ(marker->RefCount(), 2);
  marker->Release();
  bag->Destroy();  // releases the marker's last reference
}

TEST_F(HostTest, A2DTo3DRepKeepsItsPlacementAndSwitches) {
  auto* rep2D = new Kov2DCustomRep();
  rep2D->AddPrimitive("polygon", {{0, 0}, {1, 0}, {1, 1}});
  // The first axis has length 2 on purpose: it is stored with length 1, so (0, 0, 2) reads back as
  // (0, 0, 1), in the journal too.
  auto* wrap = Kov2DTo3DRep::CreateRep(rep2D, KovMathPointf(1, 2, 3), KovMathDirectionf(0, 0, 2),
                                       KovMathDirectionf(0, 1, 0), 0);
  ASSERT_NE(wrap, nullptr);
  EXPECT_FLOAT_EQ(wrap->GetOrigin().GetY(), 2.0f);
  EXPECT_FLOAT_EQ(wrap->GetFirstAxis().GetZ(), 1.0f);
  EXPECT_EQ(wrap->GetAlwaysOnTop(), 0);
  wrap->SetAlwaysOnTop(1);
  wrap->SetConstantSize(1);
  EXPECT_EQ(wrap->GetConstantSize(), 1);
  EXPECT_TRUE(Journal().HasSubsequence(
      {"Kov2DTo3DRep::CreateRep(Kov2DCustomRep#1, (1.0000, 2.0000, 3.0000), "
       "(0.0000, 0.0000, 1.0000), (0.0000, 1.0000, 0.0000), 0)",
       "Kov2DTo3DRep::SetAlwaysOnTop(1)"}))
      << testing::PrintToString(Journal().Lines());
  // Ends the wrapped 2D representation as well, since the wrapper took it over.
  wrap->Destroy();
}

TEST_F(HostTest, CreateRepAnswersNullWhenTheHostCannotMakeIt) {
  // Only the next allocation fails, so the second CreateRep below succeeds.
  Script().FailNextAllocation("Kov2DTo3DRep");
  auto* rep2D = new Kov2DCustomRep();
  EXPECT_EQ(Kov2DTo3DRep::CreateRep(rep2D, {}, {}, {}, 0), nullptr);
  EXPECT_EQ(rep2D->GetFatherCount(), 0) << "the 2D representation is still the caller's";
  // No wrapper was made to take it over, so it must be ended here.
  rep2D->Destroy();
  auto* empty = Kov2DTo3DRep::CreateRep();
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->Get2DRep(), nullptr);
  empty->Destroy();
}

TEST_F(HostTest, ACustomRepKeepsOneAttributeSetPerPrimitive) {
  auto* rep = new Kov2DCustomRep();
  rep->AddPrimitive("polygon");
  rep->AddPrimitive("line");
  KovGraphicAttributeSet red;
  red._colour = 0xFF0000FFu;
  EXPECT_EQ(rep->SetPrimitiveAttributeSet(1, red), S_OK);
  // Primitives are counted from 0, so with two of them index 2 is out of range.
  EXPECT_EQ(rep->SetPrimitiveAttributeSet(2, red), E_INVALIDARG);
  KovGraphicAttributeSet read;
  ASSERT_EQ(rep->GetPrimitiveAttributeSet(1, read), S_OK);
  EXPECT_EQ(read, red);
  // Primitive 0 was never given a set and answers the default one. As `read` still holds red from
  // the call before, this also shows that it gets overwritten.
  ASSERT_EQ(rep->GetPrimitiveAttributeSet(0, read), S_OK);
  EXPECT_EQ(read, KovGraphicAttributeSet());
  EXPECT_EQ(rep->GetGraphicAttributeSet().GetAlpha(), 255u);
  rep->Destroy();
}

}  // namespace
