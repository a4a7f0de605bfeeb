// Meta-objects and dictionary entries of the runtime's test components.
#include "TestComponents.h"

KOV_IMPLEMENT_CLASS_EX(TestEditExtension, KovITestEditor, 2, "KovTestAnnot")

KovMetaClass* TestCodeExtension::MetaObject() {
  // The static local runs the lambda once, on the first call, so it also works for the dictionary
  // entries built during static initialization.
  static KovMetaClass* meta = [] {
    KovMetaClass* m = fct_RetrieveMetaObject("TestCodeExtension", 4, KovBaseUnknown::MetaObject(),
                                             "KovTestAnnot", "Tests", sizeof(TestCodeExtension));
    // The retrieve call names only KovTestAnnot; this adds KovTestAnnot2 as a further extended
    // type.
    m->SetExtensionOf(fct_FindMetaObject("KovTestAnnot2"));
    return m;
  }();
  return meta;
}
KovMetaClass* TestCodeExtension::GetMetaObject() const {
  return MetaObject();
}

// Keep these above the dictionary entries, which take the addresses of the generated creators.
KOV_BOA_CREATOR(KovITestEditor, TestEditExtension)
KOV_TIE_CREATOR(KovITestCode, TestCodeExtension)
KOV_TIE_CREATOR(KovITestOther, TestCodeExtension)

static KovFillDictionary regEdit(TestEditExtension::MetaObject(), KovITestEditor::MetaObject(),
                                 &CreateBOAKovITestEditorTestEditExtension, nullptr, 1);
static KovFillDictionary regCode(TestCodeExtension::MetaObject(), KovITestCode::MetaObject(),
                                 &CreateTIEKovITestCodeTestCodeExtension, nullptr, 1);
// Same meta-object as regCode under another interface, so this pair needs its own TIE creator.
static KovFillDictionary regOther(TestCodeExtension::MetaObject(), KovITestOther::MetaObject(),
                                  &CreateTIEKovITestOtherTestCodeExtension, nullptr, 1);
