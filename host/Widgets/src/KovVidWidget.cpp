// Widgets and controls of the declarative toolkit: names, styles, handlers and the dispatch of
// events.
#include "KovVidWidget.h"

#include <algorithm>

#include "KovHostInterface.h"
#include "KovSypStyleSheets.h"

// Keeps each widget's name and its list of event handlers, and passes events to those handlers,
// climbing to the father widget while the event bubbles. The control adds style strings and a list
// of widgets it holds weakly. That list is filled by HostSetStyleWidgets and serves two later
// calls: finding a dialog by name and refreshing the widgets bound to a changed property. It
// therefore has to be set before either call can find anything.
KOV_IMPLEMENT_CLASS(KovVidWidget, KovCommand)
KOV_IMPLEMENT_CLASS(KovVidCtl, KovVidWidget)
KOV_HOST_METHODS_DEFINE(KovVidWidget)
KOV_HOST_STATICS_DEFINE(KovVidWidget)
KOV_HOST_METHODS_DEFINE(KovVidCtl)

// The default introspectable implementation, a base of the toolkit's controls.
#define KOV_BASE_HOST kovhost::Host<KovSYPIntrospectableAdapter>
KOV_HOST_INTERFACE_BASE_DEFINE(KovSYPIntrospectableAdapter)
#undef KOV_BASE_HOST

KovVidWidget::KovVidWidget() : KovCommand("", KovCommandModeUndefined) {}
KovVidWidget::~KovVidWidget() = default;

const char* KovVidWidget::GetObjectName() const {
  return _name.IsNull() ? nullptr : _name.CastToCharPtr();
}

void KovVidWidget::Host_SetName(const KovString& name) {
  _name = name;
}

// Nothing stops the same pair from being added twice. It is then called twice per event, and each
// removal takes out one entry, the earliest.
void KovVidWidget::Host_AddHandler(KovSYPEvent* event, KovSYPEventHandler* handler) {
  if (!event || !handler) return;
  _handlers.emplace_back(event, KovVar<KovSYPEventHandler>(handler));
}

void KovVidWidget::Host_RemoveHandler(KovSYPEvent* event, KovSYPEventHandler* handler) {
  auto it = std::find_if(_handlers.begin(), _handlers.end(), [&](const auto& entry) {
    return entry.first == event && entry.second.Get() == handler;
  });
  if (it != _handlers.end()) _handlers.erase(it);
}

// The result holds bare pointers in the order of registration, so a caller that runs handlers must
// take its own references first, as Host_Dispatch does.
std::vector<KovSYPEventHandler*> KovVidWidget::GetHandlers(const KovSYPEvent* event) const {
  std::vector<KovSYPEventHandler*> handlers;
  for (auto& [e, handler] : _handlers)
    if (e == event) handlers.push_back(handler.Get());
  return handlers;
}

HRESULT KovVidWidget::Host_Dispatch(KovSYPEventArgs* args) {
  if (!args || !args->GetEvent()) return E_INVALIDARG;
  KovVar<KovSYPEventArgs> keepArgs(args);
  KovSYPEvent* event = args->GetEvent();
  // A handler may release the widget it runs for (a row removed from its list): each widget is
  // held while its handlers run.
  for (KovVar<KovVidWidget> widget(this); widget;) {
    std::vector<KovVar<KovSYPEventHandler>> handlers;
    // The handlers are copied into owning references before the first one runs, so a handler that
    // adds or removes handlers on this widget neither disturbs the loop nor frees one still to be
    // called.
    for (KovSYPEventHandler* handler : widget->GetHandlers(event)) handlers.emplace_back(handler);
    for (auto& handler : handlers) handler->HostHandle(widget.Get(), args);
    // Consumption is tested after all handlers of this widget have run, so it stops the climb to
    // the father but not the remaining handlers here.
    if (args->IsConsumed() || event->GetPropagation() != KovSYPPropagationBubble) break;
    // The climb ends at the first father that is missing or is not a KovVidWidget, because the
    // cast then gives null.
    widget = dynamic_cast<KovVidWidget*>(widget->GetFather());
  }
  return S_OK;
}

KovSYPEventFactory* KovVidWidget::Host_GetEventFactory() {
  static KovSYPEventFactory factory;
  return &factory;
}

KovVidCtl::KovVidCtl() = default;
KovVidCtl::~KovVidCtl() = default;

void KovVidCtl::Host_SetStyleSheet(const KovString& styleSheet) {
  _styleSheet = styleSheet;
}

void KovVidCtl::Host_SetStyle(const KovString& style) {
  _style = style;
}

void KovVidCtl::TemplateDataUpdated() {}

KovBaseUnknown* KovVidCtl::Host_RetrieveSypNamedObject(const KovString& name) {
  // A widget that is gone or is not a KovDialog fails the cast and is passed over; with equal
  // names the first in the list wins.
  for (auto& weak : _widgets)
    if (auto* widget = dynamic_cast<KovDialog*>(weak.Get()))
      if (widget->GetName() == name) return widget;
  return nullptr;
}

void KovVidCtl::HostSetStyleWidgets(std::vector<KovBaseUnknown*> widgets) {
  _widgets.clear();
  for (KovBaseUnknown* widget : widgets) _widgets.emplace_back(widget);
}

HRESULT KovVidCtl::Host_DispatchModifyProperty(const char* property) {
  if (!property) return E_INVALIDARG;
  // The name is recorded even when no widget is bound to it.
  _announced.emplace_back(property);
  for (auto& weak : _widgets)
    if (auto* widget = dynamic_cast<kovhost::SypWidget*>(weak.Get()))
      if (widget->GetProperty() == property) widget->Refresh();
  return S_OK;
}
