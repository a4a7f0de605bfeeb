// A list of lines in columns, each cell a text and an optional icon. Columns fill independently
// (SetColumnItem appends to or inserts into one column); the line count is that of the longest
// column. The designer selects lines by clicking in a column, which the list remembers, and
// activates a line by a double click (a selection, then the activation).
#pragma once

#include <vector>

#include "KovDialog.h"
#include "KovDlgListNotifications.h"

class KOVHOST_API KovDlgMultiList : public KovDialog {
  KOV_DECLARE_CLASS(KovDlgMultiList)
 public:
  KovDlgMultiList(KovDialog* parent, const KovString& name, KovDlgStyle style = 0);

  void SetVisibleColumnCount(int count);
  void SetVisibleLineCount(int count);
  void SetColumnTitles(int count, const KovUnicodeString* titles);
  void SetColumnTextWidth(int column, int characters);
  void SetColumnPixelWidth(int column, int pixels);
  int GetVisibleColumnCount() const { return _visibleColumns; }
  int GetVisibleLineCount() const { return _visibleLines; }

  // Writes a cell's text (and clears its icon): KovDlgDataModify replaces line `line` (appends
  // when it is -1 or past the end); KovDlgDataAdd inserts a cell there (-1 appends).
  void SetColumnItem(int column, const KovUnicodeString& text, int line = -1, int modifier = KovDlgDataModify);
  HRESULT GetColumnItem(int column, KovUnicodeString& text, int line);
  // The icon of an existing cell; an empty name removes it.
  void SetColumnImage(int column, int line, const KovString& icon);
  KovString GetColumnImage(int column, int line) const;
  int GetLineCount() const;
  // Removes a line from every column; a selected line leaves the selection.
  void RemoveLine(int line);
  void ClearLine();

  int GetSelectCount() const { return static_cast<int>(_selection.size()); }
  // Writes up to `size` selected lines, in increasing order; answers how many.
  int GetSelect(int* lines, int size) const;
  // Selects the lines given (others are deselected); with `notify` the select notification is
  // sent as for the designer's click, with no column clicked.
  void SetSelect(const int* lines, int count, int notify = 0);
  void ClearSelect();
  // The column of the designer's last click, -1 after a selection by the program.
  int GetClickedColumn() const { return _clickedColumn; }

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
  std::vector<std::vector<Cell>> _columns;
  std::vector<int> _selection;
  int _clickedColumn = -1;
  int _visibleColumns = 0;
  int _visibleLines = 0;
  KovVar<KovNotification> _select, _activate;
};
