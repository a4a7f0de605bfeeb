// The declarative widget toolkit's widgets. A widget is a command (its notifications go to its
// father command) with a name and the event handlers added to it; a control (KovVidCtl) is a
// widget whose look comes from a style of a style sheet ("KovHoxLogObjItem.sypstyle"), which
// binds the style's widgets to the control's introspected properties and handlers
// (KovSYPMetaClassBuilder.h). The stand-in draws nothing: it records the style and dispatches.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "KovCommand.h"
#include "KovHostExport.h"
#include "KovHostInterface.h"
#include "KovSYPEvent.h"
#include "KovSYPIntrospectableAdapter.h"

// AddHandler adds a handler for an event of this widget (one reference held; added twice, it runs
// twice); RemoveHandler takes it away. Dispatch raises the event of the arguments from this
// widget: its handlers for that event run in the order they were added, then, for an event that
// bubbles and was not consumed, its father widgets' in turn. It answers E_INVALIDARG without
// arguments or event, else S_OK. GetEventFactory answers the process's one event factory
// (scripts may make it answer null).
#define KovVidWidget_METHODS(X, C)                                      \
  X(C, PLAIN, void, SetName, (const KovString&))                        \
  X(C, PLAIN, void, AddHandler, (KovSYPEvent*, KovSYPEventHandler*))    \
  X(C, PLAIN, void, RemoveHandler, (KovSYPEvent*, KovSYPEventHandler*)) \
  X(C, PLAIN, HRESULT, Dispatch, (KovSYPEventArgs*))
#define KovVidWidget_STATICS(X, C) X(C, KovSYPEventFactory*, GetEventFactory, ())

class KOVHOST_API KovVidWidget : public KovCommand {
  KOV_DECLARE_CLASS(KovVidWidget)
 public:
  KOV_HOST_METHODS(KovVidWidget)
  KOV_HOST_STATICS(KovVidWidget)
  KovVidWidget();
  ~KovVidWidget() override;

  const KovString& GetName() const { return _name; }
  const char* GetObjectName() const override;
  // The handlers of an event, in the order they were added.
  std::vector<KovSYPEventHandler*> GetHandlers(const KovSYPEvent* event) const;

 private:
  KovString _name;
  std::vector<std::pair<const KovSYPEvent*, KovVar<KovSYPEventHandler>>> _handlers;
};

// SetStyleSheet names the style sheet ("KovHoxImportAnnotSetVID.sypstyle") and SetStyle the style
// of it the control takes ("Default"). TemplateDataUpdated is called once the widgets of the
// control's style exist (KovSypStyleSheets.h); the control's own does nothing.
// RetrieveSypNamedObject answers the widget of that name its style made (no reference for the
// caller), null before the style is applied or when it made none. The control is its own
// introspectable implementation (KovSYPIntrospectableAdapter): an announced property is shown
// again by the widgets bound to it.
#define KovVidCtl_METHODS(X, C)                        \
  X(C, PLAIN, void, SetStyleSheet, (const KovString&)) \
  X(C, PLAIN, void, SetStyle, (const KovString&))      \
  X(C, PLAIN, KovBaseUnknown*, RetrieveSypNamedObject, (const KovString&))

class KOVHOST_API KovVidCtl : public KovVidWidget,
                              public kovhost::Host<KovSYPIntrospectableAdapter> {
  KOV_DECLARE_CLASS(KovVidCtl)
 public:
  KOV_HOST_METHODS(KovVidCtl)
  KovVidCtl();
  ~KovVidCtl() override;

  const KovString& GetStyleSheet() const { return _styleSheet; }
  const KovString& GetStyle() const { return _style; }
  virtual void TemplateDataUpdated();
  // For the host: the event a window's OK (or Cancel) button raises on this panel, or null.
  virtual KovSYPEvent* HostButtonEvent(bool ok) {
    (void)ok;
    return nullptr;
  }

  // ---- for the toolkit --------------------------------------------------------------------
  HRESULT Host_DispatchModifyProperty(const char* property) override;
  // The widgets its style made (held weakly), replaced when the style is applied again.
  void HostSetStyleWidgets(std::vector<KovBaseUnknown*> widgets);
  // The properties announced so far, in order (what tests read as the style sheet would).
  const std::vector<std::string>& HostAnnounced() const { return _announced; }

 private:
  KovString _styleSheet;
  KovString _style;
  std::vector<KovBaseUnknown_WR> _widgets;
  std::vector<std::string> _announced;
};
