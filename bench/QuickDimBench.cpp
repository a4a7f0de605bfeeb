// One quick 3D dimension in a set that already holds many annotations (start, the two end faces
// picked at a point, a click placing the dimension, a click ending the run; undone outside the
// timing): the new dimension's name and line should cost no more than the set's size.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <optional>
#include <string>

#include "KovAnnotation.h"
#include "KovDesigner.h"
#include "KovFixtures.h"
#include "KovHostInstance.h"
#include "KovModel.h"
#include "KovSettingRepository.h"
#include "KovTolerance.h"
#include "KovView.h"

namespace kovbench {

extern bool failed;
void Fail(benchmark::State& state, const char* why);

namespace {

class QuickDimSession {
 public:
  explicit QuickDimSession(int annotations) {
    kovhost::ResetPreferences();
    kovhost::ResetMathTolerances();
    kovhost::HostInstance::Open();
    _ready = kovhost::LoadFixture("default") && View();
    for (int i = 0; _ready && i < annotations; ++i)
      _ready = kovhost::NewAnnotation(View(), "text", "Crowd Text." + std::to_string(i + 1),
                                      "KovTPSText", 5.0 * (i % 20), 3.0 * (i / 20 % 20)) != nullptr;
  }
  ~QuickDimSession() {
    if (designer.activeCommand()) designer.cancel();
    designer.run();
    kovhost::CloseReport report = kovhost::HostInstance::Close();
    if (report.Clean()) return;
    failed = true;
    std::fprintf(stderr, "kov_bench: the instance closed unclean\n%s", report.Text().c_str());
  }
  QuickDimSession(const QuickDimSession&) = delete;
  QuickDimSession& operator=(const QuickDimSession&) = delete;

  bool Ready() const { return _ready; }
  static kovhost::View* View() {
    return dynamic_cast<kovhost::View*>(
        kovhost::Model::Current().Lookup("Bracket/Annotation Set.1/Front View.1").Leaf());
  }
  static std::size_t Dimensions() {
    std::size_t n = 0;
    for (kovhost::ModelObject* child : View()->Children())
      if (child->Kind() == "dimension") ++n;
    return n;
  }
  static void DropJournal() { kovhost::HostInstance::Current()->GetJournal().Clear(); }

  kovhost::Designer designer;

 private:
  bool _ready = false;
};

bool CreateOneDimension(kovhost::Designer& designer) {
  if (!designer.start("KovTPSQuickDimCmd")) return false;
  if (!designer.pick("Bracket/Face.Left", KovMathPoint(0, 30, 10))) return false;
  if (!designer.pick("Bracket/Face.Right", KovMathPoint(100, 30, 10))) return false;
  designer.clickEmpty(KovMathPoint(50, 80, 100), KovMathVector(0, 0, -1));
  designer.clickEmpty(KovMathPoint(50, 80, 100), KovMathVector(0, 0, -1));
  return designer.activeCommand() == nullptr && QuickDimSession::Dimensions() == 1;
}

constexpr int kCreationsPerInstance = 32;

void BM_QuickDimension(benchmark::State& state) {
  const int annotations = static_cast<int>(state.range(0));
  std::optional<QuickDimSession> session;
  int made = kCreationsPerInstance;
  for (auto _ : state) {
    if (made == kCreationsPerInstance) {
      state.PauseTiming();
      session.reset();
      session.emplace(annotations);
      // The instance's first creation makes what a process makes once: not measured.
      const bool warm = session->Ready() && CreateOneDimension(session->designer) &&
                        session->designer.undo() && QuickDimSession::Dimensions() == 0;
      QuickDimSession::DropJournal();
      made = 0;
      state.ResumeTiming();
      if (!warm) return Fail(state, "the set could not be filled or its first dimension made");
    }
    if (!CreateOneDimension(session->designer)) return Fail(state, "no dimension was created");
    state.PauseTiming();
    const bool undone = session->designer.undo() && QuickDimSession::Dimensions() == 0;
    QuickDimSession::DropJournal();
    ++made;
    state.ResumeTiming();
    if (!undone) return Fail(state, "the creation left the set other than expected");
  }
  state.counters["annotations"] = annotations;
}
BENCHMARK(BM_QuickDimension)->Arg(0)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The end of a run of N distances (each a size the end upgrades to a semantic dimension): only
// the click that ends the run is timed; the run is made and undone outside the timing.
void BM_QuickDimensionRunEnd(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  QuickDimSession session(0);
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
    QuickDimSession::DropJournal();
    if (!made) return Fail(state, "the run could not be made");
    state.ResumeTiming();
    designer.clickEmpty(KovMathPoint(500, 500, 100), KovMathVector(0, 0, -1));
    state.PauseTiming();
    const bool ended = designer.activeCommand() == nullptr &&
                       QuickDimSession::Dimensions() == static_cast<std::size_t>(count);
    const bool undone = ended && designer.undo() && QuickDimSession::Dimensions() == 0;
    QuickDimSession::DropJournal();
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
