// The 3D viewer of the stand-in's window, its indicator slot and the indicator that turns a click
// in empty space into a KovEndManipulate notification.
#include "Kov3DViewer.h"

#include "KovDescribe.h"
#include "KovFrmLayout.h"
#include "KovHostInterface.h"
#include "KovModelDump.h"

// Routes a click in empty space to whoever listens on the current window's indicator, and keeps
// the viewer's shown representations, draw count and short help. OfferEmptyClickToViewer finds the
// indicator, which wraps the line of sight in a KovEndManipulate and dispatches it; a receiver
// then asks the indicator for the segment of that notification. One default viewer is kept for
// each host instance, and the UI dump reads its short help from there.
KOV_IMPLEMENT_CLASS(KovIndicator, KovCommand)
KOV_IMPLEMENT_CLASS(Kov3DIndicator, KovIndicator)
KOV_IMPLEMENT_CLASS(KovEndManipulate, KovNotification)
KOV_IMPLEMENT_CLASS(KovViewer, KovCommand)
KOV_IMPLEMENT_CLASS(Kov3DViewer, KovViewer)
KOV_IMPLEMENT_CLASS(KovRepShortHelp, KovBaseUnknown)
KOV_HOST_METHODS_DEFINE(KovViewer)
KOV_HOST_METHODS_DEFINE(Kov3DViewer)
KOV_HOST_METHODS_DEFINE(KovRepShortHelp)

Kov3DViewpoint::Kov3DViewpoint() : _sight(0.0f, 0.0f, -1.0f), _up(0.0f, 1.0f, 0.0f) {}

KovIndicator::KovIndicator(const KovString& name, KovCommand* father) : KovCommand(name) {
  if (father) SetFather(father);
}

// The viewpoint is accepted but not kept, as the line of sight arrives with each click.
Kov3DIndicator::Kov3DIndicator(const KovString& name, KovCommand* father, Kov3DViewpoint&)
    : KovIndicator(name, father) {
  kovhost::JournalConstruction(nullptr, "Kov3DIndicator", name, father);
}

void* Kov3DIndicator::SendCommandSpecificObject(const char* className,
                                                KovNotification* notification) {
  if (className && std::string(className) == "KovIndicationSegment")
    if (auto* end = dynamic_cast<KovEndManipulate*>(notification))
      return const_cast<KovIndicationSegment*>(&end->GetSegment());
  return KovIndicator::SendCommandSpecificObject(className, notification);
}

void Kov3DIndicator::ClickInEmptySpace(const KovMathPoint& origin, const KovMathVector& direction) {
  KovVar<KovEndManipulate> notification;
  // Attach takes over the reference that new created, and the local variable gives it back on
  // return.
  notification.Attach(new KovEndManipulate(KovIndicationSegment(origin, direction)));
  if (notification) GetCallbackManager()->DispatchCallbacks(notification);
}

KovViewer::KovViewer() : KovCommand("Viewer") {}

KovViewer::~KovViewer() = default;

HRESULT KovViewer::Host_AddRep(KovRep* rep) {
  if (!rep) return E_INVALIDARG;
  // A representation is listed once, however often it is added, so one RemoveRep is enough to take
  // it out.
  for (auto& shown : _reps)
    if (shown.Get() == rep) return S_FALSE;
  _reps.emplace_back(rep);
  return S_OK;
}

HRESULT KovViewer::Host_RemoveRep(KovRep* rep) {
  for (auto it = _reps.begin(); it != _reps.end(); ++it)
    if (it->Get() == rep) {
      _reps.erase(it);
      return S_OK;
    }
  // Reached for a null or unknown representation, which counts as nothing to do and not as a
  // failure.
  return S_FALSE;
}

void KovViewer::Host_Draw() {
  ++_draws;
}

void KovViewer::Host_SetShortHelpState(int state) {
  _shortHelpState = state;
}

KovRepShortHelp* KovViewer::Host_GetShortHelp() {
  // Made on first request and kept, so later calls answer the same object. The viewer owns it and
  // the caller gets a borrowed pointer.
  if (!_shortHelp) _shortHelp.Attach(new KovRepShortHelp());
  return _shortHelp.Get();
}

KovRepShortHelp::KovRepShortHelp() = default;
KovRepShortHelp::~KovRepShortHelp() = default;

void KovRepShortHelp::Host_ShowShortHelp(const KovUnicodeString& text) {
  _text = text;
  // Counts each call, even with the same or an empty text, so a count of 0 means that nothing was
  // ever shown.
  ++_shows;
}

Kov3DViewer::Kov3DViewer() {
  // The viewer keeps its own reference in _default, so this indicator lives on when SetIndicator
  // puts another in the slot.
  _default.Attach(new KovIndicator("DefaultIndicator"));
  _indicator = _default.Get();
}

Kov3DViewer::~Kov3DViewer() = default;

KovIndicator* Kov3DViewer::GetIndicator() const {
  return dynamic_cast<KovIndicator*>(_indicator.Get());
}

void Kov3DViewer::Host_SetIndicator(KovIndicator* indicator) {
  _indicator = indicator;
}

namespace kovhost {

namespace {
// Holds the viewer for one host instance and releases it in Shutdown.
struct ViewerState : InstanceState {
  KovVar<Kov3DViewer> viewer;
  int TeardownOrder() const override { return -50; }
  void Shutdown() override { viewer = nullptr; }
};
}  // namespace

// Null without a current instance. Otherwise the viewer is created on first use and stays owned by
// the instance state, so the caller must not release it.
Kov3DViewer* DefaultViewer() {
  auto* instance = HostInstance::Current();
  if (!instance) return nullptr;
  auto& state = instance->State<ViewerState>();
  if (!state.viewer) state.viewer.Attach(new Kov3DViewer());
  return state.viewer.Get();
}

void SetDefaultViewer(Kov3DViewer* viewer) {
  auto* instance = HostInstance::Current();
  if (!instance) return;
  // Setting null does not leave the instance without a viewer for good: the next DefaultViewer
  // call makes a new one.
  instance->State<ViewerState>().viewer = viewer;
}

namespace {
// `dump ui` shows the short help of the window's viewer once something was shown in it.
class ShortHelpDump : public UiDumpSource {
 public:
  void DumpUi(std::string& out) const override {
    auto* instance = HostInstance::Current();
    auto* state = instance ? instance->FindState<ViewerState>() : nullptr;
    if (!state || !state->viewer) return;
    KovRepShortHelp* help = nullptr;
    {
      CallScope hostOnly;
      // GetShortHelp creates the object when there is none, so the show count below, and not the
      // pointer, tells whether there is text to print.
      help = state->viewer->GetShortHelp();
    }
    if (!help || help->GetShowCount() == 0) return;
    out += "short-help state " + std::to_string(state->viewer->GetShortHelpState()) + " " +
           Quote(help->GetShownText().ConvertToChar()) + "\n";
  }
};
// The initialiser runs the registration during static initialisation. The source is a
// function-local static because its address must stay valid after the lambda returns.
[[maybe_unused]] const bool shortHelpDumpRegistered = [] {
  static ShortHelpDump source;
  RegisterUiDumpSource(&source);
  return true;
}();
}  // namespace

// True means that a Kov3DIndicator took the click. The viewer's default indicator is a plain
// KovIndicator, so the answer is false until a Kov3DIndicator is set, and also when there is no
// layout, window or 3D viewer.
bool OfferEmptyClickToViewer(const KovMathPoint& origin, const KovMathVector& direction) {
  KovFrmLayout* layout = KovFrmLayout::GetCurrentLayout();
  KovFrmWindow* window = layout ? layout->GetCurrentWindow() : nullptr;
  auto* viewer = window ? dynamic_cast<Kov3DViewer*>(window->GetViewer()) : nullptr;
  auto* indicator = viewer ? dynamic_cast<Kov3DIndicator*>(viewer->GetIndicator()) : nullptr;
  if (!indicator) return false;
  indicator->ClickInEmptySpace(origin, direction);
  return true;
}

}  // namespace kovhost
