// A bag of PLM roots kept loaded while it holds them: one reference each until Empty or the
// bag's end.
#pragma once

#include <vector>

#include "KovBaseUnknown.h"
#include "KovHostExport.h"
#include "KovHostInterface.h"
#include "KovVar.h"

#define KovOmbLifeCycleRootsBag_METHODS(X, C)     \
  X(C, PLAIN, HRESULT, Insert, (KovBaseUnknown*)) \
  X(C, PLAIN, void, Empty, ())

class KOVHOST_API KovOmbLifeCycleRootsBag : public virtual KovBaseUnknown {
  KOV_DECLARE_CLASS(KovOmbLifeCycleRootsBag)
 public:
  KOV_HOST_METHODS(KovOmbLifeCycleRootsBag)
  KovOmbLifeCycleRootsBag();
  ~KovOmbLifeCycleRootsBag() override;
  KovOmbLifeCycleRootsBag(const KovOmbLifeCycleRootsBag&) = delete;
  KovOmbLifeCycleRootsBag& operator=(const KovOmbLifeCycleRootsBag&) = delete;
  int Size() const { return static_cast<int>(_roots.size()); }

 private:
  std::vector<KovBaseUnknown_var> _roots;
};
