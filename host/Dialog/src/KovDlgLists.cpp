// The list widgets: multi-column lists and selector lists, and the `ui` arguments they take
// ("select 1", "select 0,2 col 4", "activate 1").
#include <algorithm>

#include "KovDialogState.h"
#include "KovDlgContextualMenu.h"
#include "KovDlgMultiList.h"
#include "KovDlgSelectorList.h"
#include "KovHostInterface.h"
#include "KovHostLoop.h"

// Stores the lines of the two list widgets, keeps their selections consistent with them and
// carries out the `ui` actions on them. Both lists share the argument parser and the selection
// helpers, which keep a selection sorted, free of duplicates and within the line range at the time
// it is set. Host_SetSelect is the program's way in and notifies only on request; HostSelect and
// HostActivate act for the designer, need a reachable widget and notify. In each of these the
// selection is stored first, so that listeners already read the new state.
KOV_IMPLEMENT_CLASS(KovDlgListSelectNotification, KovNotification)
KOV_IMPLEMENT_CLASS(KovDlgListActivateNotification, KovNotification)
KOV_IMPLEMENT_CLASS(KovDlgMultiList, KovDialog)
KOV_HOST_METHODS_DEFINE(KovDlgMultiList)
KOV_IMPLEMENT_CLASS(KovDlgSelectorList, KovDialog)
KOV_HOST_METHODS_DEFINE(KovDlgSelectorList)

namespace kovhost {
namespace {

// "N[,M...]" then an optional "col C".
std::string ParseLines(const std::string& verb, const std::vector<std::string>& args,
                       std::vector<int>& lines, int& column) {
  // Stays -1 when no "col C" is given, which callers read as no particular column.
  column = -1;
  if (args.empty()) return verb + ": the line is missing";
  std::size_t start = 0;
  const std::string& list = args[0];
  // For "0,2" the pieces are "0" and "2". The comparison includes the end of the string, so the
  // empty piece after a trailing comma also goes through UiInteger instead of being dropped
  // silently.
  while (start <= list.size()) {
    std::size_t comma = list.find(',', start);
    if (comma == std::string::npos) comma = list.size();
    int line = 0;
    if (!UiInteger(list.substr(start, comma - start), line) || line < 0)
      return verb + ": \"" + list + "\" is no line number";
    // Lines are appended as they are read, so after an error the vector may hold the first few;
    // callers must look at the error before using it.
    lines.push_back(line);
    start = comma + 1;
  }
  if (args.size() == 1) return "";
  // Only the exact three-argument form with a non-negative column is accepted; two arguments, or a
  // fourth, end in the error below.
  if (args.size() == 3 && args[1] == "col" && UiInteger(args[2], column) && column >= 0) return "";
  return verb + ": expected N[,M...] [col C]";
}

// Normalises requested lines: {3, 1, 1, 9} in a list of 4 lines becomes {1, 3}. Lines out of range
// are dropped without an error, so the result can be empty.
std::vector<int> Selection(const std::vector<int>& lines, int lineCount) {
  std::vector<int> kept;
  for (int line : lines)
    if (line >= 0 && line < lineCount) kept.push_back(line);
  std::sort(kept.begin(), kept.end());
  kept.erase(std::unique(kept.begin(), kept.end()), kept.end());
  return kept;
}

// A selection after a line is removed: the line leaves it, those below move up.
void RemoveFromSelection(std::vector<int>& selection, int line) {
  std::erase(selection, line);
  for (int& selected : selection)
    if (selected > line) --selected;
}

// Gives " selected (0, 2)" for two lines and " selected ()" for none.
std::string SelectionText(const std::vector<int>& selection) {
  std::string out = " selected (";
  for (std::size_t i = 0; i < selection.size(); ++i)
    out += (i ? ", " : "") + std::to_string(selection[i]);
  return out + ")";
}

}  // namespace
}  // namespace kovhost

// ---- multi-column lists ----------------------------------------------------------------------

KovDlgMultiList::KovDlgMultiList(KovDialog* parent, const KovString& name, KovDlgStyle style)
    : KovDialog(parent, name, style) {
  kovhost::JournalConstruction(this, "KovDlgMultiList", static_cast<KovBaseUnknown*>(parent), name,
                               style);
}

// Creates the column, and those before it, when it does not exist yet. The index must not be
// negative, and the reference is good only until _columns grows again.
std::vector<KovDlgMultiList::Cell>& KovDlgMultiList::Column(int column) {
  if (static_cast<int>(_columns.size()) <= column)
    _columns.resize(static_cast<std::size_t>(column) + 1);
  return _columns[static_cast<std::size_t>(column)];
}

void KovDlgMultiList::Host_SetVisibleColumnCount(int count) {
  _visibleColumns = count;
  // Makes sure the storage reaches the last visible column. A smaller count never removes columns,
  // so their cells survive.
  if (count > 0) Column(count - 1);
}

void KovDlgMultiList::Host_SetVisibleLineCount(int count) {
  _visibleLines = count;
}

void KovDlgMultiList::Host_SetColumnTitles(int count, const KovUnicodeString* titles) {
  if (count <= 0 || !titles) return;
  // Titles bring their columns into being as well. The assignment then replaces the whole title
  // list, so a shorter one leaves the later columns without a title.
  Column(count - 1);
  _titles.assign(titles, titles + count);
}

KovUnicodeString KovDlgMultiList::GetColumnTitle(int column) const {
  if (column < 0 || column >= static_cast<int>(_titles.size())) return {};
  return _titles[static_cast<std::size_t>(column)];
}

void KovDlgMultiList::Host_SetColumnItem(int column, const KovUnicodeString& text, int line,
                                         int modifier) {
  if (column < 0) return;
  auto& cells = Column(column);
  int size = static_cast<int>(cells.size());
  if (modifier == KovDlgDataAdd) {
    int at = line < 0 || line > size ? size : line;
    cells.insert(cells.begin() + at, Cell{text, KovString()});
  } else if (line < 0 || line >= size) {
    cells.push_back(Cell{text, KovString()});
  } else {
    // The whole cell is replaced, icon included, so an image has to be set after the text.
    cells[static_cast<std::size_t>(line)] = Cell{text, KovString()};
  }
}

// Checks the ranges instead of calling Column, so that a read never creates a column. On E_FAIL
// the caller's text is left as it was.
HRESULT KovDlgMultiList::GetColumnItem(int column, KovUnicodeString& text, int line) {
  if (column < 0 || column >= static_cast<int>(_columns.size())) return E_FAIL;
  auto& cells = _columns[static_cast<std::size_t>(column)];
  if (line < 0 || line >= static_cast<int>(cells.size())) return E_FAIL;
  text = cells[static_cast<std::size_t>(line)].text;
  return S_OK;
}

void KovDlgMultiList::Host_SetColumnImage(int column, int line, const KovString& icon) {
  if (column < 0 || column >= static_cast<int>(_columns.size())) return;
  auto& cells = _columns[static_cast<std::size_t>(column)];
  if (line >= 0 && line < static_cast<int>(cells.size()))
    cells[static_cast<std::size_t>(line)].icon = icon;
}

KovString KovDlgMultiList::GetColumnImage(int column, int line) const {
  if (column < 0 || column >= static_cast<int>(_columns.size())) return KovString();
  auto& cells = _columns[static_cast<std::size_t>(column)];
  return line >= 0 && line < static_cast<int>(cells.size())
             ? cells[static_cast<std::size_t>(line)].icon
             : KovString();
}

// Columns may differ in length, and the longest one decides: with 3 cells in one and 1 in another
// the list has 3 lines.
int KovDlgMultiList::GetLineCount() const {
  std::size_t count = 0;
  for (auto& cells : _columns) count = std::max(count, cells.size());
  return static_cast<int>(count);
}

void KovDlgMultiList::Host_RemoveLine(int line) {
  if (line < 0 || line >= GetLineCount()) return;
  // The cell has to leave every column that reaches this line, otherwise the rows below would no
  // longer line up. Shorter columns have nothing to remove.
  for (auto& cells : _columns)
    if (line < static_cast<int>(cells.size())) cells.erase(cells.begin() + line);
  kovhost::RemoveFromSelection(_selection, line);
}

void KovDlgMultiList::Host_ClearLine() {
  for (auto& cells : _columns) cells.clear();
  _selection.clear();
}

// Copies at most size lines, in ascending order, and returns how many were written. A null array
// gives 0.
int KovDlgMultiList::GetSelect(int* lines, int size) const {
  int n = 0;
  for (; lines && n < size && n < GetSelectCount(); ++n)
    lines[n] = _selection[static_cast<std::size_t>(n)];
  return n;
}

void KovDlgMultiList::Host_SetSelect(const int* lines, int count, int notify) {
  // A null array or a count of zero or less makes an empty range, which clears the selection.
  std::vector<int> wanted(lines, lines + (lines && count > 0 ? count : 0));
  _selection = kovhost::Selection(wanted, GetLineCount());
  // A selection made by the program comes from no click, so a column left by an earlier HostSelect
  // is forgotten.
  _clickedColumn = -1;
  if (notify) HostNotify(GetListSelectNotification());
}

void KovDlgMultiList::Host_ClearSelect() {
  _selection.clear();
}

KovNotification* KovDlgMultiList::GetListSelectNotification() {
  if (!_select) _select.Attach(new KovDlgListSelectNotification);
  return _select.Get();
}

KovNotification* KovDlgMultiList::GetListActivateNotification() {
  if (!_activate) _activate.Attach(new KovDlgListActivateNotification);
  return _activate.Get();
}

// Returns false only when the list cannot be reached. Lines out of range are dropped, and the
// notification is sent even if that leaves nothing selected.
bool KovDlgMultiList::HostSelect(const std::vector<int>& lines, int column) {
  if (!HostReachable()) return false;
  _selection = kovhost::Selection(lines, GetLineCount());
  _clickedColumn = column;
  HostNotify(GetListSelectNotification());
  return true;
}

bool KovDlgMultiList::HostActivate(int line, int column) {
  if (!HostSelect({line}, column) || _selection.size() != 1) return false;
  HostNotify(GetListActivateNotification());
  return true;
}

std::string KovDlgMultiList::HostState() {
  return " lines " + std::to_string(GetLineCount()) + kovhost::SelectionText(_selection) +
         KovDialog::HostState();
}

std::vector<std::string> KovDlgMultiList::HostDetails() {
  std::vector<std::string> details;
  for (int line = 0; line < GetLineCount(); ++line) {
    std::string text = "line " + std::to_string(line) + ":";
    for (std::size_t c = 0; c < _columns.size(); ++c) {
      text += c ? " |" : "";
      // A column too short for this line shows a dash, which keeps a missing cell distinct from
      // one with empty text.
      if (line >= static_cast<int>(_columns[c].size())) {
        text += " -";
        continue;
      }
      const Cell& cell = _columns[c][static_cast<std::size_t>(line)];
      text += " " + kovhost::UiQuote(cell.text);
      if (!cell.icon.IsNull()) text += std::string(" [") + cell.icon.CastToCharPtr() + "]";
    }
    details.push_back(text);
  }
  return details;
}

std::string KovDlgMultiList::HostPerform(const std::string& action,
                                         const std::vector<std::string>& args) {
  if (action == "context") return HostContext(args);
  if (action != "select" && action != "activate") return KovDialog::HostPerform(action, args);
  std::vector<int> lines;
  int column = -1;
  std::string error = kovhost::ParseLines(action, args, lines, column);
  // Returning here leaves the selection alone, as nothing is applied until all the arguments have
  // been parsed.
  if (!error.empty()) return error;
  if (action == "select")
    HostSelect(lines, column);
  else if (lines.size() != 1)
    return "activate: one line";
  else
    HostActivate(lines[0], column);
  // The results of HostSelect and HostActivate are not passed on; an empty text means only that
  // the request was well formed.
  return "";
}

// The menu is filled by whoever listens to its visibility, while the pointer is on the line.
std::string KovDlgMultiList::HostContext(const std::vector<std::string>& args) {
  if (args.empty() || args.size() > 2) return "context: expected N [ITEM]";
  int line = -1;
  // Line -1 is allowed and stands for the pointer being on no line.
  if (!kovhost::UiInteger(args[0], line) || line < -1) return "context: bad line " + args[0];
  KovDlgContextualMenu* menu = nullptr;
  for (int i = 0; i < GetChildCount() && !menu; ++i)
    menu = dynamic_cast<KovDlgContextualMenu*>(GetChild(i));
  if (!menu) return "context: the list has no menu";
  if (!HostReachable()) return "context: the list cannot be reached";
  // Old items are cleared before the notification, so listeners fill an empty menu and items do
  // not pile up from one request to the next.
  menu->HostEmpty();
  // Must be set before the notification below, because it tells listeners which line the menu is
  // for. A line past the end counts as no line.
  _pointerLine = line < GetLineCount() ? line : -1;
  // The posted step runs later, when the list or the menu may already be gone. It therefore holds
  // weak references and its own copy of the item name, and checks each widget before use.
  KovBaseUnknown_WR weakList(this), weakMenu(menu);
  const std::string item = args.size() > 1 ? args[1] : "";
  menu->HostNotify(menu->GetMenuVisibilityNotification());
  // Once the menu was filled the pointer leaves the line; the designer chooses the item.
  kovhost::Post([weakList, weakMenu, item] {
    // Done before the early return below, so the pointer leaves the line even when no item was
    // asked for or the menu has gone.
    if (auto* list = dynamic_cast<KovDlgMultiList*>(weakList.Get())) list->_pointerLine = -1;
    auto* open = dynamic_cast<KovDlgContextualMenu*>(weakMenu.Get());
    if (item.empty() || !open) return;
    if (auto* chosen = dynamic_cast<KovDlgPushItem*>(open->FindChild(item.c_str())))
      chosen->HostActivate();
    else
      kovhost::ReportScriptMisuse("KovDlgMultiList", "context", ("no item " + item).c_str());
  });
  return "";
}

// ---- selector lists --------------------------------------------------------------------------

KovDlgSelectorList::KovDlgSelectorList(KovDialog* parent, const KovString& name, KovDlgStyle style)
    : KovDialog(parent, name, style) {
  kovhost::JournalConstruction(this, "KovDlgSelectorList", static_cast<KovBaseUnknown*>(parent),
                               name, style);
}

// Follows the same line rules as Host_SetColumnItem: add mode inserts, or appends when the line is
// out of range; otherwise the line is replaced, or appended when it does not exist.
void KovDlgSelectorList::Host_SetLine(const KovUnicodeString& text, int line, int modifier) {
  int size = GetLineCount();
  if (modifier == KovDlgDataAdd)
    _lines.insert(_lines.begin() + (line < 0 || line > size ? size : line), text);
  else if (line < 0 || line >= size)
    _lines.push_back(text);
  else
    _lines[static_cast<std::size_t>(line)] = text;
}

HRESULT KovDlgSelectorList::GetLine(KovUnicodeString& text, int line) {
  if (line < 0 || line >= GetLineCount()) return E_FAIL;
  text = _lines[static_cast<std::size_t>(line)];
  return S_OK;
}

// A line out of range is ignored. The selection is adjusted along with the lines, so it keeps
// pointing at the same texts.
void KovDlgSelectorList::Host_RemoveLine(int line) {
  if (line < 0 || line >= GetLineCount()) return;
  _lines.erase(_lines.begin() + line);
  kovhost::RemoveFromSelection(_selection, line);
}

void KovDlgSelectorList::Host_ClearLine() {
  _lines.clear();
  _selection.clear();
}

void KovDlgSelectorList::Host_SetVisibleTextWidth(int characters) {
  _width = characters;
}

void KovDlgSelectorList::Host_SetVisibleTextHeight(int lines) {
  _height = lines;
}

int KovDlgSelectorList::GetSelect(int* lines, int size) const {
  int n = 0;
  for (; lines && n < size && n < GetSelectCount(); ++n)
    lines[n] = _selection[static_cast<std::size_t>(n)];
  return n;
}

void KovDlgSelectorList::Host_SetSelect(const int* lines, int count, int notify) {
  // As in the multi-column list, a null array or a count without lines clears the selection.
  std::vector<int> wanted(lines, lines + (lines && count > 0 ? count : 0));
  _selection = kovhost::Selection(wanted, GetLineCount());
  if (notify) HostNotify(GetListSelectNotification());
}

void KovDlgSelectorList::Host_ClearSelect() {
  _selection.clear();
}

KovNotification* KovDlgSelectorList::GetListSelectNotification() {
  if (!_select) _select.Attach(new KovDlgListSelectNotification);
  return _select.Get();
}

KovNotification* KovDlgSelectorList::GetListActivateNotification() {
  if (!_activate) _activate.Attach(new KovDlgListActivateNotification);
  return _activate.Get();
}

// The selector counterpart of the multi-column HostSelect, with no clicked column to remember.
bool KovDlgSelectorList::HostSelect(const std::vector<int>& lines) {
  if (!HostReachable()) return false;
  _selection = kovhost::Selection(lines, GetLineCount());
  HostNotify(GetListSelectNotification());
  return true;
}

bool KovDlgSelectorList::HostActivate(int line) {
  // HostSelect has already sent the select notification when the size is tested, so a line out of
  // range changes the selection but activates nothing.
  if (!HostSelect({line}) || _selection.size() != 1) return false;
  HostNotify(GetListActivateNotification());
  return true;
}

std::string KovDlgSelectorList::HostState() {
  return " lines " + std::to_string(GetLineCount()) + kovhost::SelectionText(_selection) +
         KovDialog::HostState();
}

std::vector<std::string> KovDlgSelectorList::HostDetails() {
  std::vector<std::string> details;
  for (int line = 0; line < GetLineCount(); ++line)
    details.push_back("line " + std::to_string(line) + ": " +
                      kovhost::UiQuote(_lines[static_cast<std::size_t>(line)]));
  return details;
}

std::string KovDlgSelectorList::HostPerform(const std::string& action,
                                            const std::vector<std::string>& args) {
  if (action != "select" && action != "activate") return KovDialog::HostPerform(action, args);
  std::vector<int> lines;
  int column = -1;
  std::string error = kovhost::ParseLines(action, args, lines, column);
  if (!error.empty()) return error;
  // The shared parser accepts "col C", so it has to be refused here, before the selection is
  // touched.
  if (column >= 0) return action + ": a selector list has no columns";
  if (action == "select")
    HostSelect(lines);
  else if (lines.size() != 1)
    return "activate: one line";
  else
    HostActivate(lines[0]);
  return "";
}
