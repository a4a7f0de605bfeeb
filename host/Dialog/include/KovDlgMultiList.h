// A list of lines in columns, each cell a text and an optional icon. Columns fill independently
// (SetColumnItem appends to or inserts into one column); the line count is that of the longest
// column. The designer selects lines by clicking in a column, which the list remembers, and
// activates a line by a double click (a selection, then the activation). A contextual menu made
// under the list (`context N [ITEM]`) is emptied and shown, N being the line under the pointer
// while it shows.
#pragma once

#include <vector>

#include "KovDialog.h"
#include "KovDlgListNotifications.h"

// SetColumnItem writes a cell's text (and clears its icon): KovDlgDataModify replaces line `line`
// (appends when it is -1 or past the end); KovDlgDataAdd inserts a cell there (-1 appends).
// SetColumnImage sets the icon of an existing cell; an empty name removes it. RemoveLine removes
// a line from every column; a selected line leaves the selection. SetSelect selects the `count`
// lines given (others are deselected); with `notify` the select notification is sent as for the
// designer's click, with no column clicked.
#define KovDlgMultiList_METHODS(X, C)                                        \
  X(C, PLAIN, void, SetVisibleColumnCount, (int))                            \
  X(C, PLAIN, void, SetVisibleLineCount, (int))                              \
  X(C, PLAIN, void, SetColumnTitles, (int, const KovUnicodeString*))         \
  X(C, PLAIN, void, SetColumnTextWidth, (int, int), 0)                       \
  X(C, PLAIN, void, SetColumnPixelWidth, (int, int), 0)                      \
  X(C, PLAIN, void, SetColumnItem, (int, const KovUnicodeString&, int, int)) \
  X(C, PLAIN, void, SetColumnImage, (int, int, const KovString&))            \
  X(C, PLAIN, void, RemoveLine, (int))                                       \
  X(C, PLAIN, void, ClearLine, ())                                           \
  X(C, PLAIN, void, SetSelect, (const int*, int, int))                       \
  X(C, PLAIN, void, ClearSelect, ())

class KOVHOST_API KovDlgMultiList : public KovDialog {
  KOV_DECLARE_CLASS(KovDlgMultiList)
 public:
  KOV_HOST_METHODS(KovDlgMultiList)
  KovDlgMultiList(KovDialog* parent, const KovString& name, KovDlgStyle style = 0);

  int GetVisibleColumnCount() const { return _visibleColumns; }
  int GetVisibleLineCount() const { return _visibleLines; }

  // Replaces line `line` of the column, or appends.
  void SetColumnItem(int column, const KovUnicodeString& text, int line = -1) {
    SetColumnItem(column, text, line, KovDlgDataModify);
  }
  HRESULT GetColumnItem(int column, KovUnicodeString& text, int line);
  // The title SetColumnTitles gave the column (empty when none).
  KovUnicodeString GetColumnTitle(int column) const;
  KovString GetColumnImage(int column, int line) const;
  int GetLineCount() const;

  int GetSelectCount() const { return static_cast<int>(_selection.size()); }
  // Writes up to `size` selected lines, in increasing order; answers how many.
  int GetSelect(int* lines, int size) const;
  void SetSelect(const int* lines, int count) { SetSelect(lines, count, 0); }
  // The column of the designer's last click, -1 after a selection by the program.
  int GetClickedColumn() const { return _clickedColumn; }
  // The line under the pointer while the designer opens the list's contextual menu, else -1.
  int GetLineUnderPointer() const { return _pointerLine; }

  KovNotification* GetListSelectNotification();
  KovNotification* GetListActivateNotification();

  // ---- for the host ----------------------------------------------------------------------
  bool HostSelect(const std::vector<int>& lines, int column);
  bool HostActivate(int line, int column);
  const char* HostKind() const override { return "multilist"; }
  std::string HostState() override;
  std::vector<std::string> HostDetails() override;
  std::string HostPerform(const std::string& action, const std::vector<std::string>& args) override;

 private:
  struct Cell {
    KovUnicodeString text;
    KovString icon;
  };
  std::vector<Cell>& Column(int column);
  std::string HostContext(const std::vector<std::string>& args);
  std::vector<std::vector<Cell>> _columns;
  std::vector<KovUnicodeString> _titles;
  std::vector<int> _selection;
  int _clickedColumn = -1;
  int _pointerLine = -1;
  int _visibleColumns = 0;
  int _visibleLines = 0;
  KovVar<KovNotification> _select, _activate;
};
