// The window of the schema instantiation: the catalogued schemas of the instance's user feature
// in a combo, the target set's datum reference frames for re-rooting, the choice between the
// existing view and the schema's views. OK is sensitive only while the chosen schema is usable;
// why it is not is told in one notice.
#pragma once

#include "KovDlgDialog.h"
#include "KovISpecObject.h"
#include "KovListValKovBaseUnknown_var.h"
#include "KovOmbLifeCycleRootsBag.h"
#include "KovTPSLists.h"

class KovDlgCombo;
class KovDlgFrame;
class KovDlgLabel;
class KovDlgMultiList;
class KovDlgRadioButton;
class KovIPyxSet;
class KovITPSReferenceFrame;
class KovITPSSchemaCatalog;
class KovITPSUdfSchemaServices;

class KovTPSInstanciateSchemaWindow : public KovDlgDialog {
  KOV_DECLARE_CLASS(KovTPSInstanciateSchemaWindow)
 public:
  explicit KovTPSInstanciateSchemaWindow(KovDialog* parent);
  ~KovTPSInstanciateSchemaWindow() override;
  KovTPSInstanciateSchemaWindow(const KovTPSInstanciateSchemaWindow&) = delete;
  KovTPSInstanciateSchemaWindow& operator=(const KovTPSInstanciateSchemaWindow&) = delete;

  KovString GetResourceFilename(int level) override;

  void Build(KovIPyxSet* target, const KovISpecObject_var& instance, KovBaseUnknown* context);
  // The chosen schema's set (one reference, null when none), its frame when it is re-rooted (one
  // reference, else null) and whether the schema's views are used. Detaches the preview.
  void GetSelection(KovIPyxSet** schema, KovITPSReferenceFrame** frame, bool& useSchemaViews);

  void OnSchemaSelected(KovCommand* from, KovNotification* notification, KovCommandClientData data);
  void OnReferenceFrameSelected(KovCommand* from, KovNotification* notification,
                                KovCommandClientData data);

  bool IsOKEnabled() const { return _okEnabled; }

 private:
  HRESULT FillSchemaList(const KovISpecObject_var& instance, KovBaseUnknown* context);
  HRESULT FillReferenceFrames();
  bool Usable() const;
  void UpdateOK();
  void Report();
  void DetachPreview();

  KovListValKovBaseUnknown_var _descriptions;
  KovDlgFrame* _globalFrame = nullptr;
  KovDlgFrame* _schemaFrame = nullptr;
  KovDlgFrame* _datumViewFrame = nullptr;
  KovDlgFrame* _datumFrame = nullptr;
  KovDlgFrame* _viewFrame = nullptr;
  KovDlgCombo* _schemaCombo = nullptr;
  KovDlgMultiList* _datumList = nullptr;
  KovDlgLabel* _viewIcon = nullptr;
  KovDlgRadioButton* _existingView = nullptr;
  KovDlgRadioButton* _schemaView = nullptr;
  KovITPSUdfSchemaServices* _services = nullptr;
  // The schema shown in the preview (its display flag raised while it is attached), or null.
  KovBaseUnknown* _previewed = nullptr;
  KovITPSSchemaCatalog* _catalog = nullptr;
  KovIPyxSet* _target = nullptr;
  KovIUnknownList* _frames = nullptr;
  bool _upToDate = false;
  bool _rerootNeeded = false;
  bool _standardCompatible = false;
  bool _okEnabled = false;
  KovOmbLifeCycleRootsBag _rootsBag;
};
