// The add-leader command's hooks: which annotation receives a leader, what its end may be tied to,
// where the end goes on it (an intersection of the pick, an attachment point, a dimension line's
// point, a hot point) and the link made there. The leader end symbol of a drafting style too.
#include "KovHoxAddLeaderCmd.h"

#include <cmath>

#include "KovApplicationFrame.h"
#include "KovDbcLoadToolbox.h"
#include "KovDbcSnapToolbox.h"
#include "KovDbiAssemblyToolbox.h"
#include "KovDbuEditorToolbox.h"
#include "KovDftVisPropertiesToolbox.h"
#include "KovDialog.h"
#include "KovDibTolerances.h"
#include "KovDlgNotify.h"
#include "KovDrwAnnotationServices.h"
#include "KovDuiAssocInfosHotPoint.h"
#include "KovGraphicElementIntersection.h"
#include "KovHoxAddLeaderPathElementAgent.h"
#include "KovHoxAssociativity.h"
#include "KovHoxLists.h"
#include "KovHoxPicks.h"
#include "KovHoxReferences.h"
#include "KovHoxRegistration.h"
#include "KovHoxResources.h"
#include "KovIDftAnnotation.h"
#include "KovIDftDatumTarget.h"
#include "KovIDftStyle.h"
#include "KovIDrwAnnotationComponent.h"
#include "KovIDrwAnnotationEditor.h"
#include "KovIDrwDimDimension.h"
#include "KovIDrwEltWithLeader.h"
#include "KovIDrwLeader.h"
#include "KovIDrwMarkupable.h"
#include "KovIDrwProperties.h"
#include "KovIDrwText.h"
#include "KovIPyxAnnotationServices.h"
#include "KovIPyxDrawable.h"
#include "KovIPyxSetServices.h"
#include "KovITPS.h"
#include "KovITPSAssociativeVisu.h"
#include "KovITPSAttachmentPointsBuilder.h"
#include "KovITPSComponent.h"
#include "KovITPSContextServices.h"
#include "KovITPSDefaultAnnotation.h"
#include "KovITPSLeaderBuilder.h"
#include "KovITPSMarkupableContext.h"
#include "KovITPSModificationAccess.h"
#include "KovITPSPositionLinkServices.h"
#include "KovITPSSlaveAnnotations.h"
#include "KovITPSTTRSServices.h"
#include "KovITTRS.h"
#include "KovListValKovString.h"
#include "KovMathPlane.h"
#include "KovMathSetOfPoints.h"
#include "KovMsgCatalog.h"
#include "KovSettingRepository.h"
#include "KovTPSCheck.h"
#include "KovTPSLists.h"
#include "KovTPSTTRSAgent.h"
#include "KovTPSUIResourcesServices.h"

// Leads a picked annotation to a new leader whose end is tied to another element. An accepted pick
// is kept in _annotation with its view path, CreateLeader stores the leader it makes in
// _newLeader, CheckAssocElement stores what the end may be tied to in _reference, and
// ComputeLeaderAnchor finds the point and creates the link. Each step relies on the members filled
// by the ones before it, so their order matters. Anchors are worked out in the part's frame, and
// _partToContext converts between that frame and the displayed context.
KOV_IMPLEMENT_CLASS(KovHoxAddLeaderCmd, KovDbcAddLeaderCmd)

KovBaseUnknown* fctCreateKovHoxAddLeaderCmd(void*) {
  return new KovHoxAddLeaderCmd();
}
KOV_COMMAND_ENTRY(CmdHoxAddLeader, KovHoxAddLeaderCmd);

using kovlib::ReleaseAndClear;

namespace {
using kovlib::FirstTTRS;
constexpr unsigned int kAssocFlags = 528;
constexpr KovDlgEngBehavior kAssocBehavior = 0x809030;
constexpr unsigned int kRefFlags = 8;
constexpr KovDlgEngBehavior kRefBehavior = 0x800800;
constexpr KovDlgEngBehavior kRefAutoBehavior = 0x800810;
constexpr unsigned int kAttachmentPointsOnly = 0x8000;
constexpr unsigned int kInformationStyle = 0x4040200;
constexpr int kDatumTargetSymbol = 20;

// The picked object, past the intersection of a pick at a point.
KovBaseUnknown* Leaf(KovPathElement* path) {
  return kovlib::PickedLeaf(path);
}

// Walks the path from its start and returns the first intersection, which the path still owns. A
// null path or one without an intersection gives null, and callers then look for the point in
// another way.
KovGraphicElementIntersection* IntersectionOf(KovPathElement* path) {
  for (int i = 0; path && i < path->GetSize(); ++i)
    if (auto* hit = dynamic_cast<KovGraphicElementIntersection*>((*path)[i])) return hit;
  return nullptr;
}

KovBaseUnknown_var DftViewOf(KovBaseUnknown* object) {
  KovBaseUnknown_var view;
  KovIPyxDrawable_var drawable(object);
  if (drawable) drawable->GetDftView(view.Out());
  return view;
}

// Compares the elements by pointer, position by position. Two null paths do not count as the same,
// so a pick never matches while no path has been accepted yet.
bool SamePath(KovPathElement* a, KovPathElement* b) {
  if (!a || !b || a->GetSize() != b->GetSize()) return false;
  for (int i = 0; i < a->GetSize(); ++i)
    if ((*a)[i] != (*b)[i]) return false;
  return true;
}

// The second of the three points of a dimension's line (zero without a line).
KovMathPoint2D DimensionLinePoint(KovIDrwDimDimension* dimension) {
  KovMathPoint2D first, second, value;
  KovIDrwDimDimLine* line = nullptr;
  if (SUCCEEDED(dimension->GetDimLine(&line)) && line) line->GetLinePoints(first, second, value);
  ReleaseAndClear(line);
  return second;
}
}  // namespace

HRESULT KovHoxAddLeaderCmd::GetStyleLeaderSymbol(const KovUnicodeString& styleType, int& symbol) {
  // When the style or its attribute cannot be read, symbol keeps the caller's value. CreateLeader
  // relies on this by setting it to -1 beforehand.
  if (styleType.GetLengthInChar() == 0) return E_FAIL;
  KovIDftStyle* style = nullptr;
  if (FAILED(KovDrwAnnotationServices::GetCurrentStyle(styleType, style)) || !style) {
    // A failed call may still have filled the pointer, so it is released on this path too.
    if (style) style->Release();
    return E_FAIL;
  }
  KovUnicodeString value;
  HRESULT hr = E_FAIL;
  if (SUCCEEDED(style->GetAttribute(KovUnicodeString("Leader.Symbol"), value, 1)))
    hr = GetSymbolTypeFromStandardEnum(value, symbol);
  style->Release();
  return hr;
}

// ---- construction
// ----------------------------------------------------------------------------------

KovHoxAddLeaderCmd::KovHoxAddLeaderCmd()
    : KovDbcAddLeaderCmd("KovHoxAddLeaderCmd", nullptr, KovCommandModeExclusive) {
  TakeServices();
}

KovHoxAddLeaderCmd::KovHoxAddLeaderCmd(KovBaseUnknown* annotation, KovBaseUnknown* leader,
                                       int pointIndex, KovCommandMode mode)
    : KovDbcAddLeaderCmd("KovHoxAddLeaderCmd", nullptr, mode) {
  _leaderPointIndex = pointIndex;
  // A constructor cannot return a failure, so the command asks for its own destruction and leaves
  // before it takes any service.
  if (!KOV_CHECK_PTR(annotation) || !KOV_CHECK_PTR(leader)) {
    RequestDelayedDestruction();
    return;
  }
  _annotation = annotation->GetImpl(0);
  _menuLeader = leader;
  TakeServices();
}

// A service that cannot be had is not an error here. Its member is tested where it is used, and
// the step that needs it then refuses or skips its work.
void KovHoxAddLeaderCmd::TakeServices() {
  _contextServices = kovlib::Instantiate<KovITPSContextServices>(KovTPSComponent_ContextServices);
  if (FAILED(KovPyxInstantiateComponent(KovPyxComponent_SetServices, IID_KovIPyxSetServices,
                                        reinterpret_cast<void**>(&_setServices))))
    _setServices = nullptr;
  _leaderBuilder = kovlib::Instantiate<KovITPSLeaderBuilder>(KovTPSComponent_LeaderBuilder);
  _uiServices = KovTPSUIResourcesServices::GetEditorUIServices();
}

KovHoxAddLeaderCmd::~KovHoxAddLeaderCmd() {
  ReleaseAndClear(_contextServices);
  ReleaseAndClear(_setServices);
  ReleaseAndClear(_leaderBuilder);
  // The UI services are given back through the class that handed them out, not by a Release as for
  // the other three.
  if (_uiServices) KovTPSUIResourcesServices::FreeEditorUIServices(_uiServices);
  _uiServices = nullptr;
}

KOV_RESOURCE_CHAIN(KovHoxAddLeaderCmd)

// ---- agents
// ------------------------------------------------------------------------------------------

void KovHoxAddLeaderCmd::CreateRefElemAgents() {
  // Both agents pick the annotation that gets the leader. They share their flags but differ in the
  // interface they filter on and in one behaviour bit: 0x800800 here against 0x800810 for the
  // automatic one.
  _refElemAgent =
      new KovPathElementAgentForPyx("RefElemAgt", "KovIDrwEltWithLeader", kRefFlags, kRefBehavior);
  _refAutoElemAgent = new KovPathElementAgentForPyx("RefAutoElemAgt", "KovIPyxCapture", kRefFlags,
                                                    kRefAutoBehavior);
}

void KovHoxAddLeaderCmd::CreateAssocElemAgent() {
  _assocElemAgent = new KovHoxAddLeaderPathElementAgent("AssocElemAgt", "KovIDrwMarkupable",
                                                        kAssocFlags, kAssocBehavior);
  if (!KOV_CHECK_PTR(_assocElemAgent)) return;
  // The accepted types are added in the order in which the TTRS agent lists them, counted from 1,
  // and the measurable type comes last. If the list cannot be had, the agent still accepts
  // markupable and measurable elements.
  KovListValKovString types;
  if (SUCCEEDED(KovTPSTTRSAgent::ObtainOrderedTypeList(types)))
    for (int i = 1; i <= types.Size(); ++i)
      _assocElemAgent->AddElementType(types[i].CastToCharPtr());
  _assocElemAgent->AddElementType("KovIMeasurable");
}

// ---- the annotation
// ----------------------------------------------------------------------------------

bool KovHoxAddLeaderCmd::AcceptsAnnotation(KovPathElement* path) {
  KovBaseUnknown* candidate = Leaf(path);
  if (!candidate) return false;
  // 1. It takes one more leader.
  KovIDrwAnnotationEditor_var editor(candidate);
  // The menu leader goes into the question, so the annotation answers for a branch on that leader
  // when there is one and for a leader of its own otherwise.
  if (!KOV_CHECK_PTR(editor.Get()) || !editor->CanAddLeader(_menuLeader.Get(), 0)) return false;
  // 2. The editing context accepts it.
  if (!_contextServices || !_setServices || _contextServices->CheckUIActiveObject(path) < 0)
    return false;
  // 3. It may be changed.
  KovITPSModificationAccess_var access(candidate);
  if (!KOV_CHECK_PTR(access.Get()) || !access->IsModifiable()) return false;
  // 4. No automatic default annotation.
  KovITPSDefaultAnnotation_var automatic(candidate);
  // The mode starts at -1, so an annotation without the default-annotation interface passes. Only
  // mode 1 is refused.
  int mode = -1;
  if (automatic) automatic->GetMode(mode);
  return mode != 1;
}

unsigned char KovHoxAddLeaderCmd::CheckRefElement(void*) {
  if (!_refElemAgent) return 0;
  return AcceptsAnnotation(_refElemAgent->GetValue()) ? 1 : 0;
}

unsigned char KovHoxAddLeaderCmd::OnRefAutoElemSelected(void*) {
  // The earlier choice is dropped before the new pick is tested, so a refused pick leaves no
  // annotation behind for the later steps to work on.
  _annotation = KovBaseUnknown_var();
  _annotationPath = KovPathElement_var();
  if (!_refAutoElemAgent) return 0;
  KovPathElement* path = _refAutoElemAgent->GetValue();
  // This handler applies the acceptance test itself, whereas OnReferenceElementSelected only
  // checks that there is a picked object.
  if (!AcceptsAnnotation(path)) return 0;
  _annotation = Leaf(path);
  _annotationPath = path;
  _viewPath.Attach(_refAutoElemAgent->GetAssociatedFactoryPath("KovIDibView"));
  return 1;
}

unsigned char KovHoxAddLeaderCmd::OnReferenceElementSelected(void*) {
  _annotation = KovBaseUnknown_var();
  _annotationPath = KovPathElement_var();
  KovPathElement* path = _refElemAgent ? _refElemAgent->GetValue() : nullptr;
  if (!KOV_CHECK_PTR(path) || !KOV_CHECK_PTR(Leaf(path))) return 0;
  _annotation = Leaf(path);
  _annotationPath = path;
  _viewPath.Attach(_refElemAgent->GetAssociatedFactoryPath("KovIDibView"));
  // The transformation is reset first, so the one of an earlier annotation cannot survive if the
  // call below writes nothing.
  _partToContext = KovMathTransformation();
  KovDbiAssemblyToolbox::GetMechPartToContextTransfo(path, _partToContext);
  // The agents are emptied only now, after the path, the view path and the transformation have
  // been taken from the pick.
  _refElemAgent->InitializeAcquisition();
  if (_refAutoElemAgent) _refAutoElemAgent->InitializeAcquisition();
  if (KovIDrwText_var(_annotation.Get()) && _assocElemAgent) {
    // This applies to text annotations only. The value starts as 1, so without the repository or
    // the setting a text's leader is limited to attachment points; a stored value other than 1
    // lifts the limit.
    unsigned char onlyAttachmentPoints = 1;
    if (KovSysSettingRepository* settings = KovSysSettingRepository::GetRepository("KovTPSEditor"))
      settings->ReadAttr("DrwTextOnAttachmentPtsOnly", &onlyAttachmentPoints, 1);
    if (onlyAttachmentPoints == 1) {
      // The bit is added to the agent's current behaviour, which keeps its other bits.
      _assocElemAgent->SetDbcEngBehavior(_assocElemAgent->GetDbcEngBehavior() |
                                         kAttachmentPointsOnly);
      _assocElemAgent->SetAssocRefType(0);
    }
  }
  return 1;
}

// ---- the new leader
// ------------------------------------------------------------------------------------

bool KovHoxAddLeaderCmd::CreateLeader(KovMathPoint2D& anchor) {
  if (!KOV_CHECK_PTR(_annotation.Get()) || !KOV_CHECK_PTR(_uiServices) ||
      !KOV_CHECK_PTR(_leaderBuilder))
    return false;
  KovIPyxDrawable_var drawable(_annotation.Get());
  if (!KOV_CHECK_PTR(drawable.Get())) return false;
  KovBaseUnknown_var drafting, view;
  drawable->GetDftAnnotation(drafting.Out());
  drawable->GetDftView(view.Out());
  KovIDftAnnotation_var dft(drafting.Get());
  if (!KOV_CHECK_PTR(dft.Get())) return false;
  // The anchor is snapped before the leader is made, and since it is a reference the caller gets
  // the snapped point back as well.
  KovDbcSnapToolbox::SnapOnGridIfNeeded(anchor, 3, 0, _viewPath.Get());
  // With a menu leader, the new one branches off at the given point of it and the builder returns
  // it directly. Without one, a separate leader is added to the annotation and has to be looked up
  // afterwards.
  if (_menuLeader) {
    KovBaseUnknown_var made;
    if (FAILED(_leaderBuilder->AddLeaderAtLeaderPoint(dft.Get(), _menuLeader.Get(),
                                                      _leaderPointIndex, anchor, made.Out())))
      return false;
    _newLeader = KovISpecObject_var(made.Get());
  } else {
    // When the style gives no symbol, -1 is what the builder receives.
    int symbol = -1;
    GetStyleLeaderSymbol(KovUnicodeString("Text"), symbol);
    if (FAILED(_leaderBuilder->AddLeader(dft.Get(), anchor, symbol))) return false;
    KovIDrwEltWithLeader_var withLeaders(drafting.Get());
    // AddLeader does not return what it made, so the annotation's last leader is taken as the new
    // one. Leaders are counted from 1: with three of them, GetLeader(3) gives the last.
    int count = 0;
    KovVar<KovIDrwLeader> last;
    if (withLeaders && SUCCEEDED(withLeaders->GetLeaderCount(count)))
      withLeaders->GetLeader(count, last.Out());
    _newLeader = KovISpecObject_var(last.Get());
  }
  // The link is cleared before the update, as it is before each visualisation update in this
  // command. The properties are refreshed last, when the drawing already contains the leader.
  if (KovITPSAssociativeVisu_var visu{_annotation.Get()}) visu->SetLinkTTRS(nullptr);
  if (KovISpecObject_var spec{_annotation.Get()}) spec->MarkModified();
  if (KovITPSAssociativeVisu_var visu{_annotation.Get()}) visu->Update();
  if (KovIDrwProperties_var properties{_annotation.Get()}) properties->UpdateProperties();
  // The lookup of the new leader can fail although the builder succeeded. The result therefore
  // depends on whether a leader is really held, since the linking step needs it.
  return _newLeader.Get() != nullptr;
}

unsigned char KovHoxAddLeaderCmd::CreateLeaderOnElement(void*) {
  // A failure here is only reported. The selection is a matter of display, and the leader is made
  // all the same.
  if (FAILED(KovDbuEditorToolbox::PutElemInEditorSO(_annotationPath.Get(), 2, 1)))
    KOV_CHECK_D(false, "the annotation is not in the selected set");
  KovMathPoint2D anchor;
  // The new leader starts where the existing geometry is: at the menu leader's chosen point, or
  // else at the annotation's first anchor point. Its real end is set later by ComputeLeaderAnchor.
  if (KovIDrwLeader_var menuLeader{_menuLeader.Get()}) {
    menuLeader->GetPoint(_leaderPointIndex, anchor);
  } else {
    KovIPyxDrawable_var drawable(_annotation.Get());
    KovBaseUnknown_var drafting;
    if (drawable) drawable->GetDftAnnotation(drafting.Out());
    KovIDrwEltWithLeader_var withLeaders(drafting.Get());
    if (withLeaders) withLeaders->GetAnchorPoint(1, anchor);
  }
  CreateLeader(anchor);
  KovDftVisPropertiesToolbox::SetPickMode(_annotation.Get(), 0, 1);
  return 1;
}

unsigned char KovHoxAddLeaderCmd::CreateLeaderOnAutoElement(void*) {
  if (!KOV_CHECK_PTR(_refAutoElemAgent) || !KOV_CHECK_PTR(_contextServices)) return 0;
  // The automatic case has no starting point to offer, so the leader is made at the 2D origin for
  // the time being and gets its real end once an element is chosen.
  KovMathPoint2D origin(0.0, 0.0);
  CreateLeader(origin);
  _contextServices->HighlightObject(_annotation.Get(), 0);
  _refAutoElemAgent->InitializeAcquisition();
  return 1;
}

// ---- the leader's end
// --------------------------------------------------------------------------------

bool KovHoxAddLeaderCmd::CheckMarkupableReference(KovIDrwMarkupable* markupable) {
  // 1. Only a drawable annotation ends another's leader.
  KovIPyxDrawable_var candidate(markupable);
  if (!candidate) return false;
  KovBaseUnknown* candidateObject = candidate->GetImpl(0);
  // 2. The same surface, or none for both.
  KovVar<KovITTRS> mine = FirstTTRS(_annotation.Get());
  KovVar<KovITTRS> theirs = FirstTTRS(candidateObject);
  if ((mine || theirs) && !KovComCmp(mine.Get(), theirs.Get())) return false;
  // 3. The same 2D view.
  KovBaseUnknown_var myView = DftViewOf(_annotation.Get());
  KovBaseUnknown_var theirView = DftViewOf(candidateObject);
  // An annotation without a view of its own cannot be compared, so its candidates are refused.
  if (!myView || !KovComCmp(myView.Get(), theirView.Get())) return false;
  // 4. Not itself, nor placed relative to it. A cycle in the fathers counts as an ancestor.
  if (KovComCmp(candidateObject, _annotation.Get())) return false;
  // If the candidate already hangs on this annotation, directly or through others, a link back to
  // it would close a loop in which each position depends on the other.
  if (kovlib::AncestryOf(candidateObject, _annotation.Get()) != kovlib::Ancestry::None)
    return false;
  // 5. Its own father, when it has one, is the only annotation it may point at.
  KovBaseUnknown_var own = kovlib::AssociativeFather(_annotation.Get());
  // Without a father, any candidate that passed the four tests above will do.
  if (!own) return true;
  return KovComCmp(own.Get(), candidateObject);
}

unsigned char KovHoxAddLeaderCmd::CheckAssocElement(void*) {
  if (!KOV_CHECK_PTR(_leaderBuilder) || !KOV_CHECK_PTR(_assocElemAgent) ||
      !KOV_CHECK_PTR(_annotation.Get()))
    return 0;
  KovPathElement* path = _assocElemAgent->GetValue();
  if (!KOV_CHECK_PTR(path)) return 0;
  if (SamePath(path, _acceptedPath.Get())) return 1;
  _reference = KovBaseUnknown_var();
  // An annotation anywhere in the path takes precedence over geometry. When it fails its tests the
  // pick is refused outright, and the geometry in the same path is not tried instead.
  KovVar<KovIDrwMarkupable> markupable = path->Search<KovIDrwMarkupable>();
  if (markupable) {
    if (!CheckMarkupableReference(markupable.Get())) return 0;
    _reference = markupable.Get();
    _acceptedPath = path;
    return 1;
  }
  KovITPS_var annotation(_annotation.Get());
  KovBaseUnknown_var object;
  _leaderBuilder->CanCreateDimensionVisu(path, annotation.Get(), 1, object.Out());
  // No object could be made for this geometry. The pick is still accepted when its data can be
  // loaded, but _reference stays null, and ComputeLeaderAnchor refuses to go on in that state.
  if (!object) return KovDbcLoadToolbox::IsLoadModeAvailable(path, 2) == 1 ? 1 : 0;
  KovITPSMarkupableContext_var context(object.Get());
  if (!KOV_CHECK_PTR(context.Get())) return 0;
  _reference = context.Get();
  _acceptedPath = path;
  return 1;
}

// ---- where the end goes
// --------------------------------------------------------------------------

bool KovHoxAddLeaderCmd::AnnotationPlane(KovMathPlane& plane) {
  KovIPyxDrawable_var drawable(_annotation.Get());
  if (!drawable) return false;
  // GetPlane hands over a plane that the caller must delete, so it is copied first. On failure the
  // caller's plane is left untouched.
  KovMathPlane* own = nullptr;
  if (FAILED(drawable->GetPlane(&own)) || !own) return false;
  plane = *own;
  delete own;
  return true;
}

bool KovHoxAddLeaderCmd::ComputeAttachmentPoint(KovBaseUnknown* object, const KovMathPlane& plane,
                                                KovMathPoint& point) {
  // The builder projects its work on the given plane's terms and may offer several points; the
  // first one is used. The caller's point is meaningful only when this returns true.
  auto* builder =
      kovlib::Instantiate<KovITPSAttachmentPointsBuilder>(KovTPSComponent_AttachmentPointsBuilder);
  if (!builder) return false;
  bool found = false;
  builder->SetRGE(object);
  // The cast is there because SetReference takes a pointer to a non-const plane. The plane has to
  // stay alive until Compute has run.
  builder->SetReference(const_cast<KovMathPlane*>(&plane));
  KovMathSetOfPoints* points = nullptr;
  if (SUCCEEDED(builder->Compute()) && SUCCEEDED(builder->GetPoints(&points)) && points &&
      points->GetNumberOfPoints() > 0)
    found = SUCCEEDED(points->GetPoint(0, point));
  delete points;
  builder->Release();
  return found;
}

bool KovHoxAddLeaderCmd::ComputeElementAttachmentPoint(KovPathElement* path, KovMathPoint& point) {
  KovBaseUnknown* leaf = Leaf(path);
  if (!leaf) return false;
  KovIPyxAnnotationServices* annotationServices = nullptr;
  KovPyxInstantiateComponentBase(KovPyxComponent_AnnotationServices, IID_KovIPyxAnnotationServices,
                                 reinterpret_cast<void**>(&annotationServices));
  const bool geometric = annotationServices && annotationServices->CheckGeometricElement(leaf);
  ReleaseAndClear(annotationServices);
  // Only geometry has attachment points to compute here. For anything else the caller falls back
  // on its own default.
  if (!geometric) return false;
  KovMathPlane plane;
  if (!AnnotationPlane(plane)) return false;
  bool found = false;
  // The first RGE of the picked geometry, else the surface the end is tied to.
  if (auto* ttrsServices = kovlib::Instantiate<KovITPSTTRSServices>(KovTPSComponent_TTRSServices)) {
    KovIUnknownList* rges = nullptr;
    int count = 0;
    if (SUCCEEDED(ttrsServices->GetRGEsOfTTRSPath(leaf, 0, &rges, 0, 0)) && rges &&
        SUCCEEDED(rges->GetCount(&count)) && count > 0) {
      IUnknown* item = nullptr;
      KovBaseUnknown_var first;
      if (SUCCEEDED(rges->GetItem(0, &item))) first.Attach(dynamic_cast<KovBaseUnknown*>(item));
      if (first) found = ComputeAttachmentPoint(first.Get(), plane, point);
    }
    ReleaseAndClear(rges);
    ReleaseAndClear(ttrsServices);
  }
  // The reference's surface is tried whenever the first attempt gave no point: without services,
  // without an RGE, or with an RGE that yields none.
  if (found) return true;
  if (KovITTRS_var ttrs{_reference.Get()}) return ComputeAttachmentPoint(ttrs.Get(), plane, point);
  return false;
}

unsigned char KovHoxAddLeaderCmd::ComputeLeaderAnchor(void*) {
  // Everything needed is checked before the agent is emptied or the annotation changed. A null
  // _reference here means that the pick was accepted but has nothing to link to yet.
  if (!KOV_CHECK_PTR(_assocElemAgent) || !KOV_CHECK_PTR(_annotation.Get()) ||
      !KOV_CHECK_PTR(_leaderBuilder) || !KOV_CHECK_PTR(_uiServices) ||
      !KOV_CHECK_PTR(_contextServices) || !KOV_CHECK_PTR(_reference.Get()))
    return 0;
  // 1.
  KovPathElement* path = _assocElemAgent->GetValue();
  if (!KOV_CHECK_PTR(path)) return 0;
  // 2. Both anchors are kept in the part's frame: the pick's point was shown in the context.
  KovMathPoint anchor3D;
  if (KovGraphicElementIntersection* hit = IntersectionOf(path)) {
    // The inverse brings the pick from the context back into the part. For a part shifted by 100
    // along x, a pick at x = 130 becomes x = 30.
    anchor3D = _partToContext.Inverse() * hit->GetPoint();
  } else if (!ComputeElementAttachmentPoint(path, anchor3D)) {
    // With neither an intersection nor an attachment point, the anchor is the default point. A
    // dimension or a hot point can still replace it further down.
    anchor3D = KovMathPoint();
  }
  // 3.
  int projection = 0;
  _assocElemAgent->GetProjectModFromSel(projection);
  // Only mode 2 is passed on; any other value, such as 1, becomes 0.
  _projectionMode = projection == 2 ? 2 : 0;
  KovBaseUnknown_var infos(_assocElemAgent->GetAssociativityInfos());
  KovBaseUnknown_var feature;
  _assocElemAgent->GetSelectedFeature(feature.Out());
  // The path, the projection mode, the associativity data and the feature have all been read by
  // now. Emptying the agent earlier would lose them.
  _assocElemAgent->InitializeAcquisition();
  if (!KOV_CHECK_PTR(feature.Get())) return 0;
  _selectedFeatures.push_back(feature);
  // 4.
  KovMathPlane plane;
  if (!KOV_CHECK(AnnotationPlane(plane))) return 0;
  // The link takes a 2D anchor, so the part-frame point is expressed in the annotation's plane and
  // only then snapped to the grid.
  KovMathPoint2D anchor = _uiServices->Translate3DTo2DPoint(anchor3D, plane);
  KovDbcSnapToolbox::SnapOnGridIfNeeded(anchor, 3, 0, _viewPath.Get());
  KovIPyxDrawable_var drawable(_annotation.Get());
  // 5. A roughness symbol added to from the dictionary starts afresh, level.
  if (!_menuLeader && KovITPSRoughness_var(_annotation.Get()) && drawable) {
    _leaderBuilder->DetachAnnotation(drawable.Get());
    _leaderBuilder->ResetAnnotation(drawable.Get());
    KovBaseUnknown_var drafting;
    drawable->GetDftAnnotation(drafting.Out());
    if (KovIDrwAnnotationComponent_var component{drafting.Get()}) component->SetAngle(0.0);
  }
  // 6.
  KovIDftLeader_var leader(_newLeader.Get());
  if (!KOV_CHECK_PTR(leader.Get())) return 0;
  // 7.
  int moved = 0;
  auto* links =
      kovlib::Instantiate<KovITPSPositionLinkServices>(KovTPSComponent_PositionLinkServices);
  KovITPS_var annotation(_annotation.Get());
  if (links && annotation) {
    int onDimension = 0;
    // The sources of the anchor rank from weak to strong: the point computed above, then a
    // dimension line's point, then a hot point. A hot point on a dimension therefore sets the
    // anchor while onDimension stays 1.
    if (KovIDrwDimDimension_var dimension{feature.Get()}) {
      anchor = DimensionLinePoint(dimension.Get());
      onDimension = 1;
    }
    if (auto* hotPoint = dynamic_cast<KovDuiAssocInfosHotPoint*>(infos.Get())) {
      anchor = hotPoint->GetHotPointInFactoryView();
      if (KovIDftDatumTarget_var(feature.Get()) && KovITPSText_var(_annotation.Get()))
        leader->SetSymbol(kDatumTargetSymbol);
    }
    // The reference is either a geometry context or an annotation. Each branch passes its own kind
    // and null for the other, and the dimension flag matters only for an annotation.
    if (KovITPSMarkupableContext_var context{_reference.Get()}) {
      links->CreateLinkToReference(annotation.Get(), &anchor, _projectionMode, nullptr,
                                   context.Get(), leader.Get(), 0, 1);
    } else if (KovIDrwMarkupable_var markupable{_reference.Get()}) {
      // The number of moved slaves is kept for the notice, which is shown only after the link, the
      // drawing and the properties are up to date.
      moved = AlignSlavesZ();
      links->CreateLinkToReference(annotation.Get(), &anchor, _projectionMode, markupable.Get(),
                                   nullptr, leader.Get(), onDimension, 1);
    }
  }
  ReleaseAndClear(links);
  // 8.
  RefreshVisualisation();
  // 9.
  FinishPositionAnnotationWithLeader();
  if (KovIDrwProperties_var properties{_annotation.Get()}) properties->UpdateProperties();
  // 10.
  WarnZSlavesModified(moved);
  _contextServices->HighlightObject(_annotation.Get(), 0);
  return 1;
}

void KovHoxAddLeaderCmd::RefreshVisualisation() {
  KovITPSAssociativeVisu_var visu(_annotation.Get());
  if (!visu) return;
  // The link is cleared and the update flag set first, so that the Update which follows works from
  // the new link and not from what was held before.
  visu->SetLinkTTRS(nullptr);
  visu->SetUpdateFlag(1);
  visu->Update();
}

// ---- depth of chained annotations
// ----------------------------------------------------------------

int KovHoxAddLeaderCmd::AlignSlavesZ() {
  KovIPyxDrawable_var mine(_annotation.Get());
  KovIPyxDrawable_var theirs(_reference.Get());
  if (!KOV_CHECK_PTR(mine.Get()) || !KOV_CHECK_PTR(theirs.Get())) return 0;
  if (!KovIDrwMarkupable_var(_reference.Get())) return 0;
  double myZ = 0.0, theirZ = 0.0;
  mine->GetZ(myZ);
  theirs->GetZ(theirZ);
  // Depths closer than the tolerance count as equal; no slave is touched and no notice follows.
  if (std::abs(myZ - theirZ) < KovDibTolerances::GetTolerance(1)) return 0;
  KovITPSSlaveAnnotations_var slaves(_annotation.Get());
  if (!KOV_CHECK_PTR(slaves.Get())) return 0;
  KovITPSList* list = nullptr;
  if (FAILED(slaves->GetSlaves(&list)) || !list) return 0;
  int moved = 0;
  int count = 0;
  list->GetCount(&count);
  for (int i = 0; i < count; ++i) {
    KovITPS* raw = nullptr;
    list->GetItem(i, &raw);
    // The raw pointer is released only after item has been built from it, so the slave stays alive
    // for the rest of the pass.
    KovBaseUnknown_var item(static_cast<KovBaseUnknown*>(raw));
    if (raw) raw->Release();
    KovIPyxDrawable_var slave(item.Get());
    KovITPSAssociativeVisu_var visu(item.Get());
    KovIDrwProperties_var properties(item.Get());
    // All three interfaces are required before anything changes, so a slave is either moved and
    // redrawn or left as it was and not counted.
    if (!KOV_CHECK_PTR(slave.Get()) || !KOV_CHECK_PTR(visu.Get()) ||
        !KOV_CHECK_PTR(properties.Get()))
      continue;
    // The slave takes the reference's depth itself, not a shift by the difference. With the
    // reference at 10, slaves at 0 and at 3 both end at 10.
    slave->SetZ(theirZ);
    visu->SetLinkTTRS(nullptr);
    visu->SetUpdateFlag(1);
    visu->Update();
    properties->UpdateProperties();
    ++moved;
  }
  list->Release();
  // Only the slaves really brought to the new depth are told.
  return moved;
}

void KovHoxAddLeaderCmd::WarnZSlavesModified(int count) {
  // Nothing is shown when no slave moved. One moved slave gets the singular message and more than
  // one the plural.
  if (count == 0) return;
  KovApplicationFrame* frame = KovApplicationFrame::GetFrame();
  KovDialog* main = frame ? frame->GetMainWindow() : nullptr;
  if (!KOV_CHECK_PTR(main)) return;
  auto* notice = new KovDlgNotify(main, "information", kInformationStyle);
  if (!KOV_CHECK_PTR(notice)) return;
  notice->DisplayBlocked(
      KovMsgCatalog::BuildMessage("KovTPSCmdCreation",
                                  count == 1 ? "MessageZSlaveModified" : "MessageZSlavesModified"),
      KovMsgCatalog::BuildMessage("KovTPSCmdCreation", "HeaderZSlaveModified"));
  // The notice is released only after DisplayBlocked has returned, by a delayed request and not by
  // a direct delete.
  notice->RequestDelayedDestruction();
}

// ---- links and positioning
// ---------------------------------------------------------------------------

HRESULT KovHoxAddLeaderCmd::LinkLeaderToElement(KovBaseUnknown* element, KovMathPoint2D* anchor,
                                                int projectionMode) {
  KovIDftLeader_var leader(_newLeader.Get());
  if (!KOV_CHECK_PTR(leader.Get())) return E_UNEXPECTED;
  // A null element means that the end is to be freed. This comes before the checks below, so a
  // link can be removed even when no reference is held.
  if (!element) {
    if (_leaderBuilder) _leaderBuilder->RemoveLeaderLink(leader.Get());
    return S_OK;
  }
  KovMathPoint2D at = anchor ? *anchor : KovMathPoint2D();
  KovITPS_var annotation(_annotation.Get());
  if (!KOV_CHECK_PTR(annotation.Get()) || !KOV_CHECK_PTR(_reference.Get())) return E_UNEXPECTED;
  int onDimension = 0;
  // The element only decides whether a dimension line's point replaces the given anchor. The link
  // itself goes to _reference, so that has to be set to the matching object beforehand.
  if (KovIDrwDimDimension_var dimension{element}) {
    at = DimensionLinePoint(dimension.Get());
    onDimension = 1;
  }
  auto* links =
      kovlib::Instantiate<KovITPSPositionLinkServices>(KovTPSComponent_PositionLinkServices);
  if (links) {
    if (KovITPSMarkupableContext_var context{_reference.Get()})
      links->CreateLinkToReference(annotation.Get(), &at, projectionMode, nullptr, context.Get(),
                                   leader.Get(), 0, 1);
    else if (KovIDrwMarkupable_var markupable{_reference.Get()})
      links->CreateLinkToReference(annotation.Get(), &at, projectionMode, markupable.Get(), nullptr,
                                   leader.Get(), onDimension, 1);
  }
  ReleaseAndClear(links);
  RefreshVisualisation();
  return S_OK;
}

HRESULT KovHoxAddLeaderCmd::UpdateLeaderLink(int attach, int projectionMode) {
  KovIDftLeader_var leader(_newLeader.Get());
  if (!KOV_CHECK_PTR(leader.Get())) return E_UNEXPECTED;
  // Without attach the leader's link is reset and the reference is not needed. With it, the link
  // is made again to the current _reference.
  if (!attach) {
    if (_leaderBuilder) _leaderBuilder->ResetLeaderLink(leader.Get());
    return S_OK;
  }
  KovITPS_var annotation(_annotation.Get());
  if (!KOV_CHECK_PTR(annotation.Get()) || !KOV_CHECK_PTR(_reference.Get())) return E_UNEXPECTED;
  KovITPSMarkupableContext_var context(_reference.Get());
  // The context is preferred, and the markupable is left null when there is one, so the call below
  // gets at most one kind of target. No anchor is passed, unlike in the other two places that
  // create a link.
  KovIDrwMarkupable_var markupable(context ? nullptr : _reference.Get());
  auto* links =
      kovlib::Instantiate<KovITPSPositionLinkServices>(KovTPSComponent_PositionLinkServices);
  if (links)
    links->CreateLinkToReference(annotation.Get(), nullptr, projectionMode, markupable.Get(),
                                 context.Get(), leader.Get(), 1, 1);
  ReleaseAndClear(links);
  RefreshVisualisation();
  return S_OK;
}

HRESULT KovHoxAddLeaderCmd::PositionAnnotationWithLeader(KovMathPoint2D& point, int a, int b,
                                                         KovBaseUnknown_var object) {
  KovITPSAssociativeVisu_var visu(_annotation.Get());
  if (!KOV_CHECK_PTR(visu.Get())) return E_UNEXPECTED;
  visu->SetLinkTTRS(nullptr);
  auto* builder =
      kovlib::Instantiate<KovITPSAttachmentPointsBuilder>(KovTPSComponent_AttachmentPointsBuilder);
  if (!KOV_CHECK_PTR(builder)) return E_UNEXPECTED;
  KovITPS_var annotation(_annotation.Get());
  // The attachment points are computed afresh before the base class positions the annotation. If
  // that fails, the visualisation keeps the points it had and the positioning goes on.
  builder->SetTPS(annotation.Get());
  KovMathSetOfPoints* points = nullptr;
  if (SUCCEEDED(builder->Compute()) && SUCCEEDED(builder->GetPoints(&points)))
    visu->SetAttachmentPoints(points);
  delete points;
  builder->Release();
  // Interactive mode covers just the base class's call. Nothing returns in between, so the mode is
  // switched off again even when the positioning fails, and that result is handed to the caller.
  visu->SetInteractiveMode(1);
  const HRESULT hr = KovDbcAddLeaderCmd::PositionAnnotationWithLeader(point, a, b, object);
  visu->SetInteractiveMode(0);
  visu->Update();
  return hr;
}

HRESULT KovHoxAddLeaderCmd::FinishPositionAnnotationWithLeader() {
  KovITPSAssociativeVisu_var visu(_annotation.Get());
  if (!KOV_CHECK_PTR(visu.Get())) return E_UNEXPECTED;
  // The same bracket as in PositionAnnotationWithLeader, without new attachment points:
  // interactive mode on, the base class's work, mode off, then one update.
  visu->SetLinkTTRS(nullptr);
  visu->SetInteractiveMode(1);
  const HRESULT hr = KovDbcAddLeaderCmd::FinishPositionAnnotationWithLeader();
  visu->SetInteractiveMode(0);
  visu->Update();
  return hr;
}

HRESULT KovHoxAddLeaderCmd::GetIntersectionPoint2D(KovMathPoint2D& point) {
  KovPathElement* path = _assocElemAgent ? _assocElemAgent->GetValue() : nullptr;
  KovMathPlane plane;
  if (!path || !_uiServices || !AnnotationPlane(plane)) return E_UNEXPECTED;
  KovGraphicElementIntersection* hit = IntersectionOf(path);
  // A pick without an intersection gives S_FALSE and leaves the point unchanged. SUCCEEDED is true
  // for that value as well, so a caller has to compare with S_OK before it uses the point.
  if (!hit) return S_FALSE;
  point = _uiServices->Translate3DTo2DPoint(_partToContext.Inverse() * hit->GetPoint(), plane);
  return S_OK;
}

unsigned char KovHoxAddLeaderCmd::SetIndicationPlane() {
  KovMathPlane plane;
  if (!KOV_CHECK_PTR(_indicationAgent) || !KOV_CHECK_PTR(_annotation.Get()) ||
      !KOV_CHECK(AnnotationPlane(plane)))
    return 0;
  _indicationAgent->SetIndicationStyle(1);
  // The annotation's plane is in the part's frame while the designer points in the context, so it
  // is converted forwards, the opposite way to the picks. With a shift of 100 along x, a plane
  // through x = 30 is indicated at x = 130.
  _indicationAgent->SetMathPlane(_partToContext * plane);
  return 1;
}

unsigned char KovHoxAddLeaderCmd::HighlightAnnotation() {
  // The indication agent is a condition for the highlight although only the context services carry
  // it out.
  if (!KOV_CHECK_PTR(_indicationAgent) || !KOV_CHECK_PTR(_contextServices)) return 0;
  _contextServices->HighlightObject(_annotation.Get(), 0);
  return 1;
}
