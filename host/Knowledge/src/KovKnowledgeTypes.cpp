// Knowledge types by name: one type object per name and instance, so that two lookups of the
// same name answer the same type.
#include "KovKnowledgeTypes.h"

#include <map>
#include <set>

namespace kovhost {
namespace {

// Answers type objects by name, creating each at its first lookup and keeping it in the state of
// the current host instance. Later lookups of that name find the stored object, so callers may
// compare types by pointer. A second set in the same state lists names whose lookup must fail.
class KnowledgeType : public Host<KovIType> {
  KOV_DECLARE_CLASS(KnowledgeType)
 public:
  explicit KnowledgeType(std::string name) : _name(std::move(name)) {}
  HRESULT Host_GetName(KovString& name) override {
    name = _name;
    return S_OK;
  }
  std::string Describe() const override { return "KovIType{" + _name + "}"; }

 private:
  std::string _name;
};
KOV_IMPLEMENT_CLASS(KnowledgeType, KovBaseUnknown)

struct KnowledgeTypes : InstanceState {
  std::map<std::string, KovVar<KnowledgeType>> types;
  std::set<std::string> unresolvable;
  void Shutdown() override { types.clear(); }
};

}  // namespace

// Without a current instance the call has no effect. A type already made stays in the map, so
// lifting the mark brings the same object back.
void MakeKnowledgeTypeUnresolvable(const std::string& name, bool unresolvable) {
  auto* instance = HostInstance::Current();
  if (!instance) return;
  auto& state = instance->State<KnowledgeTypes>();
  if (unresolvable)
    state.unresolvable.insert(name);
  else
    state.unresolvable.erase(name);
}

}  // namespace kovhost

KOV_HOST_STATICS_DEFINE(KovKnowledgeTypes)

HRESULT KovKnowledgeTypes::Host_FindTypeByName(const KovString& name, KovIType** type) {
  if (!type) return E_INVALIDARG;
  *type = nullptr;
  auto* instance = kovhost::HostInstance::Current();
  if (!instance) return E_FAIL;
  auto& state = instance->State<kovhost::KnowledgeTypes>();
  std::string key = name.CastToCharPtr();
  // Tested before the map is touched, because operator[] would add an empty slot for a refused
  // name.
  if (key.empty() || state.unresolvable.count(key)) return E_FAIL;
  auto& slot = state.types[key];
  if (!slot) {
    auto* made = new kovhost::KnowledgeType(key);
    if (!made) return E_OUTOFMEMORY;
    // The slot takes over the reference from new; the AddRef below adds the caller's own.
    slot.Attach(made);
  }
  *type = slot.Get();
  (*type)->AddRef();
  return S_OK;
}
