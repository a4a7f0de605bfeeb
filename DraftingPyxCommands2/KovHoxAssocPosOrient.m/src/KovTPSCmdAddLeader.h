// The add-leader family's state command on the annotation command base: the designer picks an
// annotation, then a reference (another annotation or geometry). It keeps what the position and
// orientation link commands share: the picked annotation, the check of the reference, the depth
// brought to the annotations positioned on it, the warning saying so, and repeat mode.
#pragma once

#include <utility>
#include <vector>

#include "KovTPSCmdCreationBase.h"

class KovITPSMarkupableContext;
class KovViewer;

class KovTPSCmdAddLeader : public KovTPSCmdCreationBase {
  KOV_DECLARE_CLASS(KovTPSCmdAddLeader)
 public:
  KovTPSCmdAddLeader();
  ~KovTPSCmdAddLeader() override;

  KovString GetResourceClass(int level) override;
  KovString GetResourceFilename(int level) override;
  int IsOtherResourceFile(int level) override;

  // The action of the annotation pick: records the annotation; true only when repeat mode sees
  // the recorded annotation again.
  virtual unsigned char Action_AnnotationSelected(void* data);
  // The filter of the reference pick.
  unsigned char FilterExtremity(KovDialogAgent* agent, void* data);
  // Brings the recorded annotation's slaves to the reference's depth; answers how many moved.
  int PropagateZToSlaves();
  void WarnZSlavesModified(int count);
  // The one operation of KovIRepeatableCommand.
  HRESULT SetRepeatMode();

  // Whether an annotation may serve as the reference of the recorded one.
  bool CheckReferenceAnnotation(KovIDrwMarkupable* markupable);
  // Whether the recorded annotation is the candidate's father, its father's, and so on; a walk
  // that comes back on itself is refused (true) and logged.
  bool IsAssociativeAncestor(KovBaseUnknown* candidate);
  KovIPyxDrawable* GetAnnotation() const { return _annotation; }
  // The entry command that started it, told when this command ends (it may be gone by then).
  void SetEntryCommand(KovCommand* entry) { _entryCommand = entry; }

 protected:
  HRESULT SetAnnotation(KovIPyxDrawable* drawable);
  bool IsSameAnnotation(KovIPyxDrawable* drawable);
  void ResetSelection();
  void SetMarkupableContext(KovITPSMarkupableContext* context);
  void SetMarkupableReference(KovIDrwMarkupable* markupable);
  // The annotation agent, the extremity agent and the link transition shared by both link
  // commands (the state names are theirs).
  void BuildLinkGraph(KovAction* linkAction);

  KovIPyxDrawable* _annotation = nullptr;
  KovITPSMarkupableContext* _markupableContext = nullptr;
  KovIDrwMarkupable* _markupableReference = nullptr;
  KovPathElementAgent* _annotationAgent = nullptr;
  KovPathElementAgentForPyx* _extremityAgent = nullptr;
  unsigned char _repeatMode = 0;
  KovBaseUnknown* _annotationView = nullptr;
  double _annotationZ;
  KovViewer* _cursorViewer = nullptr;
  bool _zDiffers = false;
  double _referenceZ = 0.0;
  // The slaves moved by the last propagation and their depths before it, so that a link that
  // fails puts them back.
  std::vector<std::pair<KovIPyxDrawable*, double>> _movedSlaves;
  void RestoreSlaveDepths();
  void ForgetMovedSlaves();
  // The link to the annotation picked as reference, the slaves already brought to its depth
  // (`moved` of them): on failure they go back to their depths and 0 is answered.
  unsigned char LinkToReference(KovITPS* annotation, int projectingMode, int linkKind, int moved);

 private:
  KovBaseUnknown_WR _entryCommand;
};
