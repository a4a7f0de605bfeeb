// Captures of an annotation set: each shows some views, annotations, tolerancing geometries and
// other captures of its set (by name), may be the current one, may follow an active view of its
// own, and may carry a 3D viewpoint. Everything lives in the capture's properties, so the dump
// shows it and undo reverts it. A capture answers its path (KovIBuildPath, KovIPathAccess), its
// alias (its name), its feature state, a display update, which has nothing to redraw here, and
// the capture interface the capture annotations answer too.
#pragma once

#include <string>
#include <vector>

#include "KovBuildPathByOwner.h"
#include "KovIPathAccess.h"
#include "KovIPyxFireUpdateFromCapture.h"
#include "KovITPSAnnotationKinds.h"
#include "KovITPSCapture.h"
#include "KovITPSVisuUpdate.h"
#include "KovModelObject.h"
#include "KovSpecObject.h"

namespace kovhost {

class AnnotationSet;
class View;

class KOVHOST_API Capture : public ModelObject,
                            public SpecObject,
                            public Host<KovITPSCapture>,
                            public Host<KovIPyxCapture>,
                            public Host<KovITPSVisuUpdate>,
                            public Host<KovIPathAccess>,
                            public Host<KovIPyxFireUpdateFromCapture>,
                            public BuildPathByOwner {
  KOV_DECLARE_CLASS(Capture)
 public:
  explicit Capture(const std::string& name) : ModelObject("capture", name, "KovTPSCapture") {}
  std::vector<std::string> ViewNames() const;
  void AddView(const std::string& viewName);
  // A view of the set renamed or gone: the capture follows (recorded changes).
  void RenameView(const std::string& before, const std::string& after);
  void RemoveView(const std::string& viewName);
  bool Shows(const std::string& viewName) const;
  std::vector<std::string> ComponentNames() const;
  bool IsCurrentCapture() const;
  // For tests: what the capture shows, by name (recorded changes).
  void SetShown(const std::string& key, const std::vector<std::string>& names);

  unsigned char Host_IsCurrent() override;
  HRESULT Host_IsCurrent(unsigned char& current) override;
  HRESULT Host_SetCurrent(unsigned char current) override;
  HRESULT Host_GetActiveViewState(unsigned char& state) override;
  HRESULT Host_SetActiveViewState(unsigned char state) override;
  HRESULT Host_SetActiveView(KovITPSView* view) override;
  HRESULT Host_GetComponents(KovIUnknownList** list) override;
  HRESULT Host_SetComponents(KovIUnknownList* list) override;

  // Each Get answers a new list of the objects of the set the capture shows, in its order; each
  // Set replaces what it shows of that kind (objects of another set are not shown).
  HRESULT Host_GetAnnotations(KovITPSList** list) override;
  HRESULT Host_SetAnnotations(KovITPSList* list) override;
  HRESULT Host_GetViews(KovITPSViewList** list) override;
  HRESULT Host_SetViews(KovITPSViewList* list) override;
  HRESULT Host_GetGeometries(KovIUnknownList** list) override;
  HRESULT Host_SetGeometries(KovIUnknownList* list) override;
  HRESULT Host_GetCaptures(KovITPSCaptureList** list) override;
  HRESULT Host_SetCaptures(KovITPSCaptureList* list) override;
  HRESULT Host_GetContainer(KovIPyxCaptureContainer** container) override;
  HRESULT Host_Get3DVisu(unsigned char& on) override;
  HRESULT Host_Set3DVisu(unsigned char on) override;
  HRESULT Host_SetViewpointPlane(const KovMathPlane& plane) override;
  HRESULT Host_SetViewOption(unsigned char option) override;
  HRESULT Host_GetPath(KovPathElement** path) override;

 private:
  AnnotationSet* OwningSet() const;
  // The names shown under a key, as a list of the set's objects found by name.
  template <class List, class ListI>
  HRESULT Collect(const char* key, ListI** list);
  template <class Item, class ListI>
  HRESULT Store(const char* key, ListI* list);
};

// A capture of the set showing the named views; a current capture makes the others not current.
KOVHOST_API Capture* AddCapture(AnnotationSet* set, const std::string& name,
                                const std::vector<std::string>& views, bool current);
KOVHOST_API std::vector<Capture*> CapturesOf(AnnotationSet* set);

}  // namespace kovhost
