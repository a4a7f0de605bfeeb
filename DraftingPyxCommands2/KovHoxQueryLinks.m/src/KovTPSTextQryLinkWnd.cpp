// The 3D highlight of a queried link: the linked element, or its toleranced surface.
#include "KovTPSTextQryLinkWnd.h"

#include "KovHoxReferences.h"
#include "KovHoxResources.h"
#include "KovITPSContextServices.h"
#include "KovITTRS.h"
#include "KovTPSCheck.h"

KOV_IMPLEMENT_CLASS(KovTPSTextQryLinkWnd, KovDrwTextQryLinkDlg)

KovTPSTextQryLinkWnd::KovTPSTextQryLinkWnd(KovDialog* parent)
    : KovDrwTextQryLinkDlg(parent),
      _contextServices(
          kovlib::Instantiate<KovITPSContextServices>(KovTPSComponent_ContextServices)) {}

KovTPSTextQryLinkWnd::~KovTPSTextQryLinkWnd() {
  kovlib::ReleaseAndClear(_contextServices);
}

KOV_WINDOW_RESOURCE_FILE(KovTPSTextQryLinkWnd, KovDrwTextQryLinkDlg)

void KovTPSTextQryLinkWnd::HighlightLinkedElement(KovFrmEditor* context, KovPathElement* path) {
  if (!KOV_CHECK_PTR_D(context, "no highlight context") || !KOV_CHECK_PTR_D(path, "no path") ||
      !KOV_CHECK_PTR_D(_contextServices, "no context services"))
    return;
  path->InitToLeafElement();
  // The walk answers the leaf first: the linked element, or the TTRS its path ends at.
  KovBaseUnknown* element = path->NextFatherElement();
  if (!KOV_CHECK_PTR_D(element, "no linked element")) return;
  KovITTRS_var ttrs(element);
  if (ttrs)
    _contextServices->HighlightTTRS(ttrs.Get(), context);
  else
    _contextServices->HighlightElement(element, context);
}
