// The multi-select handle: first-idle subscription, activation counting and forwarding of
// modified activations to the owning command.
#include "KovTPSHandleMultiSelect.h"

#include <algorithm>

#include "KovApplication.h"
#include "KovMouseEvent.h"
#include "KovNotification.h"
#include "KovTPSCheck.h"

// Decides, for each activation of a manipulation handle, whether the handle treats it as usual or
// passes it to the command two levels up. The decision rests on the modifier bit and on two
// members: a count of activations and a flag set by a single idle callback. The constructor
// subscribes to that idle and the callback or the destructor unsubscribes.
KOV_IMPLEMENT_CLASS(KovTPSHandleMultiSelect, KovTPSHandle)

namespace {
constexpr int kIdleSubscription = 2;
constexpr int kMultiSelectModifier = 4;
constexpr int kDefaultTransparency = 20;
}  // namespace

KovTPSHandleMultiSelect::KovTPSHandleMultiSelect(
    KovCommand* father, const KovString& name, int style,
    Kov3DManipulator::ManipulationStyle manipulationStyle, Kov3DRep* rep)
    : KovTPSHandle(father, name, style, manipulationStyle, rep) {
  KovApplication* application = KovApplication::MainApplication();
  if (KOV_CHECK_PTR(application))
    application->Subscribe(kIdleSubscription, this, &KovTPSHandleMultiSelect::OnFirstIdle);
}

KovTPSHandleMultiSelect::~KovTPSHandleMultiSelect() {
  KovApplication* application = KovApplication::MainApplication();
  // Needed when the handle dies before the first idle, which would otherwise call back with a
  // destroyed object.
  if (KOV_CHECK_PTR(application)) application->RemoveSubscribe(kIdleSubscription, this);
}

unsigned int KovTPSHandleMultiSelect::AlphaOfTransparency(int percentage) {
  // A percentage outside 0..100 would make the alpha negative or above 255.
  const int p = std::clamp(percentage, 0, 100);
  // The integer part of 255 - p * 2.55, computed without rounding error.
  return static_cast<unsigned int>((25500 - 255 * p) / 100);
}

KovTPSHandleMultiSelect* KovTPSHandleMultiSelect::CreateTPSHandleMultiSelect(
    KovCommand* father, const KovString& name, KovIDbcHandleObservable* observable, int style,
    Kov3DManipulator::ManipulationStyle manipulationStyle, Kov3DRep* rep) {
  // Remains in force if the setting is not read, giving an alpha of 204.
  int percentage = kDefaultTransparency;
  KovDbcSettingsToolbox::ReadHandleTransparency(KovDbcSettingsLocation_3DAnnotation, percentage);
  auto* handle = new KovTPSHandleMultiSelect(father, name, style, manipulationStyle, rep);
  if (!KOV_CHECK_PTR(handle)) return nullptr;
  handle->_alpha = AlphaOfTransparency(percentage);
  if (observable) {
    observable->AddHandle(handle);
    handle->_observable = observable;
  }
  return handle;
}

void KovTPSHandleMultiSelect::InterpretNotification(KovCommand* from, KovNotification* notification,
                                                    KovCommandClientData data) {
  if (!notification || !notification->IsAKindOf("KovActivate"))
    return KovTPSHandle::InterpretNotification(from, notification, data);
  // Counts plain activations too, so an unmodified first one is enough to let the next modified
  // one through.
  _activationCount++;
  auto* mouse = from ? static_cast<KovMouseEvent*>(
                           from->SendCommandSpecificObject("KovMouseEvent", notification))
                     : nullptr;
  const bool modified = mouse && (mouse->GetModifier() & kMultiSelectModifier);
  // A modified first activation before any idle has count 1 and flag 0 and is handled as usual;
  // the second has count 2 and is forwarded. After an idle without activations, even the first is
  // forwarded.
  if (!modified || (_activationCount < 2 && _idleFlag != 1))
    return KovTPSHandle::InterpretNotification(from, notification, data);
  // The command that owns the manipulation agent adds the annotation to its selection.
  KovCommand* agent = GetFather();
  KovCommand* owner = agent ? agent->GetFather() : nullptr;
  if (!KOV_CHECK_PTR_D(agent, "no agent") || !KOV_CHECK_PTR_D(owner, "no owning command"))
    return KovTPSHandle::InterpretNotification(from, notification, data);
  SendNotification(owner, notification);
}

void KovTPSHandleMultiSelect::OnFirstIdle(KovBaseUnknown* subscriber) {
  KovApplication* application = KovApplication::MainApplication();
  if (!KOV_CHECK_PTR(application)) return;
  // Unsubscribes first, so the callback runs once even if the cast fails.
  application->RemoveSubscribe(kIdleSubscription, subscriber);
  auto* handle = dynamic_cast<KovTPSHandleMultiSelect*>(subscriber);
  if (!KOV_CHECK_PTR_D(handle, "not a multi-select handle")) return;
  // Once an activation has been counted the flag stays 0 and the count alone decides.
  if (handle->_activationCount == 0) handle->_idleFlag = 1;
}
