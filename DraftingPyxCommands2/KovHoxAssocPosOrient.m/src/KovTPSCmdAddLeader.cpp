// The add-leader command on the annotation command base: what both link commands do with the
// picked annotation and its reference (the record, the reference check, the depth of the slaves
// and its warning, repeat mode), and the state graph they share.
#include "KovTPSCmdAddLeader.h"

#include <cmath>
#include <limits>
#include <set>

#include "Kov3DViewer.h"
#include "KovApplicationFrame.h"
#include "KovDlgNotify.h"
#include "KovFrmLayout.h"
#include "KovHoxAssociativity.h"
#include "KovHoxLists.h"
#include "KovHoxReferences.h"
#include "KovHoxRegistration.h"
#include "KovHoxResources.h"
#include "KovIDrwMarkupable.h"
#include "KovIDrwProperties.h"
#include "KovIPyxDrawable.h"
#include "KovIRepeatableCommand.h"
#include "KovITPS.h"
#include "KovITPSAnnotationKinds.h"
#include "KovITPSAssociativeVisu.h"
#include "KovITPSLeaderBuilder.h"
#include "KovITPSMarkupableContext.h"
#include "KovITPSSlaveAnnotations.h"
#include "KovITTRS.h"
#include "KovMathLine.h"
#include "KovMathPlane.h"
#include "KovMsgCatalog.h"
#include "KovPathElementAgentForPyx.h"
#include "KovTPSCheck.h"
#include "KovTPSCmdLinks.h"
#include "KovTPSLists.h"
#include "KovTPSPrsModeFilter.h"
#include "KovTPSTTRSAgent.h"
#include "KovTolerance.h"

// A component of its own on the late type "Kovnull", as its registration declares it.
KOV_IMPLEMENT_CLASS_EX(KovTPSCmdAddLeader, KovTPSCmdCreationBase, KovMetaClass::ComponentKind,
                       "Kovnull")

KovBaseUnknown* fctCreateKovTPSCmdAddLeader(void*) {
  return new KovTPSCmdAddLeader();
}
KOV_TIE_CREATOR(KovIRepeatableCommand, KovTPSCmdAddLeader)
KOV_INTERFACE_ENTRY(TieRepeatableAddLeader, KovTPSCmdAddLeader::MetaObject(), KovIRepeatableCommand,
                    CreateTIEKovIRepeatableCommandKovTPSCmdAddLeader);
KOV_COMMAND_ENTRY(CmdAddLeader, KovTPSCmdAddLeader);

namespace {
using kovlib::FirstTTRS;
using kovlib::SameObject;
// The notice texts come from this catalog, which is not named after the command.
constexpr const char* kCatalog = "KovTPSCmdCreation";
constexpr KovDlgStyle kInformationStyle = 0x4040200;
constexpr KovDlgEngBehavior kRepeatCommandBehavior = 0x20;
// The same value as kExtremityBehavior; SetRepeatMode gives it to the annotation agent in place of
// kAnnotationBehavior.
constexpr KovDlgEngBehavior kRepeatAgentBehavior = 0x801030;
constexpr KovDlgEngBehavior kAnnotationBehavior = 0x800810;
constexpr KovDlgEngBehavior kExtremityBehavior = 0x801030;
constexpr KovDlgEngBehavior kDModeBehavior = 0x800000;

}  // namespace

KovTPSCmdAddLeader::KovTPSCmdAddLeader()
    : KovTPSCmdCreationBase(KovTPSCmdModeAddLeader, KovCommandModeExclusive, 0),
      _annotationZ(std::numeric_limits<double>::max()) {
  SetResourceID("KovTPSCmdAddLeader");
}

KovTPSCmdAddLeader::~KovTPSCmdAddLeader() {
  // When an entry command of the expected class started this one, it is told about the end before
  // the record and the agents are taken down.
  if (auto* entry = dynamic_cast<KovTPSCmdLinkEntry*>(_entryCommand.Get()))
    entry->AddCommandEnded();
  ResetSelection();
  ForgetMovedSlaves();
  kovlib::DestroyAgents(_annotationAgent, _extremityAgent);
  _cursorViewer = nullptr;
}

KOV_RESOURCE_CHAIN(KovTPSCmdAddLeader, "KovTPSCmdCreationBase")

// ---- the record of the picked annotation ---------------------------------------------------

HRESULT KovTPSCmdAddLeader::SetAnnotation(KovIPyxDrawable* drawable) {
  // An annotation already held is not replaced: a further pick is ignored until ResetSelection has
  // dropped the first. In repeat mode IsSameAnnotation does that before the new one is set.
  if (!drawable || _annotation) return S_FALSE;
  _annotation = drawable;
  _annotation->AddRef();
  // GetDftView overwrites the pointer, so the reference it still holds is given back first.
  // ResetSelection releases the new one.
  kovlib::ReleaseAndClear(_annotationView);
  drawable->GetDftView(&_annotationView);
  drawable->GetZ(_annotationZ);
  return S_FALSE;
}

bool KovTPSCmdAddLeader::IsSameAnnotation(KovIPyxDrawable* drawable) {
  if (!_annotation || !drawable) return false;
  const bool same = SameObject(_annotation, drawable);
  // The question has a side effect: a different annotation clears the whole record, which makes
  // room for the SetAnnotation that follows in the caller. A null on either side answers false and
  // clears nothing.
  if (!same) ResetSelection();
  return same;
}

void KovTPSCmdAddLeader::ResetSelection() {
  kovlib::ReleaseAndClear(_annotation);
  kovlib::ReleaseAndClear(_annotationView);
  kovlib::ReleaseAndClear(_markupableContext);
  kovlib::ReleaseAndClear(_markupableReference);
  // The largest double stands for a depth not yet read, as in the constructor; no real depth lies
  // within tolerance of it.
  _annotationZ = std::numeric_limits<double>::max();
}

void KovTPSCmdAddLeader::SetMarkupableContext(KovITPSMarkupableContext* context) {
  // The new reference is taken before the old one is released. If both are the same object, the
  // opposite order could destroy it in between. A null context just clears the member.
  if (context) context->AddRef();
  kovlib::ReleaseAndClear(_markupableContext);
  _markupableContext = context;
}

void KovTPSCmdAddLeader::SetMarkupableReference(KovIDrwMarkupable* markupable) {
  // Taken before the release for the same reason as in SetMarkupableContext.
  if (markupable) markupable->AddRef();
  kovlib::ReleaseAndClear(_markupableReference);
  _markupableReference = markupable;
}

// ---- the graph of both link commands -------------------------------------------------------

void KovTPSCmdAddLeader::BuildLinkGraph(KovAction* linkAction) {
  // 1.
  _annotationAgent = new KovPathElementAgent("TPSSelectionAgent", "KovITPS", kAnnotationBehavior);
  if (!KOV_CHECK_PTR(_annotationAgent)) return;
  AddCSOClient(_annotationAgent);
  // 2. Annotations first, then the geometry in the TTRS agent's order.
  _extremityAgent =
      new KovPathElementAgentForPyx("ExtremityAgent", "KovIDrwMarkupable", 0, kExtremityBehavior);
  if (!KOV_CHECK_PTR(_extremityAgent)) return;
  _extremityAgent->AddElementType("KovIDrwMarkupable");
  KovListValKovString types;
  KovTPSTTRSAgent::ObtainOrderedTypeList(types);
  // This list counts from 1 to Size() inclusive. Types added earlier come first, so the ordered
  // list must be walked forwards.
  for (int i = 1; i <= types.Size(); ++i) _extremityAgent->AddElementType(types[i].CastToCharPtr());
  _extremityAgent->SetFilter(
      Filter(&KovTPSCmdAddLeader::FilterExtremity, reinterpret_cast<void*>(1)));
  // 3.
  _dModeAgent = new KovPathElementAgent("DModeAgent", "KovIPLMNavRepOccurrence", kDModeBehavior);
  if (KOV_CHECK_PTR(_dModeAgent)) {
    _prsModeFilter = new KovTPSPrsModeFilter(0);
    if (_prsModeFilter) _dModeAgent->SetFilter(_prsModeFilter);
  }
  // 4.
  KovDialogState* initial = GetInitialState("InitialStateForAddPosLink");
  // Despite its name, _initialState is the second state, where the reference is picked; the
  // annotation is picked in `initial`.
  _initialState = AddDialogState("SecondStateForAddPosLink");
  if (!KOV_CHECK_PTR(initial) || !KOV_CHECK_PTR(_initialState)) return;
  initial->AddDialogAgent(_annotationAgent);
  // This agent is optional, and the graph is complete without it. The extremity agent is not,
  // since the last transition waits for its value.
  if (_dModeAgent) _initialState->AddDialogAgent(_dModeAgent);
  _initialState->AddDialogAgent(_extremityAgent);
  EnableExitByClickInEmptySpace(_initialState, 0);
  // 5.
  AddTransition(initial, _initialState, IsOutputSetCondition(_annotationAgent),
                Action(&KovTPSCmdAddLeader::Action_AnnotationSelected));
  // In repeat mode the command stays for the next pair instead of ending.
  AddTransition(_initialState, _repeatMode ? initial : nullptr,
                IsOutputSetCondition(_extremityAgent), linkAction);
}

// ---- the annotation pick -------------------------------------------------------------------

unsigned char KovTPSCmdAddLeader::Action_AnnotationSelected(void*) {
  // 1.
  if (!_annotationAgent) return 0;
  KovPathElement* path = _annotationAgent->GetValue();
  if (!path) return 0;
  KovVar<KovIPyxDrawable> drawable = path->Search<KovIPyxDrawable>();
  if (!drawable) return 0;
  // 2.
  unsigned char result = 0;
  // In repeat mode the same annotation picked again keeps its record and yields 1. For another one
  // IsSameAnnotation has already cleared the record, so SetAnnotation can take it.
  if (_repeatMode && _annotation) {
    if (IsSameAnnotation(drawable.Get()))
      result = 1;
    else
      SetAnnotation(drawable.Get());
  } else {
    SetAnnotation(drawable.Get());
  }
  // 3. A capture ends the command as a click in empty space next to its reference.
  KovIPyxCapture_var capture(drawable.Get());
  KovMathPoint p;
  if (capture && _clickInEmptySpaceAgent && SUCCEEDED(capture->GetReferencePoint(p))) {
    // A stand-off point that gives the line a direction when the plane offers none: for p = (10,
    // 0, 0), q is (12, 2, 2) and the direction (-2, -2, -2).
    KovMathPoint q(p.GetX() + 2.0, p.GetY() + 2.0, p.GetZ() + 2.0);
    KovMathPlane* plane = nullptr;
    if (_annotation && SUCCEEDED(_annotation->GetPlane(&plane)) && plane) {
      const KovMathPoint origin = plane->GetOrigin();
      // The plane's origin is preferred, but only when it is farther from p than the length
      // tolerance; otherwise p - q would be practically zero and the line would have no direction.
      // GetPlane's plane belongs to this code and is deleted after use.
      if (origin.DistanceTo(p) > KovGetDefaultTolerance().GetLength()) q = origin;
      delete plane;
    }
    // The previous line is owned here and freed before it is replaced. The new one must be in
    // place before the agent accepts the click.
    delete _clickLine;
    _clickLine = new KovMathLine(q, p - q);
    _clickInEmptySpaceAgent->Accept();
  }
  // 4.
  if (result && _repeatMode) _annotationAgent->InitializeAcquisition();
  return result;
}

// ---- the reference pick --------------------------------------------------------------------

unsigned char KovTPSCmdAddLeader::FilterExtremity(KovDialogAgent*, void*) {
  // The checks run in a lambda so that each early return still reaches the cursor step below,
  // instead of leaving the filter without feedback.
  bool accepted = false;
  [&] {
    // 1.
    if (!_extremityAgent || !_leaderBuilder) return;
    // 2.
    if (!FilterUIActiveObject(_extremityAgent, _extremityAgent)) return;
    // 3.
    KovPathElement* path = _extremityAgent->GetValue();
    // With no path under the cursor there is nothing to refuse, so the filter accepts and leaves
    // the reference and context untouched.
    if (!path) {
      accepted = true;
      return;
    }
    // 4.
    if (KovVar<KovIDrwMarkupable> markupable = path->Search<KovIDrwMarkupable>()) {
      accepted = CheckReferenceAnnotation(markupable.Get());
      SetMarkupableReference(markupable.Get());
      // An annotation as reference needs no context, so one left from an earlier geometry pick is
      // dropped.
      SetMarkupableContext(nullptr);
      return;
    }
    // 5.
    KovITPS_var tps(_annotation);
    KovBaseUnknown* found = nullptr;
    if (FAILED(_leaderBuilder->CanCreateDimensionVisu(path, tps.Get(), 1, &found)) || !found)
      return;
    // The context variable takes its own reference, after which the one that came with `found` is
    // given back. If the object does not answer the interface, the context is null and the pick is
    // refused.
    KovITPSMarkupableContext_var context(found);
    found->Release();
    SetMarkupableContext(context.Get());
    accepted = !!context;
  }();
  // 6.
  if (!accepted) {
    // The viewer is looked up at the first refusal and reused afterwards. No reference is counted
    // for it, so the destructor merely clears the pointer.
    if (!_cursorViewer) {
      KovFrmLayout* layout = KovFrmLayout::GetCurrentLayout();
      KovFrmWindow* window = layout ? layout->GetCurrentWindow() : nullptr;
      _cursorViewer = window ? window->GetViewer() : nullptr;
    }
    if (_cursorViewer) _cursorViewer->SetCursor(0);
  }
  return accepted ? 1 : 0;
}

bool KovTPSCmdAddLeader::CheckReferenceAnnotation(KovIDrwMarkupable* markupable) {
  // 1.
  if (!_annotation || !_annotationView || !markupable) return false;
  // 2.
  KovITPS_var candidate(markupable);
  KovIPyxDrawable_var drawable(markupable);
  if (!candidate || !drawable) return false;
  KovVar<KovITTRS> own = FirstTTRS(_annotation);
  KovVar<KovITTRS> theirs = FirstTTRS(candidate.Get());
  // Either both annotations have a toleranced surface or neither has. When both do, it must be the
  // same object; two annotations without one pass.
  if (!!own != !!theirs) return false;
  if (own && !SameObject(own.Get(), theirs.Get())) return false;
  // 3.
  KovBaseUnknown* view = nullptr;
  drawable->GetDftView(&view);
  const bool sameView = SameObject(view, _annotationView);
  kovlib::ReleaseAndClear(view);
  if (!sameView) return false;
  // 4.
  drawable->GetZ(_referenceZ);
  // With the annotation at depth 10 and the reference at 12, the difference of 2 exceeds the
  // length tolerance, and PropagateZToSlaves later moves the slaves to 12. Both members are
  // written before the remaining tests, so they describe the last candidate that came this far.
  _zDiffers = std::abs(_annotationZ - _referenceZ) > KovGetDefaultTolerance().GetLength();
  // 5.
  if (SameObject(drawable.Get(), _annotation)) return false;
  if (IsAssociativeAncestor(drawable.Get())) return false;
  // 6.
  KovVar<KovBaseUnknown> father = kovlib::AssociativeFather(_annotation);
  // An annotation that already has a father accepts only that father as its reference; without
  // one, a candidate that passed the tests above is accepted.
  if (father) return SameObject(father.Get(), drawable.Get());
  return true;
}

bool KovTPSCmdAddLeader::IsAssociativeAncestor(KovBaseUnknown* candidate) {
  const kovlib::Ancestry ancestry = kovlib::AncestryOf(candidate, _annotation);
  if (ancestry == kovlib::Ancestry::Cycle) KOV_CHECK_D(false, "associative fathers make a cycle");
  // A cycle counts as a relation too, so such a candidate is refused after being reported.
  return ancestry != kovlib::Ancestry::None;
}

// ---- the depth of the slaves ---------------------------------------------------------------

void KovTPSCmdAddLeader::ForgetMovedSlaves() {
  // Each entry holds a reference taken in PropagateZToSlaves, which clearing the container would
  // not give back.
  for (auto& [slave, z] : _movedSlaves) slave->Release();
  _movedSlaves.clear();
}

void KovTPSCmdAddLeader::RestoreSlaveDepths() {
  // The depths are written back while the references still keep the slaves alive. The record is
  // empty afterwards, so a second call changes nothing.
  for (auto& [slave, z] : _movedSlaves) slave->SetZ(z);
  ForgetMovedSlaves();
}

int KovTPSCmdAddLeader::PropagateZToSlaves() {
  // Dropped even when nothing will be moved, so that RestoreSlaveDepths cannot bring back depths
  // recorded for an earlier pair.
  ForgetMovedSlaves();
  // 1.
  if (!_annotation || !_zDiffers) return 0;
  KovITPSSlaveAnnotations_var master(_annotation);
  KovITPSList* slaves = nullptr;
  if (!master || FAILED(master->GetSlaves(&slaves)) || !slaves) return 0;
  // 2.
  int count = 0;
  slaves->GetCount(&count);
  for (KovVar<KovITPS> slave : kovlib::Items(slaves)) {
    if (KovIPyxDrawable_var drawable{slave.Get()}) {
      double before = 0.0;
      drawable->GetZ(before);
      // With a reference depth of 12, a slave at 10 is recorded with its old depth, while one
      // already at 12 is not; both are then set to 12. The extra reference keeps a recorded slave
      // alive after the loop.
      if (std::abs(before - _referenceZ) > KovGetDefaultTolerance().GetLength()) {
        drawable->AddRef();
        _movedSlaves.emplace_back(drawable.Get(), before);
      }
      drawable->SetZ(_referenceZ);
    }
    if (KovITPSAssociativeVisu_var visu{slave.Get()}) {
      // The link surface is cleared and the flag raised before Update, so that the update already
      // runs with both.
      visu->SetLinkTTRS(nullptr);
      visu->SetUpdateFlag(1);
      visu->Update();
    }
    if (KovIDrwProperties_var properties{slave.Get()}) properties->UpdateProperties();
  }
  slaves->Release();
  // 3. Only the slaves whose depth changed are reported.
  (void)count;
  return static_cast<int>(_movedSlaves.size());
}

void KovTPSCmdAddLeader::WarnZSlavesModified(int count) {
  // Takes the number PropagateZToSlaves returns: 0 shows nothing, 1 the singular text, 2 or more
  // the plural one.
  if (count <= 0) return;
  KovApplicationFrame* frame = KovApplicationFrame::GetFrame();
  KovDialog* main = frame ? frame->GetMainWindow() : nullptr;
  auto* notice = new KovDlgNotify(main, "information", kInformationStyle);
  if (!KOV_CHECK_PTR(notice)) return;
  notice->DisplayBlocked(
      KovMsgCatalog::BuildMessage(kCatalog,
                                  count == 1 ? "MessageZSlaveModified" : "MessageZSlavesModified"),
      KovMsgCatalog::BuildMessage(kCatalog, "HeaderZSlaveModified"));
  notice->RequestDelayedDestruction();
}

// ---- repeat mode ---------------------------------------------------------------------------

HRESULT KovTPSCmdAddLeader::SetRepeatMode() {
  // BuildLinkGraph reads this flag once, when it chooses the target of its last transition. It
  // must therefore be set before the graph is built for the command to return to the annotation
  // pick.
  _repeatMode = 1;
  SetBehavior(kRepeatCommandBehavior);
  // The agent exists only once the graph has been started, so it may still be null here.
  if (_annotationAgent) _annotationAgent->SetBehavior(kRepeatAgentBehavior);
  return S_OK;
}
