// Representations, parts, products and instances with their load mode.
#include "KovProduct.h"

#include "KovDescribe.h"
#include "KovIPyxSet.h"
#include "KovITPSAnnotationKinds.h"
#include "KovModelKeys.h"
#include "KovObjectList.h"
#include "KovPathElement.h"

namespace kovhost {

// Implements the product structure: representations with a document, parts that list their sets
// and captures, and instances that point to a representation. A representation makes its document
// on first demand over the container NewContainer gives, and a part supplies a part container
// there. Part queries walk the child objects at each call and keep no list of their own. An
// instance stores its load mode as a model property, which its getter and setter share.
KOV_IMPLEMENT_CLASS(Representation, ModelObject)
KOV_IMPLEMENT_CLASS(Part, Representation)
KOV_IMPLEMENT_CLASS(Product, ModelObject)
KOV_IMPLEMENT_CLASS(ProductInstance, ModelObject)

Representation::Representation(const std::string& name, const std::string& repType)
    : Representation("representation", name, repType) {}

Representation::Representation(const std::string& kind, const std::string& name,
                               const std::string& repType)
    : ModelObject(kind, name), _repType(repType) {}

Representation::~Representation() = default;

HRESULT Representation::Host_GetRepType(KovString& type) {
  type = _repType.c_str();
  return S_OK;
}

KovDocument* Representation::Document() {
  // Made once and kept, so later calls answer the same document and container.
  if (!_document) {
    KovBaseUnknown_var container;
    container.Attach(NewContainer());
    // The document is named after the representation and its type: name "Plate" with type "Shape"
    // gives "Plate.Shape".
    _document.Attach(new KovDocument(Name() + "." + _repType, container.Get()));
  }
  return _document.Get();
}

HRESULT Representation::Host_GetDocument(KovBaseUnknown** document) {
  return HandOut<KovBaseUnknown>(Document(), document);
}

std::string Representation::DumpDetails() const {
  return " type=" + Quote(_repType) + ModelObject::DumpDetails();
}

// Looks at direct children only and ignores the four integers. A part without sets gives an empty
// list and S_OK, not an error.
HRESULT Part::Host_GetSets(KovIUnknownList** list, int, int, int, int) {
  if (!list) return E_INVALIDARG;
  auto* sets = new UnknownList();
  if (!sets) return E_OUTOFMEMORY;
  for (ModelObject* child : Children())
    if (AnswersInterface(child, IID_KovIPyxSet)) sets->Append(child);
  *list = sets;
  return S_OK;
}

HRESULT Part::Host_GetPartCaptures(KovIPyxCaptureList** list) {
  if (!list) return E_INVALIDARG;
  auto* captures = new PyxCaptureList();
  if (!captures) return E_OUTOFMEMORY;
  // Searches exactly two levels: a capture counts only as a direct child of a set that is itself a
  // direct child of the part. One placed straight under the part is passed over.
  for (ModelObject* child : Children()) {
    if (!AnswersInterface(child, IID_KovIPyxSet)) continue;
    for (ModelObject* item : child->Children())
      if (item->Kind() == "capture")
        if (auto* capture = ObjectAs<KovIPyxCapture>(item)) captures->Append(capture);
  }
  *list = captures;
  return S_OK;
}

HRESULT Part::Host_GetContainer(const IID& iid, KovBaseUnknown** container) {
  if (!container) return E_INVALIDARG;
  *container = nullptr;
  // Holds the new container's reference, so the E_FAIL return below releases it; Detach then
  // passes that reference to the caller.
  KovVar<KovBaseUnknown> made;
  made.Attach(NewPartContainer(this));
  if (!made) return E_OUTOFMEMORY;
  // The container object itself, once it is known to answer the interface asked for.
  if (!AnswersInterface(made.Get(), iid)) return E_FAIL;
  *container = made.Detach();
  return S_OK;
}

KovBaseUnknown* Part::NewContainer() {
  return NewPartContainer(this);
}

ProductInstance::ProductInstance(const std::string& name, Representation* reference, int loadMode)
    : ModelObject("instance", name), _reference(reference) {
  // Written through the same key and integer type as ChangeLoadMode, so LoadMode reads either one
  // back.
  SetProperty(keys::LoadMode, static_cast<long long>(loadMode));
}

int ProductInstance::LoadMode() const {
  // Design is the answer when the property is absent.
  return static_cast<int>(Integer(keys::LoadMode, Design));
}

void ProductInstance::ChangeLoadMode(int mode) {
  SetProperty(keys::LoadMode, static_cast<long long>(mode));
}

std::string ProductInstance::DumpDetails() const {
  // An instance without a reference prints an empty quoted name.
  return " reference=" + Quote(_reference ? _reference->Name() : std::string()) +
         ModelObject::DumpDetails();
}

}  // namespace kovhost

namespace kovhost {

HRESULT ProductInstance::Host_GetLoadMode(int& mode) {
  mode = LoadMode();
  return S_OK;
}

HRESULT ProductInstance::Host_SetLoadMode(int mode) {
  ChangeLoadMode(mode);
  return S_OK;
}

HRESULT ProductInstance::Host_GetRepReference(KovIPsiRepresentationReference** reference) {
  // Through the representation's own answer, so that a script can take the interface away.
  KovVar<KovIPsiRepresentationReference> answered(static_cast<KovBaseUnknown*>(_reference.Get()));
  return HandOut(answered.Get(), reference);
}

HRESULT ProductInstance::Host_GetContextObject(KovBaseUnknown** context) {
  // The context is the instance itself, not the representation it refers to.
  return HandOut(static_cast<ModelObject*>(this), context);
}

}  // namespace kovhost
