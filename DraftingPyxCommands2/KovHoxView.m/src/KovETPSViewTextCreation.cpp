// The view's text extension.
#include "KovETPSViewTextCreation.h"

#include "KovDlcViewTextToolbox.h"
#include "KovFrmEditor.h"
#include "KovGetEnv.h"
#include "KovHoxRegistration.h"
#include "KovITPSAnnotationPlaneOperator.h"
#include "KovITPSViewTextAccess.h"
#include "KovInstantiateComponent.h"

// Creates and updates the text of a view or extraction view, unless an environment variable turns
// view texts off. Creation passes the view and the editor's UI-active path to the drafting
// toolbox, which places the text. Updating fetches the existing text from the view and hands it to
// the annotation-plane operator. Both operations test the switch first, on each call.
KovMetaClass* KovETPSViewTextCreation::MetaObject() {
  // Built once: an extension of views, and of extraction views as well.
  static KovMetaClass* meta = [] {
    KovMetaClass* made =
        fct_RetrieveMetaObject("KovETPSViewTextCreation", KovMetaClass::CodeExtensionKind,
                               KovITPSViewTextCreation::MetaObject(), "KovTPSView", KOV_MODULE_NAME,
                               sizeof(KovETPSViewTextCreation));
    if (made) made->SetExtensionOf(fct_FindMetaObject("KovTPSExtractionView"));
    return made;
  }();
  return meta;
}
KovMetaClass* KovETPSViewTextCreation::GetMetaObject() const {
  return KovETPSViewTextCreation::MetaObject();
}

KOV_BOA_CREATOR(KovITPSViewTextCreation, KovETPSViewTextCreation)
KOV_INTERFACE_ENTRY(ViewTextCreation, KovETPSViewTextCreation::MetaObject(),
                    KovITPSViewTextCreation,
                    CreateBOAKovITPSViewTextCreationKovETPSViewTextCreation);

namespace {
bool ViewTextsOff() {
  // The variable's presence alone counts, so setting it to "0" also turns the texts off.
  return KovGetEnv("Kov_NOT_VTE") != nullptr;
}
}  // namespace

KovETPSViewTextCreation::KovETPSViewTextCreation() = default;
KovETPSViewTextCreation::~KovETPSViewTextCreation() = default;

HRESULT KovETPSViewTextCreation::CreateViewText(unsigned char first, unsigned char second) {
  if (ViewTextsOff()) return E_FAIL;
  KovFrmEditor* editor = KovFrmEditor::GetCurrentEditor();
  // Placing a text needs the UI-active path, so creation fails without a current editor.
  if (!editor) return E_FAIL;
  const KovPathElement uiActive = editor->GetUIActiveObject();
  KovBaseUnknown_var view(ExtendedObject());
  return KovDlcViewTextToolbox::CreateAndPositionViewText(view, uiActive, first, second);
}

HRESULT KovETPSViewTextCreation::UpdateViewText() {
  if (ViewTextsOff()) return E_FAIL;
  KovITPSViewTextAccess_var access(ExtendedObject());
  if (!access) return S_OK;
  KovBaseUnknown* text = nullptr;
  access->GetViewText(&text);
  // A view without a text has nothing to update, which is a success and no error.
  if (!text) return S_OK;
  KovITPSAnnotationPlaneOperator* planeOperator = nullptr;
  if (FAILED(KovTPSInstantiateComponent(KovTPSComponent_AnnotationPlaneOperator,
                                        IID_KovITPSAnnotationPlaneOperator,
                                        reinterpret_cast<void**>(&planeOperator))) ||
      !planeOperator) {
    // The text came with a reference to give back, so this exit must release it too.
    text->Release();
    return E_FAIL;
  }
  // The result is kept until both references are released, then returned.
  HRESULT hr = planeOperator->UpdateAnnotation(text);
  planeOperator->Release();
  text->Release();
  return hr;
}
