// What a NOA offers the PLM catalog framework: storage (an integration that adds nothing) and one
// usage, its instantiation, which starts the NOA instantiation command on the stored reference.
#pragma once

#include "PLMICatalogUsage.h"

class KovETPSNoaCatalogIntegration : public PLMICatalogIntegration {
  KOV_DECLARE_CLASS(KovETPSNoaCatalogIntegration)
 public:
  KovETPSNoaCatalogIntegration();
  ~KovETPSNoaCatalogIntegration() override;
};

class KovETPSNoaCatalogUsage : public PLMICatalogUsage {
  KOV_DECLARE_CLASS(KovETPSNoaCatalogUsage)
 public:
  KovETPSNoaCatalogUsage();
  ~KovETPSNoaCatalogUsage() override;
  // Starts the instantiation on this NOA: 0 and `notHandled` 0; 0x80004005 for no NOA.
  HRESULT Instantiate(const KovString& usage, KovBaseUnknown* destination,
                      int& notHandled) override;
  HRESULT GetUsages(KovListValKovString& usages, KovListValKovUnicodeString& descriptions) override;
  HRESULT GetUsageIcon(const KovString& usage, KovString& icon) override;
};
