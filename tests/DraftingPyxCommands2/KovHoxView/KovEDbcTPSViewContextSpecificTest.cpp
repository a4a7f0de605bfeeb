// The view as the factory of the objects that edit and manipulate its annotations: what each
// operation answers, the handles it makes, and that extraction views answer the same factory.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Kov3DManipulator.h"
#include "KovAnnotationSet.h"
#include "KovDesigner.h"
#include "KovEDbcTPSViewContextSpecific.h"
#include "KovExtractionView.h"
#include "KovFrontView.h"
#include "KovHostLoop.h"
#include "KovIEdit.h"
#include "KovMetaClass.h"
#include "KovTPSDimAgent.h"
#include "KovTPSHandle.h"

namespace kovtest {
namespace {

class ViewFactoryTest : public TextInFrontViewTest {
 protected:
  // An object that does not offer the interface gives an empty var, so each test asserts the
  // factory before it calls through it.
  KovIDbcContextSpecific_var Factory(KovBaseUnknown* of) { return KovIDbcContextSpecific_var(of); }
  // The count runs on for the whole host, so the tests compare it with a value taken just before
  // the call instead of with a fixed total.
  std::size_t Checks() { return Host().FailedCheckCount(); }
  kovhost::Designer designer;
};

TEST_F(ViewFactoryTest, AnEditionIsATextCommandInMode2OnATextAndNothingElse) {
  KovIDbcContextSpecific_var factory = Factory(view);
  ASSERT_TRUE(factory);
  KovPathElement_var text = kovhost::Designer::Path("Bracket/Annotation Set.1/Front View.1/Text.1");
  KovPathElement_var noText = kovhost::Designer::Path("Bracket/Annotation Set.1/Front View.1");
  struct Case {
    const char* what;
    KovPathElement* path;
    int mode;
  };
  // Each row breaks one condition: the first two have a good path but modes on either side of 2,
  // the last two have mode 2 but no text at the end of the path.
  const Case refused[] = {{"mode 1", text.Get(), 1},
                          {"mode 3", text.Get(), 3},
                          {"no path", nullptr, 2},
                          {"no text", noText.Get(), 2}};
  for (const Case& c : refused) {
    // Taken anew for each row, since every refusal adds one failed check to the running count.
    const std::size_t before = Checks();
    EXPECT_EQ(factory->CreateEditionCommand(c.path, c.mode), nullptr) << c.what;
    EXPECT_EQ(Checks(), before + 1) << c.what;
  }
  // A text without an edit extension of its own is edited through its view: the text panel.
  Script().RemoveInterface(static_cast<kovhost::ModelObject*>(this->text), IID_KovIEdit);
  KovCommand* command = designer.edit(text.Get());
  ASSERT_NE(command, nullptr);
  EXPECT_TRUE(command->IsAKindOf("KovTPSCmdTextCreation"));
  designer.cancel();
}

TEST_F(ViewFactoryTest, HandleModelTypesChooseTheManipulationStyle) {
  KovIDbcContextSpecific_var factory = Factory(view);
  ASSERT_TRUE(factory);
  struct Case {
    int type;
    Kov3DManipulator::ManipulationStyle style;
    // How many failed checks this one type adds, not a total.
    std::size_t checks;
  };
  // Types 0 to 3 each have a style. Type 7 is outside them and still yields a handle with a
  // manipulator, but one that does not move, and it costs one failed check.
  const Case cases[] = {{0, Kov3DManipulator::NoManipulation, 0},
                        {1, Kov3DManipulator::TranslationAlongDirection, 0},
                        {2, Kov3DManipulator::TranslationInPlane, 0},
                        {3, Kov3DManipulator::RotationAroundLine, 0},
                        {7, Kov3DManipulator::NoManipulation, 1}};
  for (const Case& c : cases) {
    const std::size_t before = Checks();
    KovCommand* made =
        factory->CreateHandle(nullptr, "Handle", nullptr, static_cast<KovDbcHdlMdlType>(c.type));
    // The factory answers a plain command; the cast proves it is the handle class and gives access
    // to its manipulator.
    auto* handle = dynamic_cast<KovTPSHandle*>(made);
    ASSERT_NE(handle, nullptr) << c.type;
    ASSERT_NE(handle->GetManipulator(), nullptr);
    EXPECT_EQ(handle->GetManipulator()->GetManipulationStyle(), c.style) << c.type;
    EXPECT_EQ(Checks(), before + c.checks) << c.type;
    // The message is looked up only where a failure is expected, because back() needs at least one
    // logged entry.
    if (c.checks) {
      EXPECT_NE(Logged("error").back().find("Unknown KovDbcHdlMdlType"), std::string::npos);
    }
    // The destruction is only requested here. Running the loop lets it take place before the next
    // row makes its own handle.
    handle->RequestDelayedDestruction();
    kovhost::RunLoop();
  }
}

TEST_F(ViewFactoryTest, TheOtherOperationsAnswerTheirConstants) {
  KovIDbcContextSpecific_var factory = Factory(view);
  ASSERT_TRUE(factory);
  EXPECT_FALSE(factory->IsDrawingContext());
  EXPECT_FALSE(factory->IsLayoutContext());
  EXPECT_TRUE(factory->Is3DContext());
  EXPECT_EQ(factory->CreateAnnotationAgent(), nullptr);
  EXPECT_EQ(factory->CreateLeaderAgent(), nullptr);
  EXPECT_EQ(factory->CreateDimensionCommand(), nullptr);
  EXPECT_EQ(factory->GetSnapService(), nullptr);
  // Taken after the quiet answers above, so the count covers the five calls that follow, which
  // answer null and together add five failed checks.
  const std::size_t before = Checks();
  EXPECT_EQ(factory->CreateSheetEditionCommand(), nullptr);
  EXPECT_EQ(factory->AdoptDimensionSystem(KovBaseUnknown_var(view)), nullptr);
  EXPECT_EQ(factory->CreateViewAgent(), nullptr);
  EXPECT_EQ(factory->CreateSheetAgent(), nullptr);
  EXPECT_EQ(factory->CreateCalloutCommand(), nullptr);
  EXPECT_EQ(Checks(), before + 5);
  // Without an agent the rotation snap is a failed check and 0.
  double value = -1.0;
  // The value starts at -1.0, which shows that the failing call leaves it unwritten. The total of
  // 6 is the five checks above plus this one.
  EXPECT_EQ(factory->ReadAutoSnapRotationValue(nullptr, value), 0);
  EXPECT_EQ(value, -1.0);
  EXPECT_EQ(Checks(), before + 6);
}

TEST_F(ViewFactoryTest, TheMetaObjectIsMadeOnceAndExtractionViewsAnswerTheFactory) {
  KovMetaClass* meta = KovEDbcTPSViewContextSpecific::MetaObject();
  ASSERT_NE(meta, nullptr);
  // The same pointer on a second call shows that the class object is kept, not built again.
  EXPECT_EQ(KovEDbcTPSViewContextSpecific::MetaObject(), meta);
  EXPECT_STREQ(meta->GetClassName(), "KovEDbcTPSViewContextSpecific");
  auto* set = dynamic_cast<kovhost::AnnotationSet*>(view->Owner());
  ASSERT_NE(set, nullptr);
  // The extraction view is built on the annotation view of the fixture and must answer the same
  // interface as that view does.
  kovhost::ExtractionView* extraction = kovhost::AddExtractionView(set, "Extraction.1", view);
  ASSERT_NE(extraction, nullptr);
  KovIDbcContextSpecific_var factory = Factory(static_cast<kovhost::View*>(extraction));
  ASSERT_TRUE(factory);
  EXPECT_TRUE(factory->Is3DContext());
}

TEST_F(ViewFactoryTest, ADimensionAgentIsTheLibrarysOnTheDimension) {
  KovIDbcContextSpecific_var factory = Factory(view);
  ASSERT_TRUE(factory);
  // A text is handed over on purpose: the agent is still made and keeps the style 0x1, although it
  // finds no dimension to hold.
  KovDimAgentExt* agent = factory->CreateDimAgent(nullptr, KovBaseUnknown_var(text), 0x1ULL,
                                                  KovDimAgentExtTypes::ModificationContext);
  ASSERT_NE(agent, nullptr);
  EXPECT_NE(dynamic_cast<KovTPSDimAgent*>(agent), nullptr);
  EXPECT_EQ(agent->GetStyle(), 0x1ULL);
  // A text is no dimension: the agent holds none, and reaches no view.
  EXPECT_EQ(agent->GetElement(), nullptr);
  agent->RequestDelayedDestruction();
  kovhost::RunLoop();
}

}  // namespace
}  // namespace kovtest
