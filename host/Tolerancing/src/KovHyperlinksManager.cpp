// The hyperlinks manager of the stand-in's annotations: copies out, copies in; and its
// registration as a data extension of the annotation late types.
#include "KovHyperlinksManager.h"

#include "KovAnnotationKinds.h"
#include "KovFillDictionary.h"
#include "KovModelKeys.h"

namespace kovhost {

namespace {

// A hyperlink the manager keeps for one it is given: a copy of a host hyperlink, or one made
// from what another implementation answers.
Hyperlink* CopyOf(KovIPyxHyperlink* given) {
  if (!given) return nullptr;
  if (auto* own = dynamic_cast<Hyperlink*>(const_cast<KovBaseUnknown*>(given->IdentityObject())))
    return own->Copy();
  KovUnicodeString title, address;
  given->GetTitle(title);
  given->GetAddress(address);
  if (!given->IsPLMLink()) return new Hyperlink(address, title);
  KovBaseUnknown_var target;
  given->GetPLMTarget(target.Out());
  return target ? new Hyperlink(target.Get(), title) : nullptr;
}

}  // namespace

ModelObject& HyperlinksManager::Self() {
  if (auto* self = dynamic_cast<ModelObject*>(this)) return *self;
  return dynamic_cast<ModelObject&>(*ExtendedObject());
}

std::vector<Hyperlink*> HyperlinksManager::StoredHyperlinks() {
  std::vector<Hyperlink*> links;
  for (ModelObject* child : Self().Children())
    if (auto* link = dynamic_cast<Hyperlink*>(child)) links.push_back(link);
  return links;
}

void HyperlinksManager::AddStoredHyperlink(Hyperlink* hyperlink) {
  Self().AddChild(hyperlink);
}

HRESULT HyperlinksManager::Host_GetHyperlinks(KovListPtrKovIPyxHyperlink& list) {
  for (Hyperlink* link : StoredHyperlinks())
    if (Hyperlink* copy = link->Copy()) list.Append(copy);
  return S_OK;
}

HRESULT HyperlinksManager::Host_SetHyperlinks(const KovListPtrKovIPyxHyperlink& list) {
  std::vector<KovVar<Hyperlink>> kept;
  for (KovIPyxHyperlink* given : list) {
    Hyperlink* copy = CopyOf(given);
    if (!copy) return E_FAIL;
    kept.emplace_back().Attach(copy);
  }
  for (Hyperlink* link : StoredHyperlinks()) Self().RemoveChild(link);
  for (auto& link : kept) Self().AddChild(link);
  return S_OK;
}

HRESULT HyperlinksManager::Host_GetComment(KovUnicodeString& comment) {
  const std::string* text = Self().Find<std::string>(keys::Comment);
  comment = text ? KovUnicodeString(*text) : KovUnicodeString();
  return S_OK;
}

HRESULT HyperlinksManager::Host_SetComment(const KovUnicodeString& comment) {
  // An empty comment is no comment: the annotation is as one that never had one.
  if (comment.IsNull()) {
    Self().RemoveProperty(keys::Comment);
    return S_OK;
  }
  // The whole comment, NUL characters and all: a text file read into it may hold any byte.
  Self().SetProperty(keys::Comment, Utf8Of(comment));
  return S_OK;
}

HRESULT HyperlinksManager::Host_IsCommentEditable(bool& editable) {
  editable = _commentEditable;
  return S_OK;
}

HRESULT HyperlinksManager::Host_CreateURLHyperlink(const KovUnicodeString& address,
                                                   const KovUnicodeString& title,
                                                   KovIPyxHyperlink** hyperlink) {
  if (!hyperlink) return E_INVALIDARG;
  *hyperlink = new Hyperlink(address, title);
  return *hyperlink ? S_OK : E_OUTOFMEMORY;
}

HRESULT HyperlinksManager::Host_CreatePLMHyperlink(KovILinkableObject* target,
                                                   const KovUnicodeString& title,
                                                   KovIPyxHyperlink** hyperlink) {
  if (!hyperlink) return E_INVALIDARG;
  if (!target) return E_INVALIDARG;
  *hyperlink = new Hyperlink(const_cast<KovBaseUnknown*>(target->IdentityObject()), title);
  return *hyperlink ? S_OK : E_OUTOFMEMORY;
}

HRESULT HyperlinksManager::Host_GetIdentifier(KovUnicodeString& identifier) {
  identifier = KovUnicodeString(Self().Name());
  return S_OK;
}

}  // namespace kovhost

namespace kovhost {

KOV_IMPLEMENT_CLASS_EX(AnnotationHyperlinks, KovBaseUnknown, KovMetaClass::DataExtensionKind,
                       "KovTPSBasicDim")

namespace {

[[maybe_unused]] const bool extensionRegistered = [] {
  KovMetaClass* meta = AnnotationHyperlinks::MetaObject();
  // The late types of the kinds the host makes, and the semantic ones it makes none of.
  for (const KindFamily* family : AnnotationKindFamilies())
    for (const AnnotationKind& kind : family->kinds)
      if (kind.lateType) meta->SetExtensionOf(fct_FindMetaObject(kind.lateType));
  for (const char* type :
       {"KovTPSCoordDim", "KovTPSDatum", "KovTPSDimension", "KovTPSNonSemanticDimension",
        "KovTPSReferenceFrame", "KovTPSRestrictedArea", "KovTPSTarget", "KovTPSToleranceWithDRF",
        "KovTPSToleranceWithoutDRF"})
    meta->SetExtensionOf(fct_FindMetaObject(type));
  static KovFillDictionary manager(meta, KovIPyxHyperlinksManager::MetaObject(),
                                   &CreateBoa<AnnotationHyperlinks>, nullptr, 1);
  static KovFillDictionary linkable(meta, KovILinkableObject::MetaObject(),
                                    &CreateBoa<AnnotationHyperlinks>, nullptr, 1);
  return true;
}();

}  // namespace
}  // namespace kovhost
