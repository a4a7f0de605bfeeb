// The instantiation of a tolerancing schema: from a toleranced surface lying on a user-feature
// instance, the window offers the catalogued schemas of its user feature; OK has the schema
// services create the schema's annotations on the instance and, when asked, a pattern text "<n>x"
// tied to them. Cancel or closing changes nothing. Built by other libraries on a surface; from the
// class dictionary it has no surface and does nothing.
#pragma once

#include "DraftingPyxCommands2Export.h"
#include "KovISpecObject.h"
#include "KovMathPoint.h"
#include "KovMathVector.h"
#include "KovStateCommand.h"

class KovDialogAgent;
class KovITPS;
class KovITPSSet;
class KovITPSTTRSServices;
class KovITPSUdfSchemaServices;
class KovITTRS;
class KovTPSInstanciateSchemaWindow;

class ExportedByDraftingPyxCommands2 KovTPSCmdInstanciateSchema : public KovStateCommand {
  KOV_DECLARE_CLASS(KovTPSCmdInstanciateSchema)
 public:
  explicit KovTPSCmdInstanciateSchema(KovITTRS* ttrs = nullptr, unsigned char withPatternText = 0);
  // A member-wise copy would release the shared pointers twice.
  KovTPSCmdInstanciateSchema(const KovTPSCmdInstanciateSchema&) = delete;
  KovTPSCmdInstanciateSchema& operator=(const KovTPSCmdInstanciateSchema&) = delete;
  ~KovTPSCmdInstanciateSchema() override;

  KovStatusChangeRC Cancel(KovCommand* from, KovNotification* notification) override;
  KovString GetResourceFilename(int level) override;
  KovString GetResourceClass(int level) override;
  int IsOtherResourceFile(int level) override;
  void BuildGraph() override;

  // Where the pattern text goes; called before OK.
  void SetPointAndVector(const KovMathPoint& point, const int& vectorType,
                         const KovMathVector& vector);
  // The OK transition's action: always 1.
  unsigned char InstanciateSchemaOnUdf(void* data);

  static KovBaseUnknown* CreateItself() { return nullptr; }

  KovTPSInstanciateSchemaWindow* GetWindow() const { return _window; }
  unsigned char IsCancelled() const { return _cancelled; }

 private:
  HRESULT CreatePanel();
  HRESULT CreatePatternText(KovITPSSet* set, KovITPS** text);
  unsigned char CancelPanel(void* data);

  KovITTRS* _ttrs = nullptr;
  KovDialogAgent* _okAgent = nullptr;
  KovDialogAgent* _closeAgent = nullptr;
  KovDialogAgent* _cancelAgent = nullptr;
  KovISpecObject_var _instance;
  KovBaseUnknown* _ownerContext = nullptr;
  KovITPSUdfSchemaServices* _schemaServices = nullptr;
  KovITPSTTRSServices* _ttrsServices = nullptr;
  KovTPSInstanciateSchemaWindow* _window = nullptr;
  unsigned char _withPatternText = 0;
  unsigned char _cancelled = 0;
  KovMathPoint _anchor;
  int _vectorType = -1;
  KovMathVector _vector;
};
