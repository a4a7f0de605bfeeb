// Deletion of specifications: the object leaves its owner with what it owns; a view first leaves
// the captures and the activation of its set, so that nothing refers to it by name afterwards.
#include "KovDftModelToolbox.h"

#include "KovAnnotationSet.h"
#include "KovCapture.h"
#include "KovModelKeys.h"
#include "KovModelObject.h"
#include "KovView.h"

KOV_HOST_STATICS_DEFINE(KovDftModelToolbox)

HRESULT KovDftModelToolbox::Host_DeleteSpec(KovBaseUnknown* spec) {
  auto* object = dynamic_cast<kovhost::ModelObject*>(kovhost::AsObject(spec));
  if (!object || !object->Owner()) return E_INVALIDARG;
  KovVar<kovhost::ModelObject> held(object);
  if (auto* view = dynamic_cast<kovhost::View*>(object))
    if (auto* set = dynamic_cast<kovhost::AnnotationSet*>(view->Owner())) {
      const std::string known = view->ListedName();
      for (kovhost::Capture* capture : kovhost::CapturesOf(set)) capture->RemoveView(known);
      if (set->Text(kovhost::keys::ActiveView) == known) set->SetActiveView(nullptr);
    }
  object->Owner()->RemoveChild(object);
  return S_OK;
}
