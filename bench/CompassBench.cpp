// One step of the 3D compass on a text of the annotated part, as the tracking step is measured:
// the running transformation handed to the text's select-move extension, which moves the text in
// its plane and refreshes it, with its custom handles shown (their agent marked stale). It must
// stay far inside a 120 Hz frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

#include "KovCompass3D.h"
#include "KovDesigner.h"
#include "KovFixtures.h"
#include "KovHostInstance.h"
#include "KovJournal.h"
#include "KovSettingRepository.h"
#include "KovTolerance.h"

namespace kovbench {

void Fail(benchmark::State& state, const char* why);

namespace {

constexpr double kCompassFrameNs = 1e9 / 120.0;

void BM_CompassStep(benchmark::State& state) {
  kovhost::ResetPreferences();
  kovhost::ResetMathTolerances();
  kovhost::HostInstance::Open();
  {
    kovhost::Designer designer;
    const char* text = "Bracket/Annotation Set.1/Front View.1/Text.1";
    KovCompass3D* compass = nullptr;
    if (kovhost::LoadFixture("annotated")) {
      designer.select({text});
      designer.compass("on");
      compass = kovhost::Compass();
    }
    if (!compass || !compass->IsOn() || compass->HandleCount() != 1) {
      kovhost::HostInstance::Close();
      return Fail(state, "the compass is not on the text with its handles");
    }
    std::int64_t step = 0;
    double elapsedNs = 0.0;
    for (auto _ : state) {
      // Back and forth in the text's plane, so that every step moves it.
      const KovMathVector by((step & 1) ? -3.0 : 3.0, 1.0, 0.0);
      const auto start = std::chrono::steady_clock::now();
      compass->Move(by);
      elapsedNs +=
          std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start)
              .count();
      if ((++step & 1023) == 0) {
        state.PauseTiming();
        kovhost::HostInstance::Current()->GetJournal().Clear();
        state.ResumeTiming();
      }
    }
    compass->LetGo();
    compass->Off();
    state.counters["frame_share"] =
        benchmark::Counter(elapsedNs / kCompassFrameNs, benchmark::Counter::kAvgIterations);
  }
  kovhost::CloseReport report = kovhost::HostInstance::Close();
  if (!report.Clean())
    std::fprintf(stderr, "kov_bench: the instance closed unclean\n%s", report.Text().c_str());
}
BENCHMARK(BM_CompassStep)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kovbench
