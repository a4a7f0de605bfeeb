// The feature state the model objects share (KovISpecObject).
#pragma once

#include "KovISpecObject.h"
#include "KovModelObject.h"

namespace kovhost {

// The feature state most model objects share, mixed into a ModelObject subclass: an up-to-date
// flag kept in the property map (so that it is undone with the rest; a refreshed feature is up to
// date again), name and father from the model object.
class KOVHOST_API SpecObject : public Host<KovISpecObject> {
 public:
  HRESULT Host_SetUpToDate(int upToDate) override;
  int Host_IsUpToDate() override;
  HRESULT Host_RefreshSpec(const KovBaseUnknown_var& from) override;
  HRESULT Host_Update(KovBaseUnknown* from) override;
  HRESULT Host_GetName(KovUnicodeString& name) override;
  HRESULT Host_SetName(const KovUnicodeString& name) override;
  HRESULT Host_GetDisplayName(KovUnicodeString& name) override;
  HRESULT Host_GetFather(KovBaseUnknown** father) override;

 public:
  SpecObject() = default;
  // Model objects are never copied: the one found stays the object's own.
  SpecObject(const SpecObject&) = delete;
  SpecObject& operator=(const SpecObject&) = delete;

 private:
  // The model object this feature state belongs to, found once (the cast walks many bases).
  ModelObject& Self();
  ModelObject* _self = nullptr;
};

}  // namespace kovhost
