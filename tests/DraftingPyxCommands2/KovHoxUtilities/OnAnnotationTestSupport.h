// An heir of the annotation command base that creates an annotation of any kind the set makes
// (text, datum, datum target, tolerance, roughness), optionally with a leader and another kind or
// sub-kind identifier, and a fixture that runs it on the annotated bracket, picking its
// annotations as the designer does.
#pragma once

#include <optional>

#include "CreationFlowTestSupport.h"
#include "KovAnnotationGroups.h"
#include "KovIAnnFactory.h"
#include "KovITPSLeaderBuilder.h"
#include "KovLinkInfo.h"
#include "KovTPSKindIdentifiers.h"

namespace creationtest {

class KindCreation : public KovTPSCmdCreationBase {
 public:
  explicit KindCreation(std::string kind,
                        KovTPSCmdModeUtilisation mode = KovTPSCmdModeCreateFromGeometry)
      : KovTPSCmdCreationBase(mode, KovCommandModeExclusive, 0), kind(std::move(kind)) {}

  KovITPS* CreateTPS(KovITPSFactory* factory) override {
    if (!factory) return nullptr;
    KovITPS* made = nullptr;
    if (kind == "text") factory->CreateText(&made);
    if (kind == "datum") factory->CreateNonSemanticDatum(&made);
    if (kind == "datum-target") factory->CreateNonSemanticTarget(&made);
    if (kind == "gdt") factory->CreateNonSemanticGDT(&made);
    if (kind == "roughness") factory->CreateRoughness(&made);
    if (made && identifiers) {
      auto* annotation = dynamic_cast<kovhost::Annotation*>(kovhost::AsObject(made));
      annotation->SetKindIdentifiers(identifiers->first, identifiers->second);
    }
    return made;
  }
  KovIDftAnnotation* CreateDftAnnot(KovIAnnFactory* factory, KovMathPoint2D& anchor,
                                    KovMathPoint2D& position) override {
    if (refuse2D || !factory) return nullptr;
    KovBaseUnknown* object = nullptr;
    const double x = position.GetX(), y = position.GetY();
    if (kind == "text") {
      if (KovIAnnBaseFactory_var base{factory})
        base->CreateText(&object, x, y, KovUnicodeString(""));
    }
    if (kind == "datum") factory->CreateDatumFeature(anchor, position, &object);
    if (kind == "datum-target") factory->CreateDatumTarget(anchor, position, &object);
    // These kinds come with their leader; the cases here give one through the leader builder.
    if (auto* made = dynamic_cast<kovhost::DraftingAnnotation*>(object))
      for (kovhost::DraftingLeader* leader : made->Leaders()) made->RemoveChild(leader);
    if (kind == "gdt") factory->CreateGDT(-2, position, position, nullptr, &object);
    if (kind == "roughness") factory->CreateRoughness(position, &object);
    KovIDftAnnotation* drafting = nullptr;
    if (object) {
      object->QueryInterface(IID_KovIDftAnnotation, reinterpret_cast<void**>(&drafting));
      object->Release();
    }
    if (drafting && withLeader && _leaderBuilder) _leaderBuilder->AddLeader(drafting, anchor, -1);
    return drafting;
  }
  HRESULT CreatePanel() override {
    ++panels;
    return S_OK;
  }
  HRESULT DeletePanel() override {
    --panels;
    return S_OK;
  }
  HRESULT GetProjectModFromSel(KovPathElement*, KovAssProjectingMode& mode, const int&) override {
    if (projectingMode < 0) return E_FAIL;
    mode = projectingMode;
    return S_OK;
  }
  HRESULT CreateDimVisuWitDimUI(KovIPyxSet*, IUnknown*, KovTPSDimensionType,
                                KovTPSLinearDimensionSubType, KovITPS**) override {
    ++dimensionUICalls;
    return E_FAIL;
  }

  std::string kind;
  bool withLeader = false;
  bool refuse2D = false;
  int projectingMode = -1;  // what GetProjectModFromSel answers (-1: it fails)
  int panels = 0;
  int dimensionUICalls = 0;
  // The kind and sub-kind identifiers given to the new annotation instead of its own.
  std::optional<std::pair<const IID*, const IID*>> identifiers;

  using KovTPSCmdCreationBase::_anchor2D;
  using KovTPSCmdCreationBase::_annotDistance;
  using KovTPSCmdCreationBase::_assocLeaderDone;
  using KovTPSCmdCreationBase::_assocPositionDone;
  using KovTPSCmdCreationBase::_clashVisu;
  using KovTPSCmdCreationBase::_dimOffsetPending;
  using KovTPSCmdCreationBase::_dimVisu;
  using KovTPSCmdCreationBase::_givenTTRS;
  using KovTPSCmdCreationBase::_leader;
  using KovTPSCmdCreationBase::_modeUtilisation;
  using KovTPSCmdCreationBase::_mouseTrackingOn;
  using KovTPSCmdCreationBase::_onGivenTTRS;
  using KovTPSCmdCreationBase::_pickInsideAnnot;
  using KovTPSCmdCreationBase::_pickPoint;
  using KovTPSCmdCreationBase::_positionedByMaster;
  using KovTPSCmdCreationBase::_referenceTPS;
  using KovTPSCmdCreationBase::_rootMasterTPS;
  using KovTPSCmdCreationBase::_selectedTPS;
  using KovTPSCmdCreationBase::_selectTPSAgent;
  using KovTPSCmdCreationBase::_tps;
  using KovTPSCmdCreationBase::_ttrs;
  using KovTPSCmdCreationBase::AnalyseDrwDimensionForProjMode;
  using KovTPSCmdCreationBase::CreateAssociativeLeader;
  using KovTPSCmdCreationBase::CreateDimVisu;
  using KovTPSCmdCreationBase::CreateDimVisuWithoutAnnotation;
  using KovTPSCmdCreationBase::ManageOrderGroup;
  using KovTPSCmdCreationBase::ModifyAssoIfRoughnessSelected;
  using KovTPSCmdCreationBase::OffsetTPSSelectedDim;
  using KovTPSCmdCreationBase::SetTPSAssocVisuForClash;
};

// The annotated bracket, its annotations picked in "Front View.1".
class OnAnnotationTest : public CreationFlowTest {
 protected:
  OnAnnotationTest() { fixture = "annotated"; }
  static std::string InView(const std::string& name) {
    return "Bracket/Annotation Set.1/Front View.1/" + name;
  }
  kovhost::Annotation* Annotation(const std::string& name) {
    return Find<kovhost::Annotation>(InView(name));
  }
  // Constructs the command and lets the host start it.
  KindCreation* StartKind(const std::string& kind, bool withLeader = false) {
    auto* command = new KindCreation(kind);
    command->withLeader = withLeader;
    designer.run();
    return command;
  }
  // Picks an annotation of the view, at a point and with associativity information when given.
  bool PickAnnotation(const std::string& name, const KovMathPoint* at = nullptr,
                      KovBaseUnknown* associativity = nullptr) {
    KovPathElement_var path = kovhost::Designer::Path(InView(name));
    return designer.pick(path.Get(), at, false, associativity);
  }
  kovhost::Annotation* Made(KindCreation* command) {
    return command && command->_tps
               ? dynamic_cast<kovhost::Annotation*>(kovhost::AsObject(command->_tps))
               : nullptr;
  }
  static std::string NameOf(KovITPS* annotation) {
    auto* object = dynamic_cast<kovhost::ModelObject*>(kovhost::AsObject(annotation));
    return object ? object->Name() : std::string("none");
  }
  static KovMathPoint2D Where(kovhost::Annotation* annotation) {
    double x = -1, y = -1;
    if (annotation && annotation->Drafting()) annotation->Drafting()->Host_GetPosition(x, y);
    return KovMathPoint2D(x, y);
  }
  std::vector<std::string> MembersOf(const std::string& name) {
    std::vector<std::string> names;
    for (kovhost::Annotation* member : kovhost::GroupMembers(kovhost::GroupOf(Annotation(name))))
      names.push_back(member->Name());
    return names;
  }
  // The links, masters and group orders the creation asked of the position-link services.
  std::vector<std::string> LinkCalls(std::size_t mark) {
    return Journal().LinesSince(
        mark, {"CreateAssociativePosition", "CreateLinkToReference", "AttachToAnnotation",
               "SetMaster", "SetGroupMaster", "InsertInGroup", "SetProjectingMode"});
  }
};

}  // namespace creationtest
