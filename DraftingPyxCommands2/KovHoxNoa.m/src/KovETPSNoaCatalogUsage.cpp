// The NOA's catalog extensions: storage, and the instantiation usage.
#include "KovETPSNoaCatalogUsage.h"

#include "KovFillDictionary.h"
#include "KovHoxRegistration.h"
#include "KovITPSAnnotationKinds.h"
#include "KovMetaClass.h"
#include "KovMsgCatalog.h"
#include "KovTPSCmdNoaInstantiation.h"

namespace {
// Ties two catalog extensions to KovTPSNoa: one for storage that adds no behaviour, and one that
// starts an instantiation. Each class gets its metaobject from NoaExtensionMeta through a
// function-local static, so retrieval runs on the first request and later requests return the same
// pointer. GetUsages offers a single usage, and Instantiate turns the extended object into a NOA
// and passes it to a new command.
KovMetaClass* NoaExtensionMeta(const char* name, KovMetaClass* base, std::size_t size) {
  return fct_RetrieveMetaObject(name, KovMetaClass::CodeExtensionKind, base, "KovTPSNoa",
                                KOV_MODULE_NAME, size);
}
}  // namespace

KovMetaClass* KovETPSNoaCatalogIntegration::MetaObject() {
  static KovMetaClass* meta =
      NoaExtensionMeta("KovETPSNoaCatalogIntegration", PLMICatalogIntegration::MetaObject(),
                       sizeof(KovETPSNoaCatalogIntegration));
  return meta;
}
KovMetaClass* KovETPSNoaCatalogIntegration::GetMetaObject() const {
  return KovETPSNoaCatalogIntegration::MetaObject();
}
KovMetaClass* KovETPSNoaCatalogUsage::MetaObject() {
  static KovMetaClass* meta = NoaExtensionMeta(
      "KovETPSNoaCatalogUsage", PLMICatalogUsage::MetaObject(), sizeof(KovETPSNoaCatalogUsage));
  return meta;
}
KovMetaClass* KovETPSNoaCatalogUsage::GetMetaObject() const {
  return KovETPSNoaCatalogUsage::MetaObject();
}

KOV_BOA_CREATOR(PLMICatalogIntegration, KovETPSNoaCatalogIntegration)
KOV_INTERFACE_ENTRY(NoaCatalogIntegration, KovETPSNoaCatalogIntegration::MetaObject(),
                    PLMICatalogIntegration,
                    CreateBOAPLMICatalogIntegrationKovETPSNoaCatalogIntegration);
KOV_BOA_CREATOR(PLMICatalogUsage, KovETPSNoaCatalogUsage)
KOV_INTERFACE_ENTRY(NoaCatalogUsage, KovETPSNoaCatalogUsage::MetaObject(), PLMICatalogUsage,
                    CreateBOAPLMICatalogUsageKovETPSNoaCatalogUsage);

KovETPSNoaCatalogIntegration::KovETPSNoaCatalogIntegration() = default;
KovETPSNoaCatalogIntegration::~KovETPSNoaCatalogIntegration() = default;
KovETPSNoaCatalogUsage::KovETPSNoaCatalogUsage() = default;
KovETPSNoaCatalogUsage::~KovETPSNoaCatalogUsage() = default;

// The usage name and the destination are ignored. notHandled is written only on success, so after
// E_FAIL the caller still has the value it passed in.
HRESULT KovETPSNoaCatalogUsage::Instantiate(const KovString&, KovBaseUnknown*, int& notHandled) {
  KovVar<KovITPSNoa> noa(ExtendedObject());
  if (!noa) return E_FAIL;
  // The command runs as any the host starts; it holds what it needs of the reference.
  new KovTPSCmdNoaInstantiation(noa.Get());
  notHandled = 0;
  return S_OK;
}

// Name and description are appended together, so a further usage must add one entry to each list
// to keep them in step. Entries already in the caller's lists stay.
HRESULT KovETPSNoaCatalogUsage::GetUsages(KovListValKovString& usages,
                                          KovListValKovUnicodeString& descriptions) {
  usages.Append(KovString("KovPyxInstantiateNoaStr"));
  descriptions.Append(KovMsgCatalog::BuildMessage("KovTPSMsgInstantiate", "InstantiationMessage"));
  return S_OK;
}

// Succeeds without writing the icon: the caller keeps the string it passed in.
HRESULT KovETPSNoaCatalogUsage::GetUsageIcon(const KovString&, KovString&) {
  return S_OK;
}
