// What the annotations' edit extensions share: the notice of an annotation that may not be
// edited, the modification check, and the common edition that hands the annotation, as its kind's
// interface, to the edit form of its kind's command. An extension's meta-object and registration
// are one line beside it (KOV_EDIT_EXTENSION).
#pragma once

#include "KovExtIEdit.h"
#include "KovHoxRegistration.h"
#include "KovUnicodeString.h"
#include "KovVar.h"

class KovCommand;

namespace kovlib {

// The blocking notice "AnnotationNonEditable" (style 0x8000200) under the main window, with this
// title and the text "KovTPS.AnnotationNonEditable" of "KovTPSCommand"; destroyed once closed.
// Without an application frame or a main window, a failed check and no notice.
void PromptEditionNotAllowed(const KovUnicodeString& title);
// The notice's text.
KovUnicodeString EditionNotAllowedText();
// The annotation's KovITPSModificationAccess::IsModificationAllowed; false without the interface.
bool IsModificationAllowed(KovBaseUnknown* annotation);

// The annotation as the kind's interface, handed to the command's edit form (released once the
// command holds what it needs); null when it lacks the interface or the command cannot be made.
template <class Interface, class Command, class... Rest>
KovCommand* EditAs(KovBaseUnknown* annotation, Rest... rest) {
  if (!annotation) return nullptr;
  KovVar<Interface> kind;
  if (FAILED(
          annotation->QueryInterface(Interface::ClassId(), reinterpret_cast<void**>(kind.Out()))) ||
      !kind)
    return nullptr;
  return new Command(kind.Get(), rest...);
}

// The edition of most kinds: refused with the notice (empty title) unless the annotation may be
// modified, then the kind's edit form.
template <class Interface, class Command>
KovCommand* CommonEdition(KovExtIEdit& extension) {
  KovBaseUnknown* annotation = extension.GetExtendedObject();
  if (!IsModificationAllowed(annotation)) {
    PromptEditionNotAllowed(KovUnicodeString());
    return nullptr;
  }
  return EditAs<Interface, Command>(annotation);
}

}  // namespace kovlib

// The meta-object of an edit extension (a data extension of the late type, on KovIEdit), its BOA
// creator and its interface entry at its place in the registration table.
#define KOV_EDIT_EXTENSION(Id, Class, LateType)                                                 \
  KovMetaClass* Class::MetaObject() {                                                           \
    static KovMetaClass* meta =                                                                 \
        fct_RetrieveMetaObject(#Class, KovMetaClass::DataExtensionKind, KovIEdit::MetaObject(), \
                               LateType, KOV_MODULE_NAME, sizeof(Class));                       \
    return meta;                                                                                \
  }                                                                                             \
  KovMetaClass* Class::GetMetaObject() const {                                                  \
    return Class::MetaObject();                                                                 \
  }                                                                                             \
  KOV_BOA_CREATOR(KovIEdit, Class)                                                              \
  KOV_INTERFACE_ENTRY(Id, Class::MetaObject(), KovIEdit, CreateBOAKovIEdit##Class)
