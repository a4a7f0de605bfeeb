// A combo: a list of lines of which one is selected; the designer's choice sends the select
// notification.
#pragma once

#include <vector>

#include "KovDialog.h"
#include "KovNotification.h"

class KOVHOST_API KovDlgComboSelectNotification : public KovNotification {
  KOV_DECLARE_CLASS(KovDlgComboSelectNotification)
};

// SetLine with KovDlgDataAdd inserts at `line` (-1 appends; line 0 puts it first); with
// KovDlgDataModify it replaces the line (appends past the end). SetSelect selects a line (-1 for
// none); with `notify` as the designer's choice does.
#define KovDlgCombo_METHODS(X, C)                                 \
  X(C, PLAIN, void, SetLine, (const KovUnicodeString&, int, int)) \
  X(C, PLAIN, void, ClearLine, ())                                \
  X(C, PLAIN, void, SetVisibleTextWidth, (int))                   \
  X(C, PLAIN, void, SetSelect, (int, int))

class KOVHOST_API KovDlgCombo : public KovDialog {
  KOV_DECLARE_CLASS(KovDlgCombo)
 public:
  KOV_HOST_METHODS(KovDlgCombo)
  KovDlgCombo(KovDialog* parent, const KovString& name, KovDlgStyle style = 0);

  // Appended, or inserted at `line`.
  void SetLine(const KovUnicodeString& text, int line = -1) { SetLine(text, line, KovDlgDataAdd); }
  HRESULT GetLine(KovUnicodeString& text, int line);
  int GetLineCount() const { return static_cast<int>(_lines.size()); }
  void SetSelect(int line) { SetSelect(line, 0); }
  int GetSelect() const { return _selected; }
  KovNotification* GetComboSelectNotification();

  // ---- for the host ----------------------------------------------------------------------
  bool HostSelect(int line);
  const char* HostKind() const override { return "combo"; }
  std::string HostState() override;
  std::string HostPerform(const std::string& action, const std::vector<std::string>& args) override;

 private:
  std::vector<KovUnicodeString> _lines;
  int _selected = -1;
  int _width = 0;
  KovVar<KovNotification> _notification;
};
