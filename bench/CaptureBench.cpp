// The capture management's costs as the part grows: one whole management (start with 100
// annotations selected, the window's filter and partition over ten captures, OK applying the
// lists) in a part of N annotations, and the sort of N captures by name. Both must stay near
// linear: identity lookups, never nested scans of the part.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "KovAnnotation.h"
#include "KovAnnotationSet.h"
#include "KovBenchSession.h"
#include "KovCapture.h"
#include "KovDlgDialog.h"
#include "KovModel.h"
#include "KovModelKeys.h"
#include "KovTPSCaptureMgtWnd.h"
#include "KovView.h"

namespace kovbench {
namespace {

constexpr int kSelected = 100;
constexpr int kCaptures = 10;

// A host instance on the default part whose front view holds `annotations` texts.
class CaptureSession : public BenchSession {
 public:
  explicit CaptureSession(int annotations) : BenchSession("default", {.uncleanFails = false}) {
    _ready = Loaded() && Fill(annotations);
  }

  bool Ready() const { return _ready; }
  static kovhost::AnnotationSet* Set() {
    return dynamic_cast<kovhost::AnnotationSet*>(
        kovhost::Model::Current().Lookup("Bracket/Annotation Set.1").Leaf());
  }

 private:
  static bool Fill(int annotations) {
    auto* view = dynamic_cast<kovhost::View*>(
        kovhost::Model::Current().Lookup("Bracket/Annotation Set.1/Front View.1").Leaf());
    if (!view) return false;
    for (int i = 0; i < annotations; ++i)
      if (!kovhost::NewAnnotation(view, "text", "Text." + std::to_string(i + 1), "KovTPSText"))
        return false;
    return true;
  }
  bool _ready = false;
};

std::vector<std::string> Texts(int from, int count) {
  std::vector<std::string> names;
  for (int i = from; i < from + count; ++i) names.push_back("Text." + std::to_string(i));
  return names;
}

// Ten captures: five show the whole selection (right), five only half of it (left, which OK
// then takes it out of).
bool AddCaptures() {
  for (int c = 0; c < kCaptures; ++c) {
    kovhost::Capture* capture =
        kovhost::AddCapture(CaptureSession::Set(), "Capture." + std::to_string(c + 1), {}, false);
    if (!capture) return false;
    capture->SetShown(kovhost::keys::Components, c < kCaptures / 2
                                                     ? Texts(1, kSelected)
                                                     : Texts(kSelected / 2 + 1, kSelected));
  }
  return true;
}

// The paths of the selected texts, looked up once (a lookup by name walks the view).
std::vector<KovVar<KovPathElement>> SelectedPaths() {
  std::vector<KovVar<KovPathElement>> paths;
  for (const std::string& name : Texts(1, kSelected)) {
    KovVar<KovPathElement> path;
    path.Attach(kovhost::Model::NewPath(
        kovhost::Model::Current().Lookup("Bracket/Annotation Set.1/Front View.1/" + name).chain));
    if (path) paths.push_back(path);
  }
  return paths;
}

std::string ShownBy(const char* capture) {
  auto* c = dynamic_cast<kovhost::Capture*>(
      kovhost::Model::Current().Lookup(std::string("Bracket/Annotation Set.1/") + capture).Leaf());
  return c ? c->Text(kovhost::keys::Components) : "";
}

}  // namespace

void BM_CaptureManagement(benchmark::State& state) {
  const int annotations = static_cast<int>(state.range(0));
  CaptureSession session(annotations);
  if (!session.Ready() || !AddCaptures()) return Fail(state, "the part could not be filled");
  const std::string before = ShownBy("Capture.10");
  const std::vector<KovVar<KovPathElement>> selected = SelectedPaths();
  if (selected.size() != kSelected) return Fail(state, "the selection could not be found");
  std::vector<KovPathElement*> paths;
  for (const auto& path : selected) paths.push_back(path.Get());
  for (auto _ : state) {
    session.designer.select(paths);
    session.designer.start("KovTPSCaptureMgtCmd");
    if (!kovhost::PerformUi("KovTPSConnectionMgtWnd", "ok").empty())
      return Fail(state, "the management window did not open");
    state.PauseTiming();
    if (session.designer.activeCommand()) return Fail(state, "the command did not end");
    if (ShownBy("Capture.10") == before) return Fail(state, "OK changed no capture");
    if (!session.designer.undo() || ShownBy("Capture.10") != before)
      return Fail(state, "the management could not be undone");
    CaptureSession::DropJournal();
    state.ResumeTiming();
  }
  state.counters["annotations"] = annotations;
}
BENCHMARK(BM_CaptureManagement)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_CaptureSortByName(benchmark::State& state) {
  const int captures = static_cast<int>(state.range(0));
  CaptureSession session(0);
  if (!session.Ready()) return Fail(state, "the part could not be loaded");
  KovVar<KovIPyxCaptureList> unsorted;
  KovCreateKovIPyxCaptureList(nullptr, unsorted.Out());
  // Names in a scrambled order, a tenth of them twice in another case.
  for (int i = 0; i < captures; ++i) {
    const int key = static_cast<int>((static_cast<long long>(i) * 7919) % captures);
    std::string name = "Capture " + std::to_string(key % (captures - captures / 10));
    if (i % 2) name[0] = 'c';
    kovhost::Capture* capture =
        kovhost::AddCapture(CaptureSession::Set(), "C" + std::to_string(i), {}, false);
    if (!capture) return Fail(state, "a capture could not be made");
    capture->ModelObject::SetName(name + "#" + std::to_string(i));
    unsorted->Add(i, static_cast<KovIPyxCapture*>(capture));
  }
  for (auto _ : state) {
    state.PauseTiming();
    KovIPyxCaptureList* list = nullptr;
    KovCreateKovIPyxCaptureList(unsorted, &list);
    CaptureSession::DropJournal();
    state.ResumeTiming();
    if (FAILED(KovTPSCaptureMgtWnd::SortByName(list))) return Fail(state, "the sort failed");
    state.PauseTiming();
    if (list) list->Release();
    state.ResumeTiming();
  }
  state.counters["captures"] = captures;
}
BENCHMARK(BM_CaptureSortByName)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace kovbench
