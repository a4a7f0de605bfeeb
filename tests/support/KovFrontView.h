// The default fixture's front view, where most annotation tests place their annotations: the
// view itself, a fixture with the default part loaded and its front view at hand, and one that
// also holds a text in it.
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

// Loads the default part and writes "Text.1" at (10, 20) of its front view: the text, or null.
inline kovhost::Annotation* LoadTextInFrontView() {
  if (!kovhost::LoadFixture("default") || !FrontView()) return nullptr;
  return kovhost::NewAnnotation(FrontView(), "text", "Text.1", "KovTPSText", 10.0, 20.0);
}

// The default part loaded, its front view at hand.
class FrontViewTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    ASSERT_TRUE(kovhost::LoadFixture("default"));
    view = FrontView();
    ASSERT_NE(view, nullptr);
  }
  kovhost::View* view = nullptr;
};

// The same with "Text.1" at (10, 20) of the front view.
class TextInFrontViewTest : public FrontViewTest {
 protected:
  void SetUp() override {
    FrontViewTest::SetUp();
    if (HasFatalFailure()) return;
    text = kovhost::NewAnnotation(view, "text", "Text.1", "KovTPSText", 10.0, 20.0);
  }
  kovhost::Annotation* text = nullptr;
};

}  // namespace kovtest
