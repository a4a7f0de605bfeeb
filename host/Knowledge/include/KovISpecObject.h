// The feature modeler's view of a model object: its name, father, up-to-date state and update.
// Update and RefreshSpec may raise host errors; callers run them inside the error frame.
#pragma once

#include "KovHostInterface.h"
#include "KovModelObject.h"
#include "KovUnicodeString.h"

#define KovISpecObject_OPS(X)                          \
  X(HRESULT, SetUpToDate, (int))                       \
  X(int, IsUpToDate, (), 1)                            \
  X(HRESULT, Update, (KovBaseUnknown*))                \
  X(HRESULT, RefreshSpec, (const KovBaseUnknown_var&)) \
  X(HRESULT, MarkModified, ())                         \
  X(HRESULT, GetName, (KovUnicodeString&))             \
  X(HRESULT, SetName, (const KovUnicodeString&))       \
  X(HRESULT, GetDisplayName, (KovUnicodeString&))      \
  X(HRESULT, GetFather, (KovBaseUnknown**))
KOV_HOST_INTERFACE(KovISpecObject, KovBaseUnknown)

namespace kovhost {

// The feature state most model objects share, mixed into a ModelObject subclass: an up-to-date
// flag kept in the property map (so that it is undone with the rest), name and father from the
// model object.
class KOVHOST_API SpecObject : public Host<KovISpecObject> {
 public:
  HRESULT Host_SetUpToDate(int upToDate) override;
  int Host_IsUpToDate() override;
  HRESULT Host_GetName(KovUnicodeString& name) override;
  HRESULT Host_SetName(const KovUnicodeString& name) override;
  HRESULT Host_GetDisplayName(KovUnicodeString& name) override;
  HRESULT Host_GetFather(KovBaseUnknown** father) override;

 private:
  ModelObject& Self();
};

}  // namespace kovhost
