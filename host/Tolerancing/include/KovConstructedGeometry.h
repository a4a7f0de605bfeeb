// A constructed geometry: a model object of an annotation set standing for geometry the
// tolerancing product built (an axis between two holes, a plane through three points). It holds
// the TTRS made on it, which KovIPyxGeometry answers. As a geometry of the tolerancing product it
// answers KovITPSGeometry.
#pragma once

#include <vector>

#include "KovIPyxGeometry.h"
#include "KovITPSGeometry.h"
#include "KovModelObject.h"
#include "KovVar.h"

namespace kovhost {

class TTRS;

class KOVHOST_API ConstructedGeometry : public ModelObject,
                                        public Host<KovIPyxGeometry>,
                                        public Host<KovITPSGeometry> {
  KOV_DECLARE_CLASS(ConstructedGeometry)
 public:
  explicit ConstructedGeometry(const std::string& name)
      : ModelObject("constructed-geometry", name) {}
  HRESULT Host_GetTTRS(KovITTRSList** list) override;
  void AddTTRS(TTRS* ttrs);

 private:
  std::vector<KovVar<TTRS>> _ttrs;
};

}  // namespace kovhost
