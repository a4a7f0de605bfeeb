// The widget tree, its visible state and the designer's reach into it; and cursor definitions,
// each an object of the open instance, so that one never freed is seen.
#include "KovDialog.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <unordered_set>

#include "KovDlgDialog.h"
#include "KovHostInterface.h"
#include "KovHostLoop.h"
#include "KovMsgCatalog.h"
#include "KovNotification.h"
#include "KovTransactionLog.h"

// Widgets form a tree of plain pointers: the constructor links a widget under its parent, and the
// destructor unlinks it and asks its children to go too. Questions about the window and the shown
// or enabled state climb the parent links; focus is kept by the window found that way, not by the
// widget. HostDump walks down the same tree to print each widget's HostState and HostDetails, and
// HostNotify posts a notification addressed to the widget's father. Cursor handles stand apart
// from the tree, in the open instance's state, which counts the leftovers at shutdown.
KOV_IMPLEMENT_CLASS(KovDialog, KovCommand)
KOV_HOST_METHODS_DEFINE(KovDialog)
KOV_HOST_STATICS_DEFINE(KovDialog)

std::string KovDescribeValue(const KovDlgPlacement& placement) {
  return "(row " + std::to_string(placement.row) + ", column " + std::to_string(placement.column) +
         ", span " + std::to_string(placement.rowSpan) + "x" +
         std::to_string(placement.columnSpan) + ", flags " + std::to_string(placement.flags) +
         ", sides " + std::to_string(placement.attachedSides) + ", beside " +
         KovDescribeValue(placement.beside) + ")";
}

namespace kovhost {

// Takes the whole text or nothing: "12" gives 12, while "12x", an empty text and 1000001 are
// refused. On refusal `value` keeps what it held. The range test also catches overflow, since
// strtol then answers the limit of long.
bool UiInteger(const std::string& text, int& value) {
  if (text.empty()) return false;
  char* end = nullptr;
  long parsed = std::strtol(text.c_str(), &end, 10);
  if (*end || parsed < -1000000 || parsed > 1000000) return false;
  value = static_cast<int>(parsed);
  return true;
}

// Keeps the text on one line of the dump: a line break becomes \n, and quotes and backslashes get
// a backslash before them, so that the closing quote stays recognizable.
std::string UiQuote(const KovUnicodeString& text) {
  std::string out = "\"";
  for (const char* p = text.ConvertToChar(); *p; ++p) {
    if (*p == '\n')
      out += "\\n";
    else if (*p == '"' || *p == '\\')
      out += std::string("\\") + *p;
    else
      out += *p;
  }
  return out + "\"";
}

}  // namespace kovhost

KovDialog::KovDialog(KovDialog* parent, const KovString& name, KovDlgStyle style)
    : KovCommand(name, KovCommandModeUndefined), _name(name), _style(style), _parent(parent) {
  kovhost::CallScope hostOnly;
  if (_parent) {
    _parent->_children.push_back(this);
    SetFather(_parent);
  } else {
    // Only a widget without a parent records the command in scope; HostOwnerCommand climbs to the
    // top to find it.
    _owner = kovhost::CommandInScope();
  }
}

KovDialog::~KovDialog() {
  kovhost::CallScope hostOnly;
  // Unlinks first, so that the parent's list never holds a pointer to a destroyed widget.
  if (_parent) _parent->HostRemoveChild(this);
  // Children go with their parent: each gives its creation reference back by delayed
  // destruction (at once when it already asked for it).
  std::vector<KovDialog*> children = std::move(_children);
  // The loop runs over a local list, because destroying a child must not change the list being
  // walked.
  _children.clear();
  for (KovDialog* child : children) {
    // Must come before the request: the child may be destroyed at once, and with its parent still
    // set its destructor would call back into this half-destroyed widget.
    child->_parent = nullptr;
    child->RequestDelayedDestruction();
  }
}

void KovDialog::HostRemoveChild(KovDialog* child) {
  _children.erase(std::remove(_children.begin(), _children.end(), child), _children.end());
}

// Does nothing for null or for a child of another parent. Only the tree link is cut; the father
// set at construction is not changed here.
void KovDialog::HostDetachChild(KovDialog* child) {
  if (!child || child->_parent != this) return;
  HostRemoveChild(child);
  child->_parent = nullptr;
}

// Detaches many children in one pass over the list, instead of one search per child. Nulls,
// duplicates and children of other parents drop out while the set is built, and the remaining
// children keep their order.
void KovDialog::HostDetachChildren(const std::vector<KovDialog*>& children) {
  std::unordered_set<KovDialog*> leaving;
  for (KovDialog* child : children)
    if (child && child->_parent == this) leaving.insert(child);
  std::erase_if(_children, [&](KovDialog* child) { return leaving.count(child) > 0; });
  for (KovDialog* child : leaving) child->_parent = nullptr;
}

KovDialog* KovDialog::GetParent() const {
  return _parent;
}

// The nearest listener wins, from the widget upwards. Without one, the answer is the command
// recorded by the topmost widget, or null when that is not a command.
KovCommand* KovDialog::HostOwnerCommand() {
  // A command listening to the widget or to one of its parents has taken the window over (a
  // command may build its panel in its constructor, while another command's code runs).
  KovDialog* top = this;
  for (KovDialog* w = this; w; w = w->_parent) {
    if (KovCommand* listening = kovhost::CommandListeningTo(w)) return listening;
    top = w;
  }
  return dynamic_cast<KovCommand*>(top->_owner.Get());
}

// The search starts at the widget itself, so a window answers itself and not the window around it.
KovDlgDialog* KovDialog::GetWindow() {
  for (KovDialog* w = this; w; w = w->_parent)
    if (auto* window = dynamic_cast<KovDlgDialog*>(w)) return window;
  return nullptr;
}

KovDialog* KovDialog::GetChild(int index) const {
  return index >= 0 && index < GetChildCount() ? _children[static_cast<std::size_t>(index)]
                                               : nullptr;
}

// Looks at direct children only; among equal names, the one created first wins.
KovDialog* KovDialog::FindChild(const KovString& name) const {
  for (KovDialog* child : _children)
    if (child->_name == name) return child;
  return nullptr;
}

void KovDialog::Host_SetVisibility(int visibility) {
  if (visibility == KovDlgShow || visibility == KovDlgHide) _visibility = visibility;
}

// One hidden widget on the way up to the nearest window is enough to answer false. The climb ends
// at that window, so a shown dialog under a hidden parent window still counts as shown. A tree
// without a window is judged up to its top.
bool KovDialog::IsShown() const {
  for (const KovDialog* w = this; w; w = w->_parent) {
    if (w->_visibility != KovDlgShow) return false;
    if (dynamic_cast<const KovDlgDialog*>(w)) return true;
  }
  return true;
}

void KovDialog::Host_SetSensitivity(int sensitivity) {
  if (sensitivity == KovDlgEnable || sensitivity == KovDlgDisable) _sensitivity = sensitivity;
}

// Same climb as IsShown: a disabled frame disables what it contains, but a disabled outer window
// does not disable a window inside it.
bool KovDialog::IsEnabled() const {
  for (const KovDialog* w = this; w; w = w->_parent) {
    if (w->_sensitivity != KovDlgEnable) return false;
    if (dynamic_cast<const KovDlgDialog*>(w)) return true;
  }
  return true;
}

void KovDialog::Host_SetTitle(const KovUnicodeString& title) {
  _title = title;
  // The flag lets an empty title set by the program count as a title, so that GetTitle does not go
  // to the catalog.
  _hasTitle = true;
}

// A title that was set wins. Otherwise the catalog is asked for the widget's name plus ".Title",
// so a widget named "Apply" uses the key "Apply.Title", with the resource file named by its
// window.
KovUnicodeString KovDialog::GetTitle() {
  if (_hasTitle) return _title;
  KovDlgDialog* window = GetWindow();
  KovString resources;
  if (window) {
    // The scope covers just the call that asks the window for its resource file name, and ends
    // before the catalog lookup.
    kovhost::IntoLibrary into;
    resources = window->GetResourceFilename(0);
  }
  return KovMsgCatalog::BuildMessage(resources, _name + ".Title");
}

void KovDialog::Host_SetIconName(const KovString& icon) {
  _icon = icon;
}

void KovDialog::Host_SetFocus() {
  if (KovDlgDialog* window = GetWindow()) window->HostSetFocused(this);
}

void KovDialog::HostSetFocus() {
  if (KovDlgDialog* window = GetWindow()) window->HostSetFocused(this);
}

bool KovDialog::HasFocus() {
  KovDlgDialog* window = GetWindow();
  return window && window->HostFocused() == this;
}

// Changes the grid fields only; sides and neighbour set by SetAttachment stay.
void KovDialog::Host_SetGridConstraints(int row, int column, int rowSpan, int columnSpan,
                                        int flags) {
  _placement.row = row;
  _placement.column = column;
  _placement.rowSpan = rowSpan;
  _placement.columnSpan = columnSpan;
  _placement.flags = flags;
}

void KovDialog::Host_SetAttachment(int sides, KovDialog* beside) {
  _placement.attachedSides = sides;
  // Keeps the neighbour's name and not its pointer, so nothing dangles when the neighbour is
  // destroyed first.
  _placement.beside = beside ? beside->GetName() : KovString();
}

void KovDialog::Host_SetPlacement(const KovDlgPlacement& placement) {
  _placement = placement;
}

void KovDialog::Host_SetGridRowResizable(int row, int resizable) {
  // Erasing first keeps a row in the list at most once, however often it is made resizable.
  std::erase(_resizableRows, row);
  if (resizable) _resizableRows.push_back(row);
}

void KovDialog::Host_SetGridColumnResizable(int column, int resizable) {
  std::erase(_resizableColumns, column);
  if (resizable) _resizableColumns.push_back(column);
}

// Prints only what departs from a shown, enabled widget. Each part starts with a space, so that
// derived classes can put their own state in front and append this one.
std::string KovDialog::HostState() {
  std::string state;
  if (_visibility != KovDlgShow) state += " hidden";
  if (_sensitivity != KovDlgEnable) state += " disabled";
  if (_hasTitle) state += " title " + kovhost::UiQuote(_title);
  if (!_icon.IsNull()) state += std::string(" icon ") + _icon.CastToCharPtr();
  if (HasFocus()) state += " focus";
  return state;
}

// The end of the chain for actions no derived class knows. The returned text is the error; derived
// classes answer an empty text when they accept the arguments.
std::string KovDialog::HostPerform(const std::string& action, const std::vector<std::string>&) {
  return std::string(HostKind()) + " \"" + _name.CastToCharPtr() + "\" has no action " + action;
}

void KovDialog::HostNotify(KovNotification* notification) {
  if (notification) kovhost::PostDesignerSend(this, GetFather(), notification);
}

// Writes the widget, then its children two spaces deeper. A nested window is skipped together with
// all it contains.
void KovDialog::HostDump(std::string& out, int level) {
  std::string indent(static_cast<std::size_t>(2 * level), ' ');
  out += indent + HostKind() + " \"" + _name.CastToCharPtr() + "\"" + HostState() + "\n";
  for (const std::string& detail : HostDetails()) out += indent + "  " + detail + "\n";
  // A window inside another is listed on its own, when it is shown.
  for (KovDialog* child : _children)
    if (!dynamic_cast<KovDlgDialog*>(child)) child->HostDump(out, level + 1);
}

// ---- cursors ---------------------------------------------------------------------------------

namespace {
// A cursor handle is the address of a small allocation. `storage` only grows and owns the
// allocations, so handles stay put when the vector reallocates, and a freed handle's address is
// not given to a later cursor. `cursors` holds those not yet freed.
struct CursorState : kovhost::InstanceState {
  std::set<void*> cursors;
  std::vector<std::unique_ptr<int>> storage;
  void Shutdown() override {
    if (!cursors.empty())
      kovhost::HostInstance::Current()->GetAccounting().AddError(
          std::to_string(cursors.size()) + " cursor(s) defined and never freed");
  }
};
CursorState* Cursors() {
  auto* instance = kovhost::HostInstance::Current();
  return instance ? &instance->State<CursorState>() : nullptr;
}
}  // namespace

// The picture must have `height` rows of exactly `width` characters: for 16 by 2, two strings of
// 16. A bad size, a null row or a wrong length answers null and registers nothing. The two unnamed
// numbers are not used.
void* KovDialog::Host_DefineCursor(int width, int height, int, int, const char* const* picture) {
  CursorState* state = Cursors();
  if (!state || !picture || width <= 0 || height <= 0) return nullptr;
  for (int row = 0; row < height; ++row)
    if (!picture[row] || static_cast<int>(std::strlen(picture[row])) != width) return nullptr;
  state->storage.push_back(std::make_unique<int>(static_cast<int>(state->storage.size())));
  void* cursor = state->storage.back().get();
  state->cursors.insert(cursor);
  return cursor;
}

// A null, unknown or already freed handle changes nothing, as erasing by value then finds no
// entry.
void KovDialog::Host_FreeCursor(void* cursor) {
  if (CursorState* state = Cursors()) state->cursors.erase(cursor);
}

int KovDialog::DefinedCursorCount() {
  CursorState* state = Cursors();
  return state ? static_cast<int>(state->cursors.size()) : 0;
}
