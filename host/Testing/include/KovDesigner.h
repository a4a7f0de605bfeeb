// The designer driver: the one API through which tests and kovrun act as the designer. Each
// action is followed by what the host loop does after a designer action: queued notifications
// delivered first in first out, the evaluations they cause, the start of commands the library
// constructed, and delayed destruction. Paths are given as paths, or as text ("Bracket/Face.Top")
// that the installed path resolver (the part model's) turns into one.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "KovHostExport.h"
#include "KovMathPoint.h"
#include "KovMathVector.h"
#include "KovPathElement.h"
#include "KovString.h"

class KovCommand;
class KovNotification;
class KovStateCommand;

namespace kovhost {

class KOVHOST_API Designer {
 public:
  // Answers a new path for a text (the caller releases it), or null for an unknown path.
  using PathResolver = std::function<KovPathElement*(const std::string&)>;
  // Process-wide; the part model installs its own.
  static void SetPathResolver(PathResolver resolver);
  static PathResolver GetPathResolver();
  // The path of a text; throws std::invalid_argument when there is no resolver or the path is
  // unknown.
  static KovPathElement_var Path(const std::string& text);

  // Starts a command from the class dictionary with the factory's argument. A running state
  // command is cancelled first (Cancel type 1). Answers the command (the host owns it; it lives
  // until its delayed destruction), or null when the class is unknown or its factory failed.
  KovCommand* start(const std::string& className, void* argument = nullptr);
  // The argument as a KovString (kept alive by the host until the instance ends).
  KovCommand* start(const std::string& className, const KovString& argument);
  // The argument as a pointer to an int (kept alive likewise).
  KovCommand* startWithInt(const std::string& className, int argument);

  // Edits the object at the leaf of the path, as a double click does: a running state command is
  // cancelled first, the object's KovIEdit answers the command to run and the host starts it.
  // Answers that command, or null when the object has no edition or its edition answers none.
  KovCommand* edit(KovPathElement* path);
  KovCommand* edit(const std::string& path);

  // Opens the contextual menu of the object at the leaf of the path, as a right click does: the
  // object becomes the selection, its KovIContextualMenu is asked for the menu (the host's call
  // journaled with its answer) and the menu stays open for `dump ui` to show until an item is
  // chosen or another menu opens. With an item, chooses it at once: its header starts its
  // command, and the menu closes. Answers "" or what went wrong (no menu, the menu's failure, an
  // item missing, without a header or unavailable).
  std::string menu(KovPathElement* path, const std::string& item = "");
  std::string menu(const std::string& path, const std::string& item = "");

  // Drops a file from the desktop onto the object at the leaf of the path, as the designer drags
  // it into the 3D viewer: the object's KovIAfrDropExternalObject (found through its late type)
  // is handed a KovDlgDroppedFileNotification of the file (the path as given, wide and narrow),
  // and its answer (0 handled, 1 not) is journaled and kept in `answer`. False when the object
  // takes no drops: the host handles none itself. A running command goes on running.
  bool drop(const std::string& file, KovPathElement* path, long* answer = nullptr);
  bool drop(const std::string& file, const std::string& path, long* answer = nullptr);

  // Fills the current selection (CSO): emptied, then the paths in order.
  void select(const std::vector<KovPathElement*>& paths);
  void select(std::initializer_list<std::string> paths);
  // The mouse over a path: the agents' filters run, nothing is valued. True when an agent of the
  // current state sees the path.
  bool hover(KovPathElement* path);
  bool hover(const std::string& path);
  // Runs a command another library constructs (`make`, called as library code), as the host does:
  // a running state command is cancelled first, then the loop starts the new one. Answers it, or
  // null when none was made or it has already ended.
  KovCommand* construct(const std::function<KovCommand*()>& make);

  // The designer sees the current document's window only: a pick or a hover of an object of
  // another document's window reaches no command.
  // A pick of a path (at a 3D point when given, with Control held or not, carrying the drafting
  // base's associativity information when given: a KovDuiAssocInfosHotPoint, a
  // KovDbcAssocInfosDim): true when an agent was valued. A drafting agent taking it gets the
  // information, and the point as a KovGraphicElementIntersection at the end of its path.
  bool pick(KovPathElement* path, const KovMathPoint* at = nullptr, bool ctrl = false,
            KovBaseUnknown* associativity = nullptr);
  bool pick(const std::string& path);
  bool pick(const std::string& path, const KovMathPoint& at);
  // A click on nothing along a line of sight: values the first indication agent whose plane the
  // line meets and whose filter accepts.
  bool clickEmpty(const KovMathPoint& origin, const KovMathVector& direction);
  // A mouse move to (u, v) in the current indication plane, with modifier keys.
  void move(double u, double v, bool shift = false, bool ctrl = false);
  // A drag of the named handle of the newest manipulation agent that has one, from (u, v) to
  // (u, v) of the handle's plane (a drafting handle's annotation plane, else its manipulator's
  // translation plane), with Shift and Control held or not. False when no such handle lives.
  bool drag(const std::string& handle, double fromU, double fromV, double toU, double toV,
            bool shift = false, bool ctrl = false);
  // The contextual menu of the named leader handle of the newest manipulation agent that has
  // one, asked at its point (1: the leader's end); the items it offers come back in `offered`,
  // and `item`, unless empty, is chosen. "" or why it could not be: no such handle (a path form
  // for an object's own menu may take that word later), a handle without menu, no such item.
  std::string menu(const std::string& handle, int point, const std::string& item,
                   std::vector<std::string>* offered = nullptr, bool shift = false);
  // Deletes the geometry at the leaf of the path from its part (a face, an edge, an axis, a sketch
  // and what they hold), as the host's delete command does: a running state command is cancelled
  // first (Cancel type 1), then the deletion is one document undo step "Delete", which undo takes
  // back. False, and nothing changes, for anything else (a part, a product, an annotation set and
  // what it holds).
  bool deleteGeometry(KovPathElement* path);
  bool deleteGeometry(const std::string& path);
  // Turns to the window of a document (counted from 0; see Model::DocumentOf): a multi-document
  // command running for another window is cancelled first, and an other-document agent of the
  // running command has its command started there (KovMultiDocumentCommand.h). False for a
  // document the model does not have.
  bool document(int document);
  // Turns to the window of the document that holds this root.
  bool document(const std::string& root);
  // The next command of that class started is put in repeat mode before it starts
  // (KovIRepeatableCommand::SetRepeatMode); false for an empty class name.
  bool repeat(const std::string& className);
  // Uses an entry of the catalog store as the catalog framework does: the entry is materialised
  // in its catalog document, its PLMICatalogUsage lists its usages and the one named is used (a
  // running state command is cancelled first; the loop then starts what the usage constructed).
  // Answers "" or a script error: a name the catalog does not list, a usage the entry does not
  // offer. A corrupted catalog or an entry that will not materialise is a logged host error
  // ("" answered); the library is not asked then.
  std::string useCatalogEntry(const std::string& name, const std::string& usage);
  // Clicks the toggle of that name in the editor's dialog-object set (KovSktCheckAgent::Toggle);
  // false when the set holds none.
  bool toggle(const std::string& name);
  // The 3D compass (KovCompass3D.h): "on" the last selected path, "off", "move" by (x, y, z),
  // "turn" by `degrees` about the line through `point` along `direction`, "snap", "release",
  // "grab" the handle of that name. Answers "" or why nothing happened (no error: the system's
  // refusal).
  std::string compass(const std::string& what, const KovMathVector& vector = KovMathVector(),
                      double degrees = 0.0, const KovMathPoint& point = KovMathPoint(),
                      const std::string& handle = "");
  // Cancels the running state command (Cancel type 1); false when none runs.
  bool cancel();
  // Undo and redo: in the running command its latest step, else the document's latest step.
  bool undo();
  bool redo();
  // Publishes "TPSWorbenchCloseNotif", then destroys the running commands without Cancel and
  // without undo at end.
  void closeWorkbench();

  // A notification sent by a panel (sender) to a command, delivered as the loop delivers it.
  void send(KovCommand* sender, KovCommand* target, KovNotification* notification);
  // Runs the host loop (what follows every action).
  void run();

  // The state command the designer's actions go to, or null.
  KovStateCommand* activeCommand() const;
  // The point of the last pick given one, or null.
  const KovMathPoint* lastPickPoint() const;
};

}  // namespace kovhost
