// Scripted answers and the other scripts of an instance.
#include "KovScript.h"

#include <stdexcept>

#include "KovBaseUnknown.h"
#include "KovInterfaceRegistry.h"

namespace kovhost {

// Keeps what a test has scripted for the host: answers to operations, missing components, removed
// interfaces, failing allocations and environment variables. Answer stores an entry and returns a
// builder that refines it, and Take later hands the matching entry to the operation being run. On
// narrows an entry to one object, compared by identity so that any of its interfaces matches; a
// null receiver opens it to all.
Script::Builder& Script::Builder::On(const KovBaseUnknown* receiver) {
  _answer.receiver = receiver ? static_cast<const void*>(receiver->IdentityObject()) : nullptr;
  return *this;
}

// An unknown key throws before anything is stored, so a misspelt operation fails at once. The
// builder is made on the stored entry, since the local one has been moved from.
Script::Builder Script::Answer(const std::string& key) {
  if (!IsOperationKey(key))
    throw std::invalid_argument("Script::Answer: no host operation is named \"" + key + "\"");
  ScriptedAnswer answer;
  answer.key = key;
  _answers.push_back(std::move(answer));
  return Builder(_answers.back());
}

const ScriptedAnswer* Script::Take(const KovBaseUnknown* receiver, const char* iface,
                                   const char* op) {
  if (_answers.empty()) return nullptr;
  std::string key = std::string(iface) + "::" + op;
  const void* identity = receiver ? static_cast<const void*>(receiver->IdentityObject()) : nullptr;
  // Newest entries win, and a spent one (times 0) uncovers the older: with a later answer limited
  // to one use, the first call gets it and the second falls back. A negative count never runs out.
  for (auto it = _answers.rbegin(); it != _answers.rend(); ++it) {
    if (it->key != key || it->times == 0) continue;
    if (it->receiver && it->receiver != identity) continue;
    if (it->times > 0) --it->times;
    ++it->used;
    return &*it;
  }
  return nullptr;
}

void Script::ClearAnswers(const std::string& key) {
  // Entries are disabled, not erased, so pointers handed out by Take are not invalidated here, and
  // UnusedAnswers does not report them.
  for (auto& a : _answers)
    if (a.key == key) {
      a.times = 0;
      a.optional = true;
    }
}

std::vector<std::string> Script::UnusedAnswers() const {
  std::vector<std::string> unused;
  for (auto& a : _answers)
    if (a.used == 0 && !a.optional) unused.push_back(a.key);
  return unused;
}

void Script::MakeComponentMissing(ComponentFamily family, int number, bool missing) {
  auto key = std::make_pair(static_cast<int>(family), number);
  if (missing)
    _missingComponents.insert(key);
  else
    _missingComponents.erase(key);
}

bool Script::IsComponentMissing(ComponentFamily family, int number) const {
  return _missingComponents.count({static_cast<int>(family), number}) != 0;
}

void Script::MakeNamedComponentMissing(const std::string& name, bool missing) {
  if (missing)
    _missingNamed.insert(name);
  else
    _missingNamed.erase(name);
}

bool Script::IsNamedComponentMissing(const std::string& name) const {
  return _missingNamed.count(name) != 0;
}

void Script::RemoveInterface(KovBaseUnknown* object, const IID& iid) {
  // Works on the identity object, so it makes no difference which part of a composite object is
  // passed in.
  if (object) RemoveInterfaceOf(const_cast<KovBaseUnknown*>(object->IdentityObject()), iid, true);
}

void Script::RestoreInterface(KovBaseUnknown* object, const IID& iid) {
  if (object) RemoveInterfaceOf(const_cast<KovBaseUnknown*>(object->IdentityObject()), iid, false);
}

void Script::FailNextAllocation(const std::string& className, int count) {
  // Counts add up: calls with 1 and 2 make the next three allocations of the class fail.
  _failingAllocations[className] += count;
}

bool Script::ConsumeAllocationFailure(const char* className) {
  if (_failingAllocations.empty() || !className) return false;
  auto it = _failingAllocations.find(className);
  if (it == _failingAllocations.end() || it->second <= 0) return false;
  --it->second;
  return true;
}

void Script::SetEnv(const std::string& name, const std::string& value) {
  _env[name] = value;
}
void Script::UnsetEnv(const std::string& name) {
  _env.erase(name);
}

const char* Script::GetEnv(const std::string& name) const {
  auto it = _env.find(name);
  // Null means unset, unlike a variable set to an empty string. The pointer is into the stored
  // value, so it must not be kept across a SetEnv or UnsetEnv of that name.
  return it == _env.end() ? nullptr : it->second.c_str();
}

}  // namespace kovhost
