// What the presentation commands read back of the host: the working set made on demand, the set's
// standard and view factory, paths through a product instance, the copy-and-paste actor's copy,
// a presentation's link and component, and the PLM links command taking its parameters.
#include <gtest/gtest.h>

#include "KovAnnotation.h"
#include "KovAnnotationSet.h"
#include "KovCCP_Actor.h"
#include "KovCommandHeader.h"
#include "KovFixtures.h"
#include "KovFrmEditor.h"
#include "KovHostLoop.h"
#include "KovHostTest.h"
#include "KovIPyxMCXProxy.h"
#include "KovIPyxSetServices.h"
#include "KovInstantiateComponent.h"
#include "KovModel.h"
#include "KovModelKeys.h"
#include "KovPLMCmdParameters.h"
#include "KovSO.h"
#include "KovTPSServices.h"
#include "KovTTRS.h"
#include "KovView.h"

namespace {

// Drives the presentation commands' services on an assembly that places one part, Bracket, twice,
// as Bracket.1 and Bracket.2. Much of what is checked follows from that: an element of the part
// has one path of its own and another through each instance, so a link or a copy must remember the
// instance it came by. Tests find objects by text path, call the service and read the result back
// from the model. The selection belongs to the current editor and is shared with the
// copy-and-paste actor, so it must be filled before the actor reads it.
constexpr char kText[] = "Bracket/Annotation Set.1/Front View.1/Text.1";
// The same text seen through the first instance: the instance's path takes the place of the part's
// own name.
constexpr char kThroughFirst[] = "Bracket Assembly/Bracket.1/Annotation Set.1/Front View.1/Text.1";

class PresentationHostTest : public kovtest::HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    ASSERT_TRUE(kovhost::LoadFixture("annotated-assembly"));
  }
  // Unlike a checked lookup, this records no failure for an unknown path, so tests that depend on
  // the object check the result themselves.
  kovhost::ModelObject* Find(const std::string& path) {
    return kovhost::Model::Current().Lookup(path).Leaf();
  }
  KovPathElement_var PathOf(const std::string& path) {
    KovPathElement_var made;
    // NewPath returns a reference the caller owns, and Attach takes it over. A temporary from
    // PathOf lives until the end of the full expression, which is why tests can pass
    // PathOf(...).Get() straight to a call.
    made.Attach(kovhost::Model::NewPath(kovhost::Model::Current().Lookup(path).chain));
    return made;
  }
  KovVar<KovIPyxMCXProxy> ProxyOf(const std::string& path) {
    return KovVar<KovIPyxMCXProxy>(Find(path));
  }
  // The editor is asked each time, so this follows the current editor and is not tied to one
  // selection.
  KovCSO* Selection() { return KovFrmEditor::GetCurrentEditor()->GetCSO(); }
};

TEST_F(PresentationHostTest, TheWorkingSetIsMadeOnDemandWithoutAViewAndSaysSo) {
  KovVar<KovIPyxSetServices> services;
  ASSERT_EQ(KovPyxInstantiateComponent(KovPyxComponent_SetServices, IID_KovIPyxSetServices,
                                       reinterpret_cast<void**>(services.Out())),
            S_OK);
  KovVar<KovIPyxSet> first, second, part;
  // The value 9 is neither of the two answers, so the checks below show that the service really
  // writes the flag.
  unsigned char created = 9;
  // The assembly has no set yet, so one is made and the flag is 1. The second call finds that same
  // set and answers 0.
  EXPECT_EQ(services->GetWorkingSet(Find("Bracket Assembly"), 0, first.Out(), created), S_OK);
  EXPECT_EQ(created, 1);
  auto* set = dynamic_cast<kovhost::AnnotationSet*>(Find("Bracket Assembly/Annotation Set.1"));
  ASSERT_NE(set, nullptr);
  EXPECT_TRUE(set->GetViews().empty());
  EXPECT_EQ(services->GetWorkingSet(Find("Bracket Assembly"), 0, second.Out(), created), S_OK);
  EXPECT_EQ(created, 0);
  EXPECT_TRUE(KovComCmp(first.Get(), second.Get()));
  // Bracket comes with a set from the fixture, so nothing is made and the existing one is
  // returned.
  EXPECT_EQ(services->GetWorkingSet(Find("Bracket"), 0, part.Out(), created), S_OK);
  EXPECT_EQ(created, 0);
  EXPECT_TRUE(KovComCmp(part.Get(), Find("Bracket/Annotation Set.1")));
}

TEST_F(PresentationHostTest, AStandardIsAWideTextTheCallerFrees) {
  KovVar<KovIPyxSet> set(Find("Bracket/Annotation Set.1"));
  ASSERT_TRUE(set);
  wchar_t* name = nullptr;
  ASSERT_EQ(set->GetStandardName(&name), S_OK);
  // The text is copied into a wstring for the comparison and then freed with delete[], as the
  // service hands over an array.
  EXPECT_EQ(std::wstring(name), L"ISO");
  delete[] name;
  EXPECT_EQ(set->SetStandard(L"JIS"), S_OK);
  EXPECT_EQ(Find("Bracket/Annotation Set.1")->Text(kovhost::keys::Standard), "JIS");
  // A null standard removes the property altogether, which differs from storing an empty text.
  EXPECT_EQ(set->SetStandard(nullptr), S_OK);
  EXPECT_FALSE(Find("Bracket/Annotation Set.1")->Has(kovhost::keys::Standard));
}

TEST_F(PresentationHostTest, TheSetsViewFactoryNamesAViewAfterItsType) {
  KovVar<KovITPSViewFactory> factory(Find("Bracket/Annotation Set.1"));
  ASSERT_TRUE(factory);
  KovVar<KovITPSView> front, section, other;
  // Type 1 gives a front view, and as the set already holds "Front View.1" the new one gets number
  // 2. Type 9 gives the first section view, so its number is 1.
  EXPECT_EQ(factory->CreateView(KovMathPlane(), 1, front.Out()), S_OK);
  EXPECT_EQ(factory->CreateView(KovCanonicalPlane(1), 9, section.Out()), S_OK);
  // A type the factory does not take is refused, and the output handle stays null.
  EXPECT_EQ(factory->CreateView(KovMathPlane(), 7, other.Out()), E_INVALIDARG);
  EXPECT_EQ(kovhost::DescribeObject(front.Get()), "Front View.2");
  EXPECT_EQ(kovhost::DescribeObject(section.Get()), "Section View.1");
  EXPECT_FALSE(other);
}

TEST_F(PresentationHostTest, AnElementBuildsItsPathThroughTheInstanceThatPlacesItsPart) {
  auto* text = dynamic_cast<kovhost::Annotation*>(Find(kText));
  // The first geometry element of the text's first item; it points to Face.Top of the part and at
  // this stage knows no instance.
  kovhost::RGE* rge = text->TTRSItems()[0]->GetRGEs()[0];
  KovVar<KovPathElement> built;
  // The head ends at an instance of the part, so the face is simply appended to it.
  ASSERT_EQ(static_cast<KovIBuildPath*>(rge)->BuildPath(PathOf("Bracket Assembly/Bracket.1"),
                                                        built.Out()),
            S_OK);
  EXPECT_EQ(built->Describe(), "Bracket Assembly/Bracket.1/Face.Top");
  EXPECT_EQ(static_cast<KovIBuildPath*>(rge)->BuildPath(PathOf("Bracket Assembly"), built.Out()),
            E_FAIL)
      << "above the instances the face has no one path";
  // Kept from a selection, the path answers under any head of it.
  rge->SetContextPath(*PathOf("Bracket Assembly/Bracket.2/Face.Top"));
  // The same head that failed before now succeeds, since the context path set above settles which
  // of the two instances is meant.
  ASSERT_EQ(static_cast<KovIBuildPath*>(rge)->BuildPath(PathOf("Bracket Assembly"), built.Out()),
            S_OK);
  EXPECT_EQ(built->Describe(), "Bracket Assembly/Bracket.2/Face.Top");
  // Pointed to other geometry, it leaves the selected path behind.
  rge->Retarget(dynamic_cast<kovhost::ModelObject*>(Find("Bracket/Face.Left")));
  // After the retarget the instance comes from the head again: Bracket.2 with the new face gives
  // "Bracket Assembly/Bracket.2/Face.Left".
  ASSERT_EQ(static_cast<KovIBuildPath*>(rge)->BuildPath(PathOf("Bracket Assembly/Bracket.2"),
                                                        built.Out()),
            S_OK);
  EXPECT_EQ(built->Describe(), "Bracket Assembly/Bracket.2/Face.Left");
}

TEST_F(PresentationHostTest, TheActorPastesACopyOnTheSelectedGeometryAndSelectsIt) {
  // The assembly needs a working set before anything can be pasted, and the view added to it is
  // where the copy will land.
  kovhost::WorkingSetOf(Find("Bracket Assembly"), true);
  auto* set = dynamic_cast<kovhost::AnnotationSet*>(Find("Bracket Assembly/Annotation Set.1"));
  kovhost::AddNew<kovhost::View>(set, "Front View.1", KovMathPlane());
  Selection()->AddElement(PathOf(kThroughFirst).Get());
  KovVar<KovCCP_Actor> actor;
  actor.Attach(new KovCCP_Actor(0, nullptr));
  // The order matters: the type is set first, then Init, then ReadCSO, and only after that is the
  // actor asked what it can do. The paste below repeats the same steps.
  ASSERT_EQ(actor->SetCCPType(KovCCP_Actor::CopyType), S_OK);
  ASSERT_EQ(actor->Init(), S_OK);
  ASSERT_EQ(actor->ReadCSO(0), S_OK);
  ASSERT_EQ(actor->CanCopy(), 1);
  ASSERT_EQ(actor->Copy(), S_OK);
  EXPECT_EQ(actor->CanPaste(), 0) << "a copy actor does not paste";

  // The source text is taken out so that the paste reads only the target face. The actor itself is
  // kept, since it carries what was copied.
  Selection()->Empty();
  Selection()->AddElement(PathOf("Bracket Assembly/Bracket.1/Face.Top").Get());
  ASSERT_EQ(actor->SetCCPType(KovCCP_Actor::PasteType), S_OK);
  ASSERT_EQ(actor->Init(), S_OK);
  ASSERT_EQ(actor->ReadCSO(0), S_OK);
  ASSERT_EQ(actor->CanPaste(), 1);
  ASSERT_EQ(actor->Paste(actor->GetObjectCSO()), S_OK);
  // Emptied once more, so that the single element found at the end can only have been put there by
  // UpgradeCSO.
  Selection()->Empty();
  ASSERT_EQ(actor->UpgradeCSO(), S_OK);

  auto* copy = dynamic_cast<kovhost::Annotation*>(
      Find("Bracket Assembly/Annotation Set.1/Front View.1/Text.1"));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Kind(), "text");
  EXPECT_FALSE(copy->Has(kovhost::keys::PresentationOf)) << "no presentation until linked";
  // The wording lives on the drafting object behind the annotation, so this shows that the copy
  // has one with the same text.
  EXPECT_EQ(copy->Drafting()->Text(kovhost::keys::Text), "Machined surface");
  kovhost::RGE* on = copy->TTRSItems()[0]->GetRGEs()[0];
  KovVar<KovPathElement> built;
  // A head above both instances gives a path only when the element knows its instance, so success
  // here proves that the copy kept Bracket.1 from the selected face.
  ASSERT_EQ(static_cast<KovIBuildPath*>(on)->BuildPath(PathOf("Bracket Assembly"), built.Out()),
            S_OK);
  EXPECT_EQ(built->Describe(), "Bracket Assembly/Bracket.1/Face.Top");
  ASSERT_EQ(Selection()->GetSize(), 1);
  EXPECT_EQ(dynamic_cast<KovPathElement*>((*Selection())[0])->Describe(),
            "Bracket Assembly/Annotation Set.1/Front View.1/Text.1");
}

// The assembly has no set here, as nothing called WorkingSetOf. Copying still works since it only
// needs the source, whereas CanPaste answers 0 and Paste itself fails even when called regardless.
TEST_F(PresentationHostTest, WithoutAWorkingSetThereIsNothingToPasteInto) {
  Selection()->AddElement(PathOf(kThroughFirst).Get());
  KovVar<KovCCP_Actor> actor;
  actor.Attach(new KovCCP_Actor(0, nullptr));
  actor->SetCCPType(KovCCP_Actor::CopyType);
  actor->Init();
  actor->ReadCSO(0);
  ASSERT_EQ(actor->Copy(), S_OK);
  actor->SetCCPType(KovCCP_Actor::PasteType);
  actor->Init();
  actor->ReadCSO(0);
  EXPECT_EQ(actor->CanPaste(), 0);
  EXPECT_EQ(actor->Paste(actor->GetObjectCSO()), E_FAIL);
}

struct LinkCase {
  // Becomes part of the test's name, so it must be unique in the list and hold only characters
  // that GoogleTest accepts.
  const char* name;
  std::vector<const char*> given;  // paths of the objects SetSourceInContext gets, in order
  // When this is a failure, source must be empty: a refused call leaves no link behind.
  HRESULT answer;
  const char* source;     // the path it then shows
  const char* component;  // what GetSourceComponent answers
};

// Joins the loaded fixture with the parameter, so each link case runs on a fresh model.
class SourceInContextTest : public PresentationHostTest,
                            public ::testing::WithParamInterface<LinkCase> {};

TEST_P(SourceInContextTest, TheAnnotationGivenIsTheSourceAndTheInstanceTheWayToIt) {
  // A new text in the part's own view plays the presentation, so the source can be the existing
  // Text.1 without linking an object to itself.
  auto* presentation = kovhost::NewAnnotation(
      dynamic_cast<kovhost::View*>(Find("Bracket/Annotation Set.1/Front View.1")), "text", "Text.2",
      "KovTPSText");
  KovVar<KovIPyxMCXProxy> proxy(static_cast<kovhost::ModelObject*>(presentation));
  ASSERT_TRUE(proxy);
  // Arguments a case leaves out are passed as null. There are three slots, so a case may list at
  // most three paths.
  std::vector<KovBaseUnknown*> given(3, nullptr);
  for (std::size_t i = 0; i < GetParam().given.size(); ++i) given[i] = Find(GetParam().given[i]);
  EXPECT_EQ(proxy->SetSourceInContext(given[0], given[1], given[2]), GetParam().answer);
  EXPECT_EQ(presentation->Text(kovhost::keys::PresentationOf), GetParam().source);
  KovBaseUnknown_var component;
  // The answer is not checked because some cases have no instance; the handle then stays null and
  // is described as "null".
  proxy->GetSourceComponent(1, component.Out());
  EXPECT_EQ(kovhost::DescribeObject(component.Get()), GetParam().component);
}

// The cases show that the annotation need not come first. Its path below the part is joined to the
// instance's path: Bracket.2 with Text.1 gives "Bracket Assembly/Bracket.2/Annotation Set.1/Front
// View.1/Text.1". A product without an instance does not say which way to go, so it is refused,
// while the annotation alone keeps its own path.
INSTANTIATE_TEST_SUITE_P(
    Links, SourceInContextTest,
    ::testing::Values(
        LinkCase{"AnnotationProductInstance",
                 {kText, "Bracket Assembly", "Bracket Assembly/Bracket.1"},
                 S_OK,
                 kThroughFirst,
                 "Bracket.1"},
        LinkCase{"InstanceThenAnnotation",
                 {"Bracket Assembly/Bracket.2", kText},
                 S_OK,
                 "Bracket Assembly/Bracket.2/Annotation Set.1/Front View.1/Text.1",
                 "Bracket.2"},
        LinkCase{"AnnotationAlone", {kText}, S_OK, kText, "null"},
        LinkCase{"NoSource",
                 {"Bracket Assembly", "Bracket Assembly/Bracket.1"},
                 E_INVALIDARG,
                 "",
                 "null"},
        LinkCase{"ProductWithoutInstance", {kText, "Bracket Assembly"}, E_INVALIDARG, "", "null"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PresentationHostTest, ACutLinkIsNoLinkedObjectUntilItIsRestored) {
  auto* view = dynamic_cast<kovhost::View*>(Find("Bracket/Annotation Set.1/Front View.1"));
  auto* presentation = kovhost::NewAnnotation(view, "text", "Text.2", "KovTPSText");
  KovVar<KovIPyxMCXProxy> proxy(static_cast<kovhost::ModelObject*>(presentation));
  EXPECT_EQ(proxy->HasLinkedObject(), 0);
  EXPECT_EQ(proxy->SetLinkState(0), E_FAIL) << "an annotation that is no presentation";
  ASSERT_EQ(proxy->SetLinkedObject(Find(kText)), S_OK);
  EXPECT_EQ(proxy->HasLinkedObject(), 1);
  KovBaseUnknown_var linked;
  ASSERT_EQ(proxy->GetLinkedObject(linked.Out()), S_OK);
  EXPECT_TRUE(KovComCmp(linked.Get(), Find(kText)));
  // Cutting hides the link but does not forget it: state 1 below brings it back without another
  // SetLinkedObject. In between, GetLinkedObject fails just as if there were no link.
  ASSERT_EQ(proxy->SetLinkState(0), S_OK);
  EXPECT_EQ(proxy->HasLinkedObject(), 0);
  EXPECT_EQ(proxy->GetLinkedObject(linked.Out()), E_FAIL);
  ASSERT_EQ(proxy->SetLinkState(1), S_OK);
  EXPECT_EQ(proxy->HasLinkedObject(), 1);
  // The refusal comes while a valid link is in place, so it is due to the object given and not to
  // the link's state.
  EXPECT_EQ(proxy->SetLinkedObject(static_cast<kovhost::ModelObject*>(presentation)), E_INVALIDARG)
      << "never its own source";
}

TEST_F(PresentationHostTest, TheLinksCommandTakesItsParametersReadsThemAndEnds) {
  auto* header = new KovCommandHeader("PLMEditRelationStackHdr", "KovPLMLinksUI",
                                      "KovPLMLinksStackCommand", nullptr, 1);
  auto* parameters = new KovPLMCmdParameters();
  KovListValKovBaseUnknown_var components;
  components.Append(Find("Bracket Assembly/Bracket.1"));
  // The journal line checked below lists the parameters in the order they are added here, so
  // changing that order breaks the comparison.
  parameters->AddParameter("KovPLMLinks_AcquisitionMode", 2050);
  parameters->AddParameter("KovPLMLinks_ListComponent", components);
  header->SetArgument(static_cast<KovBaseUnknown*>(parameters));
  header->StartCommand();
  // The journal is read only after the loop has run, when the command has had its turn to read the
  // parameters and end.
  kovhost::RunLoop();
  EXPECT_EQ(Journal().Count("KovPLMLinksStackCommand::ReadParameters(KovPLMCmdParameters#1{"
                            "KovPLMLinks_AcquisitionMode=2050, "
                            "KovPLMLinks_ListComponent=(Bracket.1)})"),
            1);
  // Nothing in the test ends the command, so an empty list means it finished by itself.
  EXPECT_TRUE(kovhost::RunningCommands().empty());
  // The close checks that the parameters were given back.
}

}  // namespace
