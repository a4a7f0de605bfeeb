// One quick 3D dimension in a set that already holds many annotations (start, the two end faces
// picked at a point, a click placing the dimension, a click ending the run; undone outside the
// timing): the new dimension's name and line should cost no more than the set's size.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include "KovBenchSession.h"
#include "KovDesigner.h"

namespace kovbench {
namespace {

bool CreateOneDimension(kovhost::Designer& designer) {
  if (!designer.start("KovTPSQuickDimCmd")) return false;
  if (!designer.pick("Bracket/Face.Left", KovMathPoint(0, 30, 10))) return false;
  if (!designer.pick("Bracket/Face.Right", KovMathPoint(100, 30, 10))) return false;
  designer.clickEmpty(KovMathPoint(50, 80, 100), KovMathVector(0, 0, -1));
  designer.clickEmpty(KovMathPoint(50, 80, 100), KovMathVector(0, 0, -1));
  return designer.activeCommand() == nullptr && CrowdedSession::Count("dimension") == 1;
}

void BM_QuickDimension(benchmark::State& state) {
  MeasureCreations(state, {.setup = {.runLoopOnClose = true},
                           .kind = "dimension",
                           .make = CreateOneDimension,
                           .undo =
                               [](CrowdedSession& session, std::size_t before) {
                                 return session.designer.undo() &&
                                        CrowdedSession::Count("dimension") == before;
                               },
                           .warmFailure = "the set could not be filled or its first dimension made",
                           .makeFailure = "no dimension was created"});
}
BENCHMARK(BM_QuickDimension)->Arg(0)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The end of a run of N distances (each a size the end upgrades to a semantic dimension): only
// the click that ends the run is timed; the run is made and undone outside the timing.
void BM_QuickDimensionRunEnd(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  CrowdedSession session(0, {.runLoopOnClose = true});
  if (!session.Ready()) return Fail(state, "no set to dimension in");
  for (auto _ : state) {
    state.PauseTiming();
    kovhost::Designer& designer = session.designer;
    bool made = designer.start("KovTPSQuickDimCmd") != nullptr;
    for (int i = 0; made && i < count; ++i) {
      made = designer.pick("Bracket/Face.Left", KovMathPoint(0, 30, 10)) &&
             designer.pick("Bracket/Face.Right", KovMathPoint(100, 30, 10));
      designer.clickEmpty(KovMathPoint(50, 80 + i, 100), KovMathVector(0, 0, -1));
    }
    CrowdedSession::DropJournal();
    // The run's journal, dropped just now, leaves the allocator many small free blocks, which the
    // first large allocation of the end would otherwise gather: that is the run's cost.
    malloc_trim(0);
    if (!made) return Fail(state, "the run could not be made");
    state.ResumeTiming();
    designer.clickEmpty(KovMathPoint(500, 500, 100), KovMathVector(0, 0, -1));
    state.PauseTiming();
    const bool ended = designer.activeCommand() == nullptr &&
                       CrowdedSession::Count("dimension") == static_cast<std::size_t>(count);
    const bool undone = ended && designer.undo() && CrowdedSession::Count("dimension") == 0;
    CrowdedSession::DropJournal();
    state.ResumeTiming();
    if (!undone) return Fail(state, "the end left the set other than expected");
  }
  state.counters["dimensions"] = count;
}
BENCHMARK(BM_QuickDimensionRunEnd)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kovbench
