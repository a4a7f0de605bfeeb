// The list view of the declarative toolkit: a widget of a style sheet that shows the rows of its
// source model, each row drawn by an item template (a style of a style sheet, bound to the
// row's element as a control), with tooltips of a given type and a selection model. The
// designer's selection of rows raises the selection handler the style sheet binds; the program's
// (KovVidMdlSelectionModel) raises nothing.
#pragma once

#include <vector>

#include "KovSYPEvent.h"
#include "KovSypStyleSheets.h"
#include "KovVidMdlStandardList.h"

// Clear empties the selection; Select adds a 0-based row (mode 0 makes it the only one selected;
// any other mode adds it to the selection); a row outside the model is ignored.
#define KovVidMdlSelectionModel_METHODS(X, C) \
  X(C, PLAIN, void, Clear, ())                \
  X(C, PLAIN, void, Select, (int, int))

class KOVHOST_API KovVidMdlSelectionModel : public virtual KovBaseUnknown {
  KOV_DECLARE_CLASS(KovVidMdlSelectionModel)
 public:
  KOV_HOST_METHODS(KovVidMdlSelectionModel)
  KovVidMdlSelectionModel();
  ~KovVidMdlSelectionModel() override;
  // The selected rows, ascending.
  const std::vector<int>& GetSelectedRows() const { return _rows; }

  // ---- for the toolkit --------------------------------------------------------------------
  void HostSetRowCount(int rows);
  void HostSetSelection(std::vector<int> rows);

 private:
  std::vector<int> _rows;
  int _rowCount = 0;
};

// The arguments of a selection change: the rows selected after it, ascending.
class KOVHOST_API KovVidMdlSelectionChangedEventArgs : public KovSYPEventArgs {
  KOV_DECLARE_CLASS(KovVidMdlSelectionChangedEventArgs)
 public:
  explicit KovVidMdlSelectionChangedEventArgs(std::vector<int> rows);
  ~KovVidMdlSelectionChangedEventArgs() override;
  int GetSelectedRowCount() const { return static_cast<int>(_rows.size()); }
  // The 0-based row at a 0-based position of the selection, -1 outside it.
  int GetSelectedRow(int position) const;

 private:
  std::vector<int> _rows;
};

// SetItemTemplate names the template (a style) and its style sheet; SetSourceModel takes the
// model whose rows it shows (one reference held; null shows none); SetTooltipType records how
// tooltips show. GetSelectionModel answers the view's own (no reference for the caller).
#define KovVidCtlListView_METHODS(X, C)                                    \
  X(C, PLAIN, void, SetItemTemplate, (const KovString&, const KovString&)) \
  X(C, PLAIN, void, SetSourceModel, (KovVidMdlStandardList*))              \
  X(C, PLAIN, void, SetTooltipType, (int))                                 \
  X(C, PLAIN, KovVidMdlSelectionModel*, GetSelectionModel, ())

class KOVHOST_API KovVidCtlListView : public kovhost::SypWidget {
  KOV_DECLARE_CLASS(KovVidCtlListView)
 public:
  KOV_HOST_METHODS(KovVidCtlListView)
  KovVidCtlListView(KovDialog* parent, const kovhost::SypWidgetRow& row, KovBaseUnknown* control);
  ~KovVidCtlListView() override;

  KovVidMdlStandardList* GetSourceModel() const { return _model.Get(); }
  const KovString& GetItemTemplate() const { return _template; }
  int GetTooltipType() const { return _tooltip; }

  // ---- for the host ----------------------------------------------------------------------
  const char* HostKind() const override { return "list-view"; }
  std::string HostState() override;
  std::string HostPerform(const std::string& action, const std::vector<std::string>& args) override;

 private:
  void RebuildRows();
  void DropRows();
  KovString _template;
  KovString _templateSheet;
  KovVar<KovVidMdlStandardList> _model;
  int _ticket = 0;
  int _tooltip = 0;
  KovVar<KovVidMdlSelectionModel> _selection;
  std::vector<KovDialog*> _rowWidgets;
};
