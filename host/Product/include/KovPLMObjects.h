// The stand-in's PLM objects: components of a type and a name, documents and requirements among
// them, and the one component that holds each part of the model. Tests make the documents and
// requirements that a chooser answers; the part's component comes from PLMComponentOf.
#pragma once

#include <string>

#include "KovILinkableObject.h"
#include "KovIPLMComponent.h"
#include "KovIPLMDmtDocument.h"
#include "KovIReqEntity.h"
#include "KovModelObject.h"

namespace kovhost {

class KOVHOST_API PLMComponent : public Host<KovIPLMComponent>, public Host<KovILinkableObject> {
  KOV_DECLARE_CLASS(PLMComponent)
 public:
  // A PLM type as the knowledge types name it ("BrnRepReference"...) and a name.
  PLMComponent(std::string plmType, std::string name);
  const std::string& PLMType() const { return _plmType; }
  const std::string& Name() const { return _name; }

  HRESULT Host_GetPLMType(KovString& type) override;
  HRESULT Host_GetPLMName(KovUnicodeString& name) override;
  HRESULT Host_GetIdentifier(KovUnicodeString& identifier) override;
  const char* GetObjectName() const override { return _name.c_str(); }
  std::string Describe() const override { return _name; }

 private:
  std::string _plmType;
  std::string _name;
};

class KOVHOST_API PLMDocument : public PLMComponent, public Host<KovIPLMDmtDocument> {
  KOV_DECLARE_CLASS(PLMDocument)
 public:
  explicit PLMDocument(std::string name) : PLMComponent("PLMDmtDocument", std::move(name)) {}
  HRESULT Host_GetDocumentName(KovUnicodeString& name) override;
};

class KOVHOST_API PLMRequirement : public PLMComponent, public Host<KovIReqEntity> {
  KOV_DECLARE_CLASS(PLMRequirement)
 public:
  explicit PLMRequirement(std::string name, std::string type = "Requirement")
      : PLMComponent(std::move(type), std::move(name)) {}
  HRESULT Host_GetRequirementId(KovUnicodeString& id) override;
};

// The component that holds a model root (a part), made on first request and the same object for
// the same root afterwards within the open instance. No new reference: the instance holds it.
KOVHOST_API PLMComponent* PLMComponentOf(ModelObject* root);
// The root of a model object's owner chain.
KOVHOST_API ModelObject* ModelRootOf(ModelObject* object);

}  // namespace kovhost
