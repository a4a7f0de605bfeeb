// The shared base of the stand-in's model objects: kind, name, owner, children and a property
// map. Every change goes through one setter that records how to revert it in the host's
// transaction log, and the model dump prints what is here.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "KovBaseUnknown.h"
#include "KovHostExport.h"
#include "KovIAlias.h"
#include "KovIIcon.h"

namespace kovhost {

class Annotation;

using PropertyValue = std::variant<bool, long long, double, std::string>;
KOVHOST_API std::string DescribeProperty(const PropertyValue& value);

// One reversible change of the model.
struct KOVHOST_API ModelChange {
  std::string what;
  std::function<void()> undo;
  std::function<void()> redo;
};

// Where model changes go: the transaction log installs itself here.
class KOVHOST_API ChangeLog {
 public:
  virtual ~ChangeLog();
  virtual void Record(ModelChange change) = 0;
};
KOVHOST_API void SetChangeLog(ChangeLog* log);
KOVHOST_API ChangeLog* GetChangeLog();
// Records a change that has just been applied (nothing happens without a log).
KOVHOST_API void RecordChange(ModelChange change);

// Every model object has a display name (KovIAlias: its name) and an icon (KovIIcon).
class KOVHOST_API ModelObject : public virtual KovBaseUnknown,
                                public Host<KovIAlias>,
                                public Host<KovIIcon> {
 public:
  ModelObject(std::string kind, std::string name, std::string lateType = "");
  ~ModelObject() override;
  // The object's class meta-object (not one of its interfaces').
  using KovBaseUnknown::MetaObject;

  const std::string& Kind() const { return _kind; }
  const std::string& Name() const { return _name; }
  void SetName(const std::string& name);
  ModelObject* Owner() const { return _owner; }
  const std::vector<ModelObject*>& Children() const { return _children; }
  // The owner holds a reference on each child. Both are recorded changes.
  void AddChild(ModelObject* child);
  void RemoveChild(ModelObject* child);
  ModelObject* FindChild(const std::string& name) const;
  // The first "STEM.N" from 1 that names none of its children (their names gathered once, so a
  // search among many children is not one walk per number tried).
  std::string FreeChildName(const std::string& stem) const;
  // The first N from 1 for which "PREFIX.N" (N as std::to_string writes it) names none of its
  // children and none of their children: how the stand-in finds a free name without walking
  // them (each object counts the ordinal names two levels down as they come and go).
  long long FirstFreeOrdinal(std::string_view prefix);

  // Properties are keyed by the names of KovModelKeys.h, which the dump prints. Every change goes
  // through SetProperty and RemoveProperty, which record it.
  void SetProperty(const std::string& key, PropertyValue value);
  void RemoveProperty(const std::string& key);
  const PropertyValue* GetProperty(std::string_view key) const;
  const std::map<std::string, PropertyValue, std::less<>>& Properties() const {
    return _properties;
  }

  // Typed reads: the value when the property is there and of that type, else null or the
  // fallback. A property of another type reads as absent.
  bool Has(std::string_view key) const { return GetProperty(key) != nullptr; }
  template <class T>
  const T* Find(std::string_view key) const {
    const PropertyValue* value = GetProperty(key);
    return value ? std::get_if<T>(value) : nullptr;
  }
  double Double(std::string_view key, double fallback = 0.0) const;
  long long Integer(std::string_view key, long long fallback = 0) const;
  std::string Text(std::string_view key, const std::string& fallback = {}) const;
  bool Bool(std::string_view key, bool fallback = false) const;

  // The display name is the name; a new one renames the object.
  KovUnicodeString Host_GetAlias() override;
  void Host_SetAlias(const KovUnicodeString& alias) override;
  HRESULT Host_GetIconName(KovString& icon) override;

  // What the object places, for an instance of a product: paths through it go on into that
  // object's children, as if it were in the path. Null for every other object.
  virtual ModelObject* PlacedObject() const { return nullptr; }
  // What the object shows in 2D, for an annotation: its drafting representation, whose 2D
  // annotation and markupable interfaces a path's search and an agent's type find on the
  // annotation. Null for every other.
  virtual ModelObject* Representation2D() const { return nullptr; }
  // The object as an annotation, null for every other: the model's walks ask it of each object
  // they pass, which a cast to a class of many bases makes costly in a large part.
  virtual Annotation* AsAnnotation() { return nullptr; }

  // A model object whose implementation is gone answers IsNull.
  void SetImplementationGone(bool gone) { _gone = gone; }
  int IsNull() const override { return _gone ? 1 : 0; }

  // The interfaces of its kind (QueryKindInterface) before the generic answer (its class's, its
  // TIE and BOA entries, its late type's extensions); an interface a script took away is refused.
  HRESULT QueryInterface(const IID& iid, void** out) override;
  // Whether its kind gives it the interface (QueryKindInterface answers it and no script took it
  // away): how a path's search, which asks before it queries, finds what a kind adds.
  bool AnswersKindInterface(const IID& iid);

  const char* GetObjectName() const override { return _name.empty() ? nullptr : _name.c_str(); }
  std::string Describe() const override;
  const char* GetLateType() const override;
  // What the dump prints after the kind and name (the properties by default).
  virtual std::string DumpDetails() const;

 protected:
  // After the object's own state changed: a property, its name or its children (also when undo
  // or redo replays the change). Nothing by default.
  virtual void Changed() {}
  // After the object got an owner or lost it (`previous` is the owner it had; also under undo
  // and redo). Nothing by default.
  virtual void OwnerChanged(ModelObject* previous) { (void)previous; }
  // Whether changes of the object are changes of the model, which the transaction log records
  // (always, by default; an object that is a detached copy of model data says no).
  virtual bool RecordsChanges() const { return true; }
  // What the object answers because of its kind, beyond what its class implements: S_OK with
  // the interface (and a reference) in *out; E_NOINTERFACE when the interface is one that kinds
  // decide and this object's kind has not; S_FALSE to leave it to the generic answer (always, by
  // default).
  virtual HRESULT QueryKindInterface(const IID& iid, void** out);

 private:
  void Attach(ModelObject* child, std::size_t at);
  void Detach(ModelObject* child);
  // What undo and redo put back.
  void Rename(const std::string& name);
  void Restore(const std::string& key, bool had, const PropertyValue& value);
  // A name of its children or grandchildren came (+1) or went (-1); a child with its own
  // children came or went; its name changed under its owner and the owner's owner.
  void CountName(const std::string& name, int delta);
  void CountChild(const ModelObject* child, int delta);
  void CountRename(const std::string& before, const std::string& after);
  // For each prefix, how many of those names carry each ordinal, and an ordinal below which all
  // are in use.
  struct Ordinals {
    std::map<long long, int> used;
    long long hint = 1;
  };
  std::map<std::string, Ordinals, std::less<>> _ordinals;
  std::string _kind;
  std::string _name;
  std::string _lateType;
  ModelObject* _owner = nullptr;
  std::vector<ModelObject*> _children;
  std::map<std::string, PropertyValue, std::less<>> _properties;
  bool _gone = false;
};

}  // namespace kovhost
