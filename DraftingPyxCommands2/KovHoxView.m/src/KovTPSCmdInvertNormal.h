// Inversion of the normal of the selected annotation views: each view that may be inverted is
// turned over and the editor's update management is told. Locked views, projected views and views
// an extraction view refers to are skipped; a selection holding no invertible view is refused,
// and the command waits for another.
#pragma once

#include "KovStateCommand.h"

class KovPathElementAgent;

class KovTPSCmdInvertNormal : public KovStateCommand {
  KOV_DECLARE_CLASS(KovTPSCmdInvertNormal)
 public:
  KovTPSCmdInvertNormal();
  ~KovTPSCmdInvertNormal() override;

  KovString GetResourceFilename(int level) override;
  KovString GetResourceClass(int level) override;
  int IsOtherResourceFile(int level) override;
  void BuildGraph() override;

  unsigned char FilterInvertibleViews(KovDialogAgent* agent, void* data);
  unsigned char InvertNormals(void* data);
  // Not null, in a valid context, modifiable (or without change-view-support adapter) and not
  // locked.
  bool IsViewInvertible(KovBaseUnknown* view);

 protected:
  KovPathElementAgent* _viewAgent = nullptr;
};
