// The KovTPSNonSemanticDatum edit extension, registered at its place in the table.
#include "KovEEditNonSemanticDatum.h"

#include "KovHoxEditions.h"
#include "KovITPSComponent.h"
#include "KovTPSCmdDatumCreation.h"

KOV_EDIT_EXTENSION(EditNonSemanticDatum, KovEEditNonSemanticDatum, "KovTPSNonSemanticDatum");

KovEEditNonSemanticDatum::KovEEditNonSemanticDatum() = default;
KovEEditNonSemanticDatum::~KovEEditNonSemanticDatum() = default;

KovCommand* KovEEditNonSemanticDatum::Activate(KovPathElement*) {
  return kovlib::CommonEdition<KovITPSNonSemanticDatum, KovTPSCmdDatumCreation>(*this);
}
