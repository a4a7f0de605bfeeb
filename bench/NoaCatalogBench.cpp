// The catalog's cost as it grows: the use of one entry (the catalog read whole, the entry
// materialised in its catalog document, its usage starting the NOA instantiation, which is then
// cancelled) among N entries. The read must stay near linear in the file; the rest is one
// entry's work.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

#include "KovBenchSession.h"
#include "KovCatalogStore.h"
#include "KovDesigner.h"
#include "KovFixtures.h"
#include "KovModel.h"
#include "KovSettingRepository.h"

namespace kovbench {
namespace {

// A host instance on the NOA fixture whose catalog holds `entries` copies of its reference.
class CatalogSession : public BenchSession {
 public:
  explicit CatalogSession(int entries)
      : BenchSession("noa", {.resetCatalog = true, .uncleanFails = false}) {
    _ready = Loaded() && Fill(entries);
    kovhost::SetSetting("KovTPSEditor", "DisableTemplateCreation", 0);
  }

  bool Ready() const { return _ready; }

 private:
  static bool Fill(int count) {
    kovhost::ModelObject* reference =
        kovhost::Model::Current().Lookup("Bracket/Annotation Set.1/Front View.1/NOA.1").Leaf();
    if (!reference || FAILED(kovhost::AddToCatalog(reference, "Entry 0"))) return false;
    std::vector<kovhost::catalog::Entry> entries;
    if (!kovhost::ReadCatalog(entries) || entries.size() != 1) return false;
    const kovhost::catalog::Entry one = entries.front();
    for (int i = 1; i < count; ++i) {
      entries.push_back(one);
      entries.back().name = "Entry " + std::to_string(i);
    }
    std::ofstream out(kovhost::CatalogFilePath(), std::ios::binary | std::ios::trunc);
    out << kovhost::catalog::Format(entries);
    return static_cast<bool>(out);
  }
  bool _ready = false;
};

void BM_CatalogUse(benchmark::State& state) {
  const int entries = static_cast<int>(state.range(0));
  CatalogSession session(entries);
  if (!session.Ready()) return Fail(state, "the catalog could not be filled");
  const std::string last = "Entry " + std::to_string(entries - 1);
  for (auto _ : state) {
    if (!session.designer.useCatalogEntry(last, "KovPyxInstantiateNoaStr").empty() ||
        !session.designer.activeCommand())
      return Fail(state, "the entry's use started no instantiation");
    session.designer.cancel();
    state.PauseTiming();
    BenchSession::DropJournal();
    state.ResumeTiming();
  }
  state.SetComplexityN(entries);
}
BENCHMARK(BM_CatalogUse)
    ->Arg(10)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace

}  // namespace kovbench
