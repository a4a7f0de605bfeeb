// The definition frame of the NOA window: the NOA's type, typed into the NOA as the designer
// types it, or shown disabled when the NOA's type may not change.
#pragma once

#include "KovDlgFrame.h"

class KovDlgEditor;
class KovDlgLabel;
class KovTPSNoaWnd;

class KovTPSNoaDefinitionFrame : public KovDlgFrame {
 public:
  KovTPSNoaDefinitionFrame(KovBaseUnknown* noa, KovDialog* parent, KovTPSNoaWnd* window,
                           const KovString& name, KovDlgStyle style, bool readOnly);
  ~KovTPSNoaDefinitionFrame() override;
  KovTPSNoaDefinitionFrame(const KovTPSNoaDefinitionFrame&) = delete;
  KovTPSNoaDefinitionFrame& operator=(const KovTPSNoaDefinitionFrame&) = delete;
  KovString GetResourceFilename(int level) override;

 private:
  void OnTypeInput(KovCommand*, KovNotification*, void*);

  KovTPSNoaWnd* _window;
  KovDlgEditor* _typeEditor = nullptr;
  KovBaseUnknown* _noa = nullptr;
};
