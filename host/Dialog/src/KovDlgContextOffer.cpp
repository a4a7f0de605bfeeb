// A contextual menu asked of the running commands, and the item the designer chooses in it.
#include "KovDlgContextOffer.h"

#include "KovDlgContextualMenu.h"
#include "KovHostInterface.h"
#include "KovHostLoop.h"

namespace kovhost {

// Replaces the caller's previous menu with a new one, offers it to the running commands from the
// last in the list to the first, and activates the push item with the requested name. An empty
// result means the item was found; otherwise the result is the error text.
std::string ChooseContextItem(KovDialog* owner, KovDialog*& menu, const std::string& item) {
  if (menu) menu->RequestDelayedDestruction();
  auto* offered = new KovDlgContextualMenu(owner, "ContextMenu");
  menu = offered;
  void* answer = nullptr;
  KovVar<KovNotification> context;
  context.Attach(new KovContext(offered));
  std::vector<KovCommand*> running = RunningCommands();
  for (auto it = running.rbegin(); it != running.rend() && !answer; ++it) {
    IntoLibrary into;
    answer = (*it)->SendCommandSpecificObject("KovDlgContextualMenu", context.Get());
  }
  // A command accepts by returning the very menu it was handed. The loop stops at the first
  // non-null answer, so a different pointer ends the search as well and counts as no offer.
  if (answer != static_cast<void*>(offered)) return "context: no command offers a contextual menu";
  auto* chosen = dynamic_cast<KovDlgPushItem*>(offered->FindChild(KovString(item.c_str())));
  if (!chosen) return "context: no item \"" + item + "\"";
  chosen->HostActivate();
  return "";
}

}  // namespace kovhost
