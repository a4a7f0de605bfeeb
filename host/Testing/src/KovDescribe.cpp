// Printing values for the journal and the dumps, and the host-call helpers shared by generated
// interfaces and hand-written host classes.
#include "KovDescribe.h"

#include <map>

#include "KovHostInterface.h"

std::string KovDescribeValue(const KovString& text) { return kovhost::Quote(text.CastToCharPtr()); }
std::string KovDescribeValue(const KovUnicodeString& text) { return kovhost::Quote(text.ConvertToChar()); }

namespace kovhost {

namespace {
struct Ordinals : InstanceState {
  std::map<const void*, std::string> names;
  std::map<std::string, int> counters;
};
}  // namespace

std::string Num(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.4f", value);
  std::string s = text;
  if (s == "-0.0000") s = "0.0000";
  return s;
}

std::string Quote(const std::string& text) { return "\"" + text + "\""; }

std::string DescribeObject(const KovBaseUnknown* object) {
  if (!object) return "null";
  if (!object->IsAlive()) return "<destroyed>";
  return object->IdentityObject()->Describe();
}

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

void RecordCall(const KovBaseUnknown* self, const char* iface, const char* op, const std::string& args) {
  auto* instance = HostInstance::Current();
  if (!instance) return;
  JournalEntry entry;
  if (self) {
    const KovBaseUnknown* identity = self->IdentityObject();
    if (identity->GetObjectName()) entry.receiver = identity->GetObjectName();
  }
  entry.iface = iface;
  entry.op = op;
  entry.args = args;
  instance->GetJournal().Record(std::move(entry));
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
