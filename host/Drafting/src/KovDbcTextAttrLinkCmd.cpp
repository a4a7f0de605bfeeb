// The text attribute-link command of the stand-in: it records that it was started on its text.
#include "KovDbcTextAttrLinkCmd.h"

#include "KovHostInterface.h"
#include "KovHostLoop.h"

KOV_IMPLEMENT_CLASS(KovDbcTextAttrLinkCmd, KovCommand)

KovDbcTextAttrLinkCmd::KovDbcTextAttrLinkCmd(KovIDrwText* text)
    : KovCommand("KovDbcTextAttrLinkCmd"), _text(text) {
  kovhost::HostCall call(this, "KovDbcTextAttrLinkCmd", "KovDbcTextAttrLinkCmd", text);
  kovhost::NoteHostOwned(this);
}

KovDbcTextAttrLinkCmd::~KovDbcTextAttrLinkCmd() = default;
