// The text family: texts and flag notes (the host makes no pattern texts). A text answers
// KovITPSText and the 2D representation of a text is a complex text, whose model events take a
// modification dispatched to it as a change of the text; a flag note adds nothing to the
// annotation core.
#include "KovAnnotation.h"
#include "KovAnnotationKinds.h"
#include "KovIDftComplexText.h"
#include "KovIModelEvents.h"
#include "KovITPSComponent.h"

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

constinit const KindInterface kText[] = {{&IID_KovITPSText, &FacetAs<TextFacet, KovITPSText>}};
constinit const KindInterface kComplexText[] = {
    {&IID_KovIDftComplexText, &FacetAs<ComplexTextFacet, KovIDftComplexText>},
    {&IID_KovIModelEvents, &FacetAs<ComplexTextFacet, KovIModelEvents>},
};

constinit const AnnotationKind kTextKinds[] = {
    // kind        set names     late type          2D named  annotation  2D representation
    {"text", "Text", "KovTPSText", "Text", kText, kComplexText},
    {"flag-note", "Flag Note", "KovTPSFlagNote", nullptr, {}, {}},
};

}  // namespace

extern constinit const KindFamily TextFamily{"text", kTextKinds};

}  // namespace kovhost
