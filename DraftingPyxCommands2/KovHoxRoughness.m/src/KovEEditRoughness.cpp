// The roughness symbol's edit extension, registered at its place in the table, on the exported
// adapter: the symbol reached through a path that goes on below it is edited in place.
#include "KovEEditRoughness.h"

#include "KovHoxEditions.h"
#include "KovITPSComponent.h"
#include "KovTPSCmdRoughnessCreation.h"

KOV_EDIT_EXTENSION(EditRoughness, KovEEditRoughness, "KovTPSRoughness");

KovEEditRoughness::KovEEditRoughness() = default;
KovEEditRoughness::~KovEEditRoughness() = default;

KovCommand* KovEEditRoughness::Activate(KovPathElement* path) {
  if (!CheckIfModificationAllowed()) {
    PromptEditionNotAllowed();
    return nullptr;
  }
  const unsigned char inPlace = CheckIfEditInPlaceIsExpected(path);
  return kovlib::EditAs<KovITPSRoughness, KovTPSCmdRoughnessCreation>(
      GetExtendedObject(), static_cast<const KovString*>(nullptr),
      static_cast<KovCommandMode>(inPlace));
}
