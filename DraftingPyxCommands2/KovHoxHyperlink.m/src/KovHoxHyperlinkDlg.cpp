// The hyperlink and comment dialog. Its working list and the lines of "pHyperlinkList" change
// together: line i shows element i+1. Nothing reaches the annotation before Store; the titles and
// addresses typed are written at once to the hyperlinks the manager handed out, which are the
// dialog's own copies.
#include "KovHoxHyperlinkDlg.h"

#include "KovDialogAgent.h"
#include "KovDlgEditor.h"
#include "KovDlgFrame.h"
#include "KovDlgIconBox.h"
#include "KovDlgLabel.h"
#include "KovDlgMultiList.h"
#include "KovDlgNotify.h"
#include "KovDlgPushButton.h"
#include "KovDlgStdFile.h"
#include "KovError.h"
#include "KovHoxRegistration.h"
#include "KovHoxResources.h"
#include "KovILinkableObject.h"
#include "KovIPLMChooser.h"
#include "KovIPLMComponent.h"
#include "KovIPLMLinkable.h"
#include "KovISpecObject.h"
#include "KovInstantiateComponent.h"
#include "KovKnowledgeTypes.h"
#include "KovListValKovBaseUnknown_var.h"
#include "KovMsgCatalog.h"
#include "KovPLMUIBasicServices.h"
#include "KovPyxHyperlinkUIServices.h"
#include "KovSettingRepository.h"
#include "KovTPSCheck.h"

// The empty strings the dialog passes for "no title", "no text" and "no icon", built at load.
static const KovUnicodeString kovHyperlinkEmptyUnicodeString
    KOV_REGISTRATION_ORDER(HyperlinkEmptyUnicodeString);
static const KovString kovHyperlinkEmptyString KOV_REGISTRATION_ORDER(HyperlinkEmptyString);

namespace {

constexpr long kFailed = static_cast<long>(E_UNEXPECTED);
constexpr const char* kCatalog = "KovHoxHyperlinkDlg";
constexpr const char* kIconBoxPreference = "KovHoxHyperlinkDlg.IconBox";
constexpr const char* kSessionRepository = "KovPyxSession";
// The number of buttons in the icon box: kind 0 is a URL, and kinds 1 to 3 have their entries in
// ChooserKindOf.
constexpr int kLinkKinds = 4;

// The list columns.
enum { kTitleColumn = 0, kAdressColumn = 1, kUpColumn = 2, kDownColumn = 3, kRemoveColumn = 4 };

// What the chooser offers for each PLM link kind (1 to 3).
struct ChooserKind {
  std::vector<const char*> types;
  std::vector<int> options;
};
// Takes kinds 1 to 3 only and looks them up one lower, so kind 1 is the first entry. Kind 0 would
// index before the table; OnIconBoxClicked deals with it before coming here.
const ChooserKind& ChooserKindOf(int kind) {
  static const ChooserKind kinds[] = {
      {{"PLMDmtDocument"}, {0, 1, -1}},
      {{"BrnRepReference"}, {0, 1}},
      {{"Requirement", "Customer Requirement", "User Requirement", "Requirement Specification"},
       {0, 1}},
  };
  return kinds[kind - 1];
}

}  // namespace

// Creates no widgets. Build has to come next, since SetAnnot and Store both need the comment
// editor it makes.
KovHoxHyperlinkDlg::KovHoxHyperlinkDlg(KovDialog* parent, const KovString& name)
    : KovDlgDialog(parent, name, 0xC01) {}

KovHoxHyperlinkDlg::~KovHoxHyperlinkDlg() {
  // The link kind outlives the dialog, and the session: it is saved as well as written.
  if (KovSysPreferenceRepository* session =
          KovSysPreferenceRepository::GetPreferenceRepository(kSessionRepository)) {
    session->WritePreference(kIconBoxPreference, &_linkKind, 1);
    session->SaveRepository();
  }
  // The dialog holds one reference on each hyperlink of the working list, on the chooser and on
  // the annotation's own component, and gives them all back here.
  ReleaseHyperlinks();
  if (_pPLMChooser) _pPLMChooser->Release();
  _pPLMChooser = nullptr;
  if (_ownComponent) _ownComponent->Release();
  _ownComponent = nullptr;
}

KOV_WINDOW_RESOURCE_FILE(KovHoxHyperlinkDlg, KovDlgDialog)

void KovHoxHyperlinkDlg::ReleaseHyperlinks() {
  // The references are given back before the list is emptied, as afterwards the pointers could no
  // longer be reached.
  for (KovIPyxHyperlink* hyperlink : _hyperlinks)
    if (hyperlink) hyperlink->Release();
  _hyperlinks.RemoveAll();
}

// ---- building and binding ----------------------------------------------------------------------

void KovHoxHyperlinkDlg::Build() {
  // Built once: a second call would stack a second set of widgets and callbacks.
  if (_pHyperlinkList || _pFrame1 || _pCommentFrame || _pFrame2) return;
  // The widgets come first: each callback below is bound only to a widget that exists.
  BuildLayout();
  if (_pHyperlinkList) {
    // Activation opens the link, whereas selection fills the editors and also carries the clicks
    // on the arrow and remove columns.
    AddAnalyseNotificationCB(_pHyperlinkList, _pHyperlinkList->GetListActivateNotification()->IsA(),
                             &KovHoxHyperlinkDlg::OnListActivated);
    AddAnalyseNotificationCB(_pHyperlinkList, _pHyperlinkList->GetListSelectNotification()->IsA(),
                             &KovHoxHyperlinkDlg::OnListSelect);
  }
  if (_pIconBox)
    AddAnalyseNotificationCB(_pIconBox, _pIconBox->GetIconBoxSelectNotification()->IsA(),
                             &KovHoxHyperlinkDlg::OnIconBoxClicked);
  if (_pPushButton1)
    AddAnalyseNotificationCB(_pPushButton1, _pPushButton1->GetPushBActivateNotification()->IsA(),
                             &KovHoxHyperlinkDlg::OnImportSelect);
  if (_pTitleEditor) {
    AddAnalyseNotificationCB(_pTitleEditor, _pTitleEditor->GetEditModifyNotification()->IsA(),
                             &KovHoxHyperlinkDlg::OnTitleInput);
    // No line is selected yet, so there is no hyperlink for typed text to go to;
    // DisplayHyperlinkInEditors enables the editor.
    _pTitleEditor->SetSensitivity(KovDlgDisable);
  }
  if (_pAdressEditor) {
    AddAnalyseNotificationCB(_pAdressEditor, _pAdressEditor->GetEditModifyNotification()->IsA(),
                             &KovHoxHyperlinkDlg::OnAdressInput);
    _pAdressEditor->SetSensitivity(KovDlgDisable);
  }

  KovSysPreferenceRepository* session =
      KovSysPreferenceRepository::GetPreferenceRepository(kSessionRepository);
  // Without the session or the icon box the kind the dialog was made with stays; the rest of the
  // dialog is already bound and works.
  if (!KOV_CHECK_PTR(session) || !KOV_CHECK_PTR(_pIconBox)) return;
  int kind = _linkKind;
  // A stored kind outside the icon box's positions is no kind: the default stays.
  if (session->ReadPreference(kIconBoxPreference, &kind, 1) > 0 && kind >= 0 && kind < kLinkKinds)
    _linkKind = kind;
  _pIconBox->SetSelect(_linkKind, 0);
}

// Binds the dialog to an annotation's manager, filling the list, the comment editor and the own
// component. Needs Build first; returns 0, or kFailed with the previous binding untouched when the
// manager or the comment editor is missing.
long KovHoxHyperlinkDlg::SetAnnot(KovIPyxHyperlinksManager_var& manager) {
  if (!KOV_CHECK_PTR(manager.Get()) || !KOV_CHECK_PTR(_pEnterField)) return kFailed;

  // A dialog bound again starts from the new annotation alone.
  if (_hyperlinks.Size() > 0 || (_pHyperlinkList && _pHyperlinkList->GetLineCount() > 0)) {
    // The selection goes first, so that the editors are emptied and disabled before the hyperlink
    // they show is released.
    RemovePreviousSelection();
    ReleaseHyperlinks();
    if (_pHyperlinkList) _pHyperlinkList->ClearLine();
  }

  _manager = manager;
  _manager->GetHyperlinks(_hyperlinks);
  // Line -1 puts each one at the end, so the lines come out in the order of the working list.
  for (KovIPyxHyperlink* hyperlink : _hyperlinks) AddHyperlinkInList(hyperlink, -1);

  KovUnicodeString comment;
  _manager->GetComment(comment);
  _pEnterField->SetText(comment);

  // The component found for the previous annotation must not outlast the rebinding, or the
  // chooser's answer would be compared with the wrong one.
  if (_ownComponent) _ownComponent->Release();
  _ownComponent = nullptr;
  KovIPLMLinkable* linkable = nullptr;
  KovInstantiateComponent("KovPLMLinkable", KovIPLMLinkable::ClassId(),
                          reinterpret_cast<void**>(&linkable));
  KovILinkableObject* annotation = nullptr;
  _manager->QueryInterface(KovILinkableObject::ClassId(), reinterpret_cast<void**>(&annotation));
  // The component is kept so that OnOKPLMChooserNotification can refuse a link from the annotation
  // to itself. If it cannot be found it stays null and that test is skipped.
  if (linkable && annotation) linkable->GetPLMComponent(annotation, &_ownComponent);
  if (annotation) annotation->Release();
  if (linkable) linkable->Release();
  return 0;
}

// ---- the list
// ------------------------------------------------------------------------------------

KovIPyxHyperlink* KovHoxHyperlinkDlg::HyperlinkOfLine(int line) const {
  return line >= 0 && line < _hyperlinks.Size() ? _hyperlinks[line + 1] : nullptr;
}

// The selection comes back through OnListSelect, which moves the icons and editors. The line and
// its element must therefore both be in place before this is called.
void KovHoxHyperlinkDlg::SelectLine(int line) {
  if (_pHyperlinkList) _pHyperlinkList->SetSelect(&line, 1, 1);
}

// Touches the displayed lines only; the caller must make the matching change to the working list.
// Line -1 appends, and any other value is the place the new line takes.
void KovHoxHyperlinkDlg::AddHyperlinkInList(KovIPyxHyperlink* hyperlink, int line) {
  if (!KOV_CHECK_PTR(hyperlink) || !KOV_CHECK_PTR(_pHyperlinkList)) return;
  KovUnicodeString title, address;
  hyperlink->GetTitle(title);
  hyperlink->GetAddress(address);
  _pHyperlinkList->SetColumnItem(kTitleColumn, title, line, KovDlgDataAdd);
  _pHyperlinkList->SetColumnItem(kAdressColumn, address, line, KovDlgDataAdd);
  // The icon columns get an empty item as well; OnListSelect puts the images in once the line is
  // selected.
  for (int column = kUpColumn; column <= kRemoveColumn; ++column)
    _pHyperlinkList->SetColumnItem(column, kovHyperlinkEmptyUnicodeString, line, KovDlgDataAdd);
}

// Takes the icons off the selected line and empties and disables both editors. Does no harm when
// nothing is selected, and leaves the working list alone.
long KovHoxHyperlinkDlg::RemovePreviousSelection() {
  if (!KOV_CHECK_PTR(_pHyperlinkList) || !KOV_CHECK_PTR(_pTitleEditor) ||
      !KOV_CHECK_PTR(_pAdressEditor))
    return kFailed;
  // The range is checked against the lines as they are now, since the remembered line may be -1 or
  // no longer exist.
  if (_selectedLine >= 0 && _selectedLine < _pHyperlinkList->GetLineCount())
    for (int column = kUpColumn; column <= kRemoveColumn; ++column)
      _pHyperlinkList->SetColumnItem(column, kovHyperlinkEmptyUnicodeString, _selectedLine,
                                     KovDlgDataModify);
  // Reset before the editors are emptied: if setting their text notifies, OnTitleInput and
  // OnAdressInput find no selected hyperlink, and its title and address are not overwritten with
  // nothing.
  _selectedLine = -1;
  _pTitleEditor->SetText(kovHyperlinkEmptyUnicodeString);
  _pAdressEditor->SetText(kovHyperlinkEmptyUnicodeString);
  _pTitleEditor->SetSensitivity(KovDlgDisable);
  _pAdressEditor->SetSensitivity(KovDlgDisable);
  return 0;
}

void KovHoxHyperlinkDlg::DisplayHyperlinkInEditors(KovIPyxHyperlink* hyperlink) {
  if (!KOV_CHECK_PTR(hyperlink) || !KOV_CHECK_PTR(_pTitleEditor) || !KOV_CHECK_PTR(_pAdressEditor))
    return;
  KovUnicodeString title, address;
  hyperlink->GetAddress(address);
  hyperlink->GetTitle(title);
  _pAdressEditor->SetText(address);
  _pTitleEditor->SetText(title);
  // A PLM link's address cannot be typed over, only its title; a URL link allows both.
  _pAdressEditor->SetSensitivity(hyperlink->IsPLMLink() ? KovDlgDisable : KovDlgEnable);
  _pTitleEditor->SetFocus();
  // Start and end are the same, so nothing is marked and typing goes on after the last character:
  // a title of five characters gives 5 and 5.
  _pTitleEditor->SetSelection(title.GetLengthInChar(), title.GetLengthInChar());
  _pTitleEditor->SetSensitivity(KovDlgEnable);
}

// Works in two steps: the first click on a line selects it and shows its icons and texts, and only
// a click on the line already selected acts on the column that was hit.
void KovHoxHyperlinkDlg::OnListSelect(KovCommand*, KovNotification*, void*) {
  // A read-only dialog never gets a selected line from here, so no icons appear and no link can be
  // moved, removed or renamed.
  if (_readOnly) return;
  if (!KOV_CHECK_PTR(_pHyperlinkList)) return;
  // The editors can show one hyperlink only, so no line or several lines selected count as no
  // selection.
  if (_pHyperlinkList->GetSelectCount() != 1) {
    RemovePreviousSelection();
    return;
  }
  int line = -1;
  _pHyperlinkList->GetSelect(&line, 1);
  int column = _pHyperlinkList->GetClickedColumn();
  // Taken before any line is removed below, so it still describes the full list.
  int last = _pHyperlinkList->GetLineCount() - 1;
  KovIPyxHyperlink* hyperlink = HyperlinkOfLine(line);
  if (!KOV_CHECK_PTR(hyperlink)) return;

  if (line != _selectedLine) {
    RemovePreviousSelection();
    // The first line gets no up arrow and the last no down arrow; a single line gets only the
    // remove icon.
    if (line > 0) _pHyperlinkList->SetColumnImage(kUpColumn, line, "I_TPSUpArrow");
    if (line < last) _pHyperlinkList->SetColumnImage(kDownColumn, line, "I_TPSDownArrow");
    _pHyperlinkList->SetColumnImage(kRemoveColumn, line, "I_PyxRemove");
    DisplayHyperlinkInEditors(hyperlink);
    // Set only after the editors were filled: until then it is -1, so text set by
    // DisplayHyperlinkInEditors is not taken for the user's input.
    _selectedLine = line;
    return;
  }

  // A click on the selected line acts on the column. After a move the selected line still
  // names the old place; the re-selection, delivered once this returns, moves the icons and
  // the editors to the moved line.
  if (column == kUpColumn && line > 0) {
    _pHyperlinkList->RemoveLine(line);
    AddHyperlinkInList(hyperlink, line - 1);
    _hyperlinks.Swap(line, line + 1);
    SelectLine(line - 1);
  } else if (column == kDownColumn && line < last) {
    _pHyperlinkList->RemoveLine(line);
    AddHyperlinkInList(hyperlink, line + 1);
    _hyperlinks.Swap(line + 1, line + 2);
    SelectLine(line + 1);
  } else if (column == kRemoveColumn) {
    // The order matters: the icons and editors are cleared while the line still exists, then line
    // and element go together, and the reference is given back last, when nothing in the dialog
    // points to the hyperlink.
    RemovePreviousSelection();
    _pHyperlinkList->RemoveLine(line);
    _hyperlinks.RemovePosition(line + 1);
    hyperlink->Release();
    _selectedLine = -1;
  }
}

// Does not look at the read-only mode, so links can still be opened when nothing may be edited.
void KovHoxHyperlinkDlg::OnListActivated(KovCommand*, KovNotification*, void*) {
  if (!KOV_CHECK_PTR(_pHyperlinkList) || _pHyperlinkList->GetSelectCount() != 1) return;
  int line = -1;
  _pHyperlinkList->GetSelect(&line, 1);
  if (KovIPyxHyperlink* hyperlink = HyperlinkOfLine(line))
    KovPyxHyperlinkUIServices::OpenHyperlink(hyperlink);
}

// Changes the list line and the hyperlink together, so that Store passes on what the user sees.
// Does nothing when no line is selected, as when the editors are being emptied.
void KovHoxHyperlinkDlg::ModifyHyperlinkTitle(const KovUnicodeString& title) {
  KovIPyxHyperlink* hyperlink = HyperlinkOfLine(_selectedLine);
  if (!hyperlink || !_pHyperlinkList) return;
  _pHyperlinkList->SetColumnItem(kTitleColumn, title, _selectedLine, KovDlgDataModify);
  hyperlink->SetTitle(title);
}

void KovHoxHyperlinkDlg::ModifyHyperlinkAdress(const KovUnicodeString& address) {
  KovIPyxHyperlink* hyperlink = HyperlinkOfLine(_selectedLine);
  if (!hyperlink || !_pHyperlinkList) return;
  _pHyperlinkList->SetColumnItem(kAdressColumn, address, _selectedLine, KovDlgDataModify);
  // A PLM link keeps its own address whatever text arrives here, in keeping with its disabled
  // editor.
  if (!hyperlink->IsPLMLink()) hyperlink->SetAddress(address);
}

void KovHoxHyperlinkDlg::OnTitleInput(KovCommand*, KovNotification*, void*) {
  if (_pTitleEditor) ModifyHyperlinkTitle(_pTitleEditor->GetText());
}

void KovHoxHyperlinkDlg::OnAdressInput(KovCommand*, KovNotification*, void*) {
  if (_pAdressEditor) ModifyHyperlinkAdress(_pAdressEditor->GetText());
}

// Takes over the new hyperlink's reference: the working list keeps it, or it is released.
void KovHoxHyperlinkDlg::InsertNewHyperlink(KovIPyxHyperlink* hyperlink) {
  if (!KOV_CHECK_PTR(hyperlink)) return;
  if (!KOV_CHECK_PTR(_pHyperlinkList)) {
    hyperlink->Release();
    return;
  }
  KovIPyxHyperlink* selected = HyperlinkOfLine(_selectedLine);
  // With nothing selected the new link goes to the end of both lists and is selected there.
  if (!selected) {
    _hyperlinks.Append(hyperlink);
    AddHyperlinkInList(hyperlink, -1);
    SelectLine(_pHyperlinkList->GetLineCount() - 1);
    return;
  }
  KovUnicodeString title;
  selected->GetTitle(title);
  // The new link goes right below the selected one and starts with the same title, which the user
  // can then change.
  hyperlink->SetTitle(title);
  _hyperlinks.InsertAt(_selectedLine + 2, hyperlink);
  AddHyperlinkInList(hyperlink, _selectedLine + 1);
  SelectLine(_selectedLine + 1);
}

// ---- new links
// -------------------------------------------------------------------------------------

void KovHoxHyperlinkDlg::SetLinkButtonsSensitivity(int sensitivity) {
  // Blocks the four buttons while the chooser is shown, so that no other link can be started
  // meanwhile. OK and Cancel both enable them again; a button that was not made is skipped.
  for (KovDlgPushButton* button : {_pPushURL, _pPushDoc, _pPushRep, _pPushReq})
    if (button) button->SetSensitivity(sensitivity);
}

void KovHoxHyperlinkDlg::OnIconBoxClicked(KovCommand*, KovNotification*, void*) {
  if (!KOV_CHECK_PTR(_pIconBox)) return;
  int kind = _pIconBox->GetSelect();
  if (!KOV_CHECK(kind >= 0 && kind < kLinkKinds)) return;
  // Remembered for the destructor, which saves it, even if the link itself is then not made.
  _linkKind = kind;

  if (kind == 0) {
    if (!KOV_CHECK_PTR(_manager.Get())) return;
    KovIPyxHyperlink* hyperlink = nullptr;
    // A URL link needs no chooser: it is made at once with just the beginning of an address.
    // Inserting it also selects it, so the user completes it in the editors.
    _manager->CreateURLHyperlink("http://", kovHyperlinkEmptyUnicodeString, &hyperlink);
    if (KOV_CHECK_PTR(hyperlink)) InsertNewHyperlink(hyperlink);
    return;
  }

  bool firstUse = false;
  // The chooser is made when first needed and then kept hidden between uses; only its types and
  // options are set again for each kind.
  if (!_pPLMChooser) {
    KovIPLMChooserFactory* factory = nullptr;
    KovPLMUIBasicServices::GetPLMChooserFactory(&factory);
    if (!KOV_CHECK_PTR(factory)) return;
    factory->CreateChooser(this, "PLMChooser", &_pPLMChooser);
    // The factory serves for this one call, so it is released before the result is even checked.
    factory->Release();
    if (!KOV_CHECK_PTR(_pPLMChooser)) return;
    firstUse = true;
  }

  const ChooserKind& offered = ChooserKindOf(kind);
  KovListValKovBaseUnknown_var types;
  for (const char* name : offered.types) {
    KovIType* type = nullptr;
    KovKnowledgeTypes::FindTypeByName(name, &type);
    // A type that cannot be found is left out, and the chooser still offers the others of this
    // kind.
    if (!KOV_CHECK_PTR_D(type, name)) continue;
    types.Append(type);
    // Released only after the list has taken the type, since FindTypeByName handed out a reference
    // of its own.
    type->Release();
  }
  _pPLMChooser->SetTypes(types);
  _pPLMChooser->SetOpenParameters(KovBrnNavOpenParameters(0x4200004), 140);
  KovRawCollint options;
  for (int option : offered.options) options.Append(option);
  _pPLMChooser->SetIntegerOptions(options, 0);

  // Bound once for the chooser's whole life. Binding again at each use would run the OK handler
  // several times for one choice and insert the link as often.
  if (firstUse) {
    KovDlgDialog* chooserDialog = _pPLMChooser->GetDialog();
    if (KOV_CHECK_PTR(chooserDialog)) {
      chooserDialog->SetFather(this);
      AddAnalyseNotificationCB(chooserDialog, chooserDialog->GetDiaOKNotification()->IsA(),
                               &KovHoxHyperlinkDlg::OnOKPLMChooserNotification);
      AddAnalyseNotificationCB(chooserDialog, chooserDialog->GetDiaCANCELNotification()->IsA(),
                               &KovHoxHyperlinkDlg::OnCancelPLMChooserNotification);
    }
  }
  _pPLMChooser->SetVisibility(KovDlgShow);
  SetLinkButtonsSensitivity(KovDlgDisable);
}

void KovHoxHyperlinkDlg::OnOKPLMChooserNotification(KovCommand*, KovNotification*, void*) {
  if (!KOV_CHECK_PTR(_pPLMChooser)) return;
  // Hidden and enabled before anything is checked, so that each return below leaves the dialog
  // usable.
  _pPLMChooser->SetVisibility(KovDlgHide);
  SetLinkButtonsSensitivity(KovDlgEnable);

  KovListValKovBaseUnknown_var chosen;
  _pPLMChooser->GetSelectedObjects(chosen);
  // Just one object makes a link; none or several are turned down without a new line.
  if (!KOV_CHECK(chosen.Size() == 1)) return;
  KovBaseUnknown* object = chosen[1];

  KovIPLMComponent_var component(object);
  // An annotation may not link to its own component. Without a known own component the test fails
  // and the choice goes on to the link branch.
  if (component && _ownComponent && component->IsEqual(_ownComponent)) {
    KovDlgNotify* notice = new KovDlgNotify(this, "InvalidSelectionPanel", 0x8100000);
    if (KOV_CHECK_PTR(notice)) {
      notice->DisplayBlocked(KovMsgCatalog::BuildMessage(kCatalog, "InvalidSelectionPanel"),
                             KovMsgCatalog::BuildMessage(kCatalog, "InvalidSelectionPanelTitle"));
      notice->RequestDelayedDestruction();
    }
  } else if (KovILinkableObject_var linkable(object); linkable && KOV_CHECK_PTR(_manager.Get())) {
    KovIPyxHyperlink* hyperlink = nullptr;
    _manager->CreatePLMHyperlink(linkable, kovHyperlinkEmptyUnicodeString, &hyperlink);
    // InsertNewHyperlink takes over the reference that the manager handed out, so it is not
    // released here.
    if (KOV_CHECK_PTR(hyperlink)) InsertNewHyperlink(hyperlink);
  }
  // Checks the rule that Store depends on: as many hyperlinks as lines.
  if (_pHyperlinkList) KOV_CHECK(_hyperlinks.Size() == _pHyperlinkList->GetLineCount());
}

// Leaves the lists untouched and keeps the chooser, which the next click on a PLM kind shows
// again.
void KovHoxHyperlinkDlg::OnCancelPLMChooserNotification(KovCommand*, KovNotification*, void*) {
  if (!KOV_CHECK_PTR(_pPLMChooser)) return;
  _pPLMChooser->SetVisibility(KovDlgHide);
  SetLinkButtonsSensitivity(KovDlgEnable);
}

// ---- the comment
// -------------------------------------------------------------------------------------

void KovHoxHyperlinkDlg::OnImportSelect(KovCommand*, KovNotification*, void*) {
  // A comment that may not be changed takes no file either.
  if (_readOnly) return;
  // A new file panel is made for each import and asks for its own destruction in the handlers
  // below, so no member keeps it.
  KovDlgStdFile* files = new KovDlgStdFile(this, "FileView", 0x200);
  if (!KOV_CHECK_PTR(files)) return;
  files->SetTitle("Import File");
  KovUnicodeString names[] = {"Text Files (*.txt)", "All Files (*.*)"};
  KovUnicodeString patterns[] = {"*.txt", "*.*"};
  files->SetFilterStrings(names, patterns, 2);
  files->SetVisibility(KovDlgShow);
  AddAnalyseNotificationCB(files, files->GetDiaOKNotification()->IsA(),
                           &KovHoxHyperlinkDlg::OnimportFileOK);
  AddAnalyseNotificationCB(files, files->GetWindCloseNotification()->IsA(),
                           &KovHoxHyperlinkDlg::OnimportFileOK);
  AddAnalyseNotificationCB(files, files->GetDiaCANCELNotification()->IsA(),
                           &KovHoxHyperlinkDlg::OnimportFileCancel);
}

void KovHoxHyperlinkDlg::OnimportFileOK(KovCommand* command, KovNotification*, void*) {
  auto* files = dynamic_cast<KovDlgStdFile*>(command);
  // This handler is bound to two notifications of the panel. Once the first has asked for the
  // destruction a second one does nothing, or the file would be appended twice.
  if (!KOV_CHECK_PTR(files) || files->IsDestructionRequested()) return;
  KovUnicodeString path, content;
  files->GetSelection(path);
  // The mode is asked again because the panel may have been opened before the dialog became
  // read-only. The text goes into the editor only and reaches the annotation with Store.
  if (!_readOnly && KOV_CHECK_PTR(_pEnterField) &&
      KovPyxHyperlinkUIServices::ReadTextFile(path, content) == 0)
    _pEnterField->SetText(_pEnterField->GetText() + content);
  // Reached after a failed read as well, so the panel goes away whatever came of the file.
  files->RequestDelayedDestruction();
}

void KovHoxHyperlinkDlg::OnimportFileCancel(KovCommand* command, KovNotification*, void*) {
  auto* files = dynamic_cast<KovDlgStdFile*>(command);
  if (KOV_CHECK_PTR(files)) files->RequestDelayedDestruction();
}

// ---- modes and the end
// ----------------------------------------------------------------------------------

void KovHoxHyperlinkDlg::LimitEditability() {
  // There is no way back to editing, and a second call does nothing, so only one read-only editor
  // is made.
  if (_readOnly) return;
  // All three are checked before anything changes, so the dialog is never left half switched.
  if (!KOV_CHECK_PTR(_pFrame1) || !KOV_CHECK_PTR(_pEnterField) || !KOV_CHECK_PTR(_pCommentFrame))
    return;
  _readOnly = true;
  _pFrame1->SetVisibility(KovDlgHide);
  _pEnterField->SetVisibility(KovDlgHide);
  // The comment may not be changed: no file can be imported into it.
  if (_pPushButton1) _pPushButton1->SetSensitivity(KovDlgDisable);

  KovDlgEditor* readOnly = new KovDlgEditor(_pCommentFrame, "pReadOnlyEditor", 0x24080000);
  if (!KOV_CHECK_PTR(readOnly)) return;
  readOnly->SetVisibleTextHeight(7);
  readOnly->SetVisibleTextWidth(30);
  // A copy taken now: SetAnnot must have filled the comment editor before. The hidden editor stays
  // the one Store reads, and a later SetAnnot does not change this copy.
  readOnly->SetText(_pEnterField->GetText());
  // Takes the hidden editor's place in the comment frame, so the layout stays as it was.
  readOnly->SetPlacement(_pEnterField->GetPlacement());
}

// Hands the working list and the comment to the manager in one go; the dialog itself calls it
// nowhere, so whoever runs the dialog must do so to keep the changes.
void KovHoxHyperlinkDlg::Store() {
  if (!KOV_CHECK_PTR(_manager.Get()) || !KOV_CHECK_PTR(_pEnterField) ||
      !KOV_CHECK_PTR(_pHyperlinkList))
    return;
  // Lists that no longer match mean that the user saw something other than what would be stored,
  // so nothing at all is written.
  if (!KOV_CHECK(_hyperlinks.Size() == _pHyperlinkList->GetLineCount())) return;
  _manager->SetHyperlinks(_hyperlinks);
  _manager->SetComment(_pEnterField->GetText());
  // The refresh comes after both writes so that it sees the new state. An object without this
  // interface keeps what was written and is just not refreshed.
  KovISpecObject_var spec(_manager.Get());
  if (!KOV_CHECK_PTR(spec)) return;
  KovRunInErrorFrame([&] { spec->RefreshSpec(KovBaseUnknown_var()); });
}

long KovHoxHyperlinkDlg::AcceptOnPushOKButton(KovDialogAgent* agent) {
  if (!KOV_CHECK_PTR(agent)) return kFailed;
  agent->AcceptOnNotify(this, GetDiaOKNotification()->IsA());
  return 0;
}

long KovHoxHyperlinkDlg::AcceptOnPushCancelButton(KovDialogAgent* agent) {
  if (!KOV_CHECK_PTR(agent)) return kFailed;
  // Closing the window counts as Cancel for the agent, so either way out leads to the same
  // transition.
  agent->AcceptOnNotify(this, GetDiaCANCELNotification()->IsA());
  agent->AcceptOnNotify(this, GetWindCloseNotification()->IsA());
  return 0;
}
