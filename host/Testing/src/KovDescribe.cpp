// Printing values for the journal and the dumps, and the host-call helpers shared by generated
// interfaces and hand-written host classes.
#include "KovDescribe.h"

#include <map>
#include <unordered_map>

#include "KovEscape.h"
#include "KovHostInterface.h"
#include "KovListValKovString.h"
#include "KovListValKovUnicodeString.h"
#include "KovRawCollint.h"

// Copies by length, not up to the first NUL, so an embedded NUL reaches Quote and prints as \0.
std::string KovDescribeValue(const KovString& text) {
  return kovhost::Quote(
      std::string(text.CastToCharPtr(), static_cast<std::size_t>(text.GetLengthInChar())));
}
std::string KovDescribeValue(const KovUnicodeString& text) {
  return kovhost::Quote(kovhost::Utf8Of(text));
}
// An interface that FindInterface knows prints by name, and one it does not know by its IID text.
std::string KovDescribeValue(const IID& iid) {
  const kovhost::InterfaceInfo* info = kovhost::FindInterface(iid);
  return kovhost::Quote(info ? std::string(info->name) : kovhost::IIDToString(iid));
}

namespace {
template <class List>
std::string DescribeList(const List& list) {
  std::string out = "(";
  // These lists count from 1, so Size() itself is a valid index. The separator goes before each
  // element but the first, and an empty list prints as "()".
  for (int i = 1; i <= list.Size(); ++i) out += (i > 1 ? ", " : "") + kovhost::DescribeArg(list[i]);
  return out + ")";
}
}  // namespace

std::string KovDescribeValue(const KovListValKovUnicodeString& list) {
  return DescribeList(list);
}
std::string KovDescribeValue(const KovListValKovString& list) {
  return DescribeList(list);
}
std::string KovDescribeValue(const KovRawCollint& list) {
  return DescribeList(list);
}

namespace kovhost {

namespace {
// Looked up by every journal line that names an object, and never walked in order: hashed.
struct Ordinals : InstanceState {
  // Keyed by the object's address, exactly as it was passed to OrdinalName.
  std::unordered_map<const void*, std::string> names;
  // The last number given out for each class name.
  std::unordered_map<std::string, int> counters;
};
}  // namespace

std::string Num(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.4f", value);
  std::string s = text;
  // A tiny negative such as -0.00001 rounds to "-0.0000". Dropping the sign keeps it equal to a
  // printed zero.
  if (s == "-0.0000") s = "0.0000";
  return s;
}

std::string Quote(const std::string& text) {
  // Every byte shows: quotes, backslashes and control bytes (NUL included) are escaped, so that
  // a dump or journal line never hides or cuts what a string holds.
  return "\"" +
         EscapeBytes(
             text, {{'"', '"'}, {'\\', '\\'}, {'\n', 'n'}, {'\r', 'r'}, {'\t', 't'}, {'\0', '0'}}) +
         "\"";
}

std::string Utf8Of(const KovUnicodeString& text) {
  const char* narrow = text.ConvertToChar();
  // The length is in bytes because one character can take several bytes in UTF-8.
  return std::string(narrow, static_cast<std::size_t>(text.GetLengthInByte()));
}

std::string DescribeObject(const KovBaseUnknown* object) {
  if (!object) return "null";
  // Liveness is checked before anything else is asked of the object.
  if (!object->IsAlive()) return "<destroyed>";
  return object->IdentityObject()->Describe();
}

// The first request numbers the object within its class and later ones return the stored name, so
// two objects of class X become "X#1" and "X#2". The object must not be null. Without a current
// instance the bare class name is returned.
std::string OrdinalName(const KovBaseUnknown* object) {
  auto* instance = HostInstance::Current();
  std::string cls = object->IsA();
  if (!instance) return cls;
  auto& ordinals = instance->State<Ordinals>();
  auto it = ordinals.names.find(object);
  if (it != ordinals.names.end()) return it->second;
  std::string name = cls + "#" + std::to_string(++ordinals.counters[cls]);
  ordinals.names[object] = name;
  return name;
}

std::size_t RecordCall(const KovBaseUnknown* self, const char* iface, const char* op,
                       const std::string& args) {
  auto* instance = HostInstance::Current();
  if (!instance) return NoJournalLine;
  JournalEntry entry;
  if (self) {
    const KovBaseUnknown* identity = self->IdentityObject();
    if (identity->GetObjectName()) entry.receiver = identity->GetObjectName();
  }
  entry.iface = iface;
  entry.op = op;
  entry.args = args;
  Journal& journal = instance->GetJournal();
  journal.Record(std::move(entry));
  // Read right after Record, so this is the index of the entry just added. Callers keep it to fill
  // in arguments or the answer later.
  return journal.Mark() - 1;
}

// Rewrites the arguments of a line already recorded, for calls whose output parameters are known
// only on return, as in Designer::menu.
void RecordCallArgs(std::size_t line, const std::string& args) {
  if (auto* instance = HostInstance::Current()) instance->GetJournal().SetArgs(line, args);
}

namespace {
// One answer per thread, so a swap on one thread does not show on another.
thread_local BodyAnswer g_bodyAnswer;
}  // namespace

// Returns the replaced answer, so a caller can put it back with a second swap.
BodyAnswer SwapBodyAnswer(const BodyAnswer& next) {
  BodyAnswer previous = g_bodyAnswer;
  g_bodyAnswer = next;
  return previous;
}

// Refers to the live value: a reference kept across SwapBodyAnswer reads the new answer.
const BodyAnswer& CurrentBodyAnswer() {
  return g_bodyAnswer;
}

const ScriptedAnswer* FindAnswer(const KovBaseUnknown* self, const char* iface, const char* op) {
  auto* instance = HostInstance::Current();
  return instance ? instance->GetScript().Take(self, iface, op) : nullptr;
}

void ReportScriptMisuse(const char* iface, const char* op, const char* what) {
  if (auto* instance = HostInstance::Current())
    instance->GetScript().ReportMisuse(std::string(iface) + "::" + op + ": " + what);
}

}  // namespace kovhost
