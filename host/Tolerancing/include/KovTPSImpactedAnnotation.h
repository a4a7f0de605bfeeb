// An annotation that a change of toleranced surfaces reaches, as the connection engine sees it:
// how it is reached (its impact type), its label (the annotation's name) and its validity before
// the change (initial) and on the model as it is now (actual), each with a diagnostic naming what
// is wrong. Statuses: 1 valid (every RGE of its surfaces reaches geometry), 0 invalid, -1 unknown
// (the actual status until it is evaluated). An entry keeps the surfaces the annotation had when
// it was made, which RestoreInitialTTRS gives back (a recorded change). Its user owns it.
#pragma once

#include <string>
#include <vector>

#include "KovBaseUnknown.h"
#include "KovHostExport.h"
#include "KovHostInterface.h"
#include "KovUnicodeString.h"
#include "KovVar.h"

class KovITPS;
class KovITTRS;

enum KovTPSAnnotationImpactType : int {
  KovTPSImpactByGeometry = 1,
  KovTPSImpactByReference = 2,
  KovTPSImpactByMaterialCondition = 3
};

// IsSame answers 1 when both entries stand for the same annotation. CopyStatus takes the other
// entry's statuses and diagnostics. UpdateActualStatus evaluates the annotation on the model as
// it is now, sets the actual status and diagnostic, and answers 100 when one of its surfaces has
// no RGE at all (geometry must be added), else the actual status.
#define KovTPSImpactedAnnotation_METHODS(X, C)                     \
  X(C, CONST, int, IsSame, (const KovTPSImpactedAnnotation*))      \
  X(C, PLAIN, void, CopyStatus, (const KovTPSImpactedAnnotation*)) \
  X(C, PLAIN, void, SetActualStatus, (int))                        \
  X(C, PLAIN, int, UpdateActualStatus, ())                         \
  X(C, PLAIN, HRESULT, RestoreInitialTTRS, ())

class KOVHOST_API KovTPSImpactedAnnotation : public virtual KovBaseUnknown {
  KOV_DECLARE_CLASS(KovTPSImpactedAnnotation)
 public:
  KOV_HOST_METHODS(KovTPSImpactedAnnotation)
  KovTPSImpactedAnnotation(KovITPS* annotation, KovTPSAnnotationImpactType type);
  // A copy: the same annotation, statuses and initial surfaces.
  KovTPSImpactedAnnotation(const KovTPSImpactedAnnotation& other);

  // The annotation, with a reference for the caller; E_FAIL when the entry has none.
  HRESULT GetAnnotation(KovITPS** annotation) const;
  KovTPSAnnotationImpactType GetImpactType() const { return _type; }
  const KovUnicodeString& GetLabel() const { return _label; }
  int GetInitialStatus() const { return _initialStatus; }
  int GetActualStatus() const { return _actualStatus; }
  const KovUnicodeString& GetInitialDiagnostic() const { return _initialDiagnostic; }
  const KovUnicodeString& GetActualDiagnostic() const { return _actualDiagnostic; }

  // The journal names an entry by its label.
  const char* GetObjectName() const override;
  std::string Describe() const override;

 protected:
  ~KovTPSImpactedAnnotation() override;

 private:
  KovVar<KovITPS> _annotation;
  KovTPSAnnotationImpactType _type;
  std::string _name;
  KovUnicodeString _label;
  int _initialStatus = -1;
  int _actualStatus = -1;
  KovUnicodeString _initialDiagnostic;
  KovUnicodeString _actualDiagnostic;
  std::vector<KovVar<KovITTRS>> _initialTTRS;
};

// A list of entries; each holds one reference on its entry.
using KovTPSImpactedAnnotationList = std::vector<KovVar<KovTPSImpactedAnnotation>>;
// The journal prints the entries' labels: "(Datum.A, Position.1)".
KOVHOST_API std::string KovDescribeValue(const KovTPSImpactedAnnotationList& list);
