// The drafting command that links an attribute of the model into a 2D text. It runs by itself:
// whoever starts it does not own it, and the host gives it back when it ends (or when the
// instance closes). Started on an object, it works on the object's 2D text; an object without
// one is a host error ("NoTextToLink" of "KovDbcTextAttrLinkCmd"), and the command ends.
#pragma once

#include "KovBaseUnknown.h"
#include "KovCommand.h"
#include "KovIDrwText.h"
#include "KovVar.h"

class KOVHOST_API KovDbcTextAttrLinkCmd : public KovCommand {
  KOV_DECLARE_CLASS(KovDbcTextAttrLinkCmd)
 public:
  explicit KovDbcTextAttrLinkCmd(KovIDrwText* text);
  explicit KovDbcTextAttrLinkCmd(const KovBaseUnknown_var& object);
  ~KovDbcTextAttrLinkCmd() override;
  KovIDrwText* GetText() const { return _text; }

 private:
  KovVar<KovIDrwText> _text;
};
