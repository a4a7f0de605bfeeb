// A combo: a list of lines of which one is selected; the designer's choice sends the select
// notification.
#pragma once

#include <vector>

#include "KovDialog.h"
#include "KovNotification.h"

class KOVHOST_API KovDlgComboSelectNotification : public KovNotification {
  KOV_DECLARE_CLASS(KovDlgComboSelectNotification)
};

class KOVHOST_API KovDlgCombo : public KovDialog {
  KOV_DECLARE_CLASS(KovDlgCombo)
 public:
  KovDlgCombo(KovDialog* parent, const KovString& name, KovDlgStyle style = 0);

  // KovDlgDataAdd inserts at `line` (-1 appends; line 0 puts it first); KovDlgDataModify
  // replaces it (appends past the end).
  void SetLine(const KovUnicodeString& text, int line = -1, int modifier = KovDlgDataAdd);
  HRESULT GetLine(KovUnicodeString& text, int line);
  int GetLineCount() const { return static_cast<int>(_lines.size()); }
  void ClearLine();
  void SetVisibleTextWidth(int characters);
  // Selects a line (-1 for none); with `notify` as the designer's choice does.
  void SetSelect(int line, int notify = 0);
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
