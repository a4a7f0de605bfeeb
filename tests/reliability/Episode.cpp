// Running an episode and checking what every episode must leave behind: the command ended and
// destroyed, no host error out of the designer's actions, no engine runaway, a clean close of
// the instance, and the model after a cancel or a normal end as the command's promise says.
#include "Episode.h"

#include <algorithm>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "KovCatalogStore.h"
#include "KovCommand.h"
#include "KovDesigner.h"
#include "KovFillDictionary.h"
#include "KovHostInstance.h"
#include "KovHostLoop.h"
#include "KovHoxRegistrationTable.h"
#include "KovModelDump.h"
#include "KovScenario.h"
#include "KovSettingRepository.h"
#include "KovStateCommand.h"
#include "KovTPSCmdInstanciateSchema.h"
#include "KovTTRS.h"
#include "KovTolerance.h"
#include "KovTransactionLog.h"

namespace kovrel {

// ---- what the commands promise ----------------------------------------------------------------

Promise PromiseOf(const std::string& className) {
  // The name is what the driver below puts in className: a plain class name, one with "
  // constructed" or " pattern" added, or one of the two words for an edit.
  struct Entry {
    const char* name;
    Promise promise;
  };
  // The first flag says that a cancel restores the model, the second that a normal end leaves at
  // most one undo step, and the text gives the reason. CheckModel reads the flags, so a wrong one
  // here either hides a fault or reports a false one.
  static const Entry table[] = {
      {"KovTPSCmdTextCreation",
       {true, true,
        "creation base: a state cancel of type 1 undoes the creation; a placed text stays as one "
        "step"}},
      {"KovTPSCmdDatumCreation",
       {true, true,
        "creation base: a state cancel of type 1 undoes the creation; a datum kept by OK or a "
        "click in empty space stays as one step"}},
      {"KovTPSCmdTargetCreation",
       {true, true,
        "creation base: a state cancel of type 1 undoes the creation; a target kept by OK or a "
        "click in empty space stays as one step"}},
      {"KovTPSCmdCreateView",
       {true, true,
        "view creation base: a cancel of type 1 undoes the command's work; the view stays as one "
        "step"}},
      {"KovTPSCmdActivateView",
       {true, true,
        "a cancelled state command undoes its work; the activation is the one change of its end"}},
      {"KovTPSCmdSelectViewAnnot",
       {true, true, "a cancelled state command undoes its work; it changes the selection only"}},
      {"KovTPSCmdSelectViews",
       {true, true, "a cancelled state command undoes its work; it changes the selection only"}},
      {"KovTPSCmdGeneratePresentation",
       {true, true,
        "a failed generation is undone at its end, leaving the model as before; a presentation "
        "made is one step"}},
      {"KovTPSCmdLoad3DData",
       {true, true, "loading starts the links command and changes no model"}},
      {"KovTPSCmdRemovePresentation",
       {true, true, "the cut link is one undo step of its own; a non-presentation is left alone"}},
      {"KovTPSViewAssocCmd",
       {true, true,
        "change-view-support base: a cancel of type 1 undoes the command's work; OK keeps the "
        "view's changes as one step"}},
      {"KovTPSCmdInvertNormal",
       {true, true,
        "a cancelled state command undoes its work; the inversions are the one change of its "
        "end"}},
      {"KovTPSProjectionViewCreation",
       {true, true,
        "view creation base: a cancel of type 1, or of the nested associativity command, undoes "
        "the command's work; OK keeps the view as one step"}},
      {"KovTPSCmdProjectedView",
       {true, true,
        "a panel closed other than by OK, or a designer cancel, undoes every projection; OK keeps "
        "them as one step"}},
      {"KovTPSCmdTransferToView",
       {true, true,
        "creation base: a cancel of type 1 or a refused transfer undoes the command's work; the "
        "transfer is one step"}},
      {"KovTPSCmdAddDimVisu",
       {true, true,
        "creation base: a cancel undoes the command's work; a visualisation made or refused ends "
        "it as one step"}},
      {"KovHoxAddLeaderCmd",
       {true, true,
        "drafting add-leader base: anything but the end of its graph undoes the new leader; the "
        "leader and its link are one step"}},
      {"KovPyxViewEditFilterCmd",
       {true, true, "it sets the editor's UI-active path and changes no model object"}},
      {"KovHoxImportAnnotSetMultiDocCmd",
       {true, true,
        "started from the dictionary no agent asked for it: it builds nothing and ends at once"}},
      {"KovHoxLogObjItemSYPMetaClassBuilder",
       {true, true, "a builder entry makes an introspection builder, no command: nothing runs"}},
      {"KovTPSCmdNoaCreation",
       {true, true,
        "creation base: the window's Cancel or close, or a cancel of type 1, undoes the creation; "
        "OK keeps the NOA as one step (a refused creation changes nothing)"}},
      {"KovTPSCmdNoaInstantiation",
       {true, true,
        "started from the dictionary it has no reference: it builds nothing and ends at once; "
        "from a catalog entry, the window's Cancel or close undoes the instance and OK keeps it "
        "as one step"}},
      {"KovTPSCmdCaptureCreation",
       {true, true,
        "the capture is made at the start: every end but an accepted name goes through the "
        "cancel state and undoes it; an entered capture stays as one step"}},
      {"KovTPSCmdSetOrUnsetCurrent",
       {true, true, "a cancelled state command undoes its work; the states set are its one step"}},
      {"KovTPSCmdSwitchCaptureCurrentState",
       {true, true,
        "it ends at once; the switched state of the UI-active capture is its one step"}},
      {"KovTPSCmdSwitchCaptureActiveViewState",
       {true, true,
        "it ends at once; the switched state of the UI-active capture is its one step"}},
      {"KovTPSCmdCaptureExit",
       {true, true, "it ends at once and changes the editor's UI-active object only, no model"}},
      {"KovTPSCaptureMgtCmd",
       {true, true,
        "nothing reaches a capture before OK applies the window's lists, which the command's end "
        "keeps as one step; Cancel, the close box and the warnings change nothing"}},
      {"KovTPSConnectionMgtCmd",
       {true, true,
        "the window's OK applies the graph, which the command's end keeps as one step; Check "
        "validity undoes its own trial at once; Cancel, the close box and a cancel of the command "
        "undo everything"}},
      {"KovHoxImportAnnotSetVIDSYPMetaClassBuilder",
       {true, true, "a builder entry makes an introspection builder, no command: nothing runs"}},
      {"KovHoxImportAnnotSetCmd",
       {true, true,
        "nothing reaches the model before the one copy at OK or a click in empty space, which "
        "the command's end keeps as one step; Cancel and close copy nothing"}},
      {"KovTPSCmdAddLeader",
       {true, true,
        "creation base without a graph of its own: it creates nothing; a cancel leaves the model "
        "as it was"}},
      {"KovTPSCmdAddPosLink",
       {true, true, "creation base: a cancel of type 1 undoes the link; a link made is one step"}},
      {"KovTPSCmdAddOriLink",
       {true, true, "creation base: a cancel of type 1 undoes the link; a link made is one step"}},
      {"KovTPSCmdPosLink",
       {true, true,
        "it starts the position link command, or removes the selected annotations' position "
        "links, each removal one undo step of its own"}},
      {"KovTPSCmdOriLink",
       {true, true,
        "it starts the orientation link command, or removes the selected annotations' "
        "orientation links, each removal one undo step of its own"}},
      {"KovTPSCmdAddAutoGroupTPS",
       {true, true,
        "the selected annotations are grouped in one undo step; fewer than two change nothing"}},
      {"KovTPSCmdAddManuGroupTPS",
       {true, true,
        "creation base: Cancel, close or a cancel of type 1 undoes every addition; OK or a click "
        "in empty space keeps them as one step"}},
      {"KovTPSCmdRoughnessCreation",
       {true, true,
        "creation base: a state cancel of type 1, or the dialog's Cancel or close, undoes the "
        "creation; OK keeps the symbol as one step"}},
      {"KovTPSCmdNonSemanticGDTCreation",
       {true, true,
        "creation base: a state cancel of type 1, or the panel's Cancel or close, undoes the "
        "creation; OK keeps the tolerance as one step"}},
      {"KovTPSCmdWeldCreation",
       {true, true,
        "creation base: a state cancel of type 1, or the panel's Cancel or its window's close, "
        "undoes the creation; OK keeps the weld as one step"}},
      {"KovTPSCmdManageHiddenText",
       {true, true,
        "nothing reaches the annotation before OK or a click in empty space stores the dialog's "
        "hyperlinks and comment, which the command's end keeps as one step"}},
      {"KovTPSCmdFlagNoteCreation",
       {true, true,
        "creation base: a state cancel of type 1 undoes the flag note, its text and stored links; "
        "the panel's OK keeps them as one step"}},
      {"KovTPSCmdCreateExtractionView",
       {true, true,
        "a cancel of type 1, the panel's Cancel or its close undoes the preview and the set made "
        "for it; OK keeps the last view as one step"}},
      {"KovTPSCmdTextQryLink",
       {true, true, "the query highlights the linked objects and changes nothing in the model"}},
      {"KovTPSCmdInstanciateSchema",
       {true, true, "from the dictionary it has no surface: it builds nothing and ends at once"}},
      {"KovTPSCmdInstanciateSchema constructed",
       {true, true,
        "constructed on a surface: the window's Cancel or close (and a failed instantiation) "
        "sets the cancelled flag, which undoes its work at the end; OK is one step"}},
      {"KovTPSCreateSchema",
       {true, true,
        "a cancel of type 1 undoes the schema made from the set; a normal end (the report's OK, "
        "Cancel or close, or a failed creation) keeps it as one step. The catalog file the OK "
        "writes is no model and is not undone"}},
      {"KovTPSUpgradeUdf",
       {true, true,
        "the attributes written on the user feature's faces are one undo step; nothing to do "
        "writes nothing; a cancel of type 1 comes before any pick and changes nothing"}},
      {"KovTPSCurvDimCmd",
       {true, true,
        "a cancel of type 1 undoes the run with the curve its picks built; a normal end keeps the "
        "curve and the run's dimensions, plain, as one step"}},
      {"KovTPSQuickDimCmd",
       {true, true,
        "a cancel of type 1 undoes the whole run; a normal end keeps the run's dimensions (plain "
        "or upgraded) as one step, or undoes a run the settings refuse"}},
      {"edited",
       {true, true,
        "an edit form of the creation base: a state cancel of type 1 and the panel's Cancel undo "
        "the edit; OK keeps it as one step"}},
      {"edit refused",
       {true, true, "a refused edit (not editable, no edit extension) starts nothing"}},
      {"KovTPSCmdInstanciateSchema pattern",
       {true, false,
        "as constructed, but OK also starts the pattern text's own command, which places the "
        "text as a second step after the instantiation's"}},
  };
  // Every kind's edit form promises the same ("CLASS edited").
  const std::string edited = " edited";
  // The name must be longer than the ending, so some class has to stand before it:
  // "KovTPSCmdDatumCreation edited" is an edit, while "edit refused" is not and finds its own
  // entry by its full name.
  const bool isEdit =
      className.size() > edited.size() &&
      className.compare(className.size() - edited.size(), edited.size(), edited) == 0;
  for (const Entry& e : table)
    if (className == e.name || (isEdit && std::string(e.name) == "edited")) return e.promise;
  // A name without an entry is no error: it gets a default Promise. A new command therefore needs
  // an entry above to be judged by what it promises.
  return {};
}

std::vector<std::string> ArgumentsOf(const std::string& className) {
  // The variants the command reads from its argument; every other command ignores it.
  static const std::map<std::string, std::vector<std::string>> table = {
      {"KovTPSCmdTextCreation", {"WithoutLeader", "ParallelOnScreen", "edit"}},
      {"KovTPSCmdFlagNoteCreation", {"WithoutLeader", "edit"}},
      {"KovTPSCmdCreateView", {"FrontView", "SectionView", "SectionCut", "AxonometricView"}},
      // No fixture holds a capture: the part stands for an object that is none.
      {"KovPyxViewEditFilterCmd", {"@Bracket"}},
      {"KovTPSCmdCreateExtractionView", {"AlignedView", "OffsetView"}},
      {"KovTPSCmdOriLink", {"Delete"}},
      {"KovTPSCmdPosLink", {"Delete"}},
      {"KovTPSCmdRoughnessCreation", {"on", "edit"}},
      // The edit forms, from `edit` of an annotation of the command's kind.
      {"KovTPSCmdDatumCreation", {"edit"}},
      {"KovTPSCmdTargetCreation", {"edit"}},
      {"KovTPSCmdNonSemanticGDTCreation", {"edit"}},
      {"KovTPSCmdNoaCreation", {"edit"}},
      {"KovTPSCmdWeldCreation", {"edit"}},
      {"KovTPSCmdSetOrUnsetCurrent", {"on"}},
      // The test builder by name, and a name no component answers (curve picking off).
      {"KovTPSCurvDimCmd", {"KovTPSCreateCurveTest", "NoSuchCurveBuilder"}},
      // Its dimension mode: 1 cumulated, 4 stacked.
      {"KovTPSQuickDimCmd", {"int 1", "int 4"}},
      // Constructed as another library does, without and with the pattern text.
      {"KovTPSCmdInstanciateSchema", {"construct", "construct pattern"}},
  };
  // The start without an argument comes first for every command, known to the table or not.
  // KovTPSCmdPosLink gives "" and "Delete"; a command without an entry gives just "".
  std::vector<std::string> arguments = {""};
  if (auto it = table.find(className); it != table.end())
    arguments.insert(arguments.end(), it->second.begin(), it->second.end());
  return arguments;
}

// Compares whole names, so a name with " edited" or " constructed" added is not recognised here or
// in the similar questions below.
bool WorksOnNotes(const std::string& className) {
  static const char* const commands[] = {"KovTPSCmdNoaCreation", "KovTPSCmdNoaInstantiation"};
  return std::find(std::begin(commands), std::end(commands), className) != std::end(commands);
}

bool WorksOnBrokenLinks(const std::string& className) {
  return className == "KovTPSConnectionMgtCmd";
}

bool WorksOnSchemas(const std::string& className) {
  return className == "KovTPSCmdInstanciateSchema" || className == "KovTPSCreateSchema" ||
         className == "KovTPSUpgradeUdf";
}

// Called by every Episode, but the registration is the initial value of a local static and so runs
// once in the process. Without that, a second episode would register the same constructor again.
void RegisterEpisodeConstructors() {
  static const bool registered = [] {
    kovhost::RegisterScenarioConstructor(
        {kSchemaConstructor,
         {kovhost::StartArgument::Kind::Path, kovhost::StartArgument::Kind::Int},
         [](const std::vector<kovhost::StartArgument>& a) -> KovCommand* {
           // The TTRS at the path, or one made on the geometry there.
           KovVar<KovITTRS> surface;
           // The last object of the path's chain is the one the path names. An empty path leaves
           // the surface null, and the command is then constructed without one.
           if (a[0].kind == kovhost::StartArgument::Kind::Path && !a[0].path.chain.empty()) {
             auto* leaf = dynamic_cast<kovhost::ModelObject*>(a[0].path.chain.back());
             surface = KovVar<KovITTRS>(static_cast<KovBaseUnknown*>(leaf));
             // Reached when the object is no TTRS itself. One is made on it and named after it, so
             // a leaf called F1 gives "TTRS:F1".
             if (!surface && leaf)
               surface.Attach(
                   static_cast<KovITTRS*>(kovhost::MakeTTRS("TTRS:" + leaf->Name(), {leaf}, 2)));
           }
           return new KovTPSCmdInstanciateSchema(surface.Get(),
                                                 static_cast<unsigned char>(a[1].number));
         }});
    return true;
  }();
  (void)registered;
}

bool WorksInAssembly(const std::string& className) {
  static const char* const commands[] = {"KovTPSCmdGeneratePresentation", "KovTPSCmdLoad3DData",
                                         "KovTPSCmdRemovePresentation"};
  return std::find(std::begin(commands), std::end(commands), className) != std::end(commands);
}

std::vector<std::string> DictionaryCommands() {
  // The library's commands: the host's own (the PLM links command) are not what is tested here.
  std::vector<std::string> names;
  // Two conditions keep an entry: it is a command, and the library's registration table lists it.
  // The names come out in dictionary order, which is the order of registration.
  for (const kovhost::DictionaryEntry& entry : kovhost::DictionaryEntries())
    if (entry.kind == kovhost::DictionaryEntry::Command &&
        std::find(std::begin(kovlib::kRegistrationTable), std::end(kovlib::kRegistrationTable),
                  entry.name) != std::end(kovlib::kRegistrationTable))
      names.push_back(entry.name);
  return names;
}

std::string ModelText() {
  // The document the designer works in is no part of the model: its mark is left out.
  std::string text = kovhost::DumpModel();
  // The line end is part of the mark, so the word is taken out at the end of a line and left alone
  // elsewhere in it. "Doc (current)" at a line's end becomes "Doc", and the number of lines stays
  // the same.
  const std::string mark = " (current)\n";
  // The search goes on from the newline just written. The mark begins with a space, so it cannot
  // match there again and the loop moves on.
  for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at))
    text.replace(at, mark.size(), "\n");
  return text;
}

// Finds the first line that differs, to keep a fault message short. Lines are counted from 1, and
// a text that ends early shows "(end)", which tells a missing line from an empty one.
std::string DumpDifference(const std::string& expected, const std::string& actual) {
  std::istringstream a(expected), b(actual);
  std::string la, lb;
  for (int line = 1;; ++line) {
    bool ha = static_cast<bool>(std::getline(a, la));
    bool hb = static_cast<bool>(std::getline(b, lb));
    // Both texts ended together. Texts that differ in a final newline alone also arrive here,
    // since they read as the same lines.
    if (!ha && !hb) return "no difference";
    if (ha != hb || la != lb)
      return "dump line " + std::to_string(line) + ": expected [" + (ha ? la : "(end)") +
             "] got [" + (hb ? lb : "(end)") + "]";
  }
}

// ---- the episode
// ----------------------------------------------------------------------------------

namespace {

// The order matters: CheckModel uses the value as an index into its list of words, so a new value
// needs its word at the same place there.
enum class End { None, Immediate, Cancelled, Workbench, Self };

// Splits with the runner's own rules, so the verb seen here is the one the runner will carry out.
// A blank line or one that cannot be split gives an empty verb.
std::string FirstWord(const std::string& line) {
  std::vector<kovhost::ScenarioRunner::Word> words;
  std::string error;
  if (!kovhost::ScenarioRunner::SplitLine(line, words, error) || words.empty()) return "";
  return words[0].text;
}

}  // namespace

// The driver behind the scenario runner. Run passes a line to the runner, which calls the override
// for its verb here; that calls the base driver and records what went wrong. Back in Run, NoteEnd
// looks whether the command has ended. Finish judges what has been collected.
struct Episode::Impl : kovhost::DesignerDriver {
  std::ostringstream out, err;
  std::unique_ptr<kovhost::ScenarioRunner> runner;
  EpisodeResult result;
  // Kept apart from the faults until Finish. Run compares the size before and after a line to tell
  // an escaped error from a plain refusal.
  std::vector<std::string> escapes;  // host errors out of a designer action

  std::string className;
  // Set by the first start, edit, construct or catalog use that is not a preparation, and not
  // cleared again. From then on a second start is refused.
  bool started = false;
  bool preparing = false;     // a `start` that makes what the episode's command works on
  bool keepPrepared = false;  // the prepared command runs on (the creation of what is edited)
  // Weak on purpose: the episode must not keep the command alive, since Finish reports a command
  // that still exists after its end.
  KovBaseUnknown_WR command;
  End end = End::None;
  // The model and the number of undo steps just before the command starts. The checks of a cancel
  // and of a normal end measure against these two.
  std::string dumpBefore;
  std::size_t stepsBefore = 0;
  // The model and its document steps when the command ended, if actions came after its end.
  std::optional<std::string> dumpAtEnd;
  std::size_t stepsAtEnd = 0;
  // A command the leader menu started beside the episode's: its own undo step and changes stand
  // beside the episode's, so the promise about the model is not judged (everything else is).
  bool besideStarted = false;

  // Once set, CheckModel uses these values in place of the model as it stands at Finish. They must
  // be read after the command's end and before the next change.
  void EndState() {
    dumpAtEnd = ModelText();
    stepsAtEnd = kovhost::TransactionLog::Current().DocumentSteps().size();
  }

  // Every designer verb: an error out of the base driver is a host error that escaped.
  kovhost::ActionResult Watch(const char* verb, const kovhost::ActionResult& r) {
    // The result goes back unchanged, so the runner still sees the error and stops; the record
    // here makes it a fault at Finish.
    if (!r.Ok()) escapes.push_back(std::string(verb) + " let a host error escape: " + r.error);
    return r;
  }
  kovhost::ActionResult Select(const std::vector<kovhost::ScenarioPath>& p) override {
    return Watch("select", DesignerDriver::Select(p));
  }
  // An edit before any command is the episode's command: the edit form the annotation's edit
  // extension answers ("CLASS edited"), or a refusal that starts nothing ("edit refused").
  kovhost::ActionResult Edit(const kovhost::ScenarioPath& p) override {
    // During a preparation or after the start, an edit is an ordinary action on the running
    // command and begins nothing new for the episode.
    if (started || preparing) return Watch("edit", DesignerDriver::Edit(p));
    // Set before the edit is tried, so a refused edit counts as the episode's command too and its
    // promise, that nothing changes, is checked.
    started = true;
    dumpBefore = ModelText();
    stepsBefore = kovhost::TransactionLog::Current().DocumentSteps().size();
    kovhost::ActionResult result = Watch("edit", DesignerDriver::Edit(p));
    KovCommand* c = kovhost::Designer().activeCommand();
    command = c;
    // The annotation decides which command edits it, so the name is read from the command that
    // became active. A datum's edit gives "KovTPSCmdDatumCreation edited"; no active command gives
    // "edit refused".
    className = c ? std::string(c->GetMetaObject()->GetClassName()) + " edited" : "edit refused";
    return result;
  }
  kovhost::ActionResult Drop(const std::string& file, const kovhost::ScenarioPath& p) override {
    return Watch("drop", DesignerDriver::Drop(file, p));
  }
  kovhost::ActionResult Hover(const kovhost::ScenarioPath& p) override {
    return Watch("hover", DesignerDriver::Hover(p));
  }
  // A menu the object does not have, an item it lacks or cannot start, are the designer's
  // refusals; anything else out of the driver escaped.
  kovhost::ActionResult Menu(const kovhost::ScenarioPath& p, const std::string& item) override {
    // The result is held back from Watch until its text has been compared with the known refusals.
    // Those are returned as they are, so Run reports a refusal and Finish no fault.
    kovhost::ActionResult r = DesignerDriver::Menu(p, item);
    static const char* refusals[] = {"has no contextual menu", "menu answered", "no item",
                                     "starts no header", "is unavailable"};
    for (const char* refusal : refusals)
      if (r.error.find(refusal) != std::string::npos) return r;
    // An item chosen starts its header's command, which runs beside the episode's (the
    // extraction view's "TPSInvertNormal" inverts the view as a step of its own).
    if (r.Ok() && !item.empty() && Running()) besideStarted = true;
    return Watch("menu", r);
  }
  kovhost::ActionResult Pick(const kovhost::ScenarioPath& p, const std::optional<KovMathPoint>& at,
                             const kovhost::PickAssociativity& associativity, bool ctrl) override {
    return Watch("pick", DesignerDriver::Pick(p, at, associativity, ctrl));
  }
  kovhost::ActionResult Move(double u, double v, bool shift, bool ctrl) override {
    return Watch("move", DesignerDriver::Move(u, v, shift, ctrl));
  }
  kovhost::ActionResult ClickEmpty(const KovMathPoint& o, const KovMathVector& d) override {
    return Watch("click-empty", DesignerDriver::ClickEmpty(o, d));
  }
  kovhost::ActionResult Menu(const std::string& handle, int point, const std::string& item,
                             std::vector<std::string>& offered, bool shift) override {
    // Unlike the object menu above, a miss here is answered with Done, so the scenario goes on.
    // The messages are compared at their beginning, which ties this code to the driver's wording.
    kovhost::ActionResult r = DesignerDriver::Menu(handle, point, item, offered, shift);
    // A handle, a menu or an item the manipulation does not have is a miss of the designer's,
    // which stops a scenario but is no host error.
    for (const char* miss : {"menu: no handle ", "menu: handle ", "menu: no item ", "menu: item "})
      if (r.error.rfind(miss, 0) == 0) return kovhost::ActionResult::Done();
    // An item that starts a command of its own: that command runs beside the episode's.
    for (const char* starts : {"AddLeader", "AddInterruption", "AddDimVisu"})
      if (r.Ok() && item == starts) besideStarted = true;
    return Watch("menu", r);
  }
  kovhost::ActionResult Cancel() override { return Watch("cancel", DesignerDriver::Cancel()); }
  // The host's delete cancels the running command before the geometry goes: what the command
  // left is what its cancel left, read before the deletion changes the model.
  kovhost::ActionResult Delete(const kovhost::ScenarioPath& p) override {
    if (Running()) {
      Watch("cancel", DesignerDriver::Cancel());
      // Noted here under "cancel" because Run would otherwise note it under "delete" after this
      // method returns. The end would then count as a normal one and be judged by the undo step
      // rule.
      NoteEnd("cancel");
      EndState();
    }
    return Watch("delete", DesignerDriver::Delete(p));
  }
  kovhost::ActionResult Undo() override { return Watch("undo", DesignerDriver::Undo()); }
  kovhost::ActionResult Redo() override { return Watch("redo", DesignerDriver::Redo()); }
  kovhost::ActionResult CloseWorkbench() override {
    return Watch("close-workbench", DesignerDriver::CloseWorkbench());
  }

  kovhost::ActionResult Start(const std::string& name,
                              const kovhost::StartArgument& argument) override {
    if (started) return kovhost::ActionResult::Error("start: an episode starts one command");
    // Checked before anything is recorded, so an unknown name is a refusal and leaves the episode
    // free to start its command.
    if (!kovhost::FindCommandFactory(name.c_str()))
      return kovhost::ActionResult::Error("start: unknown command class");
    // Returns before className, started and the model text are touched, so a prepared command is
    // invisible to the checks at the end.
    if (preparing) {
      // Its changes are part of the model the episode starts from; a command it leaves running
      // is cancelled so that the episode's own command starts alone.
      try {
        kovhost::Designer designer;
        if (argument.kind == kovhost::StartArgument::Kind::Text)
          designer.start(name, KovString(argument.text.c_str()));
        else
          designer.start(name);
        // With keepPrepared the command stays active, and the scenario's next lines go to it.
        if (designer.activeCommand() && !keepPrepared) designer.cancel();
      } catch (const std::exception& error) {
        escapes.push_back("start let a host error escape: " + std::string(error.what()));
      }
      return kovhost::ActionResult::Done();
    }
    className = name;
    started = true;
    // Read before the start, because a command may do its whole work and end inside that call.
    dumpBefore = ModelText();
    stepsBefore = kovhost::TransactionLog::Current().DocumentSteps().size();
    // The designer is called directly here, not through the base driver, so a host error arrives
    // as an exception and is turned into an escape. The command then stays null, and NoteEnd takes
    // that as an end at once.
    try {
      kovhost::Designer designer;
      KovCommand* c = argument.kind == kovhost::StartArgument::Kind::Text
                          ? designer.start(name, KovString(argument.text.c_str()))
                      : argument.kind == kovhost::StartArgument::Kind::Int
                          ? designer.startWithInt(name, argument.number)
                          : designer.start(name);
      command = c;
    } catch (const std::exception& error) {
      escapes.push_back("start let a host error escape: " + std::string(error.what()));
    }
    return kovhost::ActionResult::Done();
  }

  // A constructed command is the episode's command as a started one is.
  kovhost::ActionResult Construct(const kovhost::ScenarioConstructor& constructor,
                                  const std::vector<kovhost::StartArgument>& arguments) override {
    if (started) return kovhost::ActionResult::Error("construct: an episode starts one command");
    const std::string signature = constructor.signature;
    bool pattern = false;
    // The whole number among the arguments chooses the promise: anything but 0 means the pattern
    // form, which is allowed a second undo step. Without such an argument the plain constructed
    // form applies.
    for (const kovhost::StartArgument& argument : arguments)
      if (argument.kind == kovhost::StartArgument::Kind::Int) pattern = argument.number != 0;
    // Cuts the signature at its bracket and adds the form, so NAME(...) with 0 becomes "NAME
    // constructed" and with 1 "NAME pattern". The result must match an entry of PromiseOf letter
    // for letter.
    className = signature.substr(0, signature.find('(')) + (pattern ? " pattern" : " constructed");
    started = true;
    dumpBefore = ModelText();
    stepsBefore = kovhost::TransactionLog::Current().DocumentSteps().size();
    kovhost::ActionResult result =
        Watch("construct", DesignerDriver::Construct(constructor, arguments));
    // Null when the command ended during its construction; Running then says no and NoteEnd
    // records the end.
    command = kovhost::Designer().activeCommand();
    return result;
  }

  // The catalog's use of an entry starts the episode's command as a `start` does: what the
  // entry's usage constructs (the NOA instantiation) is the command the promise is about.
  kovhost::ActionResult UseCatalogEntry(const std::string& name,
                                        const std::string& usage) override {
    if (started) return kovhost::ActionResult::Error("catalog-use: an episode starts one command");
    // Fixed, since an entry's name says nothing about the command behind it, and PromiseOf needs a
    // class name.
    className = "KovTPSCmdNoaInstantiation";
    started = true;
    dumpBefore = ModelText();
    stepsBefore = kovhost::TransactionLog::Current().DocumentSteps().size();
    // Not passed through Watch: an error here reaches Run as a refusal with its text and is not
    // counted as an escape.
    kovhost::ActionResult result = DesignerDriver::UseCatalogEntry(name, usage);
    KovCommand* c = kovhost::Designer().activeCommand();
    command = c;
    return result;
  }

  KovCommand* Command() const { return dynamic_cast<KovCommand*>(command.Get()); }
  // The noted end is asked as well as the command itself, so once an end is recorded the answer
  // stays no even if the object still exists.
  bool Running() const {
    KovCommand* c = Command();
    return started && end == End::None && c && c->IsRunning();
  }

  void Fault(const std::string& what) { result.faults.push_back(what); }

  // Called after each line, and records the first end it sees together with the verb that brought
  // it. Later calls change nothing, so an undo after a cancel does not turn the cancelled end into
  // a normal one.
  void NoteEnd(const std::string& verb) {
    if (!started || end != End::None) return;
    KovCommand* c = Command();
    // A destroyed command reads as null and counts as ended, as does one that exists but no longer
    // runs.
    if (c && c->IsRunning()) return;
    // An end during the start is told from a later one for the wording of the outcome; both are
    // judged by the same rule. Ends during an edit, a construct or a catalog use fall to the last
    // case.
    if (verb == "start")
      end = End::Immediate;
    else if (verb == "cancel")
      end = End::Cancelled;
    else if (verb == "close-workbench")
      end = End::Workbench;
    else
      end = End::Self;
  }

  // Lists the steps added since the command started, quoted and separated by commas, for the fault
  // messages. With 3 steps before and 5 now it names the fourth and the fifth.
  std::string StepNames() const {
    std::string names;
    std::vector<std::string> steps = kovhost::TransactionLog::Current().DocumentSteps();
    for (std::size_t i = stepsBefore; i < steps.size(); ++i)
      names += (names.empty() ? "\"" : ", \"") + steps[i] + "\"";
    return names;
  }

  // Judges the model after the command's end. A cancel must leave text and steps as they were; a
  // normal end may leave one step, which is then undone and redone twice. The outcome is written
  // first, so it is there even when a rule is not applied.
  void CheckModel() {
    Promise promise = PromiseOf(className);
    kovhost::TransactionLog& log = kovhost::TransactionLog::Current();
    // The difference is what the command added: 3 steps before and 4 after give 1.
    std::size_t steps = (dumpAtEnd ? stepsAtEnd : log.DocumentSteps().size()) - stepsBefore;
    std::string now = dumpAtEnd ? *dumpAtEnd : ModelText();
    static const char* ends[] = {"not ended", "ended at once", "cancelled", "workbench closed",
                                 "ended"};
    result.outcome = ends[static_cast<int>(end)];
    // The undo step is asked first. "with changes" therefore means a changed model without a step,
    // which is reported as a fault below when the one-step promise holds.
    if (end == End::Self || end == End::Immediate)
      result.outcome += steps               ? " with an undo step"
                        : now == dumpBefore ? " without change"
                                            : " with changes";
    if (besideStarted) {
      result.outcome += ", a command of the leader menu beside it";
      return;
    }
    // Text and steps are checked separately, because a cancel can restore the text and still leave
    // a step in the undo list. Both faults may be reported for one cancel.
    if (end == End::Cancelled && promise.cancelRestores) {
      if (now != dumpBefore)
        Fault("a cancel (type 1) left the model changed: " + DumpDifference(dumpBefore, now));
      if (steps != 0)
        Fault("a cancel (type 1) left " + std::to_string(steps) +
              " document undo steps: " + StepNames());
      return;
    }
    // A closed workbench and a command that has not ended are left unjudged, as is a command
    // allowed more than one step, such as the pattern form.
    if ((end != End::Self && end != End::Immediate) || !promise.oneUndoStep) return;
    // Without a step there is nothing to undo, so the model has to be the same as before; a change
    // here would be one the designer could not take back.
    if (steps == 0) {
      if (now != dumpBefore)
        Fault("a normal end changed the model without an undo step: " +
              DumpDifference(dumpBefore, now));
      return;
    }
    // Stops before the undo test, since one undo would take back the last step alone and report a
    // second, misleading fault.
    if (steps > 1) {
      Fault("a normal end left " + std::to_string(steps) +
            " document undo steps, not one: " + StepNames());
      return;
    }
    kovhost::Designer designer;
    // The test works on the live model, which is why it waits until the scenario is over. After
    // the undo the text must equal the one before the start.
    if (!designer.undo()) Fault("undo after the normal end did nothing");
    std::string undone = ModelText();
    if (undone != dumpBefore)
      Fault("undo after the normal end: " + DumpDifference(dumpBefore, undone));
    if (!designer.redo()) Fault("redo after the undo did nothing");
    std::string redone = ModelText();
    // Compared with the text at the command's end, so the redo must bring back the full result and
    // not just some change.
    if (redone != now) Fault("redo after the undo: " + DumpDifference(now, redone));
    // A second round gives the same: undo and redo replay, they do not drift.
    designer.undo();
    if (std::string again = ModelText(); again != dumpBefore)
      Fault("a second undo after the redo: " + DumpDifference(dumpBefore, again));
    designer.redo();
    if (std::string again = ModelText(); again != now)
      Fault("a second redo: " + DumpDifference(now, again));
  }
};

// Settings, catalog and tolerances are reset before the instance opens, so an earlier episode in
// the same process cannot influence this one. The runner comes last and is given the streams and
// the driver that Impl holds.
Episode::Episode() : _impl(std::make_unique<Impl>()) {
  RegisterEpisodeConstructors();
  kovhost::ResetPreferences();
  kovhost::ResetCatalogStore();
  kovhost::ResetMathTolerances();
  kovhost::HostInstance::Open();
  _impl->runner = std::make_unique<kovhost::ScenarioRunner>(_impl->out, _impl->err, _impl.get());
}

// Finish has normally closed the instance by now. This covers an episode given up before Finish,
// whose open instance would otherwise remain for the next one.
Episode::~Episode() {
  if (kovhost::HostInstance::Current()) kovhost::HostInstance::Close();
}

bool Episode::CommandRunning() const {
  return _impl->Running();
}
bool Episode::CommandStarted() const {
  return _impl->started;
}

// The flag is raised around one line, and Start looks at it. Forgetting to lower it would make the
// episode's real command count as a preparation.
std::string Episode::Prepare(const std::string& line) {
  _impl->preparing = true;
  std::string refusal = Run(line);
  _impl->preparing = false;
  return refusal;
}

// As Prepare, but the command is left running, so the lines that follow can complete what it
// creates. Those lines go through plain Run; as started is still false, the end of this command is
// not noted as the episode's.
std::string Episode::PrepareCreation(const std::string& line) {
  _impl->preparing = true;
  _impl->keepPrepared = true;
  std::string refusal = Run(line);
  _impl->preparing = false;
  _impl->keepPrepared = false;
  return refusal;
}

// Carries out one line and returns the text of a refusal, or an empty string. Empty also covers an
// escaped host error, which the caller learns from the faults of Finish.
std::string Episode::Run(const std::string& line) {
  Impl& e = *_impl;
  e.result.lines.push_back(line);
  std::string verb = FirstWord(line);
  std::size_t escapesBefore = e.escapes.size();
  // Emptied for each line, so the refusal returned below holds this line's message and not those
  // of earlier ones.
  e.err.str("");
  int status = 0;
  try {
    status = e.runner->RunText("episode", line);
  } catch (const std::exception& error) {
    e.escapes.push_back(verb + " let a host error escape: " + error.what());
  }
  // After the runner has returned or failed, so that an end caused by an action that threw is
  // noted too.
  e.NoteEnd(verb);
  if (e.escapes.size() != escapesBefore || status == 0) return "";
  std::string refusal = e.err.str();
  if (!refusal.empty() && refusal.back() == '\n') refusal.pop_back();
  // A failure without a message still has to give text, since an empty answer means success.
  return refusal.empty() ? "refused" : refusal;
}

// Ends what still runs, judges the model, reads the log and closes the instance, in that order, as
// each step needs what the next one takes away. It is meant for one call: the instance is closed
// and the result moved out.
EpisodeResult Episode::Finish() {
  Impl& e = *_impl;
  // Goes through Run, so the added cancel appears among the result's lines and the end is noted as
  // cancelled.
  if (e.Running()) Run("cancel");
  try {
    // Commands the library started beside the episode's one end with it.
    for (KovCommand* other : kovhost::RunningCommands())
      kovhost::EndCommand(other, kovhost::EndCancelled);
    // Gives control back to the host's loop before the weak reference is read below.
    kovhost::Designer().run();
  } catch (const std::exception& error) {
    e.escapes.push_back(std::string("ending the other commands let a host error escape: ") +
                        error.what());
  }
  for (const std::string& escape : e.escapes) e.Fault(escape);
  if (!e.started) e.Fault("no command was started");
  // The reference reads null once the command is destroyed, so a command found here has outlived
  // its end. The message tells one that still runs from one merely left over.
  if (e.started && e.Command()) {
    e.Fault(std::string("the command was not destroyed after its end") +
            (e.Command()->IsRunning() ? " (it still runs)" : ""));
  }
  if (e.started) {
    try {
      e.CheckModel();
    } catch (const std::exception& error) {
      e.Fault(std::string("undo or redo after the end let a host error escape: ") + error.what());
    }
  }
  // Read after CheckModel, so the messages of its undo and redo are included, and before the
  // close, since the lines belong to the instance.
  for (const kovhost::LogLine& log : kovhost::HostInstance::Current()->Logs()) {
    if (log.text.find("transitions without a designer action") != std::string::npos)
      e.Fault("engine runaway: " + log.text);
    std::string text = log.text;
    while (!text.empty() && text.back() == '\n') text.pop_back();
    // Counts equal messages under one key of level and text. The trailing newlines were taken off
    // first, so the same message with and without one is counted together.
    ++e.result.logs[log.level + ": " + text];
  }
  // The reverse of the constructor: the runner was made after the instance opened, so it goes
  // before the instance closes.
  e.runner.reset();
  kovhost::CloseReport report = kovhost::HostInstance::Close();
  if (!report.Clean()) e.Fault("the host instance closed unclean: " + report.Text());
  return std::move(e.result);
}

// Tells whether the line after a start works on the command just started. If it does, RunLines
// keeps that command running, since a cancel would leave these actions without their command.
bool EndsAPreparedCommand(const std::string& line) {
  const std::string verb = FirstWord(line);
  return verb == "ui" || verb == "pick" || verb == "panel";
}

// Reads all the lines first, because whether a start is a preparation depends on what comes after
// it. For "start A", "ui ...", "start B", A is kept running for the panel action and B is the
// episode's command.
EpisodeResult Episode::RunLines(const std::vector<std::string>& lines) {
  Episode episode;
  // The episode's command is the last one started; those before it prepared its model.
  std::size_t last = lines.size(), edit = lines.size();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Overwritten at each start, so the last one remains, while the first edit is kept below. The
    // number of lines stands for "not found" in both.
    if (FirstWord(lines[i]) == "start") last = i;
    if (FirstWord(lines[i]) == "edit" && edit == lines.size()) edit = i;
  }
  // An episode whose command is an edit: every `start` before it made what it edits.
  const bool edits = edit < lines.size() && (last == lines.size() || last < edit);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // With "start A", "pick ...", "edit ..." the edit is at 2 and the last start at 0, so the edit
    // is the episode's command and A creates what it edits. With a start after the edit, the last
    // start is the episode's command instead.
    if (edits && i < edit && FirstWord(lines[i]) == "start")
      episode.PrepareCreation(lines[i]);
    else if (!edits && i < last && FirstWord(lines[i]) == "start" && i + 1 < lines.size() &&
             EndsAPreparedCommand(lines[i + 1]))
      episode.PrepareCreation(lines[i]);
    else if (!edits && i < last && FirstWord(lines[i]) == "start")
      episode.Prepare(lines[i]);
    else
      episode.Run(lines[i]);
  }
  return episode.Finish();
}

}  // namespace kovrel
