// A viewer's short help: the line of text shown over the model for a moment (what a drop did, for
// instance). The stand-in keeps the text last shown, which `dump ui` prints.
#pragma once

#include "KovBaseUnknown.h"
#include "KovHostExport.h"
#include "KovHostInterface.h"
#include "KovUnicodeString.h"

#define KovRepShortHelp_METHODS(X, C) X(C, PLAIN, void, ShowShortHelp, (const KovUnicodeString&))

class KOVHOST_API KovRepShortHelp : public virtual KovBaseUnknown {
  KOV_DECLARE_CLASS(KovRepShortHelp)
 public:
  KOV_HOST_METHODS(KovRepShortHelp)
  KovRepShortHelp();
  ~KovRepShortHelp() override;

  // What was shown last, and how many times something was shown.
  const KovUnicodeString& GetShownText() const { return _text; }
  int GetShowCount() const { return _shows; }

 private:
  KovUnicodeString _text;
  int _shows = 0;
};
