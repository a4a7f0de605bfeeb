// The view associativity command: the host's change-view-support command on an annotation view,
// with the agents, highlighting, instance transformation and view names of annotation views, and
// the recreation of a view of another kind or on a support taken as its reference. Started from
// the class dictionary, or run nested by the unified view creation.
#pragma once

#include "KovFwlViewChangeViewSupportCmd.h"

class KovTPSViewAssocCmd : public KovFwlViewChangeViewSupportCmd {
  KOV_DECLARE_CLASS(KovTPSViewAssocCmd)
 public:
  // `mode` goes to the host base as it is (9 starts in the support pick, 25 in the viewpoint);
  // `name` is the view's name (empty from the class dictionary).
  KovTPSViewAssocCmd(void* mode, const KovUnicodeString& name);
  ~KovTPSViewAssocCmd() override;

  KovDialogAgent* CreateSupportAgent() override;
  KovDialogAgent* CreateOrientationReferenceAgent() override;
  KovDialogAgent* CreateViewpointAgent() override;
  KovDialogState* CreateInitialState(const KovString& name) override;
  KovDialogState* CreateState(const KovString& name) override;
  int ReservedHook6() override;
  HRESULT HighlightReference(const KovBaseUnknown_var& element, unsigned char highlight) override;
  unsigned char ReservedHook8() override;
  unsigned char ReservedHook9() override;
  int ReservedHook10() override;
  int ReservedHook11() override;
  HRESULT RecreateView(KovBaseUnknown_var& view, const KovBaseUnknown_var& support,
                       unsigned char useSupportAsReference, int viewKind,
                       const KovMathTransformation& transformation) override;
  HRESULT GetInstanceTransformation(KovPathElement* path,
                                    KovMathTransformation& transformation) override;
  unsigned char ReservedHook14() override;
  HRESULT ReservedHook15() override;
  HRESULT ReservedHook16() override;
  HRESULT ReservedHook17() override;
  HRESULT ReservedHook18() override;
  int ReservedHook19() override;
  KovUnicodeString GetViewNameFromReference(const KovBaseUnknown_var& element) override;
  int ReservedHook21() override;
};
