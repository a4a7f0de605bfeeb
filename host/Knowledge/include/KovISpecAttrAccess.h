// Attribute access of a specification object: the objects that point to it, filtered by the
// interface they answer (a new list for the caller), its integer attributes by key, and its
// boolean attributes through their keys. GetKey answers the key of an attribute the object has
// (with a reference the caller releases), or null when it has none of that name; IsValued answers
// 1 when the attribute holds a boolean value, and GetBooleanValue that value (the index counts the
// values of a list attribute; 0 for a single one). ListAttachedVisualizations answers the
// visualisations attached to an annotation (its dimension visualisations), a new list.
// ListAttributesOfType answers the object's attributes declared of that interface type (the
// owners of an annotation, as KovITPSAnnotationOwner), a new list, whatever each one answers.
#pragma once

#include <string>

#include "KovHostInterface.h"
#include "KovTPSLists.h"

// The key of one attribute, as GetKey hands it out: the journal prints it by its name.
class KOVHOST_API KovSpecAttrKey : public virtual KovBaseUnknown {
  KOV_DECLARE_CLASS(KovSpecAttrKey)
 public:
  explicit KovSpecAttrKey(const char* name);
  ~KovSpecAttrKey() override;
  const std::string& GetName() const { return _name; }
  std::string Describe() const override;

 private:
  std::string _name;
};

#define KovISpecAttrAccess_OPS(X)                                  \
  X(KovIUnknownList*, ListPointingObjects, (const IID&, int, int)) \
  X(HRESULT, SetInteger, (const char*, int))                       \
  X(HRESULT, GetInteger, (const char*, int&), E_FAIL)              \
  X(KovSpecAttrKey*, GetKey, (const char*))                        \
  X(int, IsValued, (KovSpecAttrKey*))                              \
  X(bool, GetBooleanValue, (KovSpecAttrKey*, int))                 \
  X(HRESULT, UnsetValue, (KovSpecAttrKey*))                        \
  X(KovIUnknownList*, ListAttachedVisualizations, ())              \
  X(KovIUnknownList*, ListAttributesOfType, (const IID&))
KOV_HOST_INTERFACE(KovISpecAttrAccess, KovBaseUnknown)
