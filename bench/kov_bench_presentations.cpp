// The presentation commands at scale: one generation into a working set that already holds N
// views (none parallel to the text's) and N annotations, and one loading of 3D data over a set of
// N presentations of ten components. Each grows with N; the ratios of N = 100, 1,000 and 10,000
// measured in one run show how.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "KovAnnotation.h"
#include "KovAnnotationSet.h"
#include "KovBenchSession.h"
#include "KovHostInstance.h"
#include "KovJournal.h"
#include "KovModel.h"
#include "KovModelKeys.h"
#include "KovProduct.h"
#include "KovView.h"

namespace kovbench {
namespace {

constexpr char kSource[] = "Bracket Assembly/Bracket.1/Annotation Set.1/Front View.1/Text.1";
constexpr char kProductSet[] = "Bracket Assembly/Annotation Set.1";
constexpr int kComponents = 10;
// Like the text creation's, a fresh instance now and then keeps one instance's bookkeeping out.
constexpr int kRunsPerInstance = 32;

// The annotated assembly, its product holding ten placed brackets and a set of its own, filled
// with the model's constructors (nothing reaches the undo log).
class AssemblySession : public BenchSession {
 public:
  AssemblySession() : BenchSession("annotated-assembly", {}) {}

  bool Ready() const { return Loaded(); }
  kovhost::ModelObject* Find(const std::string& path) {
    return kovhost::Model::Current().Lookup(path).Leaf();
  }
  kovhost::AnnotationSet* ProductSet() {
    if (auto* set = dynamic_cast<kovhost::AnnotationSet*>(Find(kProductSet))) return set;
    kovhost::ModelObject* product = Find("Bracket Assembly");
    if (!product) return nullptr;
    auto* set = kovhost::AddNew<kovhost::AnnotationSet>(product, "Annotation Set.1");
    if (set) set->SetProperty(kovhost::keys::Standard, std::string("ISO"));
    return set;
  }
  // N views on a plane that cuts the text's, each with an annotation.
  bool FillViews(int n) {
    kovhost::AnnotationSet* set = ProductSet();
    if (!set) return false;
    for (int i = 1; i <= n; ++i) {
      auto* view = kovhost::AddNew<kovhost::View>(set, "View." + std::to_string(i),
                                                  KovCanonicalPlane(1), kovhost::View::Section);
      if (!view || !kovhost::NewAnnotation(view, "text", "Text." + std::to_string(i), "KovTPSText"))
        return false;
    }
    return true;
  }
  // N presentations of the bracket's text, through ten instances in turn.
  bool FillPresentations(int n) {
    auto* product = Find("Bracket Assembly");
    auto* bracket = dynamic_cast<kovhost::Part*>(Find("Bracket"));
    kovhost::AnnotationSet* set = ProductSet();
    if (!product || !bracket || !set) return false;
    for (int i = 3; i <= kComponents; ++i)
      kovhost::AddNew<kovhost::ProductInstance>(product, "Bracket." + std::to_string(i), bracket,
                                                kovhost::ProductInstance::Design);
    auto* view = kovhost::AddNew<kovhost::View>(set, "Front View.1", KovMathPlane());
    for (int i = 0; view && i < n; ++i) {
      kovhost::Annotation* text =
          kovhost::NewAnnotation(view, "text", "Text." + std::to_string(i + 1), "KovTPSText");
      if (!text) return false;
      text->SetProperty(kovhost::keys::PresentationOf, "Bracket Assembly/Bracket." +
                                                           std::to_string(i % kComponents + 1) +
                                                           "/Annotation Set.1/Front View.1/Text.1");
      text->SetProperty(kovhost::keys::LinkState, 1LL);
    }
    return view != nullptr;
  }
  std::size_t Annotations() {
    kovhost::AnnotationSet* set = ProductSet();
    std::size_t n = 0;
    for (kovhost::View* view : set->GetViews()) n += view->Children().size();
    return n;
  }
};

// One generation, out of line for callgrind (--toggle-collect='kovbench::*GenerateOnce*').
[[gnu::noinline]] bool GenerateOnce(AssemblySession& session) {
  session.designer.select({kSource});
  session.designer.start("KovTPSCmdGeneratePresentation");
  return session.designer.activeCommand() == nullptr;
}

void BM_PresentationGeneration(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  std::optional<AssemblySession> session;
  std::size_t before = 0;
  int runs = kRunsPerInstance;
  for (auto _ : state) {
    if (runs == kRunsPerInstance) {
      state.PauseTiming();
      session.reset();
      session.emplace();
      const bool filled = session->Ready() && session->FillViews(n);
      before = filled ? session->Annotations() : 0;
      // What a process makes once is not measured.
      const bool warm = filled && GenerateOnce(*session) && session->designer.undo();
      AssemblySession::DropJournal();
      runs = 0;
      state.ResumeTiming();
      if (!warm) return Fail(state, "the set could not be filled or the first presentation made");
    }
    GenerateOnce(*session);
    state.PauseTiming();
    const bool made = session->Annotations() == before + 1 && session->designer.undo() &&
                      session->Annotations() == before;
    AssemblySession::DropJournal();
    ++runs;
    state.ResumeTiming();
    if (!made) return Fail(state, "the presentation was not made or not undone");
  }
  state.counters["views"] = n;
}
BENCHMARK(BM_PresentationGeneration)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond);

// One loading, out of line for callgrind (--toggle-collect='kovbench::*MeasuredLoad*').
[[gnu::noinline]] void MeasuredLoad(kovhost::Designer& designer) {
  designer.select({kProductSet});
  designer.start("KovTPSCmdLoad3DData");
}

void BM_Load3DData(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  AssemblySession session;
  if (!session.Ready() || !session.FillPresentations(n))
    return Fail(state, "the presentations could not be made");
  for (auto _ : state) {
    MeasuredLoad(session.designer);
    state.PauseTiming();
    // The links command got the ten components; the journal of the run goes.
    const auto lines =
        kovhost::HostInstance::Current()->GetJournal().Lines({"KovPLMLinksStackCommand"});
    const bool loaded = !lines.empty() && lines.back().find("Bracket.10)") != std::string::npos;
    AssemblySession::DropJournal();
    state.ResumeTiming();
    if (!loaded) return Fail(state, "the links command did not get the ten components");
  }
  state.counters["presentations"] = n;
}
BENCHMARK(BM_Load3DData)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace kovbench
