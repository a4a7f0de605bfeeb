// What the widget generator makes of the reroute-object row's description: the introspection
// the style sheet binds to (three read-only texts, the remove event and the remove button's
// handler), and the builder's entry in the class dictionary.
#include "KovHoxLogObjItem.h"
#include "KovHoxRegistration.h"
#include "KovSYPMetaClassBuilder.h"

namespace {

class KovHoxLogObjItemSYPMetaClassBuilder : public KovSYPMetaClassBuilder {
  KOV_DECLARE_CLASS(KovHoxLogObjItemSYPMetaClassBuilder)
 public:
  void BuildMetaClass(KovSYPMetaClass& meta) override {
    using M = KovSYPMetaClass;
    meta.DeclareClass("KovHoxLogObjItem", "KovVidCtl",
                      []() -> KovBaseUnknown* { return new KovHoxLogObjItem(); });
    meta.AddProperty("Name", "KovUnicodeString", "", M::Get(&KovHoxLogObjItem::GetName));
    meta.AddProperty("IconName", "KovUnicodeString", "", M::Get(&KovHoxLogObjItem::GetIconName));
    meta.AddProperty("RemoveItemBtnTooltip", "KovUnicodeString", "",
                     M::Get(&KovHoxLogObjItem::GetRemoveItemBtnTooltip));
    meta.AddEvent("RemoveEvent", "KovSYPEventArgs", &KovHoxLogObjItem::GetRemoveEvent);
    meta.AddEventHandler("RemoveClicked", "KovSYPEventArgs",
                         M::Handle(&KovHoxLogObjItem::RemoveClicked));
  }
};

}  // namespace

KOV_IMPLEMENT_CLASS(KovHoxLogObjItemSYPMetaClassBuilder, KovSYPMetaClassBuilder)

KovBaseUnknown* fctCreateKovHoxLogObjItemSYPMetaClassBuilder(void*) {
  return new KovHoxLogObjItemSYPMetaClassBuilder();
}
KOV_COMMAND_ENTRY(BuilderLogObjItem, KovHoxLogObjItemSYPMetaClassBuilder);
