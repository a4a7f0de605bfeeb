// The base of visualisation extensions: a data or code extension of a model object's late type
// that answers KovI3DGeoVisu or KovI2DGeoVisu (through a TIE) for the interface it was built
// for. Subclasses override BuildRep (and ModifyRep when the representation can be updated in
// place); GiveRep keeps what BuildRep made until UnreferenceRep or the extension's end.
#pragma once

#include "KovBaseUnknown.h"
#include "KovHostExport.h"
#include "KovIID.h"
#include "KovRep.h"
#include "KovTypes.h"
#include "KovVar.h"

class KOVHOST_API KovExtIVisu : public virtual KovBaseUnknown {
  KOV_DECLARE_CLASS(KovExtIVisu)
 public:
  explicit KovExtIVisu(const IID& iid);
  ~KovExtIVisu() override;

  // A new representation of the extended object, or null; the default has nothing to draw.
  virtual KovRep* BuildRep();
  // The default keeps the representation as it is.
  virtual HRESULT ModifyRep(KovBaseUnknown* change);
  virtual KovRep* GiveRep();
  virtual void UnreferenceRep();

  // The interface this extension was built for.
  const IID& GetVisuInterface() const { return _iid; }
  // The object this extension visualises (null outside the runtime's extension mechanism).
  KovBaseUnknown* GetExtendedObject() const { return ExtendedObject(); }

 private:
  IID _iid;
  KovBaseUnknown_WR _kept;
};
