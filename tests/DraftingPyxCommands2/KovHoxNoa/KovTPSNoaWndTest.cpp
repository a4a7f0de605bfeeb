// The NOA window as each edition mode shows it: which frames and buttons a reference and an
// instance get, what is disabled, its title, and whether the hyperlinks open read-only.
#include <gtest/gtest.h>

#include "KovDlgCheckButton.h"
#include "KovDlgEditor.h"
#include "KovHoxHyperlinkDlg.h"
#include "KovISpecAttrAccess.h"
#include "KovModelKeys.h"
#include "KovTPSNoaRepresentationFrame.h"
#include "KovTPSNoaWnd.h"
#include "NoaTestSupport.h"

namespace {

using noatest::NoaTest;

// Builds the window directly on a NOA, without the creation command. The test holds the window by
// a plain pointer and must ask for its destruction itself.
class NoaWindow : public NoaTest {
 protected:
  // Closes a window that a test left open, also after a fatal assertion. The request has to come
  // before the base TearDown, because that one runs the loop.
  void TearDown() override {
    if (window) window->RequestDelayedDestruction();
    window = nullptr;
    NoaTest::TearDown();
  }
  // The setting and the NOA's attributes must be in place before this call, since the window takes
  // its edition mode from them when it is built.
  void Open(kovhost::ModelObject* noa) {
    window = new KovTPSNoaWnd();
    window->Build(noa);
    window->SetVisibility(KovDlgShow);
  }
  KovTPSNoaWnd* window = nullptr;
};

// One NOA state and the window it must give. The integers for the attributes allow a third state,
// absent, which a bool could not hold.
struct WindowModeCase {
  const char* what;
  int disable;    // "DisableTemplateCreation"
  int reference;  // "NoaReference": 1, 0, or -1 absent
  int editable;   // "NoaInstCommentsEditable": 1, 0, or -1 absent
  bool noAccess;  // the NOA answers no attribute access: mode -1
  int mode;
  // In the rows only modes 2 and 3 go without the frame; mode -1 has it, although its title is
  // that of an instance.
  bool repFrame;        // a representation frame is built
  bool typeEnabled;     // the type editor takes input
  bool allowCheck;      // "AllowModifOnInstances" is there
  bool allowEnabled;    // ... and enabled
  // True exactly in the rows without the "AllowModifOnInstances" check; where the check is there,
  // the button sits in the hyperlinks frame with it.
  bool pushBesideType;  // "PushHyperlinks" sits in the definition frame
  const char* title;    // the title's message key
  bool hyperlinksReadOnly;
};

TEST_F(NoaWindow, EachEditionModeShowsItsOwnWindow) {
  const WindowModeCase cases[] = {
      {"reference, templates allowed", 0, 1, 1, false, 0, true, true, true, true, false,
       "NoaFrameReference", false},
      {"reference, templates disabled", 1, 1, 0, false, 1, true, false, true, false, false,
       "NoaFrameReference", true},
      {"instance with editable comments", 0, 0, 1, false, 2, false, false, false, false, true,
       "NoaFrameInstance", false},
      {"read-only instance", 0, 0, 0, false, 3, false, false, false, false, true,
       "NoaFrameInstance", true},
      {"no attribute access: mode -1, read-only like 1 and 3", 0, 1, 1, true, -1, true, false,
       false, false, true, "NoaFrameInstance", true},
      {"no reference attribute: an instance whose comments are preset editable", 0, -1, -1, false,
       2, false, false, false, false, true, "NoaFrameInstance", false},
  };
  for (const WindowModeCase& c : cases) {
    SCOPED_TRACE(c.what);
    kovhost::Annotation* noa = Reference();
    ASSERT_NE(noa, nullptr);
    kovhost::SetSetting("KovTPSEditor", "DisableTemplateCreation", c.disable);
    // Each row works on the same NOA, so both attributes are removed first and -1 really means
    // absent.
    noa->RemoveProperty(kovhost::keys::NoaReference);
    noa->RemoveProperty(kovhost::keys::NoaInstCommentsEditable);
    if (c.reference >= 0) noa->SetProperty(kovhost::keys::NoaReference, c.reference == 1);
    if (c.editable >= 0) noa->SetProperty(kovhost::keys::NoaInstCommentsEditable, c.editable == 1);
    // The row still sets both attributes to 1, which would otherwise give mode 0; the -1 therefore
    // comes from the missing access alone.
    if (c.noAccess) Script().RemoveInterface(Unknown(noa), IID_KovISpecAttrAccess);

    Open(noa);
    EXPECT_EQ(window->GetEditionMode(), c.mode);
    EXPECT_EQ(window->GetRepresentationFrame() != nullptr, c.repFrame);
    KovDialog* type = Widget(std::string(noatest::kDef) + "DefFrameNoaEdt");
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->GetSensitivity() == KovDlgEnable, c.typeEnabled);
    EXPECT_EQ(static_cast<KovDlgEditor*>(type)->GetText(), KovUnicodeString("Surface finish"));
    auto* allow = dynamic_cast<KovDlgCheckButton*>(
        Widget("KovTPSNoaWnd/GlobalFrame/HyperlinksFrame/AllowModifOnInstances"));
    EXPECT_EQ(allow != nullptr, c.allowCheck);
    if (allow) {
      EXPECT_EQ(allow->GetSensitivity() == KovDlgEnable, c.allowEnabled);
    }
    KovDialog* beside = Widget(std::string(noatest::kDef) + "PushHyperlinks");
    EXPECT_EQ(beside != nullptr, c.pushBesideType);
    EXPECT_EQ(std::string(window->GetTitle().ConvertToChar()),
              std::string("KovTPSNoaWnd:") + c.title);

    // The button has the same name in both places, so the click needs the path that fits the row.
    const std::string push = c.pushBesideType
                                 ? std::string(noatest::kDef) + "PushHyperlinks click"
                                 : "KovTPSNoaWnd/GlobalFrame/HyperlinksFrame/PushHyperlinks click";
    EXPECT_EQ(Ui(push), "");
    kovhost::RunLoop();
    EXPECT_EQ(Widget("URLLinks/pCommentFrame/pReadOnlyEditor") != nullptr, c.hyperlinksReadOnly);
    // The two forms exclude each other: either the read-only editor exists, or Frame1 exists and
    // is shown.
    EXPECT_EQ(Widget("URLLinks/Frame1") != nullptr && Widget("URLLinks/Frame1")->IsShown(),
              !c.hyperlinksReadOnly);

    // Without this the next row would end in mode -1 instead of 2.
    if (c.noAccess) Script().RestoreInterface(Unknown(noa), IID_KovISpecAttrAccess);
    window->RequestDelayedDestruction();
    // The pointer is cleared so that TearDown does not ask twice, and the loop runs before the
    // next row so that its widget paths find the new window.
    window = nullptr;
    kovhost::RunLoop();
  }
}

// The check writes the instances' comment right straight into the reference.
TEST_F(NoaWindow, TheInstanceCommentsCheckWritesIntoTheReference) {
  kovhost::Annotation* noa = Reference();
  // Starting from true makes the uncheck below a real change.
  noa->SetProperty(kovhost::keys::NoaInstCommentsEditable, true);
  Open(noa);
  const std::string check = "KovTPSNoaWnd/GlobalFrame/HyperlinksFrame/AllowModifOnInstances";
  EXPECT_EQ(Ui(check + " uncheck"), "");
  kovhost::RunLoop();
  // The second argument is the value for an absent attribute, so false here proves that the check
  // wrote it.
  EXPECT_FALSE(noa->Bool(kovhost::keys::NoaInstCommentsEditable, true));
  EXPECT_EQ(Ui(check + " check"), "");
  kovhost::RunLoop();
  EXPECT_TRUE(noa->Bool(kovhost::keys::NoaInstCommentsEditable));
}

// A null NOA is a failed check and builds nothing.
TEST_F(NoaWindow, ANullNoaBuildsNothing) {
  window = new KovTPSNoaWnd();
  window->Build(nullptr);
  EXPECT_EQ(window->GetChildCount(), 0);
  // The same -1 as for a NOA without attribute access, so callers cannot tell the two apart by the
  // mode.
  EXPECT_EQ(window->GetEditionMode(), -1);
  EXPECT_EQ(Logged("error").size(), 1u);
}

}  // namespace
