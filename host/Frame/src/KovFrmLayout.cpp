// The layout, its current window, the application frame, the main window and the script manager.
#include "KovFrmLayout.h"

#include "Kov3DViewer.h"
#include "KovApplicationFrame.h"
#include "KovDialog.h"
#include "KovFrameState.h"
#include "KovHostInterface.h"
#include "KovHostLoop.h"
#include "KovNotification.h"
#include "KovScriptManager.h"

// Gives out the single objects of the open host instance: the layout, its window, the application
// frame, the main window and the script manager. Each accessor looks up its slot in the shared
// frame state, fills it on first request and returns a pointer without adding a reference. During
// shutdown nothing new is made: the window and main window answer null at once, while the others
// answer whatever their slot still holds. Layout events go out through the current layout's
// callback manager.
KOV_IMPLEMENT_CLASS(KovFrmWindow, KovCommand)
KOV_IMPLEMENT_CLASS(KovFrmLayout, KovCommand)
KOV_IMPLEMENT_CLASS(KovApplicationFrame, KovBaseUnknown)
KOV_IMPLEMENT_CLASS(KovScriptManager, KovBaseUnknown)

const char* KovFrmWindow::WINDOW_DEACTIVATED = "KovFrmWindow::WINDOW_DEACTIVATED";
const char* KovFrmWindow::WINDOW_ACTIVATED = "KovFrmWindow::WINDOW_ACTIVATED";

KOV_HOST_METHODS_DEFINE(KovFrmWindow)
KOV_HOST_STATICS_DEFINE(KovFrmLayout)
KOV_HOST_METHODS_DEFINE(KovFrmLayout)
KOV_HOST_STATICS_DEFINE(KovApplicationFrame)
KOV_HOST_METHODS_DEFINE(KovApplicationFrame)
KOV_HOST_METHODS_DEFINE(KovScriptManager)

KovFrmWindow::KovFrmWindow() : KovCommand("KovFrmWindow") {}
KovFrmWindow::~KovFrmWindow() = default;
KovViewer* KovFrmWindow::Host_GetViewer() const {
  return kovhost::Frame().shuttingDown ? nullptr : kovhost::DefaultViewer();
}

// The window stores no editor: it answers that of the current document at the time of the call, so
// the result changes after SetCurrentDocument.
KovFrmEditor* KovFrmWindow::Host_GetEditor() const {
  return kovhost::Frame().shuttingDown ? nullptr : KovFrmEditor::GetCurrentEditor();
}

KovFrmLayout::KovFrmLayout() : KovCommand("KovFrmLayout") {}
KovFrmLayout::~KovFrmLayout() = default;

KovFrmLayout* KovFrmLayout::Host_GetCurrentLayout() {
  kovhost::FrameState& f = kovhost::Frame();
  // Shutdown raises the flag before it empties this slot; without the test a late call would fill
  // it again.
  if (!f.layout && !f.shuttingDown) f.layout.Attach(new KovFrmLayout());
  return f.layout.Get();
}

// The window belongs to the frame state, not to this layout, so the answer doesn't depend on the
// layout it is asked of.
KovFrmWindow* KovFrmLayout::Host_GetCurrentWindow() {
  kovhost::FrameState& f = kovhost::Frame();
  if (f.shuttingDown) return nullptr;
  if (!f.window) f.window.Attach(new KovFrmWindow());
  return f.window.Get();
}

KovApplicationFrame::KovApplicationFrame() = default;
KovApplicationFrame::~KovApplicationFrame() = default;

KovApplicationFrame* KovApplicationFrame::Host_GetFrame() {
  kovhost::FrameState& f = kovhost::Frame();
  if (!f.frame && !f.shuttingDown) f.frame.Attach(new KovApplicationFrame());
  return f.frame.Get();
}

void KovApplicationFrame::Host_SetBusyCursor() {
  ++_busy;
}

KovDialog* KovApplicationFrame::Host_GetMainWindow() {
  kovhost::FrameState& f = kovhost::Frame();
  if (f.shuttingDown) return nullptr;
  if (!f.mainWindow) f.mainWindow.Attach(new KovDialog(nullptr, "MainWindow"));
  return f.mainWindow.Get();
}

KovScriptManager::KovScriptManager() = default;
int KovScriptManager::Host_IsRecording() const {
  return _recording;
}
void KovScriptManager::SetRecording(int on) {
  _recording = on;
}

// A free function: journaled and scripted under its class's name.
static const bool kovScriptManagerKeys [[maybe_unused]] =
    kovhost::RegisterOperationKeys("KovScriptManager", "GetScriptManager,");

// There is no object to call on, hence the null passed to Dispatch; the two names match the pair
// registered above.
KovScriptManager* GetScriptManager() {
  return kovhost::Dispatch<KovScriptManager*>(nullptr, "KovScriptManager", "GetScriptManager", [] {
    kovhost::FrameState& f = kovhost::Frame();
    if (!f.scriptManager && !f.shuttingDown) f.scriptManager.Attach(new KovScriptManager());
    return f.scriptManager.Get();
  });
}

namespace kovhost {
void PublishLayoutEvent(const char* eventName) {
  CallScope scope;
  // This makes the layout if nobody has asked for it yet, so an early event still has a callback
  // manager. Null comes back during shutdown, and the event is then dropped.
  KovFrmLayout* layout = KovFrmLayout::GetCurrentLayout();
  if (!layout) return;
  KovVar<KovNotification> notification;
  notification.Attach(new KovNotification());
  PostPublish(layout->GetCallbackManager(), notification.Get(), eventName);
}
}  // namespace kovhost
