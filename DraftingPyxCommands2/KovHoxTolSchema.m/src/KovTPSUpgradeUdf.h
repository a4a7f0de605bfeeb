// The upgrade of a user feature for tolerancing schemas: every face of its elements gets an
// applicative attribute named after the user feature's identifier and valued by the face's
// number, so that schemas made on the user feature find the same faces on its instances. Faces
// made by a feature outside the user feature, and faces the host refuses to write, are left in
// the selection; a notice reports the outcome.
#pragma once

#include "KovListValKovBaseUnknown_var.h"
#include "KovStateCommand.h"
#include "KovUnicodeString.h"

class KovITPSUdfSchemaServices;
class KovPathElementAgent;

class KovTPSUpgradeUdf : public KovStateCommand {
  KOV_DECLARE_CLASS(KovTPSUpgradeUdf)
 public:
  KovTPSUpgradeUdf();
  ~KovTPSUpgradeUdf() override;
  KovTPSUpgradeUdf(const KovTPSUpgradeUdf&) = delete;
  KovTPSUpgradeUdf& operator=(const KovTPSUpgradeUdf&) = delete;

  KovString GetResourceFilename(int level) override;
  KovString GetResourceClass(int level) override;
  int IsOtherResourceFile(int level) override;
  void BuildGraph() override;

  unsigned char UpgradeUdf(void* data);
  // E_FAIL when a face of the elements was made by a feature outside them (the face selected,
  // the warning naming that feature); E_UNEXPECTED on an internal error.
  HRESULT CheckCompleteness(KovListValKovBaseUnknown_var* elements, KovUnicodeString& warning);
  // Raises the status by the element's; an identifier the services hand back replaces (and
  // frees) the one held, which counts for the later elements too.
  void GetUpgradeStatus(int& status, KovUnicodeString*& identifier, KovBaseUnknown* element);
  HRESULT NewPyxIdentifier(KovUnicodeString*& identifier);
  HRESULT SetFaceIdentifiers(KovBaseUnknown* element, const KovUnicodeString* identifier,
                             int& counter, int& status);
  HRESULT AddToCSO(KovBaseUnknown* face);

 private:
  KovPathElementAgent* _featureAgent = nullptr;
  KovITPSUdfSchemaServices* _schemaServices = nullptr;
};
