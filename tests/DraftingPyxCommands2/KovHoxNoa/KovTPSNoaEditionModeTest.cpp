// The edition mode of a note with attributes: the editor's "DisableTemplateCreation" setting and
// the NOA's boolean attributes, each where present, with the callers' presets where absent; and
// the errors of a missing repository or attribute access.
#include <gtest/gtest.h>

#include <optional>

#include "KovAnnotation.h"
#include "KovFrontView.h"
#include "KovISpecAttrAccess.h"
#include "KovSettingRepository.h"
#include "KovTPSNoaEditionMode.h"

namespace {

// Gives each test a new annotation "NOA.1" in the fixture's front view. The tests hand it to
// GetEditionMode directly, so no window or command takes part.
class NoaEditionMode : public kovtest::FrontViewTest {
 protected:
  void SetUp() override {
    FrontViewTest::SetUp();
    // A fatal assertion in the base SetUp only returns from that function, so without this check
    // the annotation would be made in a view that may not have been set up.
    if (HasFatalFailure()) return;
    noa = kovhost::NewAnnotation(view, "noa", "NOA.1", "KovTPSNoa");
  }
  // Counts the error lines that report a failed check. The count runs from the last ClearLogs, so
  // a test that never clears sees it add up, as 1 and then 2 in the missing-access test.
  int FailedChecks() {
    int n = 0;
    for (const std::string& line : Logged("error"))
      if (line.find("ASSERTION FAILED") != std::string::npos) ++n;
    return n;
  }
  kovhost::Annotation* noa = nullptr;
};

// A flag to preset: true, false, or a caller that gives none.
enum Preset { True, False, None };

// One call of GetEditionMode with what it reads and what it must leave behind. The rows give 0 for
// a reference with templates allowed, 1 for a reference with them disabled, 2 for an instance with
// editable comments and 3 for a read-only one.
struct ModeCase {
  const char* what;
  std::optional<int> disable;     // "DisableTemplateCreation"; none: absent (a failed read)
  std::optional<bool> reference;  // "NoaReference"
  std::optional<bool> editable;   // "NoaInstCommentsEditable"
  Preset presetReference, presetEditable;
  int mode;
  // reference_ and editable_ are compared only where the row presets that flag; with None the call
  // gets a null pointer and the column is not looked at.
  bool reference_, editable_, templates;  // the flags as the call leaves them
  int checks;
};

TEST_F(NoaEditionMode, TheModeComesFromTheSettingAndTheAttributesWherePresent) {
  // The comments flag is written for references too: with the setting at 1, no reference
  // attribute, both presets true and the comments attribute false, the mode is 1 while the
  // editable flag comes back false.
  const ModeCase cases[] = {
      {"reference, templates allowed", 0, true, std::nullopt, True, True, 0, true, true, true, 0},
      {"reference, templates disabled", 1, true, std::nullopt, True, True, 1, true, true, false, 0},
      {"any value but 0 disables", 7, true, true, True, True, 1, true, true, false, 0},
      {"instance with editable comments", 0, false, true, True, True, 2, false, true, true, 0},
      {"read-only instance", 1, false, false, True, True, 3, false, false, false, 0},
      {"no reference attribute: the window's preset makes an instance", 0, std::nullopt, false,
       False, True, 3, false, false, true, 0},
      {"no reference attribute: a preset true stays a reference", 1, std::nullopt, false, True,
       True, 1, true, false, false, 0},
      {"an instance without the comments attribute keeps the preset true", 0, false, std::nullopt,
       True, True, 2, false, true, true, 0},
      {"a failed setting read counts as 0, after the check", std::nullopt, true, true, True, True,
       0, true, true, true, 1},
      {"no flags given: an instance whose comments may be edited", 0, std::nullopt, std::nullopt,
       None, None, 2, false, true, true, 0},
  };
  for (const ModeCase& c : cases) {
    SCOPED_TRACE(c.what);
    // FailedChecks must count this row alone, so what earlier rows logged has to go first.
    Host().ClearLogs();
    if (c.disable)
      kovhost::SetSetting("KovTPSEditor", "DisableTemplateCreation", *c.disable);
    else
      kovhost::RemoveSetting("KovTPSEditor", "DisableTemplateCreation");
    // All rows share one annotation. Without the removal, a row with an absent attribute would
    // read the value the row before it had set.
    noa->RemoveProperty("NoaReference");
    noa->RemoveProperty("NoaInstCommentsEditable");
    if (c.reference) noa->SetProperty("NoaReference", *c.reference);
    if (c.editable) noa->SetProperty("NoaInstCommentsEditable", *c.editable);
    // templates starts false, so a true afterwards can only come from the call.
    bool reference = c.presetReference == True, editable = c.presetEditable == True,
         templates = false;
    // A null pointer stands for a caller without a preset. In the last row both are null and both
    // attributes absent, and mode 2 shows the defaults: not a reference, comments editable.
    const int mode = KovTPSNoaEditionMode::GetEditionMode(
        KovBaseUnknown_var(static_cast<kovhost::ModelObject*>(noa)),
        c.presetReference == None ? nullptr : &reference,
        c.presetEditable == None ? nullptr : &editable, &templates);
    EXPECT_EQ(mode, c.mode);
    if (c.presetReference != None) {
      EXPECT_EQ(reference, c.reference_);
    }
    if (c.presetEditable != None) {
      EXPECT_EQ(editable, c.editable_);
    }
    EXPECT_EQ(templates, c.templates);
    EXPECT_EQ(FailedChecks(), c.checks);
  }
}

TEST_F(NoaEditionMode, MissingSettingsOrAttributeAccessIsAnError) {
  // The setting and the attribute are chosen to turn flags false if they are read, while the flags
  // below start true, so a flag written too early shows.
  kovhost::SetSetting("KovTPSEditor", "DisableTemplateCreation", 1);
  noa->SetProperty("NoaReference", false);
  KovBaseUnknown_var object(static_cast<kovhost::ModelObject*>(noa));

  kovhost::MakeRepositoryUnavailable("KovTPSEditor");
  bool reference = true, editable = true, templates = true;
  EXPECT_EQ(KovTPSNoaEditionMode::GetEditionMode(object, &reference, &editable, &templates), -1);
  EXPECT_TRUE(reference && editable && templates) << "no flag written";
  EXPECT_EQ(FailedChecks(), 1);

  // With the repository back, the call gets one step further: it writes the template flag, then
  // fails on the attribute access.
  kovhost::MakeRepositoryUnavailable("KovTPSEditor", false);
  Script().RemoveInterface(object.Get(), IID_KovISpecAttrAccess);
  EXPECT_EQ(KovTPSNoaEditionMode::GetEditionMode(object, &reference, &editable, &templates), -1);
  EXPECT_TRUE(reference && editable) << "the attributes are not read";
  EXPECT_FALSE(templates) << "the template flag is written once the settings are found";
  // The log is not cleared in between, so this is the first call's failed check plus one more.
  EXPECT_EQ(FailedChecks(), 2);
  EXPECT_EQ(
      KovTPSNoaEditionMode::GetEditionMode(KovBaseUnknown_var(), &reference, &editable, &templates),
      -1);
}

// The keys the attributes are read through are given back, and a key that holds no boolean value
// leaves the preset.
TEST_F(NoaEditionMode, KeysAreReleasedAndAnUnvaluedAttributeKeepsThePreset) {
  kovhost::SetSetting("KovTPSEditor", "DisableTemplateCreation", 0);
  // The attribute exists but holds a string, so it must count as unvalued. The preset true then
  // stands, and with the setting at 0 the mode is 0.
  noa->SetProperty("NoaReference", std::string("yes"));
  bool reference = true, editable = true, templates = false;
  EXPECT_EQ(KovTPSNoaEditionMode::GetEditionMode(
                KovBaseUnknown_var(static_cast<kovhost::ModelObject*>(noa)), &reference, &editable,
                &templates),
            0);
  EXPECT_TRUE(reference);
  EXPECT_TRUE(
      Journal().HasSubsequence({"NOA.1: KovISpecAttrAccess::GetKey(\"NoaReference\")",
                                "NOA.1: KovISpecAttrAccess::IsValued(key \"NoaReference\")",
                                "NOA.1: KovISpecAttrAccess::GetKey(\"NoaInstCommentsEditable\")"}));
  EXPECT_EQ(Journal().Count("*GetBooleanValue*"), 0);
}

}  // namespace
