// What the dialog generator makes of the hyperlink dialog's description: its sixteen widgets,
// created in the description's order, and their places. Texts and icons come from the dialog's
// resources ("KovHoxHyperlinkDlg"). A widget the host could not make stays null and is left
// out of the layout; the dialog checks for it where it uses it.
#include "KovDlgEditor.h"
#include "KovDlgFrame.h"
#include "KovDlgIconBox.h"
#include "KovDlgLabel.h"
#include "KovDlgMultiList.h"
#include "KovDlgPushButton.h"
#include "KovHoxHyperlinkDlg.h"

namespace {

// Attaches a widget to the four sides of its parent, so that it follows the parent's size; the
// comment editor uses it to fill its frame.
constexpr int kAllSides =
    KovDlgAttachTop | KovDlgAttachBottom | KovDlgAttachLeft | KovDlgAttachRight;

// Runs the placement only on a widget that exists and returns the pointer unchanged, so a null one
// reaches the member as null and the lambdas need no check of their own.
template <class W, class Place>
W* Make(W* widget, Place place) {
  if (widget) place(widget);
  return widget;
}

}  // namespace

void KovHoxHyperlinkDlg::BuildLayout() {
  _pHyperlinkList = Make(new KovDlgMultiList(this, "pHyperlinkList"), [](KovDlgMultiList* w) {
    w->SetGridConstraints(1, 0, 1, 1, 0);
    w->SetVisibleColumnCount(5);
    w->SetVisibleLineCount(5);
    w->SetColumnTextWidth(0, 10);
    w->SetColumnTextWidth(1, 20);
    // Columns 2 to 4 carry no text of their own: the dialog puts the up, down and remove images
    // there, on the selected line only.
    for (int column = 2; column <= 4; ++column) w->SetColumnPixelWidth(column, 16);
  });
  _pFrame1 = Make(new KovDlgFrame(this, "Frame1", 0xC0001), [](KovDlgFrame* w) {
    w->SetGridConstraints(0, 0, 1, 1, 0);
    w->SetGridColumnResizable(1);
  });
  // The frame is the parent of the widgets below, so without it none of them is made and their
  // members stay null.
  if (_pFrame1) {
    _pAdressLabel = Make(new KovDlgLabel(_pFrame1, "pAdressLabel"),
                         [](KovDlgLabel* w) { w->SetGridConstraints(1, 0, 1, 1, 0); });
    _pTitleEditor = Make(new KovDlgEditor(_pFrame1, "pTitleEditor"), [](KovDlgEditor* w) {
      w->SetGridConstraints(0, 1, 1, 1, 0);
      w->SetVisibleTextWidth(30);
    });
    _pAdressEditor = Make(new KovDlgEditor(_pFrame1, "pAdressEditor"), [](KovDlgEditor* w) {
      w->SetGridConstraints(1, 1, 1, 1, 0);
      w->SetVisibleTextWidth(30);
    });
    _pIconBox = Make(new KovDlgIconBox(_pFrame1, "pIconBox"),
                     [](KovDlgIconBox* w) { w->SetGridConstraints(0, 2, 2, 1, 0); });
    if (_pIconBox) {
      // The order of these four counts: the dialog takes the icon box's selected position as the
      // link kind, 0 for the URL and 1 to 3 for the chooser's kinds.
      _pPushURL = new KovDlgPushButton(_pIconBox, "pPushURL");
      _pPushDoc = new KovDlgPushButton(_pIconBox, "pPushDoc");
      _pPushRep = new KovDlgPushButton(_pIconBox, "pPushRep");
      _pPushReq = new KovDlgPushButton(_pIconBox, "pPushReq");
    }
    _pTitleLabel = Make(new KovDlgLabel(_pFrame1, "pTitleLabel"),
                        [](KovDlgLabel* w) { w->SetGridConstraints(0, 0, 1, 1, 0); });
  }
  _pCommentFrame = Make(new KovDlgFrame(this, "pCommentFrame", 0xC0000),
                        [](KovDlgFrame* w) { w->SetGridConstraints(5, 0, 1, 1, 0); });
  if (_pCommentFrame)
    _pEnterField =
        Make(new KovDlgEditor(_pCommentFrame, "EnterField", 0x20080000), [](KovDlgEditor* w) {
          // Seven lines by thirty characters is also the size LimitEditability gives the read-only
          // editor that takes this one's place.
          w->SetVisibleTextHeight(7);
          w->SetVisibleTextWidth(30);
          w->SetAttachment(kAllSides);
        });
  _pFrame2 = Make(new KovDlgFrame(this, "Frame2", 0xC0000),
                  [](KovDlgFrame* w) { w->SetGridConstraints(3, 0, 1, 1, 0); });
  if (_pFrame2) {
    _pPushButton1 = new KovDlgPushButton(_pFrame2, "PushButton1");
    _pCommentLabel = Make(new KovDlgLabel(_pFrame2, "pCommentLabel"), [](KovDlgLabel* w) {
      w->SetAttachment(KovDlgAttachTop | KovDlgAttachBottom | KovDlgAttachLeft);
    });
    // The button's attachment names the label, so it can only be set once the label has been made,
    // although the button itself is created first.
    if (_pPushButton1)
      _pPushButton1->SetAttachment(KovDlgAttachTop | KovDlgAttachBottom, _pCommentLabel);
  }

  // Row 1 holds the list and row 5 the comment frame, so these two take up added height while the
  // editors in row 0 and the import button in row 3 keep theirs.
  SetGridRowResizable(1);
  SetGridRowResizable(5);
  SetGridColumnResizable(0);
  SetGridColumnResizable(7);
  SetAPPLYSensitivity(KovDlgDisable);
}
