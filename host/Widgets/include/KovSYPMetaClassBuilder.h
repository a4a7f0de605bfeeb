// The introspection of declarative widgets: what a style sheet may bind. For each widget class a
// meta-class builder is registered in the class dictionary under the class name followed by
// "SYPMetaClassBuilder"; made on the first need of the class, it declares the class, its base and
// factory, its properties (a value type, how it is shown, a getter and a setter unless read only),
// its events and its event handlers. The declaration is kept for the process, like a meta-object.
// The toolkit (and tests, as a style sheet would) then makes objects and reads and writes their
// properties and runs their handlers by name.
#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "KovBaseUnknown.h"
#include "KovHostExport.h"
#include "KovSYPEvent.h"
#include "KovUnicodeString.h"

// A property value: none, an integer ("int", also shown as "bool") or a text
// ("KovUnicodeString").
using KovSYPValue = std::variant<std::monostate, int, KovUnicodeString>;

class KOVHOST_API KovSYPMetaClass {
 public:
  using Factory = std::function<KovBaseUnknown*()>;
  using Getter = std::function<KovSYPValue(KovBaseUnknown*)>;
  using Setter = std::function<void(KovBaseUnknown*, const KovSYPValue&)>;
  using Handler = std::function<void(KovBaseUnknown*, KovSYPEventArgs*)>;
  using EventGetter = std::function<KovSYPEvent*()>;

  struct Property {
    std::string name;
    std::string valueType;  // "int", "KovUnicodeString"
    std::string shownType;  // "bool", or empty: shown as its value type
    Getter get;
    Setter set;  // empty for a read-only property
    bool ReadOnly() const { return !set; }
  };
  struct Event {
    std::string name;
    std::string argumentsClass;
    EventGetter get;
  };
  struct EventHandler {
    std::string name;
    std::string argumentsClass;
    Handler run;
  };

  // ---- what a builder declares -------------------------------------------------------------
  void DeclareClass(const char* className, const char* baseClassName, Factory factory);
  void AddProperty(const char* name, const char* valueType, const char* shownType, Getter get,
                   Setter set = {});
  void AddEvent(const char* name, const char* argumentsClass, EventGetter get);
  void AddEventHandler(const char* name, const char* argumentsClass, Handler run);

  // Getters, setters and handlers bound to member functions of the class.
  template <class T, class R>
  static Getter Get(R (T::*get)()) {
    return [get](KovBaseUnknown* object) -> KovSYPValue {
      T* self = dynamic_cast<T*>(object);
      if (!self) return {};
      if constexpr (std::is_same_v<std::decay_t<R>, KovUnicodeString>)
        return KovSYPValue(std::in_place_type<KovUnicodeString>, (self->*get)());
      else
        return KovSYPValue(std::in_place_type<int>, static_cast<int>((self->*get)()));
    };
  }
  template <class T, class V>
  static Setter Set(void (T::*set)(V)) {
    return [set](KovBaseUnknown* object, const KovSYPValue& value) {
      T* self = dynamic_cast<T*>(object);
      if (!self) return;
      using U = std::decay_t<V>;
      if constexpr (std::is_same_v<U, KovUnicodeString>) {
        if (auto* text = std::get_if<KovUnicodeString>(&value)) (self->*set)(*text);
      } else if (auto* number = std::get_if<int>(&value)) {
        (self->*set)(static_cast<U>(*number));
      }
    };
  }
  template <class T>
  static Handler Handle(void (T::*run)(KovSYPEventArgs*)) {
    return [run](KovBaseUnknown* object, KovSYPEventArgs* args) {
      if (T* self = dynamic_cast<T*>(object)) (self->*run)(args);
    };
  }

  // ---- what the toolkit reads and calls ---------------------------------------------------------
  const std::string& GetClassName() const { return _className; }
  const std::string& GetBaseClassName() const { return _baseClassName; }
  const std::vector<Property>& GetProperties() const { return _properties; }
  const std::vector<Event>& GetEvents() const { return _events; }
  const std::vector<EventHandler>& GetEventHandlers() const { return _handlers; }
  const Property* FindProperty(const std::string& name) const;

  // A new object of the class from its factory (one reference for the caller), or null.
  KovBaseUnknown* CreateInstance() const;
  // False when the class declares no such property (or, to set, it is read only).
  bool GetPropertyValue(KovBaseUnknown* object, const std::string& name, KovSYPValue& value) const;
  bool SetPropertyValue(KovBaseUnknown* object, const std::string& name,
                        const KovSYPValue& value) const;
  // False when the class declares no such handler.
  bool RunEventHandler(KovBaseUnknown* object, const std::string& name,
                       KovSYPEventArgs* args) const;
  // The declared event, or null.
  KovSYPEvent* GetEvent(const std::string& name) const;

 private:
  std::string _className;
  std::string _baseClassName;
  Factory _factory;
  std::vector<Property> _properties;
  std::vector<Event> _events;
  std::vector<EventHandler> _handlers;
};

// The builder a dictionary entry "<Class>SYPMetaClassBuilder" creates.
class KOVHOST_API KovSYPMetaClassBuilder : public virtual KovBaseUnknown {
  KOV_DECLARE_CLASS(KovSYPMetaClassBuilder)
 public:
  KovSYPMetaClassBuilder();
  ~KovSYPMetaClassBuilder() override;
  virtual void BuildMetaClass(KovSYPMetaClass& meta) = 0;
};

namespace kovhost {
// The declaration of a widget class, its builder run on the first request; null when the class
// dictionary has no builder for it, or what the entry makes is no builder.
KOVHOST_API const KovSYPMetaClass* FindSypMetaClass(const std::string& className);
}  // namespace kovhost
