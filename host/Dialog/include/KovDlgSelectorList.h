// A selector list: lines of text, one or more selected; the designer's selection and double
// click send the list notifications.
#pragma once

#include <vector>

#include "KovDialog.h"
#include "KovDlgListNotifications.h"

class KOVHOST_API KovDlgSelectorList : public KovDialog {
  KOV_DECLARE_CLASS(KovDlgSelectorList)
 public:
  KovDlgSelectorList(KovDialog* parent, const KovString& name, KovDlgStyle style = 0);

  // KovDlgDataAdd inserts at `line` (-1 appends); KovDlgDataModify replaces it.
  void SetLine(const KovUnicodeString& text, int line = -1, int modifier = KovDlgDataAdd);
  HRESULT GetLine(KovUnicodeString& text, int line);
  int GetLineCount() const { return static_cast<int>(_lines.size()); }
  void RemoveLine(int line);
  void ClearLine();
  void SetVisibleTextWidth(int characters);
  void SetVisibleTextHeight(int lines);

  int GetSelectCount() const { return static_cast<int>(_selection.size()); }
  int GetSelect(int* lines, int size) const;
  void SetSelect(const int* lines, int count, int notify = 0);
  void ClearSelect();
  KovNotification* GetListSelectNotification();
  KovNotification* GetListActivateNotification();

  // ---- for the host ----------------------------------------------------------------------
  bool HostSelect(const std::vector<int>& lines);
  bool HostActivate(int line);
  const char* HostKind() const override { return "selectorlist"; }
  std::string HostState() override;
  std::vector<std::string> HostDetails() override;
  std::string HostPerform(const std::string& action, const std::vector<std::string>& args) override;

 private:
  std::vector<KovUnicodeString> _lines;
  std::vector<int> _selection;
  int _width = 0;
  int _height = 0;
  KovVar<KovNotification> _select, _activate;
};
