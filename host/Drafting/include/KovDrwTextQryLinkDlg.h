// The drafting window of the text-link query ("KovDrwTextQryLinkDlg"): one line of its list
// "LinkList" per attribute link of the queried text (the linked object's path, the attribute);
// selecting a line calls HighlightLinkedElement with the current editor and that link's path,
// which heirs give a highlight of their own (the host's own answer highlights nothing). Its
// OK, Cancel and close box notify its father as every window's do.
#pragma once

#include <vector>

#include "KovDlgDialog.h"
#include "KovFrmEditor.h"
#include "KovPathElement.h"

class KovDlgMultiList;

#define KovDrwTextQryLinkDlg_METHODS(X, C) \
  X(C, VIRTUAL, void, HighlightLinkedElement, (KovFrmEditor*, KovPathElement*))

class KOVHOST_API KovDrwTextQryLinkDlg : public KovDlgDialog {
  KOV_DECLARE_CLASS(KovDrwTextQryLinkDlg)
 public:
  KOV_HOST_METHODS(KovDrwTextQryLinkDlg)
  explicit KovDrwTextQryLinkDlg(KovDialog* parent);
  ~KovDrwTextQryLinkDlg() override;

  // ---- for the host ----------------------------------------------------------------------
  // The links to list: the paths of the linked objects, with their attributes.
  void HostSetLinks(const std::vector<std::pair<KovPathElement_var, std::string>>& links);

 private:
  void OnSelect(KovCommand* command, KovNotification* notification, void* data);
  KovDlgMultiList* _list = nullptr;
  std::vector<KovPathElement_var> _paths;
};
