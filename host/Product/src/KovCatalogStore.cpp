// The catalog store: its file's text format (a versioned header, then per entry its name and the
// escaped copy of its object, node by node with its depth), read all or nothing; the copy of a
// stored annotation and its materialisation in a catalog document of its own.
#include "KovCatalogStore.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "KovAnnotation.h"
#include "KovAnnotationSet.h"
#include "KovDescribe.h"
#include "KovDetails.h"
#include "KovEscape.h"
#include "KovHostInstance.h"
#include "KovHyperlink.h"
#include "KovModelKeys.h"
#include "KovPart.h"
#include "KovView.h"
#include "PLMICatalogUsage.h"

namespace kovhost {

namespace catalog {

namespace {

// Version 2 adds the schema descriptions; version 1 files (entries only) still read.
constexpr char kHeader[] = "KovCatalog 2";
// Accepted when reading but not written: a version 1 file becomes version 2 the first time it is
// rewritten.
constexpr char kHeaderVersion1[] = "KovCatalog 1";

// Splits at each single space and keeps empty fields: "a  b" gives "a", "", "b", and an empty line
// gives one empty field. Parse can thus read f[0] without a check, and stray spaces change the
// field count, which makes the record fail.
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t at = 0;
  while (at <= line.size()) {
    std::size_t space = line.find(' ', at);
    if (space == std::string::npos) space = line.size();
    fields.push_back(line.substr(at, space - at));
    at = space + 1;
  }
  return fields;
}

// Writes a type letter and the value, always as two fields, such as "b 1" or "i 42"; ParseValue
// reads the same letters, so the two change together.
std::string FormatValue(const PropertyValue& value) {
  if (auto* b = std::get_if<bool>(&value)) return std::string("b ") + (*b ? "1" : "0");
  if (auto* i = std::get_if<long long>(&value)) return "i " + std::to_string(*i);
  if (auto* d = std::get_if<double>(&value)) {
    char text[40];
    // Seventeen significant digits are enough to bring a finite double back to exactly the same
    // value.
    std::snprintf(text, sizeof text, "%.17g", *d);
    return std::string("d ") + text;
  }
  return "s " + Escape(std::get<std::string>(value));
}

bool ParseValue(const std::string& type, const std::string& field, PropertyValue& value) {
  if (type == "b") {
    if (field != "0" && field != "1") return false;
    value = field == "1";
    return true;
  }
  if (type == "i" || type == "d") {
    // An empty field must be refused here, because the number functions would read it as zero with
    // nothing left over.
    if (field.empty() || field.size() > 40) return false;
    char* end = nullptr;
    // Overflow is reported through errno alone, which the library does not reset on success, so it
    // is cleared before the call.
    errno = 0;
    if (type == "i") {
      long long n = std::strtoll(field.c_str(), &end, 10);
      if (errno || *end) return false;
      value = n;
    } else {
      double d = std::strtod(field.c_str(), &end);
      // strtod reads "inf" and "nan" without an error, so they are refused separately.
      if (errno || *end || !std::isfinite(d)) return false;
      value = d;
    }
    return true;
  }
  if (type == "s") {
    std::string text;
    if (!Unescape(field, text)) return false;
    value = std::move(text);
    return true;
  }
  return false;
}

// Writes a node, its properties, then its children one level deeper. The depth number alone
// carries the tree, and Parse attaches a property to the node line before it, so this order
// matters.
void FormatNode(const Node& node, int depth, std::string& out) {
  out += "node " + std::to_string(depth) + " " + Escape(node.kind) + " " + Escape(node.name) + " " +
         Escape(node.lateType) + "\n";
  for (auto& [key, value] : node.properties)
    out += "prop " + Escape(key) + " " + FormatValue(value) + "\n";
  for (const Node& child : node.children) FormatNode(child, depth + 1, out);
}

}  // namespace

std::string Escape(const std::string& text) {
  // An empty text needs a visible mark: a bare empty field is refused by Unescape.
  if (text.empty()) return "\\z";
  return EscapeBytes(text, {{'\\', '\\'}, {' ', 's'}, {'\t', 't'}, {'\n', 'n'}, {'\r', 'r'}});
}

// Reverses Escape and refuses what it does not know. "Front\sView" reads as "Front View"; "\z"
// counts only as the whole field. On failure the text may be partly filled, so callers must not
// use it.
bool Unescape(const std::string& field, std::string& text) {
  text.clear();
  if (field == "\\z") return true;
  if (field.empty()) return false;
  for (std::size_t i = 0; i < field.size(); ++i) {
    char c = field[i];
    if (c != '\\') {
      text += c;
      continue;
    }
    // A backslash at the very end has nothing to escape.
    if (++i == field.size()) return false;
    switch (field[i]) {
      case '\\':
        text += '\\';
        break;
      case 's':
        text += ' ';
        break;
      case 't':
        text += '\t';
        break;
      case 'n':
        text += '\n';
        break;
      case 'r':
        text += '\r';
        break;
      case 'x': {
        // Both digits must lie inside the field. "\x41" gives 4 * 16 + 1 = 65, the letter A;
        // capital hex digits are refused.
        if (i + 2 >= field.size()) return false;
        auto hex = [](char h) -> int {
          if (h >= '0' && h <= '9') return h - '0';
          if (h >= 'a' && h <= 'f') return h - 'a' + 10;
          return -1;
        };
        int high = hex(field[i + 1]), low = hex(field[i + 2]);
        if (high < 0 || low < 0) return false;
        text += static_cast<char>(high * 16 + low);
        i += 2;
        break;
      }
      default:
        return false;
    }
  }
  return true;
}

// Formats entries with no descriptions, so a catalog that has descriptions must go through the
// other overload to keep them.
std::string Format(const std::vector<Entry>& entries) {
  Contents contents;
  contents.entries = entries;
  return Format(contents);
}

// Entries come first, each closed by an "end" line, then the descriptions, which Parse accepts
// only outside an entry.
std::string Format(const Contents& contents) {
  std::string out = std::string(kHeader) + "\n";
  for (const Entry& entry : contents.entries) {
    out += "entry " + Escape(entry.name) + "\n";
    for (const Node& root : entry.roots) FormatNode(root, 0, out);
    out += "end\n";
  }
  for (const Description& d : contents.descriptions)
    out += "description " + Escape(d.name) + " " + Escape(d.ufType) + " " +
           Escape(d.pyxIdentifier) + " " + Escape(d.path) + "\n";
  return out;
}

// Descriptions are checked like the rest, then dropped. On failure the entries are left empty.
bool Parse(const std::string& text, std::vector<Entry>& entries, int& line, std::string& reason) {
  Contents contents;
  entries.clear();
  if (!Parse(text, contents, line, reason)) return false;
  entries = std::move(contents.entries);
  return true;
}

// Reads into local lists and hands them over at the very end, so a failure leaves the contents
// empty, with the line counted from 1 and the reason set.
bool Parse(const std::string& text, Contents& contents, int& line, std::string& reason) {
  contents = Contents();
  std::vector<Entry> read;
  std::vector<Description> described;
  bool version1 = false;
  line = 0;
  auto fail = [&](const std::string& why) {
    reason = why;
    return false;
  };
  // Not text: control bytes other than the line ends the format writes.
  for (std::size_t i = 0, l = 1; i < text.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '\n')
      ++l;
    else if (c < 0x20 || c == 0x7f) {
      line = static_cast<int>(l);
      return fail("not text");
    }
  }
  // Format ends each line with a newline, so a missing last one means the file was cut. With one
  // newline before the unfinished line, the line reported is 1 + 1 = 2.
  if (!text.empty() && text.back() != '\n') {
    line = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
    return fail("truncated");
  }
  std::istringstream in(text);
  std::string current;
  bool inEntry = false;
  // The nodes open at each depth of the entry being read.
  std::vector<Node*> open;
  // The node that following "prop" lines belong to. It is null outside an entry and before an
  // entry's first node, which makes a property there a bad record.
  Node* last = nullptr;
  std::map<std::string, bool> names;
  while (std::getline(in, current)) {
    ++line;
    if (line == 1) {
      if (current == kHeaderVersion1)
        version1 = true;
      else if (current != kHeader)
        return fail("bad header");
      continue;
    }
    std::vector<std::string> f = Fields(current);
    if (f[0] == "entry" && f.size() == 2 && !inEntry) {
      Entry entry;
      if (!Unescape(f[1], entry.name)) return fail("bad record");
      // Names are the key by which entries are replaced and materialised, so each may occur once.
      if (names.count(entry.name)) return fail("entry listed twice");
      names[entry.name] = true;
      read.push_back(std::move(entry));
      inEntry = true;
      open.clear();
      last = nullptr;
    } else if (f[0] == "node" && f.size() == 5 && inEntry) {
      char* end = nullptr;
      long depth = std::strtol(f[1].c_str(), &end, 10);
      // A node may go at most one level below the one before it. With nodes open at depths 0 and
      // 1, the next may be at 0, 1 or 2, while 3 would have no parent.
      if (f[1].empty() || *end || depth < 0 || depth > kMaxDepth ||
          depth > static_cast<long>(open.size()))
        return fail("bad record");
      Node node;
      if (!Unescape(f[2], node.kind) || !Unescape(f[3], node.name) ||
          !Unescape(f[4], node.lateType) || node.kind.empty())
        return fail("bad record");
      // Closes the nodes at this depth and below before the new one is added. This also drops
      // pointers to its siblings, which the push_back may move in memory; the parents that stay in
      // the list lie in vectors it does not touch.
      open.resize(static_cast<std::size_t>(depth));
      std::vector<Node>& siblings = depth == 0 ? read.back().roots : open.back()->children;
      siblings.push_back(std::move(node));
      last = &siblings.back();
      open.push_back(last);
    } else if (f[0] == "prop" && f.size() == 4 && last) {
      std::string key;
      PropertyValue value;
      if (!Unescape(f[1], key) || key.empty() || !ParseValue(f[2], f[3], value))
        return fail("bad record");
      last->properties.emplace_back(std::move(key), std::move(value));
    } else if (f[0] == "description" && f.size() == 5 && !inEntry && !version1) {
      Description d;
      if (!Unescape(f[1], d.name) || !Unescape(f[2], d.ufType) ||
          !Unescape(f[3], d.pyxIdentifier) || !Unescape(f[4], d.path) || d.name.empty())
        return fail("bad record");
      described.push_back(std::move(d));
    } else if (f[0] == "end" && f.size() == 1 && inEntry) {
      // MakeCatalogDocument takes the first root without a check and relies on this rule.
      if (read.back().roots.empty()) return fail("entry without object");
      inEntry = false;
      open.clear();
      last = nullptr;
    } else {
      return fail("bad record");
    }
  }
  if (line == 0) {
    line = 1;
    return fail("bad header");
  }
  // The text ended inside an entry, so the line reported is the one after the last, where "end"
  // was expected.
  if (inEntry) {
    ++line;
    return fail("truncated");
  }
  contents.entries = std::move(read);
  contents.descriptions = std::move(described);
  return true;
}

}  // namespace catalog

namespace {

struct Store {
  std::filesystem::path directory;
  bool made = false;
};

// Makes the directory on first use, named after the process id, so that processes running side by
// side do not share a catalog. A failure to create it is not reported here.
Store& TheStore() {
  static Store store;
  if (!store.made) {
    store.directory = std::filesystem::temp_directory_path() /
                      ("kov-catalog-" + std::to_string(static_cast<long>(::getpid())));
    std::error_code error;
    std::filesystem::create_directories(store.directory, error);
    store.made = true;
    // Registered after the static store was built, so at exit it runs before the store is
    // destroyed and can still read the directory.
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(TheStore().directory, ignored);
    });
  }
  return store;
}

// Without a current host instance the message is dropped.
void LogError(const std::string& text) {
  if (HostInstance* host = HostInstance::Current()) host->Log("error", text);
}

// Logs in the form "catalog catalog.kovcat:3: bad record", with the file name alone, and answers
// false so that ReadCatalog can return the call directly.
bool Corrupted(int line, const std::string& reason) {
  const std::string name = std::filesystem::path(CatalogFilePath()).filename().string();
  LogError("catalog " + name + ":" + std::to_string(line) + ": " + reason);
  return false;
}

// Switches change recording off while it lives and puts back the log it found on every way out,
// early returns included. Building a catalog document is thereby kept out of that log.
class QuietCatalogDocument {
 public:
  QuietCatalogDocument() : _saved(GetChangeLog()) { SetChangeLog(nullptr); }
  ~QuietCatalogDocument() { SetChangeLog(_saved); }
  QuietCatalogDocument(const QuietCatalogDocument&) = delete;
  QuietCatalogDocument& operator=(const QuietCatalogDocument&) = delete;

 private:
  ChangeLog* _saved;
};

// Takes values only, so the result stays valid after the model object is changed or gone. Children
// keep their order.
catalog::Node Copy(const ModelObject& object) {
  catalog::Node node;
  node.kind = object.Kind();
  node.name = object.Name();
  // A null late type leaves the node's field empty, which the file writes as "\z".
  if (const char* late = const_cast<ModelObject&>(object).GetLateType()) node.lateType = late;
  for (auto& [key, value] : object.Properties()) node.properties.emplace_back(key, value);
  for (const ModelObject* child : object.Children()) node.children.push_back(Copy(*child));
  return node;
}

// Gathers the details shown by the object and its descendants, in the order first met. A detail
// shown by several dittos is listed once, compared by address.
void CollectShown(const ModelObject& object, std::vector<const Detail*>& shown) {
  if (auto* ditto = dynamic_cast<const Ditto*>(&object))
    if (const Detail* detail = ditto->ShownDetail())
      if (std::find(shown.begin(), shown.end(), detail) == shown.end()) shown.push_back(detail);
  for (const ModelObject* child : object.Children()) CollectShown(*child, shown);
}

void Give(ModelObject* object, const catalog::Node& node) {
  for (auto& [key, value] : node.properties) object->SetProperty(key, value);
}

// Hands a newly made object to its owner: the owner takes its own reference, then the one from
// construction is released. The pointer returned is borrowed and lives as long as the owner keeps
// the child. Null passes through.
template <class T>
T* AddTo(ModelObject* owner, T* made) {
  if (!made) return nullptr;
  owner->AddChild(made);
  made->Release();
  return made;
}

// The children of an annotation's copy, by kind; false for a kind the store cannot make.
bool MakeAnnotationChildren(Annotation* annotation, const catalog::Node& node) {
  for (const catalog::Node& child : node.children) {
    if (child.kind == "drafting") {
      DraftingAnnotation* drafting = annotation->Drafting();
      if (!drafting) return false;
      // The qualified name calls ModelObject's own SetName, whatever a derived class or another
      // base declares under that name.
      drafting->ModelObject::SetName(child.name);
      Give(drafting, child);
      for (const catalog::Node& leaderNode : child.children) {
        if (leaderNode.kind != "leader") return false;
        // The zeros are just starting values; the stored properties are applied by Give below.
        DraftingLeader* leader = drafting->AddLeader(0.0, 0.0);
        if (!leader) return false;
        leader->ModelObject::SetName(leaderNode.name);
        Give(leader, leaderNode);
      }
    } else if (child.kind == "ditto") {
      // Made with no detail attached; what the copy knows of its detail comes from the stored
      // properties.
      Ditto* ditto = AddTo(annotation, new Ditto(child.name, nullptr));
      if (!ditto) return false;
      Give(ditto, child);
    } else if (child.kind == "hyperlink") {
      Hyperlink* link =
          AddTo(annotation, new Hyperlink(KovUnicodeString(""), KovUnicodeString("")));
      if (!link) return false;
      Give(link, child);
    } else {
      // One unknown kind refuses the whole annotation, so that an entry is never brought back with
      // pieces left out.
      return false;
    }
  }
  return true;
}

// The catalog document of an entry: a part holding the stored annotation in a view of its own
// set, and a drawing of the details it shows. Null when the entry holds what the store cannot
// make.
KovVar<ModelObject> MakeCatalogDocument(const catalog::Entry& entry, ModelObject*& stored) {
  // Declared before the document, so it is destroyed after it: when a step fails, the half-built
  // document is also released while recording is off.
  QuietCatalogDocument quiet;
  KovVar<ModelObject> document;
  stored = nullptr;
  // Root 0 is the annotation; the roots after it are the details it shows, as AddToCatalog stores
  // them.
  const catalog::Node& root = entry.roots.front();
  if (root.kind != "noa") return document;
  document.Attach(new Part("Catalog document"));
  if (!document) return document;
  auto* set = AddTo(document.Get(), new AnnotationSet("Annotation Set.1"));
  auto* view = set ? AddTo<View>(set, new View("Front View.1", KovMathPlane())) : nullptr;
  Annotation* annotation =
      view ? NewAnnotation(view, root.kind, root.name, root.lateType) : nullptr;
  if (!annotation) return {};
  Give(annotation, root);
  if (!MakeAnnotationChildren(annotation, root)) return {};
  Drawing* drawing = nullptr;
  // The drawing is made at the first detail, so an entry that shows none gets no drawing.
  for (std::size_t i = 1; i < entry.roots.size(); ++i) {
    const catalog::Node& shown = entry.roots[i];
    if (shown.kind != "detail") return {};
    if (!drawing) drawing = AddTo(document.Get(), new Drawing("Details"));
    Detail* detail = drawing ? AddTo(drawing, new Detail(shown.name)) : nullptr;
    if (!detail) return {};
    Give(detail, shown);
    for (const catalog::Node& text : shown.children) {
      if (text.kind != "detail-text") return {};
      DetailText* made = AddTo(detail, new DetailText(text.name, ""));
      if (!made) return {};
      Give(made, text);
    }
  }
  // Set last, so it stays null on each failing path. The pointer is borrowed: the document holds
  // the annotation.
  stored = annotation;
  return document;
}

}  // namespace

std::string CatalogFilePath() {
  return (TheStore().directory / "catalog.kovcat").string();
}

// A catalog without a file reads as empty, so removing the file is the whole reset; a file already
// absent is no problem.
void ResetCatalogStore() {
  std::error_code error;
  std::filesystem::remove(CatalogFilePath(), error);
}

// Replaces the catalog file with a copy of the given one. The content is not parsed here; a
// malformed file shows up at the next ReadCatalog.
bool StartCatalogFrom(const std::string& file, std::string& reason) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) {
    reason = "no file " + file;
    return false;
  }
  std::filesystem::copy_file(file, CatalogFilePath(),
                             std::filesystem::copy_options::overwrite_existing, error);
  if (error) {
    reason = "cannot copy " + file;
    return false;
  }
  return true;
}

// For callers that need no descriptions. A catalog to be written back must be read through the
// Contents overload instead, or its descriptions would be lost.
bool ReadCatalog(std::vector<catalog::Entry>& entries) {
  catalog::Contents contents;
  entries.clear();
  if (!ReadCatalog(contents)) return false;
  entries = std::move(contents.entries);
  return true;
}

bool CatalogFileExists() {
  std::error_code error;
  return std::filesystem::exists(CatalogFilePath(), error);
}

HRESULT WriteCatalog(const catalog::Contents& contents) {
  const std::string path = CatalogFilePath();
  // The new text goes to a side file that then takes the catalog's name, so a failed write leaves
  // the former catalog in place. The block around the stream closes the file before the rename.
  const std::string written = path + ".new";
  {
    std::ofstream out(written, std::ios::binary | std::ios::trunc);
    out << catalog::Format(contents);
    if (!out) {
      LogError("catalog: cannot write " + std::filesystem::path(path).filename().string());
      return E_FAIL;
    }
  }
  std::error_code error;
  std::filesystem::rename(written, path, error);
  if (error) {
    LogError("catalog: cannot write " + std::filesystem::path(path).filename().string());
    return E_FAIL;
  }
  return S_OK;
}

// Answers false only for a file that exists but cannot be used, after logging why; the contents
// are then empty.
bool ReadCatalog(catalog::Contents& contents) {
  contents = catalog::Contents();
  const std::string path = CatalogFilePath();
  std::error_code error;
  // No file yet means an empty catalog, not an error, so the first AddToCatalog can start from
  // nothing.
  if (!std::filesystem::exists(path, error)) return true;
  const auto size = std::filesystem::file_size(path, error);
  if (error) return Corrupted(1, "unreadable");
  // Checked before reading, so that an oversized file is not loaded into memory.
  if (size > catalog::kMaxFileBytes)
    return Corrupted(1, "over " + std::to_string(catalog::kMaxFileBytes) + " bytes");
  std::ifstream in(path, std::ios::binary);
  if (!in) return Corrupted(1, "unreadable");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Checked again on what was really read, since the file may have grown after its size was taken.
  if (text.size() > catalog::kMaxFileBytes)
    return Corrupted(1, "over " + std::to_string(catalog::kMaxFileBytes) + " bytes");
  int line = 0;
  std::string reason;
  if (!catalog::Parse(text, contents, line, reason)) return Corrupted(line, reason);
  return true;
}

HRESULT AddToCatalog(ModelObject* object, const std::string& name) {
  if (!object) return E_INVALIDARG;
  {
    // Only the answer counts: the interface marks an object that may be stored, so the reference
    // is released at once.
    PLMICatalogIntegration* integration = nullptr;
    if (FAILED(object->QueryInterface(IID_PLMICatalogIntegration,
                                      reinterpret_cast<void**>(&integration))) ||
        !integration)
      return E_NOINTERFACE;
    integration->Release();
  }
  catalog::Contents contents;
  // An unreadable catalog stops the addition; going on would overwrite it with this one entry.
  // Reading the full contents also carries the descriptions over to the rewritten file.
  if (!ReadCatalog(contents)) return E_FAIL;
  std::vector<catalog::Entry>& entries = contents.entries;
  catalog::Entry entry;
  entry.name = name;
  entry.roots.push_back(Copy(*object));
  std::vector<const Detail*> shown;
  CollectShown(*object, shown);
  for (const Detail* detail : shown) {
    entry.roots.push_back(Copy(*detail));
    // A detail is stored under its model path rather than its bare name, and MakeCatalogDocument
    // gives the rebuilt detail that path as its name.
    entry.roots.back().name = ModelPathOf(detail);
  }
  bool replaced = false;
  for (catalog::Entry& stored : entries)
    if (stored.name == name) {
      // Replaced in place, so the entry keeps its position. It is copied, not moved, because the
      // loop goes on; Parse lets no name occur twice, so one entry at most matches.
      stored = entry;
      replaced = true;
    }
  if (!replaced) entries.push_back(std::move(entry));
  return WriteCatalog(contents);
}

// Answers S_OK with one reference on each result for the caller to release. An unknown name gives
// S_FALSE, which SUCCEEDED also accepts, so callers must compare with S_OK or test the pointers,
// which are null in every other case.
HRESULT MaterialiseCatalogEntry(const std::string& name, KovBaseUnknown** object,
                                KovBaseUnknown** catalogDocument) {
  if (!object || !catalogDocument) return E_INVALIDARG;
  *object = nullptr;
  *catalogDocument = nullptr;
  std::vector<catalog::Entry> entries;
  if (!ReadCatalog(entries)) return E_FAIL;
  for (const catalog::Entry& entry : entries) {
    if (entry.name != name) continue;
    ModelObject* stored = nullptr;
    KovVar<ModelObject> document = MakeCatalogDocument(entry, stored);
    if (!document || !stored) {
      // The name is cut to 80 bytes to keep the log line short.
      LogError("catalog: the entry " + name.substr(0, 80) + " does not materialise");
      return E_FAIL;
    }
    // The document holds the annotation already; this extra reference is the caller's own. Detach
    // then hands over the document's reference without releasing it.
    stored->AddRef();
    *object = stored;
    if (document) *catalogDocument = document.Detach();
    return S_OK;
  }
  return S_FALSE;
}

// Reads the file afresh, so it shows what is stored at this moment; with no file it prints
// "catalog: 0 entries".
std::string DumpCatalog() {
  catalog::Contents contents;
  if (!ReadCatalog(contents)) return "catalog: unreadable\n";
  const std::vector<catalog::Entry>& entries = contents.entries;
  std::string out = "catalog: " + std::to_string(entries.size()) + " entries\n";
  // A std::function because the lambda calls itself for the children. The indent is 2 * depth + 2
  // spaces: 2 for a root, 4 for its children.
  std::function<void(const catalog::Node&, int)> node = [&](const catalog::Node& n, int depth) {
    out +=
        std::string(static_cast<std::size_t>(2 * depth + 2), ' ') + n.kind + " \"" + n.name + "\"";
    for (auto& [key, value] : n.properties) out += " " + key + "=" + DescribeProperty(value);
    out += "\n";
    for (const catalog::Node& child : n.children) node(child, depth + 1);
  };
  for (const catalog::Entry& entry : entries) {
    out += "entry \"" + entry.name + "\"\n";
    for (const catalog::Node& root : entry.roots) node(root, 0);
  }
  if (!contents.descriptions.empty())
    out += "catalog: " + std::to_string(contents.descriptions.size()) + " descriptions\n";
  for (const catalog::Description& d : contents.descriptions)
    out += "description " + Quote(d.name) + " \"UF Type\"=" + Quote(d.ufType) +
           " \"Pyx Identifier\"=" + Quote(d.pyxIdentifier) + " object=" + Quote(d.path) + "\n";
  return out;
}

}  // namespace kovhost
