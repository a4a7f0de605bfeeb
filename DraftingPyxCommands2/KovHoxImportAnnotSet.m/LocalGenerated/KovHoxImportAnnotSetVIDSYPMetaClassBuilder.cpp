// What the widget generator makes of the import panel's description: the introspection its
// style sheet binds to (seven properties, five handlers), and the builder's entry in the class
// dictionary.
#include "KovHoxImportAnnotSetVID.h"
#include "KovHoxRegistration.h"
#include "KovSYPMetaClassBuilder.h"

namespace {

// Tells the widget framework how to create the import panel and how to reach its members by name.
// BuildMetaClass fills the metaclass it receives: first the class with its base and a factory,
// then the properties with their accessors, then the handlers with the type of their event
// arguments. The builder keeps no state; the creation function and the entry at the end make it
// available.
class KovHoxImportAnnotSetVIDSYPMetaClassBuilder : public KovSYPMetaClassBuilder {
  KOV_DECLARE_CLASS(KovHoxImportAnnotSetVIDSYPMetaClassBuilder)
 public:
  void BuildMetaClass(KovSYPMetaClass& meta) override {
    using M = KovSYPMetaClass;
    using P = KovHoxImportAnnotSetVID;
    meta.DeclareClass("KovHoxImportAnnotSetVID", "KovVidCtl",
                      []() -> KovBaseUnknown* { return new KovHoxImportAnnotSetVID(); });
    // The compiler checks the member pointers but not the quoted names: a property renamed only
    // here still builds, and the bindings that use the old name no longer find it.
    meta.AddProperty("RerouteOption", "int", "", M::Get(&P::GetRerouteOption),
                     M::Set(&P::SetRerouteOption));
    meta.AddProperty("ImportOnce", "int", "bool", M::Get(&P::GetImportOnce),
                     M::Set(&P::SetImportOnce));
    meta.AddProperty("IsAnyLogObjSelected", "int", "bool", M::Get(&P::GetIsAnyLogObjSelected),
                     M::Set(&P::SetIsAnyLogObjSelected));
    // Declared with a getter alone, as DefaultLogObjName is below, so a binding can read the value
    // but not write it.
    meta.AddProperty("Focus", "int", "", M::Get(&P::GetFocus));
    meta.AddProperty("AnnotSetName", "KovUnicodeString", "", M::Get(&P::GetAnnotSetName),
                     M::Set(&P::SetAnnotSetName));
    meta.AddProperty("SymPlaneName", "KovUnicodeString", "", M::Get(&P::GetSymPlaneName),
                     M::Set(&P::SetSymPlaneName));
    meta.AddProperty("DefaultLogObjName", "KovUnicodeString", "", M::Get(&P::GetDefaultLogObjName));
    meta.AddEventHandler("ImportFromEditorActivated", "KovSYPEventArgs",
                         M::Handle(&P::ImportFromEditorActivated));
    meta.AddEventHandler("SymPlaneEditorActivated", "KovSYPEventArgs",
                         M::Handle(&P::SymPlaneEditorActivated));
    meta.AddEventHandler("LogObjListActivated", "KovSYPEventArgs",
                         M::Handle(&P::LogObjListActivated));
    meta.AddEventHandler("ClearSymmetryPlane", "KovSYPEventArgs",
                         M::Handle(&P::ClearSymmetryPlane));
    // This handler is declared with the selection-change arguments, unlike the four before it,
    // which take KovSYPEventArgs.
    meta.AddEventHandler("CB_EltObjListSelectionChange", "KovVidMdlSelectionChangedEventArgs",
                         M::Handle(&P::CB_EltObjListSelectionChange));
  }
};

}  // namespace

KOV_IMPLEMENT_CLASS(KovHoxImportAnnotSetVIDSYPMetaClassBuilder, KovSYPMetaClassBuilder)

KovBaseUnknown* fctCreateKovHoxImportAnnotSetVIDSYPMetaClassBuilder(void*) {
  return new KovHoxImportAnnotSetVIDSYPMetaClassBuilder();
}
KOV_COMMAND_ENTRY(BuilderImportAnnotSetVID, KovHoxImportAnnotSetVIDSYPMetaClassBuilder);
