// The drafting handle: construction from a representation or a drafting handle type, the
// reports to the observable, hiding during the observable's manipulations, representation swaps
// and the attribute writer.
#include "KovTPSHandle.h"

#include <cstdint>
#include <iterator>

#include "Kov2DCustomRep.h"
#include "Kov2DTo3DRep.h"
#include "KovHandleNotifications.h"
#include "KovHoxRegistration.h"
#include "KovIDbcHandleListener.h"
#include "KovNotification.h"
#include "KovPathElement.h"
#include "KovTPSCheck.h"
#include "KovTPSPurify.h"

// Builds an interactive handle whose visuals live in its own bag, passes user interaction on to an
// observable, and reacts when the observable announces a manipulation by this or another handle.
// One representation is shown at a time: hiding moves it from the bag into _hiddenRep, showing
// moves it back, and the two places must not be filled together. The factories register the handle
// with the observable, and RequestDelayedDestruction takes it out again. The action flags decide
// whether preactivation is reported and whether a manipulation hides the handle. Attribute writes
// walk the bag and the hidden representation alike, so a swap or a write made during a drag is
// still in effect when the handle reappears.
KOV_IMPLEMENT_CLASS_EX(KovTPSHandle, Kov3DVisuHandle, 1, "Kovnull")

// The handle implements both interfaces itself (it is no extension): the TIE wraps the handle.
KOV_TIE_CREATOR(KovIDbcHandleListener, KovTPSHandle)
KOV_TIE_CREATOR(KovIDbcHandle, KovTPSHandle)
KOV_INTERFACE_ENTRY(HandleListener, KovTPSHandle::MetaObject(), KovIDbcHandleListener,
                    CreateTIEKovIDbcHandleListenerKovTPSHandle);
KOV_INTERFACE_ENTRY(HandleHandle, KovTPSHandle::MetaObject(), KovIDbcHandle,
                    CreateTIEKovIDbcHandleKovTPSHandle);

namespace {

// Styles without a counterpart give NoManipulation, so the checks in the plane, direction and line
// setters fail for such a handle.
KovIDbcHandle::ManipulationMode ModeOfStyle(Kov3DManipulator::ManipulationStyle style) {
  switch (style) {
    case Kov3DManipulator::TranslationInPlane:
      return KovIDbcHandle::PlaneTranslation;
    case Kov3DManipulator::TranslationAlongDirection:
      return KovIDbcHandle::DirectionTranslation;
    case Kov3DManipulator::RotationAroundLine:
      return KovIDbcHandle::LineRotation;
    default:
      return KovIDbcHandle::NoManipulation;
  }
}

// Where each attribute lives: the word (0 style, 1 colour), the lowest bit and the width.
struct AttributeField {
  int word;
  int shift;
  int width;
};

// The enum value is the index into the table, so the rows must stay in the order of
// _VisAttributeID; a row out of place would write another attribute's bits. Indexes 0 to 12 are
// accepted, and field is untouched when the result is false.
bool FieldOf(_VisAttributeID attribute, AttributeField& field) {
  static constexpr AttributeField fields[] = {
      {0, 24, 8}, {1, 24, 8}, {1, 16, 8}, {1, 8, 8}, {1, 0, 8}, {1, 0, 32}, {0, 18, 6},
      {0, 12, 6}, {0, 0, 1},  {0, 4, 2},  {0, 8, 4}, {0, 3, 1}, {0, 7, 1},
  };
  int index = static_cast<int>(attribute);
  if (index < 0 || index >= static_cast<int>(std::size(fields))) return false;
  field = fields[index];
  return true;
}

// Writes an attribute into a set: E_INVALIDARG for an unknown attribute, E_FAIL for a value out
// of range; the set is then left as it was.
HRESULT WriteAttribute(KovGraphicAttributeSet& set, _VisAttributeID attribute, unsigned int value) {
  AttributeField field;
  if (!FieldOf(attribute, field)) return E_INVALIDARG;
  std::uint32_t& word = field.word == 0 ? set._style : set._colour;
  // A reset ignores value and clears the whole word. It has to return before the mask is built,
  // because shifting a 32-bit one by a field width of 32 is undefined.
  if (attribute == VisAttrColourReset) {
    word = 0;
    return S_OK;
  }
  // For a field at bit 4 with width 2 the mask is 3. Writing 2 into a word holding 0x7F clears
  // bits 4 and 5 to give 0x4F, then sets bit 5 to give 0x6F; writing 4 exceeds the mask and is
  // refused.
  const std::uint32_t mask = (1u << field.width) - 1u;
  if (value > mask) return E_FAIL;
  word = (word & ~(mask << field.shift)) | (value << field.shift);
  return S_OK;
}

// The depth-first walk of SetVisuAttribut. A plain representation that refuses the attribute
// ends the walk; a custom one goes on with its next primitive and its children.
struct AttributeWalk {
  _VisAttributeID attribute;
  unsigned int value;
  HRESULT status = S_OK;
  bool stopped = false;

  // Keeps the first failure, since later ones find status already failed. Setting stopped is left
  // to the caller, because only a plain representation ends the walk.
  void Refused(HRESULT hr) {
    KOV_CHECK_D(false, hr == E_INVALIDARG ? "unknown attribute" : "attribute value out of range");
    if (SUCCEEDED(status)) status = hr;
  }

  // A node that is no representation is skipped without touching status, so it does not make the
  // walk fail. Otherwise the node is written before its children, which means that whatever was
  // written before a stop stays written.
  void Visit(KovBaseUnknown* node) {
    auto* rep = dynamic_cast<KovRep*>(node);
    if (!KOV_CHECK_PTR_D(rep, "not a representation")) return;
    if (auto* custom = dynamic_cast<Kov2DCustomRep*>(rep)) {
      for (int i = 0; i < custom->GetPrimitiveCount(); ++i) {
        KovGraphicAttributeSet set;
        // A primitive whose set cannot be read is passed over and leaves status unchanged.
        if (FAILED(custom->GetPrimitiveAttributeSet(i, set))) continue;
        HRESULT hr = WriteAttribute(set, attribute, value);
        if (FAILED(hr)) {
          Refused(hr);
          continue;
        }
        custom->SetPrimitiveAttributeSet(i, set);
      }
    } else {
      KovGraphicAttributeSet set = rep->GetGraphicAttributeSet();
      HRESULT hr = WriteAttribute(set, attribute, value);
      if (FAILED(hr)) {
        Refused(hr);
        stopped = true;
        return;
      }
      rep->SetGraphicAttributeSet(set);
    }
    const KovListPtrKovBaseUnknown* children = rep->GetChildren();
    if (!children) return;
    // The loop runs on a copy, so a change to the live list during the recursion cannot disturb
    // it.
    const KovListPtrKovBaseUnknown below = *children;
    for (KovBaseUnknown* child : below) {
      // Tested before each child because a deeper Visit may have set it; this unwinds every level
      // of the recursion.
      if (stopped) return;
      Visit(child);
    }
  }
};

// Changes only the given representation's own set; its children keep their priority.
void RaisePriority(KovRep* rep) {
  KovGraphicAttributeSet set = rep->GetGraphicAttributeSet();
  WriteAttribute(set, VisAttrPriority, 15);
  rep->SetGraphicAttributeSet(set);
}

// Every child of a bag: a representation is destroyed, any other node let go.
void DestroyChildren(Kov3DBagRep* bag) {
  // Copied because removing or destroying a child alters the bag's list while the loop is running.
  // The bag must have a child list, as the pointer is not tested here.
  const KovListPtrKovBaseUnknown children = *bag->GetChildren();
  for (KovBaseUnknown* child : children) {
    if (auto* rep = dynamic_cast<KovRep*>(child))
      rep->Destroy();
    else
      bag->RemoveChild(child);
  }
}

}  // namespace

// Styles 1 and 3 turn on the first base class flag, 2 and 3 the second, and any other value
// neither. A representation whose only father is the handle's bag stays there as the visual; with
// two or more fathers it is taken out of the bag and given to the manipulator instead.
KovTPSHandle::KovTPSHandle(KovCommand* father, const KovString& name, int style,
                           Kov3DManipulator::ManipulationStyle manipulationStyle, Kov3DRep* rep)
    : Kov3DVisuHandle(father, name, style == 1 || style == 3, style == 2 || style == 3, 0, rep,
                      manipulationStyle, nullptr),
      _manipulationMode(ModeOfStyle(manipulationStyle)) {
  if (KovTPSPurifyEnv()) KovTPSPurifyPush(this);
  if (!rep) return;
  // The base has just attached the representation to the handle's own one.
  const int fathers = rep->GetFatherCount();
  if (!KOV_CHECK_D(fathers >= 1, "representation not attached")) return;
  if (fathers == 1) return;
  // Shown elsewhere as well: the handle shows nothing of its own and moves it in place.
  Kov3DBagRep* own = GetRep();
  Kov3DManipulator* manipulator = GetManipulator();
  if (!KOV_CHECK_PTR(own) || !KOV_CHECK_PTR(own->GetChildren()) || !KOV_CHECK_PTR(manipulator))
    return;
  // A copy again, since RemoveChild changes the list being walked.
  const KovListPtrKovBaseUnknown children = *own->GetChildren();
  for (KovBaseUnknown* child : children) {
    own->RemoveChild(child);
    auto* orphan = dynamic_cast<KovRep*>(child);
    // A child left without a father has no other holder and is destroyed. The representation
    // passed in had at least two fathers, so losing this one leaves it alive.
    if (orphan && orphan->GetFatherCount() == 0) orphan->Destroy();
  }
  manipulator->AddRepToManipulate(rep);
}

// Takes style the same way as the other constructor, but draws its own visual: a 2D drawing
// wrapped into 3D at the origin with the X and Y axes. If a step fails, the handle still exists,
// with no visual added, and what was built so far is destroyed.
KovTPSHandle::KovTPSHandle(KovCommand* father, const KovString& name, int style,
                           Kov3DManipulator::ManipulationStyle manipulationStyle,
                           KovDrwHandleType type, KovDbcSettingsLocation location)
    : Kov3DVisuHandle(father, name, style == 1 || style == 3, style == 2 || style == 3, 0, nullptr,
                      manipulationStyle, nullptr),
      _manipulationMode(ModeOfStyle(manipulationStyle)) {
  if (KovTPSPurifyEnv()) KovTPSPurifyPush(this);
  KovDrwHandleRep* drawing = GetDrwHandleRep(type, location);
  if (!KOV_CHECK_PTR(drawing)) return;
  Kov2DTo3DRep* wrap = Kov2DTo3DRep::CreateRep(drawing, KovMathPointf(0.0f, 0.0f, 0.0f),
                                               KovMathDirectionf(1.0f, 0.0f, 0.0f),
                                               KovMathDirectionf(0.0f, 1.0f, 0.0f), 0);
  if (!KOV_CHECK_PTR(wrap)) {
    drawing->Destroy();
    return;
  }
  wrap->SetAlwaysOnTop(1);
  wrap->SetConstantSize(1);
  Kov3DBagRep* own = GetRep();
  if (!KOV_CHECK_PTR(own)) {
    wrap->Destroy();
    return;
  }
  own->AddChild(wrap);
  // Raises the handle's bag, whereas SetNewHandleRepresentation raises the 2D bag inside the wrap.
  RaisePriority(own);
}

KovTPSHandle::~KovTPSHandle() {
  if (KovTPSPurifyEnv()) KovTPSPurifyPop(this);
  if (_planeTransfoPath) _planeTransfoPath->Release();
  _planeTransfoPath = nullptr;
  // Set aside and never shown again: nobody else would destroy it.
  if (!KOV_CHECK_D(!_hiddenRep, "hidden representation still held")) _hiddenRep->Destroy();
  _hiddenRep = nullptr;
  _observable = nullptr;
}

// The handle is registered before _observable is set. If AddHandle calls back into it, the methods
// that test _observable therefore do nothing yet. Without an observable the handle works but
// reports nothing and is never hidden.
KovTPSHandle* KovTPSHandle::CreateTPSHandle(KovCommand* father, const KovString& name,
                                            KovIDbcHandleObservable* observable, int style,
                                            Kov3DManipulator::ManipulationStyle manipulationStyle,
                                            Kov3DRep* rep) {
  auto* handle = new KovTPSHandle(father, name, style, manipulationStyle, rep);
  if (!KOV_CHECK_PTR(handle)) return nullptr;
  if (observable) {
    observable->AddHandle(handle);
    handle->_observable = observable;
  }
  return handle;
}

KovTPSHandle* KovTPSHandle::CreateTPSHandle(KovCommand* father, const KovString& name,
                                            KovIDbcHandleObservable* observable, int style,
                                            Kov3DManipulator::ManipulationStyle manipulationStyle,
                                            KovDrwHandleType type,
                                            KovDbcSettingsLocation location) {
  auto* handle = new KovTPSHandle(father, name, style, manipulationStyle, type, location);
  if (!KOV_CHECK_PTR(handle)) return nullptr;
  if (observable) {
    observable->AddHandle(handle);
    handle->_observable = observable;
  }
  return handle;
}

KovTPSHandle* KovTPSHandle::CreateItself() {
  return nullptr;
}

KovDrwHandleRep* KovTPSHandle::GetDrwHandleRep(KovDrwHandleType type,
                                               KovDbcSettingsLocation location) {
  // Both start at zero because the results of the reads are not tested, so the drawing gets
  // defined numbers even if a read leaves its argument alone.
  int zoom = 0;
  double referenceSize = 0.0;
  KovDbcSettingsToolbox::ReadHandleZoom(location, zoom);
  KovDbcSettingsToolbox::ReadHandleRefSize(location, referenceSize);
  return new KovDrwHandleRep(type, zoom, referenceSize, KovMathPoint2D(0.0, 0.0), nullptr, 5,
                             nullptr, KovString(""), 0.0, 0.0, KovDbcHdlVisibilityLimits(0.0));
}

// Leaves the observable first, so that it no longer has this handle listed when destruction
// starts. The hidden representation is outside the bag, so it is destroyed separately here, and
// the destructor's check then finds it null.
void KovTPSHandle::RequestDelayedDestruction() {
  if (_observable) _observable->RemoveHandle(this);
  if (_hiddenRep) _hiddenRep->Destroy();
  _hiddenRep = nullptr;
  Kov3DVisuHandle::RequestDelayedDestruction();
}

// The check only reports a mismatch; the plane reaches the base class whatever the mode. The
// direction and line setters work the same way.
void KovTPSHandle::SetTranslationPlane(const KovMathPlane& plane) {
  KOV_CHECK_D(_manipulationMode == KovIDbcHandle::PlaneTranslation,
              "not a plane translation handle");
  Kov3DVisuHandle::SetTranslationPlane(plane);
}

void KovTPSHandle::SetTranslationDirection(const KovMathDirection& direction) {
  KOV_CHECK_D(_manipulationMode == KovIDbcHandle::DirectionTranslation,
              "not a direction translation handle");
  Kov3DVisuHandle::SetTranslationDirection(direction);
}

void KovTPSHandle::SetRotationLine(const KovMathLine& line) {
  KOV_CHECK_D(_manipulationMode == KovIDbcHandle::LineRotation, "not a rotation handle");
  Kov3DVisuHandle::SetRotationLine(line);
}

// The base class handles every notification first, even without an observable. After that at most
// one report is sent, for the first kind that matches. NoPreactivation silences both preactivation
// reports but not activation or manipulation.
void KovTPSHandle::InterpretNotification(KovCommand* from, KovNotification* notification,
                                         KovCommandClientData data) {
  Kov3DVisuHandle::InterpretNotification(from, notification, data);
  if (!_observable) return;
  if (!KOV_CHECK_PTR(notification)) return;
  const bool reportPreactivation = !(_actionFlags & NoPreactivation);
  if (notification->IsAKindOf("KovPreactivate")) {
    // The end of a context also counts as the end of preactivation.
    if (reportPreactivation) _observable->Preactivate(this);
  } else if (notification->IsAKindOf("KovEndPreactivate") ||
             notification->IsAKindOf("KovEndContext")) {
    if (reportPreactivation) _observable->EndPreactivate(this);
  } else if (notification->IsAKindOf("KovActivate")) {
    _observable->Activate(this, nullptr);
  } else if (notification->IsAKindOf("KovBeginManipulate")) {
    _observable->BeginManipulate(this);
  } else if (notification->IsAKindOf("KovManipulate")) {
    _observable->Manipulate(this);
  } else if (notification->IsAKindOf("KovEndManipulate")) {
    _observable->EndManipulate(this, nullptr);
  }
}

HRESULT KovTPSHandle::SetHandleActionOnCB(unsigned int flags) {
  _actionFlags = flags;
  return S_OK;
}

HRESULT KovTPSHandle::GetHandleActionOnCB(unsigned int& flags) {
  flags = _actionFlags;
  return S_OK;
}

HRESULT KovTPSHandle::SetVisibilitySizeLimit(const KovDbcHdlVisibilityLimits&) {
  return S_OK;
}

HRESULT KovTPSHandle::SetPlaneTransfoPathElement(KovPathElement* path) {
  // The new path is referenced before the old one is released; if both are the same object and
  // this is its last reference, the reverse order would destroy it. Null clears the path.
  if (path) path->AddRef();
  if (_planeTransfoPath) _planeTransfoPath->Release();
  _planeTransfoPath = path;
  return S_OK;
}

HRESULT KovTPSHandle::GetPlaneTransfoPathElement(KovPathElement** path) {
  if (!KOV_CHECK_PTR(path)) return E_INVALIDARG;
  *path = _planeTransfoPath;
  // The caller receives its own reference and must release it. With no path set, the result is
  // null and still S_OK.
  if (*path) (*path)->AddRef();
  return S_OK;
}

KovIDbcHandle::ManipulationMode KovTPSHandle::GetManipulationMode() {
  return _manipulationMode;
}

// Of the observable's announcements, only BeginManipulate and EndManipulate change the handle;
// this one and the next five are accepted without effect.
HRESULT KovTPSHandle::Preactivate(KovBaseUnknown*, KovBaseUnknown*) {
  return S_OK;
}
HRESULT KovTPSHandle::EndPreactivate(KovBaseUnknown*, KovBaseUnknown*) {
  return S_OK;
}
HRESULT KovTPSHandle::Activate(KovBaseUnknown*, KovBaseUnknown*, KovPathElement*) {
  return S_OK;
}
HRESULT KovTPSHandle::Manipulate(KovBaseUnknown*, KovBaseUnknown*) {
  return S_OK;
}
HRESULT KovTPSHandle::HandleRemove(KovBaseUnknown*, KovBaseUnknown*) {
  return S_OK;
}
HRESULT KovTPSHandle::Update(KovBaseUnknown*, KovBaseUnknown*) {
  return S_OK;
}

// HideForOthersOnly is tested first and so overrides StayVisible: with both set, the handle hides
// for any other handle but not for itself. The flags should not change between the begin and the
// end of a manipulation, because both ask this question and a differing answer would leave the
// handle hidden.
bool KovTPSHandle::ReactsToManipulationOf(KovBaseUnknown* handle) {
  if (_actionFlags & HideForOthersOnly) return !IsEqual(handle);
  return !(_actionFlags & StayVisible);
}

HRESULT KovTPSHandle::BeginManipulate(KovBaseUnknown*, KovBaseUnknown* handle) {
  if (!_observable || !ReactsToManipulationOf(handle)) return S_OK;
  Hide();
  return S_OK;
}

HRESULT KovTPSHandle::EndManipulate(KovBaseUnknown*, KovBaseUnknown* handle, KovMathPoint2D*) {
  if (!_observable || !ReactsToManipulationOf(handle)) return S_OK;
  Show();
  return S_OK;
}

// Moves the single child from the bag to _hiddenRep, which then holds the only pointer the handle
// keeps to it. If a check fails, nothing has been moved.
void KovTPSHandle::Hide() {
  if (!KOV_CHECK_D(!_hiddenRep, "representation already hidden")) return;
  Kov3DBagRep* own = GetRep();
  if (!KOV_CHECK_PTR(own)) return;
  const KovListPtrKovBaseUnknown* children = own->GetChildren();
  if (!KOV_CHECK_D(children && children->Size() == 1, "one representation expected")) return;
  // The list counts from 1, so this is the sole child.
  auto* shown = dynamic_cast<KovRep*>((*children)[1]);
  if (!KOV_CHECK_PTR_D(shown, "not a representation")) return;
  own->RemoveChild(shown);
  _hiddenRep = shown;
}

// The reverse of Hide. The bag must be empty, so that it again holds exactly one child and the
// next Hide can succeed.
void KovTPSHandle::Show() {
  if (!KOV_CHECK_PTR_D(_hiddenRep, "no hidden representation")) return;
  Kov3DBagRep* own = GetRep();
  if (!KOV_CHECK_PTR(own)) return;
  const KovListPtrKovBaseUnknown* children = own->GetChildren();
  if (!KOV_CHECK_D(children && children->Size() == 0, "no representation expected")) return;
  own->AddChild(_hiddenRep);
  _hiddenRep = nullptr;
}

// A call turned away here also leaves _alpha as it was, so that value is not applied to a later
// representation.
HRESULT KovTPSHandle::SetTransparencyValue(unsigned int alpha) {
  if (!_observable || (_actionFlags & NoPreactivation)) return S_OK;
  _alpha = alpha;
  return SetVisuAttribut(VisAttrAlpha, alpha);
}

// Returns the first refusal met, or S_OK. The bag itself is the first node written, so a refusal
// there ends the walk before any child is reached.
HRESULT KovTPSHandle::SetVisuAttribut(_VisAttributeID attribute, const unsigned int& value) {
  Kov3DBagRep* own = GetRep();
  if (!KOV_CHECK_PTR(own)) return E_FAIL;
  AttributeWalk walk{attribute, value};
  walk.Visit(own);
  // A representation set aside during a drag is shown again later: it gets the attribute too.
  if (_hiddenRep && !walk.stopped) walk.Visit(_hiddenRep);
  return walk.status;
}

// Replaces the visual, whether it is currently shown or hidden. The first two checks leave rep
// with the caller; after them the handle owns it, and each failure destroys it. The caller must
// therefore not use rep again after any later error.
HRESULT KovTPSHandle::SetNewHandleRepresentation(Kov2DBagRep* rep, const KovMathPointf& origin,
                                                 const KovMathDirectionf& first,
                                                 const KovMathDirectionf& second, int required,
                                                 int raise) {
  if (!KOV_CHECK_PTR(rep)) return E_INVALIDARG;
  if (!KOV_CHECK_D(rep->GetFatherCount() == 0, "Attaching a rep already attached is forbidden"))
    return E_FAIL;
  // From here on the representation was handed over: one the handle refuses would belong to
  // nobody.
  auto refuse = [rep](HRESULT hr) {
    rep->Destroy();
    return hr;
  };
  if (!KOV_CHECK_D(required != 0, "representation not required")) return refuse(E_INVALIDARG);
  Kov3DBagRep* own = GetRep();
  if (!KOV_CHECK_PTR(own) || !KOV_CHECK_PTR(own->GetChildren())) return refuse(E_FAIL);
  // Children in the bag together with a hidden representation would break the one-visual rule, and
  // Show would then refuse to put the hidden one back.
  if (!KOV_CHECK_D(!(own->GetChildren()->Size() > 0 && _hiddenRep), "hidden while showing"))
    return refuse(E_FAIL);
  // Wrapped first, so that a failed wrap leaves the handle showing what it showed.
  Kov2DTo3DRep* wrap = Kov2DTo3DRep::CreateRep(rep, origin, first, second, 0);
  if (!KOV_CHECK_PTR(wrap)) return refuse(E_FAIL);
  // Nothing can fail from here on, so the old visual may go. During a manipulation the bag is
  // already empty and this does nothing.
  DestroyChildren(own);
  wrap->SetAlwaysOnTop(1);
  wrap->SetConstantSize(1);
  if (_hiddenRep) {
    // Shown at the end of the manipulation in place of the one set aside.
    _hiddenRep->Destroy();
    _hiddenRep = wrap;
  } else {
    own->AddChild(wrap);
  }
  // The new representation has not had the stored transparency yet. The walk covers both the bag
  // and _hiddenRep, so it is reached in either place; its result does not affect the one returned
  // here.
  SetTransparencyValue(_alpha);
  if (raise) RaisePriority(rep);
  return S_OK;
}
