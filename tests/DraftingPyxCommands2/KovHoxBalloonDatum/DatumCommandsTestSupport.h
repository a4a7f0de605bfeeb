// A fixture running the datum feature and datum target commands as the designer does (start,
// pick, type into the one-line window, close it), with probes that open the commands' members to
// the tests, and the edit forms constructed as their edit extensions construct them.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "KovAnnotation.h"
#include "KovBoundTextWindow.h"
#include "KovDesigner.h"
#include "KovDrwTextEditDlg.h"
#include "KovFixtures.h"
#include "KovHostTest.h"
#include "KovModel.h"
#include "KovModelDump.h"
#include "KovTPSCmdDatumCreation.h"
#include "KovTPSCmdTargetCreation.h"

namespace datumtest {

// A command with its members open to the tests; the host runs it as the command itself.
template <class Command>
class Probe : public Command {
 public:
  using Command::_annotationSetFlag;
  using Command::_modeUtilisation;
  using Command::_panel;
  using Command::_panelAgent;
  using Command::_panelCancelled;
  using Command::_tps;
  using Command::Command;
};
using DatumProbe = Probe<KovTPSCmdDatumCreation>;
using TargetProbe = Probe<KovTPSCmdTargetCreation>;

enum class Kind { Datum, Target };

inline const char* KindName(Kind kind) {
  return kind == Kind::Datum ? "Datum" : "Target";
}

class DatumCommandsTest : public kovtest::HostTest {
 protected:
  void TearDown() override {
    if (designer.activeCommand()) designer.cancel();
    HostTest::TearDown();
  }
  bool Load(const char* fixture) { return kovhost::LoadFixture(fixture); }
  // A new command of the kind, started by the host as the dictionary's would be: the probe, as
  // its base (the command object itself).
  KovTPSCmdCreationBase* Start(Kind kind) {
    KovTPSCmdCreationBase* command = nullptr;
    if (kind == Kind::Datum)
      command = new DatumProbe(static_cast<const KovString*>(nullptr));
    else
      command = new TargetProbe(static_cast<const KovString*>(nullptr));
    designer.run();
    return command;
  }
  // The edit form on an annotation of the model, constructed as its edit extension does.
  KovTPSCmdCreationBase* Edit(Kind kind, const std::string& path) {
    KovBaseUnknown* edited = Object(path);
    KovTPSCmdCreationBase* command = nullptr;
    if (kind == Kind::Datum)
      command = new DatumProbe(edited);
    else
      command = new TargetProbe(edited);
    designer.run();
    return command;
  }
  static KovBaseUnknown* Object(const std::string& path) {
    return static_cast<KovBaseUnknown*>(kovhost::Model::Current().Lookup(path).Leaf());
  }
  static kovhost::Annotation* AnnotationAt(const std::string& path) {
    return dynamic_cast<kovhost::Annotation*>(kovhost::Model::Current().Lookup(path).Leaf());
  }
  // The one shown one-line window (null when none or more are shown).
  static kovhost::BoundTextWindow* Window() {
    int shown = 0;
    return kovhost::ShownBoundTextWindow(shown);
  }
  // A 2D property of an annotation ("label", "text"), or "<none>".
  static std::string TextOf(kovhost::Annotation* annotation, const char* key) {
    if (!annotation || !annotation->Drafting()) return "<none>";
    return annotation->Drafting()->Text(key, "<none>");
  }
  std::string Type(const std::string& text) { return kovhost::PerformTyping(text); }
  std::string Close(const char* button) { return kovhost::PerformPanel(button); }
  static std::string Dump() { return kovhost::DumpModel(); }

  kovhost::Designer designer;
};

}  // namespace datumtest
