// The pattern-text command: places the 2D text of an existing pattern text ("4x": how many
// elements its patterned toleranced surface has) with its leader at the default place, then
// gives it its attachment points and ends by itself. The tolerancing-schema instantiation
// constructs it on the text and the schema's TTRS and gives it its anchor; nothing registers it.
#pragma once

#include "KovTPSCmdCreationBaseForPropagationSel.h"

class KovTPSCmdSpecialTextCreation : public KovTPSCmdCreationBaseForPropagationSel {
  KOV_DECLARE_CLASS(KovTPSCmdSpecialTextCreation)
 public:
  KovTPSCmdSpecialTextCreation(KovITTRS* ttrs, KovITPS* text, KovCommandMode mode);
  ~KovTPSCmdSpecialTextCreation() override;

  KovStatusChangeRC Cancel(KovCommand* command, KovNotification* notification) override;
  KovITPS* CreateTPS(KovITPSFactory* factory) override;
  KovIDftAnnotation* CreateDftAnnot(KovIAnnFactory* factory, KovMathPoint2D& anchor,
                                    KovMathPoint2D& position) override;
  HRESULT CreatePanel() override;
  HRESULT GetStyleType(KovListValKovUnicodeString& styles) override;
  void BuildGraph() override;
  KovString GetResourceClass(int level) override;
  KovString GetResourceFilename(int level) override;

 protected:
  KovITPS* _patternText = nullptr;
  KovDialogAgent* _panelAgent = nullptr;

 private:
  // The pattern text's attachment points, computed on its surface, told to its visualisation.
  void AttachPoints();
};
