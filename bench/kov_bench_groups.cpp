// The group commands in a crowded set: the automatic group of N selected annotations (undone
// outside the timing), which should grow no faster than the selection, and one manual addition
// (the pick of the annotation placed against its reference) in a set of N other annotations,
// which should not depend on them.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "KovAnnotation.h"
#include "KovBenchSession.h"
#include "KovGeometry.h"
#include "KovModel.h"
#include "KovPathElement.h"
#include "KovTTRS.h"
#include "KovView.h"

namespace kovbench {
namespace {

constexpr const char* kView = "Bracket/Annotation Set.1/Front View.1";

// A fresh instance on the default part whose front view holds `annotations` texts on the top
// face, all on one toleranced surface.
class GroupSession : public BenchSession {
 public:
  explicit GroupSession(int annotations) : BenchSession("default", {.runLoopOnClose = true}) {
    _ready = Loaded() && View();
    kovhost::ModelObject* top = kovhost::Model::Current().Lookup("Bracket/Face.Top").Leaf();
    _surface.Attach(kovhost::MakeTTRS("TTRS:Face.Top", {top}, 2));
    for (int i = 0; _ready && i < annotations; ++i) {
      kovhost::Annotation* made =
          kovhost::NewAnnotation(View(), "text", "Crowd Text." + std::to_string(i + 1),
                                 "KovTPSText", 5.0 * (i % 20), 3.0 * (i / 20 % 20));
      _ready = made != nullptr;
      if (made) made->SetTTRSItems({_surface});
    }
  }

  bool Ready() const { return _ready; }
  static kovhost::View* View() {
    return dynamic_cast<kovhost::View*>(kovhost::Model::Current().Lookup(kView).Leaf());
  }
  static KovPathElement_var PathOf(const std::string& name) {
    return kovhost::Designer::Path(std::string(kView) + "/" + name);
  }

 private:
  bool _ready = false;
  KovVar<kovhost::TTRS> _surface;
};

void BM_AutoGroup(benchmark::State& state) {
  const int annotations = static_cast<int>(state.range(0));
  GroupSession session(annotations);
  if (!session.Ready()) return Fail(state, "the set could not be filled");
  std::vector<KovPathElement_var> held;
  std::vector<KovPathElement*> paths;
  for (int i = 0; i < annotations; ++i) {
    held.push_back(GroupSession::PathOf("Crowd Text." + std::to_string(i + 1)));
    paths.push_back(held.back().Get());
  }
  GroupSession::DropJournal();
  for (auto _ : state) {
    state.PauseTiming();
    session.designer.select(paths);
    GroupSession::DropJournal();
    state.ResumeTiming();
    session.designer.start("KovTPSCmdAddAutoGroupTPS");
    state.PauseTiming();
    const bool grouped = !GroupSession::View()->Children().empty() && session.designer.undo();
    GroupSession::DropJournal();
    state.ResumeTiming();
    if (!grouped) return Fail(state, "the group was not made or not undone");
  }
  state.counters["annotations"] = annotations;
}
BENCHMARK(BM_AutoGroup)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_ManualGroupAddition(benchmark::State& state) {
  const int others = static_cast<int>(state.range(0));
  GroupSession session(others + 2);
  if (!session.Ready()) return Fail(state, "the set could not be filled");
  KovPathElement_var reference = GroupSession::PathOf("Crowd Text.1");
  KovPathElement_var added = GroupSession::PathOf("Crowd Text.2");
  GroupSession::DropJournal();
  for (auto _ : state) {
    state.PauseTiming();
    const bool started = session.designer.start("KovTPSCmdAddManuGroupTPS") &&
                         session.designer.pick(reference.Get(), nullptr);
    GroupSession::DropJournal();
    state.ResumeTiming();
    if (!started) return Fail(state, "no reference was taken");
    const bool placed = session.designer.pick(added.Get(), nullptr);
    state.PauseTiming();
    session.designer.cancel();
    GroupSession::DropJournal();
    state.ResumeTiming();
    if (!placed) return Fail(state, "the annotation was not added");
  }
  state.counters["others"] = others;
}
BENCHMARK(BM_ManualGroupAddition)->Arg(0)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kovbench
