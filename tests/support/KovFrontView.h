// The default fixture's front view, where most annotation tests place their annotations, and a
// fixture holding a text in it.
#pragma once

#include "KovAnnotation.h"
#include "KovFixtures.h"
#include "KovHostTest.h"
#include "KovModel.h"
#include "KovView.h"

namespace kovtest {

// "Bracket/Annotation Set.1/Front View.1" of the loaded model; null when it has none.
inline kovhost::View* FrontView() {
  return dynamic_cast<kovhost::View*>(
      kovhost::Model::Current().Lookup("Bracket/Annotation Set.1/Front View.1").Leaf());
}

// The default fixture with "Text.1" at (10, 20) of its front view.
class TextInFrontViewTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    ASSERT_TRUE(kovhost::LoadFixture("default"));
    view = FrontView();
    ASSERT_NE(view, nullptr);
    text = kovhost::NewAnnotation(view, "text", "Text.1", "KovTPSText", 10.0, 20.0);
  }
  kovhost::View* view = nullptr;
  kovhost::Annotation* text = nullptr;
};

}  // namespace kovtest
