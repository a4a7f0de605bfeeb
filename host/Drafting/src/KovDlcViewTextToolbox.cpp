// View texts made under their view, as recorded model changes.
#include "KovDlcViewTextToolbox.h"

#include "KovDescribeMath.h"
#include "KovHostInterface.h"
#include "KovModelKeys.h"
#include "KovView.h"

// Adds one text child holding the view's name to a view that has no text child yet, giving it
// string and position before it joins the view.
KOV_HOST_STATICS_DEFINE(KovDlcViewTextToolbox)

HRESULT KovDlcViewTextToolbox::Host_CreateAndPositionViewText(const KovBaseUnknown_var& view,
                                                              const KovPathElement&, unsigned char,
                                                              unsigned char second) {
  auto* v = dynamic_cast<kovhost::View*>(view.Get());
  if (!v) return E_INVALIDARG;
  // Any text child already present ends the call with S_FALSE, so a repeated call adds no second
  // text.
  for (kovhost::ModelObject* child : v->Children())
    if (dynamic_cast<kovhost::ViewText*>(child)) return S_FALSE;
  KovVar<kovhost::ViewText> text;
  text.Attach(new kovhost::ViewText("View Text"));
  if (!text) return E_OUTOFMEMORY;
  text->SetProperty(kovhost::keys::Text, v->Name());
  // A nonzero flag puts the text at (0, 0, 0), zero at the plane's origin.
  const KovMathPoint at = second ? KovMathPoint(0.0, 0.0, 0.0) : v->GetPlane().GetOrigin();
  text->SetProperty(kovhost::keys::At, KovDescribeValue(at));
  v->AddChild(text.Get());
  return S_OK;
}
