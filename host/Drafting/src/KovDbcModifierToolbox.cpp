// Modifier keys of manipulations.
#include "KovDbcModifierToolbox.h"

#include "KovCommand.h"
#include "KovIndicationAgent.h"
#include "KovMouseEvent.h"

// Takes Shift from the mouse event the command supplies for the notification, and falls back on
// the indication agent's keyboard state when there is no command or no event.
bool KovDbcModifierToolbox::ShiftPressed(KovCommand* command, KovNotification* notification) {
  if (command)
    if (auto* event = static_cast<KovMouseEvent*>(
            command->SendCommandSpecificObject("KovMouseEvent", notification)))
      return (event->GetModifier() & KovMouseEvent::Shift) != 0;
  return (KovIndicationAgent::GetKeyboardModifier() & KovIndicationAgent::ShiftModifier) != 0;
}
