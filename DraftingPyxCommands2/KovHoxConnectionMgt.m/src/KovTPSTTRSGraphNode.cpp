// The TTRS graph node itself: what it stands for, its state bits, and how it shows them (label,
// displayed text with the element's path, state mask) and what it highlights.
#include "KovTPSTTRSGraphNode.h"

#include <string>

#include "KovDlgDialog.h"
#include "KovGraph.h"
#include "KovGraphViewer.h"
#include "KovHoxLists.h"
#include "KovHoxReferences.h"
#include "KovIAlias.h"
#include "KovIBuildPath.h"
#include "KovIPyxAnnotationServices.h"
#include "KovITPSTTRSServices.h"
#include "KovITerTechRes.h"
#include "KovInstantiateComponent.h"
#include "KovMsgCatalog.h"
#include "KovPathElement.h"
#include "KovTPSCheck.h"
#include "KovTPSConnectionMgtServices.h"

// Keeps a node's model object, geometry and state bits in step with what the graph draws. The
// setters change these fields and then relabel: UpdateLabelAndMask picks the label, GetDisplayText
// adds the path, and the mask is rebuilt from the bits. While a node is unchanged, its path and
// highlight come from its own model object; once it is modified, created or replaced they come
// from its geometry or its children. The object getters hand out a reference that the caller must
// release.
KOV_IMPLEMENT_CLASS(KovTPSTTRSGraphNode, KovGraphNode)

namespace {

constexpr char kUnknownLabel[] = " ? ";
constexpr char kNodePixmap[] = "I_TTRSNode";
constexpr char kCatalog[] = "KovTTRSModel";

// The alias of an object, or nothing.
bool AliasOf(KovBaseUnknown* object, KovUnicodeString& alias) {
  // An object that does not offer KovIAlias leaves the output untouched, so the caller's default
  // text survives.
  KovIAlias_var named(object);
  if (!named) return false;
  alias = named->GetAlias();
  return true;
}

// The aliases along a path, from its leaf towards its root, stopping one element before the
// root: "Axis.1/Hole.1" for "Bracket/Hole.1/Axis.1".
KovUnicodeString PathNames(KovPathElement* path) {
  KovUnicodeString names;
  if (!path) return names;
  path->InitToLeafElement();
  // NextFatherElement climbs one element per call, so this count decides where the climb stops: a
  // path of 3 elements gives two names, a path of 1 gives none.
  const int count = path->GetSize() - 1;
  for (int i = 0; i < count; ++i) {
    KovUnicodeString alias;
    if (!AliasOf(path->NextFatherElement(), alias)) continue;
    if (i > 0) names += KovUnicodeString("/");
    names += alias;
  }
  return names;
}

}  // namespace

KovTPSTTRSGraphNode::KovTPSTTRSGraphNode() {
  // Only the drawn text is set here; _label gets its first value from UpdateLabelAndMask or
  // SetName.
  setText(KovUnicodeString(kUnknownLabel), 1);
  setFillStyle(0);
  setDecorationVisibility(0);
  setPixmap(KovString(kNodePixmap));
}

KovTPSTTRSGraphNode::~KovTPSTTRSGraphNode() = default;

// SendGraphNotif goes to the connection window: KovTPSConnectionMgtWndEdit.cpp.

HRESULT KovTPSTTRSGraphNode::GetName(KovUnicodeString& name) {
  name = _label;
  return S_OK;
}

// ---- the object -------------------------------------------------------------------------------

void KovTPSTTRSGraphNode::SetObject(IUnknown* object) {
  auto* base = dynamic_cast<KovBaseUnknown*>(object);
  if (!KOV_CHECK_PTR(base)) return;
  // The TTRS query comes first, so an object that answers to both interfaces becomes a TTRS node.
  if (KovITTRS_var ttrs(base); ttrs) return SetTTRS(ttrs);
  if (KovIRGE_var rge(base); rge) return SetRGE(rge);
}

// Null is accepted: the node still becomes a TTRS node, but without an object, and GetTTRS then
// returns E_FAIL.
void KovTPSTTRSGraphNode::SetTTRS(KovITTRS* ttrs) {
  _object = nullptr;
  _actualObject = nullptr;
  if (ttrs) {
    _object = KovBaseUnknown_var(ttrs);
    _actualObject = _object;
  }
  _kind = KindTTRS;
  UpdateLabelAndMask();
}

// The fields are cleared before the checks, so an early return leaves the node with neither object
// nor geometry.
void KovTPSTTRSGraphNode::SetRGE(KovIRGE* rge) {
  _object = nullptr;
  _actualObject = nullptr;
  _geometry = nullptr;
  if (!KOV_CHECK_PTR(rge)) return;
  KovBaseUnknown_var geometry;
  if (!KOV_CHECK(SUCCEEDED(KovTPSConnectionMgtServices::IsRGELinkBroken(rge, geometry)))) return;
  KovBaseUnknown_var object(static_cast<KovBaseUnknown*>(rge));
  if (!KOV_CHECK_PTR(object.Get())) return;
  // With a broken link there is no geometry: the node is still an RGE node, but it is incomplete,
  // cannot be renamed and, unless named, is labelled " ? ".
  if (geometry) _geometry = geometry;
  _object = object;
  _actualObject = object;
  _kind = KindRGE;
  UpdateLabelAndMask();
}

void KovTPSTTRSGraphNode::SetGeometry(IUnknown* element) {
  const bool had = !!_geometry;
  _geometry = nullptr;
  // A node without geometry, such as one whose kind is still unset, becomes an RGE node here; one
  // that had geometry keeps its kind.
  if (!had) _kind = KindRGE;
  _geometry = KovBaseUnknown_var(dynamic_cast<KovBaseUnknown*>(element));
  UpdateLabelAndMask();
  // The model object is left as it was. Setting the bit and relabelling again makes the path of a
  // so far unchanged node follow the new geometry instead of the RGE in _object.
  SetModified(true);
}

HRESULT KovTPSTTRSGraphNode::GetTTRS(KovITTRS** ttrs) {
  if (!ttrs) return E_INVALIDARG;
  *ttrs = nullptr;
  // The query handle owns a reference, and Detach passes it to the caller instead of dropping it.
  KovITTRS_var found(_object.Get());
  if (!found) return E_FAIL;
  *ttrs = found.Detach();
  return S_OK;
}

HRESULT KovTPSTTRSGraphNode::GetRGE(KovIRGE** rge) {
  if (!rge) return E_INVALIDARG;
  *rge = nullptr;
  KovIRGE_var found(_object.Get());
  if (!found) return E_FAIL;
  *rge = found.Detach();
  return S_OK;
}

HRESULT KovTPSTTRSGraphNode::GetGeometry(IUnknown** geometry) {
  if (!geometry) return E_INVALIDARG;
  *geometry = nullptr;
  // The kind is tested as well because SetTTRS does not clear _geometry.
  if (_kind != KindRGE || !_geometry) return E_FAIL;
  _geometry->AddRef();
  *geometry = _geometry.Get();
  return S_OK;
}

HRESULT KovTPSTTRSGraphNode::GetActualObject(IUnknown** object) {
  if (!object) return E_INVALIDARG;
  *object = nullptr;
  if (!_actualObject) return E_FAIL;
  _actualObject->AddRef();
  *object = _actualObject.Get();
  return S_OK;
}

// One RGE without geometry makes every TTRS above it incomplete. A TTRS node without children and
// a node of unset kind are incomplete too.
bool KovTPSTTRSGraphNode::IsComplete() const {
  if (_kind == KindRGE) return !!_geometry;
  if (_kind != KindTTRS) return false;
  std::vector<KovTPSTTRSGraphNode*> children = GetChildNodes();
  if (children.empty()) return false;
  for (KovTPSTTRSGraphNode* child : children)
    if (!child->IsComplete()) return false;
  return true;
}

bool KovTPSTTRSGraphNode::CanBeRenamed() const {
  return _kind == KindTTRS || (_kind == KindRGE && _geometry);
}

// ---- the state --------------------------------------------------------------------------------

void KovTPSTTRSGraphNode::SetFlag(unsigned flag, bool on) {
  _flags = on ? (_flags | flag) : (_flags & ~flag);
  // Any state change cancels the visit marks, so the node counts as unvisited again. For example,
  // flags 17 (modified, visited by the build) with created turned on become 19, then 3.
  _flags &= ~(VisitedBuild | VisitedUnchanged);
}

void KovTPSTTRSGraphNode::SetModified(bool on) {
  SetFlag(Modified, on);
  UpdateLabelAndMask();
}

void KovTPSTTRSGraphNode::SetCreated(bool on) {
  SetFlag(Created, on);
  UpdateLabelAndMask();
}

void KovTPSTTRSGraphNode::SetReplaced(bool on) {
  SetFlag(Replaced, on);
  UpdateLabelAndMask();
}

void KovTPSTTRSGraphNode::SetIndex(int index) {
  _index = index;
  // SetFlag is used rather than SetModified so that the node is relabelled once, with the new
  // index already stored.
  SetFlag(Modified, true);
  UpdateLabelAndMask();
}

void KovTPSTTRSGraphNode::SetName(const KovUnicodeString& name) {
  // This bit makes UpdateLabelAndMask leave _label alone from now on.
  SetFlag(Named, true);
  _label = name;
  KovUnicodeString text;
  GetDisplayText(text);
  setText(text, 1);
}

void KovTPSTTRSGraphNode::SetVisitMarks(bool value, bool recursive) {
  const unsigned marks = VisitedBuild | VisitedUnchanged;
  // The bits are written directly because SetFlag would clear the very marks being set.
  _flags = value ? (_flags | marks) : (_flags & ~marks);
  if (recursive)
    for (KovTPSTTRSGraphNode* child : GetChildNodes()) child->SetVisitMarks(value, true);
}

void KovTPSTTRSGraphNode::ResetPixmap() {
  setPixmap(KovString(kNodePixmap));
  UpdateLabelAndMask();
}

// ---- how it shows -----------------------------------------------------------------------------

void KovTPSTTRSGraphNode::UpdateLabelAndMask() {
  if (!IsNamed()) {
    _label = KovUnicodeString(kUnknownLabel);
    // A created or replaced node shows a catalog text and its index instead of its object's alias;
    // index 3 ends the label with ".n3".
    if (_flags & (Created | Replaced)) {
      const char* key = nullptr;
      if (_kind == KindTTRS) {
        std::vector<KovTPSTTRSGraphNode*> children = GetChildNodes();
        // The first child alone decides: a TTRS there gives the node text, while an RGE or no
        // child gives the support text. The label therefore depends on the children present at the
        // time of the call.
        key = !children.empty() && children.front()->_kind == KindTTRS ? "KovMmrTTRS.Node"
                                                                       : "KovMmrTTRS.Support";
      } else if (_kind == KindRGE && _geometry) {
        key = "KovMmrRGE";
      }
      // The catalog's text is never a format: it is followed by ".n" and the index, as they are.
      if (key)
        _label = KovMsgCatalog::BuildMessage(kCatalog, key) +
                 KovUnicodeString(".n" + std::to_string(_index));
    } else if (_object && (_kind == KindTTRS || (_kind == KindRGE && _geometry))) {
      KovUnicodeString alias;
      // Without an alias the label stays " ? ".
      if (AliasOf(_object, alias)) _label = alias;
    }
  }
  KovUnicodeString text;
  GetDisplayText(text);
  setText(text, 1);
  // Old masks go first so that they do not pile up. One mask at most is then added, created before
  // replaced before modified: flags 3 show the created mask.
  RemoveAllMasks();
  const char* mask = IsCreated()    ? "I_MaskTTRSNodeCreated"
                     : IsReplaced() ? "I_MaskTTRSNodeReplaced"
                     : IsModified() ? "I_MaskTTRSNodeModified"
                                    : nullptr;
  if (mask && isPixmapNameValid(KovString(mask))) AddMask(KovString(mask), 13, 13, 1);
}

// The RGE whose path is shown: the node's own while it is unchanged, else the first RGE of its
// geometry.
KovVar<KovIRGE> KovTPSTTRSGraphNode::DisplayedRGE() {
  if (Unchanged()) return KovIRGE_var(_object.Get());
  KovITPSTTRSServices* services =
      kovlib::Instantiate<KovITPSTTRSServices>(KovTPSComponent_TTRSServices);
  if (!services) return nullptr;
  KovVar<KovIUnknownList> rges;
  HRESULT hr = services->GetRGEsOfElement(_geometry, rges.Out());
  services->Release();
  // An empty result is no error for GetDisplayText, which then asks the context services for the
  // path of the geometry itself.
  if (FAILED(hr) || !rges) return nullptr;
  KovVar<IUnknown> first = kovlib::FirstItem(rges);
  return KovIRGE_var(dynamic_cast<KovBaseUnknown*>(first.Get()));
}

HRESULT KovTPSTTRSGraphNode::GetDisplayText(KovUnicodeString& text) {
  text = _label;
  if (_kind != KindRGE || !_geometry) return S_OK;
  KovVar<KovPathElement> path;
  if (KovVar<KovIRGE> rge = DisplayedRGE()) {
    if (KovIBuildPath_var builder(rge.Get()); builder) builder->BuildPath(nullptr, path.Out());
    KovBaseUnknown_var geometry;
    KovIPyxAnnotationServices* services = nullptr;
    if (SUCCEEDED(rge->GetGeometry(geometry.Out())) && geometry &&
        SUCCEEDED(KovPyxInstantiateComponentBase(KovPyxComponent_AnnotationServices,
                                                 IID_KovIPyxAnnotationServices,
                                                 reinterpret_cast<void**>(&services))) &&
        services) {
      // A geometry made by a technological result shows that result's path.
      KovBaseUnknown_var result;
      if (SUCCEEDED(services->GetTechnologicalResult(geometry, result.Out())) &&
          KovITerTechRes_var(result.Get())) {
        // A separate variable keeps the path already built when the result has none to give.
        KovVar<KovPathElement> resultPath;
        if (SUCCEEDED(services->GetTechResultPath(result, resultPath.Out())) && resultPath)
          path = resultPath;
      }
    }
    // Released outside the condition because the services may have been obtained even when a later
    // test failed.
    if (services) services->Release();
  } else {
    KovITPSContextServices* context =
        kovlib::Instantiate<KovITPSContextServices>(KovTPSComponent_ContextServices);
    if (context) {
      context->GetElementPath(_geometry, path.Out());
      context->Release();
    }
  }
  // PathNames accepts a null path, so when no path was found the brackets are still added with
  // nothing between them.
  text += KovUnicodeString(" ( ") + PathNames(path) + KovUnicodeString(" )");
  return S_OK;
}

HRESULT KovTPSTTRSGraphNode::Highlight(int mode, KovFrmEditor* editor,
                                       KovITPSContextServices* services) {
  if (!KOV_CHECK_PTR(services)) return E_UNEXPECTED;
  // Mode 1 prefers the model object even on a changed node; mode 0 uses it only while the node is
  // unchanged.
  const bool useObject = (mode == 1 || Unchanged()) && _object;
  if (_kind == KindTTRS) {
    if (useObject) {
      KovITTRS_var ttrs(_object.Get());
      if (ttrs) return services->HighlightTTRSGeometry(ttrs, editor);
    }
    // Each child applies the same choice to itself, so in mode 0 a modified TTRS can mix unchanged
    // children shown by their objects with changed ones shown by their geometry. The children's
    // results are not passed on.
    for (KovTPSTTRSGraphNode* child : GetChildNodes()) child->Highlight(mode, editor, services);
    return S_OK;
  }
  if (_kind != KindRGE) return S_OK;
  if (useObject) {
    KovIRGE_var rge(_object.Get());
    if (rge) return services->HighlightRGEGeometry(rge, editor);
  }
  // An RGE node with nothing to show counts as success.
  if (!_geometry) return S_OK;
  KovITPSTTRSServices* ttrsServices =
      kovlib::Instantiate<KovITPSTTRSServices>(KovTPSComponent_TTRSServices);
  KovVar<KovIUnknownList> rges;
  if (ttrsServices) {
    ttrsServices->GetRGEsOfElement(_geometry, rges.Out());
    ttrsServices->Release();
  }
  // If the service is unavailable or finds no RGE, the list yields no usable item and the geometry
  // itself is highlighted below.
  KovVar<IUnknown> first = kovlib::FirstItem(rges);
  if (KovIRGE_var rge(dynamic_cast<KovBaseUnknown*>(first.Get())); rge)
    return services->HighlightRGEGeometry(rge, editor);
  return services->HighlightElement(_geometry, editor);
}
