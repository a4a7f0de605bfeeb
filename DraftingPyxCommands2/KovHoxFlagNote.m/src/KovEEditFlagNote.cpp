// The KovTPSFlagNote edit extension, registered at its place in the table.
#include "KovEEditFlagNote.h"

#include "KovHoxEditions.h"
#include "KovITPSFlagNote.h"
#include "KovTPSCmdFlagNoteCreation.h"

KOV_EDIT_EXTENSION(EditFlagNote, KovEEditFlagNote, "KovTPSFlagNote");

KovEEditFlagNote::KovEEditFlagNote() = default;
KovEEditFlagNote::~KovEEditFlagNote() = default;

KovCommand* KovEEditFlagNote::Activate(KovPathElement*) {
  return kovlib::CommonEdition<KovITPSFlagNote, KovTPSCmdFlagNoteCreation>(*this);
}
