// The weld symbol's edit extension, registered at its place in the table. It asks nothing before
// the edition: the weld command's edit form still refuses a locked weld.
#include "KovEEditWeld.h"

#include "KovHoxEditions.h"
#include "KovITPSComponent.h"
#include "KovTPSCmdWeldCreation.h"

KOV_EDIT_EXTENSION(EditWeld, KovEEditWeld, "KovTPSWeld");

KovEEditWeld::KovEEditWeld() = default;
KovEEditWeld::~KovEEditWeld() = default;

KovCommand* KovEEditWeld::Activate(KovPathElement*) {
  return kovlib::EditAs<KovITPSWeld, KovTPSCmdWeldCreation>(GetExtendedObject());
}
