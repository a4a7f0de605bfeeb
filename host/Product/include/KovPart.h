// Representations and parts. A representation is what an instance of a product places, with its
// type ("KovPart" for a part) and the document that holds its data; a part is the representation
// whose model is here: the root of its geometry (faces, edges, axes, threads), its sketches and
// axis systems, and its annotation sets. Paths name objects from the part down.
#pragma once

#include "KovDocument.h"
#include "KovIObjectToContainer.h"
#include "KovIPrtPart.h"
#include "KovIPsiRepRefDataAccess.h"
#include "KovIPsiRepresentationReference.h"
#include "KovITPSSetManager.h"
#include "KovModelObject.h"

namespace kovhost {

class KOVHOST_API Representation : public ModelObject,
                                   public Host<KovIPsiRepresentationReference>,
                                   public Host<KovIPsiRepRefDataAccess> {
  KOV_DECLARE_CLASS(Representation)
 public:
  // A representation that is no part ("KovNotes" ...).
  Representation(const std::string& name, const std::string& repType);
  ~Representation() override;
  const std::string& RepType() const { return _repType; }
  HRESULT Host_GetRepType(KovString& type) override;
  HRESULT Host_GetDocument(KovBaseUnknown** document) override;
  // Its document, made on first request (named after the representation and its type).
  KovDocument* Document();
  std::string DumpDetails() const override;

 protected:
  Representation(const std::string& kind, const std::string& name, const std::string& repType);
  // The part container its document holds; none for a representation that is no part.
  virtual KovBaseUnknown* NewContainer() { return nullptr; }

 private:
  std::string _repType;
  KovVar<KovDocument> _document;
};

class KOVHOST_API Part : public Representation,
                         public Host<KovIPrtPart>,
                         public Host<KovITPSSetManager>,
                         public Host<KovIObjectToContainer> {
  KOV_DECLARE_CLASS(Part)
 public:
  explicit Part(const std::string& name) : Representation("part", name, "KovPart") {}
  // Its annotation sets (what answers KovIPyxSet among its children), in order.
  HRESULT Host_GetSets(KovIUnknownList** list, int, int, int, int) override;
  // The captures of its sets, set after set.
  HRESULT Host_GetPartCaptures(KovIPyxCaptureList** list) override;
  // Its part container, made for the caller.
  HRESULT Host_GetContainer(const IID& iid, KovBaseUnknown** container) override;
  std::string DumpDetails() const override { return ModelObject::DumpDetails(); }

 protected:
  KovBaseUnknown* NewContainer() override;
};

// Makes a model object, hands it to its owner and answers it (the owner holds the reference).
template <class T, class... A>
T* AddNew(ModelObject* owner, A&&... args) {
  T* object = new T(std::forward<A>(args)...);
  if (!object) return nullptr;
  owner->AddChild(object);
  object->Release();
  return object;
}

}  // namespace kovhost
