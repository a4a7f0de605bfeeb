// The schema creation and the user-feature upgrade as their inputs grow: a user feature of N
// faces over two elements (every face numbered and written; the upgrade is undone between runs,
// untimed, so that each run writes again), and a schema made against a catalog of N descriptions
// of its identifier (each description's object compared with the set), its report cancelled.
#include <benchmark/benchmark.h>

#include <string>

#include "KovBenchSession.h"
#include "KovCatalogStore.h"
#include "KovDesigner.h"
#include "KovDlgDialog.h"
#include "KovFixtures.h"
#include "KovGeometry.h"
#include "KovHostLoop.h"
#include "KovModel.h"
#include "KovModelKeys.h"
#include "KovSchemaModel.h"

namespace kovbench {
namespace {

class SchemaCreationSession : public BenchSession {
 public:
  SchemaCreationSession() : BenchSession("schema", {.resetCatalog = true, .uncleanFails = false}) {}

  // The rib grows to `faces` faces, half on each element, all made by the rib.
  bool GrowRib(int faces) {
    if (!Loaded()) return false;
    kovhost::Model& model = kovhost::Model::Current();
    model.Lookup("Boss Template/Rib/Rib Web.1/Face.Round")
        .Leaf()
        ->RemoveProperty(kovhost::keys::MadeBy);
    const char* elements[] = {"Boss Template/Rib/Rib Body.1", "Boss Template/Rib/Rib Web.1"};
    for (int i = 4; i < faces; ++i) {
      kovhost::ModelObject* element = model.Lookup(elements[i % 2]).Leaf();
      if (!element) return false;
      auto* face = new kovhost::UdfFace("Face." + std::to_string(i),
                                        kovhost::Surface::MakePlane(KovMathPlane()));
      element->AddChild(face);
      face->Release();
    }
    return true;
  }
  bool Catalogue(int descriptions) {
    kovhost::catalog::Contents contents;
    for (int i = 0; i < descriptions; ++i)
      contents.descriptions.push_back({"Schema " + std::to_string(i), kovhost::schema::UdfType,
                                       kovhost::schema::Identifier,
                                       "Boss Template/Schema Set." + std::to_string(2 + i % 2)});
    return Loaded() && SUCCEEDED(kovhost::WriteCatalog(contents));
  }
};

void BM_UpgradeUdfFaces(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  SchemaCreationSession session;
  if (!session.GrowRib(n)) return Fail(state, "the rib could not be grown");
  for (auto _ : state) {
    session.designer.start("KovTPSUpgradeUdf");
    if (!session.designer.pick("Boss Template/Rib")) return Fail(state, "the rib was refused");
    kovhost::RunLoop();
    state.PauseTiming();
    if (!session.designer.undo()) return Fail(state, "nothing to undo");
    BenchSession::DropJournal();
    state.ResumeTiming();
  }
  state.SetComplexityN(n);
}
BENCHMARK(BM_UpgradeUdfFaces)->Apply(GrowthRange);

void BM_CreateSchemaCatalog(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  SchemaCreationSession session;
  if (!session.Catalogue(n)) return Fail(state, "the catalog could not be written");
  for (auto _ : state) {
    session.designer.start("KovTPSCreateSchema");
    if (!session.designer.pick("Boss Template/Schema Set.1"))
      return Fail(state, "the set was refused");
    kovhost::RunLoop();
    if (!kovhost::PerformUi("KovTPSCreateSchemaWnd", "cancel").empty())
      return Fail(state, "no report");
    kovhost::RunLoop();
    state.PauseTiming();
    BenchSession::DropJournal();
    state.ResumeTiming();
  }
  state.SetComplexityN(n);
}
BENCHMARK(BM_CreateSchemaCatalog)->Apply(GrowthRange);

}  // namespace

}  // namespace kovbench
