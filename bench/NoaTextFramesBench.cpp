// The cost of the manipulation agent's text frames on a NOA shown as a ditto as the detail grows:
// one redraw of every "EditText" frame (what each pre-activation and end of context asks for)
// among N texts. Each frame is found by its text, so the redraw must stay near linear.
#include <benchmark/benchmark.h>

#include <string>

#include "KovBenchSession.h"
#include "KovDetails.h"
#include "KovFixtures.h"
#include "KovHostLoop.h"
#include "KovITPS.h"
#include "KovModel.h"
#include "KovTPSAnnotManipAgent.h"
#include "KovTPSAnnotManipAgentAccess.h"

namespace kovbench {
namespace {

void BM_NoaTextFrames(benchmark::State& state) {
  const int texts = static_cast<int>(state.range(0));
  BenchSession session("noa", {.uncleanFails = false});
  KovTPSAnnotManipAgent* agent = nullptr;
  if (session.Loaded()) {
    kovhost::ModelObject* detail = kovhost::Model::Current().Lookup("Details/Detail.2").Leaf();
    for (int i = kovhost::noa::Detail2Texts + 1; detail && i <= texts; ++i) {
      auto* text =
          new kovhost::DetailText("Text." + std::to_string(i), "Text " + std::to_string(i));
      detail->AddChild(text);
      text->Release();
    }
    kovhost::ModelObject* noa =
        kovhost::Model::Current().Lookup("Bracket/Annotation Set.1/Front View.1/NOA.1").Leaf();
    if (noa) agent = kovlib::MakeAnnotManipAgent(nullptr, KovITPS_var(noa));
    kovhost::RunLoop();
  }
  if (!agent || agent->GetNoaTexts().Size() != texts) {
    Fail(state, "the agent did not get one frame per text");
  } else {
    for (auto _ : state) {
      if (agent->UpdateEditTextHandles() != 0) {
        Fail(state, "the frames were not drawn");
        break;
      }
      // A redraw's journal lines grow with the texts: kept, their memory would be the figure.
      state.PauseTiming();
      BenchSession::DropJournal();
      state.ResumeTiming();
    }
    state.SetComplexityN(texts);
  }
  if (agent) kovlib::EndAnnotManipAgent(agent);
  kovhost::RunLoop();
  BenchSession::DropJournal();
}
BENCHMARK(BM_NoaTextFrames)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity();

}  // namespace
}  // namespace kovbench
