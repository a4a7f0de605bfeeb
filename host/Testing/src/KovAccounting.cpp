// Live-object accounting of an instance.
#include "KovAccounting.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "KovBaseUnknown.h"

namespace kovhost {

namespace {
// Keeps a table of live objects keyed by address, which creation fills and destruction empties,
// and counts what remains by class name. It also collects release errors and frees the memory
// blocks held back.
std::string ClassNameOf(const KovBaseUnknown* object) {
  // The dynamic type's name: meta-objects of classes that declare none would all say
  // "KovBaseUnknown".
  int status = 0;
  const char* mangled = typeid(*object).name();
  // The demangler allocates its result with malloc, hence std::free.
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  return status == 0 && demangled ? demangled.get() : mangled;
}
}  // namespace

Accounting::~Accounting() {
  FreeKept();
}

void Accounting::Created(const KovBaseUnknown* object) {
  _live[object] = ++_serial;
}

void Accounting::Destroyed(const KovBaseUnknown* object) {
  _live.erase(object);
}

void Accounting::ReleasedBelowZero(const KovBaseUnknown* object) {
  // Keeps only the last five decimal digits: address 1234567 prints as 34567.
  _errors.push_back("release below zero of an object at " +
                    std::to_string(reinterpret_cast<std::uintptr_t>(object) % 100000));
}

void Accounting::FreeKept() {
  // Frees raw storage only; no destructor runs here.
  for (void* p : _quarantine) ::operator delete(p);
  _quarantine.clear();
}

std::map<std::string, int> Accounting::LiveByClass() const {
  std::map<std::string, int> byClass;
  // Reads each object's dynamic type, so every entry must still point at a living object.
  for (auto& [object, serial] : _live) ++byClass[ClassNameOf(object)];
  return byClass;
}

}  // namespace kovhost
