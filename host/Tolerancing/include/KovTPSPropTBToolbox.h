// The annotation properties toolbar: a running command hands it the style types it follows,
// gives it each annotation it creates, and gives it back at its end.
#pragma once

#include "KovHostExport.h"
#include "KovListValKovUnicodeString.h"
#include "KovTypes.h"

class KovFrmEditor;
class KovBaseUnknown;

class KOVHOST_API KovTPSPropTBToolbox {
 public:
  static HRESULT ActivateCmdUpdateTB(KovFrmEditor* editor, const KovListValKovUnicodeString& styles, int mode);
  static HRESULT CancelCmdUpdateTB(KovFrmEditor* editor);
  static HRESULT ApplyTBOnObject(KovFrmEditor* editor, KovBaseUnknown* object, int mode);
  static HRESULT RemoveFromTB(KovBaseUnknown* object);
  // Refreshes the toolbar's descriptions (after a new annotation set appeared).
  static HRESULT UpdateTBDescriptions(KovFrmEditor* editor);
};
