// The current editor: the document being worked on, with its selection sets and its UI-active
// and active objects. Each document of a host instance has its editor; GetCurrentEditor answers
// the current document's. Scripts can make it answer null ("KovFrmEditor::GetCurrentEditor"
// answering nullptr) to try the "no editor" paths.
#pragma once

#include "KovBaseUnknown.h"
#include "KovHostExport.h"
#include "KovIDrwPropTBManager.h"
#include "KovIPyxWorkshopContext.h"
#include "KovPathElement.h"
#include "KovSO.h"
#include "KovVar.h"

class KovFrmEditor;

// SetUIActiveObject and SetUIActivePath set the path of the object the designer works in (the
// root of every picked path); the path's flag is recorded.
#define KovFrmEditor_STATICS(X, C) X(C, KovFrmEditor*, GetCurrentEditor, ())
#define KovFrmEditor_METHODS(X, C)                                 \
  X(C, PLAIN, void, SetUIActiveObject, (const KovPathElement&))    \
  X(C, PLAIN, void, SetUIActivePath, (const KovPathElement&, int)) \
  X(C, PLAIN, void, SetActiveObject, (const KovPathElement&))

// The editor also manages the drafting properties toolbar (KovIDrwPropTBManager) and is its own
// workshop context (KovIPyxWorkshopContext): the remembered object is editor state, not the
// model's.
class KOVHOST_API KovFrmEditor : public virtual KovBaseUnknown,
                                 public kovhost::Host<KovIDrwPropTBManager>,
                                 public kovhost::Host<KovIPyxWorkshopContext> {
  KOV_DECLARE_CLASS(KovFrmEditor)
 public:
  KOV_HOST_STATICS(KovFrmEditor)
  KOV_HOST_METHODS(KovFrmEditor)

  KovCSO* GetCSO();
  KovHSO* GetHSO();
  KovISO* GetISO();
  KovSO* GetSDO();
  KovPSO* GetPSO();

  KovPathElement& GetUIActiveObject();
  KovPathElement& GetActiveObject();

  KovFrmEditor();
  ~KovFrmEditor() override;
  HRESULT Host_RememberObject(KovBaseUnknown* object) override;
  HRESULT Host_GetRememberedObject(KovBaseUnknown** object) override;
  // Empties the sets and paths (at the end of the instance).
  void Clear();

 private:
  KovVar<KovCSO> _cso;
  KovVar<KovHSO> _hso;
  KovVar<KovISO> _iso;
  KovVar<KovSO> _sdo;
  KovVar<KovPSO> _pso;
  KovPathElement_var _uiActive;
  KovPathElement_var _active;
  KovBaseUnknown_var _remembered;
};

namespace kovhost {
// The documents of the open instance, counted from 0: each has its editor, made on first use.
// The designer works in the current one (0 until the designer turns to another document window).
KOVHOST_API KovFrmEditor* DocumentEditor(int document);
KOVHOST_API int CurrentDocument();
KOVHOST_API void SetCurrentDocument(int document);
// Back to the first document alone (a new fixture): the others' editors go.
KOVHOST_API void ResetDocuments();
}  // namespace kovhost
