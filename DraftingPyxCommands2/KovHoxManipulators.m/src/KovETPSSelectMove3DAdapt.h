// What the 3D compass does to a selected annotation: the select-move extensions of texts (and the
// other text-like annotations), dimensions and captures. They turn the compass's running
// transformation into steps, move the annotation's 2D representation in its plane (or turn a text
// about its normal), keep the annotation's 3D axis for the compass snap, and show the annotation's
// custom handles under the compass. A move that would leave the plane is refused: the compass's
// transformation comes back as the identity.
#pragma once

#include "KovBaseUnknown.h"
#include "KovMathAxis.h"
#include "KovMathLine.h"
#include "KovMathTransformation.h"
#include "KovMathVector.h"
#include "KovMetaClass.h"
#include "KovPathElement.h"

class KovFrmEditor;
class KovI3DCustomHandle;
class KovTPS3DCustomHandle;
class KovTPSUIResourcesServices;

class KovETPSSelectMove3DAdapt : public KovBaseUnknown {
 public:
  // A move within this angle (radians) of the annotation's normal, or of its opposite, leaves the
  // plane; a turn about an axis within it of the normal stays in the plane.
  static constexpr double kPlaneTolerance = 0.1;

  ~KovETPSSelectMove3DAdapt() override;

  // The operations of KovISelectMove3D and KovIAsmSelectMove3D, in their order.
  HRESULT AttachCustomHandles(KovBaseUnknown_var& manager);
  HRESULT DetachCustomHandles();
  virtual HRESULT BeginMove(const KovMathTransformation& transformation);
  virtual HRESULT Move(KovMathTransformation& transformation) = 0;
  virtual HRESULT EndMove();
  // KovI3DCompassSnap: the annotation's axis read afresh, snap mode 2.
  HRESULT GetSnapAxis(KovBaseUnknown* unused1, KovBaseUnknown* unused2, KovMathAxis* axis,
                      int* mode);

  // The path of the selection that leads to the object, counting from the end (one reference for
  // the caller), or null.
  static KovPathElement* FindCSOElement(KovFrmEditor* editor, KovBaseUnknown* object);
  // Turns the compass's running transformation into the step since the previous one.
  void AccumulateTransformation(const KovMathTransformation* transformation);

  // ---- what the step computation holds (null before the first step) ---------------------
  const double* GetRotationStep() const { return _rotationStep; }
  const KovMathVector* GetTranslationStep() const { return _translationStep; }
  const KovMathTransformation* GetStepTransformation() const { return _stepTransformation; }
  const KovMathVector* GetTPS3DAxis() const { return _axis; }
  KovTPS3DCustomHandle* GetCustomHandleObject() const { return _handles; }
  const KovI3DCustomHandle* GetCurrentInterface() const { return _current; }
  const KovI3DCustomHandle* GetPreviousInterface() const { return _previous; }

 protected:
  // Takes its reference on the custom handle object.
  explicit KovETPSSelectMove3DAdapt(KovTPS3DCustomHandle* handles);
  KovBaseUnknown* Annotated() const { return ExtendedObject() ? ExtendedObject() : nullptr; }
  // The editor UI services, held for one operation: the extension lives as long as its
  // annotation, beyond the instance that hands the services out.
  class ServicesHeld {
   public:
    explicit ServicesHeld(KovETPSSelectMove3DAdapt& self);
    ~ServicesHeld();
    ServicesHeld(const ServicesHeld&) = delete;
    ServicesHeld& operator=(const ServicesHeld&) = delete;

   private:
    KovETPSSelectMove3DAdapt& _self;
    bool _took = false;
  };
  // The annotation's axis, read at the first need (the extended object is known only once the
  // extension is made).
  void Prepare();
  bool ReadAxis();
  void FreeSteps();
  // The text move of texts and captures, the dimension move of dimensions.
  HRESULT ApplyTextMove(KovMathTransformation& transformation);
  HRESULT ApplyDimMove(KovMathTransformation& transformation);
  // The step transformation applied to the stored axis (its origin too when `origin`).
  void MoveAxis(bool origin);
  void RefreshProperties(KovBaseUnknown* dft);

  KovI3DCustomHandle* _current = nullptr;
  KovI3DCustomHandle* _previous = nullptr;
  KovTPSUIResourcesServices* _services = nullptr;
  KovMathVector* _axis = nullptr;  // four vectors: three directions, the origin
  double* _rotationStep = nullptr;
  KovMathLine* _rotationAxis = nullptr;
  KovMathVector* _translationStep = nullptr;
  KovMathTransformation* _stepTransformation = nullptr;
  KovTPS3DCustomHandle* _handles = nullptr;
  double* _previousAngle = nullptr;
  KovMathVector* _previousTranslation = nullptr;

 private:
  bool _prepared = false;
};

class KovETPSSelectMove3DText : public KovETPSSelectMove3DAdapt {
  KOV_DECLARE_CLASS(KovETPSSelectMove3DText)
 public:
  KovETPSSelectMove3DText();
  ~KovETPSSelectMove3DText() override;
  HRESULT BeginMove(const KovMathTransformation& transformation) override;
  HRESULT Move(KovMathTransformation& transformation) override;
  HRESULT EndMove() override;
};

class KovESelectMove3DCapture : public KovETPSSelectMove3DAdapt {
  KOV_DECLARE_CLASS(KovESelectMove3DCapture)
 public:
  KovESelectMove3DCapture();
  ~KovESelectMove3DCapture() override;
  HRESULT BeginMove(const KovMathTransformation& transformation) override;
  HRESULT Move(KovMathTransformation& transformation) override;
  HRESULT EndMove() override;
  HRESULT ApplyMove(KovMathTransformation& transformation) { return ApplyTextMove(transformation); }
};

class KovETPSSelectMove3DDim : public KovETPSSelectMove3DAdapt {
  KOV_DECLARE_CLASS(KovETPSSelectMove3DDim)
 public:
  KovETPSSelectMove3DDim();
  ~KovETPSSelectMove3DDim() override;
  HRESULT Move(KovMathTransformation& transformation) override;
  HRESULT ApplyMove(KovMathTransformation& transformation) { return ApplyDimMove(transformation); }
};
