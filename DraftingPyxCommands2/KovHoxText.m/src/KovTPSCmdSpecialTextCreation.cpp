// The pattern-text command: the count of the surface's elements as the text, placed on the grid
// with its leader, the attachment points given at the end, and the selection left empty.
#include "KovTPSCmdSpecialTextCreation.h"

#include <cstdio>

#include "KovDbcSnapToolbox.h"
#include "KovDialogAgent.h"
#include "KovFrmEditor.h"
#include "KovHoxAddLeaderCmd.h"
#include "KovHoxReferences.h"
#include "KovHoxResources.h"
#include "KovIAnnFactory.h"
#include "KovIDftAnnotation.h"
#include "KovITPS.h"
#include "KovITPSAssociativeVisu.h"
#include "KovITPSAttachmentPointsBuilder.h"
#include "KovITPSLeaderBuilder.h"
#include "KovITPSTTRSServices.h"
#include "KovITTRS.h"
#include "KovMathPoint2D.h"
#include "KovMathSetOfPoints.h"
#include "KovPathElement.h"
#include "KovSO.h"
#include "KovTPSCheck.h"
#include "KovTPSLists.h"

// Runs a creation command on a text that already exists: the base drives the steps, and the
// overrides here hand it that text, build the 2D annotation with its leader, then accept the panel
// agent at once so that the command ends. Ending goes through Cancel, where the attachment points
// are computed before the base closes the work. The surface and the text arrive in the constructor
// and are kept for the later steps; either may be null, and the steps that need it then do less.
KOV_IMPLEMENT_CLASS(KovTPSCmdSpecialTextCreation, KovTPSCmdCreationBaseForPropagationSel)

namespace {
constexpr int kSnapMode = 3;
constexpr int kRGEsOfTTRS = 3;
}  // namespace

KovTPSCmdSpecialTextCreation::KovTPSCmdSpecialTextCreation(KovITTRS* ttrs, KovITPS* text,
                                                           KovCommandMode mode)
    : KovTPSCmdCreationBaseForPropagationSel(KovTPSCmdModeCreateFromGiven, mode, 0) {
  SetResourceID("KovTPSCmdSpecialTextCreation");
  // The surface is held twice, as the current one and as the given one, so each field takes a
  // reference of its own.
  if (ttrs) {
    _ttrs = ttrs;
    _ttrs->AddRef();
    _givenTTRS = ttrs;
    _givenTTRS->AddRef();
  }
  if (text) {
    _patternText = text;
    _patternText->AddRef();
  }
}

KovTPSCmdSpecialTextCreation::~KovTPSCmdSpecialTextCreation() {
  kovlib::DestroyAgent(_panelAgent);
  kovlib::ReleaseAndClear(_patternText);
}

KOV_RESOURCE_NAMES(KovTPSCmdSpecialTextCreation, "KovTPSCmdCreationBaseForPropagationSel")

HRESULT KovTPSCmdSpecialTextCreation::GetStyleType(KovListValKovUnicodeString& styles) {
  styles.Append(KovUnicodeString("Text"));
  return S_OK;
}

void KovTPSCmdSpecialTextCreation::BuildGraph() {
  KovTPSCmdCreationBaseForPropagationSel::BuildGraph();
  if (!KOV_CHECK_PTR(_initialState)) return;
  // Any agent left from an earlier build is destroyed first, so that the field and the transition
  // below refer to the same agent.
  kovlib::DestroyAgent(_panelAgent);
  _panelAgent = new KovDialogAgent("AgentPanel", 0, KovCommandModeUndefined);
  if (!KOV_CHECK_PTR(_panelAgent)) return;
  _initialState->AddDialogAgent(_panelAgent);
  // The null target state makes this the closing transition; CreatePanel fires it by accepting the
  // agent.
  AddTransition(_initialState, nullptr, IsOutputSetCondition(_panelAgent));
}

// Returns the given text where a creation command would return a new one. The extra reference is
// for the caller; the one taken in the constructor stays with this command until its destructor.
KovITPS* KovTPSCmdSpecialTextCreation::CreateTPS(KovITPSFactory*) {
  if (_patternText) _patternText->AddRef();
  return _patternText;
}

KovIDftAnnotation* KovTPSCmdSpecialTextCreation::CreateDftAnnot(KovIAnnFactory* factory,
                                                                KovMathPoint2D& anchor,
                                                                KovMathPoint2D& position) {
  if (!factory || !_leaderBuilder || !_ttrsServices) return nullptr;
  KovIAnnBaseFactory_var baseFactory(factory);
  if (!baseFactory) return nullptr;

  KovMathPoint2D point = position;
  KovDbcSnapToolbox::SnapOnGridIfNeeded(point, kSnapMode, 0, nullptr);
  KovUnicodeString text;
  // The label is the element count followed by "x": four elements give "4x". With no surface, a
  // failed query or a count of 0 the text stays empty, but the annotation is still created.
  if (_ttrs) {
    KovIUnknownList* elements = nullptr;
    int count = 0;
    if (SUCCEEDED(_ttrsServices->GetRGEsOfTTRS(_ttrs, kRGEsOfTTRS, &elements, 0)) && elements)
      elements->GetCount(&count);
    // Released whatever the query returned, since a list may have been handed out even on failure.
    if (elements) elements->Release();
    if (count > 0) {
      char written[16];
      std::snprintf(written, sizeof written, "%u", static_cast<unsigned>(count));
      text = KovUnicodeString(std::string(written) + "x");
    }
  }
  KovBaseUnknown* object = nullptr;
  baseFactory->CreateText(&object, point.GetX(), point.GetY(), text);
  if (!object) return nullptr;
  KovIDftAnnotation* annotation = nullptr;
  // The query adds the reference that the caller receives; the creation reference on the object is
  // then dropped.
  object->QueryInterface(IID_KovIDftAnnotation, reinterpret_cast<void**>(&annotation));
  object->Release();
  if (!annotation) return nullptr;

  if (_onGivenTTRS || !_selectedTPS) {
    KovMathPoint2D end = anchor;
    KovPathElement_var path;
    path.Attach(new KovPathElement(factory));
    KovDbcSnapToolbox::SnapOnGridIfNeeded(end, kSnapMode, 0, path.Get());
    // Stays -1 when the style gives no symbol, and is passed on as such.
    int symbol = -1;
    KovHoxAddLeaderCmd::GetStyleLeaderSymbol(KovUnicodeString("Text"), symbol);
    _leaderBuilder->AddLeader(annotation, end, symbol);
  }
  return annotation;
}

HRESULT KovTPSCmdSpecialTextCreation::CreatePanel() {
  // No panel: the command ends once the text is placed.
  if (_panelAgent) _panelAgent->Accept();
  return S_OK;
}

void KovTPSCmdSpecialTextCreation::AttachPoints() {
  if (!KOV_CHECK_PTR_D(_patternText, "no pattern text")) return;
  KovITPSAttachmentPointsBuilder* builder =
      kovlib::Instantiate<KovITPSAttachmentPointsBuilder>(KovTPSComponent_AttachmentPointsBuilder);
  KovITPSAssociativeVisu_var visu(_patternText);
  if (KOV_CHECK_PTR_D(builder, "no attachment points builder") &&
      KOV_CHECK_PTR_D(visu.Get(), "no associative visualisation")) {
    builder->SetTPS(_patternText);
    builder->SetRGE(_ttrs);
    // Starts null so that the delete below is harmless when the computation fails before any
    // points are handed out.
    KovMathSetOfPoints* points = nullptr;
    if (SUCCEEDED(builder->Compute()) && SUCCEEDED(builder->GetPoints(&points))) {
      visu->SetLinkTTRS(nullptr);
      visu->SetAttachmentPoints(points);
      visu->SetUpdateFlag(1);
      int index = 0;
      visu->SetAttachmentIndex(1, index);
      // Comes last, once the points, the flag and the index are in place, so that the
      // visualisation is refreshed from the complete set.
      visu->Update();
    }
    delete points;
  }
  if (builder) builder->Release();
}

KovStatusChangeRC KovTPSCmdSpecialTextCreation::Cancel(KovCommand* command,
                                                       KovNotification* notification) {
  // Without what the attachment points need the step is skipped: the base's end still keeps or
  // undoes the command's work.
  AttachPoints();
  KovStatusChangeRC answer = KovTPSCmdCreationBaseForPropagationSel::Cancel(command, notification);
  KovFrmEditor* editor = KovFrmEditor::GetCurrentEditor();
  // Emptied after the base's end, so that a selection made or restored during that end is cleared
  // too.
  if (editor && editor->GetCSO()) editor->GetCSO()->Empty();
  return answer;
}
