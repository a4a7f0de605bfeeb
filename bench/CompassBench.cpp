// One step of the 3D compass on a text of the annotated part, as the tracking step is measured:
// the running transformation handed to the text's select-move extension, which moves the text in
// its plane and refreshes it, with its custom handles shown (their agent marked stale). It must
// stay far inside a 120 Hz frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

#include "KovBenchSession.h"
#include "KovCompass3D.h"

namespace kovbench {
namespace {

constexpr double kCompassFrameNs = 1e9 / 120.0;

void BM_CompassStep(benchmark::State& state) {
  BenchSession session("annotated", {.uncleanFails = false});
  kovhost::Designer& designer = session.designer;
  const char* text = "Bracket/Annotation Set.1/Front View.1/Text.1";
  KovCompass3D* compass = nullptr;
  if (session.Loaded()) {
    designer.select({text});
    designer.compass("on");
    compass = kovhost::Compass();
  }
  if (!compass || !compass->IsOn() || compass->HandleCount() != 1)
    return Fail(state, "the compass is not on the text with its handles");
  std::int64_t step = 0;
  double elapsedNs = 0.0;
  for (auto _ : state) {
    // Back and forth in the text's plane, so that every step moves it.
    const KovMathVector by((step & 1) ? -3.0 : 3.0, 1.0, 0.0);
    const auto start = std::chrono::steady_clock::now();
    compass->Move(by);
    elapsedNs +=
        std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
    if ((++step & 1023) == 0) {
      state.PauseTiming();
      BenchSession::DropJournal();
      state.ResumeTiming();
    }
  }
  compass->LetGo();
  compass->Off();
  state.counters["frame_share"] =
      benchmark::Counter(elapsedNs / kCompassFrameNs, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_CompassStep)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kovbench
