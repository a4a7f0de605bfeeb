// Presentation of a component's annotation in the assembly: the selected annotation, seen through
// the product structure, is copied into the working set of the object being edited, onto the
// geometry the presentation generator derives from its toleranced surface, in a view parallel to
// its own, and linked back to it. All of it happens when the command is activated; its one-state
// graph then ends it, and its end undoes everything when the generation did not complete.
#pragma once

#include "KovStateCommand.h"
#include "KovUnicodeString.h"

class KovCCP_Actor;
class KovCSO;
class KovFrmEditor;
class KovIPLMNavRepOccurrence;
class KovIPLMProducts;
class KovIPyxSet;
class KovIPyxTTRSServices;
class KovITPS;
class KovIUnknownList;
class KovPathElement;

class KovTPSCmdGeneratePresentation : public KovStateCommand {
  KOV_DECLARE_CLASS(KovTPSCmdGeneratePresentation)
 public:
  KovTPSCmdGeneratePresentation();
  ~KovTPSCmdGeneratePresentation() override;

  KovString GetResourceFilename(int level) override;
  KovString GetResourceClass(int level) override;
  int IsOtherResourceFile(int level) override;
  void BuildGraph() override;
  KovStatusChangeRC Activate(KovCommand* from, KovNotification* notification) override;
  KovStatusChangeRC Cancel(KovCommand* from, KovNotification* notification) override;

 protected:
  // The selected annotation's sub-path the assembly accepts, or null.
  KovPathElement* FindSourcePath(KovFrmEditor* editor, KovCSO* selection);
  // Copy, target selection, paste and link: true when all of them succeeded.
  bool Generate(KovFrmEditor* editor, KovCSO* selection, KovPathElement* source);
  // The geometry of the presentation put into the selection; true when it is ready.
  bool SelectPresentationGeometry(KovFrmEditor* editor, KovCSO* selection, KovBaseUnknown* ttrs,
                                  KovPathElement* context);
  // The working set of the edited object, given the source standard or compared with it, and
  // its view parallel to the annotation. True when the paste is refused.
  bool PrepareTargetSet(KovITPS* annotation, const KovUnicodeString& standard,
                        const KovUnicodeString& standardName);
  void ActivateParallelView(KovIPyxSet* target, KovITPS* annotation);
  HRESULT Paste(KovCCP_Actor* actor, KovCSO* selection);
  bool LinkPresentation(KovCSO* selection, KovITPS* annotation, KovIPLMProducts* products,
                        KovIPLMNavRepOccurrence* occurrence);
  // The element paths of a toleranced surface or a generated geometry under a context path,
  // appended to `list` (made when null), through the multi-context services when asked.
  HRESULT CollectElementPaths(KovBaseUnknown* object, KovPathElement* context,
                              KovIUnknownList*& list, bool withMCX);

  KovIPyxTTRSServices* _ttrsServices = nullptr;
  bool _failed = false;
};
