// Steps of the creation flow that the command base calls and that later modules build: creation
// from picked geometry, on a picked annotation, transfer to a view, mouse tracking and leader
// positioning, associative leaders, dimension visualisation, offsets and TTRS valuation. Until
// they land each changes nothing and answers what its callers take as failure or "nothing to do".
#include "KovTPSCmdCreationBase.h"

unsigned char KovTPSCmdCreationBase::DoAction(void*) { return 0; }
unsigned char KovTPSCmdCreationBase::DoActionWithTPS(void*) { return 0; }
unsigned char KovTPSCmdCreationBase::DoActionTransferToDestinationView(void*) { return 0; }
HRESULT KovTPSCmdCreationBase::CreateAssociativeLeader(KovIPyxDrawable*, KovIDrwMarkupable*, void*) { return E_FAIL; }
HRESULT KovTPSCmdCreationBase::CreateDimVisu() { return E_FAIL; }
HRESULT KovTPSCmdCreationBase::ReconnectAfterUpGrade() { return E_FAIL; }
HRESULT KovTPSCmdCreationBase::AnalyseTPSSelectedForOffset() { return E_FAIL; }
HRESULT KovTPSCmdCreationBase::AnalyseDrwDimensionForProjMode(KovAssProjectingMode&) { return E_FAIL; }
void KovTPSCmdCreationBase::InsertTTRSInHSOForEditContext() {}
void KovTPSCmdCreationBase::UpdateTTRSDataFromAgent() {}
