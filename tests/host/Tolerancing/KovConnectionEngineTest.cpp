// The connection engine over the broken-links fixture: the navigation utility's relations, the
// impacted annotations' statuses, and what an impact-model element writes to the model.
#include <gtest/gtest.h>

#include <functional>

#include "KovBrokenLinks.h"
#include "KovFrmEditor.h"
#include "KovGraphNode.h"
#include "KovITPSContextServices.h"
#include "KovITTRSFactory.h"
#include "KovInstantiateComponent.h"
#include "KovModelDump.h"
#include "KovModelKeys.h"
#include "KovObjectList.h"
#include "KovTPSConnectionUtility.h"
#include "KovTTRS.h"
#include "KovUndo.h"

namespace {

using kovtest::ModelAt;

// Every index gives one entry, with "?" for an item that is no model object, so positions in the
// result match those in the list. The list itself must not be null.
std::vector<std::string> Names(KovITTRSList* list) {
  std::vector<std::string> names;
  int count = 0;
  list->GetCount(&count);
  for (int i = 0; i < count; ++i) {
    KovITTRS* item = nullptr;
    list->GetItem(i, &item);
    auto* object = dynamic_cast<kovhost::ModelObject*>(kovhost::AsObject(item));
    names.push_back(object ? object->Name() : "?");
    if (item) item->Release();
  }
  return names;
}

// Writes each entry as name and impact type, so one comparison checks order, duplicates and the
// reason for the impact. In these tests 1 is an annotation reached by geometry, 2 by reference and
// 3 by material condition: "Position.1:2" was reached by reference.
std::vector<std::string> Entries(const KovTPSImpactedAnnotationList& list) {
  std::vector<std::string> entries;
  for (auto& entry : list)
    entries.push_back(std::string(entry->GetObjectName()) + ":" +
                      std::to_string(entry->GetImpactType()));
  return entries;
}

// Each call makes a separate empty list, and the returned handle keeps it alive.
KovVar<KovITTRSList> NewList() {
  KovVar<KovITTRSList> list;
  KovCreateKovITTRSList(nullptr, list.Out());
  return list;
}

// Adds to the broken-links fixture what an element needs to write to the model: the two factories
// and the product. A typical test makes elements with Element, ties them with AddChildren, runs
// Update on children before parents, and then looks at the model, the dump or the journal. The
// elements belong to the local list, so the pointers from Element are good only as long as that
// list holds them.
class ConnectionEngineTest : public kovtest::BrokenLinksTest {
 protected:
  void SetUp() override {
    BrokenLinksTest::SetUp();
    // A fatal failure in the base SetUp returns from that function only, so without this check the
    // code below would run on a fixture that did not load.
    if (HasFatalFailure()) return;
    KovVar<KovITPSContextServices> context;
    KovTPSInstantiateComponent(KovTPSComponent_ContextServices, IID_KovITPSContextServices,
                               reinterpret_cast<void**>(context.Out()));
    int flag = 1;
    ASSERT_EQ(context->GetTTRSFactory(KovFrmEditor::GetCurrentEditor(), 0, ttrsFactory.Out(),
                                      rgeFactory.Out(), product.Out(), flag),
              S_OK);
  }
  void TearDown() override {
    // Let go before the base class tears down. As members they would otherwise be released only
    // when the test object is destroyed, which is after TearDown.
    ttrsFactory = nullptr;
    rgeFactory = nullptr;
    product = nullptr;
    BrokenLinksTest::TearDown();
  }
  // Takes a full path such as "Bracket/Face.Top", which is how the tests reach faces; surfaces and
  // RGEs are looked up by name alone.
  static KovBaseUnknown* At(const std::string& path) { return ModelAt<kovhost::ModelObject>(path); }
  // An element of the list, made as an impact-model pass makes it.
  KovTPSImpactedTTRSAndRGE* Element(KovTPSImpactedTTRSAndRGEList& list, IUnknown* object, int type,
                                    IUnknown* geometry = nullptr) {
    auto* element = new KovTPSImpactedTTRSAndRGE(nullptr, nullptr, nullptr, nullptr);
    list.Append(element);
    // The new element starts with one reference and the list has added its own. Giving up the
    // first leaves the list as owner, so the caller must not release the result.
    element->Release();
    element->SetType(type);
    // Only the object and the geometry are filled. The last argument is the graph node, which the
    // search test sets later by calling SetObjects again.
    element->SetObjects(object, nullptr, geometry, nullptr);
    return element;
  }
  HRESULT Update(KovTPSImpactedTTRSAndRGE* element,
                 const KovTPSImpactedAnnotationList& impacted = {}) {
    // With the default empty list no annotation is in scope, so a replacement surface is not
    // handed to any of them.
    return element->UpdateModel(ttrsFactory, rgeFactory, product, impacted, 1);
  }
  KovTPSImpactedAnnotationList Impacted(std::initializer_list<const char*> names) {
    KovTPSImpactedAnnotationList list;
    for (const char* name : names) {
      KovVar<KovTPSImpactedAnnotation> entry;
      // Every entry is marked as reached by geometry. Attach takes over the reference from new,
      // and the list then shares the entry with the handle.
      entry.Attach(new KovTPSImpactedAnnotation(Annotation(name), KovTPSImpactByGeometry));
      list.push_back(entry);
    }
    return list;
  }
  KovVar<KovITTRSFactory> ttrsFactory;
  KovVar<KovIRGEFactory> rgeFactory;
  KovBaseUnknown_var product;
  KovTPSConnectionUtility utility;
};

TEST_F(ConnectionEngineTest, ParentsRepresentationsAndPointingTTRS) {
  // "Hole Pattern" becomes one component of a datum system; "TTRS.1" is represented by "TTRS.2",
  // which "Hole Pattern" represents in turn.
  KovVar<kovhost::TTRS> system;
  // This system is made by hand and put under no model object; the local handle keeps it alive.
  system.Attach(new kovhost::TTRS("Datum System"));
  system->AddComponent(TTRS("Hole Pattern"));
  TTRS("TTRS.1")->AddRepresenting(TTRS("TTRS.2"));
  TTRS("TTRS.2")->AddRepresenting(TTRS("Hole Pattern"));
  struct Case {
    const char* what;
    std::function<HRESULT(KovITTRSList*)> ask;
    std::vector<std::string> found;
  };
  // The mode numbers do not mean the same for the two questions. For parents, mode 0 stops at
  // "Hole Pattern" and mode 1 climbs on to "Datum System". For representing surfaces, mode 1 stops
  // at "TTRS.2" and mode 3 follows the chain to "Hole Pattern". Finding nothing is still S_OK,
  // with an empty list.
  const Case cases[] = {
      {"parents, mode 0",
       [&](KovITTRSList* l) { return utility.RetrieveParentTTRS(TTRS("TTRS.3"), 0, l); },
       {"Hole Pattern"}},
      {"parents, mode 1",
       [&](KovITTRSList* l) { return utility.RetrieveParentTTRS(TTRS("TTRS.3"), 1, l); },
       {"Hole Pattern", "Datum System"}},
      {"parents of a top TTRS",
       [&](KovITTRSList* l) { return utility.RetrieveParentTTRS(system.Get(), 1, l); },
       {}},
      {"representing, mode 1",
       [&](KovITTRSList* l) { return utility.RetrieveRepresentingTTRS(TTRS("TTRS.1"), 1, l); },
       {"TTRS.2"}},
      {"representing, mode 3",
       [&](KovITTRSList* l) { return utility.RetrieveRepresentingTTRS(TTRS("TTRS.1"), 3, l); },
       {"TTRS.2", "Hole Pattern"}},
      {"pointing",
       [&](KovITTRSList* l) { return utility.GetPointingTTRS(RGE("RGE.3"), l); },
       {"TTRS.3"}},
  };
  for (const Case& c : cases) {
    // A fresh list for each case, so that one case's finds do not show up in the next.
    KovVar<KovITTRSList> list = NewList();
    EXPECT_EQ(c.ask(list), S_OK) << c.what;
    EXPECT_EQ(Names(list), c.found) << c.what;
  }
  KovVar<KovITTRSList> list = NewList();
  EXPECT_EQ(utility.AddTTRS(list, TTRS("TTRS.1")), S_OK);
  // A duplicate is reported as S_FALSE and not added. That is a success code, so a caller testing
  // only for failure will not notice it.
  EXPECT_EQ(utility.AddTTRS(list, TTRS("TTRS.1")), S_FALSE);
  EXPECT_EQ(Names(list), std::vector<std::string>{"TTRS.1"});
  // Cuts the tie to "Hole Pattern", so the hand-made system no longer refers to a surface of the
  // fixture when its handle lets go.
  system->SetComponents({});
}

TEST_F(ConnectionEngineTest, AnnotationsAreReachedByGeometryByReferenceAndByMaterialCondition) {
  KovTPSImpactedAnnotationList list;
  ASSERT_EQ(utility.GetAnnotationsPointingTTRS(TTRS("TTRS.2"), list), S_OK);
  EXPECT_EQ(Entries(list), std::vector<std::string>{"Datum.A:1"});
  // This call and the ones by reference start from the entries already in the list and add to the
  // same list, so it must have been filled by geometry first.
  utility.GetImpactedAnnotationsByMaterialCondition(list);
  EXPECT_EQ(Entries(list), std::vector<std::string>{"Datum.A:1"}) << "no material condition yet";
  utility.GetImpactedAnnotationsByReference(list);
  // Run a second time on purpose: Position.1 is in the list already and must not be added again.
  utility.GetImpactedAnnotationsByReference(list);
  EXPECT_EQ(Entries(list), (std::vector<std::string>{"Datum.A:1", "Position.1:2"}));

  Annotation("Position.1")->SetProperty(kovhost::keys::MaterialCondition, std::string("Datum.A"));
  // Position.1 is still listed with type 2, and an annotation already listed keeps its entry, so
  // the second round needs an empty list.
  list.clear();
  utility.GetAnnotationsPointingTTRS(TTRS("TTRS.2"), list);
  // Material condition goes before reference here. Both lead from Datum.A to Position.1 and the
  // first to find it sets the type, so it ends as 3; the reference pass then leaves it alone.
  utility.GetImpactedAnnotationsByMaterialCondition(list);
  utility.GetImpactedAnnotationsByReference(list);
  EXPECT_EQ(Entries(list), (std::vector<std::string>{"Datum.A:1", "Position.1:3"}));

  KovListValKovBaseUnknown_var referencing;
  // The interface asked for picks the kind of user: surfaces here, annotations in the call below.
  ASSERT_EQ(utility.GetReferencingObjects(TTRS("TTRS.4"), IID_KovITTRS, referencing), S_OK);
  ASSERT_EQ(referencing.Size(), 1);
  // These lists count from 1, so the only item is at index 1.
  EXPECT_TRUE(KovComCmp(referencing[1], TTRS("Hole Pattern")));
  KovListValKovBaseUnknown_var users;
  utility.GetReferencingObjects(TTRS("Hole Pattern"), IID_KovITPS, users);
  ASSERT_EQ(users.Size(), 1);
  EXPECT_TRUE(KovComCmp(users[1], Annotation("Position.1")));
}

TEST_F(ConnectionEngineTest, StatusesAreReadOffTheModel) {
  struct Case {
    const char* annotation;
    int status;
    const char* diagnostic;
  };
  // Status 1 goes with an empty diagnostic. Status 0 goes with the broken RGEs by name, joined
  // with commas: Position.1 names three of them.
  const Case cases[] = {
      {"Text.1", 1, ""},
      {"Datum.A", 0, "Broken links: RGE.2"},
      {"Position.1", 0, "Broken links: RGE.7, RGE.8, RGE.9"},
  };
  for (const Case& c : cases) {
    KovVar<KovTPSImpactedAnnotation> entry;
    entry.Attach(new KovTPSImpactedAnnotation(Annotation(c.annotation), KovTPSImpactByGeometry));
    EXPECT_EQ(entry->GetLabel(), KovUnicodeString(c.annotation));
    EXPECT_EQ(entry->GetInitialStatus(), c.status) << c.annotation;
    EXPECT_EQ(entry->GetInitialDiagnostic(), KovUnicodeString(c.diagnostic)) << c.annotation;
    // The initial status is there as soon as the entry is made, but the actual one stays at -1
    // until UpdateActualStatus is called.
    EXPECT_EQ(entry->GetActualStatus(), -1) << c.annotation;
    EXPECT_EQ(entry->UpdateActualStatus(), c.status) << c.annotation;
    EXPECT_EQ(entry->GetActualDiagnostic(), KovUnicodeString(c.diagnostic)) << c.annotation;
  }
  // A surface that lost every element asks for geometry.
  KovVar<KovTPSImpactedAnnotation> datum;
  datum.Attach(new KovTPSImpactedAnnotation(Annotation("Datum.A"), KovTPSImpactByGeometry));
  // Taking away all components is a different case from a broken one: the update now returns 100
  // and the diagnostic names the surface, not an RGE.
  TTRS("TTRS.2")->SetComponents({});
  EXPECT_EQ(datum->UpdateActualStatus(), 100);
  EXPECT_EQ(datum->GetActualDiagnostic(), KovUnicodeString("No geometry: TTRS.2"));
  // Copies keep the statuses; CopyStatus takes them from another entry of the same annotation.
  KovVar<KovTPSImpactedAnnotation> copy;
  copy.Attach(new KovTPSImpactedAnnotation(*datum));
  // The 100 above is what UpdateActualStatus returned; GetActualStatus reads 0 here. Do not treat
  // the two numbers as interchangeable.
  EXPECT_EQ(copy->GetActualStatus(), 0);
  EXPECT_EQ(copy->IsSame(datum), 1);
  KovVar<KovTPSImpactedAnnotation> fresh;
  fresh.Attach(new KovTPSImpactedAnnotation(Annotation("Datum.A"), KovTPSImpactByReference));
  // This entry was made after the surface was emptied and has had no update of its own, so both
  // values checked below come from the other entry.
  fresh->CopyStatus(datum);
  EXPECT_EQ(fresh->GetInitialStatus(), 0);
  EXPECT_EQ(fresh->GetActualStatus(), 0);
  KovVar<KovTPSImpactedAnnotation> text;
  text.Attach(new KovTPSImpactedAnnotation(Annotation("Text.1"), KovTPSImpactByGeometry));
  EXPECT_EQ(text->IsSame(datum), 0);
}

TEST_F(ConnectionEngineTest, RestoreInitialTTRSGivesTheSurfacesBack) {
  KovVar<KovTPSImpactedAnnotation> entry;
  // Must come before the surfaces are changed: the entry remembers those the annotation has when
  // it is made, and that is what the restore gives back.
  entry.Attach(new KovTPSImpactedAnnotation(Annotation("Datum.A"), KovTPSImpactByGeometry));
  Annotation("Datum.A")->SetTTRSItems({KovVar<kovhost::TTRS>(TTRS("TTRS.1"))});
  ASSERT_EQ(entry->RestoreInitialTTRS(), S_OK);
  // Fatal, because the next line reads the first item and must not do so on an empty list.
  ASSERT_EQ(Annotation("Datum.A")->TTRSItems().size(), 1u);
  EXPECT_EQ(Annotation("Datum.A")->TTRSItems()[0].Get(), TTRS("TTRS.2"));
}

TEST_F(ConnectionEngineTest, AnRGEIsRetargetedInPlaceOrMadeAnew) {
  KovTPSImpactedTTRSAndRGEList list;
  // Three cases: an object with new geometry is changed in place, geometry without an object makes
  // a new RGE, and neither of them is an error.
  KovTPSImpactedTTRSAndRGE* inPlace =
      Element(list, RGE("RGE.2"), KovTPSImpactedTTRSAndRGE::RGEType, At("Bracket/Face.Bottom"));
  KovTPSImpactedTTRSAndRGE* added =
      Element(list, nullptr, KovTPSImpactedTTRSAndRGE::RGEType, RGE("RGE.1"));
  KovTPSImpactedTTRSAndRGE* empty = Element(list, nullptr, KovTPSImpactedTTRSAndRGE::RGEType);
  ASSERT_EQ(Update(inPlace), S_OK);
  EXPECT_EQ(RGE("RGE.2")->Geometry(), At("Bracket/Face.Bottom"));
  ASSERT_EQ(Update(added), S_OK);
  // The element was given RGE.1 as its geometry, and the new RGE points at that one's face, not at
  // RGE.1 itself. It takes the next free name, RGE.10.
  EXPECT_EQ(RGE("RGE.10")->Geometry(), At("Bracket/Face.Top")) << "an RGE stands for its geometry";
  // Taken after the two successful updates, so the comparison below covers the failing one alone.
  const std::string before = kovhost::DumpModel();
  EXPECT_EQ(Update(empty), E_FAIL) << "an RGE without geometry cannot be written";
  EXPECT_EQ(kovhost::DumpModel(), before);

  IUnknown* actual = nullptr;
  // After an update an element can say what it stands for now: the same RGE if it was changed in
  // place, the new one if one was made. Each answer carries a reference that has to be released.
  ASSERT_EQ(inPlace->GetActualAssociatedObject(&actual), S_OK);
  EXPECT_TRUE(KovComCmp(kovhost::AsObject(actual), RGE("RGE.2")));
  actual->Release();
  ASSERT_EQ(added->GetActualAssociatedObject(&actual), S_OK);
  EXPECT_TRUE(KovComCmp(kovhost::AsObject(actual), RGE("RGE.10")));
  actual->Release();
  // The failed update left this element with no object to stand for.
  EXPECT_EQ(empty->GetActualAssociatedObject(&actual), E_FAIL);
  // This element was updated without trouble above, so the null factory alone accounts for the
  // error.
  EXPECT_EQ(inPlace->UpdateModel(nullptr, rgeFactory, product, {}, 1), E_INVALIDARG);
}

TEST_F(ConnectionEngineTest, AReplacedTTRSIsANewObjectThatOnlyTheScopeTakes) {
  // A second annotation on "Hole Pattern", outside the scope of the change.
  kovhost::Annotation* other = kovhost::NewAnnotation(
      kovtest::ModelAt<kovhost::View>(std::string(kovtest::kBrokenLinksSet) + "/Front View.1"),
      "gdt", "Position.2", "KovTPSNonSemanticGDT");
  other->SetTTRSItems({KovVar<kovhost::TTRS>(TTRS("Hole Pattern"))});
  KovTPSImpactedTTRSAndRGEList list;
  // The type is a set of flags. ReplacedType is what makes the update build a new surface; with
  // TTRSType alone the existing one is kept.
  KovTPSImpactedTTRSAndRGE* pattern =
      Element(list, TTRS("Hole Pattern"),
              KovTPSImpactedTTRSAndRGE::TTRSType | KovTPSImpactedTTRSAndRGE::ReplacedType);
  // Takes three of the pattern's seven components. Each is updated before the pattern is, because
  // a parent is built from what its children stand for at that moment.
  for (int i = 3; i <= 5; ++i) {
    KovTPSImpactedTTRSAndRGE* component =
        Element(list, TTRS("TTRS." + std::to_string(i)), KovTPSImpactedTTRSAndRGE::TTRSType);
    component->SetUpdated(true);
    ASSERT_EQ(Update(component), S_OK);
    pattern->AddChildren(component);
  }
  // Only Position.1 is in scope, so it moves to the new surface, while Position.2 stays on "Hole
  // Pattern" although both used it before.
  ASSERT_EQ(Update(pattern, Impacted({"Position.1"})), S_OK);
  kovhost::TTRS* replacement = TTRS("TTRS.10");
  ASSERT_NE(replacement, nullptr);
  EXPECT_EQ(replacement->DumpDetails(), " type=6 components=[TTRS.3,TTRS.4,TTRS.5] multiple=1");
  EXPECT_EQ(Annotation("Position.1")->TTRSItems()[0].Get(), replacement);
  EXPECT_EQ(other->TTRSItems()[0].Get(), TTRS("Hole Pattern"));
  // The three chosen components went into the replacement, and the old surface still has all
  // seven.
  EXPECT_EQ(TTRS("Hole Pattern")->Components().size(), 7u) << "the old surface is untouched";
}

TEST_F(ConnectionEngineTest, AnUpdatedTTRSTakesTheObjectsItsChildrenStandForNow) {
  // Children come first, as a pass appends them; a parent updated before its child fails.
  KovTPSImpactedTTRSAndRGEList list;
  KovTPSImpactedTTRSAndRGE* rge =
      Element(list, nullptr, KovTPSImpactedTTRSAndRGE::RGEType, At("Bracket/Face.Left"));
  KovTPSImpactedTTRSAndRGE* component =
      Element(list, TTRS("TTRS.3"),
              KovTPSImpactedTTRSAndRGE::TTRSType | KovTPSImpactedTTRSAndRGE::ReplacedType);
  component->AddChildren(rge);
  // The list order does not protect against this: the child has not been updated, so the parent
  // has nothing to take. The same element succeeds in the loop below, so a failed update can be
  // tried again.
  EXPECT_EQ(Update(component), E_FAIL) << "its child stands for nothing yet";
  // The TTRS referencing it, as a pass makes it: by its object alone.
  auto* user = new KovTPSImpactedTTRSAndRGE(TTRS("Hole Pattern"), nullptr, nullptr, nullptr);
  list.Append(user);
  user->Release();
  user->AddChildren(component);
  // Added twice on purpose; the pattern must still end with seven components, not eight.
  user->AddChildren(component);
  // Going through the list in order, the first element makes RGE.10, the second makes TTRS.10 from
  // it, and the third puts TTRS.10 into "Hole Pattern" in place of TTRS.3.
  for (int i = 0; i < list.Size(); ++i) ASSERT_EQ(Update(list[i]), S_OK) << i;
  kovhost::TTRS* replacement = TTRS("TTRS.10");
  ASSERT_NE(replacement, nullptr);
  EXPECT_EQ(replacement->DumpDetails(), " type=6 components=[RGE.10]");
  // The pattern itself is changed, not replaced, as its element was not marked for replacement.
  // The new surface takes a place among the seven, and the count stays the same.
  EXPECT_EQ(TTRS("Hole Pattern")->Components().front().Get(), replacement);
  EXPECT_EQ(TTRS("Hole Pattern")->Components().size(), 7u);
}

TEST_F(ConnectionEngineTest, AFailureIsScriptedPerElementAndWritesNothing) {
  KovTPSImpactedTTRSAndRGEList list;
  KovTPSImpactedTTRSAndRGE* failing =
      Element(list, RGE("RGE.2"), KovTPSImpactedTTRSAndRGE::RGEType, At("Bracket/Face.Bottom"));
  KovTPSImpactedTTRSAndRGE* other =
      Element(list, RGE("RGE.7"), KovTPSImpactedTTRSAndRGE::RGEType, At("Bracket/Face.Left"));
  // The scripted answer is tied to one object, so the update of RGE.7 through the same method runs
  // as usual.
  Script()
      .Answer("KovTPSImpactedTTRSAndRGE::UpdateModel")
      .On(static_cast<kovhost::ModelObject*>(RGE("RGE.2")))
      .Status(E_FAIL);
  EXPECT_EQ(Update(failing), E_FAIL);
  // Still broken, so the scripted failure came back before the new geometry was written.
  EXPECT_TRUE(RGE("RGE.2")->IsBroken());
  EXPECT_EQ(Update(other), S_OK);
  EXPECT_EQ(RGE("RGE.7")->Geometry(), At("Bracket/Face.Left"));
  // The failing call is in the journal too, with its arguments; the empty brackets are the list of
  // impacted annotations. The star accepts whatever arguments the second call had.
  EXPECT_TRUE(Journal().HasSubsequence(
      {"RGE.2: KovTPSImpactedTTRSAndRGE::UpdateModel(TTRSFactory#1, RGEFactory#1, Bracket, (), 1)",
       "RGE.7: KovTPSImpactedTTRSAndRGE::UpdateModel(*)"}));
}

TEST_F(ConnectionEngineTest, AListFindsItsFirstElementByObjectOrNodeAsTheirKeysChange) {
  KovTPSImpactedTTRSAndRGEList list;
  KovVar<KovGraphNode> node;
  node.Attach(new KovGraphNode());
  KovTPSImpactedTTRSAndRGE* first = Element(list, TTRS("TTRS.1"), 2);
  // Has the same object as the first, so the search has two candidates and must return the one
  // added earlier.
  KovTPSImpactedTTRSAndRGE* second = Element(list, TTRS("TTRS.1"), 2);
  EXPECT_EQ(utility.SearchImpactedTTRSOrRGE(list, TTRS("TTRS.1")), first);
  // Changes the element's keys while it is in the list. The search must forget the old object at
  // once, which leaves the second element as the answer for TTRS.1, and find the first by its new
  // object and by its node.
  first->SetObjects(TTRS("TTRS.2"), nullptr, nullptr, node);
  EXPECT_EQ(utility.SearchImpactedTTRSOrRGE(list, TTRS("TTRS.1")), second);
  EXPECT_EQ(utility.SearchImpactedTTRSOrRGE(list, TTRS("TTRS.2")), first);
  EXPECT_EQ(utility.SearchImpactedTTRSOrRGE(list, node), first);
  EXPECT_EQ(utility.SearchImpactedTTRSOrRGE(list, TTRS("TTRS.3")), nullptr);
  // The list held the only references to its elements, so neither pointer may be used after this.
  list.RemoveAll();
  EXPECT_EQ(list.Size(), 0);
  EXPECT_EQ(utility.SearchImpactedTTRSOrRGE(list, node), nullptr);
  node->Destroy(0);
  // Destroy has already ended the node, so the handle must drop its pointer without releasing it
  // again.
  node.Detach();
}

TEST_F(ConnectionEngineTest, WhatTheElementsWriteIsUndoneWithTheirTransaction) {
  const std::string before = kovhost::DumpModel();
  // Opened before the elements write, so that one undo takes back both the new RGE and the
  // replaced surface.
  unsigned int transaction = KovAfrNewTransaction("Connect");
  {
    // The inner block ends the list and its elements before the commit, so the undo has to work
    // without them.
    KovTPSImpactedTTRSAndRGEList list;
    KovTPSImpactedTTRSAndRGE* rge =
        Element(list, nullptr, KovTPSImpactedTTRSAndRGE::RGEType, At("Bracket/Face.Left"));
    KovTPSImpactedTTRSAndRGE* ttrs =
        Element(list, TTRS("TTRS.2"),
                KovTPSImpactedTTRSAndRGE::TTRSType | KovTPSImpactedTTRSAndRGE::ReplacedType);
    ttrs->AddChildren(rge);
    ASSERT_EQ(Update(rge), S_OK);
    ASSERT_EQ(Update(ttrs, Impacted({"Datum.A"})), S_OK);
  }
  KovAfrCommitTransaction(transaction);
  // Without this check the test would also pass if the updates had written nothing.
  EXPECT_NE(kovhost::DumpModel(), before);
  KovAfrExecuteUndo(1);
  EXPECT_EQ(kovhost::DumpModel(), before);
}

// The users of a TTRS are kept by the TTRS itself; the walk of the model's annotations is the
// oracle at every step, through changes of surfaces, removals, their undo and an annotation
// made and dropped outside the model.
TEST_F(ConnectionEngineTest, TheAnnotationsUsingATTRSAreThoseTheModelWalkFinds) {
  auto walked = [](kovhost::TTRS* ttrs) {
    std::vector<std::string> names;
    for (kovhost::Annotation* annotation : kovhost::ModelAnnotations())
      for (const KovVar<kovhost::TTRS>& used : annotation->TTRSItems())
        if (used.Get() == ttrs) {
          names.push_back(annotation->Name());
          // An annotation counts once, even if it uses the surface several times.
          break;
        }
    return names;
  };
  // Asks the surface for its users instead of walking the model. The results are compared as
  // ordered lists, so both ways must also agree on the order.
  auto using_ = [](kovhost::TTRS* ttrs) {
    std::vector<std::string> names;
    for (kovhost::Annotation* annotation : kovhost::AnnotationsUsing(ttrs))
      names.push_back(annotation->Name());
    return names;
  };
  kovhost::TTRS* datumSurface = TTRS("TTRS.2");
  kovhost::TTRS* pattern = TTRS("Hole Pattern");
  kovhost::Annotation* datum = Annotation("Datum.A");
  kovhost::Annotation* position = Annotation("Position.1");
  // Taken while the datum is still in its view, because the removal step needs the view.
  kovhost::ModelObject* view = datum->Owner();
  ASSERT_NE(view, nullptr);
  struct Step {
    const char* what;
    std::function<void()> run;
    std::vector<std::string> onDatumSurface, onPattern;
  };
  const std::vector<KovVar<kovhost::TTRS>> both{KovVar<kovhost::TTRS>(datumSurface),
                                                KovVar<kovhost::TTRS>(pattern)};
  // The steps build on each other and cannot be reordered. Two transactions are committed, first
  // the surfaces and then the removal, so the first undo brings back the datum and the second the
  // position's own surfaces.
  const std::vector<Step> steps{
      {"the fixture", [] {}, {"Datum.A"}, {"Position.1"}},
      {"the position takes the datum's surface too",
       [&] {
         unsigned int t = KovAfrNewTransaction("Surfaces");
         position->SetTTRSItems(both);
         KovAfrCommitTransaction(t);
       },
       {"Datum.A", "Position.1"},
       {"Position.1"}},
      {"the datum leaves its view",
       [&] {
         unsigned int t = KovAfrNewTransaction("Remove");
         // The datum keeps its surface but is no longer in the model, so it must drop out of the
         // users until the undo.
         view->RemoveChild(datum);
         KovAfrCommitTransaction(t);
       },
       {"Position.1"},
       {"Position.1"}},
      {"undo brings the datum back",
       [] { KovAfrExecuteUndo(1); },
       {"Datum.A", "Position.1"},
       {"Position.1"}},
      {"undo gives the position its own surfaces",
       [] { KovAfrExecuteUndo(1); },
       {"Datum.A"},
       {"Position.1"}},
      {"an annotation outside the model uses the pattern and is dropped",
       [&] {
         // Lives only inside this step, so it is already gone when the checks after the step run.
         KovVar<kovhost::Annotation> outside;
         outside.Attach(new kovhost::Annotation("datum", "Outside", "KovTPSTestAnnotation"));
         outside->SetTTRSItems({KovVar<kovhost::TTRS>(pattern)});
         // The surface's own record counts the annotation outside the model too: Position.1 and
         // this one make two.
         EXPECT_EQ(pattern->AnnotationUsers().size(), 2u);
       },
       {"Datum.A"},
       {"Position.1"}},
  };
  for (const Step& step : steps) {
    step.run();
    EXPECT_EQ(using_(datumSurface), step.onDatumSurface) << step.what;
    EXPECT_EQ(using_(pattern), step.onPattern) << step.what;
    EXPECT_EQ(using_(datumSurface), walked(datumSurface)) << step.what;
    EXPECT_EQ(using_(pattern), walked(pattern)) << step.what;
  }
  // Back to Position.1 alone. The checks in the loop compare annotations of the model, so this
  // count is what shows that nothing of the dropped one remains.
  EXPECT_EQ(pattern->AnnotationUsers().size(), 1u) << "the dropped annotation left the index";
}

}  // namespace
