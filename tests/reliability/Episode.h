// One episode of designer input: a fixture, one command started from the class dictionary, a
// bounded list of designer actions written as scenario lines, and the invariants checked when it
// ends. The random driver writes the lines as it goes; a shrunk episode is the same lines again.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace kovrel {

// What a command's behaviour promises, from what the command is meant to do.
struct Promise {
  bool cancelRestores =
      false;                 // a designer cancel (type 1) gives back the model as before the start
  bool oneUndoStep = false;  // a normal end leaves at most one document step: undo gives the model
                             // before, redo the model after; without a step nothing changed
  const char* reason = "";
};

// The promise of a class (none for a class the table does not know).
Promise PromiseOf(const std::string& className);

// The arguments a command class is driven with: null first, then its variants.
std::vector<std::string> ArgumentsOf(const std::string& className);

// True for the commands that work on a component's annotations seen in an assembly: the random
// designer drives them mostly on the annotated assembly, with something selected.
bool WorksInAssembly(const std::string& className);
// The commands of notes with attributes, driven mostly on the NOA fixture.
bool WorksOnNotes(const std::string& className);
// The commands of tolerancing schemas, driven mostly on the schema fixture.
// The connection command: mostly on the part whose links broke.
bool WorksOnBrokenLinks(const std::string& className);
bool WorksOnSchemas(const std::string& className);

// The exported constructors an episode may run (`construct SIGNATURE ARG...`), as another library
// builds the command: the schema instantiation on a surface or the face at a path, with the
// pattern-text flag. The episode's command is then named "CLASS constructed" or "CLASS pattern".
inline constexpr char kSchemaConstructor[] = "KovTPSCmdInstanciateSchema(KovITTRS*,unsigned char)";
void RegisterEpisodeConstructors();

// The library's command classes of the class dictionary, in registration order.
std::vector<std::string> DictionaryCommands();

struct EpisodeResult {
  std::vector<std::string> lines;   // what ran, one scenario line each
  std::vector<std::string> faults;  // broken invariants; empty when the episode is clean
  std::map<std::string, int> logs;  // host log lines by "level: text" (internal checks among them)
  std::string outcome;              // how the command ended, for the run's summary
  bool Clean() const { return faults.empty(); }
};

// Runs the lines of an episode in a fresh host instance: the first is `part NAME`, one of them
// `start CLASS [ARGUMENT]`. Lines may be added one by one (the random driver) while the
// command runs.
class Episode {
 public:
  Episode();
  ~Episode();
  Episode(const Episode&) = delete;
  Episode& operator=(const Episode&) = delete;

  // Runs one line; answers the refusal of a `ui`, `panel` or `type` line, or "".
  std::string Run(const std::string& line);
  // Runs a `start` line before the episode's command, as part of the model it starts from (the
  // presentations a removal works on): its command is not the episode's, and a later `start`
  // still is. Lines of RunLines before its last `start` are run so.
  std::string Prepare(const std::string& line);
  // The same for the creation of what an `edit` episode edits: its command runs on, ended by the
  // lines after it, before the `edit` that is the episode's command. RunLines runs so the
  // `start` lines of an episode whose command is an `edit`.
  std::string PrepareCreation(const std::string& line);
  // True while the episode's command has started and not ended.
  bool CommandRunning() const;
  bool CommandStarted() const;
  // Ends the episode: cancels what still runs, checks the invariants, closes the instance.
  EpisodeResult Finish();

  // The whole of an episode from its lines (Finish included).
  static EpisodeResult RunLines(const std::vector<std::string>& lines);

  struct Impl;

 private:
  std::unique_ptr<Impl> _impl;
};

// True for a line that goes on with a command started to make part of an episode's model (a
// capture, an extraction view): a `start` before it runs on until such lines end it.
bool EndsAPreparedCommand(const std::string& line);

// The model dump the promises compare, without the mark of the current document.
std::string ModelText();

// The text of a model dump difference: the first line that differs, with its neighbours.
std::string DumpDifference(const std::string& expected, const std::string& actual);

}  // namespace kovrel
