// Documents: what holds the data of a representation (a part's document holds the part). A
// document offers its applicative containers by name: a part's document has "KovPrtCont", the
// part container (KovIPrtContainer); another representation's has none.
#pragma once

#include "KovBaseUnknown.h"
#include "KovHostExport.h"
#include "KovHostInterface.h"
#include "KovString.h"
#include "KovVar.h"

// GetApplicativeContainer answers the container of that name (a reference for the caller) when it
// answers the interface asked for; E_FAIL when the document has none of that name or it does not
// answer it.
#define KovDocument_METHODS(X, C) \
  X(C, PLAIN, HRESULT, GetApplicativeContainer, (const IID&, const KovString&, KovBaseUnknown**))

class KOVHOST_API KovDocument : public virtual KovBaseUnknown {
  KOV_DECLARE_CLASS(KovDocument)
 public:
  KOV_HOST_METHODS(KovDocument)
  // The document of a representation: `name` names it in the journal ("Cover.KovPart");
  // `container` is its part container, or null for a representation that is no part.
  KovDocument(const std::string& name, KovBaseUnknown* container);
  ~KovDocument() override;
  const char* GetObjectName() const override { return _name.c_str(); }
  std::string Describe() const override { return _name; }

 private:
  std::string _name;
  KovBaseUnknown_var _container;
};

// The applicative container `name` of a document as the interface `iid`, in `*container` (a
// reference for the caller): the document's own answer.
KOVHOST_API HRESULT KovGetApplicativeContainer(KovBaseUnknown** container, KovDocument* document,
                                               const IID& iid, const KovString& name);

namespace kovhost {
class ModelObject;
// The part container of a part's document: its GetPart answers the part (held weakly: the part
// holds its document, which holds the container). One reference for the caller.
KOVHOST_API KovBaseUnknown* NewPartContainer(ModelObject* part);
}  // namespace kovhost
