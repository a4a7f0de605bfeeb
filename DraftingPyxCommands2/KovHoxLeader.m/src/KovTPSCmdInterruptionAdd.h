// The command that cuts a gap into one leader of an annotation: two points indicated in the
// annotation's plane bound the part of the leader no longer drawn. The leader menu makes it on
// the leader under the cursor; it is not in the class dictionary.
#pragma once

#include "KovIDrwLeader.h"
#include "KovStateCommand.h"

class KovAgentSet;
class KovITPS;
class KovIndicationAgent;
class KovMathPlane;

class KovTPSCmdInterruptionAdd : public KovStateCommand {
  KOV_DECLARE_CLASS(KovTPSCmdInterruptionAdd)
 public:
  KovTPSCmdInterruptionAdd(KovBaseUnknown* leader, KovITPS* annotation, KovCommandMode mode);
  ~KovTPSCmdInterruptionAdd() override;
  KovTPSCmdInterruptionAdd(const KovTPSCmdInterruptionAdd&) = delete;
  KovTPSCmdInterruptionAdd& operator=(const KovTPSCmdInterruptionAdd&) = delete;

  void BuildGraph() override;
  KovString GetResourceFilename(int level) override;
  KovString GetResourceClass(int level) override;
  int IsOtherResourceFile(int level) override;

  HRESULT GetAnnotationPlane(KovMathPlane** plane);
  unsigned char AddInterruption(void* data);
  unsigned char GoToSecondPoint(void* data);

 private:
  // Whether what owns the leader is one of the annotations whose leaders can be interrupted.
  bool AcceptsLeader();

  KovIDrwLeader_var _leader;
  KovAgentSet* _firstAgentSet = nullptr;
  KovAgentSet* _secondAgentSet = nullptr;
  KovIndicationAgent* _firstPointAgent = nullptr;
  KovIndicationAgent* _secondPointAgent = nullptr;
  KovITPS* _annotation = nullptr;
  KovMathPlane* _plane = nullptr;
};
