// Introspection of declarative widgets: the declarations builders make, kept for the process,
// and the calls into the library they bind.
#include "KovSYPMetaClassBuilder.h"

#include <map>
#include <memory>

#include "KovFillDictionary.h"
#include "KovHostInterface.h"

// Keeps, for a class of declarative widget, tables that map names to functions: properties to
// getters and setters, events to getters, handlers to the code they run. FindSypMetaClass fills a
// table through the class's builder when the class is first asked for and keeps it for the
// process. Widgets then read, set and raise by name, and a name that is not declared gives false
// or null rather than an error.
KOV_IMPLEMENT_CLASS(KovSYPMetaClassBuilder, KovBaseUnknown)

KovSYPMetaClassBuilder::KovSYPMetaClassBuilder() = default;
KovSYPMetaClassBuilder::~KovSYPMetaClassBuilder() = default;

void KovSYPMetaClass::DeclareClass(const char* className, const char* baseClassName,
                                   Factory factory) {
  _className = className ? className : "";
  _baseClassName = baseClassName ? baseClassName : "";
  _factory = std::move(factory);
}

void KovSYPMetaClass::AddProperty(const char* name, const char* valueType, const char* shownType,
                                  Getter get, Setter set) {
  _properties.push_back({name ? name : "", valueType ? valueType : "", shownType ? shownType : "",
                         std::move(get), std::move(set)});
}

void KovSYPMetaClass::AddEvent(const char* name, const char* argumentsClass, EventGetter get) {
  _events.push_back({name ? name : "", argumentsClass ? argumentsClass : "", std::move(get)});
}

void KovSYPMetaClass::AddEventHandler(const char* name, const char* argumentsClass, Handler run) {
  _handlers.push_back({name ? name : "", argumentsClass ? argumentsClass : "", std::move(run)});
}

const KovSYPMetaClass::Property* KovSYPMetaClass::FindProperty(const std::string& name) const {
  for (const Property& property : _properties)
    if (property.name == name) return &property;
  return nullptr;
}

KovBaseUnknown* KovSYPMetaClass::CreateInstance() const {
  if (!_factory) return nullptr;
  kovhost::IntoLibrary into;
  return _factory();
}

bool KovSYPMetaClass::GetPropertyValue(KovBaseUnknown* object, const std::string& name,
                                       KovSYPValue& value) const {
  // FindProperty stops at the first entry of that name, so a property declared without a getter
  // answers false here and leaves value untouched.
  const Property* property = FindProperty(name);
  if (!property || !property->get) return false;
  kovhost::IntoLibrary into;
  value = property->get(object);
  return true;
}

bool KovSYPMetaClass::SetPropertyValue(KovBaseUnknown* object, const std::string& name,
                                       const KovSYPValue& value) const {
  const Property* property = FindProperty(name);
  // False also covers a read-only property; the setter's own outcome is not reported, so true
  // means that it was called.
  if (!property || property->ReadOnly()) return false;
  kovhost::IntoLibrary into;
  property->set(object, value);
  return true;
}

bool KovSYPMetaClass::RunEventHandler(KovBaseUnknown* object, const std::string& name,
                                      KovSYPEventArgs* args) const {
  for (const EventHandler& handler : _handlers) {
    // An entry without a function is passed over and the search goes on, so a later entry of the
    // same name can still run.
    if (handler.name != name || !handler.run) continue;
    kovhost::IntoLibrary into;
    handler.run(object, args);
    return true;
  }
  return false;
}

KovSYPEvent* KovSYPMetaClass::GetEvent(const std::string& name) const {
  for (const Event& event : _events) {
    if (event.name != name || !event.get) continue;
    kovhost::IntoLibrary into;
    return event.get();
  }
  return nullptr;
}

namespace kovhost {

const KovSYPMetaClass* FindSypMetaClass(const std::string& className) {
  static std::map<std::string, std::unique_ptr<KovSYPMetaClass>> declared;
  // Only successful builds are stored, so a class without a builder is looked up again at every
  // call.
  if (auto it = declared.find(className); it != declared.end()) return it->second.get();
  KovBaseUnknown* created = nullptr;
  {
    IntoLibrary into;
    // The builder is found by its name: for "KovVidCtl" the class created is
    // "KovVidCtlSYPMetaClassBuilder".
    created = CreateByName((className + "SYPMetaClassBuilder").c_str(), nullptr);
  }
  KovBaseUnknown_var held;
  // Attach takes over the reference that came with the creation, so the builder is released on
  // each way out, also when the cast below fails.
  held.Attach(created);
  auto* builder = dynamic_cast<KovSYPMetaClassBuilder*>(created);
  if (!builder) return nullptr;
  auto meta = std::make_unique<KovSYPMetaClass>();
  {
    IntoLibrary into;
    builder->BuildMetaClass(*meta);
  }
  // The map owns the meta-class by pointer, so the address stays good as other classes are added.
  return (declared[className] = std::move(meta)).get();
}

}  // namespace kovhost
