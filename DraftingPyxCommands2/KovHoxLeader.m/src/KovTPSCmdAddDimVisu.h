// The command that shows a dimension visualisation at the end of an annotation's leader: the
// designer picks the annotation, then the element at the leader's end, and the leader builder
// makes the visualisation there. The leader menu makes it with the leader whose end was clicked.
#pragma once

#include "KovTPSCmdCreationBase.h"

class KovIDftLeader;
class KovITPS;
class KovPathElementAgent;

class KovTPSCmdAddDimVisu : public KovTPSCmdCreationBase {
  KOV_DECLARE_CLASS(KovTPSCmdAddDimVisu)
 public:
  KovTPSCmdAddDimVisu();
  KovTPSCmdAddDimVisu(KovIDftLeader* leader, KovCommandMode mode);
  ~KovTPSCmdAddDimVisu() override;

  KovString GetResourceFilename(int level) override;
  KovString GetResourceClass(int level) override;
  int IsOtherResourceFile(int level) override;
  void BuildGraph() override;

  unsigned char FilterAnnotation(KovDialogAgent* agent, void* data);
  unsigned char FilterExtremity(KovDialogAgent* agent, void* data);
  unsigned char TakeAnnotation(void* data);
  unsigned char CreateDimensionVisu(void* data);

 private:
  void ShowRefusal();

  KovPathElementAgent* _tpsAgent = nullptr;
  KovPathElementAgent* _extremityAgent = nullptr;
  KovITPS* _pickedTPS = nullptr;
  KovIDftLeader* _menuLeader = nullptr;
  KovBaseUnknown* _extremity = nullptr;
};
