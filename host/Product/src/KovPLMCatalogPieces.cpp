// The PLM pieces the catalog use needs: the PLM representation of a feature and the bag that
// keeps roots loaded.
#include "KovDbiPLMComponentsToolbox.h"
#include "KovHostDispatch.h"
#include "KovISpecObject.h"
#include "KovModelObject.h"
#include "KovOmbLifeCycleRootsBag.h"

// Finds the PLM representation of a feature by climbing to its topmost owner, and holds inserted
// roots in a bag until it is emptied or destroyed.
KOV_HOST_STATICS_DEFINE(KovDbiPLMComponentsToolbox)
KOV_IMPLEMENT_CLASS(KovOmbLifeCycleRootsBag, KovBaseUnknown)
KOV_HOST_METHODS_DEFINE(KovOmbLifeCycleRootsBag)

HRESULT KovDbiPLMComponentsToolbox::Host_GetPLMRepresentation(KovISpecObject* feature,
                                                              KovBaseUnknown** representation) {
  if (!representation) return E_INVALIDARG;
  *representation = nullptr;
  // An object that is not a ModelObject has no owners to climb, so it is refused as an invalid
  // argument.
  auto* object = dynamic_cast<kovhost::ModelObject*>(kovhost::AsObject(feature));
  if (!object) return E_INVALIDARG;
  while (object->Owner()) object = object->Owner();
  object->AddRef();
  *representation = object;
  return S_OK;
}

KovOmbLifeCycleRootsBag::KovOmbLifeCycleRootsBag() = default;
KovOmbLifeCycleRootsBag::~KovOmbLifeCycleRootsBag() = default;

HRESULT KovOmbLifeCycleRootsBag::Host_Insert(KovBaseUnknown* root) {
  if (!root) return E_INVALIDARG;
  // Nothing checks for duplicates: a root inserted twice takes two entries, and Host_Empty drops
  // both.
  _roots.emplace_back(root);
  return S_OK;
}

void KovOmbLifeCycleRootsBag::Host_Empty() {
  _roots.clear();
}
