// The NOA instantiation from a stored reference: the usage the catalog is offered, the instance
// made on a pick (its 2D a copy of the reference's, its leader from the new anchor where the
// reference has one, at the anchor when associative and at the position otherwise, none of it
// on a picked annotation), OK one undo step, Cancel nothing; from the dictionary nothing at all.
#include <gtest/gtest.h>

#include <string>

#include "KovITPSAnnotationKinds.h"
#include "KovModelKeys.h"
#include "KovTPSCmdNoaInstantiation.h"
#include "NoaTestSupport.h"
#include "PLMICatalogUsage.h"

namespace {

using noatest::NoaTest;

class NoaInstantiation : public NoaTest {
 protected:
  // The catalog's use of the reference: 0 and the command started.
  void Instantiate(kovhost::ModelObject* reference) {
    KovVar<PLMICatalogUsage> usage(Unknown(reference));
    ASSERT_TRUE(usage);
    int notHandled = 1;
    designer.construct([&]() -> KovCommand* {
      EXPECT_EQ(usage->Instantiate("KovPyxInstantiateNoaStr", nullptr, notHandled), S_OK);
      return nullptr;
    });
    kovhost::RunLoop();
    EXPECT_EQ(notHandled, 0);
    ASSERT_NE(dynamic_cast<KovTPSCmdNoaInstantiation*>(designer.activeCommand()), nullptr);
  }
};

TEST_F(NoaInstantiation, TheUsageOfferedIsTheInstantiation) {
  KovVar<PLMICatalogUsage> usage(Unknown(Reference()));
  ASSERT_TRUE(usage);
  KovListValKovString usages;
  KovListValKovUnicodeString descriptions;
  EXPECT_EQ(usage->GetUsages(usages, descriptions), S_OK);
  ASSERT_EQ(usages.Size(), 1);
  EXPECT_EQ(std::string(usages[1].CastToCharPtr()), "KovPyxInstantiateNoaStr");
  EXPECT_EQ(std::string(descriptions[1].ConvertToChar()),
            "KovTPSMsgInstantiate:InstantiationMessage");
  KovVar<PLMICatalogIntegration> integration(Unknown(Reference()));
  EXPECT_TRUE(integration);
}

// An object that is no NOA is not instantiated: 0x80004005 and nothing started.
TEST_F(NoaInstantiation, OnlyANoaIsInstantiated) {
  KovVar<PLMICatalogUsage> usage(Unknown(Reference()));
  ASSERT_TRUE(usage);
  Script().RemoveInterface(Unknown(Reference()), IID_KovITPSNoa);
  int notHandled = 1;
  EXPECT_EQ(usage->Instantiate("KovPyxInstantiateNoaStr", nullptr, notHandled), E_FAIL);
  EXPECT_EQ(notHandled, 1);
  kovhost::RunLoop();
  EXPECT_EQ(designer.activeCommand(), nullptr);
  Script().RestoreInterface(Unknown(Reference()), IID_KovITPSNoa);
}

struct InstanceCase {
  const char* what;
  bool referenceLeader;  // the reference keeps its leader
  bool associative;
  const char* pick;
  size_t leaders;  // of the instance's 2D
  double x, y;     // where the instance's 2D ends up
};

TEST_F(NoaInstantiation, TheInstanceCopiesTheReferenceAndIsPlacedByItsAttachment) {
  const InstanceCase cases[] = {
      {"with a leader, not associative", true, false, "Bracket/Face.Top", 2, 70.0, 30.0},
      {"without leader", false, false, "Bracket/Face.Top", 0, 70.0, 30.0},
      {"associative: at the anchor", true, true, "Bracket/Face.Top", 2, 50.0, 30.0},
      {"on an annotation: no leader of its own, not placed", true, false,
       "Bracket/Annotation Set.1/Front View.1/NOA.1", 1, -1.0, -1.0},
  };
  for (const InstanceCase& c : cases) {
    SCOPED_TRACE(c.what);
    kovhost::Annotation* reference = Reference();
    kovhost::DraftingLeader* leader = reference->Drafting()->Leaders().empty()
                                          ? nullptr
                                          : reference->Drafting()->Leaders().front();
    if (!c.referenceLeader && leader) reference->Drafting()->RemoveChild(leader);
    if (c.associative) reference->SetProperty(kovhost::keys::NoaAssociative, true);
    const std::string before = Dump();
    Instantiate(reference);
    ASSERT_TRUE(designer.pick(c.pick));
    kovhost::Annotation* instance = Made();
    ASSERT_NE(instance, nullptr);
    EXPECT_FALSE(instance->Bool(kovhost::keys::NoaReference, true));
    EXPECT_EQ(instance->Text(kovhost::keys::NoaInstanceOf), "NOA.1");
    EXPECT_EQ(instance->Text(kovhost::keys::NoaType), "Surface finish");
    ASSERT_NE(instance->FindChild("Ditto of Detail.2"), nullptr);
    // An instance shows no representation frame.
    EXPECT_EQ(Widget("KovTPSNoaWnd/GlobalFrame/RepFrame/RepFrameTextRbt"), nullptr);
    EXPECT_EQ(Widget(std::string(noatest::kDef) + "DefFrameNoaEdt")->GetSensitivity(),
              KovDlgDisable);
    ASSERT_EQ(Ui("KovTPSNoaWnd ok"), "");
    kovhost::RunLoop();
    EXPECT_EQ(designer.activeCommand(), nullptr);
    EXPECT_EQ(instance->Drafting()->Leaders().size(), c.leaders);
    if (c.x >= 0) {
      double x = 0, y = 0;
      instance->Drafting()->Host_GetPosition(x, y);
      EXPECT_DOUBLE_EQ(x, c.x);
      EXPECT_DOUBLE_EQ(y, c.y);
    }
    const std::string after = Dump();
    ASSERT_TRUE(designer.undo());
    EXPECT_EQ(Dump(), before);
    ASSERT_TRUE(designer.redo());
    // Also made on an annotation, where the copy's own position is moved by the placement.
    EXPECT_EQ(Dump(), after);
    ASSERT_TRUE(designer.undo());
    reference->RemoveProperty(kovhost::keys::NoaAssociative);
    if (!c.referenceLeader) reference->Drafting()->AddLeader(50.0, 30.0);
  }
}

TEST_F(NoaInstantiation, CancelAndTheDictionaryMakeNothing) {
  const std::string before = Dump();
  Instantiate(Reference());
  ASSERT_TRUE(designer.pick("Bracket/Face.Top"));
  ASSERT_EQ(Ui("KovTPSNoaWnd cancel"), "");
  kovhost::RunLoop();
  EXPECT_EQ(Dump(), before);
  designer.start("KovTPSCmdNoaInstantiation");
  designer.pick("Bracket/Face.Top");
  kovhost::RunLoop();
  EXPECT_EQ(Dump(), before);
  EXPECT_EQ(Widget("KovTPSNoaWnd"), nullptr);
}

}  // namespace
