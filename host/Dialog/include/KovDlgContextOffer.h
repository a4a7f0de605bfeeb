// The designer's `context ITEM` on a widget: a new contextual menu under the widget is offered to
// the running commands, newest first, until one answers it with that menu filled; then the item
// is activated. Widgets that offer it (the drafting text editor, the classic editor) share this.
#pragma once

#include <string>

#include "KovHostExport.h"

class KovDialog;

namespace kovhost {
// `menu` is the widget's previous menu (destroyed first) and comes back as the new one. "" or
// the script error.
KOVHOST_API std::string ChooseContextItem(KovDialog* owner, KovDialog*& menu,
                                          const std::string& item);
}  // namespace kovhost
