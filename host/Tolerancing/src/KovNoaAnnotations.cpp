// The family of notes with attributes (NOA): a note answers KovITPSNoa (its type and text),
// KovIPyxNoaRepresentation (text or ditto, associative or not), KovITPSNoaTemplate (whether its
// instances may edit their comments), KovITPSNoaCatalogData, and KovITPSNoaData, by which its
// comment's edition is decided. Everything is a property of the annotation; the ditto is its child.
#include "KovAnnotation.h"
#include "KovAnnotationKinds.h"
#include "KovDescribe.h"
#include "KovIDftComplexText.h"
#include "KovITPSAnnotationKinds.h"
#include "KovITPSNoaData.h"
#include "KovITPSNoaTemplate.h"
#include "KovModelKeys.h"

namespace kovhost {

namespace {

HRESULT HandOut(const ModelObject& noa, const char* key, wchar_t** text) {
  if (!text) return E_INVALIDARG;
  *text = KovUnicodeString(noa.Text(key).c_str()).ConvertToWCharCopy();
  return *text ? S_OK : E_OUTOFMEMORY;
}

void Take(ModelObject& noa, const char* key, const wchar_t* text) {
  const std::string value = Utf8Of(KovUnicodeString(text));
  if (value.empty())
    noa.RemoveProperty(key);
  else
    noa.SetProperty(key, value);
}

ModelObject* DittoChild(const ModelObject& noa) {
  for (ModelObject* child : noa.Children())
    if (child->Kind() == "ditto") return child;
  return nullptr;
}

class NoaFacet : public Host<KovITPSNoa> {
  KOV_DECLARE_CLASS(NoaFacet)
 public:
  HRESULT Host_GetType(wchar_t** type) override {
    return HandOut(FacetOwner(*this), keys::NoaType, type);
  }
  HRESULT Host_SetType(const wchar_t* type) override {
    Take(FacetOwner(*this), keys::NoaType, type);
    return S_OK;
  }
  HRESULT Host_GetText(wchar_t** text) override {
    return HandOut(FacetOwner(*this), keys::NoaText, text);
  }
  HRESULT Host_SetText(const wchar_t* text) override {
    Take(FacetOwner(*this), keys::NoaText, text);
    return S_OK;
  }
};
KOV_IMPLEMENT_FACET(NoaFacet)

class NoaRepresentationFacet : public Host<KovIPyxNoaRepresentation> {
  KOV_DECLARE_CLASS(NoaRepresentationFacet)
 public:
  HRESULT Host_GetDitto(KovBaseUnknown** ditto) override {
    if (!ditto) return E_INVALIDARG;
    *ditto = DittoChild(FacetOwner(*this));
    if (!*ditto) return E_FAIL;
    (*ditto)->AddRef();
    return S_OK;
  }
  // An unowned ditto becomes the NOA's, in place of the one it had; null only forgets that one.
  HRESULT Host_SetDitto(KovBaseUnknown* ditto) override {
    ModelObject& noa = FacetOwner(*this);
    auto* adopted = dynamic_cast<ModelObject*>(AsObject(ditto));
    if (ditto && (!adopted || adopted->Kind() != "ditto")) return E_INVALIDARG;
    if (adopted && adopted->Owner() && adopted->Owner() != &noa) return E_INVALIDARG;
    if (ModelObject* old = DittoChild(noa); old && old != adopted) noa.RemoveChild(old);
    if (adopted && !adopted->Owner()) noa.AddChild(adopted);
    return S_OK;
  }
  HRESULT Host_GetRepresentationType(int& type) override {
    type = static_cast<int>(FacetOwner(*this).Integer(keys::NoaRepresentation, 1));
    return S_OK;
  }
  HRESULT Host_SetRepresentationType(int type) override {
    if (type != 1 && type != 2) return E_INVALIDARG;
    FacetOwner(*this).SetProperty(keys::NoaRepresentation, static_cast<long long>(type));
    return S_OK;
  }
  HRESULT Host_IsAssociative(int& associative) override {
    associative = FacetOwner(*this).Bool(keys::NoaAssociative) ? 1 : 0;
    return S_OK;
  }
  HRESULT Host_SetAssociative(int associative) override {
    if (associative)
      FacetOwner(*this).SetProperty(keys::NoaAssociative, true);
    else
      FacetOwner(*this).RemoveProperty(keys::NoaAssociative);
    return S_OK;
  }
};
KOV_IMPLEMENT_FACET(NoaRepresentationFacet)

class NoaTemplateFacet : public Host<KovITPSNoaTemplate> {
  KOV_DECLARE_CLASS(NoaTemplateFacet)
 public:
  HRESULT Host_GetInstCommentsEditable(int& editable) override {
    editable = FacetOwner(*this).Bool(keys::NoaInstCommentsEditable) ? 1 : 0;
    return S_OK;
  }
  HRESULT Host_SetInstCommentsEditable(int editable) override {
    FacetOwner(*this).SetProperty(keys::NoaInstCommentsEditable, editable != 0);
    return S_OK;
  }
};
KOV_IMPLEMENT_FACET(NoaTemplateFacet)

// A NOA described in its catalog by a ditto reports kind 1, and the ditto as its object.
class NoaCatalogDataFacet : public Host<KovITPSNoaCatalogData> {
  KOV_DECLARE_CLASS(NoaCatalogDataFacet)
 public:
  HRESULT Host_GetKind(int& kind) override {
    kind = FacetOwner(*this).Has(keys::CatalogDescriptionDitto) ? 1 : 0;
    return S_OK;
  }
  HRESULT Host_GetObject(KovBaseUnknown** object) override {
    if (!object) return E_INVALIDARG;
    *object = DittoChild(FacetOwner(*this));
    if (!*object) return E_FAIL;
    (*object)->AddRef();
    return S_OK;
  }
};
KOV_IMPLEMENT_FACET(NoaCatalogDataFacet)

// The 2D representation of a NOA is a complex text: its text is the NOA's shown text.
class NoaTextFacet : public Host<KovIDftComplexText> {
  KOV_DECLARE_CLASS(NoaTextFacet)
 public:
  HRESULT Host_SetText(const KovUnicodeString& text) override {
    auto* drafting = dynamic_cast<DraftingAnnotation*>(&FacetOwner(*this));
    if (!drafting) return E_FAIL;
    return drafting->Host_SetString(text);
  }
};
KOV_IMPLEMENT_FACET(NoaTextFacet)

class NoaDataFacet : public Host<KovITPSNoaData> {
  KOV_DECLARE_CLASS(NoaDataFacet)
};
KOV_IMPLEMENT_FACET(NoaDataFacet)

constinit const KindInterface kNoa[] = {
    {&IID_KovITPSNoa, &FacetAs<NoaFacet, KovITPSNoa>},
    {&IID_KovIPyxNoaRepresentation, &FacetAs<NoaRepresentationFacet, KovIPyxNoaRepresentation>},
    {&IID_KovITPSNoaTemplate, &FacetAs<NoaTemplateFacet, KovITPSNoaTemplate>},
    {&IID_KovITPSNoaCatalogData, &FacetAs<NoaCatalogDataFacet, KovITPSNoaCatalogData>},
    {&IID_KovITPSNoaData, &FacetAs<NoaDataFacet, KovITPSNoaData>}};

constinit const KindInterface kNoaText[] = {
    {&IID_KovIDftComplexText, &FacetAs<NoaTextFacet, KovIDftComplexText>}};

constinit const AnnotationKind kNoaKinds[] = {
    // kind  set names  late type     2D named  annotation  2D representation
    {"noa", "NOA", "KovTPSNoa", nullptr, kNoa, kNoaText},
};

}  // namespace

extern constinit const KindFamily NoaFamily{"noa", kNoaKinds};

}  // namespace kovhost
