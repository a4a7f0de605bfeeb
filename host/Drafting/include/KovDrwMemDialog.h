// A drafting dialog that remembers its values between openings: Apply keeps what it shows for
// the next time, SetCurrentStyle names the properties toolbar's current style (its type and its
// name) that new values follow.
#pragma once

#include "KovDlgDialog.h"
#include "KovUnicodeString.h"

#define KovDrwMemDialog_METHODS(X, C) \
  X(C, PLAIN, void, Apply, ())        \
  X(C, PLAIN, void, SetCurrentStyle, (const KovUnicodeString&, const KovUnicodeString&))

class KOVHOST_API KovDrwMemDialog : public KovDlgDialog {
  KOV_DECLARE_CLASS(KovDrwMemDialog)
 public:
  KOV_HOST_METHODS(KovDrwMemDialog)
  ~KovDrwMemDialog() override;

  int GetApplyCount() const { return _applied; }
  const KovUnicodeString& GetStyleType() const { return _styleType; }
  const KovUnicodeString& GetStyleName() const { return _styleName; }
  std::string HostState() override;

 protected:
  KovDrwMemDialog(KovDialog* parent, const KovString& name, KovDlgStyle style,
                  const char* hostClass);

 private:
  int _applied = 0;
  KovUnicodeString _styleType, _styleName;
};
