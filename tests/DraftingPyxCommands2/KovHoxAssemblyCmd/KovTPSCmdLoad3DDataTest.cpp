// Loading the components of a set's presentations and removing a presentation: the component
// list and the links command's parameters, the header found or made, the first selected element
// only, the cut link as one undo step, and what neither command touches.
#include <gtest/gtest.h>

#include "KovCommandHeader.h"
#include "KovIPyxMCXProxy.h"
#include "KovTransactionLog.h"
#include "PresentationTestSupport.h"

namespace {

using presentationtest::kProductSet;
using presentationtest::kSource;
using presentationtest::PresentationTest;

// These paths match the names Present gives: the first instance in its list becomes Text.1, the
// second Text.2.
constexpr char kPresentation1[] = "Bracket Assembly/Annotation Set.1/Front View.1/Text.1";
constexpr char kPresentation2[] = "Bracket Assembly/Annotation Set.1/Front View.1/Text.2";

// Builds presentations directly as model data, without running the generation, so that each test
// decides which instances they go through and in what order.
class LoadTest : public PresentationTest {
 protected:
  // Presentations in the product's set of the bracket's text through the instances given.
  void Present(const std::vector<std::string>& instances) {
    kovhost::AnnotationSet* set = MakeProductSet("ISO");
    auto* view = kovhost::AddNew<kovhost::View>(set, "Front View.1", KovMathPlane());
    // Raised before use, so numbering starts at 1 and follows the order of the instances. The same
    // instance given twice yields two separate texts.
    int n = 0;
    for (const std::string& instance : instances) {
      kovhost::Annotation* text =
          kovhost::NewAnnotation(view, "text", "Text." + std::to_string(++n), "KovTPSText");
      // The instance name inside this path is what tells the presentations' components apart; the
      // text it points to is the same one in the bracket part each time.
      text->SetProperty(kovhost::keys::PresentationOf,
                        "Bracket Assembly/" + instance + "/Annotation Set.1/Front View.1/Text.1");
      // 1 marks a link in force and 0 a cut one. The tests below rely on this when they cut a link
      // by hand or through the command.
      text->SetProperty(kovhost::keys::LinkState, 1LL);
    }
  }
  void Start(const std::string& command, const std::vector<std::string>& selection) {
    // Holds the references while the bare pointers are in use, until the command has been started.
    std::vector<KovPathElement_var> held;
    std::vector<KovPathElement*> raw;
    for (const std::string& p : selection) {
      held.push_back(kovhost::Designer::Path(p));
      raw.push_back(held.back().Get());
    }
    designer.select(raw);
    designer.start(command);
  }
  // What the links command was started with, as it read it.
  std::string Started() {
    for (const std::string& line : Journal().Lines({"KovPLMLinksStackCommand::ReadParameters"}))
      return line;
    return "";
  }
};

// The expected list is written as the journal prints it, in parentheses and separated by commas.
struct ListCase {
  const char* name;
  std::vector<std::string> presentedThrough;
  const char* components;
};

// The parameter lists instances and not texts, so repeating one makes several presentations of the
// same component.
class ComponentListTest : public LoadTest, public ::testing::WithParamInterface<ListCase> {};

// Shows the three parameters being filled in first, then handed to the header, and the header
// started last. Started reads them back on the receiving side, so both ends of the handover are
// checked.
TEST_P(ComponentListTest, EachComponentIsListedOnceInTheOrderFirstMet) {
  Present(GetParam().presentedThrough);
  Start("KovTPSCmdLoad3DData", {kProductSet});
  EXPECT_EQ(Started(), std::string("KovPLMLinksStackCommand::ReadParameters(KovPLMCmdParameters#1{"
                                   "KovPLMLinks_AcquisitionMode=2050, KovPLMLinks_ListComponent=") +
                           GetParam().components + ", KovPLMLinks_ActionMode=2049})");
  Has({"KovPLMCmdParameters::AddParameter(\"KovPLMLinks_AcquisitionMode\", 2050)",
       std::string("KovPLMCmdParameters::AddParameter(\"KovPLMLinks_ListComponent\", ") +
           GetParam().components + ")",
       "KovPLMCmdParameters::AddParameter(\"KovPLMLinks_ActionMode\", 2049)",
       "PLMEditRelationStackHdr: KovCommandHeader::SetArgument(*",
       "PLMEditRelationStackHdr: KovCommandHeader::StartCommand()"});
  // The load command ends as soon as it has started the header and does not stay active.
  EXPECT_EQ(designer.activeCommand(), nullptr);
}

// For Bracket.2, Bracket.1, Bracket.2 the third entry is dropped and the first two keep their
// places; sorted output would put Bracket.1 first. With no presentation the links command is still
// started, with an empty list.
INSTANTIATE_TEST_SUITE_P(
    Sets, ComponentListTest,
    ::testing::Values(ListCase{"NoPresentation", {}, "()"},
                      ListCase{"OneComponentTwice", {"Bracket.1", "Bracket.1"}, "(Bracket.1)"},
                      ListCase{"TwoComponents",
                               {"Bracket.2", "Bracket.1", "Bracket.2"},
                               "(Bracket.2, Bracket.1)"}),
    [](const auto& info) { return std::string(info.param.name); });

// Covers the same rule as the cases above, but with presentations made by the generation command,
// so that what one command writes is what the other reads.
TEST_F(LoadTest, GeneratedPresentationsOfOneComponentListItOnce) {
  Generate();
  Generate();
  ASSERT_EQ(Presentations(), (std::vector<std::string>{"Text.1", "Text.2"}));
  const std::string before = Dump();
  Start("KovTPSCmdLoad3DData", {kProductSet});
  EXPECT_NE(Started().find("KovPLMLinks_ListComponent=(Bracket.1),"), std::string::npos)
      << Started();
  EXPECT_EQ(Dump(), before) << "loading changes no model";
  // The two steps come from the two generations. A third would mean that loading had opened a
  // transaction of its own.
  EXPECT_TRUE(kovhost::TransactionLog::Current().DocumentSteps().size() == 2u);
}

TEST_F(LoadTest, ACutLinkOrAnUnreadableObjectIsNoPresentationToLoad) {
  Present({"Bracket.1", "Bracket.2"});
  // Text.2 still names its source; the link state alone takes it out of the list.
  Find(kPresentation2)->SetProperty(kovhost::keys::LinkState, 0LL);
  // The first object cannot be read, the second's link is cut.
  Script().Answer("KovIUnknownList::GetItem").Status(E_FAIL).Times(1);
  Start("KovTPSCmdLoad3DData", {kProductSet});
  // One object falls out by a failed read and the other by its cut link. The failed read must not
  // end the loop or the command, so the links command still starts, with nothing to load.
  EXPECT_NE(Started().find("KovPLMLinks_ListComponent=()"), std::string::npos) << Started();
}

// Three starts are counted together. The first has no set in its selection and must not get as far
// as a header. The second makes the header and the third finds it again, hence two lookups but one
// construction.
TEST_F(LoadTest, TheHeaderIsReusedWhenItExistsAndMadeOtherwise) {
  Start("KovTPSCmdLoad3DData", {"Bracket Assembly/Bracket.1/Face.Top"});
  EXPECT_EQ(Journal().Count("*KovCommandHeader::KovCommandHeader(\"PLMEditRelationStackHdr\", *, "
                            "\"KovPLMLinksStackCommand\", null, 1)"),
            0)
      << "no set selected: no header";
  MakeProductSet("ISO");
  Start("KovTPSCmdLoad3DData", {kProductSet});
  Start("KovTPSCmdLoad3DData", {kProductSet});
  EXPECT_EQ(Journal().Count("*KovCommandHeader::KovCommandHeader(\"PLMEditRelationStackHdr\", *, "
                            "\"KovPLMLinksStackCommand\", null, 1)"),
            1);
  // Counted before the test looks the header up itself on the next lines, since that asks for the
  // same name.
  EXPECT_EQ(Journal().Count("KovCommandHeader::GetHeaderFromList(\"PLMEditRelationStackHdr\", 0)"),
            2);
  KovCommandHeader* header = KovCommandHeader::GetHeaderFromList("PLMEditRelationStackHdr");
  ASSERT_NE(header, nullptr);
  // Both starts went through the same header, which a second header of the same name would not
  // show.
  EXPECT_EQ(header->StartCount(), 2);
  EXPECT_EQ(Journal().Count("KovPLMLinksStackCommand::ReadParameters(*"), 2);
}

// The face in front is passed over because it is not a set. The bracket's own set comes after the
// product's and must not be read, although it is a set as well.
TEST_F(LoadTest, OnlyTheFirstSelectedSetIsLoaded) {
  Present({"Bracket.1"});
  Start("KovTPSCmdLoad3DData",
        {"Bracket Assembly/Bracket.1/Face.Top", kProductSet, "Bracket/Annotation Set.1"});
  EXPECT_EQ(Journal().Count("*KovIPyxSet::GetObjects(*"), 1);
  EXPECT_EQ(Journal().Count("Annotation Set.1: KovIPyxSet::GetObjects(&*"), 1);
  EXPECT_NE(Started().find("(Bracket.1)"), std::string::npos);
}

// ---- removal
// -------------------------------------------------------------------------------------

TEST_F(LoadTest, RemovalCutsTheLinkBeforeTheUpdateInAStepOfItsOwn) {
  Present({"Bracket.1"});
  // The dump is taken after Present, so undo is expected to bring back the linked state and not an
  // empty product.
  const std::string before = Dump();
  Start("KovTPSCmdRemovePresentation", {kPresentation1});
  auto* presentation = Find(kPresentation1);
  EXPECT_EQ(presentation->Integer(kovhost::keys::LinkState), 0);
  EXPECT_EQ(presentation->Text(kovhost::keys::PresentationOf), kSource) << "the source stays";
  // The operator is obtained before the transaction opens. Within it the link is cut first and the
  // annotation updated second, so the update already sees a presentation without a link. The undo
  // entry is made after the commit, from a finished transaction.
  Has({"Text.1: KovIPyxMCXProxy::HasLinkedObject()",
       "KovTPSInstantiateComponent(25, \"KovITPSAnnotationPlaneOperator\")",
       "KovAfr::KovAfrNewTransaction(\"KovTPSCmdRemovePresentation\")",
       "Text.1: KovIPyxMCXProxy::SetLinkState(0)",
       "KovITPSAnnotationPlaneOperator::UpdateAnnotation(Text.1)",
       "KovAfr::KovAfrCommitTransaction(*", "KovUndoCommand::Create(\"NoUndoTitle\", *",
       "KovUndoRequest::AddTransaction(*"});
  const std::string after = Dump();
  EXPECT_TRUE(designer.undo());
  EXPECT_EQ(Dump(), before);
  // Read through the pointer found before the undo: the same object gets its link back.
  EXPECT_EQ(presentation->Integer(kovhost::keys::LinkState), 1);
  EXPECT_TRUE(designer.redo());
  EXPECT_EQ(Dump(), after);
}

// The source text has no linked object, and that is found out before a transaction is opened.
// Otherwise an empty step would appear in the undo list.
TEST_F(LoadTest, ANonPresentationIsNotRemoved) {
  const std::string before = Dump();
  Start("KovTPSCmdRemovePresentation", {kSource});
  EXPECT_EQ(Dump(), before);
  EXPECT_EQ(Journal().Count("*SetLinkState*"), 0);
  EXPECT_EQ(Journal().Count("*KovAfrNewTransaction*"), 0);
  EXPECT_TRUE(kovhost::TransactionLog::Current().DocumentSteps().empty());
}

TEST_F(LoadTest, OnlyTheFirstSelectedProxyIsLookedAt) {
  // Both go through the same instance, so they differ by name alone.
  Present({"Bracket.1", "Bracket.1"});
  // The bracket's own text is a proxy too, but no presentation: the command ends there.
  Start("KovTPSCmdRemovePresentation",
        {"Bracket Assembly/Bracket.1/Face.Top", kSource, kPresentation2});
  EXPECT_EQ(Journal().Count("*SetLinkState*"), 0);
  // The set is skipped because it is no proxy, and Text.2 is then the first one met. Text.1
  // follows it and keeps its state of 1, so the order of the selection decides and not the order
  // in the view.
  Start("KovTPSCmdRemovePresentation", {kProductSet, kPresentation2, kPresentation1});
  EXPECT_EQ(Find(kPresentation2)->Integer(kovhost::keys::LinkState), 0);
  EXPECT_EQ(Find(kPresentation1)->Integer(kovhost::keys::LinkState), 1);
}

// ---- what either command needs of the frame --------------------------------------------------

struct FrameCase {
  const char* name;
  const char* command;
  const char* missing;
};

// Both commands share the fixture because they look up the same layout, window and editor before
// doing their work.
class MissingFrameTest : public LoadTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(MissingFrameTest, WithoutLayoutWindowOrEditorTheCommandEndsWithoutChange) {
  Present({"Bracket.1"});
  const std::string before = Dump();
  Script().Answer(GetParam().missing).Returns(nullptr);
  // Each command gets a selection it would normally act on, a set to load or a presentation to
  // remove. The missing part of the frame is then the one reason left for it to do nothing.
  const bool load = std::string(GetParam().command) == "KovTPSCmdLoad3DData";
  Start(GetParam().command, {load ? kProductSet : kPresentation1});
  EXPECT_EQ(Dump(), before);
  EXPECT_EQ(Journal().Count("*GetHeaderFromList*"), 0);
  EXPECT_EQ(Journal().Count("*SetLinkState*"), 0);
  // One request is expected, no more: a missing part of the frame must neither leave the command
  // alive nor ask for its destruction twice.
  EXPECT_EQ(Journal().Count("KovCommand::RequestDelayedDestruction()"), 1)
      << "it ends by its own delayed destruction on every path";
  EXPECT_TRUE(Logged("error").empty());
}

// Three missing parts for each of two commands give six cases. They run from the layout to its
// window to the window's editor, so each case stops the search one step later.
INSTANTIATE_TEST_SUITE_P(
    Frames, MissingFrameTest,
    ::testing::Values(
        FrameCase{"LoadNoLayout", "KovTPSCmdLoad3DData", "KovFrmLayout::GetCurrentLayout"},
        FrameCase{"LoadNoWindow", "KovTPSCmdLoad3DData", "KovFrmLayout::GetCurrentWindow"},
        FrameCase{"LoadNoEditor", "KovTPSCmdLoad3DData", "KovFrmWindow::GetEditor"},
        FrameCase{"RemoveNoLayout", "KovTPSCmdRemovePresentation",
                  "KovFrmLayout::GetCurrentLayout"},
        FrameCase{"RemoveNoWindow", "KovTPSCmdRemovePresentation",
                  "KovFrmLayout::GetCurrentWindow"},
        FrameCase{"RemoveNoEditor", "KovTPSCmdRemovePresentation", "KovFrmWindow::GetEditor"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
