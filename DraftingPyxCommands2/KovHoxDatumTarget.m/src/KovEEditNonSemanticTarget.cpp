// The KovTPSNonSemanticTarget edit extension, registered at its place in the table.
#include "KovEEditNonSemanticTarget.h"

#include "KovHoxEditions.h"
#include "KovITPSComponent.h"
#include "KovTPSCmdTargetCreation.h"

KOV_EDIT_EXTENSION(EditNonSemanticTarget, KovEEditNonSemanticTarget, "KovTPSNonSemanticTarget");

KovEEditNonSemanticTarget::KovEEditNonSemanticTarget() = default;
KovEEditNonSemanticTarget::~KovEEditNonSemanticTarget() = default;

KovCommand* KovEEditNonSemanticTarget::Activate(KovPathElement*) {
  return kovlib::CommonEdition<KovITPSNonSemanticTarget, KovTPSCmdTargetCreation>(*this);
}
