// The capture's move selector: the compass moves the capture it was picked on.
#include "KovESelectMoveSelectorTPSCapture.h"

#include "KovHoxRegistration.h"
#include "KovToCreateBOA.h"

// Builds the class description that ties this code extension to captures, and registers the
// creation function that makes a new selector on request. The description is a function-local
// static, so it is made on the first call and shared afterwards. The selector keeps no state of
// its own: it answers from the path it is given.
KovMetaClass* KovESelectMoveSelectorTPSCapture::MetaObject() {
  static KovMetaClass* meta =
      fct_RetrieveMetaObject("KovESelectMoveSelectorTPSCapture", KovMetaClass::CodeExtensionKind,
                             KovISelectMoveSelector::MetaObject(), "KovTPSCapture", KOV_MODULE_NAME,
                             sizeof(KovESelectMoveSelectorTPSCapture));
  return meta;
}
KovMetaClass* KovESelectMoveSelectorTPSCapture::GetMetaObject() const {
  return KovESelectMoveSelectorTPSCapture::MetaObject();
}

namespace {
KovBaseUnknown* NewSelector() {
  return new KovESelectMoveSelectorTPSCapture();
}
}  // namespace

KovBaseUnknown* CreateBOAKovISelectMoveSelectorKovESelectMoveSelectorTPSCapture(
    KovBaseUnknown* object) {
  return ToCreateBOA(object, KovESelectMoveSelectorTPSCapture::MetaObject(),
                     IID_KovISelectMoveSelector, &NewSelector);
}
KOV_INTERFACE_ENTRY(SelectMoveSelectorCapture, KovESelectMoveSelectorTPSCapture::MetaObject(),
                    KovISelectMoveSelector,
                    CreateBOAKovISelectMoveSelectorKovESelectMoveSelectorTPSCapture);

KovESelectMoveSelectorTPSCapture::KovESelectMoveSelectorTPSCapture() = default;
KovESelectMoveSelectorTPSCapture::~KovESelectMoveSelectorTPSCapture() = default;

HRESULT KovESelectMoveSelectorTPSCapture::GetObjectToMove(KovPathElement* path,
                                                          KovBaseUnknown** object) {
  // With a null path the function returns before `*object` is written, so a caller has to test the
  // result and not the pointer.
  if (!path || !object) return E_FAIL;
  *object = nullptr;
  // The walk restarts at the leaf because the path may stand anywhere after earlier use; the first
  // step then gives the leaf itself, not its father.
  path->InitToLeafElement();
  *object = path->NextFatherElement();
  return *object ? S_OK : E_FAIL;
}
