// Product structure: a product holds instances of parts (or of other representations). An
// instance carries the load mode of its representation: 1 visualisation (its geometry cannot be
// picked), 2 design; a later switch may also set 3. The mode is a model property, so that
// switching it is undone with the rest. A path through an instance goes on into the part it
// places ("Bracket Assembly/Bracket.1/Face.Top"): the instance is where such a path is cut to
// reach the part's context.
#pragma once

#include "KovIMovable.h"
#include "KovIPLMNavOccurrence.h"
#include "KovIPLMNavRepOccurrence.h"
#include "KovIPLMProducts.h"
#include "KovIProduct.h"
#include "KovISpecImportManager.h"
#include "KovModelObject.h"
#include "KovPart.h"
#include "KovVar.h"
#include "PLMIRepresentationLoadMode.h"

class KovPathElement;

namespace kovhost {

class KOVHOST_API Product : public ModelObject,
                            public Host<KovIProduct>,
                            public Host<KovIPLMProducts> {
  KOV_DECLARE_CLASS(Product)
 public:
  explicit Product(const std::string& name) : ModelObject("product", name) {}
};

// An instance is a product too, and movable (placed where its part is).
class KOVHOST_API ProductInstance : public ModelObject,
                                    public Host<KovIProduct>,
                                    public Host<KovIMovable>,
                                    public Host<KovIPLMNavOccurrence>,
                                    public Host<KovIPLMNavRepOccurrence>,
                                    public Host<PLMIRepresentationLoadMode>,
                                    public Host<KovISpecImportManager>,
                                    public Host<KovIObjectToContainer> {
  KOV_DECLARE_CLASS(ProductInstance)
 public:
  HRESULT Host_GetLoadMode(int& mode) override;
  HRESULT Host_SetLoadMode(int mode) override;
  HRESULT Host_GetContextObject(KovBaseUnknown** context) override;
  HRESULT Host_GetRepReference(KovIPsiRepresentationReference** reference) override;
  enum LoadMode { Visualisation = VisualisationLoadMode, Design = 2 };
  ProductInstance(const std::string& name, Representation* reference, int loadMode);

  // The part this instance places (null for another representation); paths go on into its
  // objects.
  Part* GetReference() const { return dynamic_cast<Part*>(_reference.Get()); }
  // The container of the part it places.
  HRESULT Host_GetContainer(const IID& iid, KovBaseUnknown** container) override {
    Part* part = GetReference();
    return part ? part->Host_GetContainer(iid, container) : E_FAIL;
  }
  Representation* GetRepresentation() const { return _reference; }
  ModelObject* PlacedObject() const override { return _reference; }
  int LoadMode() const;
  void ChangeLoadMode(int mode);
  std::string DumpDetails() const override;

 private:
  KovVar<Representation> _reference;
};

}  // namespace kovhost
