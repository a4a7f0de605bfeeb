// The connection model over a composite TTRS of N elements whose faces were deleted: finding its
// broken links, building its TTRS graph, and writing the graph back once every RGE is reconnected.
// Reported per link too: the cost of one link should not grow with N. The window's benchmark
// opens on the annotation (the unique scope) and reconnects every link as the command drives it
// (it selects a broken RGE, the designer picks the new geometry), then applies the graph; each
// impacted-annotation entry a link makes evaluates the one tolerance over all N links. The
// command's benchmark times the designer's whole automatic walk: the start, the pick of the
// annotation, one pick of a new face per broken link (each offered in turn), then OK. Its window
// is at the global scope, where each link's first change recomputes the impacted annotations of
// the whole modified tree, so that its cost per link grows with N.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "KovAnnotation.h"
#include "KovAnnotationSet.h"
#include "KovBenchSession.h"
#include "KovDlgDialog.h"
#include "KovFixtures.h"
#include "KovFrmEditor.h"
#include "KovGeometry.h"
#include "KovHostLoop.h"
#include "KovITPSContextServices.h"
#include "KovInstantiateComponent.h"
#include "KovModel.h"
#include "KovSettingRepository.h"
#include "KovTPSConnectionMgtServices.h"
#include "KovTPSConnectionMgtWnd.h"
#include "KovTPSTTRSGraphNode.h"
#include "KovTTRS.h"
#include "KovUndo.h"
#include "KovView.h"

namespace kovbench::connection {

// A host instance on the default part with the composite "Pattern" of `links` TTRS, each with one
// RGE on a face made for it and then deleted for good, applied to by "Position.1"; and, for the
// reconnection, one new face per link with the RGE a pick of it gives.
class LinkSession : public BenchSession {
 public:
  explicit LinkSession(int links) : BenchSession("default", {}) {
    _ready = Loaded() && Build(links);
  }
  // What the session holds goes before the base closes the instance.
  ~LinkSession() { Forget(); }

  bool Ready() const { return _ready; }
  KovBaseUnknown_var Annotation() const {
    return KovBaseUnknown_var(static_cast<KovBaseUnknown*>(_position.Get()));
  }
  // The graph of the pattern; the previous one is destroyed.
  KovTPSTTRSGraphNode* Graph() {
    Forget();
    _root = new KovTPSTTRSGraphNode();
    _root->SetTTRS(_pattern.Get());
    KovTPSTTRSGraphNode* root = nullptr;
    if (FAILED(_root->BuildSubTree(root))) return nullptr;
    return _root;
  }
  void Forget() {
    if (_root) _root->DestroySubTree();
    _root = nullptr;
  }
  // Every RGE node of the graph connected to its new face, as the window connects them.
  bool Reconnect(KovTPSTTRSGraphNode* root) {
    std::vector<KovTPSTTRSGraphNode*> components = root->GetChildNodes();
    if (components.size() != _picks.size()) return false;
    for (std::size_t i = 0; i < components.size(); ++i) {
      std::vector<KovTPSTTRSGraphNode*> rges = components[i]->GetChildNodes();
      if (rges.size() != 1) return false;
      rges[0]->SetGeometry(static_cast<KovIRGE*>(_picks[i]->GetRGEs().front()));
      components[i]->SetModified(true);
    }
    root->SetModified(true);
    KovVar<KovITPSContextServices> context;
    KovTPSInstantiateComponent(KovTPSComponent_ContextServices, IID_KovITPSContextServices,
                               reinterpret_cast<void**>(context.Out()));
    int flag = 1;
    if (!context ||
        FAILED(context->GetTTRSFactory(KovFrmEditor::GetCurrentEditor(), 0, ttrsFactory.Out(),
                                       rgeFactory.Out(), product.Out(), flag)))
      return false;
    impacted.clear();
    KovVar<KovTPSImpactedAnnotation> entry;
    entry.Attach(new KovTPSImpactedAnnotation(_position.Get(), KovTPSImpactByGeometry));
    impacted.push_back(entry);
    return true;
  }
  bool AllReached() const {
    for (kovhost::RGE* rge : _pattern->AllRGEs())
      if (rge->IsBroken()) return false;
    return true;
  }
  kovhost::Annotation* Position() const { return _position.Get(); }
  std::vector<kovhost::RGE*> BrokenRGEs() const { return _pattern->AllRGEs(); }
  KovIRGE* Pick(std::size_t i) const { return static_cast<KovIRGE*>(_picks[i]->GetRGEs().front()); }

  KovVar<KovITTRSFactory> ttrsFactory;
  KovVar<KovIRGEFactory> rgeFactory;
  KovBaseUnknown_var product;
  KovTPSImpactedAnnotationList impacted;

 private:
  bool Build(int links) {
    kovhost::ChangeLog* saved = kovhost::GetChangeLog();
    kovhost::SetChangeLog(nullptr);
    auto* part = kovhost::Model::Current().Root();
    auto* set = dynamic_cast<kovhost::AnnotationSet*>(part->FindChild("Annotation Set.1"));
    kovhost::View* view = set ? set->GetActiveView() : nullptr;
    bool ok = view != nullptr;
    if (ok) {
      _pattern.Attach(new kovhost::TTRS("Pattern", 6));
      std::vector<kovhost::ModelObject*> gone;
      for (int i = 0; i < links; ++i) {
        auto surface = [&](double z) {
          return kovhost::Surface::MakePlane(KovMathPlane(
              KovMathPoint(50, 30, z), KovMathVector(1, 0, 0), KovMathVector(0, 1, 0)));
        };
        std::string n = std::to_string(i + 1);
        auto* face = kovhost::AddNew<kovhost::Face>(part, "Face.Gone." + n, surface(1 + i));
        KovVar<kovhost::TTRS> component;
        component.Attach(kovhost::MakeTTRS("TTRS." + n, {face}));
        _pattern->AddComponent(component);
        gone.push_back(face);
        auto* fresh = kovhost::AddNew<kovhost::Face>(part, "Face.New." + n, surface(-1 - i));
        KovVar<kovhost::TTRS> pick;
        pick.Attach(kovhost::MakeTTRS("TTRS:Face.New." + n, {fresh}));
        _picks.push_back(pick);
      }
      _position = kovhost::NewAnnotation(view, "gdt", "Position.1", "KovTPSNonSemanticGDT");
      ok = _position != nullptr;
      if (ok) _position->SetTTRSItems({_pattern});
      for (kovhost::ModelObject* face : gone) part->RemoveChild(face);
    }
    kovhost::SetChangeLog(saved);
    return ok;
  }
  bool _ready = false;
  KovVar<kovhost::TTRS> _pattern;
  KovVar<kovhost::Annotation> _position;
  std::vector<KovVar<kovhost::TTRS>> _picks;
  KovTPSTTRSGraphNode* _root = nullptr;
};

void PerLink(benchmark::State& state, int links) {
  state.counters["links"] = links;
  state.counters["per_link"] = benchmark::Counter(
      links, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_GetRGEsWithBrokenLink(benchmark::State& state) {
  const int links = static_cast<int>(state.range(0));
  LinkSession session(links);
  if (!session.Ready()) return Fail(state, "the pattern could not be built");
  for (auto _ : state) {
    KovListValKovBaseUnknown_var broken;
    KovTPSConnectionMgtServices::GetRGEsWithBrokenLink(session.Annotation(), broken);
    state.PauseTiming();
    const bool all = broken.Size() == links;
    LinkSession::DropJournal();
    state.ResumeTiming();
    if (!all) return Fail(state, "not every link was found broken");
  }
  PerLink(state, links);
}
BENCHMARK(BM_GetRGEsWithBrokenLink)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_BuildSubTree(benchmark::State& state) {
  const int links = static_cast<int>(state.range(0));
  LinkSession session(links);
  if (!session.Ready()) return Fail(state, "the pattern could not be built");
  for (auto _ : state) {
    KovTPSTTRSGraphNode* root = session.Graph();
    state.PauseTiming();
    const bool built = root && static_cast<int>(root->GetChildNodes().size()) == links;
    session.Forget();
    LinkSession::DropJournal();
    state.ResumeTiming();
    if (!built) return Fail(state, "the graph was not built");
  }
  PerLink(state, links);
}
BENCHMARK(BM_BuildSubTree)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Each application is undone outside the timing, so that every one writes the same changes.
void BM_UpdateImpactModel(benchmark::State& state) {
  const int links = static_cast<int>(state.range(0));
  LinkSession session(links);
  KovTPSTTRSGraphNode* root = session.Ready() ? session.Graph() : nullptr;
  if (!root || !session.Reconnect(root)) return Fail(state, "the graph was not made");
  LinkSession::DropJournal();
  for (auto _ : state) {
    unsigned int transaction = KovAfrNewTransaction("KovTPSConnectionMgtCmd");
    HRESULT hr = root->UpdateImpactModel(session.ttrsFactory, session.rgeFactory, session.product,
                                         session.impacted, 1);
    state.PauseTiming();
    KovAfrCommitTransaction(transaction);
    const bool written = SUCCEEDED(hr) && session.AllReached();
    KovAfrExecuteUndo(1);
    root->SetVisitMarks(false, true);
    LinkSession::DropJournal();
    state.ResumeTiming();
    if (!written) return Fail(state, "the graph was not written");
  }
  PerLink(state, links);
}
BENCHMARK(BM_UpdateImpactModel)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The window is opened and closed outside the timing; each application is undone there too.
void BM_WindowReconnect(benchmark::State& state) {
  const int links = static_cast<int>(state.range(0));
  LinkSession session(links);
  if (!session.Ready()) return Fail(state, "the pattern could not be built");
  KovVar<KovCommand> father;
  father.Attach(new KovCommand("BenchConnectionFather"));
  const std::vector<kovhost::RGE*> broken = session.BrokenRGEs();
  for (auto _ : state) {
    state.PauseTiming();
    auto* window = new KovTPSConnectionMgtWnd(static_cast<KovITPS*>(session.Position()));
    window->SetFather(father);
    LinkSession::DropJournal();
    state.ResumeTiming();
    bool connected = true;
    for (std::size_t i = 0; i < broken.size() && connected; ++i) {
      connected = SUCCEEDED(window->SelectRGEForConnection(static_cast<KovIRGE*>(broken[i])));
      window->ConnectSelectedNode(session.Pick(i));
    }
    unsigned int transaction = KovAfrNewTransaction("KovTPSConnectionMgtCmd");
    const HRESULT hr = window->ApplyModifications(true);
    state.PauseTiming();
    KovAfrCommitTransaction(transaction);
    const bool written = connected && SUCCEEDED(hr) && session.AllReached();
    KovAfrExecuteUndo(1);
    window->RequestDelayedDestruction();
    kovhost::RunLoop();
    LinkSession::DropJournal();
    state.ResumeTiming();
    if (!written) return Fail(state, "the window did not reconnect every link");
  }
  PerLink(state, links);
}
BENCHMARK(BM_WindowReconnect)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The automatic mode offers every broken link; each pick of a new face reconnects the one offered,
// and OK applies the graph. The command's undo step is undone outside the timing, and the
// journal emptied there after each pick.
void BM_AutoReconnectWalk(benchmark::State& state) {
  const int links = static_cast<int>(state.range(0));
  LinkSession session(links);
  if (!session.Ready()) return Fail(state, "the pattern could not be built");
  // After the last link the window stays open for the designer's OK.
  kovhost::SetSetting("KovTPSEditor", "BrokenLinksAutoReconnectionModeSetting", 2);
  kovhost::Designer& designer = session.designer;
  std::vector<std::string> faces;
  for (int i = 1; i <= links; ++i) faces.push_back("Bracket/Face.New." + std::to_string(i));
  for (auto _ : state) {
    bool walked = designer.start("KovTPSConnectionMgtCmd") != nullptr &&
                  designer.pick("Bracket/Annotation Set.1/Front View.1/Position.1");
    for (std::size_t i = 0; i < faces.size() && walked; ++i) {
      walked = designer.pick(faces[i]);
      // A link's host calls grow with the links before it: kept for the whole walk, their
      // journal lines would make the stand-in's memory, not the walk, the figure.
      state.PauseTiming();
      BenchSession::DropJournal();
      state.ResumeTiming();
    }
    walked = walked && kovhost::PerformUi("KovTPSConnectionMgtWnd", "ok", {}).empty();
    kovhost::RunLoop();
    state.PauseTiming();
    walked = walked && designer.activeCommand() == nullptr && session.AllReached();
    if (designer.activeCommand()) designer.cancel();
    designer.undo();
    LinkSession::DropJournal();
    state.ResumeTiming();
    if (!walked) return Fail(state, "the walk did not reconnect every link");
  }
  PerLink(state, links);
}
BENCHMARK(BM_AutoReconnectWalk)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace kovbench::connection
