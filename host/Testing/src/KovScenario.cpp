// Reading and running scenario scripts. Every line is checked before it runs, so a malformed
// line never half-runs; the first script error ends the run.
#include "KovScenario.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "KovCatalogStore.h"
#include "KovDbcAssocInfosDim.h"
#include "KovDescribe.h"
#include "KovDesigner.h"
#include "KovDlgDialog.h"
#include "KovDrwTextEditDlg.h"
#include "KovDuiAssocInfosHotPoint.h"
#include "KovError.h"
#include "KovFillDictionary.h"
#include "KovFixtures.h"
#include "KovHostInstance.h"
#include "KovJournal.h"
#include "KovModel.h"
#include "KovModelDump.h"
#include "KovParmDictionary.h"
#include "KovPathElement.h"
#include "KovScript.h"
#include "KovScriptManager.h"
#include "KovSettingRepository.h"
#include "KovView.h"

namespace kovhost {

// ---- the default driver: no designer attached -----------------------------------------------

namespace {
// The message goes into the result's error, and a non-empty error ends the run. A script that uses
// a designer verb without a designer therefore stops at that line, for example with "undo: not
// available".
ActionResult NotAvailable(const char* verb) {
  return ActionResult::Error(std::string(verb) + ": not available");
}
}  // namespace

ScenarioDriver::~ScenarioDriver() = default;
// The reader calls these methods through a ScenarioDriver reference, so a driver that overrides
// only some of them still answers the rest with an error rather than silently doing nothing.
ActionResult ScenarioDriver::Select(const std::vector<ScenarioPath>&) {
  return NotAvailable("select");
}
ActionResult ScenarioDriver::Start(const std::string&, const StartArgument&) {
  return NotAvailable("start");
}
ActionResult ScenarioDriver::Construct(const ScenarioConstructor&,
                                       const std::vector<StartArgument>&) {
  return NotAvailable("construct");
}
ActionResult ScenarioDriver::Edit(const ScenarioPath&) {
  return NotAvailable("edit");
}
ActionResult ScenarioDriver::Drop(const std::string&, const ScenarioPath&) {
  return NotAvailable("drop");
}
ActionResult ScenarioDriver::Menu(const ScenarioPath&, const std::string&) {
  return NotAvailable("menu");
}
ActionResult ScenarioDriver::Hover(const ScenarioPath&) {
  return NotAvailable("hover");
}
ActionResult ScenarioDriver::Toggle(const std::string&) {
  return NotAvailable("toggle");
}
ActionResult ScenarioDriver::Repeat(const std::string&) {
  return NotAvailable("repeat");
}
ActionResult ScenarioDriver::Pick(const ScenarioPath&, const std::optional<KovMathPoint>&,
                                  const PickAssociativity&, bool) {
  return NotAvailable("pick");
}
ActionResult ScenarioDriver::Move(double, double, bool, bool) {
  return NotAvailable("move");
}
ActionResult ScenarioDriver::Drag(const std::string&, double, double, double, double, bool, bool) {
  return NotAvailable("drag");
}
// The list of offered items is left as it came in. The `menu` handler returns on the error before
// it writes that list out, so nothing is printed for a refused line.
ActionResult ScenarioDriver::Menu(const std::string&, int, const std::string&,
                                  std::vector<std::string>&, bool) {
  return NotAvailable("menu");
}
ActionResult ScenarioDriver::ClickEmpty(const KovMathPoint&, const KovMathVector&) {
  return NotAvailable("click-empty");
}
ActionResult ScenarioDriver::Delete(const ScenarioPath&) {
  return NotAvailable("delete");
}
ActionResult ScenarioDriver::Compass(const std::string&, const KovMathVector&, double,
                                     const KovMathPoint&, const std::string&) {
  return NotAvailable("compass");
}
ActionResult ScenarioDriver::Document(const std::string&) {
  return NotAvailable("document");
}
ActionResult ScenarioDriver::UseCatalogEntry(const std::string&, const std::string&) {
  return NotAvailable("catalog-use");
}
ActionResult ScenarioDriver::Cancel() {
  return NotAvailable("cancel");
}
ActionResult ScenarioDriver::Undo() {
  return NotAvailable("undo");
}
ActionResult ScenarioDriver::Redo() {
  return NotAvailable("redo");
}
ActionResult ScenarioDriver::CloseWorkbench() {
  return NotAvailable("close-workbench");
}

// ---- the designer ----------------------------------------------------------------------------

namespace {

// What a `start @PATH` hands to the factory: the path, kept alive until the instance ends as the
// designer keeps its text and integer arguments.
struct StartPaths : InstanceState {
  // Grows with each path argument of `start` and `construct` and is emptied only by Shutdown. The
  // vector may move its holders as it grows, but the path objects stay where they are, so a raw
  // pointer already given to a factory remains usable.
  std::vector<KovVar<KovPathElement>> paths;
  int TeardownOrder() const override { return -50; }
  // Path pointers handed to factories must not be used after this point, because the references
  // that kept them alive are dropped here.
  void Shutdown() override { paths.clear(); }
};

// Turns a resolved path into the designer's form. The caller has to keep the returned holder for
// as long as the raw pointer from Get() is in use, which is why the methods below store it in a
// local before calling the designer.
KovVar<KovPathElement> PathOf(const ScenarioPath& path) {
  KovVar<KovPathElement> held;
  held.Attach(Model::NewPath(path.chain));
  return held;
}

// A host error or a failed check that escapes the designer ends the run: the script cannot
// go on from a state nobody specified.
template <class Fn>
ActionResult Guarded(const char* verb, Fn&& action) {
  // Only what derives from std::exception becomes a script error; anything else thrown passes
  // through to the caller. The verb is put in front of the message, so a failed check in `edit`
  // reads "edit: " followed by what().
  try {
    action();
    return ActionResult::Done();
  } catch (const std::exception& error) {
    return ActionResult::Error(std::string(verb) + ": " + error.what());
  }
}

}  // namespace

ActionResult DesignerDriver::Select(const std::vector<ScenarioPath>& paths) {
  std::vector<KovVar<KovPathElement>> held;
  // The designer takes plain pointers, so `held` owns the paths while `raw` lists them in the same
  // order. Both last until the call returns. With no paths given, the designer receives an empty
  // list.
  std::vector<KovPathElement*> raw;
  for (const ScenarioPath& path : paths) {
    held.push_back(PathOf(path));
    raw.push_back(held.back().Get());
  }
  return Guarded("select", [&] { Designer().select(raw); });
}

namespace {
// What a script's argument is to a factory: a text, a number, or a path (for a factory that reads
// a path, or the object a path ends at).
bool FitsFactory(StartArgument::Kind given, KovFactoryArgument taken) {
  // Giving nothing fits every factory, since the argument is optional. Otherwise the kinds must
  // match: a number is refused by a factory that takes a text, while a path serves both a Path and
  // an Object factory because Start passes on the form that was registered.
  switch (given) {
    case StartArgument::Kind::None:
      return true;
    case StartArgument::Kind::Text:
      return taken == KovFactoryArgument::Text;
    case StartArgument::Kind::Int:
      return taken == KovFactoryArgument::Int;
    case StartArgument::Kind::Path:
      return taken == KovFactoryArgument::Path || taken == KovFactoryArgument::Object;
  }
  return false;
}

// Wording for the second half of the `start` error, as in "takes ... or nothing, not a number".
const char* DescribeGiven(StartArgument::Kind given) {
  switch (given) {
    case StartArgument::Kind::None:
      return "none";
    case StartArgument::Kind::Text:
      return "a text";
    case StartArgument::Kind::Int:
      return "a number";
    case StartArgument::Kind::Path:
      return "a path";
  }
  return "an argument";
}
}  // namespace

ActionResult DesignerDriver::Start(const std::string& className, const StartArgument& argument) {
  // An unknown class is reported here and not by the `start` verb: the verb's check of the
  // argument kind is skipped when there is no entry, and the line then reaches this lookup. The
  // entry is also needed below to choose between a path and its leaf.
  const DictionaryEntry* entry = FindCommandEntry(className.c_str());
  if (!entry) return ActionResult::Error("start: unknown command class " + Quote(className));
  return Guarded("start", [&] {
    Designer designer;
    switch (argument.kind) {
      case StartArgument::Kind::None:
        designer.start(className);
        break;
      case StartArgument::Kind::Text:
        designer.start(className, KovString(argument.text.c_str()));
        break;
      case StartArgument::Kind::Int:
        designer.startWithInt(className, argument.number);
        break;
      case StartArgument::Kind::Path: {
        // The command may still read the path after this call has returned, so the holder goes
        // into the instance's state and not into a local.
        auto& kept = HostInstance::Current()->State<StartPaths>().paths;
        kept.push_back(PathOf(argument.path));
        KovPathElement* path = kept.back().Get();
        // The factory receives an untyped pointer and cannot check it, so what is passed must be
        // exactly what its entry declares: the object at the end of the path for Object, the path
        // itself otherwise. Passing the wrong one would make the factory read one type as the
        // other.
        void* given = entry->argument == KovFactoryArgument::Object
                          ? static_cast<void*>(path->GetLeaf())
                          : static_cast<void*>(path);
        designer.start(className, given);
        break;
      }
    }
  });
}

ActionResult DesignerDriver::Construct(const ScenarioConstructor& constructor,
                                       const std::vector<StartArgument>& arguments) {
  return Guarded("construct", [&] {
    // The arguments' paths live as long as the instance, as those of `start` do.
    auto& kept = HostInstance::Current()->State<StartPaths>().paths;
    for (const StartArgument& argument : arguments)
      if (argument.kind == StartArgument::Kind::Path) kept.push_back(PathOf(argument.path));
    // The constructor is handed over as a callable, so the command is built inside
    // Designer::construct and not before it. An exception from make still ends up in Guarded.
    Designer().construct([&] { return constructor.make(arguments); });
  });
}

ActionResult DesignerDriver::Edit(const ScenarioPath& path) {
  // The holder is declared outside the lambda so that the path outlives the whole guarded call.
  // The other methods that take a single path do the same.
  KovVar<KovPathElement> held = PathOf(path);
  return Guarded("edit", [&] { Designer().edit(held.Get()); });
}

ActionResult DesignerDriver::Drop(const std::string& file, const ScenarioPath& path) {
  // An object that takes no drops refuses it: the run goes on.
  KovVar<KovPathElement> held = PathOf(path);
  return Guarded("drop", [&] { Designer().drop(file, held.Get()); });
}

ActionResult DesignerDriver::Menu(const ScenarioPath& path, const std::string& item) {
  KovVar<KovPathElement> held = PathOf(path);
  std::string error;
  // Two kinds of failure meet here. A refusal comes back as text in `error`; an exception leaves
  // `error` empty, because the assignment never happened, and is found in `result`. The return
  // below therefore prefers the text and falls back to the result.
  ActionResult result = Guarded("menu", [&] { error = Designer().menu(held.Get(), item); });
  return error.empty() ? result : ActionResult::Error(error);
}

ActionResult DesignerDriver::Hover(const ScenarioPath& path) {
  KovVar<KovPathElement> held = PathOf(path);
  return Guarded("hover", [&] { Designer().hover(held.Get()); });
}

ActionResult DesignerDriver::Pick(const ScenarioPath& path, const std::optional<KovMathPoint>& at,
                                  const PickAssociativity& associativity, bool ctrl) {
  KovVar<KovPathElement> held = PathOf(path);
  // Stays null when the script names neither `hot-point` nor `dim-info`, and the designer then
  // gets a null pointer for the associativity. A hot point without `at` is built from a
  // default-constructed KovMathPoint.
  KovBaseUnknown_var infos;
  if (associativity.kind == PickAssociativity::Kind::HotPoint)
    infos.Attach(new KovDuiAssocInfosHotPoint(at ? *at : KovMathPoint()));
  else if (associativity.kind == PickAssociativity::Kind::Dimension)
    infos.Attach(new KovDbcAssocInfosDim(associativity.mode));
  // The point goes by address, null when the script gave none. It points into the caller's
  // optional, so it is valid only for the duration of this call.
  return Guarded("pick",
                 [&] { Designer().pick(held.Get(), at ? &*at : nullptr, ctrl, infos.Get()); });
}

ActionResult DesignerDriver::Move(double u, double v, bool shift, bool ctrl) {
  return Guarded("move", [&] { Designer().move(u, v, shift, ctrl); });
}

ActionResult DesignerDriver::Drag(const std::string& handle, double fromU, double fromV, double toU,
                                  double toV, bool shift, bool ctrl) {
  // No such handle is the system's refusal (an annotation may have no handles): the run goes on.
  return Guarded("drag", [&] { Designer().drag(handle, fromU, fromV, toU, toV, shift, ctrl); });
}

ActionResult DesignerDriver::Menu(const std::string& handle, int point, const std::string& item,
                                  std::vector<std::string>& offered, bool shift) {
  std::string error;
  // The handle form has three outcomes: an exception, returned first with its verb already in
  // front; a refusal in `error`, which gets "menu: " added; and success. `offered` is filled
  // through the pointer for the verb's handler to print.
  ActionResult done =
      Guarded("menu", [&] { error = Designer().menu(handle, point, item, &offered, shift); });
  if (!done.error.empty()) return done;
  return error.empty() ? ActionResult::Done() : ActionResult::Error("menu: " + error);
}

ActionResult DesignerDriver::ClickEmpty(const KovMathPoint& origin,
                                        const KovMathVector& direction) {
  return Guarded("click-empty", [&] { Designer().clickEmpty(origin, direction); });
}

ActionResult DesignerDriver::Toggle(const std::string& name) {
  return Guarded("toggle", [&] { Designer().toggle(name); });
}
ActionResult DesignerDriver::Repeat(const std::string& className) {
  return Guarded("repeat", [&] { Designer().repeat(className); });
}
ActionResult DesignerDriver::Document(const std::string& root) {
  return Guarded("document", [&] { Designer().document(root); });
}
ActionResult DesignerDriver::UseCatalogEntry(const std::string& name, const std::string& usage) {
  std::string error;
  // After an exception `error` is still empty, so the message is taken from `guarded`. A refusal
  // returned as text gets the verb's name in front, which gives both kinds of failure the same
  // shape.
  ActionResult guarded =
      Guarded("catalog-use", [&] { error = Designer().useCatalogEntry(name, usage); });
  if (!error.empty()) return ActionResult::Error("catalog-use: " + error);
  return guarded;
}
ActionResult DesignerDriver::Cancel() {
  return Guarded("cancel", [] { Designer().cancel(); });
}
ActionResult DesignerDriver::Delete(const ScenarioPath& path) {
  KovVar<KovPathElement> held = PathOf(path);
  return Guarded("delete", [&] { Designer().deleteGeometry(held.Get()); });
}
// Which arguments matter depends on `what`. For `turn`, `degrees` is the angle, `point` lies on
// the axis and `vector` is its direction; for `move`, `vector` is the displacement; for `grab`,
// only `handle` counts. The verb fills the rest with default-constructed points and vectors, zero
// or an empty string.
ActionResult DesignerDriver::Compass(const std::string& what, const KovMathVector& vector,
                                     double degrees, const KovMathPoint& point,
                                     const std::string& handle) {
  // What the compass could not do is the system's refusal (dump ui shows it): the run goes on.
  return Guarded("compass", [&] { Designer().compass(what, vector, degrees, point, handle); });
}
ActionResult DesignerDriver::Undo() {
  return Guarded("undo", [] { Designer().undo(); });
}
ActionResult DesignerDriver::Redo() {
  return Guarded("redo", [] { Designer().redo(); });
}
ActionResult DesignerDriver::CloseWorkbench() {
  return Guarded("close-workbench", [] { Designer().closeWorkbench(); });
}

// ---- words and numbers ----------------------------------------------------------------------

bool ScenarioRunner::SplitLine(const std::string& line, std::vector<Word>& words,
                               std::string& error) {
  // Splits at blanks, with quotes protecting blanks inside a word. Returns true with no words for
  // a blank or comment line, and false with `error` set for an open quote. Words read before the
  // open quote stay in `words`, so a caller must check the result before using them.
  words.clear();
  std::size_t i = 0;
  const std::size_t n = line.size();
  // A carriage return counts as a blank, so a script with CRLF line ends reads the same as one
  // with plain line feeds.
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (true) {
    while (i < n && blank(line[i])) ++i;
    // A # starts a comment only where a new word would begin. In `select a#b` it is part of the
    // word a#b, while in `undo # back` the rest of the line is dropped.
    if (i == n || line[i] == '#') return true;
    Word word;
    // Only a word whose first character is a quote counts as quoted. So "int" in quotes is text
    // and not the keyword, while x"a b" gives the text xa b and is still a bare word.
    word.quoted = line[i] == '"';
    while (i < n && !blank(line[i])) {
      if (line[i] != '"') {
        word.text += line[i++];
        continue;
      }
      // A quoted stretch joins whatever touches it, so "a b"c gives the single word a bc. Two
      // adjacent quotes add nothing, which is how a script writes an empty argument. There is no
      // escape: the next quote closes the stretch.
      std::size_t close = line.find('"', i + 1);
      if (close == std::string::npos) {
        error = "unterminated quote";
        return false;
      }
      word.text += line.substr(i + 1, close - i - 1);
      i = close + 1;
    }
    // Pushed even when its text is empty, because an empty quoted word still counts as an
    // argument.
    words.push_back(std::move(word));
  }
}

namespace {

// Numbers of a script are written in decimal: an optional sign, digits with an optional
// fraction, an optional exponent. What strtod also takes (blanks before, hexadecimal, "inf")
// is a malformed number.
bool IsDecimal(const std::string& text, bool integer) {
  std::size_t i = 0, n = text.size();
  auto digits = [&] {
    // Moves `i` past a run of digits and returns the length of the run, so zero tells the caller
    // that a required digit is missing.
    std::size_t from = i;
    while (i < n && text[i] >= '0' && text[i] <= '9') ++i;
    return i - from;
  };
  if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t whole = digits();
  // An integer is an optional sign and at least one digit, and nothing may follow: -12 passes,
  // while 12.0 and 1e3 do not.
  if (integer) return whole > 0 && i == n;
  std::size_t fraction = 0;
  if (i < n && text[i] == '.') {
    ++i;
    fraction = digits();
  }
  // One digit on either side of the point is enough. Thus 5. and .5 pass, whereas a lone point or
  // a lone sign has no digit at all and fails.
  if (whole + fraction == 0) return false;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    // An exponent letter must be followed by digits, so 1e and 1e+ are malformed rather than read
    // as 1.
    if (digits() == 0) return false;
  }
  return i == n;
}

bool ParseNumber(const std::string& text, double& value) {
  // The form is checked first, because strtod would accept more than a script may write. What is
  // left for strtod to refuse is the size of the number.
  if (!IsDecimal(text, false)) return false;
  errno = 0;
  char* end = nullptr;
  value = std::strtod(text.c_str(), &end);
  // A well-formed number can still be too large: 1e999 overflows, which sets errno to ERANGE.
  // errno has to be cleared before the call, since strtod sets it on failure but does not reset it
  // on success.
  return errno == 0 && end == text.c_str() + text.size() && std::isfinite(value);
}

bool ParseInt(const std::string& text, int& value) {
  if (!IsDecimal(text, true)) return false;
  errno = 0;
  char* end = nullptr;
  long v = std::strtol(text.c_str(), &end, 10);
  // `long` has 32 bits on some platforms and 64 on others. 2147483648 is caught by errno in the
  // first case and by the comparison with INT32_MAX in the second, so the cast below cannot lose
  // bits.
  if (errno != 0 || end != text.c_str() + text.size() || v < INT32_MIN || v > INT32_MAX)
    return false;
  value = static_cast<int>(v);
  return true;
}

std::string MalformedNumber(const std::string& text) {
  return "malformed number " + Quote(text);
}

}  // namespace

// ---- running ----------------------------------------------------------------------------------

ScenarioRunner::ScenarioRunner(std::ostream& out, std::ostream& err, ScenarioDriver* driver)
    : _out(out), _err(err), _driver(driver ? driver : &_defaultDriver) {
  // Output starts at the moment the runner is made: the first `journal` and `log` lines of a
  // script show only what was recorded after this, not what earlier work in the same instance left
  // behind.
  if (HostInstance* instance = HostInstance::Current()) {
    _journalMark = instance->GetJournal().Mark();
    _logMark = instance->Logs().size();
  }
}

// ---- constructors of exported commands ---------------------------------------------------------

namespace {
struct Constructors {
  std::vector<ScenarioConstructor> table;
  std::function<void()> loader;
};
// Created at the first call, so constructors can be registered during static initialisation in
// whatever order the units start. The object is never deleted, which keeps the table usable while
// other static objects are being destroyed.
Constructors& ConstructorTable() {
  static auto* constructors = new Constructors;
  return *constructors;
}
}  // namespace

// Adding an entry may move the table, which invalidates pointers that FindScenarioConstructor
// returned earlier. A signature registered twice stays in the table twice, and the lookup finds
// the first one.
void RegisterScenarioConstructor(ScenarioConstructor constructor) {
  ConstructorTable().table.push_back(std::move(constructor));
}

// The signature must match exactly, character for character. The pointer refers into the table and
// is good only until the next registration.
const ScenarioConstructor* FindScenarioConstructor(const std::string& signature) {
  for (const ScenarioConstructor& c : ConstructorTable().table)
    if (c.signature == signature) return &c;
  return nullptr;
}

// Replaces a loader that has not run yet. It is not called here but at the first `construct` line,
// so scripts without that verb never run it.
void SetScenarioConstructorLoader(std::function<void()> loader) {
  ConstructorTable().loader = std::move(loader);
}

const ScenarioConstructor* ScenarioRunner::FindConstructor(const std::string& signature) {
  // The loader is moved out and the slot cleared before the call. That makes it run once only, and
  // a lookup made from inside the loader would not start it again. The explicit null is needed
  // because a moved-from std::function has an unspecified value.
  if (auto loader = std::move(ConstructorTable().loader)) {
    ConstructorTable().loader = nullptr;
    loader();
  }
  // The search comes after the loader because the loader may register entries, which could move
  // the table and leave an earlier result dangling.
  return FindScenarioConstructor(signature);
}

int ScenarioRunner::RunFile(const std::string& path) {
  // A folder opens as a stream that reads nothing: it would run as an empty script, a success.
  std::error_code folder;
  std::ifstream file(path);
  // The overload with an error code does not throw: a query that fails counts as "not a folder",
  // and the stream's own state decides.
  if (!file || std::filesystem::is_directory(path, folder)) {
    _err << path << ":0: cannot open the script file\n";
    return 2;
  }
  std::ostringstream text;
  // For an empty file nothing is inserted, which sets failbit on `text` but not on `file`. The
  // string is then empty, and the script runs as one without lines and returns 0.
  text << file.rdbuf();
  if (file.bad()) {
    _err << path << ":0: cannot read the script file\n";
    return 2;
  }
  return RunText(path, text.str());
}

// Returns 0 when all lines ran and 2 at the first error, which is written as name:line: message
// with lines counted from 1. Lines before the failing one have already taken effect, and their
// output is not taken back.
int ScenarioRunner::RunText(const std::string& name, const std::string& text) {
  // `drop` and `catalog` resolve relative files against this folder. For tests/a.txt it is
  // "tests"; for a bare file name it is empty, and those verbs then leave the path as written.
  _folder = std::filesystem::path(name).parent_path().string();
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    std::vector<Word> words;
    std::string error;
    // A failed split leaves its message in `error` and skips RunLine. A blank or comment line has
    // no words and no error, so it passes without doing anything.
    if (SplitLine(line, words, error) && !words.empty()) error = RunLine(words);
    if (!error.empty()) {
      // Flushed before the message is written, so that when both streams go to the same place the
      // output of earlier lines comes before the error.
      _out.flush();
      _err << name << ":" << number << ": " << error << "\n";
      return 2;
    }
    // Blank and comment lines are counted here too; the line that fails is not.
    ++_linesRun;
  }
  _out.flush();
  return 0;
}

// Returns an empty string on success and the lookup's message otherwise, the convention that the
// handlers of the verbs follow as well. `path` is written only on success.
std::string ScenarioRunner::ResolvePath(const std::string& text, ScenarioPath& path) const {
  PathLookup lookup = Model::Current().Lookup(text);
  if (!lookup.Found()) return lookup.error;
  path.text = text;
  path.chain = std::move(lookup.chain);
  return "";
}

// ---- the verbs ----------------------------------------------------------------------------------

// A verb: its name, what it expects (the usage message's text), how many arguments it takes, and
// what it makes of them: a call of the driver, or the reader's own work. A line with another
// number of arguments is the usage error before the handler runs.
struct ScenarioRunner::Verb {
  // The largest std::size_t, used as maxArgs by verbs that take a list of any length.
  static constexpr std::size_t kAny = static_cast<std::size_t>(-1);
  const char* name;
  const char* usage;
  std::size_t minArgs;
  std::size_t maxArgs;
  // A plain function pointer, so a handler's lambda cannot capture anything: whatever it needs
  // must come through the Line. The returned string is the error, empty when the line succeeded.
  std::string (*run)(const Line& line);
};

// One line as a verb's handler reads it: its words (the verb first) and the runner it runs in.
struct ScenarioRunner::Line {
  // The three references are borrowed from RunLine and are good only while the handler runs, so a
  // handler must copy what is to last longer.
  ScenarioRunner& runner;
  const Verb& verb;
  const std::vector<Word>& words;

  // The verb itself is not counted. There is no underflow, because RunText skips lines without
  // words.
  std::size_t args() const { return words.size() - 1; }
  // Counts from the first word after the verb and does not check the range. The handler has to
  // rely on minArgs or compare with args() first.
  const std::string& arg(std::size_t i) const { return words[i + 1].text; }
  // The argument is the bare word (a quoted word is text, never a keyword).
  bool Keyword(std::size_t i, const char* word) const {
    return !words[i + 1].quoted && words[i + 1].text == word;
  }
  ScenarioDriver& driver() const { return *runner._driver; }

  std::string Usage() const { return Usage(verb.usage); }
  // For verbs whose expected form depends on the words already read, such as `construct`, where
  // the signature decides the number of arguments.
  std::string Usage(const std::string& usage) const {
    return std::string(verb.name) + ": wrong argument count, expected " + usage;
  }
  std::string Path(std::size_t i, ScenarioPath& path) const {
    return runner.ResolvePath(arg(i), path);
  }
  std::string Number(std::size_t i, double& value) const {
    return ParseNumber(arg(i), value) ? "" : MalformedNumber(arg(i));
  }
  // The modifier words "shift" and "ctrl" from argument `first` on, each at most once.
  std::string Modifiers(std::size_t first, bool& shift, bool& ctrl) const {
    // For each word the matching flag is picked, ctrl for anything that is not shift, and then the
    // word is refused if it is neither of the two or if its flag is already set. So `shift ctrl`
    // and `ctrl shift` both pass, while `shift shift` fails at the second word.
    shift = ctrl = false;
    for (std::size_t i = first; i < args(); ++i) {
      bool& flag = arg(i) == "shift" ? shift : ctrl;
      if ((arg(i) != "shift" && arg(i) != "ctrl") || flag)
        return std::string(verb.name) + ": unexpected " + Quote(arg(i));
      flag = true;
    }
    return "";
  }
};

// The reader's one table of verbs. A new verb is a row here and, for a designer's action, its
// method in ScenarioDriver (and DesignerDriver); the README lists every verb.
const std::vector<ScenarioRunner::Verb>& ScenarioRunner::VerbTable() {
  using L = const Line&;
  // Built once, at the first call. RunLine keeps a reference to one of its entries during a
  // handler, which is fine because the table never changes afterwards.
  static const std::vector<Verb> verbs = {
      {"part",
       "default, annotated, assembly, annotated-assembly, bare, import, broken-links or noa", 1, 1,
       [](L l) -> std::string {
         if (!LoadFixture(l.arg(0)))
           return "unknown part " + Quote(l.arg(0)) +
                  ", expected default, annotated, assembly, annotated-assembly, bare, import, "
                  "broken-links or noa";
         return "";
       }},
      {"env", "NAME", 1, 1,
       [](L l) -> std::string {
         CurrentScript().SetEnv(l.arg(0));
         return "";
       }},
      {"setting", "REPOSITORY NAME VALUE", 3, 3,
       [](L l) -> std::string {
         double value = 0;
         if (std::string error = l.Number(2, value); !error.empty()) return error;
         // The same value as a setting and as a saved preference: a script does not say which
         // of the two the system reads.
         SetSetting(l.arg(0), l.arg(1), value);
         SetSavedPreference(l.arg(0), l.arg(1), value);
         return "";
       }},
      {"length-unit", "NAME", 1, 1,
       [](L l) -> std::string {
         SetLengthUnitName(l.arg(0));
         return "";
       }},
      {"lock", "VIEW", 1, 1,
       [](L l) -> std::string {
         // The host's own lock of a view, as the designer left it before the script's commands:
         // no change of theirs, so no undo takes it back.
         ScenarioPath path;
         if (std::string error = l.Path(0, path); !error.empty()) return error;
         auto* view = dynamic_cast<View*>(path.chain.back());
         if (!view) return "lock: " + Quote(path.text) + " is no view";
         ChangeLog* log = GetChangeLog();
         // While there is no change log, SetLocked has nowhere to record the change. The saved log
         // is put back right after, so that the commands of later lines are recorded again.
         SetChangeLog(nullptr);
         view->SetLocked(true);
         SetChangeLog(log);
         return "";
       }},
      {"record", "on or off", 1, 1,
       [](L l) -> std::string {
         if (l.arg(0) != "on" && l.arg(0) != "off") return l.Usage();
         // Without a script manager the line has no effect and is no error.
         if (KovScriptManager* manager = GetScriptManager())
           manager->SetRecording(l.arg(0) == "on" ? 1 : 0);
         return "";
       }},
      {"select", "PATH...", 0, Verb::kAny,
       [](L l) -> std::string {
         // All paths are resolved before the driver is called, so one wrong path leaves the
         // selection untouched. With no argument the driver gets an empty list.
         std::vector<ScenarioPath> paths(l.args());
         for (std::size_t i = 0; i < l.args(); ++i)
           if (std::string error = l.Path(i, paths[i]); !error.empty()) return error;
         return l.driver().Select(paths).error;
       }},
      {"start", "CLASS [ARGUMENT | @PATH | int N]", 1, 3,
       [](L l) -> std::string {
         StartArgument argument;
         // Three arguments are accepted only as CLASS int N. With two, the second is a path if it
         // is a bare word of the form @PATH, and a text otherwise; a lone @ or a quoted "@a/b" is
         // a text. With one, the argument stays as it was constructed.
         if (l.args() == 3) {
           if (!l.Keyword(1, "int")) return l.Usage();
           argument.kind = StartArgument::Kind::Int;
           if (!ParseInt(l.arg(2), argument.number)) return MalformedNumber(l.arg(2));
         } else if (l.args() == 2) {
           const Word& word = l.words[2];
           // A bare `int` with no number after it is most likely a line cut short, so it is
           // refused rather than passed on as a text. To pass that word as a text, the script
           // quotes it.
           if (l.Keyword(1, "int")) return l.Usage("CLASS int N");
           if (!word.quoted && word.text.size() > 1 && word.text[0] == '@') {
             argument.kind = StartArgument::Kind::Path;
             if (std::string error = l.runner.ResolvePath(word.text.substr(1), argument.path);
                 !error.empty())
               return error;
           } else {
             argument.kind = StartArgument::Kind::Text;
             argument.text = word.text;
           }
         }
         // A factory reads its untyped argument as what it was registered with: anything else
         // would be misread, so the script is wrong.
         if (const DictionaryEntry* entry = FindCommandEntry(l.arg(0).c_str());
             entry && !FitsFactory(argument.kind, entry->argument))
           return "start: " + l.arg(0) + " takes " + DescribeFactoryArgument(entry->argument) +
                  " or nothing, not " + DescribeGiven(argument.kind);
         return l.driver().Start(l.arg(0), argument).error;
       }},
      {"construct", "SIGNATURE [ARG...]", 1, Verb::kAny,
       [](L l) -> std::string {
         // Each argument as the signature's parameter takes it.
         const ScenarioConstructor* constructor = FindConstructor(l.arg(0));
         if (!constructor) return "construct: unknown constructor " + Quote(l.arg(0));
         // The signature is itself an argument, hence the minus one; minArgs of 1 keeps the
         // subtraction from wrapping around.
         if (l.args() - 1 != constructor->parameters.size())
           return l.Usage(l.arg(0) + " with " + std::to_string(constructor->parameters.size()) +
                          " arguments");
         std::vector<StartArgument> values(constructor->parameters.size());
         for (std::size_t i = 0; i < values.size(); ++i) {
           // Word 0 is the verb and word 1 the signature, so parameter i is word i + 2.
           const Word& word = l.words[i + 2];
           StartArgument& value = values[i];
           switch (constructor->parameters[i]) {
             case StartArgument::Kind::Path:
               // A bare null leaves the value as constructed, with neither kind nor path set here.
               // A quoted "null" is looked up as a path instead.
               if (!word.quoted && word.text == "null") break;
               value.kind = StartArgument::Kind::Path;
               if (std::string error = l.runner.ResolvePath(word.text, value.path); !error.empty())
                 return error;
               break;
             case StartArgument::Kind::Int:
               value.kind = StartArgument::Kind::Int;
               if (!ParseInt(word.text, value.number)) return MalformedNumber(word.text);
               break;
             default:
               value.kind = StartArgument::Kind::Text;
               value.text = word.text;
               break;
           }
         }
         return l.driver().Construct(*constructor, values).error;
       }},
      {"edit", "PATH", 1, 1,
       [](L l) -> std::string {
         ScenarioPath path;
         if (std::string error = l.Path(0, path); !error.empty()) return error;
         return l.driver().Edit(path).error;
       }},
      {"drop", "FILE PATH", 2, 2,
       [](L l) -> std::string {
         // The file is the script's: named from the script's folder, and it must be there.
         std::filesystem::path file(l.arg(0));
         // A relative name is joined to the script's folder, so a script finds its files
         // regardless of the directory the program was started from. An absolute name is used
         // unchanged.
         if (file.is_relative() && !l.runner._folder.empty())
           file = std::filesystem::path(l.runner._folder) / file;
         std::error_code error;
         if (!std::filesystem::is_regular_file(file, error))
           return "drop: no file " + Quote(file.string());
         ScenarioPath path;
         // The file is checked first, so a line with both a missing file and a wrong path reports
         // the file.
         if (std::string missing = l.Path(1, path); !missing.empty()) return missing;
         return l.driver().Drop(file.string(), path).error;
       }},
      {"toggle", "NAME", 1, 1, [](L l) { return l.driver().Toggle(l.arg(0)).error; }},
      {"repeat", "CLASS", 1, 1, [](L l) { return l.driver().Repeat(l.arg(0)).error; }},
      {"hover", "PATH", 1, 1,
       [](L l) -> std::string {
         ScenarioPath path;
         if (std::string error = l.Path(0, path); !error.empty()) return error;
         return l.driver().Hover(path).error;
       }},
      {"pick", "PATH [at X Y Z] [hot-point | dim-info MODE] [ctrl]", 1, 8,
       [](L l) -> std::string {
         std::size_t n = l.args();
         // The optional words are taken off the end, with `n` as the count still unread. For `pick
         // P at 1 2 3 dim-info 2 ctrl` n goes from 8 to 7 for ctrl and to 5 for dim-info 2,
         // leaving the path and the point. Requiring n > 1, or n > 2 for dim-info, keeps the first
         // argument from being read as one of these words.
         const bool ctrl = n > 1 && l.Keyword(n - 1, "ctrl");
         if (ctrl) --n;
         PickAssociativity associativity;
         if (n > 1 && l.Keyword(n - 1, "hot-point")) {
           associativity.kind = PickAssociativity::Kind::HotPoint;
           --n;
         } else if (n > 2 && l.Keyword(n - 2, "dim-info")) {
           if (!ParseInt(l.arg(n - 1), associativity.mode)) return MalformedNumber(l.arg(n - 1));
           associativity.kind = PickAssociativity::Kind::Dimension;
           n -= 2;
         }
         // What remains must be the path alone, or the path with `at` and three coordinates.
         // Another count means that an unknown word or an incomplete point was left over.
         if (n != 1 && n != 5) return l.Usage();
         std::optional<KovMathPoint> at;
         if (n == 5) {
           if (!l.Keyword(1, "at")) return l.Usage();
           double c[3];
           for (std::size_t i = 0; i < 3; ++i)
             if (std::string error = l.Number(2 + i, c[i]); !error.empty()) return error;
           at = KovMathPoint(c[0], c[1], c[2]);
         }
         ScenarioPath path;
         if (std::string error = l.Path(0, path); !error.empty()) return error;
         return l.driver().Pick(path, at, associativity, ctrl).error;
       }},
      {"move", "U V [shift] [ctrl]", 2, 4,
       [](L l) -> std::string {
         double u = 0, v = 0;
         if (std::string error = l.Number(0, u); !error.empty()) return error;
         if (std::string error = l.Number(1, v); !error.empty()) return error;
         bool shift = false, ctrl = false;
         if (std::string error = l.Modifiers(2, shift, ctrl); !error.empty()) return error;
         return l.driver().Move(u, v, shift, ctrl).error;
       }},
      {"drag", "HANDLE from U V to U V [shift] [ctrl]", 7, 9,
       [](L l) -> std::string {
         if (l.arg(1) != "from" || l.arg(4) != "to") return l.Usage();
         double c[4];
         // Positions of the four numbers among the arguments: the handle is 0, `from` is 1 and
         // `to` is 4. Modifiers can start at 7.
         const std::size_t at[4] = {2, 3, 5, 6};
         for (std::size_t i = 0; i < 4; ++i)
           if (std::string error = l.Number(at[i], c[i]); !error.empty()) return error;
         bool shift = false, ctrl = false;
         if (std::string error = l.Modifiers(7, shift, ctrl); !error.empty()) return error;
         return l.driver().Drag(l.arg(0), c[0], c[1], c[2], c[3], shift, ctrl).error;
       }},
      {"menu", "PATH [ITEM] | HANDLE [point N] [shift] [ITEM]", 1, 5,
       [](L l) -> std::string {
         // A first word that is a model path (it holds a "/") opens that object's contextual
         // menu, ITEM chosen in it.
         if (l.arg(0).find('/') != std::string::npos) {
           ScenarioPath path;
           if (std::string error = l.Path(0, path); !error.empty()) return error;
           // The verb's limit of five arguments is meant for the handle form, so the shorter path
           // form needs its own check.
           if (l.args() > 2) return "menu: PATH takes at most one ITEM";
           return l.driver().Menu(path, l.args() > 1 ? l.arg(1) : "").error;
         }
         // Else it names a leader handle of the running manipulation: the items its menu offers
         // are written out, then ITEM is chosen.
         std::size_t at = 1;
         double point = 1;
         // Needs a word after it, so in the two-word line `menu H point` the word is taken as the
         // ITEM.
         if (l.args() > 2 && l.arg(1) == "point") {
           if (std::string error = l.Number(2, point); !error.empty()) return error;
           at = 3;
         }
         bool shift = false;
         if (l.args() > at && l.arg(at) == "shift") {
           shift = true;
           ++at;
         }
         if (l.args() > at + 1) return l.Usage();
         // Empty when the line names no item; the driver is still called, and the offered items
         // are written out.
         const std::string item = l.args() > at ? l.arg(at) : "";
         std::vector<std::string> offered;
         ActionResult done =
             l.driver().Menu(l.arg(0), static_cast<int>(point), item, offered, shift);
         if (!done.error.empty()) return done.error;
         l.runner._out << "menu " << l.arg(0) << " point " << static_cast<int>(point) << ":";
         for (const std::string& name : offered) l.runner._out << " " << name;
         l.runner._out << "\n";
         return "";
       }},
      {"click-empty", "X Y Z DX DY DZ", 6, 6,
       [](L l) -> std::string {
         double c[6];
         for (std::size_t i = 0; i < 6; ++i)
           if (std::string error = l.Number(i, c[i]); !error.empty()) return error;
         KovMathVector direction(c[3], c[4], c[5]);
         // A zero vector gives no line to look along, so it is refused here before the driver is
         // called.
         if (direction.SquareNorm() == 0.0)
           return "click-empty: the line of sight has no direction";
         return l.driver().ClickEmpty(KovMathPoint(c[0], c[1], c[2]), direction).error;
       }},
      {"ui", "WINDOW/WIDGET... ACTION [ARGS]", 2, Verb::kAny,
       [](L l) -> std::string {
         // One action on a widget of an open window.
         std::vector<std::string> rest;
         for (std::size_t i = 2; i < l.args(); ++i) rest.push_back(l.arg(i));
         return PerformUi(l.arg(0), l.arg(1), rest);
       }},
      {"panel", "ok, cancel or close", 1, 1, [](L l) { return PerformPanel(l.arg(0)); }},
      // Typed into the focused text editor (the one open drafting text editor or one-line window).
      {"type", "TEXT", 1, 1, [](L l) { return PerformTyping(l.arg(0)); }},
      {"compass",
       "on | off | snap | release | grab HANDLE | move DX DY DZ | turn DEG about X Y Z DX DY DZ", 1,
       9,
       [](L l) -> std::string {
         const std::string& what = l.arg(0);
         // The count includes the action word, so `move` with its three numbers has 4 and `turn`
         // has 9. The table's range of 1 to 9 covers all forms together, and each form checks its
         // own count.
         const std::size_t n = l.args();
         if (what == "on" || what == "off" || what == "snap" || what == "release") {
           if (n != 1) return l.Usage();
           return l.driver().Compass(what, KovMathVector(), 0.0, KovMathPoint(), "").error;
         }
         if (what == "grab") {
           if (n != 2) return l.Usage();
           return l.driver().Compass(what, KovMathVector(), 0.0, KovMathPoint(), l.arg(1)).error;
         }
         double c[7] = {};
         if (what == "move") {
           if (n != 4) return l.Usage();
           for (std::size_t i = 0; i < 3; ++i)
             if (std::string error = l.Number(1 + i, c[i]); !error.empty()) return error;
           return l.driver()
               .Compass(what, KovMathVector(c[0], c[1], c[2]), 0.0, KovMathPoint(), "")
               .error;
         }
         if (what == "turn") {
           if (n != 9 || !l.Keyword(2, "about")) return l.Usage();
           // Skips the action at 0 and `about` at 2. In `turn 90 about 0 0 0 0 0 1` c[0] is 90,
           // c[1] to c[3] are the point 0 0 0 and c[4] to c[6] the direction 0 0 1.
           const std::size_t at[7] = {1, 3, 4, 5, 6, 7, 8};
           for (std::size_t i = 0; i < 7; ++i)
             if (std::string error = l.Number(at[i], c[i]); !error.empty()) return error;
           return l.driver()
               .Compass(what, KovMathVector(c[4], c[5], c[6]), c[0], KovMathPoint(c[1], c[2], c[3]),
                        "")
               .error;
         }
         return l.Usage();
       }},
      {"delete", "PATH", 1, 1,
       [](L l) -> std::string {
         ScenarioPath path;
         if (std::string error = l.Path(0, path); !error.empty()) return error;
         return l.driver().Delete(path).error;
       }},
      {"document", "ROOT", 1, 1,
       [](L l) -> std::string {
         // The window of the document holding that root.
         if (!Model::Current().FindRoot(l.arg(0))) return "document: no root " + Quote(l.arg(0));
         return l.driver().Document(l.arg(0)).error;
       }},
      {"catalog", "FILE", 1, 1,
       [](L l) -> std::string {
         // The catalog store starts from a copy of the script's file, which is never written.
         std::filesystem::path file(l.arg(0));
         if (file.is_relative() && !l.runner._folder.empty())
           file = std::filesystem::path(l.runner._folder) / file;
         std::string reason;
         if (!StartCatalogFrom(file.string(), reason)) return "catalog: " + reason;
         return "";
       }},
      {"catalog-add", "PATH NAME", 2, 2,
       [](L l) -> std::string {
         ScenarioPath path;
         if (std::string error = l.Path(0, path); !error.empty()) return error;
         const HRESULT added = AddToCatalog(path.chain.back(), l.arg(1));
         if (added == E_NOINTERFACE)
           return "catalog-add: " + Quote(l.arg(0)) + " cannot be stored in a catalog";
         return "";
       }},
      {"catalog-use", "NAME USAGE", 2, 2,
       [](L l) -> std::string { return l.driver().UseCatalogEntry(l.arg(0), l.arg(1)).error; }},
      {"undo", "no argument", 0, 0, [](L l) { return l.driver().Undo().error; }},
      {"redo", "no argument", 0, 0, [](L l) { return l.driver().Redo().error; }},
      {"cancel", "no argument", 0, 0, [](L l) { return l.driver().Cancel().error; }},
      {"close-workbench", "no argument", 0, 0,
       [](L l) { return l.driver().CloseWorkbench().error; }},
      {"dump", "nothing, ui, catalog or PATH", 0, 1,
       [](L l) -> std::string {
         // `ui` and `catalog` are keywords only as bare words; when quoted, they are looked up as
         // model paths.
         if (l.args() == 0) {
           l.runner._out << DumpModel();
         } else if (l.Keyword(0, "ui")) {
           l.runner._out << DumpUi();
         } else if (l.Keyword(0, "catalog")) {
           l.runner._out << DumpCatalog();
         } else {
           // Only the subtree of one object, so that a change elsewhere in a fixture leaves it be.
           ScenarioPath path;
           if (std::string error = l.Path(0, path); !error.empty()) return error;
           l.runner._out << DumpModelObject(*path.chain.back());
         }
         return "";
       }},
      {"journal", "[FILTER...]", 0, Verb::kAny,
       [](L l) -> std::string {
         // Optional words filter the lines by interface or operation, as Journal::Lines does.
         std::vector<std::string> filter;
         for (std::size_t i = 0; i < l.args(); ++i) filter.push_back(l.arg(i));
         Journal& journal = CurrentJournal();
         for (const std::string& line : journal.LinesSince(l.runner._journalMark, filter))
           l.runner._out << line << "\n";
         // The mark moves to the end even when a filter held lines back. Lines not shown by this
         // `journal` are therefore not shown by a later one either.
         l.runner._journalMark = journal.Mark();
         return "";
       }},
      {"log", "no argument", 0, 0,
       [](L l) -> std::string {
         // The host log since the previous `log` line: internal checks, host errors, assertions.
         const std::vector<LogLine>& logs = HostInstance::Current()->Logs();
         // The mark is an index into the log and not an iterator, so it stays meaningful when the
         // log grows between two `log` lines.
         for (std::size_t i = l.runner._logMark; i < logs.size(); ++i) {
           // Line ends at the end of an entry are cut from a copy, so that the stored entry is
           // unchanged and the output has no empty lines after it.
           std::string text = logs[i].text;
           while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
           l.runner._out << logs[i].level << ": " << text << "\n";
         }
         l.runner._logMark = logs.size();
         return "";
       }},
  };
  return verbs;
}

// The names come in the order of the table.
std::vector<std::string> ScenarioRunner::Verbs() {
  std::vector<std::string> names;
  for (const Verb& verb : VerbTable()) names.push_back(verb.name);
  return names;
}

std::string ScenarioRunner::RunLine(const std::vector<Word>& words) {
  const std::vector<Verb>& verbs = VerbTable();
  // The verb is compared by its text alone, so a quoted verb works too. If two rows had the same
  // name, the first would win.
  auto verb = std::find_if(verbs.begin(), verbs.end(),
                           [&](const Verb& v) { return words[0].text == v.name; });
  if (verb == verbs.end()) return "unknown verb " + Quote(words[0].text);
  const Line line{*this, *verb, words};
  // Because the count is settled here, a handler may read its first minArgs arguments without
  // checking. `move 1` has one argument where two are needed, so it ends as a usage error and the
  // driver is never called.
  if (line.args() < verb->minArgs || (verb->maxArgs != Verb::kAny && line.args() > verb->maxArgs))
    return line.Usage();
  return verb->run(line);
}

}  // namespace kovhost
