// One row of the import panel's list of logical reroute objects: the object the designer picked
// (a clone of its path), shown by its name and icon, with a remove button whose tooltip comes from
// the panel's catalog. The button raises the class's one "RemoveEvent" from the row, with the row
// as the event's origin. Its look is the item template "KovHoxLogObjItem" of the style sheet
// "KovHoxLogObjItem.sypstyle".
#pragma once

#include "KovPathElement.h"
#include "KovUnicodeString.h"
#include "KovVidWidget.h"

class KovHoxLogObjItem : public KovVidCtl {
  KOV_DECLARE_CLASS(KovHoxLogObjItem)
 public:
  // The row of a reroute object (a null path is a failed check and leaves the row without one).
  explicit KovHoxLogObjItem(KovPathElement* pathElement);
  // A row without object, as the introspection factory makes it.
  KovHoxLogObjItem();
  ~KovHoxLogObjItem() override;

  KovString GetResourceFilename(int level) override;

  // The row's path (a reference for the caller), or null after a failed check.
  KovPathElement* GetPathElement();
  KovUnicodeString GetName();
  KovUnicodeString GetIconName();
  KovUnicodeString GetRemoveItemBtnTooltip();
  // The remove button's handler: raises "RemoveEvent" from this row.
  void RemoveClicked(KovSYPEventArgs* args);
  // The class's event, made once for the process; null after a failed check.
  static KovSYPEvent* GetRemoveEvent();

 private:
  KovBaseUnknown* Leaf();
  KovPathElement* _pathElement = nullptr;
};
