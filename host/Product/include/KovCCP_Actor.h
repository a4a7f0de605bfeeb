// The copy-and-paste actor: built on a clipboard type and an editor (none: the current editor),
// switched to copy (type 1) or paste (type 4). Init takes the editor; ReadCSO reads its current
// selection into the actor's objects (GetObjectCSO). As a copy actor it copies the annotations
// those paths lead to (CanCopy: there is one). As a paste actor it pastes what it copied into the
// working set of the editor's context (that set must exist), into the set's active view (else its
// first), each copy lying on the geometry of the objects given (paths, each kept as the copy's
// element's context); CanPaste: something copied, a set to paste into and objects to paste on.
// UpgradeCSO adds the pasted objects' paths (under the editor's UI-active path) to the current
// selection. FatalErrorIssued answers 0; CloseClipboard forgets what was copied. Every step is
// journaled and scriptable: a scripted answer replaces what a step answers, the step still doing
// its work (a paste reported failed has pasted), but for GetObjectCSO and UpgradeCSO, which a
// script answers instead of doing anything.
#pragma once

#include <vector>

#include "KovHostExport.h"
#include "KovHostInterface.h"
#include "KovVar.h"

class KovFrmEditor;
class KovSO;

#define KovCCP_Actor_METHODS(X, C)               \
  X(C, BODY_ANSWERS, HRESULT, SetCCPType, (int)) \
  X(C, BODY_ANSWERS, HRESULT, Init, ())          \
  X(C, BODY_ANSWERS, HRESULT, ReadCSO, (int))    \
  X(C, BODY_ANSWERS, int, CanCopy, ())           \
  X(C, BODY_ANSWERS, HRESULT, Copy, ())          \
  X(C, BODY_ANSWERS, int, CanPaste, ())          \
  X(C, PLAIN, KovSO*, GetObjectCSO, ())          \
  X(C, BODY_ANSWERS, HRESULT, Paste, (KovSO*))   \
  X(C, PLAIN, HRESULT, UpgradeCSO, ())           \
  X(C, BODY_ANSWERS, int, FatalErrorIssued, ())  \
  X(C, BODY_ANSWERS, HRESULT, CloseClipboard, (int))

class KOVHOST_API KovCCP_Actor : public virtual KovBaseUnknown {
  KOV_DECLARE_CLASS(KovCCP_Actor)
 public:
  KOV_HOST_METHODS(KovCCP_Actor)
  KovCCP_Actor(int clipboardType, KovFrmEditor* editor);
  ~KovCCP_Actor() override;

  enum Type { CopyType = 1, PasteType = 4 };

 private:
  HRESULT SwitchTo(int type);
  HRESULT TakeEditor();
  HRESULT ReadSelection();
  bool CopyPossible() const;
  HRESULT CopySelected();
  bool PastePossible() const;
  HRESULT PasteOn(KovSO* targets);
  int _clipboardType;
  int _type = 0;
  KovVar<KovFrmEditor> _given;
  KovVar<KovFrmEditor> _editor;
  KovVar<KovSO> _objects;
  std::vector<KovBaseUnknown_var> _copied;
  std::vector<KovBaseUnknown_var> _pasted;
};
