// A fixture running the text command on the default part as the designer would: start, pick,
// type into the editor, close it.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "KovAnnotation.h"
#include "KovAnnotationSet.h"
#include "KovDesigner.h"
#include "KovDlgDialog.h"
#include "KovDrwTextEditDlg.h"
#include "KovFixtures.h"
#include "KovFrontView.h"
#include "KovHostTest.h"
#include "KovITPSComponent.h"
#include "KovModel.h"
#include "KovModelDump.h"
#include "KovView.h"

namespace texttest {

class TextCreationTest : public kovtest::FrontViewTest {
 protected:
  void TearDown() override {
    if (designer.activeCommand()) designer.cancel();
    FrontViewTest::TearDown();
  }
  // The text annotations of the front view.
  std::vector<kovhost::Annotation*> Texts() {
    std::vector<kovhost::Annotation*> found;
    if (view)
      for (kovhost::ModelObject* child : view->Children())
        if (auto* annotation = dynamic_cast<kovhost::Annotation*>(child);
            annotation && annotation->Kind() == "text")
          found.push_back(annotation);
    return found;
  }
  static std::string StringOf(kovhost::Annotation* annotation) {
    if (!annotation || !annotation->Drafting()) return "<none>";
    const kovhost::PropertyValue* v = annotation->Drafting()->GetProperty("text");
    const std::string* s = v ? std::get_if<std::string>(v) : nullptr;
    return s ? *s : "";
  }
  // Starts the command (with an argument unless null) and picks the top face.
  void StartOnTop(const char* argument = nullptr) {
    if (argument)
      designer.start("KovTPSCmdTextCreation", KovString(argument));
    else
      designer.start("KovTPSCmdTextCreation");
    ASSERT_TRUE(designer.pick("Bracket/Face.Top"));
  }
  // Finishes a text "Hello" on the top face and answers it as the edit form takes it.
  KovITPSText* FinishedText() {
    StartOnTop();
    Type("Hello");
    Close("ok");
    if (Texts().size() != 1) return nullptr;
    KovITPSText_var text(
        static_cast<KovBaseUnknown*>(static_cast<kovhost::ModelObject*>(Texts()[0])));
    return text.Get();  // the model holds it
  }
  std::string Type(const std::string& text) { return kovhost::PerformTyping(text); }
  std::string Close(const char* button) { return kovhost::PerformPanel(button); }

  kovhost::Designer designer;
};

}  // namespace texttest
