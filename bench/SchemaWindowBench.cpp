// The schema instantiation window's opening as its inputs grow: N annotations in the target set
// (the datum reference frame list walks them all, keeping the frames alone) and N catalogued
// schemas of the user feature (the catalog read whole, one combo line each). The
// command is constructed on a face of an instance and cancelled.
#include <benchmark/benchmark.h>

#include <string>

#include "KovAnnotation.h"
#include "KovBenchSession.h"
#include "KovCatalogStore.h"
#include "KovDesigner.h"
#include "KovFixtures.h"
#include "KovModel.h"
#include "KovTPSCmdInstanciateSchema.h"
#include "KovTTRS.h"
#include "KovView.h"

namespace kovbench {
namespace {

class SchemaSession : public BenchSession {
 public:
  SchemaSession(int annotations, int descriptions)
      : BenchSession("schema", {.resetCatalog = true, .uncleanFails = false}) {
    _ready = Loaded() && Fill(annotations, descriptions);
    kovhost::Model& model = kovhost::Model::Current();
    _surface.Attach(
        kovhost::MakeTTRS("TTRS:bench", {model.Lookup("Base Plate/Boss.1/Face.Top").Leaf()}, 2));
  }
  // The command holding the surface ends before the surface is let go.
  ~SchemaSession() {
    if (designer.activeCommand()) designer.cancel();
    _surface = KovVar<kovhost::TTRS>();
  }

  bool Ready() const { return _ready && _surface; }
  bool Open() {
    kovhost::TTRS* surface = _surface.Get();
    designer.construct([surface] { return new KovTPSCmdInstanciateSchema(surface, 0); });
    return designer.activeCommand() != nullptr;
  }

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
    BenchSession::DropJournal();
    state.ResumeTiming();
  }
  state.SetComplexityN(n);
}

void BM_SchemaWindowAnnotations(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Measure(state, n, 2, n);
}
BENCHMARK(BM_SchemaWindowAnnotations)->Apply(GrowthRange);

void BM_SchemaWindowCatalog(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Measure(state, 0, n, n);
}
BENCHMARK(BM_SchemaWindowCatalog)->Apply(GrowthRange);

}  // namespace

}  // namespace kovbench
