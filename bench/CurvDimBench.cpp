// One more piece picked on a curve of N pieces (a chain generated end to end in the part, its N
// picks made outside the timing; the run cancelled after): the curve is built again whole from
// every piece picked, so the pick should cost time linear in the curve so far.
#include <benchmark/benchmark.h>

#include <string>

#include "KovBenchSession.h"
#include "KovDesigner.h"
#include "KovGeometry.h"
#include "KovModel.h"
#include "KovPart.h"

namespace kovbench {
namespace {

// Straight pieces "Chain.1" ... joined end to end along the bracket's back, 10 long each.
bool AddChain(int pieces) {
  auto* part = dynamic_cast<kovhost::Part*>(kovhost::Model::Current().Lookup("Bracket").Leaf());
  if (!part) return false;
  for (int i = 0; i < pieces; ++i) {
    KovVar<kovhost::Edge> edge;
    edge.Attach(new kovhost::Edge("Chain." + std::to_string(i + 1),
                                  KovMathPoint(10.0 * i, 100.0, 0.0),
                                  KovMathPoint(10.0 * (i + 1), 100.0, 0.0)));
    if (!edge) return false;
    part->AddChild(edge.Get());
  }
  return true;
}

bool PickPiece(kovhost::Designer& designer, int n) {
  return designer.pick("Bracket/Chain." + std::to_string(n), KovMathPoint(10.0 * n - 5.0, 100, 0));
}

void BM_CurvePick(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  BenchSession session("default", {.runLoopOnClose = true});
  if (!session.Loaded() || !AddChain(count + 1)) return Fail(state, "no chain to pick");
  kovhost::Designer& designer = session.designer;
  for (auto _ : state) {
    state.PauseTiming();
    bool made = designer.start("KovTPSCurvDimCmd") != nullptr;
    // Each pick's journal is dropped after it: the run's whole journal, dropped at once, would
    // leave the allocator a heap of small free blocks that the timed pick would gather.
    for (int i = 1; made && i <= count; ++i) {
      made = PickPiece(designer, i);
      CrowdedSession::DropJournal();
    }
    if (!made) return Fail(state, "the curve could not be picked");
    state.ResumeTiming();
    const bool picked = PickPiece(designer, count + 1);
    state.PauseTiming();
    designer.cancel();
    CrowdedSession::DropJournal();
    state.ResumeTiming();
    if (!picked || designer.activeCommand()) return Fail(state, "the next piece was refused");
  }
  state.counters["pieces"] = count;
}
BENCHMARK(BM_CurvePick)->Arg(10)->Arg(100)->Arg(1000)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kovbench
