// The annotation set of a part: it owns the views (annotation planes) and, through them, the
// annotations. One of its views is the active one, where new annotations go. Besides its ordinary
// sets a part may hold result sets (computed by the tolerancing product) and light sets (reduced
// for visualisation), which say so through their marker interfaces.
#pragma once

#include "KovBuildPathByOwner.h"
#include "KovIBuildPath.h"
#include "KovIDftElementWithStandard.h"
#include "KovIModelEvents.h"
#include "KovIPyxCaptureContainer.h"
#include "KovIPyxResultSet.h"
#include "KovIPyxSet.h"
#include "KovIPyxSetVisu.h"
#include "KovISpecObject.h"
#include "KovITPSDimensionSemantics.h"
#include "KovITPSFactory.h"
#include "KovITPSLightSet.h"
#include "KovITPSSet.h"
#include "KovITPSSetServices.h"
#include "KovITPSViewFactory.h"
#include "KovITPSVisuUpdate.h"
#include "KovModelObject.h"
#include "KovSpecObject.h"

namespace kovhost {

class View;

class KOVHOST_API AnnotationSet : public ModelObject,
                                  public SpecObject,
                                  public Host<KovIPyxSet>,
                                  public Host<KovITPSSet>,
                                  public Host<KovIPyxSetVisu>,
                                  public Host<KovIPyxSetVisuForDisplay>,
                                  public Host<KovITPSVisuUpdate>,
                                  public Host<KovITPSFactory>,
                                  public Host<KovIPyxCaptureContainer>,
                                  public Host<KovITPSViewFactory>,
                                  public Host<KovIDftElementWithStandard>,
                                  public Host<KovIModelEvents>,
                                  public Host<KovIPyxSetViewFactory>,
                                  public BuildPathByOwner {
  KOV_DECLARE_CLASS(AnnotationSet)
 public:
  explicit AnnotationSet(const std::string& name)
      : ModelObject("annotation-set", name, "KovTPSSet") {}

  HRESULT Host_GetActiveView(KovITPSView** view) override;
  HRESULT Host_SetActiveView(KovITPSView* view, int) override;
  HRESULT Host_GetDisplayObject(KovBaseUnknown** display) override;
  HRESULT Host_GetComponents(KovITPSList** list) override;
  HRESULT Host_GetViews(KovITPSViewList** list) override;
  // Its tolerancing geometries and captures, in order; the part it belongs to.
  HRESULT Host_GetGeometries(KovIUnknownList** list) override;
  HRESULT Host_GetCaptures(KovITPSCaptureList** list) override;
  HRESULT Host_GetPart(KovIPrtPart** part) override;
  // The standard is the "standard" property (absent: an empty text); its name is the same
  // property, "ISO" when it is absent.
  HRESULT Host_SetStandard(const wchar_t* standard) override;
  HRESULT Host_GetStandard(wchar_t** standard) override;
  HRESULT Host_GetStandardName(wchar_t** name) override;
  // Its annotations, as GetComponents lists them.
  HRESULT Host_GetObjects(KovIUnknownList** list) override;
  HRESULT Host_CreateView(const KovMathPlane& plane, int type, KovITPSView** view) override;
  // Shown unless the "hidden" property says otherwise.
  HRESULT Host_GetShowState(unsigned char& shown) override;
  HRESULT Host_SetShowState(unsigned char shown) override;
  // Its annotations are displayed unless the "not-displayed" property says otherwise.
  HRESULT Host_GetVisuForDisplay(unsigned char& displayed) override;
  // The set itself shows its annotations.
  HRESULT Host_GetVisuSet(KovBaseUnknown** set) override;
  // New annotations go to the active view (the first view without one), named by kind and rank.
  HRESULT Host_CreateText(KovITPS** annotation) override;
  HRESULT Host_CreateFlagNote(KovITPS** annotation) override;
  HRESULT Host_CreateRoughness(KovITPS** annotation) override;
  HRESULT Host_CreateNonSemanticDatum(KovITPS** annotation) override;
  HRESULT Host_CreateNonSemanticTarget(KovITPS** annotation) override;
  HRESULT Host_CreateNonSemanticGDT(KovITPS** annotation) override;
  HRESULT Host_CreateWeld(KovITPS** annotation) override;
  // Its drafting standard, named by keys::Standard ("ISO" by default).
  HRESULT Host_GetStandard(KovIDftStandard** standard) override;
  HRESULT Host_CreateNoa(KovITPS** annotation, int mode) override;
  // Its "Dittos" sketch, made on first demand (a recorded change); answered through the set's
  // services.
  HRESULT DittoSketch(KovBaseUnknown** sketch);
  // The publisher of its annotations' modifications and deletions (made on first use, the set
  // keeps it); Dispatch publishes through it.
  KovNotificationDispatcher* Host_GetDispatcher() override;
  HRESULT Host_Dispatch(KovNotification* notification) override;
  // Null until somebody asked for it.
  KovNotificationDispatcher* ExistingDispatcher() const { return _dispatcher.Get(); }

  std::vector<View*> GetViews() const;
  // The name the set gives its next annotation of a kind ("Text.3"): the kinds table's name
  // followed by one more than the set's annotations of that kind.
  std::string NextAnnotationName(const std::string& kind) const;
  // Null when no view is active. Activation is a model change (undone with the rest).
  View* GetActiveView() const;
  void SetActiveView(View* view);

 protected:
  AnnotationSet(const std::string& kind, const std::string& name)
      : ModelObject(kind, name, "KovTPSSet") {}

 private:
  // Named and typed as the kinds table says (KovAnnotationKinds.h).
  HRESULT NewAnnotation(const char* kind, KovITPS** annotation);
  KovVar<KovNotificationDispatcher> _dispatcher;
};

class KOVHOST_API ResultSet : public AnnotationSet, public Host<KovIPyxResultSet> {
  KOV_DECLARE_CLASS(ResultSet)
 public:
  explicit ResultSet(const std::string& name) : AnnotationSet("result-set", name) {}
};

class KOVHOST_API LightSet : public AnnotationSet, public Host<KovITPSLightSet> {
  KOV_DECLARE_CLASS(LightSet)
 public:
  explicit LightSet(const std::string& name) : AnnotationSet("light-set", name) {}
};

}  // namespace kovhost
