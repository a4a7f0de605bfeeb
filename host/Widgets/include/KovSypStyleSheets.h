// The style sheets the stand-in knows, as its resources: for each style of a sheet a small table
// of the widgets it makes (name, kind, the control's property it shows or sets, the handler of
// the control it raises, and for a list the handler its selection raises). Applying a style to
// a control makes those widgets under a frame named after the control, calls the control's
// TemplateDataUpdated, and binds each widget to the control by the names the control's
// introspection declares (KovSYPMetaClassBuilder.h). The widgets are classic widgets to the
// designer: `ui` reaches them and `dump ui` prints them with the values they show.
#pragma once

#include <string>
#include <vector>

#include "KovDialog.h"
#include "KovHostExport.h"
#include "KovSYPMetaClassBuilder.h"

class KovVidCtl;

namespace kovhost {

// Kinds: "field" (shows a text property; a click raises the handler), "button" (a click raises
// the handler; the property, if any, is its tooltip), "check" (an int property: check 1,
// uncheck 0), "option" (an int property: `select N` sets N), "flag" (shows an int property),
// "label" (shows a property), "list" (a KovVidCtlListView: shows a property when it has no rows;
// a click raises the handler, a selection of rows the selection handler).
struct KOVHOST_API SypWidgetRow {
  const char* name;
  const char* kind;
  const char* property;
  const char* handler;
  const char* selectionHandler;
};

// The widgets of a style of a sheet, or null when the stand-in has no such style.
KOVHOST_API const std::vector<SypWidgetRow>* FindSypStyle(const std::string& sheet,
                                                          const std::string& style);

// A widget a style made for a control, which it holds weakly.
class KOVHOST_API SypWidget : public KovDialog {
 public:
  SypWidget(KovDialog* parent, const SypWidgetRow& row, KovBaseUnknown* control);
  ~SypWidget() override;
  const std::string& GetProperty() const { return _property; }
  KovBaseUnknown* GetControl() const { return _control.Get(); }
  // Reads the bound property again (what a DispatchModifyProperty makes the widget do).
  void Refresh();

  const char* HostKind() const override { return _kind.c_str(); }
  std::string HostState() override;
  std::string HostPerform(const std::string& action, const std::vector<std::string>& args) override;

 protected:
  // Runs a handler of the control, by name, with the arguments (a new KovSYPEventArgs when
  // null); false when the control or the handler is missing.
  bool Raise(const std::string& handler, KovSYPEventArgs* args = nullptr);
  const KovSYPMetaClass* Meta() const;
  const std::string& SelectionHandler() const { return _selectionHandler; }
  const std::string& Handler() const { return _handler; }

 private:
  std::string _kind;
  std::string _property;
  std::string _handler;
  std::string _selectionHandler;
  KovBaseUnknown_WR _control;
  std::string _shown;
};

// Makes the widgets of the control's style (its sheet and style) in a frame under `parent`
// named after the control, then calls its TemplateDataUpdated. The control keeps its named
// widgets (KovVidCtl::RetrieveSypNamedObject). Answers the frame.
KOVHOST_API KovDialog* ApplySypStyle(KovVidCtl* control, KovDialog* parent);
// The widgets of an item template for one row's element (a control) under `parent`.
KOVHOST_API void ApplySypTemplate(const std::string& sheet, const std::string& style,
                                  KovBaseUnknown* element, KovDialog* parent);
// The class name a control's introspection is found by: its meta-object's.
KOVHOST_API std::string SypClassName(KovBaseUnknown* control);

}  // namespace kovhost
