// The presentation command: what a generation makes and in what order it asks the host, the
// target set and its standard, the parallel view, every failing step undone, sources that are
// presentations themselves, and the selection at the end.
#include <gtest/gtest.h>

#include "KovDlgNotify.h"
#include "KovIPrdLinkableObjectMediator.h"
#include "KovIPyxMCXProxy.h"
#include "KovMathPlane.h"
#include "KovObjectList.h"
#include "KovTPSCmdGeneratePresentation.h"
#include "KovTTRS.h"
#include "PresentationTestSupport.h"

namespace {

using presentationtest::kHidden;
using presentationtest::kSource;
using presentationtest::PresentationTest;

// The bracket's text has one leader and one surface, and the copy must carry both. It lands in a
// set and a view that do not exist beforehand, which is why each is checked for null before it is
// read.
TEST_F(PresentationTest, AGenerationLinksACopyInTheProductsNewSetAndParallelView) {
  Generate();
  EXPECT_EQ(designer.activeCommand(), nullptr);
  kovhost::AnnotationSet* set = ProductSet();
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(set->Text(kovhost::keys::Standard), "ISO");
  ASSERT_EQ(set->GetViews().size(), 1u);
  kovhost::View* view = set->GetViews()[0];
  EXPECT_EQ(view->Name(), "Front View.1");
  EXPECT_EQ(view->GetViewType(), kovhost::View::Front);
  EXPECT_EQ(set->GetActiveView(), view);
  EXPECT_EQ(view->GetPlane(), KovMathPlane());
  auto* copy = dynamic_cast<kovhost::Annotation*>(view->FindChild("Text.1"));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Text(kovhost::keys::PresentationOf), kSource);
  EXPECT_EQ(copy->Integer(kovhost::keys::LinkState), 1);
  // The link state of 1 and the absence of this mark go together: the new copy is linked and
  // already synchronized with its source.
  EXPECT_FALSE(copy->Has(kovhost::keys::NotUpToDate));
  ASSERT_NE(copy->Drafting(), nullptr);
  EXPECT_EQ(copy->Drafting()->Text(kovhost::keys::Text), "Machined surface");
  EXPECT_EQ(copy->Drafting()->Leaders().size(), 1u);
  ASSERT_EQ(copy->TTRSItems().size(), 1u);
  EXPECT_EQ(copy->TTRSItems()[0]->Name(), "TTRS:Face.Top");
  EXPECT_TRUE(Selection().empty()) << "the end of the command empties the selection";
  EXPECT_TRUE(Logged("error").empty());
  EXPECT_EQ(Journal().Count("*ExecuteUndoAtEnd*"), 0);
}

// The list follows one run through its phases: copy with actor type 1, geometry read and
// generated, target set and view prepared, paste with actor type 4, then linking and synchronizing
// the copy. The source's standard is read near the start because the new set receives it later,
// before the view is made.
TEST_F(PresentationTest, AGenerationAsksTheHostInTheOrderOfItsSteps) {
  Generate();
  // The numbers after KovSO tell the objects apart: #1 goes to the generator, #2 carries the
  // result into the selection set, and #3 is handed to the paste. Each KovSO here wraps the face's
  // path under Bracket.1. The leading name, such as Text.1 or Front View.1, is the object that
  // answered the call.
  Has({"KovCCP_Actor::KovCCP_Actor(0, null)",
       "KovCCP_Actor::SetCCPType(1)",
       "KovCCP_Actor::Init()",
       "KovCCP_Actor::ReadCSO(0)",
       "KovCCP_Actor::CanCopy()",
       "KovCCP_Actor::Copy()",
       "Annotation Set.1: KovITPSSet::GetStandard(&\"ISO\")",
       "Annotation Set.1: KovITPSSet::GetStandardName(&\"ISO\")",
       "RGE.1: KovIBuildPath::BuildPath(Bracket Assembly/Bracket.1, "
       "&Bracket Assembly/Bracket.1/Face.Top)",
       "KovIPyxMCXServices::GetMCXElement(Face.Top, &)",
       "KovSO::AddElement(Bracket Assembly/Bracket.1/Face.Top, 1)",
       "KovITPSPresentationGenerator::GeneratePresentation(KovSO#1{Bracket "
       "Assembly/Bracket.1/Face.Top}, &Presentation:Face.Top, 0, 0, 1)",
       "RGE.1: KovIBuildPath::BuildPath(Bracket Assembly, &Bracket Assembly/Bracket.1/Face.Top)",
       "KovCSO::Empty(0)",
       "KovCSO::AddSO(KovSO#2{Bracket Assembly/Bracket.1/Face.Top}, 0)",
       "KovSO::Empty(0)",
       "KovIPyxSetServices::GetCurrentSet(&Bracket Assembly, null)",
       "KovIPyxSetServices::GetWorkingSet(Bracket Assembly, 0, &Annotation Set.1, 1)",
       "Annotation Set.1: KovIPyxSet::SetStandard(\"ISO\")",
       "Text.1: KovIPyxDrawable::GetView(&Front View.1)",
       "Annotation Set.1: KovITPSViewFactory::CreateView(*, 1, &Front View.1)",
       "Annotation Set.1: KovIPyxSet::SetActiveView(Front View.1, 1)",
       "Front View.1: KovITPSVisuUpdate::Invalidate(0, 0)",
       "Front View.1: KovITPSVisuUpdate::Redraw()",
       "KovCCP_Actor::SetCCPType(4)",
       "KovCCP_Actor::Init()",
       "KovCCP_Actor::ReadCSO(0)",
       "KovCCP_Actor::CanPaste()",
       "KovCCP_Actor::Paste(KovSO#3{Bracket Assembly/Bracket.1/Face.Top})",
       "KovCSO::Empty(0)",
       "KovCCP_Actor::UpgradeCSO()",
       "KovCCP_Actor::FatalErrorIssued()",
       "KovCCP_Actor::CloseClipboard(0)",
       "KovPathElement::FindElement(\"KovIPyxMCXProxy\")",
       "Text.1: KovIPyxMCXProxy::HasLinkedObject()",
       "Bracket.1: KovIPLMNavRepOccurrence::GetContextObject(&Bracket.1)",
       "Text.1: KovIPyxMCXProxy::SetSourceInContext(Text.1, Bracket Assembly, Bracket.1)",
       "Text.1: KovIPyxMCXInternalSynchro::Synchronize()",
       "Text.1: KovISpecObject::SetUpToDate(0)",
       "Text.1: KovISpecObject::RefreshSpec(null)",
       "KovTPSAssemblyToolbox::DisplayWarningMessageIfNeeded(KovFrmEditor#1, " +
           std::string(kSource) + ")"});
}

// The model is compared as a full dump, so a single undo has to take back the set, the view and
// the copy together. The check that the two dumps differ keeps the test from passing when the
// generation did nothing.
TEST_F(PresentationTest, TheGenerationIsOneUndoStepUndoneAndRedone) {
  const std::string before = Dump();
  Generate();
  const std::string after = Dump();
  ASSERT_NE(after, before);
  EXPECT_TRUE(designer.undo());
  EXPECT_EQ(Dump(), before);
  EXPECT_TRUE(designer.redo());
  EXPECT_EQ(Dump(), after);
}

// ---- the target set and its standard ---------------------------------------------------------

TEST_F(PresentationTest, AnExistingSetOfAnotherStandardRefusesThePasteWithTheNotice) {
  // The source's set is ISO, as the first test shows, so ASME makes the two standards differ.
  MakeProductSet("ASME");
  const std::string before = Dump();
  Generate();
  EXPECT_EQ(Dump(), before) << "the parallel view made before the refusal is undone too";
  EXPECT_TRUE(Presentations().empty());
  std::vector<kovhost::ShownNotice> notices = kovhost::ShownNotices();
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].name, "InfoStdNotSame");
  EXPECT_EQ(notices[0].style, 0x4000000ul);
  EXPECT_EQ(notices[0].title, "KovTPSCmdGeneratePresentation:StdNotSameTitle");
  EXPECT_EQ(notices[0].text, "KovTPSCmdGeneratePresentation:StdNotSameMessage");
  EXPECT_EQ(notices[0].parent, "MainWindow");
  // The view is created before the standards are found to differ, so the refusal has something to
  // take back, and the undo request must come last.
  Has({"Annotation Set.1: KovIPyxSet::GetStandardName(&\"ASME\")",
       "Annotation Set.1: KovITPSViewFactory::CreateView(*, 1, &Front View.1)",
       "KovCCP_Actor::FatalErrorIssued()", "*KovStateCommand::ExecuteUndoAtEnd()"});
  // Type 4 opens the paste phase. A count of zero shows that the refusal comes before the paste is
  // prepared, not after a failed paste.
  EXPECT_EQ(Journal().Count("KovCCP_Actor::SetCCPType(4)"), 0);
  EXPECT_TRUE(Logged("error").empty());
}

TEST_F(PresentationTest, AnExistingSetOfTheSameStandardTakesThePresentation) {
  MakeProductSet("ISO");
  Generate();
  EXPECT_EQ(Presentations(), (std::vector<std::string>{"Text.1"}));
  EXPECT_TRUE(kovhost::ShownNotices().empty());
  // A set that already exists keeps the standard it has. Writing it again would be an extra model
  // change, even with the same value.
  EXPECT_EQ(Journal().Count("*KovIPyxSet::SetStandard(*"), 0);
}

// The parameter is the standard given to the source's set, where an empty string stands for a set
// without the property.
class NewSetStandardTest : public PresentationTest,
                           public ::testing::WithParamInterface<const char*> {};

TEST_P(NewSetStandardTest, ASetMadeOnDemandTakesTheSourceStandardAndNeverRefuses) {
  const std::string standard = GetParam();
  // This is the set in the bracket part, the one the source annotation belongs to, and not the
  // product's set, which does not exist yet.
  auto* bracketSet = dynamic_cast<kovhost::AnnotationSet*>(Find("Bracket/Annotation Set.1"));
  ASSERT_NE(bracketSet, nullptr);
  if (standard.empty())
    bracketSet->RemoveProperty(kovhost::keys::Standard);
  else
    bracketSet->SetProperty(kovhost::keys::Standard, standard);
  Generate();
  ASSERT_NE(ProductSet(), nullptr);
  // For the case without a standard the expected text is empty too: the new set must not invent a
  // default such as ISO.
  EXPECT_EQ(ProductSet()->Text(kovhost::keys::Standard), standard);
  EXPECT_EQ(Presentations(), (std::vector<std::string>{"Text.1"}));
  EXPECT_TRUE(kovhost::ShownNotices().empty());
  // This is the query used to compare standards on an existing set. It must not be made here,
  // since a set made on demand has just been given the source's standard.
  EXPECT_EQ(Journal().Count("*KovIPyxSet::GetStandardName(*"), 0);
}

INSTANTIATE_TEST_SUITE_P(Standards, NewSetStandardTest, ::testing::Values("ISO", "ASME", ""),
                         [](const auto& info) {
                           // Test names may not be empty, so the empty standard is shown as None.
                           return std::string(*info.param ? info.param : "None");
                         });

// ---- the parallel view ------------------------------------------------------------------------

struct ViewCase {
  const char* name;
  std::vector<KovMathPlane> planes;  // the views of the product's set, in order
  const char* active;                // the view that ends active
  bool created;                      // a front view was made for the presentation
};

// Each case builds the product's set with the given planes before the generation, so the view
// search starts from a known list.
class ParallelViewTest : public PresentationTest, public ::testing::WithParamInterface<ViewCase> {};

TEST_P(ParallelViewTest, AParallelOrIdenticalViewIsActivatedElseAFrontViewIsMade) {
  // The views are named by position, so with two planes the second is View.2.
  MakeProductSet("ISO", GetParam().planes);
  Generate();
  kovhost::AnnotationSet* set = ProductSet();
  ASSERT_NE(set, nullptr);
  ASSERT_NE(set->GetActiveView(), nullptr);
  EXPECT_EQ(set->GetActiveView()->Name(), GetParam().active);
  ASSERT_EQ(Presentations(), (std::vector<std::string>{"Text.1"}));
  // An active view alone would not prove the target: the copy must also be a child of it.
  EXPECT_NE(set->GetActiveView()->FindChild("Text.1"), nullptr) << "pasted into that view";
  // Creation and redraw are counted together. Reusing a view must cause neither, and making one
  // must cause exactly one of each.
  EXPECT_EQ(Journal().Count("*KovITPSViewFactory::CreateView(*"), GetParam().created ? 1 : 0);
  EXPECT_EQ(Journal().Count("*KovITPSVisuUpdate::Redraw()"), GetParam().created ? 1 : 0);
}

// Same directions as the plane with axes X and Y, raised by 50 along Z: parallel to it but not
// identical.
const KovMathPlane kAbove({0, 0, 50}, {1, 0, 0}, {0, 1, 0});
// With the two directions swapped, the normal is (0,1,0) x (1,0,0) = (0,0,-1). The plane is still
// z = 0, seen from behind, and its origin is moved to (10,10,0), so a comparison of origins or of
// signed normals would miss it.
const KovMathPlane kFlipped({10, 10, 0}, {0, 1, 0}, {1, 0, 0});

// In Parallel the match is second in the list, so the search has to go past a view that does not
// fit. In IdenticalReversed the first view is taken although its normal points the other way. The
// last two rows reach the creation of a view by different routes: views that do not fit, and no
// views at all.
INSTANTIATE_TEST_SUITE_P(
    Views, ParallelViewTest,
    ::testing::Values(
        ViewCase{"Parallel", {KovCanonicalPlane(1), kAbove}, "View.2", false},
        ViewCase{"IdenticalReversed", {kFlipped, KovCanonicalPlane(0)}, "View.1", false},
        ViewCase{
            "NoneParallel", {KovCanonicalPlane(1), KovCanonicalPlane(2)}, "Front View.1", true},
        ViewCase{"NoView", {}, "Front View.1", true}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- failures --------------------------------------------------------------------------------

struct StepCase {
  const char* name;
  // The journal name of the scripted call. The copy and the paste share some of these names, and
  // passing tells which of the two calls fails.
  const char* key;
  int passing;  // calls answered as the host would before the failing one
  int failure;  // what the failing call answers
};

// One fixture serves the steps of both phases, because the same outcome is expected wherever the
// run breaks off.
class FailingStepTest : public PresentationTest, public ::testing::WithParamInterface<StepCase> {};

// The lasting failure is scripted first and the limited success after it, so the success is used
// up before the failure shows. For PasteInit, the first Init, in the copy, answers 0 and goes on;
// the second, in the paste, answers E_FAIL.
TEST_P(FailingStepTest, AFailingCopyOrPasteStepSetsTheFlagAndLeavesNothing) {
  const StepCase& step = GetParam();
  const std::string before = Dump();
  Script().Answer(step.key).Returns(step.failure);
  // The calls before the failing one still answer as the host does (success, or "it can").
  if (step.passing > 0) Script().Answer(step.key).Returns(0).Times(step.passing);
  Generate();
  EXPECT_EQ(Dump(), before);
  EXPECT_TRUE(Presentations().empty());
  // Exactly one undo request is expected, however far the run got. The dump above shows that this
  // one request is enough to restore the model.
  EXPECT_EQ(Journal().Count("*KovStateCommand::ExecuteUndoAtEnd()"), 1);
  EXPECT_EQ(Journal().Count("KovCCP_Actor::CloseClipboard(0)"), 1) << "the clipboard is closed";
  // The warning belongs to the end of a successful run, so it must not appear after a failure.
  EXPECT_EQ(Journal().Count("*DisplayWarningMessageIfNeeded*"), 0);
  EXPECT_TRUE(Selection().empty());
  EXPECT_TRUE(Logged("error").empty());
}

// The cases keep their answers as plain int because some calls answer a status and others a yes or
// no.
constexpr int kFail = static_cast<int>(E_FAIL);

// What counts as failure depends on the call. Status calls fail with kFail, CanCopy and CanPaste
// fail by answering 0, and FatalErrorIssued fails by answering 1. SetCCPType, Init and ReadCSO run
// once per phase, so a passing count of 0 hits the copy and 1 hits the paste.
INSTANTIATE_TEST_SUITE_P(
    Steps, FailingStepTest,
    ::testing::Values(StepCase{"CopyType", "KovCCP_Actor::SetCCPType", 0, kFail},
                      StepCase{"CopyInit", "KovCCP_Actor::Init", 0, kFail},
                      StepCase{"CopyRead", "KovCCP_Actor::ReadCSO", 0, kFail},
                      StepCase{"CannotCopy", "KovCCP_Actor::CanCopy", 0, 0},
                      StepCase{"Copy", "KovCCP_Actor::Copy", 0, kFail},
                      StepCase{"PasteType", "KovCCP_Actor::SetCCPType", 1, kFail},
                      StepCase{"PasteInit", "KovCCP_Actor::Init", 1, kFail},
                      StepCase{"PasteRead", "KovCCP_Actor::ReadCSO", 1, kFail},
                      StepCase{"CannotPaste", "KovCCP_Actor::CanPaste", 0, 0},
                      StepCase{"Paste", "KovCCP_Actor::Paste", 0, kFail},
                      StepCase{"FatalError", "KovCCP_Actor::FatalErrorIssued", 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Here no call reports an error. UpgradeCSO is answered by the script with S_OK instead of doing
// its work, so the pasted object does not reach the selection and the command has nothing to link.
// It must treat that as a failure all the same.
TEST_F(FailingStepTest, APasteThatLeavesNoProxyInTheSelectionFailsAndIsUndone) {
  const std::string before = Dump();
  Script().Answer("KovCCP_Actor::UpgradeCSO").Status(S_OK);
  Generate();
  EXPECT_EQ(Dump(), before);
  Has({"KovCCP_Actor::Paste(*", "KovCCP_Actor::UpgradeCSO()", "KovCCP_Actor::CloseClipboard(0)",
       "*KovStateCommand::ExecuteUndoAtEnd()"});
  // The link step needs the proxy that was not found, so it must not be reached.
  EXPECT_EQ(Journal().Count("*KovIPyxMCXProxy::SetSourceInContext*"), 0);
}

struct GeometryCase {
  const char* name;
  const char* key;
};

// These cases break the run between the copy and the paste, while the geometry for the
// presentation is being collected.
class FailingGeometryTest : public PresentationTest,
                            public ::testing::WithParamInterface<GeometryCase> {};

// The copy has already succeeded at this point, so the clipboard still has to be closed and the
// undo requested, although no paste was begun.
TEST_P(FailingGeometryTest, WithoutThePresentationGeometryNothingIsPasted) {
  const std::string before = Dump();
  Script().Answer(GetParam().key).Status(E_FAIL);
  Generate();
  EXPECT_EQ(Dump(), before);
  EXPECT_EQ(Journal().Count("KovCCP_Actor::SetCCPType(4)"), 0);
  // The target set is asked for after the geometry is ready, so a failure here must leave the
  // product without even an empty set.
  EXPECT_EQ(Journal().Count("*KovIPyxSetServices::GetWorkingSet*"), 0);
  EXPECT_EQ(Journal().Count("KovCCP_Actor::CloseClipboard(0)"), 1);
  EXPECT_EQ(Journal().Count("*KovStateCommand::ExecuteUndoAtEnd()"), 1);
}

// Each row fails a different read on the way from the annotation to the generated result: the list
// of surfaces, its first item, the elements of that surface, the generator, and the item taken
// from a list for the selection set.
INSTANTIATE_TEST_SUITE_P(
    Reads, FailingGeometryTest,
    ::testing::Values(GeometryCase{"SurfaceList", "KovITPS::GetTTRS"},
                      GeometryCase{"FirstSurface", "KovITTRSList::GetItem"},
                      GeometryCase{"Elements", "KovIPyxTTRSServices::GetRGEsOfTTRS"},
                      GeometryCase{"Generator",
                                   "KovITPSPresentationGenerator::GeneratePresentation"},
                      GeometryCase{"SelectionSet", "KovIUnknownList::GetItem"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PresentationTest, TheMultiContextElementsPathIsTakenWhenItHasOne) {
  // The services answer an element standing for the face elsewhere in the part: the path it
  // builds under the context goes to the generator instead of the face's own.
  KovVar<kovhost::RGE> element;
  // The element refers to Face.Bottom in the part, while the source text refers to Face.Top, so
  // the two paths cannot be confused in the journal.
  element.Attach(new kovhost::RGE("MCX.1", Find("Bracket/Face.Bottom")));
  Script()
      .Answer("KovIPyxMCXServices::GetMCXElement")
      .Outputs(static_cast<KovBaseUnknown*>(static_cast<kovhost::ModelObject*>(element.Get())))
      .Status(S_OK);
  Generate();
  // The element was given as Bracket/Face.Bottom, and the generator receives it below Bracket
  // Assembly/Bracket.1. The path was thus rebuilt in the context of the instance and not passed on
  // as it stood.
  Has(
      {"KovITPSPresentationGenerator::GeneratePresentation(KovSO#1{Bracket "
       "Assembly/Bracket.1/Face.Bottom}, *"});
  EXPECT_EQ(Presentations(), (std::vector<std::string>{"Text.1"}));
}

// ---- what the selection holds ------------------------------------------------------------------

struct SelectionCase {
  const char* name;
  // Paths are selected in this order, which matters when more than one annotation is present.
  std::vector<std::string> selection;
  bool generated;
};

// The selection is made from the case's paths and the command started directly, without the
// Generate helper the other tests use.
class SelectionTest : public PresentationTest,
                      public ::testing::WithParamInterface<SelectionCase> {};

TEST_P(SelectionTest, TheFirstAnnotationTheAssemblyAcceptsIsTakenAndTheEndEmptiesTheSelection) {
  const std::string before = Dump();
  // This vector keeps the paths referenced, because the selection is given the bare pointers
  // collected in the second one.
  std::vector<KovPathElement_var> held;
  std::vector<KovPathElement*> raw;
  for (const std::string& p : GetParam().selection) {
    held.push_back(kovhost::Designer::Path(p));
    raw.push_back(held.back().Get());
  }
  designer.select(raw);
  designer.start("KovTPSCmdGeneratePresentation");
  EXPECT_EQ(Presentations().size(), GetParam().generated ? 1u : 0u);
  // A refused selection must stop before the copy actor is even constructed. That is also why no
  // undo is expected, unlike in the failing steps, which break off after work has begun.
  if (!GetParam().generated) {
    EXPECT_EQ(Dump(), before);
    EXPECT_EQ(Journal().Count("KovCCP_Actor::KovCCP_Actor(*"), 0);
    EXPECT_EQ(Journal().Count("*ExecuteUndoAtEnd*"), 0) << "nothing done, nothing undone";
  }
  // The selection is emptied on both outcomes, also when nothing in it was usable.
  EXPECT_TRUE(Selection().empty());
  EXPECT_TRUE(Logged("error").empty());
}

// The same text is accepted through one instance and refused through the other or in the part
// alone, so the path decides and not the annotation. RefusedThenAccepted shows that a refusal
// moves on to the next element instead of ending the command.
INSTANTIATE_TEST_SUITE_P(
    Selections, SelectionTest,
    ::testing::Values(
        SelectionCase{"ThroughTheDesignInstance", {kSource}, true},
        SelectionCase{"ThroughTheVisualisationInstance", {kHidden}, false},
        SelectionCase{"InThePartAlone", {"Bracket/Annotation Set.1/Front View.1/Text.1"}, false},
        SelectionCase{"NoAnnotation", {"Bracket Assembly/Bracket.1/Face.Top"}, false},
        SelectionCase{"Nothing", {}, false},
        SelectionCase{"RefusedThenAccepted", {kHidden, kSource}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// S_FALSE passes the usual success test for an HRESULT, so the check has to compare with S_OK
// itself. Each scripted answer is good for one call, which keeps the first round from affecting
// the second.
TEST_F(PresentationTest, OnlyAnExactSuccessOfThePathCheckAcceptsAnAnnotation) {
  for (HRESULT answer : {S_FALSE, E_FAIL}) {
    Script().Answer("KovTPSAssemblyToolbox::IsPathValid").Status(answer).Times(1);
    Generate();
    EXPECT_TRUE(Presentations().empty()) << answer;
  }
}

TEST_F(PresentationTest, WithoutAnEditorTheCommandReportsACheckAndDoesNothing) {
  const std::string before = Dump();
  Script().Answer("KovFrmEditor::GetCurrentEditor").Returns(nullptr);
  Generate();
  EXPECT_EQ(Dump(), before);
  // Asserted rather than expected, because the next lines read the first entry.
  ASSERT_FALSE(Logged("error").empty());
  EXPECT_NE(Logged("error")[0].find("ON POINTER"), std::string::npos);
  EXPECT_NE(Logged("error")[0].find("KovTPSCmdGeneratePresentation.cpp"), std::string::npos);
}

// ---- a source that is itself a presentation --------------------------------------------------

// A mediator between products: the list of product objects it answers (or a failed read), the
// objects inside and outside those products, and its context.
class TestMediator : public virtual KovBaseUnknown,
                     public kovhost::Host<KovIPrdLinkableObjectMediator> {
 public:
  // The products argument is a count, and the three objects may be handed out later, so they are
  // kept in owning variables.
  TestMediator(int products, bool readable, KovBaseUnknown* in, KovBaseUnknown* out,
               KovBaseUnknown* context)
      : _products(products), _readable(readable), _in(in), _out(out), _context(context) {}
  // What matters to the cases is how many entries the list has, so the mediator adds itself as
  // often as needed. A failed read leaves the caller's pointer untouched, and a count of 0 gives a
  // valid but empty list.
  HRESULT Host_GetProductObjects(KovIUnknownList** list) override {
    if (!_readable) return E_FAIL;
    auto* made = new kovhost::UnknownList();
    for (int i = 0; i < _products; ++i) made->Append(static_cast<KovBaseUnknown*>(this));
    *list = made;
    return S_OK;
  }
  HRESULT Host_GetObjectInProducts(KovBaseUnknown** object) override {
    return kovhost::HandOut(_in.Get(), object);
  }
  HRESULT Host_GetObjectOutOfProducts(KovBaseUnknown** object) override {
    return kovhost::HandOut(_out.Get(), object);
  }
  HRESULT Host_GetContextObject(KovBaseUnknown** context) override {
    return kovhost::HandOut(_context.Get(), context);
  }

 private:
  int _products;
  bool _readable;
  KovBaseUnknown_var _in, _out, _context;
};

// A case describes what the source is linked to, and then how the new presentation must be linked
// and to which object.
struct LinkedSourceCase {
  const char* name;
  bool mediator;
  int products;
  bool readable;
  const char* linkOperation;  // what links the new presentation
  const char* shows;          // what it then shows
};

class LinkedSourceTest : public PresentationTest,
                         public ::testing::WithParamInterface<LinkedSourceCase> {
 protected:
  // The base set-up runs first because the view looked up here belongs to the model it builds. Two
  // extra texts in that view give the two possible choices different names: Text.8 for inside the
  // products and Text.9 for outside.
  void SetUp() override {
    PresentationTest::SetUp();
    auto* view = dynamic_cast<kovhost::View*>(Find("Bracket/Annotation Set.1/Front View.1"));
    inside = kovhost::NewAnnotation(view, "text", "Text.8", "KovTPSText");
    outside = kovhost::NewAnnotation(view, "text", "Text.9", "KovTPSText");
  }
  kovhost::Annotation* inside = nullptr;
  kovhost::Annotation* outside = nullptr;
};

TEST_P(LinkedSourceTest, ThePresentationOfAPresentationShowsWhatTheMediatorChooses) {
  const LinkedSourceCase& c = GetParam();
  kovhost::ModelObject* instance = Find("Bracket Assembly/Bracket.1");
  KovBaseUnknown_var shown;
  // With a mediator the link has to be resolved through one more step; without one the linked
  // object is the outside text itself.
  if (c.mediator)
    shown.Attach(new TestMediator(c.products, c.readable, inside, outside, instance));
  else
    shown = static_cast<kovhost::ModelObject*>(outside);
  // Both answers are bound to the source text. The new copy is also called Text.1 and is asked the
  // same question later, and it must answer for itself.
  Script().Answer("KovIPyxMCXProxy::HasLinkedObject").On(SourceText()).Returns(1);
  Script()
      .Answer("KovIPyxMCXProxy::GetLinkedObject")
      .On(SourceText())
      .Outputs(shown.Get())
      .Status(S_OK);
  Generate();
  ASSERT_EQ(Presentations(), (std::vector<std::string>{"Text.1"}));
  // The count is for exactly one call of the expected link operation on the copy.
  EXPECT_EQ(Journal().Count(std::string("Text.1: KovIPyxMCXProxy::") + c.linkOperation + "(*"), 1);
  auto* copy = dynamic_cast<kovhost::Annotation*>(ProductSet()->GetViews()[0]->FindChild("Text.1"));
  EXPECT_EQ(copy->Text(kovhost::keys::PresentationOf), c.shows);
  if (c.mediator) {
    // The inside object is chosen when the list can be read and is not empty. With 2 products but
    // an unreadable list the condition is false, and the outside object is expected, just as with
    // 0 products.
    const char* chosen =
        c.readable && c.products > 0 ? "GetObjectInProducts" : "GetObjectOutOfProducts";
    EXPECT_EQ(Journal().Count(std::string("KovIPrdLinkableObjectMediator::") + chosen + "(*"), 1);
  }
}

// With a mediator the shown path starts at Bracket Assembly/Bracket.1, since the mediator also
// supplies that instance as context. Without one there is no context to apply, so the object is
// linked directly and its path starts at the part, Bracket.
INSTANTIATE_TEST_SUITE_P(
    Sources, LinkedSourceTest,
    ::testing::Values(
        LinkedSourceCase{"ProductsListed", true, 2, true, "SetSourceInContext",
                         "Bracket Assembly/Bracket.1/Annotation Set.1/Front View.1/Text.8"},
        LinkedSourceCase{"NoProductListed", true, 0, true, "SetSourceInContext",
                         "Bracket Assembly/Bracket.1/Annotation Set.1/Front View.1/Text.9"},
        LinkedSourceCase{"ListUnreadable", true, 2, false, "SetSourceInContext",
                         "Bracket Assembly/Bracket.1/Annotation Set.1/Front View.1/Text.9"},
        LinkedSourceCase{"NoMediator", false, 0, true, "SetLinkedObject",
                         "Bracket/Annotation Set.1/Front View.1/Text.9"}),
    [](const auto& info) { return std::string(info.param.name); });

// The interface is taken from the source and not from the copy, so the paste can succeed and the
// failure appears when the link is made. The pasted copy then has to be undone.
TEST_F(PresentationTest, ASourceWithoutProxyCannotBeLinked) {
  const std::string before = Dump();
  Script().RemoveInterface(SourceText(), IID_KovIPyxMCXProxy);
  Generate();
  EXPECT_EQ(Dump(), before);
  EXPECT_EQ(Journal().Count("*ExecuteUndoAtEnd()"), 1);
}

// No fixture is used: the test opens and closes its own host, so that it can check what remains at
// the end.
TEST(GeneratePresentation, ItsResourcesAreItsOwnThenTheHosts) {
  KovTPSCmdGeneratePresentation* command = nullptr;
  {
    kovhost::HostInstance::Open();
    command = new KovTPSCmdGeneratePresentation();
    EXPECT_EQ(std::string(command->GetResourceClass(0).CastToCharPtr()),
              "KovTPSCmdGeneratePresentation");
    EXPECT_EQ(std::string(command->GetResourceFilename(0).CastToCharPtr()),
              "KovTPSCmdGeneratePresentation");
    // The command puts its own resource in front, which shifts the host's list by one: index 1
    // here is the host's entry 0.
    EXPECT_EQ(std::string(command->GetResourceClass(1).CastToCharPtr()), "HostResourceClass0");
    EXPECT_EQ(command->IsOtherResourceFile(0), 0);
    // The command must be released before the host closes, since the closing report is expected to
    // show nothing left over.
    command->Release();
    EXPECT_TRUE(kovhost::HostInstance::Close().Clean());
  }
}

}  // namespace
