// A fixture for the capture commands: the default part with texts in its front view, captures
// made in code, paths of the model's objects, the editor's UI-active path and the windows.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../KovHoxView/ViewTestSupport.h"
#include "KovCapture.h"
#include "KovDlgDialog.h"
#include "KovDlgNotify.h"
#include "KovModel.h"
#include "KovModelKeys.h"
#include "KovStateCommand.h"
#include "KovTolerancingGeometry.h"

namespace capturetest {

inline constexpr const char* kSet = "Bracket/Annotation Set.1";
inline constexpr const char* kView = "Bracket/Annotation Set.1/Front View.1";

class CaptureTest : public viewtest::ViewTest {
 protected:
  kovhost::View* Front() { return ViewAt(kView); }
  // A text of the front view (a recorded change outside any command).
  kovhost::Annotation* AddText(const std::string& name) {
    return kovhost::NewAnnotation(Front(), "text", name, "KovTPSText");
  }
  // A capture of the set showing the named annotations, and the front view when asked.
  kovhost::Capture* AddCapture(const std::string& name, const std::vector<std::string>& shown,
                               bool showsView = false) {
    kovhost::Capture* capture = kovhost::AddCapture(
        Set(), name,
        showsView ? std::vector<std::string>{"Front View.1"} : std::vector<std::string>{}, false);
    if (capture) capture->SetShown(kovhost::keys::Components, shown);
    return capture;
  }
  kovhost::Capture* CaptureNamed(const std::string& name) {
    return dynamic_cast<kovhost::Capture*>(Find(std::string(kSet) + "/" + name));
  }
  std::string Shown(const std::string& capture, const char* key = kovhost::keys::Components) {
    kovhost::Capture* c = CaptureNamed(capture);
    return c ? c->Text(key) : "<no capture>";
  }
  // The editor's UI-active and active paths, as text.
  std::string UIActive() {
    return KovFrmEditor::GetCurrentEditor()->GetUIActiveObject().Describe();
  }
  std::string Active() { return KovFrmEditor::GetCurrentEditor()->GetActiveObject().Describe(); }
  // The editor works in the object at this path.
  void SetUIActive(const std::string& path) {
    KovVar<KovPathElement> p;
    p.Attach(kovhost::Model::NewPath(kovhost::Model::Current().Lookup(path).chain));
    ASSERT_TRUE(p);
    KovFrmEditor::GetCurrentEditor()->SetUIActiveObject(*p);
  }
  void SetActive(const std::string& path) {
    KovVar<KovPathElement> p;
    p.Attach(kovhost::Model::NewPath(kovhost::Model::Current().Lookup(path).chain));
    ASSERT_TRUE(p);
    KovFrmEditor::GetCurrentEditor()->SetActiveObject(*p);
  }
  std::string Ui(const std::string& path, const std::string& action,
                 const std::vector<std::string>& args = {}) {
    return kovhost::PerformUi(path, action, args);
  }
  bool WindowShown(const std::string& name) {
    std::string error;
    return kovhost::FindUiWidget(name, error) != nullptr;
  }
  std::string StateOfCommand() {
    KovStateCommand* command = designer.activeCommand();
    return command && command->GetCurrentState()
               ? command->GetCurrentState()->GetName().CastToCharPtr()
               : "ended";
  }
  std::vector<std::string> Notices() {
    std::vector<std::string> names;
    for (const auto& notice : kovhost::ShownNotices()) names.push_back(notice.name);
    return names;
  }
};

}  // namespace capturetest
