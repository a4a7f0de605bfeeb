// Paths in the editor's assembly context: S_OK when the path is valid there (every path of a part
// edited on its own), S_FALSE when it is refused (in an assembly, a path that goes through no
// instance, or through one loaded in visualisation mode), a failure without an editor.
// DisplayWarningMessageIfNeeded tells the designer what an object made in the assembly context
// from that path implies; the stand-in shows nothing and answers S_OK.
#pragma once

#include "KovHostExport.h"
#include "KovHostInterface.h"
#include "KovTypes.h"

class KovFrmEditor;
class KovPathElement;

#define KovTPSAssemblyToolbox_STATICS(X, C)                    \
  X(C, HRESULT, IsPathValid, (KovFrmEditor*, KovPathElement*)) \
  X(C, HRESULT, DisplayWarningMessageIfNeeded, (KovFrmEditor*, KovPathElement*), S_OK)

class KOVHOST_API KovTPSAssemblyToolbox {
 public:
  KOV_HOST_STATICS(KovTPSAssemblyToolbox)
  // In the current editor.
  static HRESULT IsPathValid(KovPathElement* path);
};
