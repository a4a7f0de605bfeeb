// Documents of representations and the part container of a part's document.
#include "KovDocument.h"

#include "KovIMf3DAxisSystem.h"
#include "KovIMfPlane.h"
#include "KovIPrtContainer.h"
#include "KovISketchFactory.h"
#include "KovModelObject.h"
#include "KovPathElement.h"
#include "KovSketch.h"
#include "KovSurface.h"

// Gives a document's container to a caller that names it and asks for an interface it answers, and
// lets the part container make sketches in its part. The container comes back with a reference
// added for the caller. PartContainer keeps nothing but the part it was built with, and reads it
// again at each call. A new sketch gets its plane from the support, then a free name, then its
// place among the part's children.
KOV_IMPLEMENT_CLASS(KovDocument, KovBaseUnknown)
KOV_HOST_METHODS_DEFINE(KovDocument)

namespace kovhost {

namespace {
constexpr const char* kPartContainerName = "KovPrtCont";

// The plane a support gives a new sketch, or false.
bool SupportPlane(KovBaseUnknown* support, KovMathPlane& plane) {
  // The order matters: a face comes first, then a plane feature, then an axis system. A face or
  // feature whose GetPlane fails doesn't end the search, so the next interface is still tried.
  if (KovVar<KovPlane> face{support}; face && SUCCEEDED(face->GetPlane(plane))) return true;
  if (KovVar<KovIMfPlane> feature{support}; feature && SUCCEEDED(feature->GetPlane(plane)))
    return true;
  if (KovVar<KovIMf3DAxisSystem> axes{support}) {
    KovMathPoint origin;
    KovMathVector x, y;
    if (FAILED(axes->GetOrigin(origin)) || FAILED(axes->GetVectors(x, y))) return false;
    // The plane goes through the origin and is spanned by the first two axes, so x and y become
    // its own directions.
    plane = KovMathPlane(origin, x, y);
    return true;
  }
  return false;
}

class PartContainer : public virtual KovBaseUnknown,
                      public Host<KovIPrtContainer>,
                      public Host<KovISketchFactory> {
  KOV_DECLARE_CLASS(PartContainer)
 public:
  explicit PartContainer(ModelObject* part) : _part(part) {}
  HRESULT Host_GetPart(KovIPrtPart** part) override {
    if (!part) return E_INVALIDARG;
    *part = nullptr;
    // The part is asked for KovIPrtPart here, and Detach passes the reference taken to the caller,
    // who must release it.
    KovVar<KovIPrtPart> held(_part.Get());
    if (!held) return E_FAIL;
    *part = held.Detach();
    return S_OK;
  }
  HRESULT Host_CreateSketchOnSupport(KovBaseUnknown* support, KovIPrtSketch** sketch) override {
    if (!sketch) return E_INVALIDARG;
    *sketch = nullptr;
    // The cast gives null for a missing part too, so that case ends in the same E_FAIL as a
    // support without a plane.
    auto* part = dynamic_cast<ModelObject*>(_part.Get());
    KovMathPlane plane;
    if (!part || !SupportPlane(support, plane)) return E_FAIL;
    // Takes the lowest free number, not the count of sketches: with Sketch.1 and Sketch.3 present,
    // n stops at 2.
    int n = 1;
    while (part->FindChild("Sketch." + std::to_string(n))) ++n;
    KovVar<Sketch> made;
    made.Attach(new Sketch("Sketch." + std::to_string(n), plane));
    if (!made) return E_OUTOFMEMORY;
    part->AddChild(made.Get());
    *sketch = static_cast<KovIPrtSketch*>(made.Detach());
    return S_OK;
  }

 private:
  KovBaseUnknown_WR _part;
};
}  // namespace

KOV_IMPLEMENT_CLASS(PartContainer, KovBaseUnknown)

KovBaseUnknown* NewPartContainer(ModelObject* part) {
  return new PartContainer(part);
}

}  // namespace kovhost

KovDocument::KovDocument(const std::string& name, KovBaseUnknown* container)
    : _name(name), _container(container) {}

KovDocument::~KovDocument() = default;

HRESULT KovDocument::Host_GetApplicativeContainer(const IID& iid, const KovString& name,
                                                  KovBaseUnknown** container) {
  if (!container) return E_INVALIDARG;
  *container = nullptr;
  if (!_container || !(name == KovString(kovhost::kPartContainerName))) return E_FAIL;
  // The container itself, once it is known to answer the interface asked for.
  if (!kovhost::AnswersInterface(_container.Get(), iid)) return E_FAIL;
  *container = _container.Get();
  _container->AddRef();
  return S_OK;
}

HRESULT KovGetApplicativeContainer(KovBaseUnknown** container, KovDocument* document,
                                   const IID& iid, const KovString& name) {
  // Cleared before the document is tested, so the caller reads null even when there is no document
  // to ask.
  if (container) *container = nullptr;
  if (!document) return E_INVALIDARG;
  return document->GetApplicativeContainer(iid, name, container);
}
