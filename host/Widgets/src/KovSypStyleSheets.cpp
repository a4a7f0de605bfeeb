// The stand-in's style sheets (the import panel's, with a variant that lacks its list, and the
// reroute-object row's), the widgets they make and how those show and set what they are bound
// to.
#include "KovSypStyleSheets.h"

#include <map>
#include <utility>

#include "KovHostInterface.h"
#include "KovVidCtlListView.h"
#include "KovVidWidget.h"

namespace kovhost {

namespace {

// clang-format off
const std::vector<SypWidgetRow> kImportPanel = {
  // name                   kind      property               handler                       selection handler
  {"ImportFromEditor",      "field",  "AnnotSetName",        "ImportFromEditorActivated",  nullptr},
  {"SymPlaneEditor",        "field",  "SymPlaneName",        "SymPlaneEditorActivated",    nullptr},
  {"ClearSymPlaneButton",   "button", nullptr,               "ClearSymmetryPlane",         nullptr},
  {"RerouteOption",         "option", "RerouteOption",       nullptr,                      nullptr},
  {"ImportOnce",            "check",  "ImportOnce",          nullptr,                      nullptr},
  {"LogObjListed",          "flag",   "IsAnyLogObjSelected", nullptr,                      nullptr},
  {"LogicalObjectList",     "list",   "DefaultLogObjName",   "LogObjListActivated",        "CB_EltObjListSelectionChange"},
};
// The same panel without its list of reroute objects.
const std::vector<SypWidgetRow> kImportPanelWithoutList = {
  {"ImportFromEditor",      "field",  "AnnotSetName",        "ImportFromEditorActivated",  nullptr},
  {"SymPlaneEditor",        "field",  "SymPlaneName",        "SymPlaneEditorActivated",    nullptr},
  {"ClearSymPlaneButton",   "button", nullptr,               "ClearSymmetryPlane",         nullptr},
  {"RerouteOption",         "option", "RerouteOption",       nullptr,                      nullptr},
  {"ImportOnce",            "check",  "ImportOnce",          nullptr,                      nullptr},
};
// Unlike the panels' tables this one is bound to a list element: ApplySypTemplate makes these
// three widgets anew for each row shown.
const std::vector<SypWidgetRow> kRerouteObjectRow = {
  {"Name",                  "label",  "Name",                nullptr,                      nullptr},
  {"Icon",                  "label",  "IconName",            nullptr,                      nullptr},
  {"RemoveButton",          "button", "RemoveItemBtnTooltip", "RemoveClicked",             nullptr},
};
// The key is the pair of sheet and style, and both must match exactly. The values point at the
// tables above, which therefore have to be defined before this map.
const std::map<std::pair<std::string, std::string>, const std::vector<SypWidgetRow>*> kStyles = {
  {{"KovHoxImportAnnotSetVID.sypstyle", "Default"},     &kImportPanel},
  {{"KovHoxImportAnnotSetVID.sypstyle", "WithoutList"}, &kImportPanelWithoutList},
  {{"KovHoxLogObjItem.sypstyle", "KovHoxLogObjItem"},   &kRerouteObjectRow},
};
// clang-format on

std::string Text(const char* text) {
  // The tables use a null pointer for "none", which a std::string must not be built from; from
  // here on, none is the empty string.
  return text ? text : "";
}

// A number is shown bare, so 1 gives "1"; a text goes through UiQuote; a value of another kind
// gives "-".
std::string Shown(const KovSYPValue& value) {
  if (auto* number = std::get_if<int>(&value)) return std::to_string(*number);
  if (auto* text = std::get_if<KovUnicodeString>(&value)) return UiQuote(*text);
  return "-";
}

// A frame holding the widgets of one control's style.
class SypFrame : public KovDialog {
 public:
  SypFrame(KovDialog* parent, const KovString& name, std::string sheet, std::string style)
      : KovDialog(parent, name), _sheet(std::move(sheet)), _style(std::move(style)) {}
  const char* HostKind() const override { return "panel"; }
  std::string HostState() override {
    return " style " + _sheet + " " + _style + KovDialog::HostState();
  }

 private:
  std::string _sheet;
  std::string _style;
};

// Makes one widget per row of the table, in table order, under the given parent and bound to the
// same control. Nothing is shown yet: the caller has to call Refresh on the widgets once they are
// all made.
std::vector<KovBaseUnknown*> MakeWidgets(const std::vector<SypWidgetRow>& rows,
                                         KovBaseUnknown* control, KovDialog* parent) {
  std::vector<KovBaseUnknown*> made;
  for (const SypWidgetRow& row : rows) {
    KovDialog* widget = nullptr;
    // Lists need their own class for the model, the selection and the rows; the other kinds share
    // SypWidget, which tells them apart by the kind's text in HostPerform.
    if (Text(row.kind) == "list")
      widget = new KovVidCtlListView(parent, row, control);
    else
      widget = new SypWidget(parent, row, control);
    if (widget) made.push_back(widget);
  }
  return made;
}

}  // namespace

const std::vector<SypWidgetRow>* FindSypStyle(const std::string& sheet, const std::string& style) {
  // Null means that the pair is unknown; callers then make no widgets and report no error.
  auto it = kStyles.find({sheet, style});
  return it == kStyles.end() ? nullptr : it->second;
}

// The class is the one the control's meta-object names at run time, so a derived control is looked
// up under its own name. Without a control or a meta-object the name is empty.
std::string SypClassName(KovBaseUnknown* control) {
  const KovMetaClass* meta = control ? control->GetMetaObject() : nullptr;
  return meta ? meta->GetClassName() : "";
}

SypWidget::SypWidget(KovDialog* parent, const SypWidgetRow& row, KovBaseUnknown* control)
    : KovDialog(parent, Text(row.name).c_str()),
      _kind(Text(row.kind)),
      _property(Text(row.property)),
      _handler(Text(row.handler)),
      _selectionHandler(Text(row.selectionHandler)),
      _control(control) {}

SypWidget::~SypWidget() = default;

// Looked up at each use rather than kept, because the control may be gone by then; the answer is
// then null and the callers do nothing.
const KovSYPMetaClass* SypWidget::Meta() const {
  KovBaseUnknown* control = _control.Get();
  return control ? FindSypMetaClass(SypClassName(control)) : nullptr;
}

void SypWidget::Refresh() {
  const KovSYPMetaClass* meta = Meta();
  KovSYPValue value;
  // A widget with no property, a control that is gone and a property that cannot be read all end
  // alike: the old text is cleared, so that no stale value stays on show.
  if (_property.empty() || !meta || !meta->GetPropertyValue(_control.Get(), _property, value)) {
    _shown.clear();
    return;
  }
  _shown = Shown(value);
}

std::string SypWidget::HostState() {
  std::string state;
  // Reports what the last Refresh stored, not the property's present value. A check box bound to
  // ImportOnce with value 1 gives " ImportOnce=1", and before any Refresh " ImportOnce=-".
  if (!_property.empty()) state += " " + _property + "=" + (_shown.empty() ? "-" : _shown);
  if (!_handler.empty()) state += " raises " + _handler;
  return state + KovDialog::HostState();
}

bool SypWidget::Raise(const std::string& handler, KovSYPEventArgs* args) {
  // Held for the whole call, since the handler may drop the last other reference to the control.
  KovBaseUnknown_var control(_control.Get());
  const KovSYPMetaClass* meta = Meta();
  if (!control || !meta || handler.empty()) return false;
  KovVar<KovSYPEventArgs> held;
  if (!args) {
    // Handlers are always given arguments: a caller with none gets plain ones without an event,
    // released when this method returns.
    held.Attach(new KovSYPEventArgs(nullptr));
    args = held.Get();
  }
  return meta->RunEventHandler(control.Get(), handler, args);
}

std::string SypWidget::HostPerform(const std::string& action,
                                   const std::vector<std::string>& args) {
  if ((action == "click" || action == "activate") && !_handler.empty()) {
    if (!args.empty()) return action + ": no arguments expected";
    // A widget that cannot be reached ignores the action and still answers "", which is also the
    // answer on success; text comes back only for a malformed request.
    if (HostReachable()) Raise(_handler);
    return "";
  }
  if ((action == "check" || action == "uncheck") && _kind == "check") {
    if (!args.empty()) return action + ": no arguments expected";
    const KovSYPMetaClass* meta = Meta();
    // Sets the bound property to 1 or 0 and leaves the shown text alone; that changes at the next
    // Refresh. The result is dropped, so a read-only property simply keeps its value.
    if (HostReachable() && meta)
      meta->SetPropertyValue(_control.Get(), _property, KovSYPValue(action == "check" ? 1 : 0));
    return "";
  }
  if (action == "select" && _kind == "option") {
    int value = 0;
    // The option is picked by its number, which goes to the property as it is, with no check
    // against a range of choices.
    if (args.size() != 1 || !UiInteger(args[0], value)) return "select: expected N";
    const KovSYPMetaClass* meta = Meta();
    if (HostReachable() && meta) meta->SetPropertyValue(_control.Get(), _property, value);
    return "";
  }
  return KovDialog::HostPerform(action, args);
}

// Lays out a control: makes a frame under the parent, the style's widgets inside it, and tells the
// control once they exist. The frame is returned even when the style is unknown, in which case it
// is empty; null comes back only without a control.
KovDialog* ApplySypStyle(KovVidCtl* control, KovDialog* parent) {
  if (!control) return nullptr;
  CallScope hostItself;
  const std::string sheet =
      control->GetStyleSheet().IsNull() ? "" : control->GetStyleSheet().CastToCharPtr();
  const std::string style = control->GetStyle().IsNull() ? "" : control->GetStyle().CastToCharPtr();
  auto* frame = new SypFrame(parent, control->GetName(), sheet, style);
  std::vector<KovBaseUnknown*> widgets;
  if (const std::vector<SypWidgetRow>* rows = FindSypStyle(sheet, style))
    widgets = MakeWidgets(*rows, control, frame);
  // Must come before TemplateDataUpdated, where a control may ask RetrieveSypNamedObject for its
  // widgets. An unknown style passes an empty list, which replaces the widgets of an earlier one.
  control->HostSetStyleWidgets(widgets);
  // Values are read before the control is told, so its TemplateDataUpdated finds the widgets
  // already filled in.
  for (KovBaseUnknown* widget : widgets)
    if (auto* bound = dynamic_cast<SypWidget*>(widget)) bound->Refresh();
  {
    IntoLibrary into;
    control->TemplateDataUpdated();
  }
  return frame;
}

// The variant for list rows: the widgets go straight under the given parent, with no frame of
// their own, and are bound to the element. The element gets no list of them and no
// TemplateDataUpdated call.
void ApplySypTemplate(const std::string& sheet, const std::string& style, KovBaseUnknown* element,
                      KovDialog* parent) {
  const std::vector<SypWidgetRow>* rows = FindSypStyle(sheet, style);
  if (!rows) return;
  for (KovBaseUnknown* widget : MakeWidgets(*rows, element, parent))
    if (auto* bound = dynamic_cast<SypWidget*>(widget)) bound->Refresh();
}

}  // namespace kovhost
