// The base of the classic dialog toolkit: every window and widget is a KovDialog, a command whose
// father is its parent (so that its notifications travel up to the commands that own it). A
// widget has a name, a style, a parent and children, visibility (2 shown, 4 hidden),
// sensitivity (8 enabled, 16 disabled), a title, an icon and a placement in its parent's layout.
// A parent destroys its children with itself. The designer acts on widgets through the Host*
// operations (the `ui` actions), and `dump ui` prints their state. The toolkit also defines the
// cursors that agents show.
#pragma once

#include <string>
#include <vector>

#include "KovCommand.h"
#include "KovHostExport.h"
#include "KovHostInterface.h"
#include "KovString.h"
#include "KovUnicodeString.h"
#include "KovVar.h"

class KovDlgDialog;
class KovNotification;

using KovDlgStyle = unsigned long;

// Visibility and sensitivity values.
enum { KovDlgShow = 2, KovDlgHide = 4, KovDlgEnable = 8, KovDlgDisable = 16 };

// Modifiers of the line operations of lists and combos: modify the line given (append when it is
// -1 or past the end), or insert a new one there (-1 appends).
enum { KovDlgDataModify = 0, KovDlgDataAdd = 64 };

// Sides a widget is attached to in its parent.
enum { KovDlgAttachTop = 1, KovDlgAttachBottom = 2, KovDlgAttachLeft = 4, KovDlgAttachRight = 8 };

// Where a widget sits in its parent: a grid cell, or attachments to the parent's sides and to
// a neighbour. The stand-in records it; nothing is drawn.
struct KOVHOST_API KovDlgPlacement {
  int row = -1;
  int column = -1;
  int rowSpan = 1;
  int columnSpan = 1;
  int flags = 0;
  int attachedSides = 0;
  KovString beside;  // the neighbour it is attached beside, by name
};

// What `journal` prints of a placement.
KOVHOST_API std::string KovDescribeValue(const KovDlgPlacement& placement);

// SetVisibility takes KovDlgShow or KovDlgHide, SetSensitivity KovDlgEnable or KovDlgDisable
// (other values are ignored). SetTitle's title wins over the widget's resource title. SetFocus
// gives the keyboard focus to the widget in its window. The layout is recorded: a grid cell, or
// attachments to the parent's sides (KovDlgAttach... bits), optionally beside a sibling; rows and
// columns of a grid may be made resizable (resizable 0 takes that back).
#define KovDialog_METHODS(X, C)                                    \
  X(C, PLAIN, void, SetVisibility, (int))                          \
  X(C, PLAIN, void, SetSensitivity, (int))                         \
  X(C, PLAIN, void, SetTitle, (const KovUnicodeString&))           \
  X(C, PLAIN, void, SetIconName, (const KovString&))               \
  X(C, PLAIN, void, SetFocus, ())                                  \
  X(C, PLAIN, void, SetGridConstraints, (int, int, int, int, int)) \
  X(C, PLAIN, void, SetAttachment, (int, KovDialog*))              \
  X(C, PLAIN, void, SetPlacement, (const KovDlgPlacement&))        \
  X(C, PLAIN, void, SetGridRowResizable, (int, int))               \
  X(C, PLAIN, void, SetGridColumnResizable, (int, int))

// Cursors: defined from a text picture (rows of '*' outline, '.' fill and blanks) with its hot
// spot, and freed by their definer. DefineCursor answers null when the picture does not have
// `height` rows of `width` characters.
#define KovDialog_STATICS(X, C)                                       \
  X(C, void*, DefineCursor, (int, int, int, int, const char* const*)) \
  X(C, void, FreeCursor, (void*))

class KOVHOST_API KovDialog : public KovCommand {
  KOV_DECLARE_CLASS(KovDialog)
 public:
  KOV_HOST_METHODS(KovDialog)
  KOV_HOST_STATICS(KovDialog)
  KovDialog(KovDialog* parent, const KovString& name, KovDlgStyle style = 0);
  ~KovDialog() override;

  const KovString& GetName() const { return _name; }
  KovDlgStyle GetStyle() const { return _style; }
  KovDialog* GetParent() const;
  // The window this widget belongs to (itself for a window), or null.
  KovDlgDialog* GetWindow();
  int GetChildCount() const { return static_cast<int>(_children.size()); }
  KovDialog* GetChild(int index) const;
  // A direct child by name, or null.
  KovDialog* FindChild(const KovString& name) const;

  int GetVisibility() const { return _visibility; }
  // Shown itself and all its parents up to its window.
  bool IsShown() const;

  int GetSensitivity() const { return _sensitivity; }
  // Enabled itself and all its parents (a disabled frame disables what it holds).
  bool IsEnabled() const;

  // The title set, else the text of the widget's resource key ("<name>.Title") in the resources
  // of its window.
  KovUnicodeString GetTitle();
  const KovString& GetIconName() const { return _icon; }

  bool HasFocus();

  // Attached to the parent's sides only.
  void SetAttachment(int sides) { SetAttachment(sides, nullptr); }
  const KovDlgPlacement& GetPlacement() const { return _placement; }
  void SetGridRowResizable(int row) { SetGridRowResizable(row, 1); }
  void SetGridColumnResizable(int column) { SetGridColumnResizable(column, 1); }
  const std::vector<int>& GetResizableRows() const { return _resizableRows; }
  const std::vector<int>& GetResizableColumns() const { return _resizableColumns; }

  using Cursor = void*;
  // Cursors defined and not yet freed in the open instance (reported when it closes).
  static int DefinedCursorCount();

  const char* GetObjectName() const override { return _name.CastToCharPtr(); }
  std::string Describe() const override { return _name.CastToCharPtr(); }

  // ---- for the host ----------------------------------------------------------------------
  // The kind `dump ui` prints ("frame", "editor"...).
  virtual const char* HostKind() const { return "widget"; }
  // What `dump ui` prints after the kind and the name.
  virtual std::string HostState();
  // Lines `dump ui` prints under the widget's own (a list's lines).
  virtual std::vector<std::string> HostDetails() { return {}; }
  // A `ui` action on this widget; answers a script error, or "" when the action was taken (the
  // widget may have refused it, as a disabled one does).
  virtual std::string HostPerform(const std::string& action, const std::vector<std::string>& args);
  // Sends a notification of this widget to its father, as the designer's action does (delivered
  // by the host loop).
  void HostNotify(KovNotification* notification);
  // The command the widget's window belongs to: the latest running command listening to the
  // widget or one of its parents, else the one whose code built the window (null when none ran,
  // or when it is gone). The designer's actions on the widget are changes made for it.
  KovCommand* HostOwnerCommand();
  // True when the designer can reach the widget: shown and enabled.
  bool HostReachable() const { return IsShown() && IsEnabled(); }
  // The designer's focus (the program's is SetFocus).
  void HostSetFocus();
  // Lines of this widget and what it holds, indented.
  void HostDump(std::string& out, int level);
  void HostRemoveChild(KovDialog* child);
  // Takes a child out of the tree at once (it no longer has this parent), before its delayed
  // destruction: a widget rebuilt in place (a list's rows) is not found twice meanwhile.
  void HostDetachChild(KovDialog* child);
  // The same for many children at once, in one pass over the children.
  void HostDetachChildren(const std::vector<KovDialog*>& children);

 private:
  KovString _name;
  KovDlgStyle _style;
  KovDialog* _parent;        // cleared when the parent goes first
  KovBaseUnknown_WR _owner;  // a window's: the command in scope when it was built
  std::vector<KovDialog*> _children;
  int _visibility = KovDlgShow;
  int _sensitivity = KovDlgEnable;
  KovUnicodeString _title;
  bool _hasTitle = false;
  KovString _icon;
  KovDlgPlacement _placement;
  std::vector<int> _resizableRows;
  std::vector<int> _resizableColumns;

 protected:
  // Windows start hidden.
  void InitVisibility(int visibility) { _visibility = visibility; }
};

namespace kovhost {
// Parses an integer argument of a `ui` action; false when it is none.
KOVHOST_API bool UiInteger(const std::string& text, int& value);
KOVHOST_API std::string UiQuote(const KovUnicodeString& text);
}  // namespace kovhost
