// One whole flag note creation in a set that already holds many annotations (start, pick the top
// face, retype the text, the panel's OK; undone outside the timing), and the TTRS factory other
// libraries call on a selection of many elements: both should grow no faster than the set or
// the selection.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <optional>
#include <string>

#include "KovAnnotation.h"
#include "KovAxisSystem.h"
#include "KovDesigner.h"
#include "KovDlgDialog.h"
#include "KovDlgEditor.h"
#include "KovFillDictionary.h"
#include "KovFixtures.h"
#include "KovGeometry.h"
#include "KovHostInstance.h"
#include "KovITPSFactoryTTRS.h"
#include "KovITTRS.h"
#include "KovModel.h"
#include "KovSO.h"
#include "KovSettingRepository.h"
#include "KovTolerance.h"
#include "KovView.h"

namespace kovbench {

extern bool failed;
void Fail(benchmark::State& state, const char* why);

namespace {

// A fresh instance on the default part whose front view holds `annotations` more texts, made
// with the model's own constructors.
class FlagNoteSession {
 public:
  explicit FlagNoteSession(int annotations) {
    kovhost::ResetPreferences();
    kovhost::ResetMathTolerances();
    kovhost::HostInstance::Open();
    _ready = kovhost::LoadFixture("default") && View();
    for (int i = 0; _ready && i < annotations; ++i)
      _ready = kovhost::NewAnnotation(View(), "text", "Crowd Text." + std::to_string(i + 1),
                                      "KovTPSText", 5.0 * (i % 20), 3.0 * (i / 20 % 20)) != nullptr;
  }
  ~FlagNoteSession() {
    if (designer.activeCommand()) designer.cancel();
    designer.run();
    kovhost::CloseReport report = kovhost::HostInstance::Close();
    if (report.Clean()) return;
    failed = true;
    std::fprintf(stderr, "kov_bench: the instance closed unclean\n%s", report.Text().c_str());
  }
  FlagNoteSession(const FlagNoteSession&) = delete;
  FlagNoteSession& operator=(const FlagNoteSession&) = delete;

  bool Ready() const { return _ready; }
  static kovhost::View* View() {
    return dynamic_cast<kovhost::View*>(
        kovhost::Model::Current().Lookup("Bracket/Annotation Set.1/Front View.1").Leaf());
  }
  static std::size_t FlagNotes() {
    std::size_t n = 0;
    for (kovhost::ModelObject* child : View()->Children())
      if (child->Kind() == "flag-note") ++n;
    return n;
  }
  static void DropJournal() { kovhost::HostInstance::Current()->GetJournal().Clear(); }

  kovhost::Designer designer;

 private:
  bool _ready = false;
};

bool CreateOneFlagNote(kovhost::Designer& designer) {
  if (!designer.start("KovTPSCmdFlagNoteCreation")) return false;
  if (!designer.pick("Bracket/Face.Top")) return false;
  std::string error;
  auto* editor = dynamic_cast<KovDlgEditor*>(kovhost::FindUiWidget("URLLinks/pEditor", error));
  if (!editor) return false;
  editor->SetSelection(0, editor->GetText().GetLengthInChar());
  if (!kovhost::PerformUi("URLLinks/pEditor", "type", {"B-1"}).empty()) return false;
  if (!kovhost::PerformUi("URLLinks", "ok").empty()) return false;
  return designer.activeCommand() == nullptr && FlagNoteSession::FlagNotes() == 1;
}

constexpr int kCreationsPerInstance = 32;

void BM_FlagNoteCreation(benchmark::State& state) {
  const int annotations = static_cast<int>(state.range(0));
  std::optional<FlagNoteSession> session;
  int made = kCreationsPerInstance;
  for (auto _ : state) {
    if (made == kCreationsPerInstance) {
      state.PauseTiming();
      session.reset();
      session.emplace(annotations);
      // The instance's first creation makes what a process makes once: not measured.
      const bool warm = session->Ready() && CreateOneFlagNote(session->designer) &&
                        session->designer.undo() && FlagNoteSession::FlagNotes() == 0;
      FlagNoteSession::DropJournal();
      made = 0;
      state.ResumeTiming();
      if (!warm) return Fail(state, "the set could not be filled or its first flag note made");
    }
    if (!CreateOneFlagNote(session->designer)) return Fail(state, "no flag note was created");
    state.PauseTiming();
    const bool undone = session->designer.undo() && FlagNoteSession::FlagNotes() == 0;
    FlagNoteSession::DropJournal();
    ++made;
    state.ResumeTiming();
    if (!undone) return Fail(state, "the creation left the set other than expected");
  }
  state.counters["annotations"] = annotations;
}
BENCHMARK(BM_FlagNoteCreation)->Arg(0)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The TTRS factory on a selection of N axes lying on the bracket's axis system.
void BM_CreateTTRS(benchmark::State& state) {
  const int elements = static_cast<int>(state.range(0));
  FlagNoteSession session(0);
  auto* axisSystem = dynamic_cast<kovhost::AxisSystem*>(
      kovhost::Model::Current().Lookup("Bracket/AxisSystem.1").Leaf());
  KovNamedCreator creator = kovhost::FindNamedCreator("KovTPSFactoryTTRS");
  if (!session.Ready() || !axisSystem || !creator)
    return Fail(state, "no axis system or no TTRS factory");
  KovVar<KovSO> selection;
  selection.Attach(new KovSO());
  KovBaseUnknown* part = kovhost::Model::Current().Lookup("Bracket").Leaf();
  for (int i = 0; i < elements; ++i) {
    auto* axis = new kovhost::Axis("Axis." + std::to_string(i + 1), KovMathLine());
    axisSystem->AddChild(axis);
    KovPathElement_var path;
    path.Attach(new KovPathElement());
    path->AddChildElement(part);
    path->AddChildElement(static_cast<kovhost::ModelObject*>(axisSystem));
    path->AddChildElement(static_cast<kovhost::ModelObject*>(axis));
    selection->AddElement(path.Get());
    axis->Release();
  }
  KovBaseUnknown_var component;
  component.Attach(creator());
  KovVar<KovITPSFactoryTTRS> factory(component.Get());
  if (!factory) return Fail(state, "the component has no KovITPSFactoryTTRS");
  FlagNoteSession::DropJournal();
  for (auto _ : state) {
    KovITTRS* ttrs = nullptr;
    if (FAILED(factory->CreateTTRS(selection.Get(), &ttrs, 0, nullptr, 1)) || !ttrs)
      return Fail(state, "no TTRS was made");
    state.PauseTiming();
    ttrs->Release();
    FlagNoteSession::DropJournal();
    state.ResumeTiming();
  }
  state.counters["elements"] = elements;
}
BENCHMARK(BM_CreateTTRS)->Arg(10)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kovbench
