// A text file dropped onto an object is read whole and appended to its comment, one undo step;
// the edition rules of notes with attributes and the comment's own editability are kept; what
// happened is shown in the viewer's short help, named by the object's alias.
#include "KovEPyxFeatureDropOnApplication.h"

#include "Kov3DViewer.h"
#include "KovDlgDroppedFileNotification.h"
#include "KovDlgServices.h"
#include "KovFrmLayout.h"
#include "KovHoxRegistration.h"
#include "KovIAlias.h"
#include "KovIPyxHyperlinksManager.h"
#include "KovITPSNoaData.h"
#include "KovListValKovUnicodeString.h"
#include "KovMsgCatalog.h"
#include "KovPyxHyperlinkUIServices.h"
#include "KovRepShortHelp.h"
#include "KovTPSCheck.h"
#include "KovTPSNoaEditionMode.h"
#include "KovUndo.h"

KovMetaClass* KovEPyxFeatureDropOnApplication::MetaObject() {
  // Made once: an extension of "KovTPSBasicDim" and of the 37 further late types that take drops.
  static KovMetaClass* meta = [] {
    // The registration call takes a single extended type, so the first one goes in here and the
    // others are added one by one below.
    KovMetaClass* made =
        fct_RetrieveMetaObject("KovEPyxFeatureDropOnApplication", KovMetaClass::CodeExtensionKind,
                               KovExtIAfrDropExternalObject::MetaObject(), "KovTPSBasicDim",
                               KOV_MODULE_NAME, sizeof(KovEPyxFeatureDropOnApplication));
    static const char* const further[] = {"KovTPSCoordDim",
                                          "KovTPSDatum",
                                          "KovTPSDimension",
                                          "KovTPSFlagNote",
                                          "KovTPSNoa",
                                          "KovTPSNonSemanticDatum",
                                          "KovTPSNonSemanticDimension",
                                          "KovTPSNonSemanticGDT",
                                          "KovTPSNonSemanticTarget",
                                          "KovTPSReferenceFrame",
                                          "KovTPSRestrictedArea",
                                          "KovTPSRoughness",
                                          "KovTPSTarget",
                                          "KovTPSText",
                                          "KovTPSToleranceWithDRF",
                                          "KovTPSToleranceWithoutDRF",
                                          "KovTPSWeld",
                                          "KovTPSCapture",
                                          "TPSCircle",
                                          "TPSLine",
                                          "TPSPlane",
                                          "TPSPoint",
                                          "TPSCGCurve",
                                          "TPSCGCylinder",
                                          "TPSCGLine",
                                          "TPSCGPlane",
                                          "TPSCGPoint",
                                          "TPSCGThread",
                                          "TPSCircleExplicit",
                                          "TPSCurve",
                                          "TPSCylinder",
                                          "TPSLineExplicit",
                                          "TPSPlaneExplicit",
                                          "TPSPointExplicit",
                                          "TPSThread",
                                          "KovTPSSet",
                                          "KovTPSView"};
    // A further type that is to take drops only needs its name in the table above. When the
    // registration gave no meta object the loop is skipped and null is returned, on later calls
    // too.
    if (made)
      for (const char* type : further) made->SetExtensionOf(fct_FindMetaObject(type));
    return made;
  }();
  return meta;
}
KovMetaClass* KovEPyxFeatureDropOnApplication::GetMetaObject() const {
  return KovEPyxFeatureDropOnApplication::MetaObject();
}

// The entry names the tie creator by the interface and class names run together, so renaming
// either one means changing both statements.
KOV_TIE_CREATOR(KovIAfrDropExternalObject, KovEPyxFeatureDropOnApplication)
KOV_INTERFACE_ENTRY(DropOnApplication, KovEPyxFeatureDropOnApplication::MetaObject(),
                    KovIAfrDropExternalObject,
                    CreateTIEKovIAfrDropExternalObjectKovEPyxFeatureDropOnApplication);

namespace {

constexpr HRESULT kHandled = S_OK;
// S_FALSE is a success code as well, so SUCCEEDED cannot tell the two answers apart; they have to
// be compared by value.
constexpr HRESULT kNotHandled = S_FALSE;
constexpr const char* kCatalog = "KovHoxHyperlinkDlg";
constexpr int kShortHelpState = 2;

// A note with attributes in edition mode 1 or 3 keeps its comment.
bool NoaForbidsComment(KovBaseUnknown* object) {
  // An object without this interface is not such a note, and nothing is forbidden here; the
  // manager's own editability is still asked later.
  KovVar<KovITPSNoaData> noa(object);
  if (!noa) return false;
  // The call wants these three to fill in, but only the edition mode it returns decides here.
  bool isReference = true, commentsEditable = true, templatesAllowed = true;
  return KovTPSNoaEditionMode::ForbidsCommentEdition(KovTPSNoaEditionMode::GetEditionMode(
      KovBaseUnknown_var(object), &isReference, &commentsEditable, &templatesAllowed));
}

// Writes the comment as one undo step of its own, so that an accidental drop can be undone.
bool WriteComment(KovIPyxHyperlinksManager* manager, const KovUnicodeString& comment) {
  // The transaction is opened before the comment is set and committed whether or not that
  // succeeded, so a failed write leaves none open. The result is judged only at the end.
  const unsigned int transaction = KovAfrNewTransaction("KovEPyxFeatureDropOnApplication");
  const HRESULT written = manager->SetComment(comment);
  KovAfrCommitTransaction(transaction);
  if (KovAfrIsEmptyTransaction(transaction) != 0) {
    KovUndoCommand* undo =
        KovUndoCommand::Create("NoUndoTitle", nullptr, OmbUndoRedoContext(), true);
    if (KOV_CHECK_PTR(undo)) {
      undo->SetExclusive(0);
      undo->AddTransaction(transaction);
    }
  }
  return KOV_CHECK(SUCCEEDED(written));
}

// The text in the short help of the current window's viewer; false when one of them is missing.
bool ShowInShortHelp(const KovUnicodeString& text) {
  // Layout, window and viewer are reached one from the other, and each may be missing. The first
  // missing one ends the attempt, and the caller then decides whether the drop still counts as
  // handled.
  KovFrmLayout* layout = KovFrmLayout::GetCurrentLayout();
  if (!KOV_CHECK_PTR(layout)) return false;
  KovFrmWindow* window = layout->GetCurrentWindow();
  if (!KOV_CHECK_PTR(window)) return false;
  KovViewer* viewer = window->GetViewer();
  if (!KOV_CHECK_PTR(viewer)) return false;
  viewer->SetShortHelpState(kShortHelpState);
  KovRepShortHelp* shortHelp = viewer->GetShortHelp();
  if (!KOV_CHECK_PTR(shortHelp)) return false;
  shortHelp->ShowShortHelp(text);
  return true;
}

}  // namespace

KovEPyxFeatureDropOnApplication::KovEPyxFeatureDropOnApplication() = default;
KovEPyxFeatureDropOnApplication::~KovEPyxFeatureDropOnApplication() = default;

// Works in three stages: it turns away whatever is not a dropped text file, then appends the file
// unless the note or the manager forbids it, and last reports the outcome. An early return of 1
// leaves the comment as it was or follows a failed write, and shows no message.
HRESULT KovEPyxFeatureDropOnApplication::ManageDropOnFeature(KovNotification* notification) {
  // A null notification or one of another kind gives null here and is answered with 1 by the check
  // below.
  auto* dropped = notification && notification->IsAKindOf("KovDlgDroppedFileNotification")
                      ? dynamic_cast<KovDlgDroppedFileNotification*>(notification)
                      : nullptr;
  if (!KOV_CHECK_PTR(dropped)) return kNotHandled;
  KovUnicodeString path = dropped->GetDroppedFile();
  // The file name stands in when the notification carries no dropped path; with neither of them
  // there is nothing to read.
  if (path.IsNull()) path = KovUnicodeString(dropped->GetFileName());
  if (!KOV_CHECK(!path.IsNull())) return kNotHandled;

  KovUnicodeString extension = KovDlgServices::GetFileExtensionName(path);
  // Raised to capitals so that "txt", "Txt" and "TXT" all pass the one comparison below.
  extension.ToUpper();
  if (!(extension == KovUnicodeString("TXT"))) return kNotHandled;

  // The object that was dropped on, not this extension; its note data, hyperlinks manager and
  // alias are all asked of it.
  KovBaseUnknown* object = GetImpl();
  bool forbidden = NoaForbidsComment(object);
  bool modified = false;
  bool written = false;
  KovUnicodeString comment;
  if (!forbidden) {
    KovIPyxHyperlinksManager_var manager(object);
    if (!KOV_CHECK_PTR(manager.Get())) return kNotHandled;
    // A comment its manager does not let be changed takes no file either.
    bool editable = false;
    // A failed query counts as not editable. The refusal is not an early return: it goes on to the
    // message below, just as the refusal by the note's edition mode does.
    forbidden = FAILED(manager->IsCommentEditable(editable)) || !editable;
    if (!forbidden) {
      KovUnicodeString content;
      // The file is read before any transaction is opened, so an unreadable one leaves neither a
      // changed comment nor an undo step.
      if (!KOV_CHECK(KovPyxHyperlinkUIServices::ReadTextFile(path, content) == 0))
        return kNotHandled;
      manager->GetComment(comment);
      // Noted before the file's text is appended, because afterwards the comment no longer tells
      // whether there was one before.
      modified = !comment.IsNull();
      // The line break goes only between two texts that are both there: "A" and "B" give "A", a
      // break, "B", while an empty comment and "B" give just "B". An empty file leaves "A" as it
      // is, yet it is written again and reported as modified.
      if (modified && !content.IsNull()) comment += KovUnicodeString("\n");
      comment += content;
      if (!WriteComment(manager.Get(), comment)) return kNotHandled;
      written = true;
    }
  }

  // Once the comment is written the drop is handled, whether or not it can be told: answering 1
  // would have the host handle the same drop again.
  const HRESULT untold = written ? kHandled : kNotHandled;
  // The message names the object by its alias; without one a written comment still answers 0 and a
  // refusal answers 1.
  KovVar<KovIAlias> alias(object);
  if (!KOV_CHECK_PTR(alias.Get())) return untold;
  // The refusal is tested first, since modified is still false then and would otherwise select the
  // text for a created comment.
  const char* key = forbidden  ? "EditionForbidden"
                    : modified ? "CommentModified"
                               : "CommentCreated";
  KovListValKovUnicodeString parameters;
  parameters.Append(KovUnicodeString(alias->GetAlias()));
  KovUnicodeString text =
      KovMsgCatalog::BuildMessage(kCatalog, key, parameters, KovUnicodeString());
  // The whole new comment follows the message, not just the part from the file. On a refusal the
  // comment was never read, so there is nothing to add.
  if (!forbidden) text += comment;
  // A refusal counts as handled only when the user was told of it; a written comment counts either
  // way.
  return ShowInShortHelp(text) ? kHandled : untold;
}
