// The text-model listener: it follows the annotation's change notifications and tells its own
// subscribers only when the string they show has changed.
#include "KovDrwTextModelListener.h"

#include "KovAnnotation.h"
#include "KovHostLoop.h"
#include "KovITPSNotifier.h"

// Watches one text at a time through the event sender of its annotation. Connecting records the
// current string and registers a callback; each model notification then compares the string with
// the recorded one, and a difference is passed on to this listener's own subscribers.
// Disconnecting undoes the registration, and the destructor does so too.
KOV_IMPLEMENT_CLASS(KovDrwTextModelNotification, KovNotification)
KOV_IMPLEMENT_CLASS(KovDrwTextModelListener, KovCommand)
KOV_HOST_METHODS_DEFINE(KovDrwTextModelListener)

KovDrwTextModelListener::KovDrwTextModelListener(const KovString& name) : KovCommand(name) {
  kovhost::JournalConstruction(this, "KovDrwTextModelListener", name);
}

KovDrwTextModelListener::~KovDrwTextModelListener() {
  Host_Disconnect();
}

const std::array<const char*, 7>& KovDrwTextModelListener::Events() {
  static const std::array<const char*, 7> events = {
      "KovDrwTextStringChange",   "KovDrwTextFontChange",  "KovDrwTextSizeChange",
      "KovDrwTextFrameChange",    "KovDrwTextAngleChange", "KovDrwTextJustificationChange",
      "KovDrwTextAttributeChange"};
  return events;
}

// Looks for the annotation owning the text, then tries the text itself as an annotation. Null
// means there is nothing to subscribe to.
KovEventSubscriber* KovDrwTextModelListener::Sender() const {
  auto* drafting = dynamic_cast<kovhost::DraftingAnnotation*>(_text.Get());
  kovhost::Annotation* annotation = drafting ? drafting->BelongingAnnotation() : nullptr;
  if (!annotation) annotation = dynamic_cast<kovhost::Annotation*>(_text.Get());
  if (!annotation) return nullptr;
  KovBaseUnknown* notifierObject = nullptr;
  annotation->GetNotifier(&notifierObject);
  KovITPSNotifier_var notifier(notifierObject);
  // The handle keeps its own reference, so the one received from GetNotifier is given back here.
  if (notifierObject) notifierObject->Release();
  return notifier ? notifier->GetSender() : nullptr;
}

HRESULT KovDrwTextModelListener::Host_ConnectTo(KovIDrwText* text) {
  if (!text || _text) return E_FAIL;
  // Sender() reads _text, so it is set before the lookup and reset if that fails.
  _text = text;
  KovEventSubscriber* sender = Sender();
  if (!sender) {
    _text = nullptr;
    return E_FAIL;
  }
  _text->GetString(_seen);
  _modelCallback =
      AddCallback(sender, "KovNotification", &KovDrwTextModelListener::OnModelChange, nullptr);
  return S_OK;
}

// The callback is removed while _text is still set, because Sender() needs it. A second call finds
// no text and returns S_OK.
HRESULT KovDrwTextModelListener::Host_Disconnect() {
  if (!_text) return S_OK;
  if (KovEventSubscriber* sender = Sender(); sender && _modelCallback)
    RemoveCallback(sender, _modelCallback);
  _modelCallback = 0;
  _text = nullptr;
  return S_OK;
}

void KovDrwTextModelListener::OnModelChange(KovCallbackEvent, void*, KovNotification*,
                                            KovSubscriberData, KovCallback) {
  if (!_text) return;
  KovUnicodeString now;
  _text->GetString(now);
  // A font change that leaves the string alone stops here; going from "A" to "B" sends all seven
  // events.
  if (now == _seen) return;
  // Recorded before dispatch, so a notification raised by a subscriber with the same string is not
  // repeated.
  _seen = now;
  if (!_notification) _notification.Attach(new KovDrwTextModelNotification());
  for (const char* event : Events())
    GetCallbackManager()->DispatchCallbacks(_notification.Get(), event);
}
