// A fixture running the flag note command as the designer would: start, pick, type into the
// panel's editor, open the hyperlinks, end the panel; and the flag notes of the front view.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KovAnnotation.h"
#include "KovDesigner.h"
#include "KovDlgDialog.h"
#include "KovDlgEditor.h"
#include "KovFixtures.h"
#include "KovFrontView.h"
#include "KovHostTest.h"
#include "KovHoxFlagNoteDlg.h"
#include "KovITPSFlagNote.h"
#include "KovModel.h"
#include "KovModelDump.h"
#include "KovTPSCmdFlagNoteCreation.h"
#include "KovView.h"

namespace flagnotetest {

class FlagNoteTest : public kovtest::HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    ASSERT_TRUE(kovhost::LoadFixture(Fixture()));
    view = kovtest::FrontView();
    ASSERT_NE(view, nullptr);
  }
  void TearDown() override {
    if (designer.activeCommand()) designer.cancel();
    designer.run();
    HostTest::TearDown();
  }
  virtual const char* Fixture() const { return "default"; }

  std::vector<kovhost::Annotation*> FlagNotes() {
    std::vector<kovhost::Annotation*> found;
    for (kovhost::ModelObject* child : view->Children())
      if (auto* annotation = dynamic_cast<kovhost::Annotation*>(child);
          annotation && annotation->Kind() == "flag-note")
        found.push_back(annotation);
    return found;
  }
  static std::string StringOf(kovhost::Annotation* annotation) {
    if (!annotation || !annotation->Drafting()) return "<none>";
    return annotation->Drafting()->Text("text");
  }
  // The running command, as the flag note command.
  KovTPSCmdFlagNoteCreation* Command() {
    return dynamic_cast<KovTPSCmdFlagNoteCreation*>(designer.activeCommand());
  }
  KovHoxFlagNoteDlg* Panel() { return Command() ? Command()->GetPanel() : nullptr; }
  KovDlgEditor* Editor() {
    std::string error;
    return dynamic_cast<KovDlgEditor*>(kovhost::FindUiWidget("URLLinks/pEditor", error));
  }
  void StartOnTop(const char* argument = nullptr) {
    if (argument)
      designer.start("KovTPSCmdFlagNoteCreation", KovString(argument));
    else
      designer.start("KovTPSCmdFlagNoteCreation");
    ASSERT_TRUE(designer.pick("Bracket/Face.Top"));
  }
  std::string Ui(const std::string& path, const std::string& action,
                 const std::vector<std::string>& args = {}) {
    return kovhost::PerformUi(path, action, args);
  }
  // Replaces the editor's text as the designer does: all of it selected, the new text typed.
  std::string Retype(const std::string& text) {
    KovDlgEditor* editor = Editor();
    if (!editor) return "no editor";
    editor->SetSelection(0, editor->GetText().GetLengthInChar());
    return Ui("URLLinks/pEditor", "type", {text});
  }
  // A flag note "Kept" made on the top face, for the edit form (the model holds it).
  KovITPSFlagNote* FinishedFlagNote() {
    StartOnTop();
    Retype("Kept");
    Ui("URLLinks", "ok");
    if (FlagNotes().size() != 1) return nullptr;
    KovITPSFlagNote_var flagNote(
        static_cast<KovBaseUnknown*>(static_cast<kovhost::ModelObject*>(FlagNotes()[0])));
    return flagNote.Get();
  }

  kovhost::View* view = nullptr;
  kovhost::Designer designer;
};

}  // namespace flagnotetest
