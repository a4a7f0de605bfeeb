// The text attribute-link command of the stand-in: it records that it was started on its text and
// runs, shared, beside whatever command started it, until it is destroyed.
#include "KovDbcTextAttrLinkCmd.h"

#include "KovHostInterface.h"
#include "KovHostLoop.h"

KOV_IMPLEMENT_CLASS(KovDbcTextAttrLinkCmd, KovCommand)

KovDbcTextAttrLinkCmd::KovDbcTextAttrLinkCmd(KovIDrwText* text)
    : KovCommand("KovDbcTextAttrLinkCmd", KovCommandModeShared), _text(text) {
  kovhost::JournalConstruction(this, "KovDbcTextAttrLinkCmd", text);
  kovhost::NoteHostOwned(this);
}

KovDbcTextAttrLinkCmd::~KovDbcTextAttrLinkCmd() = default;
