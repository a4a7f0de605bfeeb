// One whole flag note creation in a set that already holds many annotations (start, pick the top
// face, retype the text, the panel's OK; undone outside the timing), and the TTRS factory other
// libraries call on a selection of many elements: both should grow no faster than the set or
// the selection.
#include <benchmark/benchmark.h>

#include <string>

#include "KovAxisSystem.h"
#include "KovBenchSession.h"
#include "KovDesigner.h"
#include "KovDlgDialog.h"
#include "KovDlgEditor.h"
#include "KovFillDictionary.h"
#include "KovGeometry.h"
#include "KovITPSFactoryTTRS.h"
#include "KovITTRS.h"
#include "KovModel.h"
#include "KovSO.h"

namespace kovbench {

namespace {

bool CreateOneFlagNote(kovhost::Designer& designer) {
  if (!designer.start("KovTPSCmdFlagNoteCreation")) return false;
  if (!designer.pick("Bracket/Face.Top")) return false;
  std::string error;
  auto* editor = dynamic_cast<KovDlgEditor*>(kovhost::FindUiWidget("URLLinks/pEditor", error));
  if (!editor) return false;
  editor->SetSelection(0, editor->GetText().GetLengthInChar());
  if (!kovhost::PerformUi("URLLinks/pEditor", "type", {"B-1"}).empty()) return false;
  if (!kovhost::PerformUi("URLLinks", "ok").empty()) return false;
  return designer.activeCommand() == nullptr && CrowdedSession::Count("flag-note") == 1;
}

void BM_FlagNoteCreation(benchmark::State& state) {
  MeasureCreations(state, {.setup = {.runLoopOnClose = true},
                           .kind = "flag-note",
                           .make = CreateOneFlagNote,
                           .undo =
                               [](CrowdedSession& session, std::size_t before) {
                                 return session.designer.undo() &&
                                        CrowdedSession::Count("flag-note") == before;
                               },
                           .warmFailure = "the set could not be filled or its first flag note made",
                           .makeFailure = "no flag note was created"});
}
BENCHMARK(BM_FlagNoteCreation)->Arg(0)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The TTRS factory on a selection of N axes lying on the bracket's axis system.
void BM_CreateTTRS(benchmark::State& state) {
  const int elements = static_cast<int>(state.range(0));
  CrowdedSession session(0, {.runLoopOnClose = true});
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
  CrowdedSession::DropJournal();
  for (auto _ : state) {
    KovITTRS* ttrs = nullptr;
    if (FAILED(factory->CreateTTRS(selection.Get(), &ttrs, 0, nullptr, 1)) || !ttrs)
      return Fail(state, "no TTRS was made");
    state.PauseTiming();
    ttrs->Release();
    CrowdedSession::DropJournal();
    state.ResumeTiming();
  }
  state.counters["elements"] = elements;
}
BENCHMARK(BM_CreateTTRS)->Arg(10)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kovbench
