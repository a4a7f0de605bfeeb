// Paths in the editor's assembly context: S_OK when the path is valid there, S_FALSE when it is
// refused (it goes through a component loaded in visualisation mode), a failure without an editor.
#pragma once

#include "KovHostExport.h"
#include "KovTypes.h"

class KovFrmEditor;
class KovPathElement;

class KOVHOST_API KovTPSAssemblyToolbox {
 public:
  static HRESULT IsPathValid(KovFrmEditor* editor, KovPathElement* path);
  static HRESULT IsPathValid(KovPathElement* path);
};
