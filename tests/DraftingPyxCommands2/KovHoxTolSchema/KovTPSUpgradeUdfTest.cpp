// The user-feature upgrade on the schema fixture's rib and boss: the faces numbered across the
// elements and stamped with one identifier in one undo step, the status the elements' answers
// make (the identifier found earlier kept, the last one handed back used), partial and failed
// writes, a user feature without interface or elements, and the report's key and style.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KovDesigner.h"
#include "KovDlgNotify.h"
#include "KovFixtures.h"
#include "KovFrmEditor.h"
#include "KovHostLoop.h"
#include "KovIUdfFeature.h"
#include "KovModel.h"
#include "KovModelKeys.h"
#include "KovSO.h"
#include "KovSchemaFixture.h"
#include "KovSchemaModel.h"
#include "KovTransactionLog.h"

namespace kovtpsupgradeudftest {

constexpr char kRib[] = "Boss Template/Rib";
constexpr char kNew[] = "Pyx{3F2504E0-4F89-41D3-9A0C-000000000001}";
const char* const kRibFaces[] = {"Rib Body.1/Face.Top", "Rib Body.1/Face.Side",
                                 "Rib Web.1/Face.Front", "Rib Web.1/Face.Round"};
constexpr unsigned long kSuccess = 0x8000000, kNothing = 0x4000000, kError = 0x10000000;

class UpgradeUdfTest : public kovtest::SchemaCommandTest {
 protected:
  static kovhost::ModelObject* RibFace(int i) { return At(std::string(kRib) + "/" + kRibFaces[i]); }
  // The rib made whole: its last face made by its own element.
  static void MakeRibComplete() { RibFace(3)->RemoveProperty(kovhost::keys::MadeBy); }
  kovhost::ShownNotice Upgrade(const std::string& path = kRib) {
    const std::size_t before = kovhost::ShownNotices().size();
    designer.start("KovTPSUpgradeUdf");
    EXPECT_TRUE(designer.pick(path));
    kovhost::RunLoop();
    EXPECT_EQ(designer.activeCommand(), nullptr) << "the command ends after its one action";
    const auto notices = kovhost::ShownNotices();
    EXPECT_EQ(notices.size(), before + 1) << "one report";
    return notices.size() > before ? notices.back() : kovhost::ShownNotice{};
  }
  // Each face's identifier and number, "-" for none.
  static std::vector<std::string> Stamps() {
    std::vector<std::string> stamps;
    for (int i = 0; i < 4; ++i) {
      kovhost::ModelObject* face = RibFace(i);
      stamps.push_back(face->Has(kovhost::keys::PyxAttribute)
                           ? face->Text(kovhost::keys::PyxAttribute) + "#" +
                                 std::to_string(face->Integer(kovhost::keys::PyxFaceNumber))
                           : "-");
    }
    return stamps;
  }
  static std::vector<std::string> All(const std::string& identifier) {
    std::vector<std::string> stamps;
    for (int i = 0; i < 4; ++i) stamps.push_back(identifier + "#" + std::to_string(i));
    return stamps;
  }
  static std::vector<std::string> Selected() {
    std::vector<std::string> names;
    KovCSO* cso = KovFrmEditor::GetCurrentEditor()->GetCSO();
    for (int i = 0; i < cso->GetSize(); ++i)
      if (auto* path = dynamic_cast<KovPathElement*>((*cso)[i]))
        if (auto* leaf = dynamic_cast<kovhost::ModelObject*>(path->GetLeaf()))
          names.push_back(leaf->Name());
    return names;
  }
};

// Every face gets the new identifier, numbered across the elements in order, in one undo step;
// the face made outside the rib stays selected and its feature is named twice in the warning.
TEST_F(UpgradeUdfTest, EveryFaceIsStampedAcrossTheElementsInOneUndoStep) {
  const std::size_t steps = kovhost::TransactionLog::Current().DocumentSteps().size();
  const kovhost::ShownNotice notice = Upgrade();
  EXPECT_EQ(Stamps(), All(kNew));
  EXPECT_EQ(notice.name, "UpgradeUdfReport");
  EXPECT_EQ(notice.title, Key("KovTPSUpgradeUdf"));
  EXPECT_EQ(notice.style, kSuccess);
  EXPECT_EQ(notice.text, Key("UpgradeUdf_CreationSuccessful") +
                             Key("UpgradeUdf_UncompleteWarning[Fillet.1,Fillet.1]") +
                             Key("UpgradeUdf_uptoyou"));
  EXPECT_EQ(Selected(), std::vector<std::string>{"Face.Round"});
  EXPECT_EQ(kovhost::TransactionLog::Current().DocumentSteps().size(), steps + 1);
  // The instance answers what the rib's faces now carry.
  auto* instance = dynamic_cast<kovhost::UdfInstance*>(At("Base Plate/Rib.1"));
  ASSERT_NE(instance, nullptr);
  ASSERT_NE(instance->FaceNumbered(2), nullptr);
  EXPECT_EQ(instance->FaceNumbered(2)->Name(), "Face.Front");
  ASSERT_TRUE(designer.undo());
  EXPECT_EQ(Stamps(), std::vector<std::string>(4, "-"));
  ASSERT_TRUE(designer.redo());
  EXPECT_EQ(Stamps(), All(kNew));
}

// The status the elements' answers make: code 0 counts nothing to do, another code an update
// when an identifier is held (found for this element or an earlier one; the last handed back is
// used), a creation for code 1 without one, an invalid selection otherwise; the largest wins.
TEST_F(UpgradeUdfTest, TheElementsAnswersMakeTheStatusAndTheIdentifierUsed) {
  struct Answer {
    HRESULT code;
    const char* identifier;
  };
  struct Case {
    const char* what;
    Answer body, web;
    const char* key;
    unsigned long style;
    const char* written;  // the identifier written, or null
  };
  const Case cases[] = {
      {"both stamped", {S_OK, "PyxA"}, {S_OK, "PyxA"}, "UpgradeUdf_NothingToDo", kNothing, nullptr},
      {"neither stamped",
       {S_FALSE, nullptr},
       {S_FALSE, nullptr},
       "UpgradeUdf_CreationSuccessful",
       kSuccess,
       kNew},
      {"found on the first only",
       {S_FALSE, "PyxA"},
       {S_FALSE, nullptr},
       "UpgradeUdf_UpdateSuccessful",
       kSuccess,
       "PyxA"},
      {"first whole, second not",
       {S_OK, "PyxA"},
       {S_FALSE, nullptr},
       "UpgradeUdf_UpdateSuccessful",
       kSuccess,
       "PyxA"},
      {"the last one handed back",
       {S_FALSE, "PyxA"},
       {S_FALSE, "PyxB"},
       "UpgradeUdf_UpdateSuccessful",
       kSuccess,
       "PyxB"},
      {"another code, none held",
       {E_FAIL, nullptr},
       {S_OK, nullptr},
       "UpgradeUdf_InvalidSelection",
       kError,
       nullptr},
      {"invalid outranks an update",
       {E_FAIL, nullptr},
       {S_FALSE, "PyxA"},
       "UpgradeUdf_InvalidSelection",
       kError,
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    MakeRibComplete();
    // The latest answer is used first: the web's goes in first.
    for (const Answer& a : {c.web, c.body}) {
      auto* identifier = a.identifier ? new KovUnicodeString(a.identifier) : nullptr;
      Script()
          .Answer("KovITPSUdfSchemaServices::GetIdentifier")
          .Status(a.code)
          .Outputs(identifier)
          .Times(1);
    }
    const kovhost::ShownNotice notice = Upgrade();
    EXPECT_EQ(notice.text, Key(c.key));
    EXPECT_EQ(notice.style, c.style);
    EXPECT_EQ(Stamps(), c.written ? All(c.written) : std::vector<std::string>(4, "-"));
  }
}

// A second run numbers from 0 again: the rib's faces, one of them unstamped, are all written
// again with the identifier found.
TEST_F(UpgradeUdfTest, ASecondRunNumbersTheFacesFromZeroAgain) {
  MakeRibComplete();
  Upgrade();
  RibFace(2)->RemoveProperty(kovhost::keys::PyxAttribute);
  RibFace(0)->SetProperty(kovhost::keys::PyxFaceNumber, 7LL);
  const kovhost::ShownNotice notice = Upgrade();
  EXPECT_EQ(notice.text, Key("UpgradeUdf_UpdateSuccessful"));
  EXPECT_EQ(Stamps(), All(kNew));
  EXPECT_EQ(Journal().Count("getuuid(*"), 1) << "the identifier found is reused";
}

// Faces the host refuses: the status is partial whatever it was, the refused faces are selected
// and the rest is written; the report ends with the designer's part.
TEST_F(UpgradeUdfTest, RefusedFacesMakeThePartialStatusAndStaySelected) {
  for (bool update : {false, true}) {
    SCOPED_TRACE(update ? "after an update" : "after a creation");
    TearDown();
    SetUp();
    MakeRibComplete();
    if (update)
      for (int i = 0; i < 4; ++i)
        RibFace(i)->SetProperty(kovhost::keys::PyxAttribute, std::string(i == 3 ? "" : "PyxA"));
    RibFace(1)->SetProperty(kovhost::keys::AttributesRefused, true);
    const kovhost::ShownNotice notice = Upgrade();
    EXPECT_EQ(notice.text, Key("UpgradeUdf_UpdatePartial") + Key("UpgradeUdf_uptoyou"));
    EXPECT_EQ(notice.style, kSuccess);
    const std::string id = update ? "PyxA" : kNew;
    EXPECT_EQ(Stamps()[0], id + "#0");
    EXPECT_EQ(Stamps()[2], id + "#2") << "the numbers run on past a refused face";
    EXPECT_EQ(Selected(), std::vector<std::string>{"Face.Side"});
  }
}

// Nothing written at all, no user-feature interface, no elements (an empty list is none: no
// completeness check runs, so the report adds nothing to its internal error).
TEST_F(UpgradeUdfTest, NothingToStampReportsTheInternalError) {
  struct Case {
    const char* what;
    void (*setup)(kovhost::Script&, kovhost::ModelObject* rib);
  };
  const Case cases[] = {
      {"every element's writing fails",
       [](kovhost::Script& s, kovhost::ModelObject*) {
         s.Answer("KovMmrApplicativeAttributes::SetAttributesOnFaces").Status(E_FAIL);
       }},
      {"no user-edit interface",
       [](kovhost::Script& s, kovhost::ModelObject* rib) {
         s.RemoveInterface(rib, IID_KovIUdfFeatureUserEdit);
       }},
      {"an empty list of elements",
       [](kovhost::Script& s, kovhost::ModelObject*) {
         s.Answer("KovIUdfFeatureUserEdit::GetElements")
             .Status(S_OK)
             .Outputs(new KovListValKovBaseUnknown_var())
             .Times(1);
       }},
      {"no elements either way",
       [](kovhost::Script& s, kovhost::ModelObject*) {
         s.Answer("KovIUdfFeatureUserEdit::GetElements").Status(E_FAIL);
         s.Answer("KovIUdfFeatureUser::GetElements").Status(E_FAIL);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    MakeRibComplete();
    c.setup(Script(), At(kRib));
    const kovhost::ShownNotice notice = Upgrade();
    EXPECT_EQ(notice.text, Key("UpgradeUdf_InternalError"));
    EXPECT_EQ(notice.style, kError);
    EXPECT_EQ(Stamps(), std::vector<std::string>(4, "-"));
  }
}

// The user way is asked when the user-edit way gives nothing.
TEST_F(UpgradeUdfTest, TheUserWayGivesTheElementsWhenTheFirstFails) {
  MakeRibComplete();
  Script().Answer("KovIUdfFeatureUserEdit::GetElements").Status(E_FAIL);
  const kovhost::ShownNotice notice = Upgrade();
  EXPECT_EQ(notice.text, Key("UpgradeUdf_CreationSuccessful"));
  EXPECT_EQ(Stamps(), All(kNew));
  EXPECT_EQ(Journal().Count("*KovIUdfFeatureUser::GetElements(*"), 1);
}

// The boss, already stamped, has nothing to do: nothing is written, no undo step.
TEST_F(UpgradeUdfTest, AStampedUserFeatureHasNothingToDo) {
  const std::size_t steps = kovhost::TransactionLog::Current().DocumentSteps().size();
  const kovhost::ShownNotice notice = Upgrade("Boss Template/Boss");
  EXPECT_EQ(notice.text, Key("UpgradeUdf_NothingToDo"));
  EXPECT_EQ(notice.style, kNothing);
  EXPECT_EQ(Journal().Count("*SetAttributesOnFaces(*"), 0);
  EXPECT_EQ(kovhost::TransactionLog::Current().DocumentSteps().size(), steps);
}

}  // namespace kovtpsupgradeudftest
