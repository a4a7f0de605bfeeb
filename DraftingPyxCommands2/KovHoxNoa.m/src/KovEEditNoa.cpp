// The KovTPSNoa edit extension, registered at its place in the table.
#include "KovEEditNoa.h"

#include "KovHoxEditions.h"
#include "KovITPSAnnotationKinds.h"
#include "KovTPSCmdNoaCreation.h"

KOV_EDIT_EXTENSION(EditNoa, KovEEditNoa, "KovTPSNoa");

KovEEditNoa::KovEEditNoa() = default;
KovEEditNoa::~KovEEditNoa() = default;

KovCommand* KovEEditNoa::Activate(KovPathElement*) {
  return kovlib::CommonEdition<KovITPSNoa, KovTPSCmdNoaCreation>(*this);
}
