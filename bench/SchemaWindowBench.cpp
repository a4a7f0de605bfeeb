// The schema instantiation window's opening as its inputs grow: N annotations in the target set
// (the datum reference frame list walks them all, keeping the frames alone) and N catalogued
// schemas of the user feature (the catalog read whole, one combo line each). The
// command is constructed on a face of an instance and cancelled.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "KovAnnotation.h"
#include "KovCatalogStore.h"
#include "KovDesigner.h"
#include "KovFixtures.h"
#include "KovHostInstance.h"
#include "KovJournal.h"
#include "KovModel.h"
#include "KovSettingRepository.h"
#include "KovTPSCmdInstanciateSchema.h"
#include "KovTTRS.h"
#include "KovTolerance.h"
#include "KovView.h"

namespace kovbench {

void Fail(benchmark::State& state, const char* why);

namespace {

class SchemaSession {
 public:
  SchemaSession(int annotations, int descriptions) {
    kovhost::ResetPreferences();
    kovhost::ResetMathTolerances();
    kovhost::ResetCatalogStore();
    kovhost::HostInstance::Open();
    _ready = kovhost::LoadFixture("schema") && Fill(annotations, descriptions);
    kovhost::Model& model = kovhost::Model::Current();
    _surface.Attach(
        kovhost::MakeTTRS("TTRS:bench", {model.Lookup("Base Plate/Boss.1/Face.Top").Leaf()}, 2));
  }
  ~SchemaSession() {
    if (designer.activeCommand()) designer.cancel();
    _surface = KovVar<kovhost::TTRS>();
    kovhost::CloseReport report = kovhost::HostInstance::Close();
    if (!report.Clean())
      std::fprintf(stderr, "kov_bench: the instance closed unclean\n%s", report.Text().c_str());
    kovhost::ResetCatalogStore();
  }
  SchemaSession(const SchemaSession&) = delete;
  SchemaSession& operator=(const SchemaSession&) = delete;

  bool Ready() const { return _ready && _surface; }
  bool Open() {
    kovhost::TTRS* surface = _surface.Get();
    designer.construct([surface] { return new KovTPSCmdInstanciateSchema(surface, 0); });
    return designer.activeCommand() != nullptr;
  }
  kovhost::Designer designer;

 private:
  static bool Fill(int annotations, int descriptions) {
    auto* view = dynamic_cast<kovhost::View*>(
        kovhost::Model::Current().Lookup("Base Plate/Annotation Set.1/Front View.1").Leaf());
    if (!view) return false;
    for (int i = 0; i < annotations; ++i)
      if (!kovhost::NewAnnotation(view, "text", "Text." + std::to_string(i + 1), "KovTPSText"))
        return false;
    kovhost::catalog::Contents contents;
    for (int i = 0; i < descriptions; ++i)
      contents.descriptions.push_back({"Schema " + std::to_string(i), kovhost::schema::UdfType,
                                       kovhost::schema::Identifier,
                                       "Boss Template/Schema Set." + std::to_string(1 + i % 2)});
    return SUCCEEDED(kovhost::WriteCatalog(contents));
  }
  bool _ready = false;
  KovVar<kovhost::TTRS> _surface;
};

void Measure(benchmark::State& state, int annotations, int descriptions, int n) {
  SchemaSession session(annotations, descriptions);
  if (!session.Ready()) return Fail(state, "the schema fixture could not be filled");
  for (auto _ : state) {
    if (!session.Open()) return Fail(state, "no window opened");
    session.designer.cancel();
    state.PauseTiming();
    kovhost::HostInstance::Current()->GetJournal().Clear();
    state.ResumeTiming();
  }
  state.SetComplexityN(n);
}

void BM_SchemaWindowAnnotations(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Measure(state, n, 2, n);
}
BENCHMARK(BM_SchemaWindowAnnotations)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

void BM_SchemaWindowCatalog(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Measure(state, 0, n, n);
}
BENCHMARK(BM_SchemaWindowCatalog)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace

}  // namespace kovbench
