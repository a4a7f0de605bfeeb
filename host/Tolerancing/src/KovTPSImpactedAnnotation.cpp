// Impacted annotations: their statuses are read off the model (does every RGE of the annotation's
// surfaces reach geometry?), before and after a change of the surfaces.
#include "KovTPSImpactedAnnotation.h"

#include "KovAnnotation.h"
#include "KovDescribe.h"
#include "KovITPS.h"
#include "KovITTRS.h"
#include "KovTTRS.h"

// Records how an annotation stood when an entry was made, so that it can be compared with, or put
// back to, that state after its surfaces change. The constructor stores the name, the list of
// surfaces and a first evaluation. Host_UpdateActualStatus later runs the same evaluation on the
// current model, and Host_RestoreInitialTTRS gives the annotation its first surfaces again without
// evaluating anew.
KOV_IMPLEMENT_CLASS(KovTPSImpactedAnnotation, KovBaseUnknown)
KOV_HOST_METHODS_DEFINE(KovTPSImpactedAnnotation)

namespace {

kovhost::Annotation* AnnotationOf(KovITPS* annotation) {
  return dynamic_cast<kovhost::Annotation*>(kovhost::AsObject(annotation));
}

// Status is 1 for valid and 0 for not. The flag is set only by a surface without RGEs, not by a
// broken link.
struct Evaluation {
  int status = 1;
  bool needsGeometry = false;
  std::string diagnostic;
};

// Valid when every surface has RGEs and every RGE reaches geometry; the diagnostic names the
// surfaces without RGE and the broken RGEs, in the order of the annotation's surfaces.
Evaluation Evaluate(kovhost::Annotation* annotation) {
  Evaluation result;
  if (!annotation) {
    result.status = 0;
    result.diagnostic = "No annotation";
    return result;
  }
  std::string empty, broken;
  for (const KovVar<kovhost::TTRS>& ttrs : annotation->TTRSItems()) {
    // An annotation without surfaces passes through the loop untouched and so counts as valid.
    std::vector<kovhost::RGE*> rges = ttrs->AllRGEs();
    if (rges.empty()) {
      result.needsGeometry = true;
      empty += (empty.empty() ? "" : ", ") + ttrs->Name();
    }
    for (kovhost::RGE* rge : rges)
      if (rge->IsBroken()) broken += (broken.empty() ? "" : ", ") + rge->Name();
  }
  if (!empty.empty()) result.diagnostic = "No geometry: " + empty;
  if (!broken.empty())
    result.diagnostic += (result.diagnostic.empty() ? "" : "; ") + ("Broken links: " + broken);
  // The status follows from the diagnostic. One surface S.1 without RGEs and a broken F.2 in
  // another give "No geometry: S.1; Broken links: F.2" and status 0.
  result.status = result.diagnostic.empty() ? 1 : 0;
  return result;
}

}  // namespace

// A null annotation is accepted and gives an empty name and status 0. The name is kept as it is
// now and does not follow a later renaming. Only the initial status is evaluated here.
KovTPSImpactedAnnotation::KovTPSImpactedAnnotation(KovITPS* annotation,
                                                   KovTPSAnnotationImpactType type)
    : _annotation(annotation), _type(type) {
  kovhost::Annotation* model = AnnotationOf(annotation);
  if (model) {
    _name = model->Name();
    for (const KovVar<kovhost::TTRS>& ttrs : model->TTRSItems())
      _initialTTRS.emplace_back(static_cast<KovITTRS*>(ttrs.Get()));
  }
  _label = KovUnicodeString(_name);
  Evaluation initial = Evaluate(model);
  _initialStatus = initial.status;
  _initialDiagnostic = KovUnicodeString(initial.diagnostic);
}

// Copies both statuses as they stand, without evaluating again. The members are listed by hand, so
// a new one must be added here or a copy will lose it.
KovTPSImpactedAnnotation::KovTPSImpactedAnnotation(const KovTPSImpactedAnnotation& other)
    : KovBaseUnknown(other),
      _annotation(other._annotation),
      _type(other._type),
      _name(other._name),
      _label(other._label),
      _initialStatus(other._initialStatus),
      _actualStatus(other._actualStatus),
      _initialDiagnostic(other._initialDiagnostic),
      _actualDiagnostic(other._actualDiagnostic),
      _initialTTRS(other._initialTTRS) {}

KovTPSImpactedAnnotation::~KovTPSImpactedAnnotation() = default;

HRESULT KovTPSImpactedAnnotation::GetAnnotation(KovITPS** annotation) const {
  return kovhost::HandOut(_annotation.Get(), annotation);
}

// The pointer is into this entry's own string and must not outlive it. An empty name gives null,
// which callers have to test.
const char* KovTPSImpactedAnnotation::GetObjectName() const {
  return _name.empty() ? nullptr : _name.c_str();
}

std::string KovTPSImpactedAnnotation::Describe() const {
  return kovhost::OrdinalName(this) + "{" + _name + "}";
}

// Two entries are the same when they stand for the same annotation, whatever their impact types
// and statuses.
int KovTPSImpactedAnnotation::Host_IsSame(const KovTPSImpactedAnnotation* other) const {
  return other && KovComCmp(kovhost::AsObject(_annotation.Get()),
                            kovhost::AsObject(other->_annotation.Get()))
             ? 1
             : 0;
}

// Takes over statuses and diagnostics only. The annotation and the surfaces to restore remain this
// entry's own.
void KovTPSImpactedAnnotation::Host_CopyStatus(const KovTPSImpactedAnnotation* other) {
  if (!other) return;
  _initialStatus = other->_initialStatus;
  _actualStatus = other->_actualStatus;
  _initialDiagnostic = other->_initialDiagnostic;
  _actualDiagnostic = other->_actualDiagnostic;
}

// The diagnostic is left as it was, so it may describe an earlier evaluation.
void KovTPSImpactedAnnotation::Host_SetActualStatus(int status) {
  _actualStatus = status;
}

int KovTPSImpactedAnnotation::Host_UpdateActualStatus() {
  Evaluation actual = Evaluate(AnnotationOf(_annotation.Get()));
  _actualStatus = actual.status;
  _actualDiagnostic = KovUnicodeString(actual.diagnostic);
  // A surface without RGEs is told apart only in the returned value: the call gives 100 while the
  // stored status is 0.
  return actual.needsGeometry ? 100 : actual.status;
}

HRESULT KovTPSImpactedAnnotation::Host_RestoreInitialTTRS() {
  kovhost::Annotation* model = AnnotationOf(_annotation.Get());
  if (!model) return E_FAIL;
  std::vector<KovVar<kovhost::TTRS>> initial;
  for (const KovVar<KovITTRS>& ttrs : _initialTTRS)
    initial.emplace_back(dynamic_cast<kovhost::TTRS*>(kovhost::AsObject(ttrs.Get())));
  // Sets the surfaces only if the list differs, so an unchanged annotation is not written to. This
  // restores which surfaces the annotation has, not what was changed inside them.
  if (initial != model->TTRSItems()) model->SetTTRSItems(std::move(initial));
  return S_OK;
}

// Gives the names in list order, as in "(Text.1, null)", where null stands for an empty entry or
// one without a name.
std::string KovDescribeValue(const KovTPSImpactedAnnotationList& list) {
  std::string out = "(";
  for (std::size_t i = 0; i < list.size(); ++i) {
    const char* name = list[i] ? list[i]->GetObjectName() : nullptr;
    out += (i ? ", " : "") + std::string(name ? name : "null");
  }
  return out + ")";
}
