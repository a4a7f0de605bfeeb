// Links that really break: the broken-links fixture, the designer's delete and its undo, the
// components of toleranced surfaces and their users, and the services that answer over them
// (TTRS services, context services, the factories, aliases).
#include <gtest/gtest.h>

#include "KovBrokenLinks.h"
#include "KovDesigner.h"
#include "KovFrmEditor.h"
#include "KovHostLoop.h"
#include "KovIAlias.h"
#include "KovITPSContextServices.h"
#include "KovITPSTTRSServices.h"
#include "KovITTRSFactory.h"
#include "KovInstantiateComponent.h"
#include "KovModelDump.h"
#include "KovModelKeys.h"
#include "KovSO.h"
#include "KovTPSLists.h"
#include "KovTransactionLog.h"
#include "KovUndo.h"

namespace {

using kovtest::BrokenLinksTest;
using kovtest::ModelAt;

// The names of a list's objects, in order.
std::vector<std::string> Names(KovIUnknownList* list) {
  // A null list gives no names. An item that is null or not a ModelObject still takes a place as
  // "?", so the positions in the result match those in the list.
  std::vector<std::string> names;
  int count = 0;
  if (list) list->GetCount(&count);
  for (int i = 0; i < count; ++i) {
    IUnknown* item = nullptr;
    list->GetItem(i, &item);
    auto* object = dynamic_cast<kovhost::ModelObject*>(item);
    names.push_back(object ? object->Name() : "?");
    // The name is copied into the vector first, so the reference GetItem handed out can be given
    // back here.
    if (item) item->Release();
  }
  return names;
}

// The HRESULT is dropped, so callers see a failure only through the pointer they get back and
// should test it before use.
template <class I>
KovVar<I> Component(KovTPSComponent number) {
  KovVar<I> service;
  KovTPSInstantiateComponent(number, I::ClassId(), reinterpret_cast<void**>(service.Out()));
  return service;
}

// The geometry an RGE reaches through its interface, by name ("" when the link is broken).
std::string Reached(kovhost::RGE* rge) {
  // Starts from a non-null value so that a GetGeometry that fails without clearing its output
  // doesn't pass for one that does.
  KovBaseUnknown* geometry = reinterpret_cast<KovBaseUnknown*>(1);
  HRESULT hr = static_cast<KovIRGE*>(rge)->GetGeometry(&geometry);
  // Checked both ways: a failure must leave null, and a success must hand out an object.
  EXPECT_EQ(FAILED(hr), geometry == nullptr) << rge->Name();
  auto* object = dynamic_cast<kovhost::ModelObject*>(geometry);
  std::string name = object ? object->Name() : "";
  if (geometry) geometry->Release();
  return name;
}

TEST_F(BrokenLinksTest, TheRGEsOfTheDeletedGeometryReachNothing) {
  // RGE.2, RGE.7, RGE.8 and RGE.9 are the broken links; the other five still reach their geometry.
  const std::pair<const char*, const char*> rges[] = {
      {"RGE.1", "Face.Top"}, {"RGE.2", ""},       {"RGE.3", "Hole.1"},
      {"RGE.4", "Hole.2"},   {"RGE.5", "Hole.3"}, {"RGE.6", "Hole.4"},
      {"RGE.7", ""},         {"RGE.8", ""},       {"RGE.9", ""}};
  for (auto& [name, geometry] : rges) {
    // Stops the test here, because Reached dereferences the pointer it is given.
    ASSERT_NE(RGE(name), nullptr) << name;
    EXPECT_EQ(Reached(RGE(name)), geometry) << name;
  }
  for (const char* gone : {"Face.Pocket", "Hole.5", "Hole.6", "Hole.7"})
    EXPECT_FALSE(kovhost::Model::Current().Lookup(std::string("Bracket/") + gone).Found()) << gone;
  // The annotation still names its datum although some of the links in the model are broken.
  EXPECT_EQ(Annotation("Position.1")->Text(kovhost::keys::DatumReferences), "Datum.A");
}

TEST_F(BrokenLinksTest, DeletedGeometryBreaksItsLinksUntilUndoAndAgainOnRedo) {
  kovhost::Designer designer;
  // The dump is the whole model as text, so comparing it after the undo also catches side effects
  // outside RGE.1.
  const std::string before = kovhost::DumpModel();
  ASSERT_TRUE(designer.deleteGeometry("Bracket/Face.Top"));
  EXPECT_EQ(Reached(RGE("RGE.1")), "");
  // The delete is a single document step, which is why one undo is enough to bring the face back.
  EXPECT_EQ(kovhost::TransactionLog::Current().DocumentSteps(), std::vector<std::string>{"Delete"});
  EXPECT_NE(kovhost::DumpModel().find("rge \"RGE.1\" geometry=none"), std::string::npos);
  ASSERT_TRUE(designer.undo());
  EXPECT_EQ(Reached(RGE("RGE.1")), "Face.Top");
  EXPECT_EQ(kovhost::DumpModel(), before);
  ASSERT_TRUE(designer.redo());
  EXPECT_EQ(Reached(RGE("RGE.1")), "");
}

TEST_F(BrokenLinksTest, OnlyGeometryOfAPartIsDeleted) {
  kovhost::Designer designer;
  const std::string before = kovhost::DumpModel();
  // One path of each kind that must be refused: the part, the annotation set, a text in a view, an
  // RGE and a TTRS.
  for (const char* path :
       {"Bracket", "Bracket/Annotation Set.1", "Bracket/Annotation Set.1/Front View.1/Text.1",
        "Bracket/Annotation Set.1/RGE.1", "Bracket/Annotation Set.1/Hole Pattern"}) {
    EXPECT_FALSE(designer.deleteGeometry(path)) << path;
    // Compared after each path, so a refusal that still changed something is reported with the
    // path that caused it.
    EXPECT_EQ(kovhost::DumpModel(), before) << path;
  }
  // A refused delete must not leave an empty step behind, or the next undo would appear to do
  // nothing.
  EXPECT_TRUE(kovhost::TransactionLog::Current().DocumentSteps().empty());
  // Below a face, its axis is geometry too.
  EXPECT_TRUE(designer.deleteGeometry("Bracket/Hole.1/Axis.1"));
  EXPECT_FALSE(kovhost::Model::Current().Lookup("Bracket/Hole.1/Axis.1").Found());
}

TEST_F(BrokenLinksTest, ComponentsKnowTheTTRSUsingThem) {
  kovhost::TTRS* pattern = TTRS("Hole Pattern");
  KovVar<KovIUnknownList> components;
  ASSERT_EQ(static_cast<KovITTRS*>(pattern)->GetRGEList(components.Out()), S_OK);
  int count = 0;
  components->GetCount(&count);
  // The loop below asks for exactly seven items, so a wrong count ends the test first.
  ASSERT_EQ(count, 7);
  for (int i = 0; i < 7; ++i) {
    IUnknown* item = nullptr;
    components->GetItem(i, &item);
    // The components come in order from TTRS.3: index 0 is TTRS.3 and index 6 is TTRS.9.
    EXPECT_TRUE(
        KovComCmp(dynamic_cast<KovBaseUnknown*>(item), TTRS("TTRS." + std::to_string(i + 3))))
        << i;
    if (item) item->Release();
  }
  // A TTRS made of other TTRSs is multiple; TTRS.3, which is one of its components, is not.
  EXPECT_EQ(static_cast<KovITTRS*>(pattern)->IsMultiple(), 1);
  EXPECT_EQ(static_cast<KovITTRS*>(TTRS("TTRS.3"))->IsMultiple(), 0);
  KovVar<KovITTRS> parent;
  ASSERT_EQ(static_cast<KovITTRS*>(TTRS("TTRS.3"))->GetParentTTRS(parent.Out()), S_OK);
  EXPECT_TRUE(KovComCmp(parent, pattern));
  // The pattern is at the top and has no parent. The variable held the pattern from the call
  // before, so the null check shows that the failed call leaves no old result in it.
  EXPECT_EQ(static_cast<KovITTRS*>(pattern)->GetParentTTRS(parent.Out()), E_FAIL);
  EXPECT_EQ(parent.Get(), nullptr);

  // Taking a component away is recorded, its user with it.
  unsigned int transaction = KovAfrNewTransaction("Edit");
  // Emptying the component list must also remove the pattern from the users of each former
  // component, as TTRS.3 shows below.
  pattern->SetComponents({});
  KovAfrCommitTransaction(transaction);
  EXPECT_TRUE(TTRS("TTRS.3")->Users().empty());
  KovAfrExecuteUndo(1);
  // The size is asserted first because front() on an empty vector is undefined.
  ASSERT_EQ(TTRS("TTRS.3")->Users().size(), 1u);
  EXPECT_EQ(TTRS("TTRS.3")->Users().front(), pattern);
}

TEST_F(BrokenLinksTest, TheTTRSServicesListRGEsUsersAndTheRGEsOfAnElement) {
  KovVar<KovITPSTTRSServices> services =
      Component<KovITPSTTRSServices>(KovTPSComponent_TTRSServices);
  ASSERT_TRUE(services);
  KovVar<KovIUnknownList> list;
  std::size_t mark = Journal().Mark();
  // Mode 3 goes down through the component TTRSs and collects their RGEs in component order. RGE.7
  // to RGE.9 are listed although their geometry is gone.
  ASSERT_EQ(services->GetRGEsOfTTRS(TTRS("Hole Pattern"), 3, list.Out(), 0), S_OK);
  EXPECT_EQ(Names(list), (std::vector<std::string>{"RGE.3", "RGE.4", "RGE.5", "RGE.6", "RGE.7",
                                                   "RGE.8", "RGE.9"}));
  ASSERT_EQ(services->GetRGEsOfTTRS(TTRS("Hole Pattern"), 1, list.Out(), 0), S_OK);
  EXPECT_TRUE(Names(list).empty()) << "mode 1: its own RGE components only";
  std::string why;
  // The journal must hold both calls in this order, with the output argument written as "*".
  EXPECT_TRUE(
      Journal().HasSubsequence({"KovITPSTTRSServices::GetRGEsOfTTRS(Hole Pattern, 3, *, 0)",
                                "KovITPSTTRSServices::GetRGEsOfTTRS(Hole Pattern, 1, *, 0)"},
                               {"GetRGEsOfTTRS"}, &why))
      << why << " since line " << mark;

  KovVar<KovITPSList> users;
  ASSERT_EQ(services->GetTTRSUsers(TTRS("Hole Pattern"), users.Out(), 0), S_OK);
  int count = 0;
  users->GetCount(&count);
  ASSERT_EQ(count, 1);
  KovVar<KovITPS> user;
  users->GetItem(0, user.Out());
  EXPECT_TRUE(KovComCmp(user, Annotation("Position.1")));
  // TTRS.3 is reached by Position.1 only through the pattern, and only direct use counts.
  ASSERT_EQ(services->GetTTRSUsers(TTRS("TTRS.3"), users.Out(), 0), S_OK);
  users->GetCount(&count);
  EXPECT_EQ(count, 0) << "a component of a used TTRS is not used itself";

  struct Case {
    KovBaseUnknown* element;
    std::vector<std::string> rges;
  };
  // An RGE gives itself, a TTRS gives its RGE, and geometry gives the RGE linked to it. Face.Left
  // has none, which is an empty list with S_OK and not an error.
  const Case cases[] = {
      {RGE("RGE.4"), {"RGE.4"}},
      {TTRS("TTRS.5"), {"RGE.5"}},
      {ModelAt<kovhost::ModelObject>("Bracket/Face.Top"), {"RGE.1"}},
      {ModelAt<kovhost::ModelObject>("Bracket/Face.Left"), {}},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(services->GetRGEsOfElement(c.element, list.Out()), S_OK);
    EXPECT_EQ(Names(list), c.rges);
  }
}

TEST_F(BrokenLinksTest, AnObjectsAliasIsItsNameAndSettingItIsRecorded) {
  KovIAlias_var alias(static_cast<kovhost::ModelObject*>(TTRS("TTRS.1")));
  ASSERT_TRUE(alias);
  EXPECT_EQ(alias->GetAlias(), KovUnicodeString("TTRS.1"));
  unsigned int transaction = KovAfrNewTransaction("Rename");
  // Setting the alias renames the object itself, so lookups by name and by path both find it under
  // the new name.
  alias->SetAlias(KovUnicodeString("Top face"));
  KovAfrCommitTransaction(transaction);
  EXPECT_EQ(TTRS("Top face"), ModelAt<kovhost::TTRS>("Bracket/Annotation Set.1/Top face"));
  // Needed beside the comparison above, which would also hold if both lookups returned null.
  EXPECT_NE(TTRS("Top face"), nullptr);
  KovAfrExecuteUndo(1);
  EXPECT_NE(TTRS("TTRS.1"), nullptr);
}

TEST_F(BrokenLinksTest, TheContextServicesHighlightWhatTheSurfacesReach) {
  KovVar<KovITPSContextServices> context =
      Component<KovITPSContextServices>(KovTPSComponent_ContextServices);
  ASSERT_TRUE(context);
  KovFrmEditor* editor = KovFrmEditor::GetCurrentEditor();
  ASSERT_EQ(context->HighlightTTRSGeometry(TTRS("Hole Pattern"), editor), S_OK);
  KovHSO* hso = editor->GetHSO();
  // The pattern has seven RGEs, but RGE.7 to RGE.9 reach nothing and add nothing, so 7 - 3 = 4
  // objects are highlighted.
  ASSERT_EQ(hso->GetSize(), 4) << "the four holes that are still there";
  for (int i = 0; i < 4; ++i)
    EXPECT_TRUE(KovComCmp((*hso)[i],
                          ModelAt<kovhost::ModelObject>("Bracket/Hole." + std::to_string(i + 1))));
  // A broken link gives S_FALSE, and the four objects highlighted before stay in the set.
  EXPECT_EQ(context->HighlightRGEGeometry(RGE("RGE.2"), editor), S_FALSE);
  EXPECT_EQ(hso->GetSize(), 4);

  KovVar<KovPathElement> path;
  ASSERT_EQ(
      context->GetElementPath(ModelAt<kovhost::ModelObject>("Bracket/Hole.1/Axis.1"), path.Out()),
      S_OK);
  EXPECT_EQ(path->Describe(), "Bracket/Hole.1/Axis.1");
}

TEST_F(BrokenLinksTest, TheFactoriesMakeIntoTheProductsSetAsRecordedChanges) {
  KovVar<KovITPSContextServices> context =
      Component<KovITPSContextServices>(KovTPSComponent_ContextServices);
  KovVar<KovITTRSFactory> ttrsFactory;
  KovVar<KovIRGEFactory> rgeFactory;
  KovBaseUnknown_var product;
  int flag = 1;
  ASSERT_EQ(context->GetTTRSFactory(KovFrmEditor::GetCurrentEditor(), 0, ttrsFactory.Out(),
                                    rgeFactory.Out(), product.Out(), flag),
            S_OK);
  ASSERT_TRUE(ttrsFactory && rgeFactory);
  EXPECT_TRUE(KovComCmp(product, ModelAt<kovhost::ModelObject>("Bracket")));
  EXPECT_EQ(flag, 1);

  const std::string before = kovhost::DumpModel();
  // All the factory calls up to the commit share one transaction, so the single undo at the end
  // takes back the new RGE, the new TTRS and the relinked RGE.2 together.
  unsigned int transaction = KovAfrNewTransaction("Connect");
  KovVar<KovIRGE> rge;
  ASSERT_EQ(rgeFactory->CreateRGE(ModelAt<kovhost::ModelObject>("Bracket/Face.Left"), rge.Out()),
            S_OK);
  KovVar<KovITTRS> ttrs;
  ASSERT_EQ(ttrsFactory->CreateTTRS(KovUnicodeString(), 2, ttrs.Out()), S_OK);
  KovListValKovBaseUnknown_var components;
  components.Append(KovBaseUnknown_var(rge.Get()));
  ASSERT_EQ(ttrsFactory->SetComponents(ttrs, components), S_OK);
  // A broken RGE can be given new geometry; RGE.2 reached nothing until this call.
  ASSERT_EQ(
      rgeFactory->SetGeometry(RGE("RGE.2"), ModelAt<kovhost::ModelObject>("Bracket/Face.Bottom")),
      S_OK);
  KovAfrCommitTransaction(transaction);
  // The new objects are found under the number 10, after the existing RGE.9 and TTRS.9.
  EXPECT_EQ(TTRS("TTRS.10"), kovhost::AsObject(ttrs.Get()));
  EXPECT_EQ(RGE("RGE.10"), kovhost::AsObject(rge.Get()));
  EXPECT_EQ(Reached(RGE("RGE.10")), "Face.Left");
  EXPECT_EQ(Reached(RGE("RGE.2")), "Face.Bottom");
  EXPECT_EQ(TTRS("TTRS.10")->DumpDetails(), " type=2 components=[RGE.10]");
  // This call comes after the commit, so it must change nothing: the undo below takes back one
  // step, and the dump must then equal the first one.
  EXPECT_EQ(ttrsFactory->SetComponents(ttrs, KovListValKovBaseUnknown_var{product}), E_INVALIDARG)
      << "a part is no component";
  KovAfrExecuteUndo(1);
  EXPECT_EQ(kovhost::DumpModel(), before);
}

}  // namespace
