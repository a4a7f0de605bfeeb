// The library's hot paths measured in one process: one mouse-tracking step while a text follows
// the pointer (with and without its leader), one whole text creation in a set that already
// holds many annotations, one text created on a picked annotation of the annotated bracket in such
// a set, one turn of a crowded view about its normal, and the tolerance panel's walk of a crowded
// set. `kov_bench --one-creation N`,
// `--one-step N` and `--one-turn N` run a single creation, tracking step or turn at N
// annotations, outside the benchmark loop, for an instruction count under callgrind
// (bench/callgrind).
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "KovAnnotation.h"
#include "KovBenchSession.h"
#include "KovBodies.h"
#include "KovDesigner.h"
#include "KovDlgDialog.h"
#include "KovDrwTextEditDlg.h"
#include "KovFixtures.h"
#include "KovHostInstance.h"
#include "KovIFwlChangeViewSupport.h"
#include "KovJournal.h"
#include "KovModel.h"
#include "KovPart.h"
#include "KovSettingRepository.h"
#include "KovStateCommand.h"
#include "KovTPSCmdNonSemanticGDTCreation.h"
#include "KovTTRS.h"
#include "KovTolerance.h"
#include "KovView.h"

namespace kovbench {

constexpr double kFrameNs = 8.3e6;  // one frame at 120 Hz

// The default part (or another fixture) whose front view already holds `annotations` more texts:
// the default part's are "Text.1" ...; beside a fixture's own texts they are others.
class Session : public CrowdedSession {
 public:
  explicit Session(int annotations, const std::string& fixture = "default")
      : CrowdedSession(annotations, Texts(fixture)) {}
  static Setup Texts(const std::string& fixture) {
    return {.fixture = fixture, .prefix = fixture == "default" ? "Text." : "Crowd Text."};
  }
  // The texts of the front view.
  std::size_t TextCount() const { return Count("text"); }
};

// One text as the designer makes it: start, pick the top face, type, validate the editor.
bool CreateOneText(kovhost::Designer& designer) {
  if (!designer.start("KovTPSCmdTextCreation")) return false;
  if (!designer.pick("Bracket/Face.Top")) return false;
  if (!kovhost::PerformTyping("Bench").empty()) return false;
  if (!kovhost::PerformPanel("ok").empty()) return false;
  return designer.activeCommand() == nullptr;
}

// The edition of the annotated bracket's "Text.1" opened through its edit extension, then
// cancelled (which leaves the model as it was): true when the edit form ran and ended.
bool EditAndCancelText(kovhost::Designer& designer) {
  if (!designer.edit("Bracket/Annotation Set.1/Front View.1/Text.1")) return false;
  if (!kovhost::PerformPanel("cancel").empty()) return false;
  return designer.activeCommand() == nullptr;
}

// One text on "Datum.1" of the annotated bracket: start, pick the datum, type, validate.
bool CreateOneTextOnDatum(kovhost::Designer& designer) {
  if (!designer.start("KovTPSCmdTextCreation")) return false;
  if (!designer.pick("Bracket/Annotation Set.1/Front View.1/Datum.1")) return false;
  if (!kovhost::PerformTyping("Bench").empty()) return false;
  if (!kovhost::PerformPanel("ok").empty()) return false;
  return designer.activeCommand() == nullptr;
}

// One edition of a text in a set of 0, 1,000 or 10,000 more: the edit extension's checks, the
// edit form's start with its panel, and its cancel, which leaves nothing to undo.
void BM_TextEdit(benchmark::State& state) {
  MeasureCreations(state, {.setup = Session::Texts("annotated"),
                           .kind = "text",
                           .make = EditAndCancelText,
                           .undo = [](CrowdedSession&, std::size_t) { return true; },
                           .warmFailure = "the set could not be filled or its text edited",
                           .makeFailure = "the text was not edited"});
}
BENCHMARK(BM_TextEdit)->Arg(0)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The creation callgrind counts (bench/callgrind collects inside this function only): kept out
// of line and apart from the unmeasured first creation.
[[gnu::noinline]] bool MeasuredCreation(kovhost::Designer& designer) {
  const bool created = CreateOneText(designer);
  benchmark::DoNotOptimize(created);
  return created;
}

// Undoes the created text (the typing and the text are two document steps), so that every
// creation sees the same set.
bool UndoCreation(CrowdedSession& session, std::size_t expected) {
  for (int steps = 0; steps < 4 && session.Count("text") != expected; ++steps)
    if (!session.designer.undo()) return false;
  return session.Count("text") == expected;
}

// After a timed creation: one text more than before, undone back to as many as before.
bool UndoTextCreation(CrowdedSession& session, std::size_t before) {
  return session.Count("text") == before + 1 && UndoCreation(session, before);
}

void BM_TextCreation(benchmark::State& state) {
  MeasureCreations(state, {.setup = Session::Texts("default"),
                           .kind = "text",
                           .make = CreateOneText,
                           .undo = UndoTextCreation,
                           .warmFailure = "the set could not be filled or its first text made",
                           .makeFailure = "the text was not created"});
}
BENCHMARK(BM_TextCreation)->Arg(0)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The same for a text created on the picked "Datum.1" of the annotated bracket: placed against it,
// linked to it and ordered in the group the link makes, in a set of N more texts.
void BM_TextOnAnnotation(benchmark::State& state) {
  MeasureCreations(state, {.setup = Session::Texts("annotated"),
                           .kind = "text",
                           .make = CreateOneTextOnDatum,
                           .undo = UndoTextCreation,
                           .warmFailure = "the set could not be filled or its first text made",
                           .makeFailure = "the text was not created"});
}
BENCHMARK(BM_TextOnAnnotation)->Arg(0)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The 2D position of the front view's "Text.RANK", or (-1, -1).
std::pair<double, double> PositionOf(int rank) {
  auto* text = dynamic_cast<kovhost::Annotation*>(
      kovhost::Model::Current()
          .Lookup("Bracket/Annotation Set.1/Front View.1/Text." + std::to_string(rank))
          .Leaf());
  double x = -1.0, y = -1.0;
  if (text && text->Drafting()) text->Drafting()->Host_GetPosition(x, y);
  return {x, y};
}

// The text follows the pointer after the pick: each step is one designer move with the
// tracking modifier held (control, as the default setting asks), between two points so that the
// annotation really moves. Reported also as a share of a 120 Hz frame.
void BM_TrackingStep(benchmark::State& state) {
  const bool withLeader = state.range(0) != 0;
  const int annotations = static_cast<int>(state.range(1));
  Session session(annotations);
  if (!session.Ready()) return Fail(state, "the set could not be filled");
  if (withLeader)
    session.designer.start("KovTPSCmdTextCreation");
  else
    session.designer.start("KovTPSCmdTextCreation", KovString("WithoutLeader"));
  if (!session.designer.pick("Bracket/Face.Top") || !session.designer.activeCommand())
    return Fail(state, "the text command did not start placing");
  kovhost::PerformTyping("Tracked");
  const int placed = annotations + 1;
  session.designer.move(40.0, 30.0, false, true);
  const auto first = PositionOf(placed);
  session.designer.move(60.0, 35.0, false, true);
  if (first == PositionOf(placed) || first.first < 0)
    return Fail(state, "the text does not follow the pointer");
  std::int64_t step = 0;
  double elapsedNs = 0.0;
  for (auto _ : state) {
    const double u = (step & 1) ? 40.0 : 60.0;
    const double v = (step & 1) ? 30.0 : 35.0;
    const auto start = std::chrono::steady_clock::now();
    session.designer.move(u, v, false, true);
    elapsedNs +=
        std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
    if ((++step & 1023) == 0) {
      state.PauseTiming();
      Session::DropJournal();
      state.ResumeTiming();
    }
  }
  if (!session.designer.activeCommand()) return Fail(state, "the command ended while tracking");
  state.counters["annotations"] = annotations;
  state.counters["frame_share"] =
      benchmark::Counter(elapsedNs / kFrameNs, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TrackingStep)
    ->ArgNames({"leader", "annotations"})
    ->ArgsProduct({{1, 0}, {0, 1000, 10000}})
    ->Unit(benchmark::kMicrosecond);

// A view turned about its normal through its change-view-support protocol while it holds N texts:
// the plane is rewritten, the view updated and each of its annotations marked and refreshed, so
// the time grows with the view's annotations alone. The angle alternates, so every turn turns.
// The front view of the open instance made to follow the top face, against which its angle is
// read; its change-view-support protocol, or null.
KovVar<KovIFwlChangeViewSupport> TurnableFrontView() {
  auto* view = dynamic_cast<kovhost::View*>(
      kovhost::Model::Current().Lookup("Bracket/Annotation Set.1/Front View.1").Leaf());
  kovhost::ModelObject* top = kovhost::Model::Current().Lookup("Bracket/Face.Top").Leaf();
  if (!view || !top) return nullptr;
  KovVar<kovhost::TTRS> surface;
  surface.Attach(kovhost::MakeTTRS("TTRS:Face.Top", {top}, 2));
  view->SetReference({surface});
  return KovVar<KovIFwlChangeViewSupport>(static_cast<kovhost::ModelObject*>(view));
}

void BM_ViewAngle(benchmark::State& state) {
  const int annotations = static_cast<int>(state.range(0));
  Session session(annotations);
  if (!session.Ready()) return Fail(state, "the set could not be filled");
  KovVar<KovIFwlChangeViewSupport> support = TurnableFrontView();
  if (!support) return Fail(state, "the view does not answer the change-view-support protocol");
  std::int64_t turn = 0;
  for (auto _ : state) {
    if (FAILED(support->SetAngle((turn++ & 1) ? 10.0 : 20.0)))
      return Fail(state, "the angle was refused");
    state.PauseTiming();
    Session::DropJournal();
    state.ResumeTiming();
  }
  double degrees = 0.0;
  if (FAILED(support->GetAngle(&degrees)) || std::abs(degrees - ((turn & 1) ? 20.0 : 10.0)) > 1e-6)
    return Fail(state, "the view does not stand at the last angle");
  state.counters["annotations"] = annotations;
}
BENCHMARK(BM_ViewAngle)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// N selected texts transferred to another view of their set by the transfer command: its start,
// the view pick, the one transfer and each text's refresh, then the command's end. Each round
// sends them to the other view, so every round moves all of them; the selection is made outside
// the timed part.
void BM_TransferToView(benchmark::State& state) {
  const int annotations = static_cast<int>(state.range(0));
  Session session(annotations);
  if (!session.Ready()) return Fail(state, "the set could not be filled");
  auto* set = dynamic_cast<kovhost::ModelObject*>(
      kovhost::Model::Current().Lookup("Bracket/Annotation Set.1").Leaf());
  if (!set) return Fail(state, "no annotation set");
  kovhost::AddNew<kovhost::View>(
      set, "Other View.1",
      KovMathPlane(KovMathPoint(0, 0, 10), KovMathVector(1, 0, 0), KovMathVector(0, 1, 0)));
  const std::string views[] = {"Front View.1", "Other View.1"};
  std::int64_t round = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const std::string from = "Bracket/Annotation Set.1/" + views[round & 1] + "/";
    const std::string to = "Bracket/Annotation Set.1/" + views[(round + 1) & 1];
    std::vector<KovPathElement_var> held;
    std::vector<KovPathElement*> paths;
    for (int i = 0; i < annotations; ++i) {
      held.push_back(kovhost::Designer::Path(from + "Text." + std::to_string(i + 1)));
      paths.push_back(held.back().Get());
    }
    session.designer.select(paths);
    Session::DropJournal();
    state.ResumeTiming();
    if (!session.designer.start("KovTPSCmdTransferToView") || !session.designer.pick(to) ||
        session.designer.activeCommand())
      return Fail(state, "the transfer did not end");
    ++round;
  }
  if (session.TextCount() != (round & 1 ? 0u : static_cast<std::size_t>(annotations)))
    return Fail(state, "the texts are not where the last round sent them");
  state.counters["annotations"] = annotations;
}
BENCHMARK(BM_TransferToView)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The tolerance panel of a tolerance on the top face, made again while the set holds N more
// texts: each time the command walks the whole set for the datum labels and frames it offers.
void BM_TolerancePanelWalk(benchmark::State& state) {
  const int annotations = static_cast<int>(state.range(0));
  Session session(annotations);
  if (!session.Ready() || !session.designer.start("KovTPSCmdNonSemanticGDTCreation") ||
      !session.designer.pick("Bracket/Face.Top"))
    return Fail(state, "the set could not be filled or its tolerance made");
  auto* command = dynamic_cast<KovTPSCmdNonSemanticGDTCreation*>(session.designer.activeCommand());
  if (!command) return Fail(state, "the tolerance command is not running");
  int made = 0;
  for (auto _ : state) {
    if (FAILED(command->CreatePanel())) return Fail(state, "the panel was not made");
    // The panel made before is destroyed when control returns to the loop. Kept panels and their
    // journal lines grow with the set: in a large one they go after each panel, so that the
    // figure is the walk's, not the memory they hold.
    if (++made % (annotations >= 1000 ? 1 : 64) == 0) {
      state.PauseTiming();
      session.designer.run();
      Session::DropJournal();
      state.ResumeTiming();
    }
  }
  state.counters["annotations"] = annotations;
}
BENCHMARK(BM_TolerancePanelWalk)->Arg(0)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// One creation at N annotations after `prior` unmeasured creations, each undone (at least one,
// so that what is made once per process is not counted); exit status 1 when a step failed or
// the instance closed unclean.
int RunOneCreation(int annotations, int prior) {
  bool ok = false;
  {
    Session session(annotations);
    const std::size_t before = session.TextCount();
    ok = session.Ready();
    for (int i = 0; ok && i < std::max(prior, 1); ++i) {
      ok = CreateOneText(session.designer) && UndoCreation(session, before);
      Session::DropJournal();
    }
    ok = ok && MeasuredCreation(session.designer) && session.TextCount() == before + 1;
  }
  if (!ok || failed)
    std::fprintf(stderr, "kov_bench: the creation at %d annotations failed\n", annotations);
  return ok && !failed ? 0 : 1;
}

// One tracking step of a text with its leader at N annotations, after one unmeasured step:
// what callgrind counts of a move (toggle on kovbench::MeasuredStep).
[[gnu::noinline]] void MeasuredStep(kovhost::Designer& designer) {
  designer.move(60.0, 35.0, false, true);
}

int RunOneStep(int annotations) {
  bool ok = false;
  {
    Session session(annotations);
    ok = session.Ready() && session.designer.start("KovTPSCmdTextCreation") &&
         session.designer.pick("Bracket/Face.Top") && kovhost::PerformTyping("Tracked").empty();
    session.designer.move(40.0, 30.0, false, true);
    const auto first = PositionOf(annotations + 1);
    MeasuredStep(session.designer);
    ok = ok && first != PositionOf(annotations + 1);
  }
  if (!ok || failed)
    std::fprintf(stderr, "kov_bench: the tracking step at %d annotations failed\n", annotations);
  return ok && !failed ? 0 : 1;
}

// One turn of the front view holding N texts, after one unmeasured turn: what callgrind counts
// of a turn (toggle on kovbench::MeasuredTurn).
[[gnu::noinline]] HRESULT MeasuredTurn(KovIFwlChangeViewSupport* support) {
  return support->SetAngle(20.0);
}

int RunOneTurn(int annotations) {
  bool ok = false;
  {
    Session session(annotations);
    KovVar<KovIFwlChangeViewSupport> support;
    if (session.Ready()) support = TurnableFrontView();
    ok = support && SUCCEEDED(support->SetAngle(10.0));
    Session::DropJournal();
    ok = ok && SUCCEEDED(MeasuredTurn(support));
  }
  if (!ok || failed)
    std::fprintf(stderr, "kov_bench: the turn at %d annotations failed\n", annotations);
  return ok && !failed ? 0 : 1;
}

}  // namespace kovbench

namespace kovbench {

// The import fixture, the cover's front view filled with `annotations` texts on its top face and
// the bracket given `containers` geometrical sets more to reroute onto, made with the model's
// own constructors.
class ImportSession : public BenchSession {
 public:
  ImportSession(int annotations, int containers)
      : BenchSession("import", {}), _ready(Loaded() && Fill(annotations, containers)) {}
  bool Ready() const { return _ready; }
  static std::size_t CopiedTexts() {
    auto* view = kovhost::Model::Current().Lookup("Bracket/Annotation Set.1/Front View.2").Leaf();
    return view ? view->Children().size() : 0;
  }

 private:
  static bool Fill(int annotations, int containers) {
    kovhost::Model& model = kovhost::Model::Current();
    auto* view =
        dynamic_cast<kovhost::View*>(model.Lookup("Cover/Annotation Set.1/Front View.1").Leaf());
    kovhost::ModelObject* face = model.Lookup("Cover/Face.Top").Leaf();
    kovhost::ModelObject* bracket = model.Lookup("Bracket").Leaf();
    if (!view || !face || !bracket) return false;
    for (int i = 0; i < annotations; ++i) {
      kovhost::Annotation* text =
          kovhost::NewAnnotation(view, "text", "Text." + std::to_string(i + 3), "KovTPSText",
                                 2.0 * (i % 50), 2.0 * (i / 50 % 50));
      if (!text) return false;
      KovVar<kovhost::TTRS> surface;
      surface.Attach(kovhost::MakeTTRS("TTRS:Face.Top", {face}, 2));
      text->SetTTRSItems({surface});
    }
    for (int i = 0; i < containers; ++i)
      if (!kovhost::AddNew<kovhost::GeometricalSet>(bracket, "Wireframe." + std::to_string(i + 1)))
        return false;
    return true;
  }
  bool _ready = false;
};

// One whole import as the designer makes it: start, (for a logical import: its kind, then the
// body to reroute onto), pick the cover's set, OK.
[[gnu::noinline]] bool ImportOneSet(kovhost::Designer& designer, bool logical) {
  if (!designer.start("KovHoxImportAnnotSetCmd")) return false;
  if (logical &&
      !kovhost::PerformUi("ImportAnnotationSet/ImportAnnotSet/RerouteOption", "select", {"1"})
           .empty())
    return false;
  if (!designer.pick("Import Assembly/Cover.1")) return false;
  if (logical && !designer.pick("Import Assembly/Bracket.1/PartBody")) return false;
  if (!kovhost::PerformUi("ImportAnnotationSet", "ok").empty()) return false;
  return designer.activeCommand() == nullptr;
}

// Each import in a fresh instance (made outside the timing): the copy's size is the set's alone.
void BM_ImportSet(benchmark::State& state) {
  const int annotations = static_cast<int>(state.range(0));
  const bool logical = state.range(1) != 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::optional<ImportSession> session;
    session.emplace(annotations, 0);
    const bool ready = session->Ready();
    // The allocator tidies what the instances before this one freed now, not in the copy.
    malloc_trim(0);
    state.ResumeTiming();
    if (!ready) return Fail(state, "the import fixture could not be filled");
    if (!ImportOneSet(session->designer, logical)) return Fail(state, "the set was not imported");
    state.PauseTiming();
    const bool copied = ImportSession::CopiedTexts() == static_cast<std::size_t>(annotations) + 2;
    session.reset();
    state.ResumeTiming();
    if (!copied) return Fail(state, "the copy holds other than the source set's annotations");
  }
  state.counters["annotations"] = annotations + 2;
}
BENCHMARK(BM_ImportSet)
    ->ArgsProduct({{100, 1000, 10000}, {0, 1}})
    ->ArgNames({"annotations", "logical"})
    ->Unit(benchmark::kMillisecond);

// Reroute picks of as many distinct geometrical sets: each pick rebuilds the panel's list whole.
void BM_ReroutePicks(benchmark::State& state) {
  const int picks = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    std::optional<ImportSession> session;
    session.emplace(0, picks);
    bool ok =
        session->Ready() && session->designer.start("KovHoxImportAnnotSetCmd") &&
        kovhost::PerformUi("ImportAnnotationSet/ImportAnnotSet/RerouteOption", "select", {"1"})
            .empty() &&
        session->designer.pick("Import Assembly/Cover.1");
    Session::DropJournal();
    state.ResumeTiming();
    for (int i = 0; ok && i < picks; ++i) {
      ok = session->designer.pick("Import Assembly/Bracket.1/Wireframe." + std::to_string(i + 1));
      // The journal of a pick holds a line per row: emptied between picks, outside the timing.
      state.PauseTiming();
      Session::DropJournal();
      state.ResumeTiming();
    }
    state.PauseTiming();
    session.reset();
    state.ResumeTiming();
    if (!ok) return Fail(state, "a reroute pick was refused");
  }
  state.counters["picks"] = picks;
}
BENCHMARK(BM_ReroutePicks)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// N reroute picks outside the benchmark loop, each of another geometrical set, for an
// instruction count under callgrind (--toggle-collect='kovbench::ReroutePick*').
[[gnu::noinline]] bool ReroutePick(kovhost::Designer& designer, int i) {
  return designer.pick("Import Assembly/Bracket.1/Wireframe." + std::to_string(i + 1));
}
int RunPicks(int picks) {
  bool ok = false;
  {
    ImportSession session(0, picks);
    ok = session.Ready() && session.designer.start("KovHoxImportAnnotSetCmd") &&
         kovhost::PerformUi("ImportAnnotationSet/ImportAnnotSet/RerouteOption", "select", {"1"})
             .empty() &&
         session.designer.pick("Import Assembly/Cover.1");
    for (int i = 0; ok && i < picks; ++i) {
      ok = ReroutePick(session.designer, i);
      Session::DropJournal();
    }
  }
  if (!ok || failed) std::fprintf(stderr, "kov_bench: %d reroute picks failed\n", picks);
  return ok && !failed ? 0 : 1;
}

// One import at N annotations outside the benchmark loop, for an instruction count under
// callgrind (--toggle-collect='kovbench::ImportOneSet*'); exit status 1 when it failed.
int RunOneImport(int annotations, bool logical) {
  bool ok = false;
  {
    ImportSession session(annotations, 0);
    ok = session.Ready() && ImportOneSet(session.designer, logical) &&
         ImportSession::CopiedTexts() == static_cast<std::size_t>(annotations) + 2;
  }
  if (!ok || failed)
    std::fprintf(stderr, "kov_bench: the import at %d annotations failed\n", annotations);
  return ok && !failed ? 0 : 1;
}

}  // namespace kovbench

int main(int argc, char** argv) {
  // --one-creation N [PRIOR], --one-step N, --one-turn N, --one-import N [logical], --picks N:
  // see RunOneCreation, RunOneStep, RunOneTurn, RunOneImport and RunPicks.
  if (argc == 3 && std::strcmp(argv[1], "--one-step") == 0)
    return kovbench::RunOneStep(std::atoi(argv[2]));
  if (argc == 3 && std::strcmp(argv[1], "--one-turn") == 0)
    return kovbench::RunOneTurn(std::atoi(argv[2]));
  if ((argc == 3 || argc == 4) && std::strcmp(argv[1], "--one-creation") == 0)
    return kovbench::RunOneCreation(std::atoi(argv[2]), argc == 4 ? std::atoi(argv[3]) : 1);
  if (argc == 3 && std::strcmp(argv[1], "--picks") == 0)
    return kovbench::RunPicks(std::atoi(argv[2]));
  if ((argc == 3 || argc == 4) && std::strcmp(argv[1], "--one-import") == 0)
    return kovbench::RunOneImport(std::atoi(argv[2]),
                                  argc == 4 && std::strcmp(argv[3], "logical") == 0);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return kovbench::failed ? 1 : 0;
}
