// The drafting text editor's listener of a 2D text's model: connected once to a text, it tells
// its subscribers of every change of the text's string (a change made by anyone, undo and redo
// included) with its seven change notifications, in the order of Events(), each one published
// under its event name, once control returns to the host loop. Disconnect stops it; the owner
// then requests its delayed destruction.
#pragma once

#include <array>

#include "KovCommand.h"
#include "KovIDrwText.h"
#include "KovNotification.h"
#include "KovUnicodeString.h"
#include "KovVar.h"

class KOVHOST_API KovDrwTextModelNotification : public KovNotification {
  KOV_DECLARE_CLASS(KovDrwTextModelNotification)
};

// ConnectTo: E_FAIL when already connected or the text has no model to listen to.
#define KovDrwTextModelListener_METHODS(X, C)     \
  X(C, PLAIN, HRESULT, ConnectTo, (KovIDrwText*)) \
  X(C, PLAIN, HRESULT, Disconnect, ())

class KOVHOST_API KovDrwTextModelListener : public KovCommand {
  KOV_DECLARE_CLASS(KovDrwTextModelListener)
 public:
  KOV_HOST_METHODS(KovDrwTextModelListener)
  explicit KovDrwTextModelListener(const KovString& name);
  ~KovDrwTextModelListener() override;

  // The seven change notifications' event names.
  static const std::array<const char*, 7>& Events();
  bool IsConnected() const { return _text.Get() != nullptr; }

 private:
  void OnModelChange(KovCallbackEvent, void*, KovNotification*, KovSubscriberData, KovCallback);
  KovEventSubscriber* Sender() const;
  KovVar<KovIDrwText> _text;
  KovUnicodeString _seen;
  KovCallback _modelCallback = 0;
  KovVar<KovDrwTextModelNotification> _notification;
};
