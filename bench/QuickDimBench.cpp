// One quick 3D dimension in a set that already holds many annotations (start, the two end faces
// picked at a point, a click placing the dimension, a click ending the run; undone outside the
// timing): the new dimension's name and line should cost no more than the set's size.
#include <benchmark/benchmark.h>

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

}  // namespace
}  // namespace kovbench
