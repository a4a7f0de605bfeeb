// A leader added to one text of the front view and ended on the top face at a point, in a set of
// N other annotations (cancelled outside the timing): nothing the command does walks the set, so
// the time should not depend on N.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "KovAnnotation.h"
#include "KovDesigner.h"
#include "KovFixtures.h"
#include "KovHostInstance.h"
#include "KovModel.h"
#include "KovPathElement.h"
#include "KovSettingRepository.h"
#include "KovTolerance.h"
#include "KovView.h"

namespace kovbench {

extern bool failed;
void Fail(benchmark::State& state, const char* why);

namespace {

constexpr const char* kView = "Bracket/Annotation Set.1/Front View.1";

// A fresh instance on the annotated part whose front view holds `others` more texts.
class LeaderSession {
 public:
  explicit LeaderSession(int others) {
    kovhost::ResetPreferences();
    kovhost::ResetMathTolerances();
    kovhost::HostInstance::Open();
    _ready = kovhost::LoadFixture("annotated") && View();
    for (int i = 0; _ready && i < others; ++i)
      _ready = kovhost::NewAnnotation(View(), "text", "Crowd Text." + std::to_string(i + 1),
                                      "KovTPSText", 5.0 * (i % 20), 3.0 * (i / 20 % 20)) != nullptr;
  }
  ~LeaderSession() {
    if (designer.activeCommand()) designer.cancel();
    designer.run();
    kovhost::CloseReport report = kovhost::HostInstance::Close();
    if (report.Clean()) return;
    failed = true;
    std::fprintf(stderr, "kov_bench: the instance closed unclean\n%s", report.Text().c_str());
  }
  LeaderSession(const LeaderSession&) = delete;
  LeaderSession& operator=(const LeaderSession&) = delete;

  bool Ready() const { return _ready; }
  static kovhost::View* View() {
    return dynamic_cast<kovhost::View*>(kovhost::Model::Current().Lookup(kView).Leaf());
  }
  static void DropJournal() { kovhost::HostInstance::Current()->GetJournal().Clear(); }

  kovhost::Designer designer;

 private:
  bool _ready = false;
};

void BM_AddLeader(benchmark::State& state) {
  const int others = static_cast<int>(state.range(0));
  LeaderSession session(others);
  if (!session.Ready()) return Fail(state, "the set could not be filled");
  KovPathElement_var text = kovhost::Designer::Path(std::string(kView) + "/Text.1/Text.1 2D");
  KovPathElement_var face = kovhost::Designer::Path("Bracket/Face.Top");
  const KovMathPoint at(20.0, 10.0, 30.0);
  LeaderSession::DropJournal();
  for (auto _ : state) {
    const bool started =
        session.designer.start("KovHoxAddLeaderCmd") && session.designer.pick(text.Get(), nullptr);
    session.designer.move(12.0, 14.0);
    const bool ended = started && session.designer.pick(face.Get(), &at);
    state.PauseTiming();
    const bool undone = ended && session.designer.undo();
    LeaderSession::DropJournal();
    state.ResumeTiming();
    if (!undone) return Fail(state, "the leader was not added or not undone");
  }
  state.counters["others"] = others;
}
BENCHMARK(BM_AddLeader)->Arg(0)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kovbench
