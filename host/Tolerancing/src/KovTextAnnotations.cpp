// The text family: texts, flag notes and pattern texts. A text answers KovITPSText and the 2D
// representation of a text is a complex text, whose model events take a modification dispatched
// to it as a change of the text; a flag note answers its text through KovITPSFlagNote; a pattern
// text is a text tied to the toleranced surface it counts (KovITPSSpecialText).
#include "KovAnnotation.h"
#include "KovAnnotationKinds.h"
#include "KovIDftComplexText.h"
#include "KovIModelEvents.h"
#include "KovITPSComponent.h"
#include "KovITPSFlagNote.h"
#include "KovITPSSpecialText.h"
#include "KovModelKeys.h"
#include "KovTPSLists.h"
#include "KovTTRS.h"

namespace kovhost {

namespace {

class TextFacet : public Host<KovITPSText> {
  KOV_DECLARE_CLASS(TextFacet)
};
KOV_IMPLEMENT_FACET(TextFacet)

class ComplexTextFacet : public Host<KovIDftComplexText>, public Host<KovIModelEvents> {
  KOV_DECLARE_CLASS(ComplexTextFacet)
 public:
  HRESULT Host_SetText(const KovUnicodeString& text) override {
    auto* drafting = dynamic_cast<DraftingAnnotation*>(&FacetOwner(*this));
    if (!drafting) return E_FAIL;
    return drafting->Host_SetString(text);
  }
  HRESULT Host_Dispatch(KovNotification* notification) override {
    if (!notification) return E_INVALIDARG;
    if (auto* drafting = dynamic_cast<DraftingAnnotation*>(&FacetOwner(*this)))
      drafting->NoteChanged();
    return S_OK;
  }
};
KOV_IMPLEMENT_FACET(ComplexTextFacet)

// The flag note's text is its 2D text's string.
class FlagNoteFacet : public Host<KovITPSFlagNote> {
  KOV_DECLARE_CLASS(FlagNoteFacet)
 public:
  HRESULT Host_GetText(wchar_t** text) override {
    if (!text) return E_INVALIDARG;
    *text = nullptr;
    DraftingAnnotation* drafting = Drafting();
    if (!drafting) return E_FAIL;
    KovUnicodeString string;
    drafting->Host_GetString(string);
    *text = string.ConvertToWCharCopy();
    return *text ? S_OK : E_OUTOFMEMORY;
  }
  HRESULT Host_SetText(const wchar_t* text) override {
    DraftingAnnotation* drafting = Drafting();
    if (!drafting) return E_FAIL;
    return drafting->Host_SetString(KovUnicodeString(text));
  }

 private:
  DraftingAnnotation* Drafting() {
    auto* annotation = dynamic_cast<Annotation*>(&FacetOwner(*this));
    return annotation ? annotation->Drafting() : nullptr;
  }
};
KOV_IMPLEMENT_FACET(FlagNoteFacet)

class PatternTextFacet : public Host<KovITPSSpecialText> {
  KOV_DECLARE_CLASS(PatternTextFacet)
 public:
  unsigned char Host_IsLinked() override { return FacetOwner(*this).Has(keys::PatternTTRS); }
  HRESULT Host_SetPatternTTRS(KovITTRS* ttrs) override {
    ModelObject& self = FacetOwner(*this);
    if (!ttrs) {
      self.RemoveProperty(keys::PatternTTRS);
      return S_OK;
    }
    auto* named = dynamic_cast<ModelObject*>(ttrs);
    if (!named) return E_INVALIDARG;
    self.SetProperty(keys::PatternTTRS, named->Name());
    return S_OK;
  }
  HRESULT Host_SetAnnotations(KovITPSList* list) override {
    ModelObject& self = FacetOwner(*this);
    int count = 0;
    if (list) list->GetCount(&count);
    if (count > 0)
      self.SetProperty(keys::PatternAnnotations, static_cast<long long>(count));
    else
      self.RemoveProperty(keys::PatternAnnotations);
    return S_OK;
  }
  HRESULT Host_SetTTRS(KovITTRS* ttrs) override {
    auto* annotation = dynamic_cast<Annotation*>(&FacetOwner(*this));
    if (!annotation) return E_FAIL;
    std::vector<KovVar<TTRS>> items;
    if (auto* surface = dynamic_cast<TTRS*>(ttrs)) items.emplace_back(surface);
    annotation->SetTTRSItems(std::move(items));
    return S_OK;
  }
};
KOV_IMPLEMENT_FACET(PatternTextFacet)

// Every text may become a pattern text: the schema instantiation ties the text its set's factory
// creates to the surface and to the annotations it made.
constinit const KindInterface kText[] = {
    {&IID_KovITPSText, &FacetAs<TextFacet, KovITPSText>},
    {&IID_KovITPSSpecialText, &FacetAs<PatternTextFacet, KovITPSSpecialText>},
};
constinit const KindInterface kComplexText[] = {
    {&IID_KovIDftComplexText, &FacetAs<ComplexTextFacet, KovIDftComplexText>},
    {&IID_KovIModelEvents, &FacetAs<ComplexTextFacet, KovIModelEvents>},
};

constinit const KindInterface kFlagNote[] = {
    {&IID_KovITPSFlagNote, &FacetAs<FlagNoteFacet, KovITPSFlagNote>}};
constinit const KindInterface kPatternText[] = {
    {&IID_KovITPSText, &FacetAs<TextFacet, KovITPSText>},
    {&IID_KovITPSSpecialText, &FacetAs<PatternTextFacet, KovITPSSpecialText>},
};

constinit const AnnotationKind kTextKinds[] = {
    // kind        set names     late type          2D named  annotation  2D representation
    {"text", "Text", "KovTPSText", "Text", kText, kComplexText},
    {"flag-note", "Flag Note", "KovTPSFlagNote", nullptr, kFlagNote, {}},
    {"pattern-text", "Pattern Text", "KovTPSText", "Text", kPatternText, kComplexText},
};

}  // namespace

extern constinit const KindFamily TextFamily{"text", kTextKinds};

}  // namespace kovhost
