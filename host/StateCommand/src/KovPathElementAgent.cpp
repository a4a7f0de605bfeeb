// Path-element agents: their types, values and no-selection cursor.
#include "KovPathElementAgent.h"

#include "KovHostInstance.h"
#include "KovHostInterface.h"
#include "PLMIRepresentationLoadMode.h"

// Keeps the element types an agent accepts, its current path and the list of paths behind it. The
// dispatcher asks Sees whether a path fits, tries it with SetCandidate and puts the old value back
// through RestoreValue if it is refused. PickableLength limits how deep into a path the type test
// may look. The pick details at the end are shared state, one set per process and one per host
// instance.
KOV_IMPLEMENT_CLASS(KovPathElementAgent, KovAcquisitionAgent)

KOV_HOST_METHODS_DEFINE(KovPathElementAgent)

KovPathElementAgent::KovPathElementAgent(const KovString& name, const KovString& typeName,
                                         KovDlgEngBehavior behaviour)
    : KovAcquisitionAgent(name, behaviour) {
  // A null type name leaves the type list empty, and Sees then refuses every path until a type is
  // added.
  if (!typeName.IsNull()) _types.emplace_back(typeName.CastToCharPtr());
}

KovPathElementAgent::~KovPathElementAgent() = default;

void KovPathElementAgent::Host_AddElementType(const char* typeName) {
  if (typeName && *typeName) _types.emplace_back(typeName);
}

void KovPathElementAgent::Host_AddElementType(const IID& iid) {
  const kovhost::InterfaceInfo* info = kovhost::FindInterface(iid);
  // An interface the host does not know adds no type, and the caller is not told.
  if (info) _types.emplace_back(info->name);
}

KovPathElement* KovPathElementAgent::Host_GetValue() const {
  return _value.Get();
}

KovBaseUnknown* KovPathElementAgent::Host_GetElementValue() const {
  if (!_value) return nullptr;
  // Searches from the leaf up, so the deepest fitting element wins: if elements 0 and 1 of three
  // fit, element 1 is returned. The leaf is the answer when none fits.
  for (int i = _value->GetSize() - 1; i >= 0; --i)
    for (auto& type : _types)
      if (kovhost::ElementIsOfType((*_value)[i], type.c_str())) return (*_value)[i];
  return _value->GetLeaf();
}

// The returned set can be edited by the caller, and the edit is taken in at the next call. If A,
// B, C were handed out and B has been removed since, B leaves the agent's list, and if B was the
// value, A takes its place. The set is then refilled from the list.
KovSO* KovPathElementAgent::Host_GetListOfValues() {
  if (!_listSO) _listSO.Attach(new KovSO());
  if (!_listSO) return nullptr;
  {
    kovhost::CallScope scope;
    // Only while the values are still those handed out (a new pick or an undo replaces them).
    bool same = _handedOut.size() == _list.size();
    for (std::size_t i = 0; same && i < _list.size(); ++i)
      same = _handedOut[i].Get() == _list[i].Get();
    // When the list has changed since, gaps in the old set say nothing about the new values, so no
    // removals are read from it.
    if (!same) _handedOut.clear();
    for (auto& path : _handedOut) {
      if (_listSO->IsInSO(path.Get())) continue;
      std::erase_if(_list, [&](const KovPathElement_var& p) { return p.Get() == path.Get(); });
      if (_value.Get() == path.Get()) _value = _list.empty() ? nullptr : _list.front();
    }
    _listSO->Empty();
    for (auto& path : _list) _listSO->AddElement(path.Get());
    // Remembers what was handed out, for the comparison at the next call.
    _handedOut = _list;
  }
  return _listSO.Get();
}

void KovPathElementAgent::Host_SetValue(KovPathElement* path) {
  _value = path;
  _list.clear();
  if (path) _list.emplace_back(path);
}

void KovPathElementAgent::Host_ResetValue() {
  _valuation = ArmedState;
  _value = nullptr;
  _list.clear();
}

// Null is stored as 1, so that asking for no cursor stays distinct from the null that
// Host_ResetNoSelectionCursor stores.
void KovPathElementAgent::Host_SetNoSelectionCursor(void* cursor) {
  _cursor = cursor ? cursor : reinterpret_cast<void*>(1);
}

void KovPathElementAgent::Host_ResetNoSelectionCursor() {
  _cursor = nullptr;
}

bool KovPathElementAgent::Sees(const KovPathElement* path, int pickable) const {
  if (!path) return false;
  // Elements from index pickable on are ignored: with four elements and a limit of 2, only 0 and 1
  // are tested.
  for (int i = 0; i < path->GetSize() && i < pickable; ++i)
    for (auto& type : _types)
      if (kovhost::ElementIsOfType((*path)[i], type.c_str())) return true;
  return false;
}

namespace kovhost {

namespace {
PickDetails& PickDetailsNow() {
  static PickDetails details;
  return details;
}
}  // namespace

const PickDetails& CurrentPickDetails() {
  return PickDetailsNow();
}

void SetCurrentPickDetails(const PickDetails& details) {
  PickDetailsNow() = details;
}

namespace {
struct LatestPickState : InstanceState {
  PickDetails details;
  // Drops the details at shutdown, so that whatever they refer to is not held beyond the instance.
  void Shutdown() override { details = PickDetails(); }
};
}  // namespace

const PickDetails& LatestPickDetails() {
  static const PickDetails none;
  HostInstance* instance = HostInstance::Current();
  // A closing instance is treated like none, so its state is not created or filled again after
  // Shutdown; readers get the empty details.
  if (!instance || instance->IsClosing()) return none;
  return instance->State<LatestPickState>().details;
}

void SetLatestPickDetails(const PickDetails& details) {
  HostInstance* instance = HostInstance::Current();
  if (!instance || instance->IsClosing()) return;
  instance->State<LatestPickState>().details = details;
}

int PickableLength(const KovPathElement* path) {
  if (!path) return 0;
  for (int i = 0; i < path->GetSize(); ++i) {
    // A representation loaded for visualisation only shows itself: what lies below it (its
    // geometry) cannot be picked until it is switched to a design mode.
    PLMIRepresentationLoadMode_var loadMode((*path)[i]);
    int mode = 0;
    // The visualised element itself still counts, hence i + 1: if it stands at index 1, the length
    // is 2. A failed mode query leaves the element open.
    if (!!loadMode && SUCCEEDED(loadMode->GetLoadMode(mode)) && mode == VisualisationLoadMode)
      return i + 1;
  }
  return path->GetSize();
}

}  // namespace kovhost

kovhost::AgentValue KovPathElementAgent::SaveValue() const {
  kovhost::AgentValue value = KovAcquisitionAgent::SaveValue();
  value.path = _value;
  value.list = _list;
  return value;
}

void KovPathElementAgent::RestoreValue(const kovhost::AgentValue& value) {
  KovAcquisitionAgent::RestoreValue(value);
  _value = value.path;
  _list = value.list;
}

void KovPathElementAgent::SetCandidate(KovPathElement* path) {
  _value = path;
  _list.clear();
  if (path) _list.emplace_back(path);
}

void KovPathElementAgent::SetCandidates(const std::vector<KovPathElement_var>& paths) {
  _list = paths;
  // The first path becomes the single value, and an empty list clears it, so value and list stay
  // in step.
  _value = paths.empty() ? nullptr : paths.front();
}
