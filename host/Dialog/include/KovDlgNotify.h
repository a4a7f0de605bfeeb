// A message box. DisplayBlocked shows it and answers the button the designer pressed; the
// stand-in never waits: it records the notice (name, title, text, style) and answers the
// scripted reply ("KovDlgNotify::DisplayBlocked"), 1 (OK) by default. Its owner then destroys it
// by delayed destruction. A notice may also stay open without blocking: SetTitle and SetText, then
// SetVisibility(KovDlgShow); its OK and Cancel buttons then notify its father as a window's do,
// and `dump ui` lists it with its text.
#pragma once

#include <string>
#include <vector>

#include "KovDlgDialog.h"

// DisplayBlocked shows the message and answers the reply: the box is shown (and recorded)
// whatever the script answers.
#define KovDlgNotify_METHODS(X, C)                                                            \
  X(C, BODY_ANSWERS, int, DisplayBlocked, (const KovUnicodeString&, const KovUnicodeString&)) \
  X(C, PLAIN, void, SetText, (const KovUnicodeString&))

class KOVHOST_API KovDlgNotify : public KovDlgDialog {
  KOV_DECLARE_CLASS(KovDlgNotify)
 public:
  KOV_HOST_METHODS(KovDlgNotify)
  KovDlgNotify(KovDialog* parent, const KovString& name, KovDlgStyle style = 0);
  const KovUnicodeString& GetText() const { return _text; }
  const char* HostKind() const override { return "notice"; }
  std::vector<std::string> HostDetails() override;

 private:
  KovUnicodeString _text;
};

namespace kovhost {
struct KOVHOST_API ShownNotice {
  std::string name;
  std::string title;
  std::string text;
  unsigned long style = 0;
  std::string parent;  // the name of the widget it was shown under
};
// The notices shown in the open instance, in order.
KOVHOST_API std::vector<ShownNotice> ShownNotices();
}  // namespace kovhost
