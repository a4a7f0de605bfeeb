// The contextual menu of a leader handle of the drafting manipulation agent: made on the menu the
// designer asked for, it fills it with the items its permissions allow for the leader and the
// clicked point (1: the leader's end), and runs the chosen item inside a transaction that its
// RegisterUndo makes one undo step. Heirs say what each item does on their annotations.
#pragma once

#include <string>
#include <vector>

#include "KovCommand.h"
#include "KovDlgContextualMenu.h"
#include "KovDlgSeparator.h"
#include "KovHostInterface.h"
#include "KovIDrwAnnotationComponent.h"
#include "KovIDrwLeader.h"
#include "KovMathPoint2D.h"
#include "KovPathElement.h"

// A menu item with a check mark: its state is kChecked or 0, and a choice turns it over before
// the item's notification goes out.
class KOVHOST_API KovDlgCheckItem : public KovDlgPushItem {
  KOV_DECLARE_CLASS(KovDlgCheckItem)
 public:
  static constexpr int kChecked = 0x40000;
  KovDlgCheckItem(KovDialog* parent, const KovString& name, KovDlgStyle style = 0);
  int GetState() const { return _state; }
  void SetState(int state) { _state = state; }
  const char* HostKind() const override { return "check-item"; }
  bool HostChoose();

 private:
  int _state = 0;
};

// The item operations, in the drafting base's slot order. Four slots have no name of their own
// there; they are named by what this host does with them: AddBreak and ChangeSymbol (items the
// host offers only when their permissions AllowPointEdition, AllowBreak and AllowSymbolShape say
// so), AllowPointEdition (AddPoint and RemovePoint) and AllowBreak. AllowExtremityLink's five
// flags, preset to 0, are: add a link, add a second link, remove the links, switch their kind,
// the switch checked (the end linked by its second link). ComputeNewPoint is halfway from the
// clicked point to the next one toward the annotation; RegisterUndo makes the running item's
// changes one undo step of that title.
#define KovExtAnnotMenuHandle_METHODS(X, C)                                                       \
  X(C, VIRTUAL, void, AddPoint, (), 0)                                                            \
  X(C, VIRTUAL, void, AddLeader, (), 0)                                                           \
  X(C, VIRTUAL, void, AddInterruption, (), 0)                                                     \
  X(C, VIRTUAL, void, RemovePoint, (), 0)                                                         \
  X(C, VIRTUAL, void, RemoveLeaderMultiLead, (), 0)                                               \
  X(C, VIRTUAL, void, RemoveInterruption, (), 0)                                                  \
  X(C, VIRTUAL, void, AddBreak, (), 0)                                                            \
  X(C, VIRTUAL, HRESULT, AddExtremityLink, (), S_OK)                                              \
  X(C, VIRTUAL, void, ChangeSymbol, (), 0)                                                        \
  X(C, VIRTUAL, HRESULT, RemoveExtremityLink, (), S_OK)                                           \
  X(C, VIRTUAL, void, SwitchAssocPosOrient, (KovCommand*, KovNotification*, KovDlgCheckItem*), 0) \
  X(C, VIRTUAL, unsigned char, AllowPointEdition, (KovBaseUnknown*, KovIDrwLeader*, int), 0)      \
  X(C, VIRTUAL, unsigned char, AllowSymbolShape, (KovBaseUnknown*, KovIDrwLeader*, int, int*))    \
  X(C, VIRTUAL, unsigned char, AllowBreak, (KovBaseUnknown*, KovIDrwLeader*, int), 0)             \
  X(C, VIRTUAL, unsigned char, AllowExtremityLink,                                                \
    (KovBaseUnknown*, KovIDrwLeader*, int, unsigned char*, unsigned char*, unsigned char*,        \
     unsigned char*, unsigned char*))                                                             \
  X(C, VIRTUAL, void, AddSpecificItems, (KovDlgContextualMenu*, int), 0)                          \
  X(C, PLAIN, KovMathPoint2D, ComputeNewPoint, ())                                                \
  X(C, PLAIN, void, RegisterUndo, (const KovString&))

class KOVHOST_API KovExtAnnotMenuHandle : public KovCommand {
  KOV_DECLARE_CLASS(KovExtAnnotMenuHandle)
 public:
  KOV_HOST_METHODS(KovExtAnnotMenuHandle)
  KovExtAnnotMenuHandle(KovCommand* father, const KovString& name, KovDlgContextualMenu* menu,
                        KovPathElement* path, KovIDrwAnnotationComponent_var& annotation,
                        const KovIDrwLeader_var& leader, int pointIndex,
                        unsigned char modification);
  ~KovExtAnnotMenuHandle() override;

  // ---- for the host ----------------------------------------------------------------------
  // Fills the menu (once).
  void HostFill();
  // Chooses an item of the menu by name: "" or why it cannot be chosen.
  std::string HostChoose(const std::string& item);
  // The items offered, in order.
  std::vector<std::string> HostItems() const;

 protected:
  KovCommand* _father = nullptr;
  KovDlgContextualMenu* _menu = nullptr;  // never owns: the menu belongs to its handle
  KovPathElement_var _path;
  KovIDrwAnnotationComponent_var _annotation;
  KovIDrwLeader_var _leader;
  int _pointIndex = 1;
  unsigned char _modification = 0;

 private:
  void AddItem(KovDialog* parent, const char* name);
  void OnItem(KovCommand*, KovNotification*, KovCommandClientData data);
  bool _filled = false;
  std::string _undoTitle;
  bool _undoAsked = false;
};
