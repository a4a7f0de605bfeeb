// The seeded random designer: for every command class of the class dictionary and each argument
// it is driven with, episodes of random designer actions, each from one seed. A failing episode
// prints its seed, the line to replay it and its shrunk action list.
//   KOV_EPISODES=N    episodes per command and argument (default: the CI budget below)
//   KOV_SEED=S        replays the one episode of seed S, printing its lines
//   KOV_SEED_BASE=B   the first seed of a run (default 1)
//   KOV_EPISODE_FILE=F   runs the episode written in F (scenario lines, as a shrunk one prints)
//   KOV_TRACE_LOG=TEXT   prints the seed of every episode whose logged lines contain TEXT
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iostream>
#include <random>

#include "Episode.h"
#include "KovDesigner.h"
#include "KovDictionaryUses.h"
#include "KovDlgDialog.h"
#include "KovExtAnnotManipAgent.h"
#include "KovFillDictionary.h"
#include "KovHostInstance.h"
#include "KovHoxRegistrationTable.h"
#include "KovModel.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

constexpr long kCiEpisodes = 200;  // per command and argument; see the README
constexpr int kMaxActions = 24;

long EnvNumber(const char* name, long fallback) {
  const char* text = std::getenv(name);
  if (!text || !*text) return fallback;
  char* end = nullptr;
  long value = std::strtol(text, &end, 10);
  return end && *end == '\0' ? value : fallback;
}

// ---- what a crash says ------------------------------------------------------------------------

char g_crashNote[256] = "";

void WriteCrashNote() {
  if (g_crashNote[0]) {
    ssize_t ignored = ::write(2, g_crashNote, std::strlen(g_crashNote));
    (void)ignored;
  }
}

void OnFatalSignal(int signal) {
  WriteCrashNote();
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

void InstallCrashNote() {
  static bool installed = false;
  if (installed) return;
  installed = true;
#if defined(__SANITIZE_ADDRESS__)
  __sanitizer_set_death_callback(&WriteCrashNote);
#endif
  for (int s : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) std::signal(s, &OnFatalSignal);
}

// ---- the random designer -----------------------------------------------------------------------

struct Variant {
  std::string className;
  std::string argument;
  std::string Text() const { return className + (argument.empty() ? "" : " " + argument); }
};

std::vector<Variant> Variants() {
  std::vector<Variant> variants;
  for (const std::string& name : kovrel::DictionaryCommands())
    for (const std::string& argument : kovrel::ArgumentsOf(name))
      variants.push_back({name, argument});
  return variants;
}

// The commands with an edit form: the kind of annotation their "edit" episodes edit, and how an
// episode makes one first when the fixture holds none.
struct Edited {
  const char* command;
  const char* kind;
  const char* pick;
  const char* ok;
};
const Edited kEdited[] = {
    {"KovTPSCmdDatumCreation", "datum", "Bracket/Face.Top", "panel ok"},
    {"KovTPSCmdTargetCreation", "datum-target", "Bracket/Face.Top", "panel ok"},
    {"KovTPSCmdFlagNoteCreation", "flag-note", "Bracket/Face.Top", "ui URLLinks ok"},
    {"KovTPSCmdNonSemanticGDTCreation", "gdt", "Bracket/Face.Top", "panel ok"},
    {"KovTPSCmdNoaCreation", "noa", "Bracket/Face.Top", "ui KovTPSNoaWnd ok"},
    {"KovTPSCmdRoughnessCreation", "roughness", "Bracket/Face.Top", "panel ok"},
    {"KovTPSCmdTextCreation", "text", "Bracket/Face.Top", "panel ok"},
    {"KovTPSCmdWeldCreation", "weld", "Bracket/Edge.1", "panel ok"},
};

// The name an episode of the variant judges its promise by (Episode.cpp: an edit's "CLASS
// edited", a constructed command's "CLASS constructed" or "CLASS pattern").
std::string PromiseName(const Variant& variant) {
  if (variant.argument == "edit") return variant.className + " edited";
  if (variant.argument == "construct") return variant.className + " constructed";
  if (variant.argument == "construct pattern") return variant.className + " pattern";
  return variant.className;
}

// The extensions of the registration table no episode can reach, with the reason. Every other
// interface entry and named creator must have made an object over a whole run.
struct NotDriven {
  const char* entry;
  const char* reason;
};
const NotDriven kNotDriven[] = {
    {"named:KovTPSFactoryTTRS",
     "the TTRS factory is made by name by other libraries only; no command of the library asks "
     "for it (its unit tests make it)"},
    {"KovTPSFactoryTTRS/KovITPSFactoryTTRS", "the interface of that factory, likewise"},
    {"KovEDbc2DBoxManipAgentPreview3DGeoVisu/KovI3DGeoVisu",
     "the stand-in host draws nothing: none of its code asks a box preview for its 3D "
     "visualisation (its unit tests do)"},
    {"KovEDbc2DBoxManipulatableProxy3DGeoVisu/KovI3DGeoVisu", "likewise for a box proxy"},
    {"KovEKovDbcModelForISO3DGeoVisu/KovI3DGeoVisu", "likewise for a drafting model object"},
    {"KovESelectMove3DCapture/KovIAsmSelectMove3D",
     "the compass asks for it of a capture under a product: no fixture holds one and the capture "
     "creation makes none in an assembly (its product holds no annotation set)"},
    {"KovETPSSelectMove3DDim/KovIAsmSelectMove3D",
     "likewise for a dimension: no fixture holds one in an assembly's set and the quick "
     "dimension ends at once there"},
};

// The interface entries and named creators of the registration table that the dictionary holds
// and that made no object yet, the exceptions of kNotDriven aside.
std::vector<std::string> UnreachedExtensions() {
  std::vector<std::string> unreached;
  for (const char* description : kovlib::kRegistrationTable) {
    std::string entry = description;
    const bool named = entry.rfind("named:", 0) == 0;
    if (!named && entry.find('/') == std::string::npos) continue;  // a command, meta or string
    if (std::any_of(std::begin(kNotDriven), std::end(kNotDriven),
                    [&](const NotDriven& n) { return entry == n.entry; }))
      continue;
    const std::string name = named ? entry.substr(6) : entry;
    const bool registered =
        std::any_of(kovhost::DictionaryEntries().begin(), kovhost::DictionaryEntries().end(),
                    [&](const kovhost::DictionaryEntry& e) {
                      return e.name == name && e.kind != kovhost::DictionaryEntry::Command;
                    });
    if (registered && kovhost::DictionaryEntryUses(name) == 0) unreached.push_back(entry);
  }
  return unreached;
}

// True for a command class the registration table gives a KovIRepeatableCommand entry.
bool Repeatable(const std::string& className) {
  const std::string entry = className + "/KovIRepeatableCommand";
  return std::find(std::begin(kovlib::kRegistrationTable), std::end(kovlib::kRegistrationTable),
                   entry) != std::end(kovlib::kRegistrationTable);
}

std::string Joined(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
  return text;
}

std::string Word(const std::string& text) {
  bool plain = !text.empty() && text.find_first_of(" \t#\"") == std::string::npos;
  return plain ? text : "\"" + text + "\"";
}

class RandomDesigner {
 public:
  explicit RandomDesigner(unsigned long seed) : _rng(seed) {}

 private:
  std::string _className;  // the command the episode drives

 public:
  bool Chance(int percent) { return Below(100) < percent; }
  int Below(int n) { return static_cast<int>(_rng() % static_cast<unsigned long>(n)); }
  double Between(double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(_rng);
  }
  std::string Number(double low, double high) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", Between(low, high));
    return text;
  }

  std::string Fixture(const Variant& variant) {
    // An edit works on the annotations of the annotated bracket (or the NOA fixture's note), or
    // on those it makes first.
    if (variant.argument == "edit" && Chance(75))
      return variant.className == "KovTPSCmdNoaCreation" ? "noa" : "annotated";
    if (kovrel::WorksInAssembly(variant.className) && Chance(70)) return "annotated-assembly";
    if (kovrel::WorksOnNotes(variant.className) && Chance(60)) return "noa";
    if (kovrel::WorksOnSchemas(variant.className) && Chance(75)) return "schema";
    if (kovrel::WorksOnBrokenLinks(variant.className) && Chance(75)) return "broken-links";
    // The import of a set works between the import fixture's parts: mostly there.
    if (variant.className.rfind("KovHoxImportAnnotSet", 0) == 0 && Chance(70)) return "import";
    int r = Below(100);
    return r < 40   ? "default"
           : r < 56 ? "annotated"
           : r < 66 ? "assembly"
           : r < 76 ? "annotated-assembly"
           : r < 82 ? "bare"
           : r < 88 ? "import"
           : r < 94 ? "broken-links"
                    : "noa";
  }

  // What an import reroutes onto, and the plane it mirrors about, when the model has them.
  std::string SomeReroutePath() {
    static const char* paths[] = {"Import Assembly/Bracket.1/PartBody",
                                  "Import Assembly/Bracket.1/Geometrical Set.1",
                                  "Import Assembly/Bracket.1/Geometrical Set.1/Plane.1",
                                  "Import Assembly/Cover.1", "Lid Assembly/Lid.1"};
    std::string path = paths[Below(5)];
    return kovhost::Model::Current().Lookup(path).Leaf() ? path : SomePath();
  }

  // A root of the model, to turn to the window of its document.
  std::string SomeRoot() {
    const auto& roots = kovhost::Model::Current().Roots();
    if (roots.empty()) return "Bracket";
    return roots[static_cast<std::size_t>(Below(static_cast<int>(roots.size())))]->Name();
  }

  // The paths of the model as it is now: parts, geometry, annotations, views.
  std::vector<std::string> Paths() {
    std::vector<std::string> paths;
    std::vector<kovhost::ModelObject*> chain;
    auto walk = [&](auto& self, kovhost::ModelObject* object) -> void {
      chain.push_back(object);
      paths.push_back(kovhost::Model::PathOf(chain));
      for (kovhost::ModelObject* child : object->Children()) self(self, child);
      chain.pop_back();
    };
    kovhost::Model& model = kovhost::Model::Current();
    for (auto& root : model.Roots()) walk(walk, root.Get());
    // A product's instances show what their part holds below them ("Bracket
    // Assembly/Bracket.1/Face.Top").
    std::vector<std::string> placed;
    for (auto& root : model.Roots())
      for (kovhost::ModelObject* instance : root->Children()) {
        kovhost::ModelObject* part = instance->PlacedObject();
        if (!part) continue;
        const std::string below = part->Name() + "/";
        const std::string prefix = root->Name() + "/" + instance->Name() + "/";
        for (const std::string& path : paths)
          if (path.compare(0, below.size(), below) == 0)
            placed.push_back(prefix + path.substr(below.size()));
      }
    paths.insert(paths.end(), placed.begin(), placed.end());
    return paths;
  }

  // Views, annotation sets and annotations, also as a product's instances show them: what the
  // view and presentation commands work on.
  std::string SomeAnnotationPath() {
    std::vector<std::string> paths;
    kovhost::Model& model = kovhost::Model::Current();
    for (const std::string& path : Paths()) {
      kovhost::ModelObject* leaf = model.Lookup(path).Leaf();
      if (!leaf) continue;
      const std::string& kind = leaf->Kind();
      if (kind == "view" || kind == "extraction-view" || kind == "annotation-set" ||
          kind == "text" || kind == "noa")
        paths.push_back(path);
    }
    if (paths.empty()) return SomePath();
    return paths[static_cast<std::size_t>(Below(static_cast<int>(paths.size())))];
  }

  // A path of an annotation of that model kind, or "" when the model holds none.
  std::string SomePathOfKind(const std::string& kind) {
    std::vector<std::string> paths;
    kovhost::Model& model = kovhost::Model::Current();
    for (const std::string& path : Paths()) {
      kovhost::ModelObject* leaf = model.Lookup(path).Leaf();
      if (leaf && leaf->Kind() == kind) paths.push_back(path);
    }
    if (paths.empty()) return "";
    return paths[static_cast<std::size_t>(Below(static_cast<int>(paths.size())))];
  }

  // An edit episode: an annotation of the command's kind is edited, made first by the command
  // itself (run to its OK) when the fixture holds none; now and then a view's text, or another
  // path, which the edition refuses.
  void RunEdit(const Variant& variant, kovrel::Episode& episode,
               const std::function<void(const std::string&)>& run, bool verbose) {
    for (const Edited& e : kEdited) {
      if (variant.className != e.command) continue;
      std::string path = SomePathOfKind(e.kind);
      if (path.empty() || Chance(10)) {
        auto prepare = [&](const std::string& line) {
          std::string refusal = episode.PrepareCreation(line);
          if (verbose)
            std::cout << "  " << line << (refusal.empty() ? "" : "    # " + refusal) << "\n";
        };
        prepare(std::string("start ") + e.command);
        prepare(std::string("pick ") + e.pick);
        prepare(e.ok);
        path = SomePathOfKind(e.kind);
      }
      if (Chance(5)) path = SomePathOfKind("view-text");
      if (path.empty() || Chance(5)) path = SomePath();
      run("edit " + Word(path));
      return;
    }
  }

  std::string SomePath() {
    std::vector<std::string> paths = Paths();
    if (paths.empty()) return "Bracket";
    // Newer objects (what the command made) come last: give them a fair share.
    if (paths.size() > 8 && Chance(30))
      return paths[paths.size() - 1 - static_cast<std::size_t>(Below(4))];
    return paths[static_cast<std::size_t>(Below(static_cast<int>(paths.size())))];
  }

  std::string SomeText() {
    if (Chance(5)) {
      // Bytes of any value but those that end a word or a line of the episode's script.
      std::string bytes;
      for (int n = Below(300); n > 0; --n) {
        char c = static_cast<char>(1 + Below(255));
        if (c != '"' && c != '\n' && c != '\r') bytes += c;
      }
      return bytes;
    }
    static const char* texts[] = {
        "A", "", " ", "Hello world", "0.02 A-B", "Ø 8 H7", "x", "line one\tline two", "#"};
    return texts[Below(sizeof texts / sizeof *texts)];
  }

  // A text file of the test data (a scenario script), for the file windows.
  std::string SomeTextFile() {
    const char* data = std::getenv("KOV_TEST_DATA");
    return data ? std::string(data) + "/scenarios/text.scn" : "/nonexistent/file.txt";
  }

  // A file of the test data dropped from the desktop: a text file by its name, one that is not,
  // and a script (no text file by its name either). Empty without the test data.
  std::string SomeDroppedFile() {
    const char* data = std::getenv("KOV_TEST_DATA");
    if (!data) return "";
    static const char* files[] = {"notes.txt", "notes.txt", "notes.text", "text.scn"};
    return std::string(data) + "/scenarios/" + files[Below(4)];
  }

  // The widgets of the shown windows, as `ui` paths, with their kinds.
  std::vector<std::pair<std::string, std::string>> Widgets() {
    std::vector<std::pair<std::string, std::string>> widgets;
    auto walk = [&](auto& self, KovDialog* widget, const std::string& path) -> void {
      widgets.emplace_back(path, widget->HostKind());
      for (int i = 0; i < widget->GetChildCount(); ++i)
        if (KovDialog* child = widget->GetChild(i))
          self(self, child, path + "/" + child->GetName().CastToCharPtr());
    };
    for (KovDlgDialog* window : kovhost::ClassicWindows())
      if (window->IsShown()) walk(walk, window, window->GetName().CastToCharPtr());
    return widgets;
  }

  std::string UiLine() {
    auto widgets = Widgets();
    if (widgets.empty()) return "";
    auto& [path, kind] = widgets[static_cast<std::size_t>(Below(static_cast<int>(widgets.size())))];
    std::string action;
    if (kind == "button")
      action = "click";
    else if (kind == "check")
      action = Chance(50) ? "check" : "uncheck";
    else if (kind == "radio")
      action = "check";
    else if (kind == "iconbox" || kind == "combo" || kind == "option")
      action = "select " + std::to_string(Below(5) - (kind == "option" ? 1 : 0));
    else if (kind == "list-view")
      action = Chance(60) ? "select " + std::to_string(Below(3)) +
                                (Chance(20) ? "," + std::to_string(Below(3)) : "")
                          : "click";
    else if (kind == "multilist" || kind == "selectorlist")
      action = (Chance(70) ? "select " : "activate ") + std::to_string(Below(4));
    else if (kind == "editor" || kind == "spinner")
      action = "type " + Word(SomeText());
    else if (kind == "file-window" || kind == "plm-chooser")
      action = Chance(80) ? "choose " + Word(Chance(50) ? "/nonexistent/file.txt" : SomeTextFile())
                          : "cancel";
    else if (kind == "text-editor") {
      static const char* actions[] = {"ok", "cancel", "close", "context AttrLinkCmd", "type A"};
      action = actions[Below(5)];
    } else if (kind == "graph-viewer") {
      // A node selected, a click beside the nodes, or a node's menu (or the viewer's own) with
      // one of the items it may offer, chosen now and then.
      static const char* items[] = {"Connect",      "AddComponent", "Delete",
                                    "Reset",        "Rename",       "SkipConnection",
                                    "StopAutoMode", "CenterGraph",  "ReframeGraph"};
      const int r = Below(10);
      if (r < 3)
        action = "select " + std::to_string(Below(16));
      else if (r < 4)
        action = "select";
      else if (r < 9)
        action = "context " + std::to_string(Below(16)) +
                 (Chance(85) ? std::string(" ") + items[Below(7)] : "");
      else
        action = std::string("context ") + items[7 + Below(2)];
    } else if (kind == "window" || kind == "notice" || kind == "frame-window") {
      static const char* actions[] = {"ok", "cancel", "apply", "close"};
      action = actions[Below(4)];
    } else {
      action = "click";
    }
    return "ui " + Word(path) + " " + action;
  }

  // One compass action: a move (now and then along the normal, or far), a turn about the
  // normal, its opposite or another axis, a snap, a grab of a custom handle or of none.
  std::string CompassLine() {
    const int r = Below(10);
    if (r < 4) {
      const bool far = Chance(5);
      return "compass move " + (far ? Number(-1e6, 1e6) : Number(-40, 40)) + " " + Number(-40, 40) +
             " " + (Chance(30) ? Number(-40, 40) : std::string("0"));
    }
    if (r < 7) {
      static const char* axes[] = {"0 0 1", "0 0 -1", "1 0 0", "0 1 0", "0.05 0 1", "0 0 0"};
      return "compass turn " + Number(-180, 180) + " about " + Number(0, 100) + " " +
             Number(0, 60) + " 0 " + axes[Below(6)];
    }
    if (r < 8) return "compass snap";
    static const char* handles[] = {"RepTranslator", "Move", "DimMoveValueHandle", "NoSuchHandle"};
    return std::string("compass grab ") + handles[Below(4)];
  }

  // While the connection window is open, a pick is mostly of geometry: what it reconnects.
  bool ConnectionWindowOpen() {
    for (KovDlgDialog* window : kovhost::ClassicWindows()) {
      KovDialog* left = window->IsShown() ? window->FindChild("LeftFrame") : nullptr;
      KovDialog* frame = left ? left->FindChild("GraphFrame") : nullptr;
      if (frame && frame->FindChild("KovQelMeasureGraphViewer")) return true;
    }
    return false;
  }
  std::string SomeGeometryPath() {
    std::vector<std::string> paths;
    kovhost::Model& model = kovhost::Model::Current();
    for (const std::string& path : Paths()) {
      kovhost::ModelObject* leaf = model.Lookup(path).Leaf();
      if (leaf && (leaf->Kind() == "face" || leaf->Kind() == "edge" || leaf->Kind() == "axis"))
        paths.push_back(path);
    }
    if (paths.empty()) return SomePath();
    return paths[static_cast<std::size_t>(Below(static_cast<int>(paths.size())))];
  }

  std::string SomeViewAnnotationPath() {
    std::vector<std::string> paths;
    kovhost::Model& model = kovhost::Model::Current();
    for (const std::string& path : Paths()) {
      kovhost::ModelObject* leaf = model.Lookup(path).Leaf();
      if (leaf && leaf->Owner() && leaf->Owner()->Kind() == "view") paths.push_back(path);
    }
    if (paths.empty()) return SomePath();
    return paths[static_cast<std::size_t>(Below(static_cast<int>(paths.size())))];
  }

  std::string Action() {
    int r = Below(100);
    // The connection command mostly picks what it works on: an annotation of a view before its
    // window opens, geometry once it is open.
    if (r < 24 && kovrel::WorksOnBrokenLinks(_className) && Chance(60))
      return "pick " + Word(ConnectionWindowOpen() ? SomeGeometryPath() : SomeViewAnnotationPath());
    if (r < 24) {
      std::string line = "pick " + Word(Chance(20) ? SomeReroutePath() : SomePath());
      if (Chance(40)) line += " at " + Number(0, 100) + " " + Number(0, 60) + " " + Number(0, 20);
      // Now and then the pick carries the drafting base's associativity information.
      if (Chance(10)) line += Chance(50) ? " hot-point" : " dim-info " + std::to_string(Below(9));
      if (Chance(10)) line += " ctrl";
      return line;
    }
    if (r < 34) return "hover " + Word(SomePath());
    if (r < 48) {
      // Now and then far outside the part, where positions and scales grow large.
      bool far = Chance(3);
      return "move " + (far ? Number(-1e6, 1e6) : Number(-40, 140)) + " " +
             (far ? Number(-1e6, 1e6) : Number(-40, 100)) + (Chance(15) ? " shift" : "") +
             (Chance(10) ? " ctrl" : "");
    }
    if (r < 55) {
      if (Chance(50))
        return "click-empty " + Number(-50, 150) + " " + Number(-50, 110) + " 100 0 0 -1";
      return "click-empty " + Number(-50, 150) + " " + Number(-50, 110) + " " + Number(-50, 50) +
             " " + Number(-1, 1) + " " + Number(-1, 1) + " 1";
    }
    if (r < 64) return "type " + Word(SomeText());
    if (r < 70) {
      static const char* buttons[] = {"ok", "cancel", "close"};
      return std::string("panel ") + buttons[Below(3)];
    }
    if (r < 80) {
      std::string line = UiLine();
      if (!line.empty()) return line;
      return "hover " + Word(SomePath());
    }
    if (r < 85) return "undo";
    if (r < 89) return "redo";
    if (r < 91) return "document " + Word(SomeRoot());
    if (r < 93) {
      // A right click on an object: its contextual menu, an entry of it chosen now and then.
      static const char* items[] = {"",
                                    "",
                                    "KovPyxDisplayViewHdr",
                                    "TPSSelectExtrViewAnnot",
                                    "TPSInvertNormal",
                                    "KovTPSCapMgt",
                                    "AnnotSetDisplay",
                                    "NoSuchItem"};
      const std::string item = items[Below(8)];
      return "menu " + Word(Chance(70) ? SomeAnnotationPath() : SomePath()) +
             (item.empty() ? "" : " " + item);
    }
    if (r < 95)
      return "select " + Word(Chance(30) ? SomeAnnotationPath() : SomePath()) +
             (Chance(30) ? " " + Word(SomePath()) : "");
    // The designer deletes something: geometry of the part (a link breaks), or what is none.
    if (r < 96) return "delete " + Word(SomePath());
    // A leader handle's contextual menu, at the end or another point, an item chosen or not. The
    // items that start a command of their own ("AddLeader", "AddInterruption", "AddDimVisu") run
    // it beside the episode's (whose promise about the model is then not judged: Episode.cpp).
    if (r < 97) {
      static const char* items[] = {"",
                                    "AddPoint",
                                    "RemovePoint",
                                    "RemoveInterruption",
                                    "RemoveLeaderMultiLead",
                                    "AddExtremityLink",
                                    "RemoveExtremityLink",
                                    "SwitchAssocPosOrient",
                                    "NoSuchItem",
                                    "AddLeader",
                                    "AddInterruption",
                                    "AddDimVisu"};
      std::string line =
          std::string("menu ") + (Chance(90) ? KovExtAnnotManipAgent::kLeaderName : "NoSuchHandle");
      if (Chance(30)) line += " point " + std::to_string(1 + Below(3));
      if (Chance(20)) line += " shift";
      const char* item = items[Below(12)];
      if (*item) line += std::string(" ") + item;
      return line;
    }
    // A drag of one of the manipulated annotation's handles (its box agent's, a selected
    // dimension's), or of one it does not have.
    if (r < 98) {
      static const char* handles[] = {
          "RepTranslator", KovExtAnnotManipAgent::k2DBoxName, KovExtAnnotManipAgent::kScaleName,
          KovExtAnnotManipAgent::kDatumName, KovExtAnnotManipAgent::kDblArwName,
          KovExtAnnotManipAgent::kTailName, KovExtAnnotManipAgent::kAnchorName,
          KovExtAnnotManipAgent::kLeaderName, "NoSuchHandle",
          // a dimension selected alone
          "DimMoveDimLineHandle", "DimMoveValueHandle", "MoveOverRun1", "MoveOverRun2", "Move",
          "MoveBlanking1", "MoveBlanking2", "DimMoveLeaderHandle"};
      return std::string("drag ") + handles[Below(17)] + " from " + Number(-40, 140) + " " +
             Number(-40, 100) + " to " + Number(-40, 140) + " " + Number(-40, 100) +
             (Chance(30) ? " shift" : "") + (Chance(15) ? " ctrl" : "");
    }
    return "close-workbench";
  }

  // Lines that make part of the model an episode starts from: a `start` whose command the
  // lines after it end (its window's, a pick) runs on for them, another ends at once.
  void PrepareModel(kovrel::Episode& episode, const std::vector<std::string>& lines, bool verbose) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const std::string& line = lines[i];
      std::string refusal;
      if (line.rfind("start ", 0) != 0)
        refusal = episode.Run(line);
      else if (i + 1 < lines.size() && kovrel::EndsAPreparedCommand(lines[i + 1]))
        refusal = episode.PrepareCreation(line);
      else
        refusal = episode.Prepare(line);
      if (verbose) std::cout << "  " << line << (refusal.empty() ? "" : "    # " + refusal) << "\n";
    }
  }

  static bool ViewCommand(const std::string& className) {
    return className.find("View") != std::string::npos || className == "KovTPSCmdInvertNormal";
  }

  kovrel::EpisodeResult Run(const Variant& variant, bool verbose) {
    _className = variant.className;
    kovrel::Episode episode;
    auto run = [&](const std::string& line) {
      std::string refusal = episode.Run(line);
      if (verbose) std::cout << "  " << line << (refusal.empty() ? "" : "    # " + refusal) << "\n";
    };

    const std::string fixture = Fixture(variant);
    run("part " + fixture);
    // The environment and settings the commands read, valid values and others.
    if (Chance(20)) {
      static const char* names[] = {"TPSDatumAndTarget", "Kov_DGD_LA",
                                    "Kov_654135_LA",     "Wox_Disable_Set_Dim_Z",
                                    "Kov_NOT_VTE",       "TPS_ViewPlaneWithoutPointOfView",
                                    "Kov_OWS_LA"};
      run(std::string("env ") + names[Below(7)]);
    }
    if (Chance(15)) {
      static const char* values[] = {"0", "1", "-1", "20", "0.001", "1e6", "-35.5"};
      static const char* settings[][2] = {{"KovTPSEditor", "TPS_ANNOT_DEFAULTANNOTDIST_SETTING"},
                                          {"KovTPSEditor", "DrwTextOnAttachmentPtsOnly"},
                                          {"KovPyxSession", "ViewType"},
                                          {"Assembly", "autoSwitchMode"},
                                          {"KovTPSEditor", "DisableTemplateCreation"}};
      auto& setting = settings[Below(5)];
      // "ViewType" 1 to 4 chooses a view type, 0 and 5 to 7 none.
      const bool viewType = std::string(setting[1]) == "ViewType" && Chance(70);
      run(std::string("setting ") + setting[0] + " " + setting[1] + " " +
          (viewType ? std::to_string(Below(8)) : std::string(values[Below(7)])));
    }
    // The reconnection's two settings: the automatic mode allowed or not, and what follows its
    // last link (only its episodes draw them, so that the others' stay as they were).
    if (kovrel::WorksOnBrokenLinks(variant.className) && Chance(50)) {
      static const char* names[] = {"BrokenLinksAutoReconnectionSetting",
                                    "BrokenLinksAutoReconnectionModeSetting"};
      run(std::string("setting KovTPSEditor ") + names[Below(2)] + " " + std::to_string(Below(4)));
    }
    // Files dropped onto objects before the command starts, mostly onto annotations. (A drop
    // while the command runs would join the command's undo context, as every change made outside
    // its transitions does: its promise is about the command's own work.)
    if (Chance(15)) {
      for (int n = 1 + Below(2); n > 0; --n) {
        std::string file = SomeDroppedFile();
        if (!file.empty())
          run("drop " + Word(file) + " " + Word(Chance(70) ? SomeAnnotationPath() : SomePath()));
      }
    }
    // The 3D compass on a selected annotation before the command starts: moves, turns about
    // the normal or another axis, snaps, a grab of a custom handle, then released and taken
    // away (a compass move while the command runs would join the command's undo context).
    if (Chance(15)) {
      // Now and then on a capture, which no fixture holds: one made first and left at once,
      // part of the model the episode starts from.
      std::string capture;
      if ((fixture == "default" || fixture == "annotated") && Chance(20)) {
        PrepareModel(episode,
                     {"start KovTPSCmdCaptureCreation", "ui KovTPSCaptureWnd/AliasEdt type Moved",
                      "ui KovTPSCaptureWnd ok", "start KovTPSCmdCaptureExit"},
                     verbose);
        capture = SomePathOfKind("capture");
      }
      // Now and then on a dimension, whose compass has its own moves and snap.
      std::string dimension;
      if (capture.empty() && Chance(20)) dimension = SomePathOfKind("dimension");
      run("select " + Word(!capture.empty()     ? capture
                           : !dimension.empty() ? dimension
                           : Chance(80)         ? SomeAnnotationPath()
                                                : SomePath()));
      run("compass on");
      for (int n = 1 + Below(4); n > 0; --n) run(CompassLine());
      run("compass release");
      if (Chance(80)) run("compass off");
    }
    // Presentations of the bracket's text made first, for the commands that load or remove
    // them; now and then through the visualisation instance, which makes none.
    const bool presentationsUsed = variant.className == "KovTPSCmdLoad3DData" ||
                                   variant.className == "KovTPSCmdRemovePresentation";
    bool presented = false;
    if (presentationsUsed && fixture == "annotated-assembly" && Chance(60)) {
      presented = true;
      for (int n = 1 + Below(2); n > 0; --n) {
        run(std::string("select \"Bracket Assembly/") + (Chance(85) ? "Bracket.1" : "Bracket.2") +
            "/Annotation Set.1/Front View.1/Text.1\"");
        const std::string line = "start KovTPSCmdGeneratePresentation";
        std::string refusal = episode.Prepare(line);
        if (verbose)
          std::cout << "  " << line << (refusal.empty() ? "" : "    # " + refusal) << "\n";
      }
    }
    if (presented && Chance(60)) {
      // What the command reads, most of the time: the set the presentations went into, or one
      // of them.
      run(std::string("select \"Bracket Assembly/Annotation Set.1") +
          (Chance(50) ? "" : "/Front View.1/Text.1") + "\"");
    } else if (Chance(kovrel::WorksInAssembly(variant.className) ? 80 : 35)) {
      auto some = [&] { return Word(Chance(50) ? SomeAnnotationPath() : SomePath()); };
      run("select " + some() + (Chance(40) ? " " + some() : ""));
    }
    // The NOA instantiation is mostly started as the catalog starts it: from an entry that holds
    // the fixture's reference.
    const std::string reference = "Bracket/Annotation Set.1/Front View.1/NOA.1";
    if (variant.className == "KovTPSCmdNoaInstantiation" &&
        kovhost::Model::Current().Lookup(reference).Leaf() && Chance(70)) {
      run("catalog-add " + Word(reference) + " Finish");
      run("catalog-use Finish KovPyxInstantiateNoaStr");
    }
    // The schema instantiation is mostly constructed as another library constructs it, on a face
    // of an instance of the fixture's user feature, its catalog there or not.
    if (variant.argument.rfind("construct", 0) == 0) {
      const char* data = std::getenv("KOV_TEST_DATA");
      if (fixture == "schema" && data && Chance(80))
        run(std::string("catalog ") + Word(std::string(data) + "/scenarios/schema.kovcat"));
      static const char* faces[] = {"Base Plate/Boss.1/Face.Top", "Base Plate/Boss.2/Face.Side",
                                    "Base Plate/Boss.1/Face.Side", "Base Plate/Face.Top",
                                    "Boss Template/Boss/Face.Top"};
      const std::string face = fixture == "schema" ? faces[Below(5)] : SomePath();
      run(std::string("construct ") + Word(kovrel::kSchemaConstructor) + " " + Word(face) + " " +
          (variant.argument == "construct pattern" ? "1" : "0"));
    }
    // The schema creation and the upgrade mostly start on a selected set or user feature of the
    // schema fixture, the catalog there or not; the upgrade before a creation stamps the rib.
    if (fixture == "schema" &&
        (variant.className == "KovTPSCreateSchema" || variant.className == "KovTPSUpgradeUdf")) {
      const char* data = std::getenv("KOV_TEST_DATA");
      if (data && Chance(60))
        run(std::string("catalog ") + Word(std::string(data) + "/scenarios/schema.kovcat"));
      if (variant.className == "KovTPSCreateSchema" && Chance(40)) {
        // Part of the model the episode starts from: the selected rib is upgraded at once.
        run("select " + Word("Boss Template/Rib"));
        const std::string line = "start KovTPSUpgradeUdf";
        std::string refusal = episode.Prepare(line);
        if (verbose)
          std::cout << "  " << line << (refusal.empty() ? "" : "    # " + refusal) << "\n";
      }
      static const char* sets[] = {"Boss Template/Rib Set.1", "Boss Template/Schema Set.1",
                                   "Boss Template/Schema Set.2", "Base Plate/Annotation Set.1"};
      static const char* features[] = {"Boss Template/Rib", "Boss Template/Boss",
                                       "Boss Template/Rib/Rib Web.1/Face.Round"};
      if (Chance(70))
        run("select " +
            Word(variant.className == "KovTPSCreateSchema" ? sets[Below(4)] : features[Below(3)]));
    }
    // The view commands now and then find an extraction view, which no fixture holds, made
    // first: a `menu` of one reaches its contextual menu.
    const bool extractionView = (fixture == "default" || fixture == "annotated") &&
                                ViewCommand(variant.className) && Chance(25);
    if (extractionView)
      PrepareModel(
          episode,
          {"start KovTPSCmdCreateExtractionView AlignedView", "pick Bracket/Sketch.1", "panel ok"},
          verbose);
    // A command the host can repeat is now and then started in repeat mode, as the designer's
    // double click on its icon starts it.
    if (Repeatable(variant.className) && variant.argument.empty() && Chance(30))
      run("repeat " + variant.className);
    if (variant.argument == "edit") RunEdit(variant, episode, run, verbose);
    if (!episode.CommandStarted() && variant.argument.rfind("construct", 0) != 0 &&
        variant.argument != "edit")
      run("start " + variant.className +
          (variant.argument.empty()                 ? ""
           : variant.argument.rfind("int ", 0) == 0 ? " " + variant.argument
                                                    : " " + Word(variant.argument)));
    // Its contextual menu first, mostly.
    const std::string extracted = "Bracket/Annotation Set.1/Extraction View.1";
    if (extractionView && episode.CommandRunning() &&
        kovhost::Model::Current().Lookup(extracted).Leaf() && Chance(60))
      run("menu " + Word(extracted) + (Chance(50) ? " TPSSelectExtrViewAnnot" : ""));
    int budget = Below(kMaxActions + 1);
    for (int k = 0; k < budget && episode.CommandRunning(); ++k) run(Action());
    if (episode.CommandRunning() && Chance(50)) {
      // A normal end as the designer makes one: the panel's OK, then a click in empty space.
      if (!Widgets().empty()) run("panel ok");
      if (episode.CommandRunning()) run("click-empty 250 250 100 0 0 -1");
    }
    kovrel::EpisodeResult result = episode.Finish();
    if (verbose) {
      if (result.lines.back() == "cancel") std::cout << "  cancel\n";
      std::cout << "outcome: " << result.outcome << "\n";
      for (const std::string& fault : result.faults) std::cout << "fault: " << fault << "\n";
      for (auto& [text, n] : result.logs) std::cout << "logged " << n << "x: " << text << "\n";
    }
    return result;
  }

 private:
  std::mt19937_64 _rng;
};

// Drops lines while the episode still fails; `part` and `start` stay.
// A shorter episode stands for the found one only when it breaks the same invariant first: one
// that fails otherwise (its command no longer starts) would hide the fault it was shrunk from.
std::vector<std::string> Shrink(std::vector<std::string> lines, const std::string& fault) {
  bool dropped = true;
  while (dropped) {
    dropped = false;
    for (std::size_t i = lines.size(); i-- > 0;) {
      if (lines[i].rfind("part ", 0) == 0 || lines[i].rfind("start ", 0) == 0 ||
          lines[i].rfind("construct ", 0) == 0 || lines[i].rfind("catalog-", 0) == 0 ||
          lines[i].rfind("edit ", 0) == 0)
        continue;
      std::vector<std::string> shorter = lines;
      shorter.erase(shorter.begin() + static_cast<long>(i));
      kovrel::EpisodeResult result = kovrel::Episode::RunLines(shorter);
      if (!result.Clean() && result.faults.front() == fault) {
        lines = std::move(shorter);
        dropped = true;
      }
    }
  }
  return lines;
}

std::string Indented(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += "    " + line + "\n";
  return text;
}

TEST(Reliability, RandomDesignerEpisodesOverEveryRegisteredCommand) {
  InstallCrashNote();
  if (const char* file = std::getenv("KOV_EPISODE_FILE"); file && *file) {
    std::ifstream in(file);
    ASSERT_TRUE(in) << "cannot read " << file;
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
      if (line.find_first_not_of(" \t\r") != std::string::npos &&
          line[line.find_first_not_of(" \t")] != '#')
        lines.push_back(line);
    kovrel::EpisodeResult result = kovrel::Episode::RunLines(lines);
    std::cout << "episode of " << file << ": " << result.outcome << "\n";
    for (auto& [text, n] : result.logs) std::cout << "logged " << n << "x: " << text << "\n";
    EXPECT_TRUE(result.Clean()) << (result.faults.empty() ? "" : result.faults.front());
    return;
  }
  std::vector<Variant> variants = Variants();
  ASSERT_FALSE(variants.empty()) << "the class dictionary holds no command";

  long single = EnvNumber("KOV_SEED", -1);
  long episodes = EnvNumber("KOV_EPISODES", kCiEpisodes);
  long base = EnvNumber("KOV_SEED_BASE", 1);
  long first = single >= 0 ? single : base;
  long count = single >= 0 ? 1 : episodes * static_cast<long>(variants.size());

  std::map<std::string, int> logs, outcomes;
  const char* trace = std::getenv("KOV_TRACE_LOG");
  int failures = 0;
  for (long seed = first; seed < first + count; ++seed) {
    const Variant& variant = variants[static_cast<std::size_t>(seed) % variants.size()];
    std::snprintf(
        g_crashNote, sizeof g_crashNote,
        "\nreliability: episode of seed %ld (%s) died; replay: KOV_SEED=%ld reliability_tests\n",
        seed, variant.Text().c_str(), seed);
    if (single >= 0) std::cout << "episode of seed " << seed << " (" << variant.Text() << "):\n";
    kovrel::EpisodeResult result =
        RandomDesigner(static_cast<unsigned long>(seed)).Run(variant, single >= 0);
    for (auto& [text, n] : result.logs) {
      logs[text] += n;
      if (trace && *trace && text.find(trace) != std::string::npos)
        std::cout << "seed " << seed << " (" << variant.Text() << ") logged: " << text << "\n";
    }
    ++outcomes[variant.Text() + ": " + result.outcome];
    if (result.Clean()) continue;
    if (++failures > 5) continue;  // the first few say enough
    std::vector<std::string> shrunk = Shrink(result.lines, result.faults.front());
    ADD_FAILURE() << "episode of seed " << seed << " (" << variant.Text()
                  << "): " << result.faults.front()
                  << (result.faults.size() > 1
                          ? " (and " + std::to_string(result.faults.size() - 1) + " more)"
                          : "")
                  << "\n  replay: KOV_SEED=" << seed << " reliability_tests\n  shrunk episode:\n"
                  << Indented(shrunk);
  }
  g_crashNote[0] = '\0';
  EXPECT_EQ(failures, 0) << failures << " episodes failed";

  // Internal checks and host errors are the expected answer in many places: counted, not failed.
  std::vector<std::pair<int, std::string>> counted;
  for (auto& [text, n] : logs) counted.emplace_back(n, text);
  std::sort(counted.rbegin(), counted.rend());
  std::cout << count << " episodes over " << variants.size()
            << " commands and arguments; how they ended:\n";
  for (auto& [text, n] : outcomes) std::cout << "  " << n << "  " << text << "\n";
  std::cout << "host log lines by text:\n";
  for (auto& [n, text] : counted) std::cout << "  " << n << "  " << text << "\n";

  // A whole run reaches every extension the library registers (a replay or a shorter run need
  // not).
  if (single < 0 && episodes >= kCiEpisodes) {
    std::vector<std::string> unreached = UnreachedExtensions();
    EXPECT_TRUE(unreached.empty()) << "no episode made an object of " << Joined(unreached);
  }
}

TEST(Reliability, EveryRegisteredCommandAndArgumentHasItsPromise) {
  // A class the promise table does not know would be driven with its model left unjudged.
  std::vector<Variant> variants = Variants();
  ASSERT_FALSE(variants.empty());
  for (const Variant& variant : variants) {
    const std::string name = PromiseName(variant);
    kovrel::Promise promise = kovrel::PromiseOf(name);
    EXPECT_STRNE(promise.reason, "") << "no promise row for \"" << name << "\" (" << variant.Text()
                                     << ") in tests/reliability/Episode.cpp";
    if (variant.argument == "edit") {
      EXPECT_TRUE(std::any_of(std::begin(kEdited), std::end(kEdited),
                              [&](const Edited& e) { return variant.className == e.command; }))
          << variant.Text() << ": no row saying what its edit episodes edit";
    }
  }
}

TEST(Reliability, EachExtensionLeftUndrivenIsOneTheTableRegisters) {
  // Each exception names an entry the table registers, so that none outlives its extension.
  for (const NotDriven& n : kNotDriven)
    EXPECT_NE(std::find(std::begin(kovlib::kRegistrationTable),
                        std::end(kovlib::kRegistrationTable), std::string(n.entry)),
              std::end(kovlib::kRegistrationTable))
        << n.entry << " is no entry of the registration table";
}

}  // namespace
