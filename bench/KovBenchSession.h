// What the benchmarks share: a host instance opened on a fixture with the process-wide settings
// reset and closed with a report of what it left behind, a front view crowded with texts, and the
// loop that times one creation at a time in an instance made fresh every so many creations.
#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <functional>
#include <string>

#include "KovDesigner.h"

namespace kovhost {
class View;
}

namespace kovbench {

// A benchmark that cannot measure what it says fails the whole run (the smoke test reads the
// exit status; Google Benchmark itself only prints the error).
extern bool failed;
void Fail(benchmark::State& state, const char* why);

// A host instance on `fixture`, opened after the preferences and tolerances (and, for the
// catalog's benchmarks, the catalog store) are reset; closing it cancels the running command.
class BenchSession {
 public:
  struct Options {
    bool resetCatalog = false;    // reset the catalog store before the open and after the close
    bool uncleanFails = true;     // an unclean close fails the run, besides being printed
    bool runLoopOnClose = false;  // let the loop end what the cancel left before closing
  };
  explicit BenchSession(const std::string& fixture, Options options);
  ~BenchSession();
  BenchSession(const BenchSession&) = delete;
  BenchSession& operator=(const BenchSession&) = delete;

  bool Loaded() const { return _loaded; }
  // The journal only grows; long loops empty it now and then, outside the timed part.
  static void DropJournal();

  kovhost::Designer designer;

 private:
  Options _options;
  bool _loaded = false;
};

// A session whose "Bracket/Annotation Set.1/Front View.1" holds `annotations` more texts, made
// with the model's own constructors (no command runs, nothing reaches the undo log).
class CrowdedSession : public BenchSession {
 public:
  struct Setup {
    std::string fixture = "default";
    std::string prefix = "Crowd Text.";  // the texts are named prefix + 1, 2, ...
    bool runLoopOnClose = false;
  };
  CrowdedSession(int annotations, const Setup& setup);

  bool Ready() const { return _ready; }
  static kovhost::View* View();
  // The front view's children of `kind` ("text", "dimension", ...).
  static std::size_t Count(const char* kind);

 private:
  bool _ready = false;
};

// What the creation loop times and how it puts the set back.
struct Creation {
  CrowdedSession::Setup setup;
  const char* kind;  // what the creation adds to the front view
  std::function<bool(kovhost::Designer&)> make;
  // Untimed: true when the set is back as it was with `before` of `kind`.
  std::function<bool(CrowdedSession&, std::size_t before)> undo;
  const char* warmFailure;
  const char* makeFailure;
};

// The stand-in host's instance keeps some bookkeeping of every command it ran (the callbacks
// of ended commands, the transaction log), so a long run of creations in one instance gets
// slower by itself: a fresh instance (outside the timing) every so many creations keeps the
// figure a function of the set's size only.
constexpr int kCreationsPerInstance = 32;

// One timed `make` per iteration in a set of state.range(0) more texts, each undone untimed; the
// first of every instance is not timed, as it makes what a process makes once.
void MeasureCreations(benchmark::State& state, const Creation& creation);

// The sizes 100, 1,000 and 10,000 in milliseconds, with the complexity fitted.
void GrowthRange(benchmark::internal::Benchmark* family);

}  // namespace kovbench
