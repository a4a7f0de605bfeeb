// The KovTPSNonSemanticGDT edit extension, registered at its place in the table.
#include "KovEEditNonSemanticGDT.h"

#include "KovHoxEditions.h"
#include "KovITPSComponent.h"
#include "KovTPSCmdNonSemanticGDTCreation.h"

KOV_EDIT_EXTENSION(EditNonSemanticGDT, KovEEditNonSemanticGDT, "KovTPSNonSemanticGDT");

KovEEditNonSemanticGDT::KovEEditNonSemanticGDT() = default;
KovEEditNonSemanticGDT::~KovEEditNonSemanticGDT() = default;

KovCommand* KovEEditNonSemanticGDT::Activate(KovPathElement*) {
  return kovlib::CommonEdition<KovITPSNonSemanticGDT, KovTPSCmdNonSemanticGDTCreation>(*this);
}
