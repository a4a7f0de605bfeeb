// List models, selection models and list views: the rows a view shows are rebuilt from its model
// at every change of the model, each row drawn by the view's item template.
#include <algorithm>

#include "KovHostInterface.h"
#include "KovVidCtlListView.h"

// Links a list model to the views that show it. A change to the model calls its observers, and a
// view answers by dropping all its row widgets and making new ones from its item template, so row
// widgets must not be kept across a change. The selection is held apart as sorted row numbers
// without duplicates, limited to the model's row count, which the view passes on at each rebuild.
// A pick in the view updates the selection first and then raises the control's selection handler.
KOV_IMPLEMENT_CLASS(KovVidMdlStandardList, KovBaseUnknown)
KOV_HOST_METHODS_DEFINE(KovVidMdlStandardList)
KOV_IMPLEMENT_CLASS(KovVidMdlSelectionModel, KovBaseUnknown)
KOV_HOST_METHODS_DEFINE(KovVidMdlSelectionModel)
KOV_IMPLEMENT_CLASS(KovVidMdlSelectionChangedEventArgs, KovSYPEventArgs)
KOV_IMPLEMENT_CLASS(KovVidCtlListView, KovDialog)
KOV_HOST_METHODS_DEFINE(KovVidCtlListView)

// ---- list models -------------------------------------------------------------------------------

KovVidMdlStandardList::KovVidMdlStandardList() = default;
KovVidMdlStandardList::~KovVidMdlStandardList() = default;

KovBaseUnknown* KovVidMdlStandardList::GetRowElement(int row) const {
  if (row < 0 || row >= GetRowCount()) return nullptr;
  return _rows[static_cast<std::size_t>(row)].Get();
}

void KovVidMdlStandardList::Host_Reset() {
  _rows.clear();
  Changed();
}

HRESULT KovVidMdlStandardList::Host_AppendList(const KovListValKovBaseUnknown_var& elements) {
  // Null elements are left out, so fewer rows may be added than were passed. The observers are
  // told once, after the whole list is in.
  for (const KovBaseUnknown_var& element : elements)
    if (element) _rows.push_back(element);
  Changed();
  return S_OK;
}

HRESULT KovVidMdlStandardList::Host_RemoveList(int row) {
  if (row < 0 || row >= GetRowCount()) return E_INVALIDARG;
  // The row's element may be the one whose handler removes it: it goes once the views let go.
  KovBaseUnknown_var keep = _rows[static_cast<std::size_t>(row)];
  _rows.erase(_rows.begin() + row);
  Changed();
  return S_OK;
}

int KovVidMdlStandardList::HostObserve(Observer observer) {
  _observers.emplace_back(_nextTicket, std::move(observer));
  // The ticket stored above is the one returned; the counter moves on afterwards, so no two
  // observers of a model share one.
  return _nextTicket++;
}

void KovVidMdlStandardList::HostStopObserving(int ticket) {
  std::erase_if(_observers, [ticket](const auto& entry) { return entry.first == ticket; });
}

void KovVidMdlStandardList::Changed() {
  kovhost::CallScope hostItself;
  // Works on a copy, since an observer may add or remove observers while it runs. One removed
  // midway is still called in this round, so an observer has to check that its object still
  // exists.
  auto observers = _observers;
  for (auto& [ticket, observer] : observers)
    if (observer) observer();
}

// ---- selection models
// ----------------------------------------------------------------------------

KovVidMdlSelectionModel::KovVidMdlSelectionModel() = default;
KovVidMdlSelectionModel::~KovVidMdlSelectionModel() = default;

void KovVidMdlSelectionModel::Host_Clear() {
  _rows.clear();
}

void KovVidMdlSelectionModel::Host_Select(int row, int mode) {
  // A row out of range changes nothing, not even in mode 0, which would otherwise clear the
  // selection.
  if (row < 0 || row >= _rowCount) return;
  // Mode 0 replaces the selection, any other mode adds to it. With row 3 selected, picking row 1
  // leaves (1) in mode 0 and (1, 3) in another mode.
  if (mode == 0) _rows.clear();
  if (std::find(_rows.begin(), _rows.end(), row) == _rows.end()) _rows.push_back(row);
  std::sort(_rows.begin(), _rows.end());
}

void KovVidMdlSelectionModel::HostSetRowCount(int rows) {
  _rowCount = rows;
  // Rows past the new end are dropped: (0, 2, 4) with 3 rows left becomes (0, 2). The others keep
  // their numbers, whichever element now stands there.
  std::erase_if(_rows, [rows](int row) { return row >= rows; });
}

void KovVidMdlSelectionModel::HostSetSelection(std::vector<int> rows) {
  // With 4 rows, 3,1,3,9 becomes 1,3: 9 is out of range, and the sort puts the two 3s side by
  // side, which unique needs to drop one.
  std::erase_if(rows, [this](int row) { return row < 0 || row >= _rowCount; });
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  _rows = std::move(rows);
}

KovVidMdlSelectionChangedEventArgs::KovVidMdlSelectionChangedEventArgs(std::vector<int> rows)
    : KovSYPEventArgs(nullptr), _rows(std::move(rows)) {}

KovVidMdlSelectionChangedEventArgs::~KovVidMdlSelectionChangedEventArgs() = default;

int KovVidMdlSelectionChangedEventArgs::GetSelectedRow(int position) const {
  // -1 stands for "no such position", and is never a valid row.
  if (position < 0 || position >= GetSelectedRowCount()) return -1;
  return _rows[static_cast<std::size_t>(position)];
}

// ---- list views ---------------------------------------------------------------------------------

namespace {

// One row of a list view: the item template's widgets for one element.
class SypRow : public KovDialog {
 public:
  SypRow(KovDialog* parent, const KovString& name) : KovDialog(parent, name) {}
  const char* HostKind() const override { return "row"; }
};

// "N[,M...]": 0-based rows.
bool ParseRows(const std::string& text, std::vector<int>& rows) {
  std::size_t start = 0;
  // For "2,0" the pieces start at 0 and 2, and start then becomes 4, past the length of 3. The
  // test is <= so that an empty piece after a last comma is also handed to UiInteger.
  while (start <= text.size()) {
    std::size_t comma = text.find(',', start);
    if (comma == std::string::npos) comma = text.size();
    int row = 0;
    // Rows read before a bad piece stay in the vector, so the caller must not use it after false.
    if (!kovhost::UiInteger(text.substr(start, comma - start), row) || row < 0) return false;
    rows.push_back(row);
    start = comma + 1;
  }
  return true;
}

}  // namespace

KovVidCtlListView::KovVidCtlListView(KovDialog* parent, const kovhost::SypWidgetRow& row,
                                     KovBaseUnknown* control)
    : kovhost::SypWidget(parent, row, control) {
  _selection.Attach(new KovVidMdlSelectionModel());
}

KovVidCtlListView::~KovVidCtlListView() {
  // The model can outlive the view, and would otherwise keep calling an observer for a view that
  // is gone.
  if (_model) _model->HostStopObserving(_ticket);
}

void KovVidCtlListView::Host_SetItemTemplate(const KovString& name, const KovString& sheet) {
  _template = name;
  _templateSheet = sheet;
  RebuildRows();
}

void KovVidCtlListView::Host_SetSourceModel(KovVidMdlStandardList* model) {
  // The ticket belongs to the old model, so observing has to end before _model is replaced.
  if (_model) _model->HostStopObserving(_ticket);
  _model = model;
  _ticket = 0;
  if (_model) {
    // The observer holds a weak reference: a strong one would let the model keep its view alive,
    // and a bare pointer could dangle when Changed calls from its copy.
    KovBaseUnknown_WR self(this);
    _ticket = _model->HostObserve([self]() {
      if (auto* view = dynamic_cast<KovVidCtlListView*>(self.Get())) view->RebuildRows();
    });
  }
  RebuildRows();
}

void KovVidCtlListView::Host_SetTooltipType(int type) {
  _tooltip = type;
}

KovVidMdlSelectionModel* KovVidCtlListView::Host_GetSelectionModel() {
  return _selection.Get();
}

void KovVidCtlListView::DropRows() {
  std::vector<KovDialog*> rows = std::move(_rowWidgets);
  _rowWidgets.clear();
  // All at once: a list rebuilt at each pick must not pay for each row a walk of the others.
  HostDetachChildren(rows);
  // Not destroyed on the spot, because the rebuild may have been set off by a handler of a widget
  // inside one of these rows, which is still running.
  for (KovDialog* row : rows) row->RequestDelayedDestruction();
}

void KovVidCtlListView::RebuildRows() {
  kovhost::CallScope hostItself;
  DropRows();
  const int count = _model ? _model->GetRowCount() : 0;
  // Done before the template is checked, so that rows can be selected even in a view with no
  // template to draw them.
  if (_selection) _selection->HostSetRowCount(count);
  if (_template.IsNull() || _templateSheet.IsNull()) return;
  for (int i = 0; i < count; ++i) {
    // Rows are named by position, "Row.0" first; after a removal the names are given out afresh.
    auto* row = new SypRow(this, ("Row." + std::to_string(i)).c_str());
    if (!row) continue;
    _rowWidgets.push_back(row);
    // The element takes the control's place, so the template's properties and handlers are looked
    // up on the element's class.
    kovhost::ApplySypTemplate(_templateSheet.CastToCharPtr(), _template.CastToCharPtr(),
                              _model->GetRowElement(i), row);
  }
}

std::string KovVidCtlListView::HostState() {
  std::string state =
      " template " + std::string(_template.IsNull() ? "-" : _template.CastToCharPtr());
  state += " tooltip " + std::to_string(_tooltip);
  state += " rows " + std::to_string(_model ? _model->GetRowCount() : 0);
  state += " selected (";
  if (_selection) {
    const std::vector<int>& rows = _selection->GetSelectedRows();
    // Rows 0 and 2 selected read " selected (0, 2)"; none selected leaves the brackets empty.
    for (std::size_t i = 0; i < rows.size(); ++i)
      state += (i ? ", " : "") + std::to_string(rows[i]);
  }
  return state + ")" + kovhost::SypWidget::HostState();
}

std::string KovVidCtlListView::HostPerform(const std::string& action,
                                           const std::vector<std::string>& args) {
  if (action != "select") return kovhost::SypWidget::HostPerform(action, args);
  std::vector<int> rows;
  if (args.size() != 1 || !ParseRows(args[0], rows)) return "select: expected N[,M...]";
  if (!HostReachable() || !_selection) return "";
  // Replaces the whole selection. Rows out of range are dropped without an error, so a request
  // with no valid row clears it.
  _selection->HostSetSelection(rows);
  KovVar<KovVidMdlSelectionChangedEventArgs> changed;
  // The arguments take the selection as stored, sorted and limited, not the rows as typed. The
  // handler is raised even when the selection is the same as before; Host_Select and Host_Clear
  // raise nothing.
  changed.Attach(new KovVidMdlSelectionChangedEventArgs(_selection->GetSelectedRows()));
  Raise(SelectionHandler(), changed.Get());
  return "";
}
