// The drafting text-link query and its window: the links of the selected text listed, the one
// the designer selects handed to the window's highlight, and the command's end with its window.
#include "KovDrwTextQryLinkCmd.h"

#include "KovAnnotation.h"
#include "KovApplicationFrame.h"
#include "KovDescribe.h"
#include "KovDlgMultiList.h"
#include "KovFrmEditor.h"
#include "KovHostInterface.h"
#include "KovSO.h"
#include "KovTextAttributeLinks.h"

// Shows the links of the selected text in a dialog and turns a selected row into a highlight call.
// Activate finds the text, has the window made, fills it with the links and subscribes to its OK,
// cancel and close notifications. Those three share one callback, which hides the window and
// requests the command's destruction. The dialog keeps its paths in a vector parallel to the rows
// of the list, so a row number is enough to find the linked element again.
KOV_IMPLEMENT_CLASS(KovDrwTextQryLinkDlg, KovDlgDialog)
KOV_HOST_METHODS_DEFINE(KovDrwTextQryLinkDlg)
KOV_IMPLEMENT_CLASS(KovDrwTextQryLinkCmd, KovDialogAgent)
KOV_HOST_METHODS_DEFINE(KovDrwTextQryLinkCmd)

KovDrwTextQryLinkDlg::KovDrwTextQryLinkDlg(KovDialog* parent)
    : KovDlgDialog(parent, "KovDrwTextQryLinkDlg", 0xC01, "KovDrwTextQryLinkDlg") {}

KovDrwTextQryLinkDlg::~KovDrwTextQryLinkDlg() = default;

// May be called again on the same dialog: the list and its selection callback are made once, and
// later calls only replace the rows. The paths and the lines are cleared together because OnSelect
// relies on row n of the list being _paths[n].
void KovDrwTextQryLinkDlg::HostSetLinks(
    const std::vector<std::pair<KovPathElement_var, std::string>>& links) {
  kovhost::CallScope hostOnly;
  if (!_list) {
    _list = new KovDlgMultiList(this, "LinkList");
    AddAnalyseNotificationCB(_list, _list->GetListSelectNotification()->IsA(),
                             &KovDrwTextQryLinkDlg::OnSelect);
  }
  _paths.clear();
  _list->ClearLine();
  for (const auto& [path, attribute] : links) {
    // The size is read before the push, so the first link gets row 0 and the second row 1, the
    // same as their indexes in _paths.
    const int line = static_cast<int>(_paths.size());
    _paths.push_back(path);
    _list->SetColumnItem(0, KovUnicodeString(kovhost::DescribeObject(path.Get())), line, 0);
    _list->SetColumnItem(1, KovUnicodeString(attribute), line, 0);
  }
}

void KovDrwTextQryLinkDlg::Host_HighlightLinkedElement(KovFrmEditor*, KovPathElement*) {}

void KovDrwTextQryLinkDlg::OnSelect(KovCommand*, KovNotification*, void*) {
  kovhost::CallScope hostOnly;
  int line = -1;
  if (!_list || _list->GetSelect(&line, 1) != 1) return;
  // The row comes from the list control, so it is checked against _paths before it is used as an
  // index.
  if (line < 0 || line >= static_cast<int>(_paths.size())) return;
  // The highlight gets a path of its own, which it may walk and cut as it likes.
  KovPathElement_var path;
  path.Attach(new KovPathElement(*_paths[static_cast<std::size_t>(line)]));
  kovhost::IntoLibrary into;
  HighlightLinkedElement(KovFrmEditor::GetCurrentEditor(), path.Get());
}

KovDrwTextQryLinkCmd::KovDrwTextQryLinkCmd()
    : KovDialogAgent("KovDrwTextQryLinkCmd", 0, KovCommandModeExclusive) {}

KovDrwTextQryLinkCmd::~KovDrwTextQryLinkCmd() {
  if (_dlg) _dlg->RequestDelayedDestruction();
  _dlg = nullptr;
}

HRESULT KovDrwTextQryLinkCmd::Host_CreateLinkWindow() {
  // A window that already exists is kept and counts as success, so a second call makes no
  // duplicate.
  if (_dlg) return S_OK;
  KovApplicationFrame* frame = KovApplicationFrame::GetFrame();
  _dlg = new KovDrwTextQryLinkDlg(frame ? frame->GetMainWindow() : nullptr);
  return _dlg ? S_OK : E_OUTOFMEMORY;
}

namespace {
// The 2D text of the first selected element that has one.
kovhost::DraftingAnnotation* SelectedText() {
  KovFrmEditor* editor = KovFrmEditor::GetCurrentEditor();
  KovSO* selection = editor ? editor->GetCSO() : nullptr;
  if (!selection) return nullptr;
  // A path with elements is judged by its leaf; an empty path, or an element that is not a path,
  // is judged itself. An annotation whose Drafting() is null does not end the search.
  for (int i = 0; i < selection->GetSize(); ++i) {
    auto* path = dynamic_cast<KovPathElement*>((*selection)[i]);
    KovBaseUnknown* leaf = path && path->GetSize() ? path->GetLeaf() : (*selection)[i];
    if (auto* annotation = dynamic_cast<kovhost::Annotation*>(leaf); annotation)
      if (kovhost::DraftingAnnotation* drafting = annotation->Drafting()) return drafting;
    if (auto* drafting = dynamic_cast<kovhost::DraftingAnnotation*>(leaf)) return drafting;
  }
  return nullptr;
}
}  // namespace

KovStatusChangeRC KovDrwTextQryLinkCmd::Activate(KovCommand*, KovNotification*) {
  kovhost::CallScope hostOnly;
  kovhost::DraftingAnnotation* text = SelectedText();
  if (!text) {
    RequestDelayedDestruction();
    return KovStatusChangeRCCompleted;
  }
  HRESULT status;
  {
    kovhost::IntoLibrary into;
    status = CreateLinkWindow();
  }
  // Both tests are needed: an override could report success without setting _dlg, which is
  // dereferenced below.
  if (FAILED(status) || !_dlg) {
    RequestDelayedDestruction();
    return KovStatusChangeRCCompleted;
  }
  std::vector<std::pair<KovPathElement_var, std::string>> links;
  for (kovhost::AttributeLink* link : kovhost::AttributeLinksOf(text))
    links.emplace_back(link->Target(), link->Attribute());
  _dlg->HostSetLinks(links);
  for (KovNotification* end : {_dlg->GetDiaOKNotification(), _dlg->GetDiaCANCELNotification(),
                               _dlg->GetWindCloseNotification()})
    AddAnalyseNotificationCB(_dlg, end->IsA(), &KovDrwTextQryLinkCmd::OnWindowEnd);
  _dlg->SetVisibility(KovDlgShow);
  return KovStatusChangeRCCompleted;
}

void KovDrwTextQryLinkCmd::OnWindowEnd(KovCommand*, KovNotification*, void*) {
  kovhost::CallScope hostOnly;
  if (_dlg) _dlg->SetVisibility(KovDlgHide);
  RequestDelayedDestruction();
}

void KovDrwTextQryLinkCmd::HostEnd(int how) {
  KovDialogAgent::HostEnd(how);
  kovhost::CallScope hostOnly;
  if (_dlg) _dlg->SetVisibility(KovDlgHide);
  RequestDelayedDestruction();
}
