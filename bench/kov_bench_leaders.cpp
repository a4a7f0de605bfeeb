// A leader added to one text of the front view and ended on the top face at a point, in a set of
// N other annotations (cancelled outside the timing): nothing the command does walks the set, so
// the time should not depend on N.
#include <benchmark/benchmark.h>

#include <string>

#include "KovBenchSession.h"
#include "KovDesigner.h"
#include "KovPathElement.h"

namespace kovbench {

namespace {

constexpr const char* kView = "Bracket/Annotation Set.1/Front View.1";

void BM_AddLeader(benchmark::State& state) {
  const int others = static_cast<int>(state.range(0));
  CrowdedSession session(others, {.fixture = "annotated", .runLoopOnClose = true});
  if (!session.Ready()) return Fail(state, "the set could not be filled");
  KovPathElement_var text = kovhost::Designer::Path(std::string(kView) + "/Text.1/Text.1 2D");
  KovPathElement_var face = kovhost::Designer::Path("Bracket/Face.Top");
  const KovMathPoint at(20.0, 10.0, 30.0);
  CrowdedSession::DropJournal();
  for (auto _ : state) {
    const bool started =
        session.designer.start("KovHoxAddLeaderCmd") && session.designer.pick(text.Get(), nullptr);
    session.designer.move(12.0, 14.0);
    const bool ended = started && session.designer.pick(face.Get(), &at);
    state.PauseTiming();
    const bool undone = ended && session.designer.undo();
    CrowdedSession::DropJournal();
    state.ResumeTiming();
    if (!undone) return Fail(state, "the leader was not added or not undone");
  }
  state.counters["others"] = others;
}
BENCHMARK(BM_AddLeader)->Arg(0)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kovbench
