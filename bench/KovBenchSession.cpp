// The sessions and the creation loop the benchmarks share (see KovBenchSession.h).
#include "KovBenchSession.h"

#include <cstdio>
#include <optional>

#include "KovAnnotation.h"
#include "KovCatalogStore.h"
#include "KovFixtures.h"
#include "KovHostInstance.h"
#include "KovJournal.h"
#include "KovModel.h"
#include "KovSettingRepository.h"
#include "KovTolerance.h"
#include "KovView.h"

namespace kovbench {

// Keeps host instances and the timing loop in step. A session resets process-wide state, opens an
// instance and loads its fixture; a crowded one then fills the front view. MeasureCreations owns
// one session at a time and replaces it between batches, with each undo off the clock. Failures
// gather in the flag below, which nothing here clears, so one bad benchmark marks the whole run.
bool failed = false;
void Fail(benchmark::State& state, const char* why) {
  failed = true;
  state.SkipWithError(why);
}

BenchSession::BenchSession(const std::string& fixture, Options options) : _options(options) {
  kovhost::ResetPreferences();
  kovhost::ResetMathTolerances();
  if (_options.resetCatalog) kovhost::ResetCatalogStore();
  kovhost::HostInstance::Open();
  // A failed load is only recorded; callers must check Loaded() before using the model.
  _loaded = kovhost::LoadFixture(fixture);
}

// The command must end before the instance closes. The designer, a member, is destroyed only after
// this body.
BenchSession::~BenchSession() {
  if (designer.activeCommand()) designer.cancel();
  if (_options.runLoopOnClose) designer.run();
  kovhost::CloseReport report = kovhost::HostInstance::Close();
  if (!report.Clean()) {
    // Set directly, as no benchmark state is at hand here for Fail.
    if (_options.uncleanFails) failed = true;
    std::fprintf(stderr, "kov_bench: the instance closed unclean\n%s", report.Text().c_str());
  }
  if (_options.resetCatalog) kovhost::ResetCatalogStore();
}

void BenchSession::DropJournal() {
  kovhost::HostInstance::Current()->GetJournal().Clear();
}

// The first text that cannot be made stops the filling and leaves Ready() false. Positions repeat
// every 400 texts: i = 425 gives (25, 3), as i = 25 does.
CrowdedSession::CrowdedSession(int annotations, const Setup& setup)
    : BenchSession(setup.fixture, {.runLoopOnClose = setup.runLoopOnClose}) {
  kovhost::View* view = Loaded() ? View() : nullptr;
  _ready = view != nullptr;
  // Spread over the view's plane in rows, as a crowded drawing would be.
  for (int i = 0; _ready && i < annotations; ++i)
    _ready = kovhost::NewAnnotation(view, "text", setup.prefix + std::to_string(i + 1),
                                    "KovTPSText", 5.0 * (i % 20), 3.0 * (i / 20 % 20)) != nullptr;
}

kovhost::View* CrowdedSession::View() {
  return dynamic_cast<kovhost::View*>(
      kovhost::Model::Current().Lookup("Bracket/Annotation Set.1/Front View.1").Leaf());
}

std::size_t CrowdedSession::Count(const char* kind) {
  std::size_t n = 0;
  if (kovhost::View* view = View())
    for (kovhost::ModelObject* child : view->Children())
      if (child->Kind() == kind) ++n;
  return n;
}

void MeasureCreations(benchmark::State& state, const Creation& creation) {
  const int annotations = static_cast<int>(state.range(0));
  std::optional<CrowdedSession> session;
  std::size_t before = 0;
  // Starting at the limit makes the first iteration build a session.
  int made = kCreationsPerInstance;
  for (auto _ : state) {
    if (made == kCreationsPerInstance) {
      state.PauseTiming();
      session.reset();
      session.emplace(annotations, creation.setup);
      // Counted after the filling, so the crowd's own texts are included.
      before = CrowdedSession::Count(creation.kind);
      const bool warm =
          session->Ready() && creation.make(session->designer) && creation.undo(*session, before);
      BenchSession::DropJournal();
      made = 0;
      state.ResumeTiming();
      if (!warm) return Fail(state, creation.warmFailure);
    }
    if (!creation.make(session->designer)) return Fail(state, creation.makeFailure);
    state.PauseTiming();
    const bool undone = creation.undo(*session, before);
    BenchSession::DropJournal();
    // The warm-up is not counted: an instance sees 33 creations, 32 of them timed.
    ++made;
    state.ResumeTiming();
    if (!undone) return Fail(state, "the creation left the set other than expected");
  }
  state.counters["annotations"] = annotations;
}

void GrowthRange(benchmark::internal::Benchmark* family) {
  // The fit needs each benchmark in the family to call SetComplexityN.
  family->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();
}

}  // namespace kovbench
