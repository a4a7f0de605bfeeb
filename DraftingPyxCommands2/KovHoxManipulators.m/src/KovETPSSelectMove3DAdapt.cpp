// The compass's select-move extensions. The running transformation the compass gives is turned
// into steps (the first rotation or translation only sets up); a translation moves the
// annotation's origin, projected into its plane, a turn about its normal turns it; the stored
// axis follows every accepted or refused step, and the snap reads it afresh.
#include "KovETPSSelectMove3DAdapt.h"

#include <cmath>
#include <numbers>

#include "KovFrmEditor.h"
#include "KovHoxReferences.h"
#include "KovHoxRegistration.h"
#include "KovI3DCompassSnap.h"
#include "KovI3DCustomHandle.h"
#include "KovIDftAnnotation.h"
#include "KovIDrwDimDimension.h"
#include "KovIDrwProperties.h"
#include "KovIPyxDrawable.h"
#include "KovIPyxSetVisu.h"
#include "KovISelectMove3D.h"
#include "KovITPSAssociativeVisu.h"
#include "KovITPSContextServices.h"
#include "KovITPSGraphicAccess.h"
#include "KovInstantiateComponent.h"
#include "KovSO.h"
#include "KovTPS3DCustomHandle.h"
#include "KovTPSCheck.h"
#include "KovTPSPurify.h"
#include "KovTPSUIResourcesServices.h"
#include "KovTzvToolbox.h"

namespace {

// One meta-object per extension, declared an extension of every late type it serves.
KovMetaClass* ExtensionMeta(const char* className, std::size_t size,
                            std::initializer_list<const char*> lateTypes) {
  // The first type of the list goes into the retrieval itself and the others are added one by one
  // below, so the list must hold at least one name: reading the begin of an empty one would be
  // undefined.
  const char* first = *lateTypes.begin();
  KovMetaClass* meta =
      fct_RetrieveMetaObject(className, KovMetaClass::DataExtensionKind,
                             KovBaseUnknown::MetaObject(), first, KOV_MODULE_NAME, size);
  // The test compares pointers, not texts. That is enough to skip the type already given above,
  // because first was copied from this same list.
  for (const char* type : lateTypes)
    if (type != first) meta->SetExtensionOf(fct_FindMetaObject(type));
  return meta;
}

// True when an angle in radians is close to 0 or close to pi, so a direction counts as normal
// whichever way it points. The two kinds of move use it in opposite ways: a translation near the
// normal is refused, a rotation is refused unless its axis is near it. A NaN angle fails both
// comparisons and gives false, which refuses a rotation but lets a translation through to the
// Finite test.
bool NearNormal(double angle) {
  return angle < KovETPSSelectMove3DAdapt::kPlaneTolerance ||
         std::numbers::pi - angle < KovETPSSelectMove3DAdapt::kPlaneTolerance;
}

// The annotation's plane (the caller's copy); false when it cannot be had.
bool PlaneOf(KovBaseUnknown* annotation, KovMathPlane& plane) {
  // The plane handed out by GetPlane belongs to this function, which copies it and deletes it. On
  // failure the caller's plane is left as it was.
  KovITPSGraphicAccess_var access(annotation);
  KovMathPlane* held = nullptr;
  if (!access || FAILED(access->GetPlane(&held)) || !held) return false;
  plane = *held;
  delete held;
  return true;
}

bool Finite(const KovMathVector& v) {
  return std::isfinite(v.GetX()) && std::isfinite(v.GetY()) && std::isfinite(v.GetZ());
}

}  // namespace

KovMetaClass* KovETPSSelectMove3DText::MetaObject() {
  // The function-local static is built on the first call, whoever makes it, so the interface
  // entries further down can name MetaObject() without depending on an order of initialisation.
  static KovMetaClass* meta = ExtensionMeta(
      "KovETPSSelectMove3DText", sizeof(KovETPSSelectMove3DText),
      {"KovTPSText", "KovTPSFlagNote", "KovTPSWeld", "KovTPSRoughness", "KovTPSNoa",
       "KovTPSNonSemanticDatum", "KovTPSNonSemanticTarget", "KovTPSNonSemanticGDT", "KovTPSDatum",
       "KovTPSTarget", "KovTPSToleranceWithoutDRF", "KovTPSToleranceWithDRF", "KovTPSCoordDim"});
  return meta;
}
KovMetaClass* KovETPSSelectMove3DText::GetMetaObject() const {
  return MetaObject();
}
KovMetaClass* KovESelectMove3DCapture::MetaObject() {
  static KovMetaClass* meta =
      ExtensionMeta("KovESelectMove3DCapture", sizeof(KovESelectMove3DCapture), {"KovTPSCapture"});
  return meta;
}
KovMetaClass* KovESelectMove3DCapture::GetMetaObject() const {
  return MetaObject();
}
KovMetaClass* KovETPSSelectMove3DDim::MetaObject() {
  static KovMetaClass* meta =
      ExtensionMeta("KovETPSSelectMove3DDim", sizeof(KovETPSSelectMove3DDim),
                    {"KovTPSNonSemanticDimension", "KovTPSDimension", "KovTPSBasicDim"});
  return meta;
}
KovMetaClass* KovETPSSelectMove3DDim::GetMetaObject() const {
  return MetaObject();
}

// Three extensions serve three interfaces, which makes nine pairs. Each pair needs both its
// creator here and an entry below, and the entry spells the creator's name as CreateTIE, then the
// interface, then the extension.
KOV_TIE_CREATOR(KovI3DCompassSnap, KovESelectMove3DCapture)
KOV_TIE_CREATOR(KovISelectMove3D, KovESelectMove3DCapture)
KOV_TIE_CREATOR(KovIAsmSelectMove3D, KovESelectMove3DCapture)
KOV_TIE_CREATOR(KovI3DCompassSnap, KovETPSSelectMove3DDim)
KOV_TIE_CREATOR(KovISelectMove3D, KovETPSSelectMove3DDim)
KOV_TIE_CREATOR(KovIAsmSelectMove3D, KovETPSSelectMove3DDim)
KOV_TIE_CREATOR(KovI3DCompassSnap, KovETPSSelectMove3DText)
KOV_TIE_CREATOR(KovISelectMove3D, KovETPSSelectMove3DText)
KOV_TIE_CREATOR(KovIAsmSelectMove3D, KovETPSSelectMove3DText)
KOV_INTERFACE_ENTRY(CaptureCompassSnap, KovESelectMove3DCapture::MetaObject(), KovI3DCompassSnap,
                    CreateTIEKovI3DCompassSnapKovESelectMove3DCapture);
KOV_INTERFACE_ENTRY(CaptureSelectMove3D, KovESelectMove3DCapture::MetaObject(), KovISelectMove3D,
                    CreateTIEKovISelectMove3DKovESelectMove3DCapture);
KOV_INTERFACE_ENTRY(CaptureAsmSelectMove3D, KovESelectMove3DCapture::MetaObject(),
                    KovIAsmSelectMove3D, CreateTIEKovIAsmSelectMove3DKovESelectMove3DCapture);
KOV_INTERFACE_ENTRY(DimCompassSnap, KovETPSSelectMove3DDim::MetaObject(), KovI3DCompassSnap,
                    CreateTIEKovI3DCompassSnapKovETPSSelectMove3DDim);
KOV_INTERFACE_ENTRY(DimSelectMove3D, KovETPSSelectMove3DDim::MetaObject(), KovISelectMove3D,
                    CreateTIEKovISelectMove3DKovETPSSelectMove3DDim);
KOV_INTERFACE_ENTRY(DimAsmSelectMove3D, KovETPSSelectMove3DDim::MetaObject(), KovIAsmSelectMove3D,
                    CreateTIEKovIAsmSelectMove3DKovETPSSelectMove3DDim);
KOV_INTERFACE_ENTRY(TextCompassSnap, KovETPSSelectMove3DText::MetaObject(), KovI3DCompassSnap,
                    CreateTIEKovI3DCompassSnapKovETPSSelectMove3DText);
KOV_INTERFACE_ENTRY(TextSelectMove3D, KovETPSSelectMove3DText::MetaObject(), KovISelectMove3D,
                    CreateTIEKovISelectMove3DKovETPSSelectMove3DText);
KOV_INTERFACE_ENTRY(TextAsmSelectMove3D, KovETPSSelectMove3DText::MetaObject(), KovIAsmSelectMove3D,
                    CreateTIEKovIAsmSelectMove3DKovETPSSelectMove3DText);

// ---- the base -------------------------------------------------------------------------------

KovETPSSelectMove3DAdapt::KovETPSSelectMove3DAdapt(KovTPS3DCustomHandle* handles)
    : _handles(handles) {}

KovETPSSelectMove3DAdapt::~KovETPSSelectMove3DAdapt() {
  if (_services) KovTPSUIResourcesServices::FreeEditorUIServices(_services);
  _services = nullptr;
  delete[] _axis;
  _axis = nullptr;
  FreeSteps();
  // Each interface pointer is released once: those released earlier were forgotten then.
  if (_current) _current->Release();
  if (_previous) _previous->Release();
  _current = _previous = nullptr;
  // The derived constructors pass in a newly made handle object, and the base keeps that reference
  // for its whole life, so it is given back here by Release and not by delete.
  if (_handles) _handles->Release();
  _handles = nullptr;
}

// Borrows the editor's UI services for one call. Only the holder that found _services empty
// records that it took them, so a holder nested inside another leaves them in place and the
// outermost one frees them.
KovETPSSelectMove3DAdapt::ServicesHeld::ServicesHeld(KovETPSSelectMove3DAdapt& self) : _self(self) {
  if (_self._services) return;
  _self._services = KovTPSUIResourcesServices::GetEditorUIServices();
  _took = _self._services != nullptr;
}

KovETPSSelectMove3DAdapt::ServicesHeld::~ServicesHeld() {
  if (!_took || !_self._services) return;
  KovTPSUIResourcesServices::FreeEditorUIServices(_self._services);
  _self._services = nullptr;
}

// Reads the axis once, on the first call that has the services. Without them _prepared stays false
// and a later call tries again. Once it is set, a failed read is not repeated here, and BeginMove
// and GetSnapAxis read the axis themselves.
void KovETPSSelectMove3DAdapt::Prepare() {
  if (_prepared || !_services) return;
  _prepared = true;
  ReadAxis();
}

// The old axis is dropped before anything can fail, so after a false return _axis is null and not
// out of date; the moves test it for that reason. The block is an array owned by this object:
// entries 0 to 2 are the directions, 2 being the normal, and entry 3 is the origin written as a
// vector.
bool KovETPSSelectMove3DAdapt::ReadAxis() {
  delete[] _axis;
  _axis = nullptr;
  KovIPyxDrawable_var drawable(Annotated());
  if (!_services || !drawable) return false;
  KovMathVector* block = nullptr;
  if (FAILED(_services->GetTPS3DAxis(Annotated(), &block)) || !block) {
    delete[] block;
    return false;
  }
  _axis = block;
  return true;
}

// The pointers are also the state of the gesture: a null _rotationStep or _translationStep means
// that no transformation of that kind has come yet. They must therefore be cleared as well as
// deleted.
void KovETPSSelectMove3DAdapt::FreeSteps() {
  delete _rotationStep;
  delete _rotationAxis;
  delete _previousAngle;
  delete _translationStep;
  delete _previousTranslation;
  delete _stepTransformation;
  _rotationStep = nullptr;
  _rotationAxis = nullptr;
  _previousAngle = nullptr;
  _translationStep = nullptr;
  _previousTranslation = nullptr;
  _stepTransformation = nullptr;
}

KovPathElement* KovETPSSelectMove3DAdapt::FindCSOElement(KovFrmEditor* editor,
                                                         KovBaseUnknown* object) {
  if (!KOV_CHECK_PTR(editor) || !KOV_CHECK_PTR(object)) return nullptr;
  KovCSO* cso = editor->GetCSO();
  if (!KOV_CHECK_PTR(cso)) return nullptr;
  // Walks the set from its end, so when several elements lead to the same object the last one is
  // returned.
  for (int i = cso->GetSize() - 1; i >= 0; --i) {
    auto* path = dynamic_cast<KovPathElement*>((*cso)[i]);
    if (!KOV_CHECK_PTR(path)) continue;
    path->InitToLeafElement();
    KovBaseUnknown* leaf = path->NextFatherElement();
    // The leaf has to be the object itself; a path that merely passes through it does not count.
    // IsEqual is used because two different interface pointers can stand for one object.
    if (!leaf || !leaf->IsEqual(object)) continue;
    if (!KovTzvToolbox::IsPyxContextValid(editor, path)) continue;
    KovIPyxSetVisuForDisplay_var display = path->Search<KovIPyxSetVisuForDisplay>();
    if (!KOV_CHECK_PTR(display.Get())) continue;
    KovBaseUnknown_var set;
    if (FAILED(display->GetVisuSet(set.Out())) || !set) continue;
    // The caller receives its own reference and must release it. AttachCustomHandles does so by
    // giving the result to Attach, which adds no second one.
    path->AddRef();
    return path;
  }
  return nullptr;
}

// Builds the handles on the annotation's selected path and gives them to the manager. If the
// annotation is not found in the selection, the call fails before the existing handles are
// touched. If the manager lacks the expected interface, the old handles are already removed and
// _current stays null, which gives E_FAIL.
HRESULT KovETPSSelectMove3DAdapt::AttachCustomHandles(KovBaseUnknown_var& manager) {
  ServicesHeld held(*this);
  Prepare();
  if (!KOV_CHECK_PTR(_handles)) return E_UNEXPECTED;
  KovPathElement_var path;
  path.Attach(FindCSOElement(KovFrmEditor::GetCurrentEditor(), Annotated()));
  if (!path) return E_FAIL;
  // A second attach can come before the detach of the first. The earlier pointer moves to
  // _previous with its reference still held, and whatever was in _previous is released first so
  // that it does not leak.
  if (_current) {
    if (_previous) _previous->Release();
    _previous = _current;
    _handles->RemoveHandles();
    _current = nullptr;
  }
  KovI3DCustomHandleManager_var handleManager(manager.Get());
  if (!!handleManager) {
    _handles->CreateHandles(path);
    KovI3DCustomHandle* handle = nullptr;
    if (SUCCEEDED(
            _handles->QueryInterface(IID_KovI3DCustomHandle, reinterpret_cast<void**>(&handle))) &&
        handle) {
      _current = handle;
      handleManager->AddCustomHandle(_current);
    }
  }
  return _current ? S_OK : E_FAIL;
}

HRESULT KovETPSSelectMove3DAdapt::DetachCustomHandles() {
  // One call gives back one pointer, the older first. After attach, attach, detach, the pointer of
  // the first attach is released and that of the second is still in _current.
  if (_previous) {
    _previous->Release();
    _previous = nullptr;
  } else if (_current) {
    _current->Release();
    _current = nullptr;
  }
  if (!KOV_CHECK_PTR(_handles)) return E_UNEXPECTED;
  _handles->RemoveHandles();
  return S_OK;
}

HRESULT KovETPSSelectMove3DAdapt::BeginMove(const KovMathTransformation& transformation) {
  ServicesHeld held(*this);
  Prepare();
  // Each move starts from the annotation's axis as it is: a refused step of an earlier move left
  // its in-plane part in the stored axis, which the next move would carry into the annotation.
  if (_prepared) ReadAxis();
  if (!_axis) return E_FAIL;
  KovITPSContextServices* services =
      kovlib::Instantiate<KovITPSContextServices>(KovTPSComponent_ContextServices);
  HRESULT hr = E_FAIL;
  if (services) {
    hr = services->ManageWorkingMode(static_cast<KovBaseUnknown*>(this), 1);
    services->Release();
  }
  // Taken even when the working mode could not be set. This first transformation creates the step
  // records and moves nothing, so the next one already yields a real step.
  AccumulateTransformation(&transformation);
  return hr;
}

// Turns the running total given by the compass into the change since the last call. With
// translations of 0, 10 and 25 along one direction, the steps are 0, 10 and 15. If the first total
// is already 4, it gives no step, but the previous value stays 0, so a following total of 10 gives
// a step of 10 and nothing is lost.
void KovETPSSelectMove3DAdapt::AccumulateTransformation(const KovMathTransformation* t) {
  if (!t) return;
  double angle = 0.0;
  KovMathLine line;
  if (t->IsRotation(0.0, angle, line)) {
    // The first rotation stores its angle but leaves the previous angle at 0 and the step
    // transformation at identity. Angles of 0.1, 0.3 and 0.5 thus give no turn, then 0.3, then
    // 0.2. The axis line is kept from this first call, and later steps turn about it whatever line
    // they report.
    if (!_rotationStep) {
      _rotationStep = new double(angle);
      _previousAngle = new double(0.0);
      _rotationAxis = new KovMathLine(line);
      if (!_stepTransformation) _stepTransformation = new KovMathTransformation();
      *_stepTransformation = KovMathTransformation();
      return;
    }
    *_rotationStep = angle - *_previousAngle;
    *_previousAngle = angle;
    *_stepTransformation = KovMathTransformation::Rotation(*_rotationStep, *_rotationAxis);
    return;
  }
  if (!_translationStep) {
    _translationStep = new KovMathVector();
    _previousTranslation = new KovMathVector();
    if (!_stepTransformation) _stepTransformation = new KovMathTransformation();
    *_stepTransformation = KovMathTransformation();
    return;
  }
  const KovMathVector vector = t->GetVector();
  *_translationStep = vector - *_previousTranslation;
  *_previousTranslation = vector;
  *_stepTransformation = KovMathTransformation::Translation(*_translationStep);
}

// Applies the last step to the stored axis. The origin is rebuilt as a point before the step is
// applied and turned back into a vector afterwards, because a translation shifts points but not
// directions. A turn passes false, so the annotation rotates without its stored origin being
// carried round the compass.
void KovETPSSelectMove3DAdapt::MoveAxis(bool origin) {
  if (!_axis || !_stepTransformation) return;
  const KovMathTransformation& step = *_stepTransformation;
  for (int i = 0; i < 3; ++i) _axis[i] = step * _axis[i];
  if (origin) _axis[3] = (step * (KovMathPoint() + _axis[3])) - KovMathPoint();
}

// The annotation's own properties are preferred; those of its drafting object are used only when
// it has none. With neither, nothing is refreshed and no error is reported.
void KovETPSSelectMove3DAdapt::RefreshProperties(KovBaseUnknown* dft) {
  KovIDrwProperties_var properties(Annotated());
  if (!properties) properties = KovIDrwProperties_var(dft);
  if (!!properties) properties->UpdateProperties();
}

HRESULT KovETPSSelectMove3DAdapt::EndMove() {
  // Has to run between two moves: records left behind would be subtracted from the next gesture.
  // With a previous translation of 50 still stored, a new total of 2 would give a step of -48.
  FreeSteps();
  return S_OK;
}

HRESULT KovETPSSelectMove3DAdapt::GetSnapAxis(KovBaseUnknown*, KovBaseUnknown*, KovMathAxis* axis,
                                              int* mode) {
  ServicesHeld held(*this);
  Prepare();
  if (!axis || !mode || !_services) return E_FAIL;
  *mode = 2;
  // The axis is read again because the stored one has followed the compass, including parts of a
  // step that the annotation did not take.
  if (!ReadAxis()) return E_FAIL;
  axis->SetDirections(_axis[0], _axis[1], _axis[2]);
  axis->SetOrigin(KovMathPoint() + _axis[3]);
  return S_OK;
}

// ---- the moves --------------------------------------------------------------------------------

HRESULT KovETPSSelectMove3DAdapt::ApplyTextMove(KovMathTransformation& transformation) {
  ServicesHeld held(*this);
  Prepare();
  if (!_axis || !_services) return E_FAIL;
  KovIPyxDrawable_var drawable(Annotated());
  KovBaseUnknown_var dft;
  if (!drawable || FAILED(drawable->GetDftAnnotation(dft.Out())) || !dft) {
    // Nothing to move: the compass must not move either.
    transformation = KovMathTransformation();
    return S_OK;
  }
  // Comes before the choice between turn and translation because it creates the record that
  // decides it. Once a rotation step exists, the rest of the gesture is treated as a turn until
  // EndMove clears the records.
  AccumulateTransformation(&transformation);
  KovIDftAnnotation_var annotation(dft.Get());
  const KovMathVector normal = _axis[2];
  HRESULT hr = S_OK;
  if (!_rotationStep) {
    if (!_translationStep) return E_FAIL;
    // Done before the refusal tests because the previous total has already advanced. With z as the
    // normal, a step of (0, 0, 5) is refused, yet the stored origin takes it; after a further step
    // of (3, 0, 0) it is off by (3, 0, 5), and the projection below keeps just the 3 in the plane.
    MoveAxis(true);
    const KovMathVector step = *_translationStep;
    // The zero lengths are tested first, since a null vector has no angle to measure. A refused
    // step returns S_OK with an identity transformation, so the compass stays still without an
    // error.
    if (step.Norm() == 0.0 || normal.Norm() == 0.0 || NearNormal(normal.GetAngleTo(step)) ||
        !Finite(_axis[3])) {
      transformation = KovMathTransformation();
      return S_OK;
    }
    KovMathPlane plane;
    if (PlaneOf(Annotated(), plane) && !!annotation) {
      const KovMathPoint2D point =
          _services->Translate3DTo2DPoint(KovMathPoint() + _axis[3], plane);
      hr = annotation->SetPosition(point, 0);
    }
  } else {
    // A text can only turn within its plane, so the turn's axis must be parallel to the normal, in
    // either sense. The refusal comes before MoveAxis, which keeps a tilt out of the stored
    // directions.
    const KovMathVector direction = _rotationAxis ? _rotationAxis->GetDirection() : KovMathVector();
    KovMathPlane plane;
    if (normal.Norm() == 0.0 || direction.Norm() == 0.0 ||
        !NearNormal(normal.GetAngleTo(direction)) || !PlaneOf(Annotated(), plane)) {
      transformation = KovMathTransformation();
      return S_OK;
    }
    MoveAxis(false);
    // Measured about the plane's normal, as the 2D angle is (the turn's axis may be the opposite
    // one).
    const double angle =
        static_cast<const KovMathVector&>(plane.GetFirstDirection())
            .GetAngleTo(_axis[0], static_cast<const KovMathVector&>(plane.GetNormal()));
    // The angle is the whole one from the plane's first direction to the turned axis, not the last
    // step, so steps do not add up in the annotation. SetAngle is given degrees: pi/2 becomes 90.
    hr = annotation ? annotation->SetAngle(angle * 180.0 / std::numbers::pi) : E_FAIL;
  }
  RefreshProperties(dft);
  return hr;
}

// Moves a dimension by its position point alone. Unlike a text, a step along the normal is not
// refused: the projection into the plane removes that part.
HRESULT KovETPSSelectMove3DAdapt::ApplyDimMove(KovMathTransformation& transformation) {
  ServicesHeld held(*this);
  Prepare();
  if (!_axis || !_services) return E_FAIL;
  KovIPyxDrawable_var drawable(Annotated());
  KovBaseUnknown_var dft;
  if (!drawable || FAILED(drawable->GetDftAnnotation(dft.Out())) || !dft) return E_FAIL;
  AccumulateTransformation(&transformation);
  // A dimension does not turn. The identity tells the compass to stay, and because the rotation
  // record lasts until EndMove, a translation arriving later in the same gesture is refused too.
  if (_rotationStep) {
    transformation = KovMathTransformation();
    return S_OK;
  }
  if (!_translationStep) return E_FAIL;
  MoveAxis(true);
  // The set-up step and a repeated total both have zero length: there is nothing to place, so the
  // position and the properties are left alone.
  if (_translationStep->Norm() == 0.0) return S_OK;
  KovMathPlane plane;
  if (!PlaneOf(Annotated(), plane)) return E_FAIL;
  const KovMathPoint2D point = _services->Translate3DTo2DPoint(KovMathPoint() + _axis[3], plane);
  KovIDrwDimDimension_var dimension(dft.Get());
  HRESULT hr = E_FAIL;
  // A NaN or infinite coordinate must not reach the dimension. In that case, or when the drafting
  // object is not a dimension, the result is E_FAIL, though the properties are still refreshed.
  if (!!dimension && std::isfinite(point.GetX()) && std::isfinite(point.GetY())) {
    dimension->SetPositionPoint(point, 0);
    hr = S_OK;
  }
  RefreshProperties(dft);
  return hr;
}

// ---- texts ----------------------------------------------------------------------------------

KovETPSSelectMove3DText::KovETPSSelectMove3DText()
    : KovETPSSelectMove3DAdapt(new KovETPS3DCustomHandleText()) {
  if (KovTPSPurifyEnv()) KovTPSPurifyPush(this);
}
KovETPSSelectMove3DText::~KovETPSSelectMove3DText() {
  if (KovTPSPurifyEnv()) KovTPSPurifyPop(this);
}

namespace {
// Texts and captures keep their associative visualisation out of date while they move.
HRESULT LinkTTRSOff(KovBaseUnknown* annotation) {
  KovITPSAssociativeVisu_var visu(annotation);
  return visu ? visu->SetLinkTTRS(nullptr) : E_FAIL;
}
HRESULT UpdateVisu(KovBaseUnknown* annotation) {
  KovITPSAssociativeVisu_var visu(annotation);
  return visu ? visu->Update() : E_FAIL;
}
}  // namespace

// The link is cleared only once the base has begun the move, so a failed start leaves the
// visualisation as it was. An annotation without the associative visualisation interface makes
// this call return E_FAIL.
HRESULT KovETPSSelectMove3DText::BeginMove(const KovMathTransformation& transformation) {
  HRESULT hr = KovETPSSelectMove3DAdapt::BeginMove(transformation);
  return SUCCEEDED(hr) ? LinkTTRSOff(Annotated()) : hr;
}
HRESULT KovETPSSelectMove3DText::Move(KovMathTransformation& transformation) {
  return ApplyTextMove(transformation);
}
HRESULT KovETPSSelectMove3DText::EndMove() {
  // The step records are freed first, whatever happens to the visualisation. The result returned
  // is that of the update, which must follow because BeginMove cleared the link.
  KovETPSSelectMove3DAdapt::EndMove();
  return UpdateVisu(Annotated());
}

// ---- captures -------------------------------------------------------------------------------

KovESelectMove3DCapture::KovESelectMove3DCapture()
    : KovETPSSelectMove3DAdapt(new KovETPS3DCustomHandleText()) {
  if (KovTPSPurifyEnv()) KovTPSPurifyPush(this);
}
KovESelectMove3DCapture::~KovESelectMove3DCapture() {
  if (KovTPSPurifyEnv()) KovTPSPurifyPop(this);
}
HRESULT KovESelectMove3DCapture::BeginMove(const KovMathTransformation& transformation) {
  // The base must go first here as well: it reads the axis and sets up the steps, and its error
  // code is returned unchanged when it fails.
  HRESULT hr = KovETPSSelectMove3DAdapt::BeginMove(transformation);
  return SUCCEEDED(hr) ? LinkTTRSOff(Annotated()) : hr;
}
HRESULT KovESelectMove3DCapture::Move(KovMathTransformation& transformation) {
  return ApplyMove(transformation);
}
HRESULT KovESelectMove3DCapture::EndMove() {
  // Frees the steps before the update, so a capture whose visualisation cannot be updated still
  // starts its next move from clear records.
  KovETPSSelectMove3DAdapt::EndMove();
  return UpdateVisu(Annotated());
}

// ---- dimensions -----------------------------------------------------------------------------

KovETPSSelectMove3DDim::KovETPSSelectMove3DDim()
    : KovETPSSelectMove3DAdapt(new KovETPS3DCustomHandleDim()) {
  if (KovTPSPurifyEnv()) KovTPSPurifyPush(this);
}
KovETPSSelectMove3DDim::~KovETPSSelectMove3DDim() {
  // This body runs before the base's destructor, so the object is popped while its axis, steps and
  // handles are still held.
  if (KovTPSPurifyEnv()) KovTPSPurifyPop(this);
}
HRESULT KovETPSSelectMove3DDim::Move(KovMathTransformation& transformation) {
  return ApplyMove(transformation);
}
