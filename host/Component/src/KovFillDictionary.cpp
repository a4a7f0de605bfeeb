// The class dictionary and the interface registry: process-wide, filled at load, never emptied.
#include "KovFillDictionary.h"

#include <cstring>
#include <deque>
#include <map>
#include <set>

#include "KovDictionaryUses.h"
#include "KovHostInterface.h"

namespace {

// Created on first use, so registrations run by static initialisers work in whatever order they
// come. Adding an entry may move the others: a pointer from one of the Find functions holds until
// the next registration.
std::vector<kovhost::DictionaryEntry>& Entries() {
  static auto* entries = new std::vector<kovhost::DictionaryEntry>;
  return *entries;
}

struct InterfaceTables {
  // A deque, because adding at its end leaves earlier elements in place. byName and the callers of
  // RegisterInterface keep pointers to them.
  std::deque<kovhost::InterfaceInfo> infos;
  std::map<std::string, kovhost::InterfaceInfo*, std::less<>> byName;  // found by a plain name
};

InterfaceTables& Interfaces() {
  static auto* tables = new InterfaceTables;
  return *tables;
}

}  // namespace

// Does not look for an earlier entry of the same name. FindCommandEntry searches from the front,
// so the first registration wins.
KovFillDictionary::KovFillDictionary(const char* className, KovCommandFactory factory,
                                     KovFactoryArgument argument) {
  kovhost::DictionaryEntry entry;
  entry.kind = kovhost::DictionaryEntry::Command;
  entry.name = className ? className : "";
  entry.factory = factory;
  entry.argument = argument;
  Entries().push_back(entry);
}

KovFillDictionary::KovFillDictionary(const KovMetaClass* classMeta,
                                     const KovMetaClass* interfaceMeta, KovInterfaceCreator creator,
                                     void* reserved, int flag) {
  kovhost::DictionaryEntry entry;
  entry.kind = kovhost::DictionaryEntry::Interface;
  entry.reserved = reserved;
  entry.flag = flag;
  // The name DictionaryEntryUses is asked with, such as "A/B" for class A and interface B. A null
  // meta-object shows as "?".
  entry.name = std::string(classMeta ? classMeta->GetClassName() : "?") + "/" +
               (interfaceMeta ? interfaceMeta->GetClassName() : "?");
  entry.classMeta = classMeta;
  entry.interfaceMeta = interfaceMeta;
  entry.creator = creator;
  Entries().push_back(entry);
}

// The constant result lets the initialiser of a static variable make the call.
int KovFillDictionary::RegisterFunctionCreation(const char* name, KovNamedCreator creator) {
  kovhost::DictionaryEntry entry;
  entry.kind = kovhost::DictionaryEntry::NamedCreator;
  entry.name = name ? name : "";
  entry.namedCreator = creator;
  Entries().push_back(entry);
  return 1;
}

namespace kovhost {

const std::vector<DictionaryEntry>& DictionaryEntries() {
  return Entries();
}

const DictionaryEntry* FindCommandEntry(const char* className) {
  if (!className) return nullptr;
  for (auto& e : Entries())
    if (e.kind == DictionaryEntry::Command && e.name == className) return &e;
  return nullptr;
}

KovCommandFactory FindCommandFactory(const char* className) {
  const DictionaryEntry* entry = FindCommandEntry(className);
  return entry ? entry->factory : nullptr;
}

const char* DescribeFactoryArgument(KovFactoryArgument argument) {
  switch (argument) {
    case KovFactoryArgument::Text:
      return "a text";
    case KovFactoryArgument::Int:
      return "a number";
    case KovFactoryArgument::Path:
      return "a path";
    case KovFactoryArgument::Object:
      return "an object";
  }
  // Reached by a value outside the enumeration. There is no default case above, so a compiler can
  // warn when a new kind lacks its text.
  return "an argument";
}

// Matches this exact class. Entries of a base are found because QueryInterface calls again for
// each class up the chain.
const DictionaryEntry* FindInterfaceEntry(const KovMetaClass* classMeta, const IID& iid) {
  for (auto& e : Entries()) {
    if (e.kind != DictionaryEntry::Interface || e.classMeta != classMeta || !e.interfaceMeta)
      continue;
    // Read at each search and not stored in the entry, so a class may be registered before its
    // interface has received its identifier.
    const IID* entryIID = e.interfaceMeta->GetIID();
    if (entryIID && *entryIID == iid) return &e;
  }
  return nullptr;
}

KovInterfaceCreator FindInterfaceCreator(const KovMetaClass* classMeta, const IID& iid) {
  const DictionaryEntry* entry = FindInterfaceEntry(classMeta, iid);
  return entry ? entry->creator : nullptr;
}

KovNamedCreator FindNamedCreator(const char* name) {
  if (!name) return nullptr;
  for (auto& e : Entries())
    if (e.kind == DictionaryEntry::NamedCreator && e.name == name) {
      // Asked for by name only to make a component: the asking is its use.
      ++e.uses;
      return e.namedCreator;
    }
  return nullptr;
}

// The counter can be changed through a const entry, as the searches hand out read access alone.
void NoteInterfaceEntryUse(const DictionaryEntry& entry) {
  ++entry.uses;
}

// Adds up entries that share a name: two with 2 and 3 uses give 5. Command entries are left out,
// since their factories are not counted.
long DictionaryEntryUses(const std::string& name) {
  long uses = 0;
  for (const auto& e : Entries())
    if (e.kind != DictionaryEntry::Command && e.name == name) uses += e.uses;
  return uses;
}

KovBaseUnknown* CreateByName(const char* className, void* argument) {
  KovCommandFactory factory = FindCommandFactory(className);
  if (!factory) return nullptr;
  // Sets the call depth to zero while the factory runs, so host calls it makes count as outermost.
  // The depth is put back on return, also when the factory throws.
  IntoLibrary into;
  return factory(argument);
}

namespace {
std::set<std::string>& OperationKeys() {
  static auto* keys = new std::set<std::string>;
  return *keys;
}
}  // namespace

// Splits at commas and stores each piece behind the owner's name. Owner "X" with "a,,b" gives
// "X::a" and "X::b": empty pieces are skipped, and spaces are kept as part of the name.
bool RegisterOperationKeys(const char* owner, const char* operations) {
  if (!owner || !operations) return false;
  std::string list = operations;
  for (std::size_t from = 0; from < list.size();) {
    std::size_t comma = list.find(',', from);
    // The last piece has no comma after it. Taking the end of the list instead also moves the
    // start past the end, which stops the loop.
    if (comma == std::string::npos) comma = list.size();
    if (comma > from)
      OperationKeys().insert(std::string(owner) + "::" + list.substr(from, comma - from));
    from = comma + 1;
  }
  return true;
}

bool IsOperationKey(const std::string& key) {
  return OperationKeys().count(key) != 0;
}

const InterfaceInfo* RegisterInterface(const char* name, const IID& iid,
                                       void* (*cast)(KovBaseUnknown*), const KovMetaClass* base,
                                       const std::type_info* type,
                                       KovBaseUnknown* (*toObject)(void*), const char* operations) {
  // Each loaded object registers the interfaces it sees once: all but the first find it here.
  auto& tables = Interfaces();
  auto it = tables.byName.find(name);
  // The first registration decides: a later one's identifier, cast and operations are ignored.
  if (it != tables.byName.end()) return it->second;
  RegisterOperationKeys(name, operations);
  KovMetaClass* meta =
      fct_RetrieveMetaObject(name, KovMetaClass::InterfaceKind, base, "KovNull", "KovHost", 0);
  // FindInterfaceEntry compares this identifier; without it no class entry for the interface would
  // match.
  meta->SetIID(iid);
  tables.infos.push_back(InterfaceInfo{name, iid, cast, meta, type, toObject});
  tables.byName[name] = &tables.infos.back();
  return &tables.infos.back();
}

const InterfaceInfo* FindInterface(const IID& iid) {
  for (auto& info : Interfaces().infos)
    if (info.iid == iid) return &info;
  return nullptr;
}

// Compares the types by value and not by address, because separately loaded modules may each hold
// their own type_info for one type.
const InterfaceInfo* FindInterfaceByType(const std::type_info& type) {
  for (auto& info : Interfaces().infos)
    if (info.type && *info.type == type) return &info;
  return nullptr;
}

const InterfaceInfo* FindInterfaceByName(const char* name) {
  auto it = Interfaces().byName.find(name ? name : "");
  return it == Interfaces().byName.end() ? nullptr : it->second;
}

}  // namespace kovhost
