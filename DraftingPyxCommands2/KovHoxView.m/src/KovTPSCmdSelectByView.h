// Selection by view: KovTPSCmdSelectViewAnnot adds to the current selection every annotation of
// the selected views; KovTPSCmdSelectViews adds the view of every selected annotation. Both end
// after one action and never empty the selection first.
#pragma once

#include "KovStateCommand.h"

class KovPathElementAgent;

class KovTPSCmdSelectViewAnnot : public KovStateCommand {
  KOV_DECLARE_CLASS(KovTPSCmdSelectViewAnnot)
 public:
  KovTPSCmdSelectViewAnnot();
  ~KovTPSCmdSelectViewAnnot() override;
  KovString GetResourceFilename(int level) override;
  KovString GetResourceClass(int level) override;
  int IsOtherResourceFile(int level) override;
  void BuildGraph() override;
  unsigned char SelectViewAnnotations(void* data);

 protected:
  KovPathElementAgent* _agent = nullptr;
};

class KovTPSCmdSelectViews : public KovStateCommand {
  KOV_DECLARE_CLASS(KovTPSCmdSelectViews)
 public:
  KovTPSCmdSelectViews();
  ~KovTPSCmdSelectViews() override;
  KovString GetResourceFilename(int level) override;
  KovString GetResourceClass(int level) override;
  int IsOtherResourceFile(int level) override;
  void BuildGraph() override;
  unsigned char SelectAnnotationViews(void* data);

 protected:
  KovPathElementAgent* _agent = nullptr;
};
