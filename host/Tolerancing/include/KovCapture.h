// Captures of an annotation set: each shows some views of the set (by name), may be the current
// one, and holds annotations (by name). Everything lives in the capture's properties, so the dump
// shows it and undo reverts it. A capture answers its path below its owners (KovIBuildPath), its
// alias (its name), a display update, which has nothing to redraw here, and the capture interface
// the capture annotations answer too.
#pragma once

#include <string>
#include <vector>

#include "KovBuildPathByOwner.h"
#include "KovITPSAnnotationKinds.h"
#include "KovITPSCapture.h"
#include "KovITPSVisuUpdate.h"
#include "KovModelObject.h"

namespace kovhost {

class AnnotationSet;
class View;

class KOVHOST_API Capture : public ModelObject,
                            public Host<KovITPSCapture>,
                            public Host<KovIPyxCapture>,
                            public Host<KovITPSVisuUpdate>,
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

  unsigned char Host_IsCurrent() override;
  HRESULT Host_SetCurrent(unsigned char current) override;
  HRESULT Host_GetComponents(KovIUnknownList** list) override;
  HRESULT Host_SetComponents(KovIUnknownList* list) override;

 private:
  AnnotationSet* OwningSet() const;
};

// A capture of the set showing the named views; a current capture makes the others not current.
KOVHOST_API Capture* AddCapture(AnnotationSet* set, const std::string& name,
                                const std::vector<std::string>& views, bool current);
KOVHOST_API std::vector<Capture*> CapturesOf(AnnotationSet* set);

}  // namespace kovhost
