// Scenario scripts: plain text, one designer action per line, '#' starts a comment, words with
// spaces are quoted ("Bracket/Annotation Set.1/Front View.1"). The reader checks each line (verb,
// argument count, numbers, paths) and runs it; the designer's actions go to a ScenarioDriver.
// A script error stops the run with "FILE:LINE: what" and status 2; an action the system
// refuses is a normal outcome and the run goes on.
#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "KovHostExport.h"
#include "KovMathPoint.h"
#include "KovMathVector.h"
#include "KovModelObject.h"

class KovCommand;

namespace kovhost {

// A path of the script, resolved in the model: its text and the chain from the root down.
struct KOVHOST_API ScenarioPath {
  std::string text;
  std::vector<ModelObject*> chain;
};

// The argument of `start`: none, a text, a path (@PATH) or an integer (int N). The same
// describes one argument of `construct` (None standing for a null object there).
struct KOVHOST_API StartArgument {
  enum class Kind { None, Text, Path, Int };
  Kind kind = Kind::None;
  std::string text;
  ScenarioPath path;
  int number = 0;
};

// What a pick carries of the drafting base's associativity: nothing, a hot point of the picked
// annotation (`hot-point`), or a dimension's information with its projecting mode
// (`dim-info MODE`).
struct KOVHOST_API PickAssociativity {
  enum class Kind { None, HotPoint, Dimension };
  Kind kind = Kind::None;
  int mode = 0;
};

// A constructor of an exported command class, as another library would call it: the verb
// `construct SIGNATURE ARG...` runs it ("KovTPSCmdTextCreation(KovITPSText*)" PATH). Each
// parameter is a path (its leaf object is passed, or `null`), a number or a text. The host
// starts the command it answers as it starts every command a library constructs.
struct KOVHOST_API ScenarioConstructor {
  std::string signature;
  std::vector<StartArgument::Kind> parameters;  // Path, Int or Text
  std::function<KovCommand*(const std::vector<StartArgument>&)> make;
};
// The constructors a host application offers to scripts (process-wide; kovrun's table registers
// them when it is loaded).
KOVHOST_API void RegisterScenarioConstructor(ScenarioConstructor constructor);
KOVHOST_API const ScenarioConstructor* FindScenarioConstructor(const std::string& signature);
// Run once, at the first `construct` line, to make the constructors available (kovrun loads
// its table of them then).
KOVHOST_API void SetScenarioConstructorLoader(std::function<void()> loader);

// What a driver made of an action: done (the system may have refused it: that is no error), or
// an error of the script, which stops the run.
struct KOVHOST_API ActionResult {
  std::string error;
  bool Ok() const { return error.empty(); }
  static ActionResult Done() { return {}; }
  static ActionResult Error(std::string what) { return {std::move(what)}; }
};

// The designer's actions, one method per designer verb of the reader's table. The default
// answers each with the script error "VERB: not available" (no designer is attached).
class KOVHOST_API ScenarioDriver {
 public:
  virtual ~ScenarioDriver();
  virtual ActionResult Select(const std::vector<ScenarioPath>& paths);
  virtual ActionResult Start(const std::string& className, const StartArgument& argument);
  virtual ActionResult Construct(const ScenarioConstructor& constructor,
                                 const std::vector<StartArgument>& arguments);
  virtual ActionResult Edit(const ScenarioPath& path);
  // A file (a path the reader has checked exists) dropped onto the object at the path.
  virtual ActionResult Drop(const std::string& file, const ScenarioPath& path);
  // The contextual menu of the object at the path opened, and the item chosen when one is named.
  virtual ActionResult Menu(const ScenarioPath& path, const std::string& item);
  virtual ActionResult Hover(const ScenarioPath& path);
  virtual ActionResult Toggle(const std::string& name);
  virtual ActionResult Repeat(const std::string& className);
  virtual ActionResult Pick(const ScenarioPath& path, const std::optional<KovMathPoint>& at,
                            const PickAssociativity& associativity, bool ctrl);
  virtual ActionResult Move(double u, double v, bool shift, bool ctrl);
  virtual ActionResult Drag(const std::string& handle, double fromU, double fromV, double toU,
                            double toV, bool shift, bool ctrl);
  virtual ActionResult ClickEmpty(const KovMathPoint& origin, const KovMathVector& direction);
  // A leader handle's contextual menu at a point; its items come back in `offered`.
  virtual ActionResult Menu(const std::string& handle, int point, const std::string& item,
                            std::vector<std::string>& offered, bool shift);
  virtual ActionResult Delete(const ScenarioPath& path);
  // The 3D compass: on, off, move (vector), turn (degrees about the line through point along
  // vector), snap, release, grab (handle).
  virtual ActionResult Compass(const std::string& what, const KovMathVector& vector, double degrees,
                               const KovMathPoint& point, const std::string& handle);
  // Turns to the window of the document holding the root.
  virtual ActionResult Document(const std::string& root);
  // The catalog framework's use of a catalog entry (Designer::useCatalogEntry).
  virtual ActionResult UseCatalogEntry(const std::string& name, const std::string& usage);
  virtual ActionResult Cancel();
  virtual ActionResult Undo();
  virtual ActionResult Redo();
  virtual ActionResult CloseWorkbench();
};

// The designer's actions through the host's designer API (KovDesigner.h), as kovrun and the
// scenario tests drive the host. Refusals (nothing valued, nothing to cancel or undo) are normal;
// an unknown command class is a script error. `edit` edits the object as a double click does.
class KOVHOST_API DesignerDriver : public ScenarioDriver {
 public:
  ActionResult Select(const std::vector<ScenarioPath>& paths) override;
  ActionResult Start(const std::string& className, const StartArgument& argument) override;
  ActionResult Construct(const ScenarioConstructor& constructor,
                         const std::vector<StartArgument>& arguments) override;
  ActionResult Edit(const ScenarioPath& path) override;
  ActionResult Drop(const std::string& file, const ScenarioPath& path) override;
  ActionResult Menu(const ScenarioPath& path, const std::string& item) override;
  ActionResult Hover(const ScenarioPath& path) override;
  ActionResult Toggle(const std::string& name) override;
  ActionResult Repeat(const std::string& className) override;
  ActionResult Pick(const ScenarioPath& path, const std::optional<KovMathPoint>& at,
                    const PickAssociativity& associativity, bool ctrl) override;
  ActionResult Move(double u, double v, bool shift, bool ctrl) override;
  ActionResult Drag(const std::string& handle, double fromU, double fromV, double toU, double toV,
                    bool shift, bool ctrl) override;
  ActionResult ClickEmpty(const KovMathPoint& origin, const KovMathVector& direction) override;
  ActionResult Menu(const std::string& handle, int point, const std::string& item,
                    std::vector<std::string>& offered, bool shift) override;
  ActionResult Delete(const ScenarioPath& path) override;
  ActionResult Compass(const std::string& what, const KovMathVector& vector, double degrees,
                       const KovMathPoint& point, const std::string& handle) override;
  ActionResult Document(const std::string& root) override;
  ActionResult UseCatalogEntry(const std::string& name, const std::string& usage) override;
  ActionResult Cancel() override;
  ActionResult Undo() override;
  ActionResult Redo() override;
  ActionResult CloseWorkbench() override;
};

// Runs scripts in the open host instance; without a driver of its own it drives the designer. What
// `dump`, `dump ui` and `journal` print goes to `out`; script errors go to `err`.
class KOVHOST_API ScenarioRunner {
 public:
  ScenarioRunner(std::ostream& out, std::ostream& err, ScenarioDriver* driver = nullptr);

  // 0 when every line ran, 2 at the first script error.
  int RunFile(const std::string& path);
  // `name` stands for the file in messages; the files a script names (`drop`) are found from the
  // folder of `name` (the working folder when it has none).
  int RunText(const std::string& name, const std::string& text);

  // Lines run so far (comment and blank lines included), for tests.
  int LinesRun() const { return _linesRun; }

  // The words of a line: blanks separate, quotes group (and may sit inside a word), '#' outside
  // quotes ends the line. Quoted marks words that began with a quote, which keeps their text
  // literal ("int", "@..." and "at" are then plain words). False on an unterminated quote.
  struct Word {
    std::string text;
    bool quoted = false;
  };
  static bool SplitLine(const std::string& line, std::vector<Word>& words, std::string& error);

  // The verbs the reader knows, in the order of its table.
  static std::vector<std::string> Verbs();

 private:
  // The verb table (KovScenario.cpp): each verb with its usage and its handler, which reads a
  // Line (the verb's words in this runner).
  struct Verb;
  struct Line;
  static const std::vector<Verb>& VerbTable();
  std::string RunLine(const std::vector<Word>& words);
  std::string ResolvePath(const std::string& text, ScenarioPath& path) const;
  // The constructor of a signature, loading the host application's table the first time.
  static const ScenarioConstructor* FindConstructor(const std::string& signature);

  std::ostream& _out;
  std::ostream& _err;
  DesignerDriver _defaultDriver;
  ScenarioDriver* _driver;
  std::string _folder;  // of the script running, for the files it names
  std::size_t _journalMark = 0;
  std::size_t _logMark = 0;
  int _linesRun = 0;
};

}  // namespace kovhost
