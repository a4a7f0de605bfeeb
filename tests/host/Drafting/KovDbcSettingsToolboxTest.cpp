// Handle settings by settings location, and what a read that finds nothing leaves.
#include <gtest/gtest.h>

#include "KovDbcSettingsToolbox.h"
#include "KovDrwHandleRep.h"
#include "KovHostTest.h"
#include "KovSettingRepository.h"

namespace {

using kovtest::HostTest;

// Checks that handle settings are read from the repository belonging to the given location, and
// what a handle representation makes of such values. The tests fill repositories through
// SetSetting, then call the toolbox, which writes to its output argument only when the read
// succeeds. That is why callers put their default in the variable first and may ignore a failure.
TEST_F(HostTest, EachLocationReadsItsOwnRepository) {
  kovhost::SetSetting("KovDbc3DAnnotationSettings", "HandleTransparency", 35);
  kovhost::SetSetting("KovDbc3DAnnotationSettings", "HandleZoom", 150);
  kovhost::SetSetting("KovDbc3DAnnotationSettings", "HandleReferenceSize", 2.5);
  // The same key in a second repository with another value, so a read from the wrong place would
  // show.
  kovhost::SetSetting("KovDbcDrawingSettings", "HandleTransparency", 60);
  int percentage = 20, zoom = 0;
  double size = 0.0;
  EXPECT_EQ(KovDbcSettingsToolbox::ReadHandleTransparency(KovDbcSettingsLocation_3DAnnotation,
                                                          percentage),
            S_OK);
  EXPECT_EQ(percentage, 35);
  EXPECT_EQ(KovDbcSettingsToolbox::ReadHandleZoom(KovDbcSettingsLocation_3DAnnotation, zoom), S_OK);
  EXPECT_EQ(zoom, 150);
  EXPECT_EQ(KovDbcSettingsToolbox::ReadHandleRefSize(KovDbcSettingsLocation_3DAnnotation, size),
            S_OK);
  EXPECT_DOUBLE_EQ(size, 2.5);
  EXPECT_EQ(
      KovDbcSettingsToolbox::ReadHandleTransparency(KovDbcSettingsLocation_Drawing, percentage),
      S_OK);
  EXPECT_EQ(percentage, 60);
  // The journal records the location as its number, 2 for the 3D annotation, together with the
  // value read, not the preset 20.
  EXPECT_TRUE(Journal().HasSubsequence({"KovDbcSettingsToolbox::ReadHandleTransparency(2, 35)",
                                        "KovDbcSettingsToolbox::ReadHandleZoom(2, 150)"}));
}

TEST_F(HostTest, AReadThatFindsNothingKeepsThePresetValue) {
  int percentage = 20;
  EXPECT_EQ(
      KovDbcSettingsToolbox::ReadHandleTransparency(KovDbcSettingsLocation_Layout, percentage),
      E_FAIL);
  EXPECT_EQ(percentage, 20);
  // The value exists now, but its repository cannot be reached, so the read fails just as for a
  // missing value and 70 must not appear.
  kovhost::SetSetting("KovDbcLayoutSettings", "HandleTransparency", 70);
  kovhost::MakeRepositoryUnavailable("KovDbcLayoutSettings");
  EXPECT_EQ(
      KovDbcSettingsToolbox::ReadHandleTransparency(KovDbcSettingsLocation_Layout, percentage),
      E_FAIL);
  EXPECT_EQ(percentage, 20);
  // A location outside the known ones fails without touching the output either.
  EXPECT_EQ(KovDbcSettingsToolbox::ReadHandleTransparency(static_cast<KovDbcSettingsLocation>(9),
                                                          percentage),
            E_FAIL);
  // A scripted answer takes precedence over the repository, which is still unavailable at this
  // point.
  Script().Answer("KovDbcSettingsToolbox::ReadHandleTransparency").Status(S_OK).Outputs(45);
  EXPECT_EQ(
      KovDbcSettingsToolbox::ReadHandleTransparency(KovDbcSettingsLocation_Layout, percentage),
      S_OK);
  EXPECT_EQ(percentage, 45);
}

TEST_F(HostTest, AHandleRepKeepsWhatItWasBuiltWith) {
  KovMathVector2D direction(0.0, 1.0);
  auto* rep =
      new KovDrwHandleRep(KovDrwHandleType_Circle, 200, 3.0, KovMathPoint2D(1.0, 1.0), &direction,
                          5, nullptr, "", 0.0, 0.0, KovDbcHdlVisibilityLimits(0.0));
  EXPECT_EQ(rep->GetHandleType(), KovDrwHandleType_Circle);
  EXPECT_EQ(rep->GetAnchor(), 5);
  // The direction was passed by pointer and the second vector as null; the representation reports
  // the null as an empty optional.
  ASSERT_TRUE(rep->GetDirection().has_value());
  EXPECT_FALSE(rep->GetSecondVector().has_value());
  EXPECT_EQ(rep->GetPrimitiveCount(), 2) << "symbol and outline, no label without a text";
  auto square = rep->GetPrimitivePoints(0);
  ASSERT_EQ(square.size(), 4u);
  // The zoomed size is 3.0 * 200 / 100 = 6.0, and half of it, 3.0, is taken from the position's
  // 1.0, which gives -2.0.
  EXPECT_DOUBLE_EQ(square[0].GetX(), -2.0) << "half of 3.0 zoomed to 200 percent";
  // The representation is disposed of through Destroy, not with delete.
  rep->Destroy();
}

}  // namespace
