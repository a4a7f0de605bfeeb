// The schema creation command: the designer picks an annotation set that may become a tolerancing
// schema; the schema services make (or update) the schema, and a report that stays open without
// blocking says how it went and whether the catalog of schemas already describes it. OK adds the
// missing description, Cancel or close adds nothing.
#pragma once

#include "KovOmbLifeCycleRootsBag.h"
#include "KovStateCommand.h"
#include "KovUnicodeString.h"

class KovDialogAgent;
class KovDlgNotify;
class KovITPSSchemaCatalog;
class KovITPSUdfSchemaServices;
class KovPathElementAgent;

class KovTPSCreateSchema : public KovStateCommand {
  KOV_DECLARE_CLASS(KovTPSCreateSchema)
 public:
  KovTPSCreateSchema();
  ~KovTPSCreateSchema() override;
  KovTPSCreateSchema(const KovTPSCreateSchema&) = delete;
  KovTPSCreateSchema& operator=(const KovTPSCreateSchema&) = delete;

  KovString GetResourceFilename(int level) override;
  KovString GetResourceClass(int level) override;
  int IsOtherResourceFile(int level) override;
  void BuildGraph() override;
  // A designer's cancel takes back the schema the services made.
  KovStatusChangeRC Cancel(KovCommand* from, KovNotification* notification) override;

  unsigned char FilterSet(KovDialogAgent* agent, void* data);
  unsigned char CreateSchemaFromSet(void* data);
  unsigned char AddSchemaToCatalog(void* data);
  // Whether a description carrying the identifier stands for the set (sets the flag); E_FAIL when
  // one of the three is missing, the flag unchanged.
  HRESULT IsSetInCatalog(KovBaseUnknown* set, const KovUnicodeString* identifier,
                         KovITPSUdfSchemaServices* services);

  KovDlgNotify* GetReportWindow() const { return _reportWindow; }
  int IsAlreadyInCatalog() const { return _alreadyInCatalog; }

 private:
  // Where no report is shown the command would wait with nothing visible to end it: it ends.
  void EndWithoutReport(const char* why);

  KovPathElementAgent* _setAgent = nullptr;
  KovDlgNotify* _reportWindow = nullptr;
  KovDialogAgent* _okAgent = nullptr;
  KovDialogAgent* _closeAgent = nullptr;
  KovDialogAgent* _invalidAgent = nullptr;
  KovITPSSchemaCatalog* _catalog = nullptr;
  KovBaseUnknown* _schema = nullptr;
  int _alreadyInCatalog = 0;
  KovOmbLifeCycleRootsBag _rootsBag;
};
