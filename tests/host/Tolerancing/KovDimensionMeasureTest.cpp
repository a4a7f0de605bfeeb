// What the host measures for a dimension on the default bracket, from its TTRS's geometry: the
// distances, diameters, angles and lengths a designer would read, and nothing for what gives none.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KovAnnotation.h"
#include "KovDimensionMeasure.h"
#include "KovFrontView.h"
#include "KovTTRS.h"

namespace kovtest {
namespace {

class MeasureTest : public FrontViewTest {
 protected:
  // A dimension of the front view on one TTRS of the named geometry of the bracket.
  bool Measure(const std::vector<std::string>& names, double& value) {
    auto* part = view->Owner()->Owner();
    std::vector<kovhost::ModelObject*> geometry;
    for (const std::string& name : names) {
      kovhost::ModelObject* found = part->FindChild(name);
      if (!found && name.rfind("Line.", 0) == 0)
        found = part->FindChild("Sketch.1")->FindChild(name);
      EXPECT_NE(found, nullptr) << name;
      geometry.push_back(found);
    }
    kovhost::Annotation* dimension =
        kovhost::NewAnnotation(view, "dimension", "Measured", "KovTPSDimension", 0.0, 0.0);
    KovVar<kovhost::TTRS> ttrs;
    ttrs.Attach(kovhost::MakeTTRS("TTRS:Measured", geometry, 2));
    dimension->SetTTRSItems({ttrs});
    const bool measured = kovhost::MeasureDimension(*dimension, value);
    view->RemoveChild(dimension);
    return measured;
  }
};

TEST_F(MeasureTest, TheBracketMeasuresAsItIsBuilt) {
  struct Case {
    std::vector<std::string> geometry;
    double value;
  };
  const Case cases[] = {
      {{"Face.Left", "Face.Right"}, 100.0},
      {{"Face.Front", "Face.Back"}, 60.0},
      {{"Face.Bottom", "Face.Top"}, 20.0},
      {{"Hole.1"}, 8.0},
      {{"Hole.4"}, 8.0},
      {{"Hole.1", "Hole.2"}, 70.0},
      {{"Hole.1", "Hole.3"}, 30.0},
      {{"Hole.1", "Hole.4"}, 76.1577},
      {{"Face.Left", "Hole.1"}, 15.0},
      {{"Hole.1", "Face.Left"}, 15.0},
      {{"Face.Left", "Face.Front"}, 90.0},
      {{"Line.1", "Line.2"}, 90.0},
      {{"Edge.1"}, 100.0},
      {{"Edge.2"}, 60.0},
      {{"Edge.9"}, 20.0},
      {{"Line.1"}, 70.0},
  };
  for (const Case& c : cases) {
    double value = -1.0;
    ASSERT_TRUE(Measure(c.geometry, value)) << c.geometry.front();
    EXPECT_NEAR(value, c.value, 1e-4) << c.geometry.front() << " " << c.geometry.back();
  }
}

TEST_F(MeasureTest, WhatGivesNoMeasureAnswersFalse) {
  double value = -1.0;
  EXPECT_FALSE(Measure({"Face.Top"}, value));  // one face
  EXPECT_FALSE(Measure({"Face.Left", "Face.Right", "Face.Top"}, value));
  EXPECT_FALSE(Measure({"Face.Top", "Hole.1"}, value));  // an axis across the face
  EXPECT_EQ(value, -1.0);
}

}  // namespace
}  // namespace kovtest
