// The view's edit extension.
#include "KovEEditView.h"

#include "KovHoxRegistration.h"
#include "KovTPSCmdActivateView.h"

// Gives views and extraction views an edit extension whose activation starts a new command, built
// without the edited path. One meta-object, made on the first call and shared afterwards, ties the
// extension to both view types.
KovMetaClass* KovEEditView::MetaObject() {
  // Built once: an extension of views, and of extraction views as well.
  static KovMetaClass* meta = [] {
    KovMetaClass* made = fct_RetrieveMetaObject("KovEEditView", KovMetaClass::DataExtensionKind,
                                                KovIEdit::MetaObject(), "KovTPSView",
                                                KOV_MODULE_NAME, sizeof(KovEEditView));
    // The retrieval call above names one extended type, so the second is added here.
    if (made) made->SetExtensionOf(fct_FindMetaObject("KovTPSExtractionView"));
    return made;
  }();
  return meta;
}
KovMetaClass* KovEEditView::GetMetaObject() const {
  return KovEEditView::MetaObject();
}

KOV_BOA_CREATOR(KovIEdit, KovEEditView)
KOV_INTERFACE_ENTRY(EditView, KovEEditView::MetaObject(), KovIEdit, CreateBOAKovIEditKovEEditView);

KovEEditView::KovEEditView() = default;
KovEEditView::~KovEEditView() = default;

KovCommand* KovEEditView::Activate(KovPathElement*) {
  return new KovTPSCmdActivateView();
}
