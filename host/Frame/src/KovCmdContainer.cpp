// Contextual menus: starters, their containers, the base of menu extensions, and the workbench's
// headers that the tolerancing objects' menus start.
#include "KovCmdContainer.h"

#include <algorithm>

#include "KovCommandHeader.h"
#include "KovExtIContextualMenu.h"
#include "KovFrameState.h"
#include "KovHostInterface.h"

KOV_IMPLEMENT_CLASS(KovCmdStarter, KovBaseUnknown)
KOV_IMPLEMENT_CLASS(KovCmdContainer, KovBaseUnknown)
KOV_IMPLEMENT_CLASS(KovExtIContextualMenu, KovBaseUnknown)

namespace {
// The headers the tolerancing workbench declares for its objects' menus, each bound to its
// command; the view's display is a command of the host's own, outside the dictionary here.
struct WorkbenchHeader {
  const char* identifier;
  const char* library;
  const char* command;
};
constexpr WorkbenchHeader kWorkbenchHeaders[] = {
    {"KovPyxDisplayViewHdr", "KovPyxDisplayUI", "KovPyxDisplayViewCmd"},
    {"TPSSelectViewAnnot", "DraftingPyxCommands2", "KovTPSCmdSelectViewAnnot"},
    {"TPSInvertNormal", "DraftingPyxCommands2", "KovTPSCmdInvertNormal"},
    {"KovTPSCapMgt", "DraftingPyxCommands2", "KovTPSCaptureMgtCmd"},
};

KovCommandHeader* FindHeader(const KovString& identifier) {
  for (auto& header : kovhost::Frame().headers)
    if (header->GetIdentifier() == identifier) return header.Get();
  return nullptr;
}

// Made once per instance, when a menu first needs them; host-made, so not journaled.
void EnsureWorkbenchHeaders() {
  kovhost::CallScope hostOnly;
  for (const WorkbenchHeader& entry : kWorkbenchHeaders)
    if (!FindHeader(entry.identifier))
      new KovCommandHeader(entry.identifier, entry.library, entry.command, nullptr, 0);
}
}  // namespace

// ---- starters -------------------------------------------------------------------------------

KovCmdStarter::KovCmdStarter(const KovString& name, int persistence)
    : _name(name), _persistence(persistence) {
  kovhost::JournalConstruction(this, "KovCmdStarter", name, persistence);
}
KovCmdStarter::~KovCmdStarter() = default;

KOV_HOST_METHODS_DEFINE(KovCmdStarter)

void KovCmdStarter::Host_SetCommand(const KovString& header) {
  _command = header;
}

KovCommandHeader* KovCmdStarter::Host_GetHeader() {
  EnsureWorkbenchHeaders();
  return FindHeader(GetHeaderIdentifier());
}

// ---- containers -----------------------------------------------------------------------------

KovCmdContainer::KovCmdContainer(const KovString& name) : _name(name) {}
KovCmdContainer::~KovCmdContainer() = default;

KOV_HOST_METHODS_DEFINE(KovCmdContainer)

std::vector<KovCmdStarter*> KovCmdContainer::Children() const {
  std::vector<KovCmdStarter*> children;
  for (const auto& child : _children) children.push_back(child.Get());
  return children;
}

void KovCmdContainer::Host_AddChild(KovCmdStarter* child) {
  if (child) _children.emplace_back(child);
}

KovCmdStarter* KovCmdContainer::Host_GetChild(const KovString& name) {
  for (const auto& child : _children)
    if (child->GetName() == name) return child.Get();
  return nullptr;
}

void KovCmdContainer::Host_RemoveChild(const KovString& name) {
  auto found = std::find_if(_children.begin(), _children.end(),
                            [&](const auto& child) { return child->GetName() == name; });
  if (found != _children.end()) _children.erase(found);
}

// ---- the base of menu extensions ------------------------------------------------------------

KovExtIContextualMenu::KovExtIContextualMenu() {
  kovhost::CallScope hostOnly;
  _container.Attach(new KovCmdContainer("ContextualMenu"));
  if (!_container) return;
  // The host's own entry of every tolerancing object's menu.
  KovVar<KovCmdStarter> display;
  display.Attach(new KovCmdStarter("AnnotSetDisplay", 2));
  if (display) _container->AddChild(display.Get());
}
KovExtIContextualMenu::~KovExtIContextualMenu() = default;

KOV_HOST_METHODS_DEFINE(KovExtIContextualMenu)

long KovExtIContextualMenu::Host_GetContextualMenu(KovCmdContainer*& menu) {
  menu = _container.Get();
  return menu ? 0 : E_FAIL;
}
