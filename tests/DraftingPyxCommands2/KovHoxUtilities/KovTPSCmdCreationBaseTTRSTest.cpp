// The annotation and its toleranced surface: re-valuation by a second pick, surfaces of deleted
// features in the pick agent, the edit context's highlight, and the transfer to a picked view.
#include "CreationFlowTestSupport.h"
#include "KovFrmEditor.h"
#include "KovTTRS.h"
#include "KovZuhViewCreationToolbox.h"

namespace creationtest {
namespace {

class TTRSValuationTest : public CreationFlowTest {
 protected:
  // The paths of the agent's next values, each given its TTRS by the agent.
  void HandTheAgent(TextCreation* command, std::initializer_list<const char*> paths) {
    std::vector<KovPathElement_var> candidates;
    for (const char* p : paths) candidates.push_back(kovhost::Designer::Path(p));
    command->_ttrsAgent->SetCandidates(candidates);
  }
  kovhost::TTRS* SurfaceOfValue(TextCreation* command, int index) {
    auto* path = dynamic_cast<KovPathElement*>((*command->_ttrsAgent->GetListOfValues())[index]);
    return path ? dynamic_cast<kovhost::TTRS*>(path->GetLeaf()) : nullptr;
  }
  static std::vector<std::string> SurfaceNames(kovhost::Annotation* annotation) {
    std::vector<std::string> names;
    for (auto& t : annotation->TTRSItems()) names.push_back(t->Name());
    return names;
  }
};

TEST_F(TTRSValuationTest, ASecondPickGivesTheAnnotationTheNewSurfaceWithoutCreating) {
  TextCreation* command = Start();
  ASSERT_TRUE(designer.pick("Bracket/Face.Top"));
  kovhost::Annotation* text = Created(command);
  ASSERT_TRUE(designer.pick("Bracket/Face.Bottom"));
  EXPECT_EQ(Created(command), text);
  EXPECT_EQ(Journal().Count("*KovITPSFactory::CreateText*"), 1);
  EXPECT_EQ(SurfaceNames(text), std::vector<std::string>{"TTRS:Face.Bottom"});
}

TEST_F(TTRSValuationTest, SurfacesOfDeletedFeaturesLeaveTheAgentAndTheNewestLivingOneIsTaken) {
  TextCreation* command = Start();
  ASSERT_TRUE(designer.pick("Bracket/Face.Top"));
  HandTheAgent(command, {"Bracket/Face.Left", "Bracket/Face.Right", "Bracket/Face.Back"});
  SurfaceOfValue(command, 1)->SetImplementationGone(true);
  SurfaceOfValue(command, 2)->SetImplementationGone(true);
  EXPECT_EQ(command->ValuateTPSWithTTRS(nullptr, 0), S_OK);
  EXPECT_EQ(SurfaceNames(Created(command)), std::vector<std::string>{"TTRS:Face.Left"});
  EXPECT_EQ(command->_ttrsAgent->GetListOfValues()->GetSize(), 1);
}

TEST_F(TTRSValuationTest, ADeadSurfaceNeverReplacesTheAnnotationsSurfaces) {
  TextCreation* command = Start();
  ASSERT_TRUE(designer.pick("Bracket/Face.Top"));
  HandTheAgent(command, {"Bracket/Face.Left"});
  SurfaceOfValue(command, 0)->SetImplementationGone(true);
  const std::size_t mark = Journal().Mark();
  EXPECT_EQ(command->ValuateTPSWithTTRS(nullptr, 0), E_FAIL);
  EXPECT_EQ(command->_ttrs, nullptr);
  EXPECT_EQ(SurfaceNames(Created(command)), std::vector<std::string>{"TTRS:Face.Top"});
  EXPECT_TRUE(Journal().LinesSince(mark, {"SetTTRS", "CreateLinkToReference"}).empty());
}

// With a picked support annotation the surface already taken stays when the agent holds
// nothing: the annotation gets it, and no link to it is made (the support gives the links).
TEST_F(TTRSValuationTest, WithAPickedSupportAnEmptyAgentKeepsTheSurfaceAndMakesNoLink) {
  TextCreation* command = Start();
  ASSERT_TRUE(designer.pick("Bracket/Face.Top"));
  kovhost::Annotation* support =
      kovhost::NewAnnotation(FrontView(), "text", "Support", "KovTPSText", 5.0, 5.0);
  command->_selectedTPS = support;
  command->_selectedTPS->AddRef();
  KovVar<kovhost::TTRS> bottom;
  bottom.Attach(kovhost::MakeTTRS("TTRS:Face.Bottom", {Lookup("Bracket/Face.Bottom")}, 2));
  command->_ttrs->Release();
  command->_ttrs = bottom.Get();
  command->_ttrs->AddRef();
  HandTheAgent(command, {});
  const std::size_t mark = Journal().Mark();
  EXPECT_EQ(command->ValuateTPSWithTTRS(nullptr, 0), S_OK);
  EXPECT_EQ(kovhost::AsObject(command->_ttrs), static_cast<KovBaseUnknown*>(bottom.Get()));
  EXPECT_EQ(SurfaceNames(Created(command)), std::vector<std::string>{"TTRS:Face.Bottom"});
  EXPECT_TRUE(
      Journal().LinesSince(mark, {"CreateLinkToReference", "CreateAssociativePosition"}).empty());
}

TEST_F(TTRSValuationTest, TheSurfaceLeavesTheSetsDefaultAnnotationsOfTheSameKindOnly) {
  // Two default texts and a default roughness already hold the top face's surface.
  TextCreation* command = Start();
  ASSERT_TRUE(designer.pick("Bracket/Face.Top"));
  // A surface of the top face of their own (the pick's is the one the face's annotations share).
  KovVar<kovhost::TTRS> surface;
  surface.Attach(kovhost::MakeTTRS("TTRS:Face.Top", {Lookup("Bracket/Face.Top")}, 2));
  auto makeDefault = [&](const char* name, const char* kind, const char* lateType, long long mode) {
    const IID type = kovhost::IIDFromName(lateType);
    auto* annotation = new kovhost::Annotation(kind, name, lateType, &type);
    FrontView()->AddChild(annotation);
    annotation->Release();
    annotation->SetProperty("default-mode", mode);
    annotation->SetTTRSItems({surface});
    return annotation;
  };
  kovhost::Annotation* defaultText = makeDefault("Default Text", "text", "KovTPSText", 0);
  kovhost::Annotation* automaticText = makeDefault("Automatic Text", "text", "KovTPSText", 1);
  kovhost::Annotation* defaultRoughness =
      makeDefault("Default Roughness", "roughness", "KovTPSRoughness", 0);
  HandTheAgent(command, {"Bracket/Face.Top"});
  // The pick's surface is another one: the default annotations keep theirs.
  ASSERT_EQ(command->ValuateTPSWithTTRS(nullptr, 0), S_OK);
  EXPECT_EQ(defaultText->TTRSItems().size(), 1u);
  // With the same surface picked again, only the default text of the same kind loses it.
  KovPathElement_var again;
  again.Attach(kovhost::MakePath({Lookup("Bracket"), Lookup("Bracket/Face.Top"), surface.Get()}));
  command->_ttrsAgent->SetCandidate(again);
  ASSERT_EQ(command->ValuateTPSWithTTRS(nullptr, 0), S_OK);
  EXPECT_TRUE(defaultText->TTRSItems().empty());
  EXPECT_EQ(automaticText->TTRSItems().size(), 1u);
  EXPECT_EQ(defaultRoughness->TTRSItems().size(), 1u);
  EXPECT_EQ(SurfaceNames(Created(command)), std::vector<std::string>{"TTRS:Face.Top"});
}

TEST_F(TTRSValuationTest, TheEditContextHighlightsTheSurfaceAndItsParent) {
  TextCreation* command = Start();
  ASSERT_TRUE(designer.pick("Bracket/Face.Top"));
  KovVar<kovhost::TTRS> parent;
  parent.Attach(kovhost::MakeTTRS("TTRS:Bracket",
                                  {Lookup("Bracket/Face.Top"), Lookup("Bracket/Face.Bottom")}));
  Created(command)->TTRSItems()[0]->SetParent(parent);
  EXPECT_EQ(command->InsertTTRSInHSOForEditContext(), S_OK);
  KovHSO* hso = KovFrmEditor::GetCurrentEditor()->GetHSO();
  ASSERT_EQ(hso->GetSize(), 2);
  EXPECT_TRUE(KovComCmp((*hso)[0], Created(command)->TTRSItems()[0].Get()));
  EXPECT_TRUE(KovComCmp((*hso)[1], parent.Get()));
  Created(command)->TTRSItems()[0]->SetParent(nullptr);
}

class TransferTest : public CreationFlowTest {
 protected:
  kovhost::View* SideView() {
    return kovhost::CreateSetView(
        Set(), KovMathPlane(KovMathPoint(0, 0, 0), KovMathVector(1, 0, 0), KovMathVector(0, 0, 1)),
        kovhost::View::Front);
  }
};

TEST_F(TransferTest, PickingAViewOfTheSetTransfersTheAnnotationToIt) {
  kovhost::View* side = SideView();
  side->ChangeScale(2.0);
  TextCreation* command = Start();
  ASSERT_TRUE(designer.pick("Bracket/Face.Top"));
  ASSERT_TRUE(designer.pick("Bracket/Annotation Set.1/View.2"));
  kovhost::Annotation* text = Created(command);
  EXPECT_EQ(text->GetOwningView(), side);
  // Its place in space is kept: (70, 30, 20) seen in the XZ view is (70, 20) at Z -30.
  double x = 0, y = 0, z = 0;
  Position(text, x, y);
  text->Host_GetZ(z);
  EXPECT_DOUBLE_EQ(x, 70.0);
  EXPECT_DOUBLE_EQ(y, 20.0);
  EXPECT_DOUBLE_EQ(z, -30.0);
  JournalHas({"KovITPSViewGeometryServices::TransferAnnotationsToView(View.2, *, 2, 0, 1, 20.0000)",
              "View.2: KovITPSVisuUpdate::RefreshVisu(1)"});
  EXPECT_TRUE(Journal().Lines({"KovTPSDisplayError"}).empty());
}

TEST_F(TransferTest, AFailedTransferGoesToTheErrorDisplay) {
  SideView();
  TextCreation* command = Start();
  ASSERT_TRUE(designer.pick("Bracket/Face.Top"));
  Script().Answer("KovITPSViewGeometryServices::TransferAnnotationsToView").Status(E_FAIL);
  designer.pick("Bracket/Annotation Set.1/View.2");
  EXPECT_EQ(Created(command)->GetOwningView(), FrontView());
  JournalHas({"KovTPSDisplayError::Display(null, 268435456)"});
  EXPECT_EQ(designer.activeCommand(), command);
}

TEST_F(TransferTest, AnAnnotationGoesToAViewContainingTheSurfacesDirection) {
  kovhost::View* side = SideView();
  TextCreation* command = Start();
  ASSERT_TRUE(designer.pick("Bracket/Face.Top"));
  // The front face's normal (Y) lies in the text's XY plane already: nothing moves.
  KovVar<kovhost::TTRS> front;
  front.Attach(kovhost::MakeTTRS("TTRS:Front", {Lookup("Bracket/Face.Front")}, 2));
  EXPECT_EQ(command->TransfertAnnotToDirectionPlaneView(static_cast<KovITTRS*>(front.Get())),
            E_FAIL);
  EXPECT_EQ(Created(command)->GetOwningView(), FrontView());
  // The top face's normal (Z) lies in the XZ side view, which the plane checker accepts.
  KovVar<kovhost::TTRS> top;
  top.Attach(kovhost::MakeTTRS("TTRS:Top", {Lookup("Bracket/Face.Top")}, 2));
  EXPECT_EQ(command->TransfertAnnotToDirectionPlaneView(static_cast<KovITTRS*>(top.Get())), S_OK);
  EXPECT_EQ(Created(command)->GetOwningView(), side);
  JournalHas({"KovITPSPlaneChecker::SetPlane(*, 1)",
              "KovITPSPlaneChecker::SetDirection((0.0000, 0.0000, 1.0000), 2)",
              "KovITPSPlaneChecker::Run()",
              "KovITPSViewGeometryServices::TransferAnnotationsToView(View.2, *"});
}

}  // namespace
}  // namespace creationtest
