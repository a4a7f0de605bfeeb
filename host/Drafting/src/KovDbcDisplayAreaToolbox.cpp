// The display area of a view, kept on the view as a recorded property.
#include "KovDbcDisplayAreaToolbox.h"

#include "KovDescribeMath.h"
#include "KovHostInterface.h"
#include "KovModelKeys.h"
#include "KovModelObject.h"

KOV_HOST_STATICS_DEFINE(KovDbcDisplayAreaToolbox)

int KovDbcDisplayAreaToolbox::Host_SetReframeAreaFromTwoPoints(const KovBaseUnknown_var& view,
                                                               const KovMathPoint& corner1,
                                                               const KovMathPoint& corner2) {
  auto* object = dynamic_cast<kovhost::ModelObject*>(view.Get());
  if (!object) return 1;
  object->SetProperty(kovhost::keys::Reframe,
                      KovDescribeValue(corner1) + "-" + KovDescribeValue(corner2));
  return 0;
}
