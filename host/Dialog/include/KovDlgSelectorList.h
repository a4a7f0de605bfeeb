// A selector list: lines of text, one or more selected; the designer's selection and double
// click send the list notifications.
#pragma once

#include <vector>

#include "KovDialog.h"
#include "KovDlgListNotifications.h"

// SetLine with KovDlgDataAdd inserts at `line` (-1 appends); with KovDlgDataModify it replaces the
// line. SetSelect selects the `count` lines given; with `notify` as the designer's click does.
#define KovDlgSelectorList_METHODS(X, C)                          \
  X(C, PLAIN, void, SetLine, (const KovUnicodeString&, int, int)) \
  X(C, PLAIN, void, RemoveLine, (int))                            \
  X(C, PLAIN, void, ClearLine, ())                                \
  X(C, PLAIN, void, SetVisibleTextWidth, (int))                   \
  X(C, PLAIN, void, SetVisibleTextHeight, (int))                  \
  X(C, PLAIN, void, SetSelect, (const int*, int, int))            \
  X(C, PLAIN, void, ClearSelect, ())

class KOVHOST_API KovDlgSelectorList : public KovDialog {
  KOV_DECLARE_CLASS(KovDlgSelectorList)
 public:
  KOV_HOST_METHODS(KovDlgSelectorList)
  KovDlgSelectorList(KovDialog* parent, const KovString& name, KovDlgStyle style = 0);

  // Appended, or inserted at `line`.
  void SetLine(const KovUnicodeString& text, int line = -1) { SetLine(text, line, KovDlgDataAdd); }
  HRESULT GetLine(KovUnicodeString& text, int line);
  int GetLineCount() const { return static_cast<int>(_lines.size()); }

  int GetSelectCount() const { return static_cast<int>(_selection.size()); }
  int GetSelect(int* lines, int size) const;
  void SetSelect(const int* lines, int count) { SetSelect(lines, count, 0); }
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
