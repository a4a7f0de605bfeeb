// The roughness family: roughness and weld symbols. A roughness answers KovITPSRoughness (whose
// identifier is also its kind's) and, as a drafting element, KovIDftRough with its values; the 2D
// representation of a weld answers KovIDftWelding with its symbol type and size.
#include "KovAnnotation.h"
#include "KovAnnotationKinds.h"
#include "KovDescribe.h"
#include "KovIDftWelding.h"
#include "KovIDrwProperties.h"
#include "KovITPSComponent.h"
#include "KovModelKeys.h"

namespace kovhost {

namespace {

// Its values are properties "roughness-value-N" of its 2D representation (absent when empty).
class RoughnessFacet : public Host<KovITPSRoughness> {
  KOV_DECLARE_CLASS(RoughnessFacet)
};
KOV_IMPLEMENT_FACET(RoughnessFacet)

class RoughSymbolFacet : public Host<KovIDftRough> {
  KOV_DECLARE_CLASS(RoughSymbolFacet)
 public:
  HRESULT Host_SetRoughValue(int index, const KovUnicodeString& value) override {
    if (index < 1) return E_INVALIDARG;
    ModelObject& owner = Drafting();
    const std::string key = keys::RoughnessValuePrefix + std::to_string(index);
    if (value.GetLengthInChar() == 0)
      owner.RemoveProperty(key);
    else
      owner.SetProperty(key, Utf8Of(value));
    return S_OK;
  }
  HRESULT Host_GetRoughValue(int index, KovUnicodeString& value) override {
    if (index < 1) return E_INVALIDARG;
    value = KovUnicodeString(Drafting().Text(keys::RoughnessValuePrefix + std::to_string(index)));
    return S_OK;
  }

 private:
  // The facet may be the annotation's or its 2D representation's: the values are the latter's.
  ModelObject& Drafting() {
    ModelObject& owner = FacetOwner(*this);
    if (auto* annotation = dynamic_cast<Annotation*>(&owner); annotation && annotation->Drafting())
      return *annotation->Drafting();
    return owner;
  }
};
KOV_IMPLEMENT_FACET(RoughSymbolFacet)

// The symbol type and size of a weld are properties of its 2D representation.
class WeldingFacet : public Host<KovIDftWelding> {
  KOV_DECLARE_CLASS(WeldingFacet)
 public:
  HRESULT Host_SetSymbolType(int type) override {
    FacetOwner(*this).SetProperty(keys::WeldType, static_cast<long long>(type));
    return S_OK;
  }
  HRESULT Host_GetSymbolType(int& type) override {
    type = static_cast<int>(FacetOwner(*this).Integer(keys::WeldType));
    return S_OK;
  }
  HRESULT Host_SetSize(const KovUnicodeString& size) override {
    if (size.GetLengthInChar() == 0)
      FacetOwner(*this).RemoveProperty(keys::WeldSize);
    else
      FacetOwner(*this).SetProperty(keys::WeldSize, Utf8Of(size));
    return S_OK;
  }
  HRESULT Host_GetSize(KovUnicodeString& size) override {
    size = KovUnicodeString(FacetOwner(*this).Text(keys::WeldSize));
    return S_OK;
  }
};
KOV_IMPLEMENT_FACET(WeldingFacet)

class WeldFacet : public Host<KovITPSWeld> {
  KOV_DECLARE_CLASS(WeldFacet)
};
KOV_IMPLEMENT_FACET(WeldFacet)

constinit const KindInterface kWeld[] = {{&IID_KovITPSWeld, &FacetAs<WeldFacet, KovITPSWeld>}};
constinit const KindInterface kWelding[] = {
    {&IID_KovIDftWelding, &FacetAs<WeldingFacet, KovIDftWelding>}};

constinit const KindInterface kRoughness[] = {
    {&IID_KovITPSRoughness, &FacetAs<RoughnessFacet, KovITPSRoughness>}};
constinit const KindInterface kRoughSymbol[] = {
    {&IID_KovIDftRough, &FacetAs<RoughSymbolFacet, KovIDftRough>}};

// clang-format off
constinit const AnnotationKind kRoughnessKinds[] = {
    // kind        set names    late type          2D named     annotation  2D  identifier
    {"roughness", "Roughness", "KovTPSRoughness", "Roughness", kRoughness, kRoughSymbol, &IID_KovITPSRoughness},
    {"weld",      "Weld",      "KovTPSWeld",      "Weld",      kWeld,      kWelding},
};
// clang-format on

}  // namespace

extern constinit const KindFamily RoughnessFamily{"roughness", kRoughnessKinds};

}  // namespace kovhost
