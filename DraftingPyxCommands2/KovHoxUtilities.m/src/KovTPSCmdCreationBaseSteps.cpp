// Steps of the creation flow that the command base calls and that later modules build: creation
// on a picked annotation, the clash visualisation, associative leaders, dimension visualisation
// and offsets. Until they land each changes nothing and answers what its callers take as failure
// or "nothing to do".
#include "KovTPSCmdCreationBase.h"

unsigned char KovTPSCmdCreationBase::DoActionWithTPS(void*) {
  return 0;
}
HRESULT KovTPSCmdCreationBase::CreateAssociativeLeader(KovIPyxDrawable*, KovIDrwMarkupable*,
                                                       void*) {
  return E_FAIL;
}
HRESULT KovTPSCmdCreationBase::CreateDimVisu() {
  return E_FAIL;
}
HRESULT KovTPSCmdCreationBase::AnalyseTPSSelectedForOffset() {
  return E_FAIL;
}
HRESULT KovTPSCmdCreationBase::AnalyseDrwDimensionForProjMode(KovAssProjectingMode&) {
  return E_FAIL;
}
void KovTPSCmdCreationBase::SetTPSAssocVisuForClash() {}
HRESULT KovTPSCmdCreationBase::CreateDimVisuWithoutAnnotation(KovIPyxSet*, KovBaseUnknown*,
                                                              KovBaseUnknown** dimVisu) {
  if (dimVisu) *dimVisu = nullptr;
  return E_FAIL;
}
