// Names of model objects: the correction rule of the naming toolbox, and the view names the view
// toolbox builds from a prefix.
#include "KovDbuNamingToolbox.h"

#include <algorithm>

#include "KovDbiViewToolbox.h"
#include "KovDescribe.h"
#include "KovModelObject.h"
#include "KovView.h"

namespace kovhost {

namespace {
// Makes names unique among siblings of the same kind and applies them to objects and views.
// CorrectedName computes the result from the owner's children; Host_CorrectViewName writes it into
// the object, while Host_RetrieveCorrectedName only hands it back in the string. Both answer -1
// when the path does not end in a model object, 0 when the name can stay and 1 when it was
// changed. Host_SetViewName joins its parts without this check.
bool SiblingHas(const ModelObject* object, const std::string& name) {
  const ModelObject* owner = object->Owner();
  if (!owner) return false;
  for (const ModelObject* sibling : owner->Children())
    if (sibling != object && sibling->Kind() == object->Kind() && sibling->Name() == name)
      return true;
  return false;
}

ModelObject* LeafObject(KovPathElement* path) {
  return path && path->GetSize() > 0 ? dynamic_cast<ModelObject*>(path->GetLeaf()) : nullptr;
}
}  // namespace

std::string CorrectedName(const ModelObject* object, const std::string& name) {
  std::string corrected = name;
  std::replace(corrected.begin(), corrected.end(), '/', '_');
  // Without an object or an owner there are no siblings to clash with, so just the slashes are
  // replaced.
  if (!object || !SiblingHas(object, corrected)) return corrected;
  // With siblings "A_B" and "A_B.2", the name "A/B" becomes "A_B.3". The search ends because an
  // owner has finitely many children.
  for (int n = 2;; ++n) {
    std::string numbered = corrected + "." + std::to_string(n);
    if (!SiblingHas(object, numbered)) return numbered;
  }
}

}  // namespace kovhost

KOV_HOST_STATICS_DEFINE(KovDbuNamingToolbox)
KOV_HOST_STATICS_DEFINE(KovDbiViewToolbox)

int KovDbuNamingToolbox::Host_CorrectViewName(KovPathElement* path) {
  kovhost::ModelObject* object = kovhost::LeafObject(path);
  if (!object) return -1;
  const std::string corrected = kovhost::CorrectedName(object, object->Name());
  if (corrected == object->Name()) return 0;
  // A view holds a prefix beside its name, so both take the corrected name.
  if (auto* view = dynamic_cast<kovhost::View*>(object)) {
    view->SetPrefix(corrected);
    view->ChangeName(corrected);
  } else {
    object->SetName(corrected);
  }
  return 1;
}

int KovDbuNamingToolbox::Host_RetrieveCorrectedName(KovUnicodeString& name, KovPathElement* path) {
  kovhost::ModelObject* object = kovhost::LeafObject(path);
  if (!object) return -1;
  const std::string given = kovhost::Utf8Of(name);
  const std::string corrected = kovhost::CorrectedName(object, given);
  if (corrected == given) return 0;
  name = KovUnicodeString(corrected);
  return 1;
}

HRESULT KovDbiViewToolbox::Host_SetViewName(KovBaseUnknown* object, const KovUnicodeString& prefix,
                                            const KovUnicodeString& first,
                                            const KovUnicodeString& second, const KovString&) {
  auto* view = dynamic_cast<kovhost::View*>(kovhost::AsObject(object));
  if (!view) return E_INVALIDARG;
  view->SetPrefix(kovhost::Utf8Of(prefix));
  view->ChangeName(kovhost::Utf8Of(prefix) + kovhost::Utf8Of(first) + kovhost::Utf8Of(second));
  return S_OK;
}
