// The text's edit extension, registered at its place in the table. A view's text is never
// edited; another text once it may be modified and none of its owners, asked in turn, refuses.
#include "KovEEditText.h"

#include "KovHoxEditions.h"
#include "KovHoxLists.h"
#include "KovISpecAttrAccess.h"
#include "KovITPSAnnotationOwner.h"
#include "KovITPSComponent.h"
#include "KovTPSCheck.h"
#include "KovTPSCmdTextCreation.h"
#include "KovTPSLists.h"

// Decides whether a text may be edited and, if so, starts the text command in its edit form. The
// checks run from the general to the particular: kind of text, right to modify, then owners. Each
// refusal by a check shows a notice and returns null.
KOV_EDIT_EXTENSION(EditText, KovEEditText, "KovTPSText");

KovEEditText::KovEEditText() = default;
KovEEditText::~KovEEditText() = default;

KovCommand* KovEEditText::Activate(KovPathElement*) {
  KovBaseUnknown* text = GetExtendedObject();
  if (!text) return nullptr;
  KovVar<KovITPSTextVisu> visu;
  // Offering KovITPSTextVisu is what marks a text as not editable here.
  if (SUCCEEDED(text->QueryInterface(IID_KovITPSTextVisu, reinterpret_cast<void**>(visu.Out()))) &&
      visu) {
    kovlib::PromptEditionNotAllowed(kovlib::EditionNotAllowedText());
    return nullptr;
  }
  if (!kovlib::IsModificationAllowed(text)) {
    kovlib::PromptEditionNotAllowed(KovUnicodeString());
    return nullptr;
  }

  KovVar<KovISpecAttrAccess> attributes;
  text->QueryInterface(IID_KovISpecAttrAccess, reinterpret_cast<void**>(attributes.Out()));
  if (!KOV_CHECK_PTR(attributes.Get())) return nullptr;
  KovVar<KovIUnknownList> owners;
  owners.Attach(attributes->ListAttributesOfType(IID_KovITPSAnnotationOwner));
  // With no owner to object, the edition stays allowed.
  bool allowed = true;
  KovUnicodeString title;
  for (KovVar<IUnknown> item : kovlib::Items(owners.Get())) {
    if (!allowed) break;
    KovVar<KovITPSAnnotationOwner> owner;
    if (item)
      item->QueryInterface(IID_KovITPSAnnotationOwner, reinterpret_cast<void**>(owner.Out()));
    // An entry without the owner interface is passed over; it does not count as a refusal.
    if (!KOV_CHECK_PTR(owner.Get())) continue;
    KovUnicodeString message;
    if (!owner->IsEditionAllowed(this, message)) {
      // The first refusal settles it, and its message is the one shown.
      allowed = false;
      title = message;
    }
  }
  owners = nullptr;

  if (!allowed) {
    kovlib::PromptEditionNotAllowed(title);
    return nullptr;
  }
  return kovlib::EditAs<KovITPSText, KovTPSCmdTextCreation>(text);
}
