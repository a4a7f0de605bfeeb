// The text attribute-link command of the stand-in: it records that it was started on its text and
// runs, shared, beside whatever command started it, until it is destroyed.
#include "KovDbcTextAttrLinkCmd.h"

#include "KovError.h"
#include "KovHostInterface.h"
#include "KovHostLoop.h"

KOV_IMPLEMENT_CLASS(KovDbcTextAttrLinkCmd, KovCommand)

KovDbcTextAttrLinkCmd::KovDbcTextAttrLinkCmd(KovIDrwText* text)
    : KovCommand("KovDbcTextAttrLinkCmd", KovCommandModeShared), _text(text) {
  kovhost::JournalConstruction(this, "KovDbcTextAttrLinkCmd", text);
  kovhost::NoteHostOwned(this);
}

KovDbcTextAttrLinkCmd::KovDbcTextAttrLinkCmd(const KovBaseUnknown_var& object)
    : KovCommand("KovDbcTextAttrLinkCmd", KovCommandModeShared), _text(object.Get()) {
  kovhost::JournalConstruction(this, "KovDbcTextAttrLinkCmd", object.Get());
  kovhost::NoteHostOwned(this);
  if (_text) return;
  KovReportError(KovError("NoTextToLink", "KovDbcTextAttrLinkCmd"));
  RequestDelayedDestruction();
}

KovDbcTextAttrLinkCmd::~KovDbcTextAttrLinkCmd() = default;
