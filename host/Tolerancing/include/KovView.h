// An annotation view (annotation plane) of an annotation set: its plane, a scale (1.0 unless
// changed), its stored view type (1 front, 9 section, 10 section cut, 16 axonometric), the
// toleranced surfaces it was made from (its reference, possibly none) with the flag saying
// whether it follows them, the inversion flag of its normal, its lock and the prefix of its name.
#pragma once

#include "KovBuildPathByOwner.h"
#include "KovIAnnFactory.h"
#include "KovIBuildPath.h"
#include "KovIDftAnnotDuplicator.h"
#include "KovIDftView.h"
#include "KovIDibView.h"
#include "KovIPyxView.h"
#include "KovISpecAttrAccess.h"
#include "KovISpecObject.h"
#include "KovITPSComponent.h"
#include "KovITPSView.h"
#include "KovITPSViewRefresh.h"
#include "KovITPSViewTextAccess.h"
#include "KovITPSViewTypeAccess.h"
#include "KovITPSVisuUpdate.h"
#include "KovIView.h"
#include "KovIViewNameOwner.h"
#include "KovMathPlane.h"
#include "KovModelObject.h"
#include "KovSpecObject.h"
#include "KovTTRS.h"
#include "KovVar.h"

namespace kovhost {

class KOVHOST_API View : public ModelObject,
                         public SpecObject,
                         public Host<KovITPSView>,
                         public Host<KovITPSViewRefresh>,
                         public Host<KovITPSVisuUpdate>,
                         public Host<KovITPSViewTypeAccess>,
                         public Host<KovIDftView>,
                         public Host<KovIGenerSpec>,
                         public Host<KovISpecAttrAccess>,
                         public Host<KovIDrwAnnotationFactory>,
                         public Host<KovIAnnBaseFactory>,
                         public Host<KovIAnnFactory>,
                         public Host<KovIDftAnnotDuplicator>,
                         public Host<KovITPSViewTextAccess>,
                         public Host<KovIPyxView>,
                         public Host<KovIViewNameOwner>,
                         public Host<KovIDibView>,
                         public Host<KovIView>,
                         public BuildPathByOwner {
  KOV_DECLARE_CLASS(View)
 public:
  enum Type { Front = 1, Section = 9, SectionCut = 10, Axonometric = 16 };
  View(const std::string& name, const KovMathPlane& plane, int type = Front, double scale = 1.0);
  // Its drafting face: a support answering its plane (its type as its other faces answer it).
  HRESULT Host_GetSupport(KovIViewSupport** support) override;

  const KovMathPlane& GetPlane() const { return _plane; }
  // A recorded change, like the properties.
  void ChangePlane(const KovMathPlane& plane);
  double GetScale() const;
  void ChangeScale(double scale);
  int GetViewType() const;
  void SetViewType(int type);
  // A recorded change; the view holds its reference TTRS.
  void SetReference(std::vector<KovVar<TTRS>> reference);
  const std::vector<KovVar<TTRS>>& GetReference() const { return _reference; }
  // Whether the view follows its reference: the flag once set, else whether it has one.
  bool FollowsReference() const;
  void SetReferenceFlag(bool follows);
  // The prefix its name is made of (its name until one is given).
  std::string Prefix() const;
  void SetPrefix(const std::string& prefix);
  // Renames the view; the captures showing it and its set's activation follow the new name (once
  // no other view of the set has it).
  void ChangeName(const std::string& name);
  // The name its captures and its set know it by.
  std::string ListedName() const;
  bool IsLocked() const;
  void SetLocked(bool locked);
  std::string DumpDetails() const override;

  HRESULT Host_GetPlane(KovMathPlane& plane) override;
  HRESULT Host_GetScale(double& scale) override;
  HRESULT Host_GetSet(KovITPSSet** set) override;
  // The view is its own type-access object, drafting view and drafting factory.
  HRESULT Host_GetViewTypeAccess(KovBaseUnknown** access) override;
  HRESULT Host_GetAnnotations(KovITPSList** list) override;
  HRESULT Host_GetViewText(KovBaseUnknown** text) override;
  HRESULT Host_GetViewType(int& type) override;
  HRESULT Host_GetViewKind(int& kind) override;
  HRESULT Host_HasReference(unsigned char& has) override;
  HRESULT Host_GetReference(KovITTRSList** list) override;
  HRESULT Host_SetReference(KovITTRSList* list) override;
  HRESULT Host_SetReferenceFlag(unsigned char follows) override;
  HRESULT Host_SetScale(double scale) override;
  // KovIGenerSpec's and KovIPyxView's.
  HRESULT Host_SetPlane(const KovMathPlane& plane) override;
  HRESULT Host_SetPlaneModified(unsigned char modified) override;
  HRESULT Host_IsNormalInverted(unsigned char& inverted) override;
  HRESULT Host_SetNormalInverted(unsigned char inverted) override;
  HRESULT Host_GetNameParameters(KovIParmList** parameters) override;
  void Host_SetAlias(const KovUnicodeString& alias) override;
  // For KovITPSView, the view itself; for KovITPSExtractionView, the extraction views referring
  // to it.
  // The kind proposed stays unless the view has its own ("geometry-kind").
  HRESULT Host_GetGeometryKind(int& kind) override;
  KovIUnknownList* Host_ListPointingObjects(const IID& iid, int, int) override;
  HRESULT Host_CreateText(KovBaseUnknown** object, double x, double y,
                          const KovUnicodeString& text) override;
  // At the position, with a leader to the anchor.
  HRESULT Host_CreateDatumFeature(const KovMathPoint2D& anchor, const KovMathPoint2D& position,
                                  KovBaseUnknown** object) override;
  HRESULT Host_CreateDatumTarget(const KovMathPoint2D& anchor, const KovMathPoint2D& position,
                                 KovBaseUnknown** object) override;
  HRESULT Host_CreateRoughness(const KovMathPoint2D& point, KovBaseUnknown** object) override;
  HRESULT Host_CreateGDT(int mode, const KovMathPoint2D& anchor, const KovMathPoint2D& position,
                         KovBaseUnknown** first, KovBaseUnknown** object) override;
  HRESULT Host_CreateWeld(const KovMathPoint2D& position, KovBaseUnknown** object,
                          KovBaseUnknown* linkable, int variant) override;
  // A copy of a 2D annotation made for this view (KovIDftAnnotDuplicator.h): its properties and
  // leaders, named as a new one of its kind.
  HRESULT Host_Duplicate(KovBaseUnknown* source, KovBaseUnknown** copy, int) override;

 protected:
  // For views of other kinds and late types (extraction views).
  View(const std::string& kind, const std::string& name, const std::string& lateType,
       const KovMathPlane& plane, int type);

 private:
  // A 2D representation for an annotation of the kind, named as the kinds table says.
  HRESULT NewDrafting(const char* kind, KovBaseUnknown** object, double x, double y);
  HRESULT NewDraftingWithLeader(const char* kind, const KovMathPoint2D& anchor,
                                const KovMathPoint2D& position, KovBaseUnknown** object);
  KovMathPlane _plane;
  std::vector<KovVar<TTRS>> _reference;
};

// The text labelling a view: its "text" property holds the view's name, "at" where it is placed.
// A view's text: a text of the view's late type "KovTPSText" (so that a text's extensions reach
// it) that tells itself apart as a visualisation text.
class KOVHOST_API ViewText : public ModelObject, public Host<KovITPSTextVisu> {
  KOV_DECLARE_CLASS(ViewText)
 public:
  explicit ViewText(const std::string& name) : ModelObject("view-text", name, "KovTPSText") {}
};

}  // namespace kovhost
