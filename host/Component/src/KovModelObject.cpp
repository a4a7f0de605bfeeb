// Model objects and the hook by which their changes reach the transaction log.
#include "KovModelObject.h"

#include <algorithm>
#include <unordered_set>

#include "KovDescribe.h"
#include "KovInterfaceRegistry.h"
#include "KovModelKeys.h"
#include "KovVar.h"

// The default implementations of the display name and icon interfaces, bases of every model
// object.
#define KOV_BASE_HOST kovhost::Host<KovIAlias>
KOV_HOST_INTERFACE_BASE_DEFINE(KovIAlias)
#undef KOV_BASE_HOST
#define KOV_BASE_HOST kovhost::Host<KovIIcon>
KOV_HOST_INTERFACE_BASE_DEFINE(KovIIcon)
#undef KOV_BASE_HOST

namespace kovhost {

namespace {
// Not owned: whoever sets a log must set null before destroying it. While it is null, changes are
// carried out but not recorded.
ChangeLog* g_changeLog = nullptr;
}

ChangeLog::~ChangeLog() = default;
void SetChangeLog(ChangeLog* log) {
  g_changeLog = log;
}
ChangeLog* GetChangeLog() {
  return g_changeLog;
}
void RecordChange(ModelChange change) {
  if (g_changeLog) g_changeLog->Record(std::move(change));
}

std::string DescribeProperty(const PropertyValue& value) {
  return std::visit(
      [](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        // The exact type is compared, so a bool is not taken for a number. True and the number 1
        // both print as 1.
        if constexpr (std::is_same_v<T, bool>)
          return v ? "1" : "0";
        else if constexpr (std::is_same_v<T, long long>)
          return std::to_string(v);
        else if constexpr (std::is_same_v<T, double>)
          return Num(v);
        else
          return Quote(v);
      },
      value);
}

ModelObject::ModelObject(std::string kind, std::string name, std::string lateType)
    : _kind(std::move(kind)), _name(std::move(name)), _lateType(std::move(lateType)) {}

ModelObject::~ModelObject() {
  // The list is emptied first, so code run by a child's release finds no children here.
  auto children = std::move(_children);
  for (ModelObject* child : children) {
    // A child that someone else still holds lives on, and must not point to a destroyed owner.
    child->_owner = nullptr;
    child->Release();
  }
}

namespace {
// "PREFIX.N" with N a positive number as std::to_string writes it: its prefix and N.
bool SplitOrdinal(std::string_view name, std::string_view& prefix, long long& ordinal) {
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos || dot + 1 >= name.size()) return false;
  const std::string_view digits = name.substr(dot + 1);
  // Eighteen digits fit a long long without overflow. Refusing a leading zero rules out 0 and
  // spellings like "A.01"; "A.12" gives prefix "A" and 12.
  if (digits.size() > 18 || digits.front() == '0') return false;
  long long n = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return false;
    n = n * 10 + (c - '0');
  }
  prefix = name.substr(0, dot);
  ordinal = n;
  return true;
}
}  // namespace

// Keeps, for each prefix, how many children and grandchildren use a number. It is a count and not
// a flag, because two of them may bear the same name. Names without a number are ignored.
void ModelObject::CountName(const std::string& name, int delta) {
  std::string_view prefix;
  long long ordinal = 0;
  if (!SplitOrdinal(name, prefix, ordinal)) return;
  auto it = _ordinals.find(prefix);
  if (it == _ordinals.end()) {
    if (delta < 0) return;
    it = _ordinals.emplace(std::string(prefix), Ordinals{}).first;
  }
  Ordinals& ordinals = it->second;
  auto at = ordinals.used.try_emplace(ordinal, 0).first;
  at->second += delta;
  if (at->second > 0) return;
  ordinals.used.erase(at);
  // The freed number may be the lowest free one. With 1, 2 and 3 in use and the hint at 4, giving
  // up 2 brings the hint back to 2.
  ordinals.hint = std::min(ordinals.hint, ordinal);
}

// An object counts two levels down. A child that comes or goes therefore changes the counts here
// and at the owner, and brings its own children into the counts here.
void ModelObject::CountChild(const ModelObject* child, int delta) {
  CountName(child->_name, delta);
  if (_owner) _owner->CountName(child->_name, delta);
  for (const ModelObject* grandchild : child->_children) CountName(grandchild->_name, delta);
}

void ModelObject::CountRename(const std::string& before, const std::string& after) {
  // Its owner counts it as a child, the owner's owner as a grandchild.
  for (ModelObject* o : {_owner, _owner ? _owner->_owner : nullptr})
    if (o) {
      o->CountName(before, -1);
      o->CountName(after, +1);
    }
}

// Moves the hint past numbers in use: with 1, 2 and 4 taken and the hint at 1, it answers 3. The
// number is not reserved; the same one is answered until an object of that name is counted.
long long ModelObject::FirstFreeOrdinal(std::string_view prefix) {
  auto it = _ordinals.find(prefix);
  if (it == _ordinals.end()) return 1;
  Ordinals& ordinals = it->second;
  for (auto at = ordinals.used.find(ordinals.hint);
       at != ordinals.used.end() && at->first == ordinals.hint; ++at)
    ++ordinals.hint;
  return ordinals.hint;
}

void ModelObject::SetName(const std::string& name) {
  if (name == _name) return;
  // The undo and redo steps copy this handle, so the object lives as long as the log keeps the
  // change.
  KovVar<ModelObject> self(this);
  std::string before = _name;
  _name = name;
  CountRename(before, _name);
  Changed();
  RecordChange(
      {"rename", [self, before] { self->Rename(before); }, [self, name] { self->Rename(name); }});
}

// The undo and redo form of SetName: it does the same work but records nothing, or replaying a
// change would add another to the log.
void ModelObject::Rename(const std::string& name) {
  const std::string before = _name;
  _name = name;
  CountRename(before, _name);
  Changed();
}

void ModelObject::Attach(ModelObject* child, std::size_t at) {
  child->AddRef();
  child->_owner = this;
  CountChild(child, +1);
  // A place past the end appends: 3 in a list of two children becomes 2.
  _children.insert(_children.begin() + static_cast<std::ptrdiff_t>(std::min(at, _children.size())),
                   child);
  child->OwnerChanged(nullptr);
  Changed();
}

void ModelObject::Detach(ModelObject* child) {
  auto it = std::find(_children.begin(), _children.end(), child);
  if (it == _children.end()) return;
  _children.erase(it);
  CountChild(child, -1);
  child->_owner = nullptr;
  // Keeps the child alive past the release of the list's reference, which may be the last, so that
  // OwnerChanged still runs on a live object.
  KovVar<ModelObject> kept(child);
  child->Release();
  child->OwnerChanged(this);
  Changed();
}

// A property that did not exist before is erased and not set to an empty value, so GetProperty
// answers null again.
void ModelObject::Restore(const std::string& key, bool had, const PropertyValue& value) {
  if (had)
    _properties[key] = value;
  else
    _properties.erase(key);
  Changed();
}

void ModelObject::AddChild(ModelObject* child) {
  if (!child || child->_owner == this) return;
  // Moving a child between owners is thus recorded as two changes, the removal and then the
  // addition.
  if (child->_owner) child->_owner->RemoveChild(child);
  KovVar<ModelObject> self(this), kid(child);
  std::size_t at = _children.size();
  Attach(child, at);
  RecordChange({"add " + child->Name(), [self, kid] { self->Detach(kid); },
                [self, kid, at] { self->Attach(kid, at); }});
}

void ModelObject::RemoveChild(ModelObject* child) {
  auto it = std::find(_children.begin(), _children.end(), child);
  if (it == _children.end()) return;
  // Taken before the child leaves the list, so that undo puts it back in the same place among its
  // siblings.
  std::size_t at = static_cast<std::size_t>(it - _children.begin());
  // Holds the child through Detach; its name is still read for the record afterwards.
  KovVar<ModelObject> self(this), kid(child);
  Detach(child);
  RecordChange({"remove " + kid->Name(), [self, kid, at] { self->Attach(kid, at); },
                [self, kid] { self->Detach(kid); }});
}

ModelObject* ModelObject::FindChild(const std::string& name) const {
  for (ModelObject* child : _children)
    if (child->_name == name) return child;
  return nullptr;
}

// Looks at direct children alone, where FirstFreeOrdinal also respects grandchildren. Children
// "A.1" and "A.3" give "A.2" for the stem "A".
std::string ModelObject::FreeChildName(const std::string& stem) const {
  std::unordered_set<std::string_view> taken;
  for (const ModelObject* child : _children) taken.insert(child->_name);
  for (int n = 1;; ++n) {
    std::string name = stem + "." + std::to_string(n);
    if (!taken.contains(name)) return name;
  }
}

void ModelObject::SetProperty(const std::string& key, PropertyValue value) {
  auto it = _properties.find(key);
  bool had = it != _properties.end();
  // Setting an equal value is no change: nothing is notified or recorded.
  if (had && it->second == value) return;
  // Copied before the assignment below overwrites what the iterator points to.
  PropertyValue before = had ? it->second : PropertyValue{};
  _properties[key] = value;
  Changed();
  // An object that does not record still notifies through Changed.
  if (!RecordsChanges()) return;
  KovVar<ModelObject> self(this);
  RecordChange({"set " + key, [self, key, had, before] { self->Restore(key, had, before); },
                [self, key, value] { self->Restore(key, true, value); }});
}

void ModelObject::RemoveProperty(const std::string& key) {
  auto it = _properties.find(key);
  if (it == _properties.end()) return;
  // Copied for the undo step, because erasing invalidates the iterator.
  PropertyValue before = it->second;
  _properties.erase(it);
  Changed();
  if (!RecordsChanges()) return;
  KovVar<ModelObject> self(this);
  RecordChange({"remove " + key, [self, key, before] { self->Restore(key, true, before); },
                [self, key] { self->Restore(key, false, PropertyValue{}); }});
}

// Points into the object's own store, so the pointer must not be used after the property is
// removed.
const PropertyValue* ModelObject::GetProperty(std::string_view key) const {
  auto it = _properties.find(key);
  return it == _properties.end() ? nullptr : &it->second;
}

double ModelObject::Double(std::string_view key, double fallback) const {
  const double* value = Find<double>(key);
  return value ? *value : fallback;
}

long long ModelObject::Integer(std::string_view key, long long fallback) const {
  const long long* value = Find<long long>(key);
  return value ? *value : fallback;
}

std::string ModelObject::Text(std::string_view key, const std::string& fallback) const {
  const std::string* value = Find<std::string>(key);
  return value ? *value : fallback;
}

bool ModelObject::Bool(std::string_view key, bool fallback) const {
  const bool* value = Find<bool>(key);
  return value ? *value : fallback;
}

KovUnicodeString ModelObject::Host_GetAlias() {
  return KovUnicodeString(_name.c_str(), static_cast<int>(_name.size()));
}

// Goes through SetName, so a rename by this interface is counted and recorded like one made
// directly.
void ModelObject::Host_SetAlias(const KovUnicodeString& alias) {
  SetName(Utf8Of(alias));
}

HRESULT ModelObject::Host_GetIconName(KovString& icon) {
  icon = Text(keys::Icon).c_str();
  return S_OK;
}

HRESULT ModelObject::QueryInterface(const IID& iid, void** out) {
  if (!out) return E_INVALIDARG;
  *out = nullptr;
  if (!IsInterfaceRemoved(iid)) {
    HRESULT hr = QueryKindInterface(iid, out);
    // S_FALSE means the kind does not deal with this interface, and the general search follows.
    // Another result is final, a failure included.
    if (hr != S_FALSE) return hr;
  }
  return KovBaseUnknown::QueryInterface(iid, out);
}

HRESULT ModelObject::QueryKindInterface(const IID&, void** out) {
  if (out) *out = nullptr;
  return S_FALSE;
}

std::string ModelObject::Describe() const {
  return _name.empty() ? OrdinalName(this) : _name;
}

const char* ModelObject::GetLateType() const {
  return _lateType.empty() ? KovBaseUnknown::GetLateType() : _lateType.c_str();
}

bool ModelObject::AnswersKindInterface(const IID& iid) {
  if (IsInterfaceRemoved(iid)) return false;
  void* out = nullptr;
  // S_FALSE is a success code too, so the result is compared with S_OK itself.
  if (QueryKindInterface(iid, &out) != S_OK || !out) return false;
  // The answer is a pointer to that interface: released as the object it belongs to.
  const InterfaceInfo* info = FindInterface(iid);
  if (KovBaseUnknown* object = info && info->toObject ? info->toObject(out) : nullptr)
    object->Release();
  return true;
}

// Writes a space before each pair: a property "on" holding true gives " on=1", and an object
// without properties gives an empty text.
std::string ModelObject::DumpDetails() const {
  std::string out;
  for (auto& [key, value] : _properties) out += " " + key + "=" + DescribeProperty(value);
  return out;
}

}  // namespace kovhost
