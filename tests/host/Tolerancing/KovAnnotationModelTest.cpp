// The annotation model as the commands rely on it: one composite object per annotation answering
// the 3D and the 2D families with one identity, sets, views and lists, and the set and TTRS
// services.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "KovAnnotation.h"
#include "KovAnnotationSet.h"
#include "KovFixtures.h"
#include "KovFrontView.h"
#include "KovHyperlink.h"
#include "KovIAlias.h"
#include "KovIAnnFactory.h"
#include "KovIDftComplexText.h"
#include "KovIDftDatumTarget.h"
#include "KovIDftGDT.h"
#include "KovIDftWelding.h"
#include "KovIDrwDimDimension.h"
#include "KovIDrwGDT.h"
#include "KovIDrwProperties.h"
#include "KovIID.h"
#include "KovIModelEvents.h"
#include "KovIPyxHyperlinksManager.h"
#include "KovIPyxSetServices.h"
#include "KovISpecAttrAccess.h"
#include "KovISpecObject.h"
#include "KovITPSAnnotationKinds.h"
#include "KovITPSComponent.h"
#include "KovITPSDefaultAnnotation.h"
#include "KovITPSFactory.h"
#include "KovITPSNoaData.h"
#include "KovITPSNoaTemplate.h"
#include "KovITPSSet.h"
#include "KovITPSTTRSServices.h"
#include "KovInstantiateComponent.h"
#include "KovInterfaceRegistry.h"
#include "KovModel.h"
#include "KovModelDump.h"
#include "KovModelKeys.h"
#include "KovPathElement.h"
#include "KovTTRS.h"
#include "KovUndo.h"
#include "KovView.h"

namespace {

using kovtest::HostTest;

using AnnotationModelTest = kovtest::TextInFrontViewTest;

// Querying in both directions, 3D to 2D and back, must end at the same object, and a call made
// through the 2D interface is journalled under the 3D annotation's name.
TEST_F(AnnotationModelTest, AnAnnotationAnswersBothFamiliesWithOneIdentity) {
  KovIDrwAnnotation_var drawing(
      static_cast<KovBaseUnknown*>(static_cast<kovhost::ModelObject*>(text)));
  // A smart pointer built from an object queries it for its interface and is null when the object
  // does not answer, so ASSERT_FALSE(!x) reads as "the interface was found".
  ASSERT_FALSE(!drawing);
  double x = 0, y = 0;
  drawing->GetPosition(x, y);
  // The fixture places Text.1 at (10, 20). Reading those values through the 2D interface shows
  // that the query reached this annotation's own representation.
  EXPECT_EQ(x, 10.0);
  EXPECT_EQ(y, 20.0);
  // Back from the 2D interface to the 3D one, and identity through both.
  KovITPS_var feature(static_cast<KovBaseUnknown*>(drawing.Get()));
  ASSERT_FALSE(!feature);
  EXPECT_TRUE(KovComCmp(feature, drawing));
  // The mark is taken after GetPosition, so whatever the journal holds up to here stays out of the
  // comparison. The vector must match in full: one Move writes one line, with its numbers to four
  // decimals.
  std::size_t mark = Journal().Mark();
  drawing->Move(1.0, 2.0);
  EXPECT_EQ(Journal().LinesSince(mark),
            std::vector<std::string>{"Text.1: KovIDrwAnnotation::Move(1.0000, 2.0000)"});
}

// Removal works by single interface and not by family: after one 2D and one 3D interface are taken
// away, another of each family must still be answered.
TEST_F(AnnotationModelTest, OneInterfaceOfEitherFamilyCanBeTakenAway) {
  KovBaseUnknown* object = static_cast<kovhost::ModelObject*>(text);
  Script().RemoveInterface(object, IID_KovIDrwAnnotation);
  Script().RemoveInterface(object, IID_KovIPyxDrawable);
  EXPECT_TRUE(!KovIDrwAnnotation_var(object));
  EXPECT_TRUE(!KovIPyxDrawable_var(object));
  EXPECT_FALSE(!KovITPS_var(object));
  EXPECT_FALSE(!KovIDrwMarkupable_var(object));
}

// Goes from the annotation up to its set, and from there down to the set's views and components.
// The set and both lists are handed out with a reference that the caller releases.
TEST_F(AnnotationModelTest, AnAnnotationReachesItsSetViewAndPlane) {
  KovITPS_var feature(static_cast<KovBaseUnknown*>(static_cast<kovhost::ModelObject*>(text)));
  KovITPSSet* set = nullptr;
  ASSERT_EQ(feature->GetSet(&set), S_OK);
  KovITPSViewList* views = nullptr;
  set->GetViews(&views);
  int count = 0;
  views->GetCount(&count);
  // The fixture's set holds one view and one annotation, so both lists count 1.
  EXPECT_EQ(count, 1);
  KovITPSList* components = nullptr;
  set->GetComponents(&components);
  components->GetCount(&count);
  EXPECT_EQ(count, 1);
  components->Release();
  views->Release();
  set->Release();

  // The drawable is asked of the feature and not of the annotation object, which makes this one
  // more step from interface to interface.
  KovIPyxDrawable_var drawable(feature.Get());
  KovMathPlane* plane = nullptr;
  ASSERT_EQ(drawable->GetPlane(&plane), S_OK);
  EXPECT_TRUE(plane->GetNormal().IsParallel(KovMathVector(0, 0, 1)));
  // The plane is a plain object that the caller owns, so it is deleted and not released as the
  // interfaces above are.
  delete plane;
}

// Three fetches tell a copy from the stored list: the first is edited, the second must still be
// empty, and the third shows the entry once SetTTRS has written the edited list back.
TEST_F(AnnotationModelTest, TheTTRSListIsACopyAndSetTTRSReplacesIt) {
  kovhost::ModelObject* top = kovhost::Model::Current().Lookup("Bracket/Face.Top").Leaf();
  KovVar<kovhost::TTRS> ttrs;
  // Attach takes over the reference that MakeTTRS returns, so the smart pointer's destructor gives
  // it up at the end of the test.
  ttrs.Attach(kovhost::MakeTTRS("TTRS.1", {top}, 2));
  KovITPS_var feature(static_cast<KovBaseUnknown*>(static_cast<kovhost::ModelObject*>(text)));
  KovITTRSList* list = nullptr;
  feature->GetTTRS(&list);
  list->Add(0, ttrs.Get());
  // Starting at -1 makes sure that the 0 expected below was written by GetCount and is not a
  // leftover.
  int count = -1;
  KovITTRSList* again = nullptr;
  feature->GetTTRS(&again);
  again->GetCount(&count);
  EXPECT_EQ(count, 0) << "a list handed out is the caller's copy";
  feature->SetTTRS(list);
  // The second list is released before its pointer is reused, because GetTTRS overwrites the
  // pointer and the reference would be lost.
  again->Release();
  feature->GetTTRS(&again);
  again->GetCount(&count);
  EXPECT_EQ(count, 1);
  again->Release();
  list->Release();

  KovITPSTTRSServices* services = nullptr;
  ASSERT_EQ(KovTPSInstantiateComponent(KovTPSComponent_TTRSServices, IID_KovITPSTTRSServices,
                                       reinterpret_cast<void**>(&services)),
            S_OK);
  KovIUnknownList* rges = nullptr;
  // The TTRS was made from one face, Face.Top, so the services must list one RGE for it.
  ASSERT_EQ(services->GetRGEsOfTTRS(ttrs.Get(), 3, &rges, 0), S_OK);
  rges->GetCount(&count);
  EXPECT_EQ(count, 1);
  rges->Release();
  services->Release();
}

// This test stands on the plain host fixture and loads "bare" itself, because the text fixture
// already comes with a set and a view and there would be nothing left to create.
TEST_F(HostTest, GetActiveSetCreatesAMissingSetOnlyWhenAskedTo) {
  ASSERT_TRUE(kovhost::LoadFixture("bare"));
  KovIPyxSetServices* services = nullptr;
  ASSERT_EQ(KovPyxInstantiateComponent(KovPyxComponent_SetServices, IID_KovIPyxSetServices,
                                       reinterpret_cast<void**>(&services)),
            S_OK);
  KovBaseUnknown* context = nullptr;
  // The current context is available even while the part has no annotation set. It is what
  // GetActiveSet searches and, when asked to, creates the set in.
  ASSERT_EQ(services->GetCurrentSet(&context, nullptr), S_OK);
  KovIPyxSet* set = nullptr;
  // With 0 as second argument a missing set is a failure, a negative HRESULT, and the output
  // pointer stays null, so there is nothing to release before the second call reuses it.
  EXPECT_LT(services->GetActiveSet(context, 0, &set, nullptr), 0);
  EXPECT_EQ(set, nullptr);
  ASSERT_EQ(services->GetActiveSet(context, 1, &set, nullptr), S_OK);
  KovITPSView* active = nullptr;
  // A created set arrives ready for use: it has an active view, and the lookup below finds that
  // view in the model as Front View.1 under Annotation Set.1.
  EXPECT_EQ(set->GetActiveView(&active), S_OK);
  EXPECT_TRUE(kovhost::Model::Current().Lookup("Bracket/Annotation Set.1/Front View.1").Found());
  active->Release();
  set->Release();
  context->Release();
  services->Release();
}

}  // namespace

namespace {

// A comment or a text may hold any character, NUL included: the model keeps all of it, and the
// dump and the journal show every byte (control bytes escaped) so that nothing hides.
TEST_F(AnnotationModelTest, StringsAreKeptWholeAndShownEscaped) {
  KovBaseUnknown* object = static_cast<kovhost::ModelObject*>(text);
  // The length is given because a construction from the bare literal would stop at the NUL. The 8
  // characters are a, NUL, b, newline, quote, c, quote and backslash.
  const KovUnicodeString withNul(std::string("a\0b\n\"c\"\\", 8));
  KovIPyxHyperlinksManager_var manager(object);
  ASSERT_FALSE(!manager);
  std::size_t mark = Journal().Mark();
  ASSERT_EQ(manager->SetComment(withNul), S_OK);
  KovUnicodeString back;
  manager->GetComment(back);
  EXPECT_EQ(back, withNul);
  // The filter keeps the lines that name SetComment, so the GetComment call made in between does
  // not matter. NUL appears as \0, newline as \n, and quotes and backslashes get a backslash in
  // front.
  EXPECT_EQ(Journal().LinesSince(mark, {"SetComment"}),
            std::vector<std::string>{
                "Text.1: KovIPyxHyperlinksManager::SetComment(\"a\\0b\\n\\\"c\\\"\\\\\")"});
  KovIDrwText_var drawing(object);
  ASSERT_FALSE(!drawing);
  drawing->SetString(withNul);
  drawing->GetString(back);
  EXPECT_EQ(back, withNul);
  // The dump must show the string with the same escapes as the journal. The whole dump is printed
  // on failure, since a failed search alone would not tell what was written instead.
  EXPECT_NE(kovhost::DumpModel().find("text=\"a\\0b\\n\\\"c\\\"\\\\\""), std::string::npos)
      << kovhost::DumpModel();
  // Control bytes without a short escape come out as \x and two hex digits, at both ends of the
  // range: 0x01 becomes \x01 and 0x7f becomes \x7f.
  EXPECT_EQ(kovhost::Quote(std::string("\x01\x7f", 2)), "\"\\x01\\x7f\"");
}

}  // namespace

namespace {

// The interfaces only some kinds answer, through the annotation (3D) and its 2D representation:
// each kind answers its own and no other's, with the annotation's identity, and a script can take
// any of them away.
const IID* const kKindInterfaces[] = {&IID_KovITPSText,
                                      &IID_KovITPSRoughness,
                                      &IID_KovIDftRough,
                                      &IID_KovIPyxCapture,
                                      &IID_KovITPSNoa,
                                      &IID_KovITPSNoaData,
                                      &IID_KovIPyxNoaRepresentation,
                                      &IID_KovITPSNoaTemplate,
                                      &IID_KovITPSNoaCatalogData,
                                      &IID_KovIDftComplexText,
                                      &IID_KovIModelEvents,
                                      &IID_KovITPSNonSemanticDatum,
                                      &IID_KovIDftDatumFeature,
                                      &IID_KovITPSNonSemanticTarget,
                                      &IID_KovIDftDatumTarget,
                                      &IID_KovITPSNonSemanticGDT,
                                      &IID_KovIDrwGDT,
                                      &IID_KovIDftGDT,
                                      &IID_KovIDrwDimDimension};

// True when the query succeeds with a non-null pointer and the object behind that pointer has the
// identity of the one asked. An interface answered by some other object therefore counts as not
// answered.
bool Answers(KovBaseUnknown* object, const IID& iid) {
  void* out = nullptr;
  if (FAILED(object->QueryInterface(iid, &out)) || !out) return false;
  // QueryInterface returns an untyped pointer to the interface asked for, which cannot be cast
  // without knowing its type, so the registry entry converts it. The iid has to be a registered
  // one, as the entry is dereferenced directly.
  KovBaseUnknown* answered = kovhost::FindInterface(iid)->toObject(out);
  const bool same = KovComCmp(answered, object);
  // The query took a reference, which is given back here. The comparison is done before that,
  // while the answered object is certain to be alive.
  answered->Release();
  return same;
}

// Checks the full table, 10 kinds against 19 interfaces, once through the 3D object and once
// through the 2D one. An interface answered by too many kinds fails just as a missing one does.
TEST_F(AnnotationModelTest, EachKindAnswersItsOwnInterfacesThroughBothFamilies) {
  struct Case {
    const char* kind;
    std::vector<const IID*> answered;
  };
  // An empty list means that the kind answers none of the interfaces in kKindInterfaces. Some
  // interfaces belong to two kinds: KovIDftComplexText to text and noa, KovIModelEvents to text
  // and dimension.
  const Case cases[] = {
      {"text", {&IID_KovITPSText, &IID_KovIDftComplexText, &IID_KovIModelEvents}},
      {"flag-note", {}},
      {"roughness", {&IID_KovITPSRoughness, &IID_KovIDftRough}},
      {"datum", {&IID_KovITPSNonSemanticDatum, &IID_KovIDftDatumFeature}},
      {"datum-target", {&IID_KovITPSNonSemanticTarget, &IID_KovIDftDatumTarget}},
      {"gdt", {&IID_KovITPSNonSemanticGDT, &IID_KovIDrwGDT, &IID_KovIDftGDT}},
      {"weld", {}},
      {"noa",
       {&IID_KovITPSNoa, &IID_KovIPyxNoaRepresentation, &IID_KovITPSNoaTemplate,
        &IID_KovITPSNoaCatalogData, &IID_KovITPSNoaData, &IID_KovIDftComplexText}},
      {"capture", {&IID_KovIPyxCapture}},
      {"dimension", {&IID_KovIDrwDimDimension, &IID_KovIModelEvents}},
  };
  int rank = 0;
  for (const Case& c : cases) {
    // The last argument stays KovTPSText for all the kinds, so the answers can only follow from
    // the kind string. The counter gives distinct names, Kind.1 to Kind.10.
    kovhost::Annotation* annotation =
        kovhost::NewAnnotation(view, c.kind, "Kind." + std::to_string(++rank), "KovTPSText");
    KovBaseUnknown* object = static_cast<kovhost::ModelObject*>(annotation);
    KovBaseUnknown* drafting = static_cast<kovhost::ModelObject*>(annotation->Drafting());
    for (const IID* iid : kKindInterfaces) {
      // The search compares addresses, not identifier values. That works because both tables point
      // at the same IID objects; a local copy of an identifier put in a case would not be found.
      const bool expected =
          std::find(c.answered.begin(), c.answered.end(), iid) != c.answered.end();
      SCOPED_TRACE(std::string(c.kind) + " " + kovhost::FindInterface(*iid)->name);
      EXPECT_EQ(Answers(object, *iid), expected);
      EXPECT_EQ(Answers(drafting, *iid), expected) << "the 2D answers as its annotation";
    }
    EXPECT_FALSE(Answers(object, IID_KovITPSDefaultAnnotation))
        << "no default annotation without its mode";
  }
  kovhost::Annotation* roughness =
      kovhost::NewAnnotation(view, "roughness", "Taken.1", "KovTPSRoughness");
  KovBaseUnknown* object = static_cast<kovhost::ModelObject*>(roughness);
  // The interface is removed on the 3D object alone, yet the 2D representation must stop answering
  // it too, while the kind's other interface, KovITPSRoughness, remains.
  Script().RemoveInterface(object, IID_KovIDftRough);
  EXPECT_FALSE(Answers(object, IID_KovIDftRough));
  EXPECT_FALSE(
      Answers(static_cast<kovhost::ModelObject*>(roughness->Drafting()), IID_KovIDftRough));
  EXPECT_TRUE(Answers(object, IID_KovITPSRoughness));
}

// Before its 2D representation exists, an annotation the set made answers what its kind's 2D
// representation will (a new datum is a datum feature, a new tolerance a drafting tolerance), and
// a test can give it another kind or sub-kind identifier, or none.
TEST_F(AnnotationModelTest, ANewAnnotationAnswersItsKindsDraftingInterfacesBeforeIts2D) {
  auto* set = dynamic_cast<kovhost::AnnotationSet*>(view->Owner());
  ASSERT_NE(set, nullptr);
  KovVar<KovITPS> datum, gdt;
  ASSERT_EQ(set->Host_CreateNonSemanticDatum(datum.Out()), S_OK);
  ASSERT_EQ(set->Host_CreateNonSemanticGDT(gdt.Out()), S_OK);
  // The factory hands out an interface pointer. AsObject leads from it to the model object, which
  // is then cast to the concrete class.
  auto* made = dynamic_cast<kovhost::Annotation*>(kovhost::AsObject(datum.Get()));
  ASSERT_NE(made, nullptr);
  // The checks below mean something only while there is no 2D representation that could answer in
  // the annotation's place.
  ASSERT_EQ(made->Drafting(), nullptr);
  EXPECT_TRUE(Answers(made, IID_KovIDftDatumFeature));
  EXPECT_FALSE(Answers(made, IID_KovIDrwGDT));
  EXPECT_TRUE(Answers(static_cast<kovhost::ModelObject*>(
                          dynamic_cast<kovhost::Annotation*>(kovhost::AsObject(gdt.Get()))),
                      IID_KovIDrwGDT));
  // The interface must also work at this stage and not merely be answered: a label set through it
  // reads back.
  KovIDftDatumFeature_var feature(datum.Get());
  ASSERT_FALSE(!feature);
  EXPECT_EQ(feature->SetLabel(KovUnicodeString("B")), S_OK);
  KovUnicodeString label;
  feature->GetLabel(label);
  EXPECT_EQ(label, KovUnicodeString("B"));

  constexpr IID kOther =
      KOV_IID(0x75A60F7B, 0x4006, 0x11D3, 0xA9, 0x2C, 0x00, 0x60, 0x94, 0xB9, 0x9C, 0x4B);
  // Null stands for no type identifier, while the sub-type gets one that can be recognised when it
  // is read back.
  made->SetKindIdentifiers(nullptr, &kOther);
  // Both outputs start at the opposite of what is expected, the type at an identifier and the
  // sub-type at null, so a getter that left its argument alone would fail the test.
  const IID* type = &kOther;
  const IID* subType = nullptr;
  made->Host_GetTypeId(&type);
  made->Host_GetSubTypeId(&subType);
  EXPECT_EQ(type, nullptr);
  ASSERT_NE(subType, nullptr);
  EXPECT_EQ(*subType, kOther);
}

// Boolean attributes through their keys: a key for every attribute the annotation has, valued
// only when it holds a boolean; no key for one it lacks.
TEST_F(AnnotationModelTest, BooleanAttributesAreReadThroughTheirKeys) {
  // Three attributes for three situations: a true, a false and a string. A fourth name,
  // NoaMissing, is deliberately not set.
  text->SetProperty("NoaReference", true);
  text->SetProperty("NoaInstCommentsEditable", false);
  text->SetProperty("NoaLabel", std::string("not a boolean"));
  KovVar<KovISpecAttrAccess> access(static_cast<KovBaseUnknown*>(text));
  ASSERT_TRUE(access);
  struct Case {
    const char* name;
    bool key;
    int valued;
    bool value;
  } cases[] = {{"NoaReference", true, 1, true},
               {"NoaInstCommentsEditable", true, 1, false},
               {"NoaLabel", true, 0, false},
               {"NoaMissing", false, 0, false}};
  for (const Case& c : cases) {
    // The key is null for a missing attribute and is still passed on, so IsValued and
    // GetBooleanValue must take a null key and answer 0 and false.
    KovSpecAttrKey* key = access->GetKey(c.name);
    EXPECT_EQ(key != nullptr, c.key) << c.name;
    EXPECT_EQ(access->IsValued(key), c.valued) << c.name;
    // False alone is ambiguous: it comes back for a stored false, for the string in NoaLabel and
    // for the missing attribute. IsValued is what tells the first of them from the others.
    EXPECT_EQ(access->GetBooleanValue(key, 0), c.value) << c.name;
    if (key) key->Release();
  }
}

// An empty comment is no comment: writing one takes the comment away, so that storing an
// unchanged empty comment leaves the annotation as it was.
TEST_F(AnnotationModelTest, AnEmptyCommentIsNoComment) {
  KovIPyxHyperlinksManager_var manager(static_cast<KovBaseUnknown*>(text));
  ASSERT_TRUE(manager);
  // Comparing the whole dump, and not just the comment, would also reveal an empty property left
  // behind by the write.
  const std::string before = kovhost::DumpModelObject(*text);
  manager->SetComment(KovUnicodeString(""));
  EXPECT_EQ(kovhost::DumpModelObject(*text), before);
  manager->SetComment(KovUnicodeString("x"));
  EXPECT_TRUE(text->Has("comment"));
  // A default-constructed string has to take a comment away just as "" does, and this time there
  // is a comment, "x", to take.
  manager->SetComment(KovUnicodeString());
  EXPECT_FALSE(text->Has("comment"));
  // The string is filled beforehand to show that reading a missing comment succeeds and empties
  // the caller's string, so no old value is taken for the comment.
  KovUnicodeString comment("kept");
  EXPECT_EQ(manager->GetComment(comment), S_OK);
  EXPECT_TRUE(comment.IsNull());
}

// The hyperlinks the manager hands out are copies: editing them is no change of the model and
// leaves nothing to undo; editing one the annotation holds is a change.
TEST_F(AnnotationModelTest, EditingAHandedOutHyperlinkRecordsNoChange) {
  auto* stored =
      new kovhost::Hyperlink(KovUnicodeString("http://a.example"), KovUnicodeString("A"));
  // AddChild keeps the hyperlink alive, so the creator's reference is released at once, and stored
  // stays usable as a plain pointer as long as the annotation holds it.
  text->AddChild(stored);
  stored->Release();
  KovIPyxHyperlinksManager_var manager(static_cast<KovBaseUnknown*>(text));
  KovListPtrKovIPyxHyperlink copies;
  ASSERT_EQ(manager->GetHyperlinks(copies), S_OK);
  ASSERT_EQ(copies.Size(), 1);
  KovIPyxHyperlink* made = nullptr;
  // The copies and the new hyperlink are both obtained before the transaction opens, so nothing
  // but the edits falls inside it. The new one is not attached to the annotation.
  ASSERT_EQ(manager->CreateURLHyperlink("http://b.example", "B", &made), S_OK);

  const unsigned int untouched = KovAfrNewTransaction("copies");
  // The list counts from 1: with a size of 1, copies[1] is its first and last entry.
  copies[1]->SetTitle("changed");
  made->SetAddress("http://c.example");
  KovAfrCommitTransaction(untouched);
  // The returned value runs against the function's name: 0 for a transaction in which nothing was
  // recorded, 1 for one that holds a change, as the stored hyperlink shows below.
  EXPECT_EQ(KovAfrIsEmptyTransaction(untouched), 0);

  const unsigned int touched = KovAfrNewTransaction("stored");
  stored->SetTitle("changed");
  KovAfrCommitTransaction(touched);
  EXPECT_EQ(KovAfrIsEmptyTransaction(touched), 1);
  // Undoing one step brings the title back from "changed" to "A", which shows that the edit was
  // recorded with its old value.
  KovAfrExecuteUndo(1);
  EXPECT_EQ(stored->Title(), KovUnicodeString("A"));

  made->Release();
  for (KovIPyxHyperlink* copy : copies) copy->Release();
}

// A renamed annotation keeps telling the same name as its drafting face, undoably; a face named
// otherwise is left as it is.
TEST_F(AnnotationModelTest, ARenamedAnnotationTakesItsDraftingFacesNameAlong) {
  ASSERT_NE(text->Drafting(), nullptr);
  // The face's name is the annotation's name followed by " 2D". This match is what makes the face
  // follow a renaming, so it is required before the test starts.
  ASSERT_EQ(text->Drafting()->Name(), "Text.1 2D");
  KovISpecObject_var spec(static_cast<KovBaseUnknown*>(text));
  ASSERT_TRUE(spec);
  const unsigned int renaming = KovAfrNewTransaction("rename");
  EXPECT_EQ(spec->SetName(KovUnicodeString("Text.9")), S_OK);
  KovAfrCommitTransaction(renaming);
  EXPECT_EQ(text->Name(), "Text.9");
  EXPECT_EQ(text->Drafting()->Name(), "Text.9 2D");
  // A single undo restores both names, so the renaming of the face has to be recorded in the same
  // transaction as that of the annotation.
  KovAfrExecuteUndo(1);
  EXPECT_EQ(text->Name(), "Text.1");
  EXPECT_EQ(text->Drafting()->Name(), "Text.1 2D");

  kovhost::DraftingAnnotation* face = text->Drafting();
  face->SetName("Sheet note");
  // The annotation keeps its face's name under the Drafting key, so after renaming the face
  // directly the key is written again to keep the two linked.
  text->SetProperty(kovhost::keys::Drafting, face->Name());
  // "Sheet note" is not "Text.1 2D", so the face no longer counts as named after its annotation.
  // It keeps its name, and the link to it survives the renaming.
  EXPECT_EQ(spec->SetName(KovUnicodeString("Text.7")), S_OK);
  EXPECT_EQ(face->Name(), "Sheet note");
  EXPECT_EQ(text->Drafting(), face);
}

// Every model object answers its alias, its name, unless a test takes the interface away.
TEST_F(AnnotationModelTest, EveryModelObjectAnswersItsNameAsItsAlias) {
  // The paths go down the tree one level at a time and cover a part, a face, a set, a view and an
  // annotation.
  for (const char* path :
       {"Bracket", "Bracket/Face.Top", "Bracket/Annotation Set.1",
        "Bracket/Annotation Set.1/Front View.1", "Bracket/Annotation Set.1/Front View.1/Text.1"}) {
    kovhost::ModelObject* object = kovhost::Model::Current().Lookup(path).Leaf();
    ASSERT_NE(object, nullptr) << path;
    KovVar<KovIAlias> alias(static_cast<KovBaseUnknown*>(object));
    ASSERT_TRUE(alias) << path;
    EXPECT_EQ(alias->GetAlias(), KovUnicodeString(object->Name().c_str())) << path;
    EXPECT_TRUE(KovComCmp(alias.Get(), object)) << "one identity";
  }
  Script().RemoveInterface(static_cast<kovhost::ModelObject*>(text), IID_KovIAlias);
  EXPECT_FALSE(KovVar<KovIAlias>(static_cast<KovBaseUnknown*>(text)));
}

// A 2D representation not yet given to an annotation is what the factory made it for.
TEST_F(AnnotationModelTest, ANew2DRepresentationAnswersTheInterfacesOfItsKind) {
  // The view answers two factory interfaces: KovIAnnBaseFactory makes texts, and KovIAnnFactory
  // makes the other kinds tried here.
  KovIAnnFactory_var factory(
      static_cast<KovBaseUnknown*>(static_cast<kovhost::ModelObject*>(view)));
  KovIAnnBaseFactory_var texts(
      static_cast<KovBaseUnknown*>(static_cast<kovhost::ModelObject*>(view)));
  ASSERT_TRUE(factory && texts);
  struct Case {
    const char* made;
    // The factory methods differ in their parameters, so a lambda brings each call to one shape.
    // The lambdas hold the two factories by reference and must run within this test.
    std::function<HRESULT(KovBaseUnknown**)> make;
    std::vector<const IID*> answered;
  };
  // Named by kind and by their rank among the set's 2D representations (Text.1 has the first).
  const Case cases[] = {
      {"Text 2D.2",
       [&](KovBaseUnknown** o) { return texts->CreateText(o, 0, 0, KovUnicodeString()); },
       {&IID_KovIDftComplexText, &IID_KovIModelEvents}},
      {"Target 2D.2",
       [&](KovBaseUnknown** o) {
         return factory->CreateDatumTarget(KovMathPoint2D(), KovMathPoint2D(), o);
       },
       {&IID_KovIDftDatumTarget}},
      {"Datum 2D.2",
       [&](KovBaseUnknown** o) {
         return factory->CreateDatumFeature(KovMathPoint2D(), KovMathPoint2D(), o);
       },
       {&IID_KovIDftDatumFeature}},
      {"Roughness 2D.2",
       [&](KovBaseUnknown** o) { return factory->CreateRoughness(KovMathPoint2D(), o); },
       {&IID_KovIDftRough}},
      {"GDT 2D.2",
       [&](KovBaseUnknown** o) {
         return factory->CreateGDT(-2, KovMathPoint2D(), KovMathPoint2D(), nullptr, o);
       },
       {&IID_KovIDrwGDT, &IID_KovIDftGDT}},
      {"Weld 2D.2",
       [&](KovBaseUnknown** o) { return factory->CreateWeld(KovMathPoint2D(), o, nullptr, 0); },
       {&IID_KovIDftWelding}},
  };
  for (const Case& c : cases) {
    // Nothing made here is given to an annotation, and each object is let go at the end of its
    // turn, so the rank expected is 2 in every case and does not climb from one to the next.
    KovVar<KovBaseUnknown> made;
    ASSERT_EQ(c.make(made.Out()), S_OK) << c.made;
    EXPECT_EQ(made->Describe(), c.made);
    for (const IID* iid : kKindInterfaces) {
      const bool expected =
          std::find(c.answered.begin(), c.answered.end(), iid) != c.answered.end();
      EXPECT_EQ(Answers(made.Get(), *iid), expected)
          << c.made << " " << kovhost::FindInterface(*iid)->name;
    }
  }
}

// A datum feature and a datum target are made at their position with one leader ending at the
// anchor.
TEST_F(AnnotationModelTest, DatumsAndTargetsComeWithTheirLeaderToTheAnchor) {
  KovIAnnFactory_var factory(
      static_cast<KovBaseUnknown*>(static_cast<kovhost::ModelObject*>(view)));
  ASSERT_TRUE(factory);
  using Make =
      HRESULT (KovIAnnFactory::*)(const KovMathPoint2D&, const KovMathPoint2D&, KovBaseUnknown**);
  // Both methods have the same signature, so one loop drives them through a member pointer.
  for (Make make : {&KovIAnnFactory::CreateDatumFeature, &KovIAnnFactory::CreateDatumTarget}) {
    KovVar<KovBaseUnknown> made;
    // The first point is where the leader ends, the second is where the annotation stands. The two
    // are far apart, so a swap would show in both distances below.
    ASSERT_EQ((factory.Get()->*make)(KovMathPoint2D(1, 2), KovMathPoint2D(30, 40), made.Out()),
              S_OK);
    auto* drafting = dynamic_cast<kovhost::DraftingAnnotation*>(made.Get());
    ASSERT_NE(drafting, nullptr);
    double x = 0, y = 0;
    static_cast<KovIDrwAnnotation*>(drafting)->GetPosition(x, y);
    EXPECT_EQ(KovMathPoint2D(x, y).DistanceTo(KovMathPoint2D(30, 40)), 0.0);
    // The size is asserted, not just expected, because the first leader is used right after.
    ASSERT_EQ(drafting->Leaders().size(), 1u);
    KovMathPoint2D anchor;
    drafting->Leaders()[0]->GetAnchorPoint(anchor);
    EXPECT_EQ(anchor.DistanceTo(KovMathPoint2D(1, 2)), 0.0);
  }
}

// The set's factory makes each kind in the active view, named by kind and rank, with its late type
// (which is also its type identifier) and its kind's interfaces.
TEST_F(AnnotationModelTest, TheSetMakesEachKindNamedByKindWithItsLateType) {
  auto* set = dynamic_cast<kovhost::AnnotationSet*>(view->Owner());
  ASSERT_NE(set, nullptr);
  KovITPSFactory_var factory(static_cast<KovBaseUnknown*>(static_cast<kovhost::ModelObject*>(set)));
  ASSERT_FALSE(!factory);
  struct Case {
    // A plain function pointer is enough because the lambdas capture nothing and receive the
    // factory as an argument.
    HRESULT (*make)(KovITPSFactory*, KovITPS**);
    const char* kind;
    const char* name;
    const char* lateType;
    const IID* answered;
    const IID* identifier;  // null: the late type's
  };
  // The kinds the creation on a picked annotation tells apart carry the host's identifiers.
  const Case cases[] = {
      {[](KovITPSFactory* f, KovITPS** a) { return f->CreateText(a); }, "text", "Text.2",
       "KovTPSText", &IID_KovITPSText, nullptr},
      {[](KovITPSFactory* f, KovITPS** a) { return f->CreateFlagNote(a); }, "flag-note",
       "Flag Note.1", "KovTPSFlagNote", nullptr, nullptr},
      {[](KovITPSFactory* f, KovITPS** a) { return f->CreateRoughness(a); }, "roughness",
       "Roughness.1", "KovTPSRoughness", &IID_KovITPSRoughness, &IID_KovITPSRoughness},
      {[](KovITPSFactory* f, KovITPS** a) { return f->CreateNonSemanticDatum(a); }, "datum",
       "Datum.1", "KovTPSNonSemanticDatum", &IID_KovITPSNonSemanticDatum,
       &IID_KovITPSNonSemanticDatum},
      {[](KovITPSFactory* f, KovITPS** a) { return f->CreateNonSemanticTarget(a); }, "datum-target",
       "Datum Target.1", "KovTPSNonSemanticTarget", &IID_KovITPSNonSemanticTarget,
       &IID_KovITPSNonSemanticTarget},
      {[](KovITPSFactory* f, KovITPS** a) { return f->CreateNonSemanticGDT(a); }, "gdt",
       "Geometrical Tolerance.1", "KovTPSNonSemanticGDT", &IID_KovITPSNonSemanticGDT,
       &IID_KovITPSNonSemanticGDT},
      {[](KovITPSFactory* f, KovITPS** a) { return f->CreateWeld(a); }, "weld", "Weld.1",
       "KovTPSWeld", nullptr, nullptr},
      {[](KovITPSFactory* f, KovITPS** a) { return f->CreateNoa(a, 0); }, "noa", "NOA.1",
       "KovTPSNoa", &IID_KovITPSNoa, nullptr},
  };
  // The rank counts within a kind: the fixture already holds Text.1, so the new text becomes
  // Text.2, while each other kind starts at 1.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KovVar<KovITPS> made;
    ASSERT_EQ(c.make(factory.Get(), made.Out()), S_OK);
    auto* annotation = dynamic_cast<kovhost::Annotation*>(kovhost::AsObject(made.Get()));
    ASSERT_NE(annotation, nullptr);
    EXPECT_EQ(annotation->Kind(), c.kind);
    EXPECT_EQ(annotation->Name(), c.name);
    EXPECT_STREQ(annotation->GetLateType(), c.lateType);
    // The factory belongs to the set, but what it makes must be owned by the view, which is the
    // active one here.
    EXPECT_EQ(annotation->Owner(), view);
    const IID* type = nullptr;
    ASSERT_EQ(annotation->Host_GetTypeId(&type), S_OK);
    ASSERT_NE(type, nullptr);
    // Without an identifier of its own, a kind's type is the one derived from its late type: a
    // weld must carry IIDFromName("KovTPSWeld"), a roughness IID_KovITPSRoughness.
    EXPECT_EQ(*type, c.identifier ? *c.identifier : kovhost::IIDFromName(c.lateType));
    if (c.answered) {
      EXPECT_TRUE(Answers(static_cast<kovhost::ModelObject*>(annotation), *c.answered));
    }
  }
}

// Whatever its kind, an annotation with a default mode is a default annotation, answering it.
TEST_F(AnnotationModelTest, AnAnnotationWithADefaultModeIsADefaultAnnotation) {
  for (const char* kind : {"text", "roughness", "gdt"}) {
    kovhost::Annotation* annotation =
        kovhost::NewAnnotation(view, kind, std::string("Default ") + kind, "KovTPSText");
    KovBaseUnknown* object = static_cast<kovhost::ModelObject*>(annotation);
    // The same object is asked before and after the property is set, so the mode alone can account
    // for the different answer.
    EXPECT_TRUE(!KovITPSDefaultAnnotation_var(object)) << kind;
    annotation->SetProperty("default-mode", 1LL);
    KovITPSDefaultAnnotation_var defaults(object);
    ASSERT_FALSE(!defaults) << kind;
    // The -1 cannot be mistaken for the stored mode. The journal line is expected to show the
    // value handed back, GetMode(1), and not the value the variable had before the call.
    int mode = -1;
    std::size_t mark = Journal().Mark();
    EXPECT_EQ(defaults->GetMode(mode), S_OK);
    EXPECT_EQ(mode, 1);
    EXPECT_EQ(Journal().LinesSince(mark),
              std::vector<std::string>{"Default " + std::string(kind) +
                                       ": KovITPSDefaultAnnotation::GetMode(1)"});
    EXPECT_TRUE(KovComCmp(defaults, object));
  }
}

// A path's searches, which ask before they query, find what an annotation's kind adds, and only
// while the kind adds it.
TEST_F(AnnotationModelTest, APathFindsWhatTheAnnotationsKindAdds) {
  kovhost::Annotation* annotation = kovhost::NewAnnotation(view, "text", "Default", "KovTPSText");
  KovPathElement_var path;
  // The path is built from the lookup's whole chain, from Bracket down to the annotation, and is
  // reused for all the searches below. They must therefore ask the annotation afresh and not
  // repeat an earlier answer.
  path.Attach(kovhost::Model::NewPath(
      kovhost::Model::Current().Lookup("Bracket/Annotation Set.1/Front View.1/Default").chain));
  ASSERT_TRUE(path);
  EXPECT_FALSE(path->FindElement<KovITPSDefaultAnnotation>());
  annotation->SetProperty("default-mode", 1LL);
  KovVar<KovITPSDefaultAnnotation> found = path->FindElement<KovITPSDefaultAnnotation>();
  ASSERT_TRUE(found);
  EXPECT_TRUE(KovComCmp(found, static_cast<kovhost::ModelObject*>(annotation)));
  // FindElement hands out the interface, while Search merely has to succeed here; both must see
  // the interface that came with the property.
  EXPECT_TRUE(path->Search<KovITPSDefaultAnnotation>());
  // The default-mode property is still set at this point, so the script's removal must win over
  // what the kind adds.
  Script().RemoveInterface(annotation, IID_KovITPSDefaultAnnotation);
  EXPECT_FALSE(path->FindElement<KovITPSDefaultAnnotation>()) << "a script took it away";
}

}  // namespace
