// What the placement of an annotation against another reads back of the model: box corners right
// after a move or a turn, a dimension's lines, box and offered orientation, the middle of its
// dimension line, a leader end tied by its associativity manager, and a text laid out on a datum
// target.
#include <gtest/gtest.h>

#include <cmath>

#include "KovAnnotation.h"
#include "KovDrwAnnotationServices.h"
#include "KovDrwDimDimensionGraphicServices.h"
#include "KovFrontView.h"
#include "KovIDftDatumTarget.h"
#include "KovIDrwDimDimension.h"
#include "KovIDrwLinkInfo.h"
#include "KovIDrwOrientable.h"
#include "KovIDrwText.h"
#include "KovITPSSubscriber.h"
#include "KovLinkInfo.h"
#include "KovModelKeys.h"

namespace {

constexpr double kEps = 1e-9;

void ExpectNear(const KovMathPoint2D& a, const KovMathPoint2D& b, const char* what) {
  EXPECT_NEAR(a.GetX(), b.GetX(), kEps) << what;
  EXPECT_NEAR(a.GetY(), b.GetY(), kEps) << what;
}

class PlacementModelTest : public kovtest::TextInFrontViewTest {
 protected:
  kovhost::Annotation* MakeDimension(const KovMathPoint2D& a, const KovMathPoint2D& b) {
    kovhost::Annotation* dimension = kovhost::NewAnnotation(
        view, "dimension", "Dimension.1", "KovTPSDimension", a.GetX(), a.GetY() - 8.0);
    dimension->Drafting()->SetDimensionLines(a, b, a + (b - a) * 0.5,
                                             KovMathPoint2D(a.GetX(), a.GetY() - 8.0),
                                             KovMathPoint2D(b.GetX(), b.GetY() - 8.0));
    return dimension;
  }
};

// The box turns about its bottom-left corner, and the corners read right after a turn or a move
// are the new ones.
TEST_F(PlacementModelTest, BoxCornersFollowATurnAndAMoveAtOnce) {
  kovhost::DraftingAnnotation* drafting = text->Drafting();
  KovMathPoint2D bl, br, tl, tr;
  drafting->Host_SetAngle(90.0);
  drafting->Host_GetBoxCorners(bl, br, tl, tr);
  ExpectNear(bl, KovMathPoint2D(10, 20), "bottom-left stays");
  ExpectNear(br, KovMathPoint2D(10, 30), "bottom side along the angle");
  ExpectNear(tl, KovMathPoint2D(5, 20), "left side across it");
  ExpectNear(tr, KovMathPoint2D(5, 30), "top-right");
  drafting->Host_Translate(KovMathVector2D(1, -2));
  drafting->Host_GetBoxCorners(bl, br, tl, tr);
  ExpectNear(bl, KovMathPoint2D(11, 18), "moved");
  ExpectNear(tr, KovMathPoint2D(6, 28), "moved with it");
}

// A dimension's box runs along its dimension line whatever the angle of its value text; its lines
// read back, its line is linear unless marked otherwise, and it offers its line's direction (or
// the orientation it is given) at a point.
TEST_F(PlacementModelTest, ADimensionReadsBackItsLinesBoxAndOrientation) {
  kovhost::Annotation* dimension = MakeDimension({0, 70}, {30, 100});
  kovhost::DraftingAnnotation* drafting = dimension->Drafting();
  drafting->Host_SetAngle(10.0);
  KovIDrwDimDimension_var dim(static_cast<kovhost::ModelObject*>(dimension));
  ASSERT_FALSE(!dim);
  KovMathPoint2D bl, br, tl, tr;
  drafting->Host_GetBoxCorners(bl, br, tl, tr);
  EXPECT_NEAR(std::atan2(br.GetY() - bl.GetY(), br.GetX() - bl.GetX()), std::atan2(1.0, 1.0), kEps);

  KovVar<KovIDrwDimDimLine> line;
  ASSERT_EQ(dim->GetDimLine(line.Out()), S_OK);
  KovMathPoint2D l1, l2, l3;
  line->GetLinePoints(l1, l2, l3);
  ExpectNear(l1, KovMathPoint2D(0, 70), "L1");
  ExpectNear(l2, KovMathPoint2D(30, 100), "L2");
  ExpectNear(l3, KovMathPoint2D(15, 85), "L3");
  EXPECT_TRUE(KovIDrwDimDimensionLineLinear_var(line.Get()));
  KovVar<KovIDrwDimExtensionLines> ext;
  ASSERT_EQ(dim->GetExtLines(ext.Out()), S_OK);
  KovMathPoint2D e1, e2;
  ext->GetExtLinePoints(e1, e2);
  ExpectNear(e1, KovMathPoint2D(0, 62), "E1");
  ExpectNear(e2, KovMathPoint2D(30, 92), "E2");

  drafting->SetProperty(kovhost::keys::NotLinear, true);
  line = nullptr;
  ASSERT_EQ(dim->GetDimLine(line.Out()), S_OK);
  EXPECT_FALSE(KovIDrwDimDimensionLineLinear_var(line.Get()));

  KovMathPoint2D middle;
  KovMathVector2D direction;
  ASSERT_EQ(KovDrwDimDimensionGraphicServices::GetDimLineMiddlePoint(dim, middle, direction), S_OK);
  ExpectNear(middle, KovMathPoint2D(15, 85), "middle");
  EXPECT_NEAR(direction.GetX(), std::sqrt(0.5), kEps);

  KovIDrwOrientable_var orientable(static_cast<kovhost::ModelObject*>(dimension));
  ASSERT_FALSE(!orientable);
  for (double given : {-1.0, 30.0}) {
    if (given >= 0) drafting->SetProperty(kovhost::keys::OrientationAngle, given);
    KovListOfKovMathPoint2D points;
    KovListOfKovMathVector2D directions;
    ASSERT_EQ(orientable->GetOrientations(middle, 0.0, 6, points, directions), S_OK);
    ASSERT_EQ(points.size(), 1u);
    ASSERT_EQ(directions.size(), 1u);
    const double expected = given >= 0 ? 30.0 : 45.0;
    EXPECT_NEAR(std::atan2(directions[0]->GetY(), directions[0]->GetX()) * 180.0 / M_PI, expected,
                1e-9);
    for (auto* p : points) delete p;
    for (auto* d : directions) delete d;
  }

  drafting->RemoveProperty(kovhost::keys::Line1X);
  line = nullptr;
  EXPECT_EQ(dim->GetDimLine(line.Out()), E_FAIL) << "no dimension line, none handed out";
  EXPECT_EQ(line.Get(), nullptr);
}

// A leader's associativity manager ties its end to the reference: the link is of the kind asked
// for, can be subscribed, and the leader reads it back as its end; undo unties it.
TEST_F(PlacementModelTest, ALeaderEndTiedByItsAssociativityManagerCarriesTheLink) {
  kovhost::DraftingLeader* leader = text->Drafting()->AddLeader(3.0, 4.0);
  KovIAnnAssociativityManager_var manager(static_cast<kovhost::ModelObject*>(leader));
  ASSERT_FALSE(!manager);
  KovVar<KovBaseUnknown> link;
  ASSERT_EQ(manager->CreateAssociativePosition(KovMathPoint2D(3, 4),
                                               static_cast<kovhost::ModelObject*>(text), 1, 0, 5,
                                               IID_KovIDrwAssociativePosition, link.Out()),
            S_OK);
  EXPECT_TRUE(KovIDrwAssociativePosition_var(link.Get()));
  EXPECT_FALSE(KovIDrwAssociativeOrientation_var(link.Get()));
  KovITPSSubscriber_var subscriber(link.Get());
  ASSERT_FALSE(!subscriber);
  subscriber->Subscribe();
  ASSERT_NE(leader->EndLink(), nullptr);
  EXPECT_TRUE(leader->EndLink()->Subscribed());
  EXPECT_EQ(leader->Text(kovhost::keys::LinkedTo), "Text.1");
  EXPECT_EQ(leader->Integer(kovhost::keys::LinkMode), 5);
  KovVar<KovIDrwLeaderExtremityInfo> end;
  leader->Host_GetExtremityInfo(end.Out());
  int mode = 0;
  ASSERT_NE(end.Get(), nullptr);
  end->GetMode(mode);
  EXPECT_EQ(mode, 5) << "the end's information is the link's";

  KovVar<KovBaseUnknown> orientation;
  ASSERT_EQ(manager->CreateAssociativeOrientation(
                KovMathPoint2D(3, 4), static_cast<kovhost::ModelObject*>(text),
                IID_KovIDrwAssociativeOrientation, orientation.Out(), 0),
            S_OK);
  EXPECT_TRUE(KovIDrwAssociativeOrientation_var(orientation.Get()));
  EXPECT_EQ(leader->Text(kovhost::keys::LinkKind), "orientation");
  KovVar<KovBaseUnknown> none;
  EXPECT_EQ(manager->CreateAssociativePosition(KovMathPoint2D(), nullptr, 1, 0, 0,
                                               IID_KovIDrwAssociativePosition, none.Out()),
            E_INVALIDARG)
      << "nothing to tie to";
}

// A text laid out on a datum target takes the target's text.
TEST_F(PlacementModelTest, ATextOnADatumTargetTakesTheTargetsText) {
  kovhost::Annotation* target =
      kovhost::NewAnnotation(view, "datum-target", "Datum Target.1", "KovTPSNonSemanticTarget");
  KovIDftDatumTarget_var dft(static_cast<kovhost::ModelObject*>(target));
  KovIDrwText_var drw(static_cast<kovhost::ModelObject*>(text));
  ASSERT_TRUE(dft && drw);
  dft->SetText(KovUnicodeString("A1"));
  EXPECT_EQ(KovDrwAnnotationServices::InitializeTextOnDatumTarget(drw, dft, KovMathPoint2D()),
            S_OK);
  KovUnicodeString shown;
  drw->GetString(shown);
  EXPECT_EQ(shown, KovUnicodeString("A1"));
  EXPECT_EQ(KovDrwAnnotationServices::InitializeTextOnDatumTarget(nullptr, dft, KovMathPoint2D()),
            E_INVALIDARG);
}

}  // namespace
