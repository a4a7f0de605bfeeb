// The annotation core: an annotation of the model as one composite object, the 3D annotation
// feature (set, toleranced surfaces, plane, view, Z offset, kind, notifications, properties) and
// its 2D drafting representation. QueryInterface on either answers both families of interfaces,
// and both share the annotation's identity; a test can take any one interface away from the
// annotation. What a kind adds to the core comes from the kinds table (KovAnnotationKinds.h).
#pragma once

#include "Kov3DBagRep.h"
#include "KovBuildPathByOwner.h"
#include "KovI3DGeoVisu.h"
#include "KovIAnnAssociativityManager.h"
#include "KovIAnnFactory.h"
#include "KovIAnnLockAccess.h"
#include "KovIBuildPath.h"
#include "KovIDftAnnotation.h"
#include "KovIDftElementWithLeader.h"
#include "KovIDftElementWithStandard.h"
#include "KovIDrwAnnotation.h"
#include "KovIDrwAnnotationComponent.h"
#include "KovIDrwAnnotationEditor.h"
#include "KovIDrwEltWithLeader.h"
#include "KovIDrwLeader.h"
#include "KovIDrwLinkInfo.h"
#include "KovIDrwMarkupable.h"
#include "KovIDrwProperties.h"
#include "KovIDrwSubString.h"
#include "KovIDrwText.h"
#include "KovIDuiElementAssociation.h"
#include "KovIProperty.h"
#include "KovIPyxDrawable.h"
#include "KovISpecAttrAccess.h"
#include "KovISpecObject.h"
#include "KovITPS.h"
#include "KovITPSAnnotationGenerator.h"
#include "KovITPSAssociativeVisu.h"
#include "KovITPSComponent.h"
#include "KovITPSDrawable.h"
#include "KovITPSGraphicAccess.h"
#include "KovITPSHotPointStatus.h"
#include "KovITPSLinkedAnnotations.h"
#include "KovITPSModificationAccess.h"
#include "KovITPSSemanticStatus.h"
#include "KovITPSVisuUpdate.h"
#include "KovLinkInfo.h"
#include "KovModelObject.h"
#include "KovSpecObject.h"
#include "KovVar.h"

class KovNotification;

namespace kovhost {

struct AnnotationKind;
class Annotation;
class TTRS;
class View;

// A leader of a 2D annotation: from the annotation's position to its anchor point (point 0, the
// drafting base's point 1). Its end carries extremity information (a link mode) once it is tied to
// something ("extremity-mode"), or the link it was given (LinkEnd, or its associativity manager,
// which records what it linked to: "linked-to", "link-kind", "link-mode"). Where it leaves the
// annotation is "anchor-location" (1).
class KOVHOST_API DraftingLeader : public ModelObject,
                                   public SpecObject,
                                   public Host<KovIDrwLeader>,
                                   public Host<KovIDftLeader>,
                                   public Host<KovIDrwLeaderExtremityInfo>,
                                   public Host<KovIAnnAssociativityManager>,
                                   public Host<KovIAnnGDTLeader> {
  KOV_DECLARE_CLASS(DraftingLeader)
 public:
  DraftingLeader(const std::string& name, double anchorX, double anchorY);
  HRESULT Host_GetPoints(KovMathPoint2D& start, KovMathPoint2D& anchor) override;
  HRESULT Host_GetExtremityInfo(KovIDrwLeaderExtremityInfo** info) override;
  HRESULT Host_GetAnchorPoint(KovMathPoint2D& anchor) override;
  HRESULT Host_GetMode(int& mode) override;
  HRESULT Host_GetPoint(int index, KovMathPoint2D& point) override;
  HRESULT Host_SetPoint(int index, double x, double y) override;
  HRESULT Host_SetPoint(int index, const KovMathPoint2D& point) override;
  HRESULT Host_SetDimensionMode(int mode) override;
  HRESULT Host_GetSecondLink(KovBaseUnknown** link) override;
  HRESULT Host_GetAnchorLocation(int& location) override;
  HRESULT Host_SetAnchorLocation(int location) override;
  HRESULT Host_AddInterruption(const KovMathPoint2D& first, const KovMathPoint2D& second) override;
  HRESULT Host_RemoveInterruptions() override;
  HRESULT Host_GetPointCount(int& count) override;
  HRESULT Host_AddPoint(int& index, double& x, double& y) override;
  HRESULT Host_RemovePoint(int index) override;
  HRESULT Host_SetSymbol(int symbol) override;
  HRESULT Host_CreateAssociativeOrientation(const KovMathPoint2D& position,
                                            KovBaseUnknown* reference, const IID& type,
                                            KovBaseUnknown** link, int) override;
  HRESULT Host_CreateAssociativePosition(const KovMathPoint2D& position, KovBaseUnknown* reference,
                                         unsigned char, int, int mode, const IID& type,
                                         KovBaseUnknown** link) override;
  void SetExtremityMode(int mode);
  // For the host and tests: the links of its end and of its other end (null forgets them).
  void LinkEnd(LinkInfo* link) { _end = link; }
  void LinkSecondEnd(LinkInfo* link) { _second = link; }
  LinkInfo* EndLink() const { return _end.Get(); }
  // The links the position link services make to a reference: kind 2 (or 0) ties the end (its
  // extremity information, "link-kind" "extremity"), kind 1 is its second link ("second-link"); the
  // end then sits at the point given. Each is a recorded change, as are the untying of either.
  HRESULT LinkToReference(KovBaseUnknown* reference, int kind, const KovMathPoint2D* at);
  void UntieEnd();
  void UntieSecondLink();
  void SetInnerPoints(const std::vector<KovMathPoint2D>& points);

 protected:
  // A change of a leader is a change of its annotation.
  void Changed() override;

 private:
  // Ties the end to a new associative link of that kind (a recorded change).
  HRESULT TieEnd(LinkInfo* link, KovBaseUnknown* reference, const char* kind, int mode,
                 KovBaseUnknown** out);
  KovVar<LinkInfo> _end;
  KovVar<LinkInfo> _second;
};

// The 2D drafting representation: a position in its view's plane, and its leaders (children of
// kind "leader", in order). It offers its position as association point to other annotations.
// Its text mode is "text-mode" (1), its extension-line length "extension-line-length"; moving all
// its leaders shifts their anchors. As a drafting component its box is "width" by "height" (10 by
// 5) from its position, turned by its "angle" about that corner (a dimension's box runs along its
// dimension line instead: its angle is its value text's), its scale "scale" (1), its orientation
// mode "orientation-mode" (0). What it adds as the 2D representation of a kind is its
// annotation's kind's, or before it belongs to one the kind it was made for.
class KOVHOST_API DraftingAnnotation : public ModelObject,
                                       public Host<KovIDrwAnnotation>,
                                       public Host<KovIDftAnnotation>,
                                       public Host<KovIDrwMarkupable>,
                                       public Host<KovIDftElementWithLeader>,
                                       public Host<KovIDrwEltWithLeader>,
                                       public Host<KovIDuiElementAssociation>,
                                       public Host<KovIDrwText>,
                                       public Host<KovIDrwSubString>,
                                       public Host<KovIDrwTextProperties>,
                                       public Host<KovIDrwProperties>,
                                       public Host<KovIDrwAnnotationComponent>,
                                       public Host<KovIDrwAnnotationEditor> {
  KOV_DECLARE_CLASS(DraftingAnnotation)
 public:
  // The model's properties and the sub-strings' numbered ones share a name.
  using ModelObject::SetProperty;
  using Host<KovIDrwSubString>::SetProperty;
  // `madeFor` is the kind a drafting view made it for (null: none).
  explicit DraftingAnnotation(const std::string& name, double x = 0.0, double y = 0.0,
                              const AnnotationKind* madeFor = nullptr);
  HRESULT QueryInterface(const IID& iid, void** out) override;
  const KovBaseUnknown* IdentityObject() const override;
  // Its own interfaces only, its kind's and its class's (the annotation's QueryInterface asks
  // this).
  HRESULT QueryOwnInterface(const IID& iid, void** out);

  HRESULT Host_GetPosition(double& x, double& y) override;
  HRESULT Host_GetAnchorPoint(int, KovMathPoint2D& anchor) override;
  // A leader of its own is taken away (a recorded change); another one is E_INVALIDARG.
  HRESULT Host_RemoveLeader(KovIDrwLeader* leader) override;
  // One more leader comes from nothing or from a leader of its own (a leader of another annotation,
  // say one a menu kept across an undo, cannot start one here); a dimension's lines are its own and
  // it takes none.
  unsigned char Host_CanAddLeader(KovBaseUnknown* leader, int) override;
  HRESULT Host_SetPosition(double x, double y) override;
  // Mode 0 only; a point that is not finite is refused (E_INVALIDARG) and changes nothing.
  HRESULT Host_SetPosition(const KovMathPoint2D& point, int mode) override;
  HRESULT Host_Move(double dx, double dy) override;
  HRESULT Host_GetOrientationLink(KovBaseUnknown** link) override;
  HRESULT Host_GetPositionLink(KovBaseUnknown** link) override;
  // Links kept by the annotation (KovAnnotationLinks.cpp).
  HRESULT Host_RemovePositionLink() override;
  HRESULT Host_RemoveOrientationLink() override;
  HRESULT Host_GetAngle(double& degrees) override;
  HRESULT Host_SetAngle(double degrees) override;
  HRESULT Host_GetLeaderCount(int& count) override;
  HRESULT Host_GetLeader(int index, KovIDrwLeader** leader) override;
  HRESULT Host_GetLeader(int index, KovIDftLeader** leader) override;
  HRESULT Host_SetLeaderFlag(int flag) override;
  HRESULT Host_GetDoubleValue(int code, double& value) override;
  HRESULT Host_ModifyLeaders(double dx, double dy) override;
  HRESULT Host_RemoveLeader(int index) override;
  HRESULT Host_AttachToDimension(KovBaseUnknown* dimension, int mode) override;
  HRESULT Host_SetTextMode(int mode) override;
  HRESULT Host_SetTextOption(int option) override;
  int Host_QueryTextOrientation() override;
  HRESULT Host_SetTextFlag(int flag) override;
  HRESULT Host_SetProperty(int code, int value) override;
  HRESULT Host_GetOrientationMode(int& mode) override;
  HRESULT Host_SetOrientationMode(int mode) override;
  HRESULT Host_Refresh() override;
  HRESULT Host_GetBoxCorners(KovMathPoint2D& bottomLeft, KovMathPoint2D& bottomRight,
                             KovMathPoint2D& topLeft, KovMathPoint2D& topRight) override;
  HRESULT Host_Translate(const KovMathVector2D& vector) override;
  HRESULT Host_GetScale(double& scale) override;
  HRESULT Host_GetTextMode(int& mode) override;
  // The text's frame is "frame-name" ("NoFrame" when absent), its sub-mode "text-sub-mode".
  HRESULT Host_GetFrameName(KovUnicodeString& name) override;
  HRESULT Host_SetFrameName(const KovUnicodeString& name) override;
  HRESULT Host_SetTextSubMode(int mode) override;
  // Takes the text properties (mode, option, frame, sub-mode) of another 2D annotation.
  HRESULT Host_CopyFrom(KovBaseUnknown* other) override;
  HRESULT Host_FindAssociationPoints(int mode, const KovMathPoint2D& near,
                                     KovMathSetOfPoints* points, int& nearest) override;
  // The string is the model property "text" (absent when empty).
  HRESULT Host_GetString(KovUnicodeString& text) override;
  HRESULT Host_SetString(const KovUnicodeString& text) override;
  std::string DumpDetails() const override;
  // The annotation it is the 2D representation of, while it is attached to it.
  Annotation* OwningAnnotation() const;
  // The annotation it belongs to: the owning one, or the one it was last attached to while it is
  // detached (undone, replaced) and that annotation lives. A detached 2D annotation still answers
  // for that annotation's identity and interfaces, as the real host's does until it is deleted.
  Annotation* BelongingAnnotation() const;
  // For the host: the annotation this 2D representation is given to.
  void BelongTo(Annotation* annotation);
  // The view a copy was made for (KovIDftAnnotDuplicator), until an annotation takes it.
  void MadeFor(ModelObject* view) { _madeForView = view; }
  ModelObject* MadeForView() const { return dynamic_cast<ModelObject*>(_madeForView.Get()); }
  // For the host: a change of something it holds (a leader).
  void NoteChanged() { Changed(); }

  // For the host and tests: a new leader ending at (x, y), after the others.
  DraftingLeader* AddLeader(double anchorX, double anchorY);
  std::vector<DraftingLeader*> Leaders() const;
  // For the host and tests: the link that positions it (null forgets it).
  void SetPositionLink(LinkInfo* link) { _positionLink = link; }
  // A dimension's dimension line (ends and value's place) and extension-line origins, when it has
  // them; the host and tests set them with SetDimensionLines.
  bool GetDimensionLine(KovMathPoint2D& first, KovMathPoint2D& second, KovMathPoint2D& value) const;
  bool GetExtensionOrigins(KovMathPoint2D& first, KovMathPoint2D& second) const;
  void SetDimensionLines(const KovMathPoint2D& first, const KovMathPoint2D& second,
                         const KovMathPoint2D& value, const KovMathPoint2D& extension1,
                         const KovMathPoint2D& extension2);

 protected:
  // A change of the 2D representation is a change of its annotation.
  void Changed() override;
  HRESULT QueryKindInterface(const IID& iid, void** out) override;

 private:
  KovVar<LinkInfo> _positionLink;
  KovBaseUnknown_WR _belongsTo;
  KovBaseUnknown_WR _madeForView;
  const AnnotationKind* _madeFor;
};

class KOVHOST_API Annotation : public ModelObject,
                               public SpecObject,
                               public Host<KovITPS>,
                               public Host<KovIPyxDrawable>,
                               public Host<KovITPSSemanticStatus>,
                               public Host<KovITPSVisuUpdate>,
                               public Host<KovITPSAnnotationGenerator>,
                               public Host<KovITPSHotPointStatus>,
                               public Host<KovITPSModificationAccess>,
                               public Host<KovIAnnLockAccess>,
                               public Host<KovITPSDrawable>,
                               public Host<KovITPSGraphicAccess>,
                               public Host<KovITPSComponent>,
                               public Host<KovITPSAssociativeVisu>,
                               public Host<KovIProperty>,
                               public Host<KovISpecAttrAccess>,
                               public Host<KovI3DGeoVisu>,
                               public Host<KovITPSLinkedAnnotations>,
                               public BuildPathByOwner {
  KOV_DECLARE_CLASS(Annotation)
 public:
  // `kind` is the annotation's model kind ("text", "datum" ...): the row of the kinds table that
  // says what it answers beyond the core (none for a kind no family has). The late type is the
  // one its extensions are declared on ("KovTPSText" ...).
  Annotation(const std::string& kind, const std::string& name, const std::string& lateType,
             const IID* typeId = nullptr, const IID* subTypeId = nullptr);
  // Its own interfaces, then its 2D representation's.
  HRESULT QueryInterface(const IID& iid, void** out) override;
  // Its row of the kinds table, or null.
  const AnnotationKind* KindRow() const { return _kindRow; }

  HRESULT Host_GetSet(KovITPSSet** set) override;
  // The annotations of its set named in its "linked" property, in that order.
  HRESULT Host_GetLinkedAnnotations(KovITPSList** list) override;
  HRESULT Host_GetTTRS(KovITTRSList** list) override;
  HRESULT Host_SetTTRS(KovITTRSList* list) override;

  HRESULT Host_GetPlane(KovMathPlane** plane) override;
  HRESULT Host_GetView(KovITPSView** view) override;
  HRESULT Host_GetDftView(KovBaseUnknown** view) override;
  HRESULT Host_GetDftAnnotation(KovBaseUnknown** annotation) override;
  HRESULT Host_SetDftAnnotation(KovBaseUnknown* annotation) override;
  // A renamed annotation takes its drafting face's name along when that face carried its old
  // name ("<name> 2D"), so that the two never tell different names.
  HRESULT Host_SetName(const KovUnicodeString& name) override;
  HRESULT Host_GetZ(double& z) override;
  HRESULT Host_SetZ(double z) override;
  HRESULT Host_GetDefaultZ(double& z) override;
  // The annotation its position (else its orientation) link names (KovAnnotationLinks.cpp).
  HRESULT Host_GetFather(KovBaseUnknown** father) override;

  HRESULT Host_GetTypeId(const IID** id) override;
  HRESULT Host_GetSubTypeId(const IID** id) override;
  // 7 for a dimension that is not measured in its view's plane (KovDimensionSemantics.cpp).
  HRESULT Host_GetRuleStatus(int& status) override;
  // A dimension that can become semantic answers 1 (KovDimensionSemantics.cpp).
  HRESULT Host_GetTPSStatus(int, int& status, int) override;
  unsigned char Host_IsHotPointDisabled() override;
  unsigned char Host_IsModifiable() override;
  unsigned char Host_IsTransferAllowed() override;
  unsigned char Host_IsModificationAllowed() override;
  // Display properties are model properties of the same name (an integer).
  HRESULT Host_SetValue(const char* name, short value) override;
  HRESULT Host_GetValue(const char* name, short& value) override;
  // Named double values and integer attributes are model properties of the same name.
  HRESULT Host_SetDoubleValue(const KovUnicodeString& name, double value) override;
  HRESULT Host_GetDoubleValue(const KovUnicodeString& name, double& value) override;
  HRESULT Host_SetInteger(const char* name, int value) override;
  HRESULT Host_GetInteger(const char* name, int& value) override;
  // Its attributes are its properties: a key for each property it has, valued when it holds a
  // boolean.
  KovSpecAttrKey* Host_GetKey(const char* name) override;
  int Host_IsValued(KovSpecAttrKey* key) override;
  bool Host_GetBooleanValue(KovSpecAttrKey* key, int index) override;
  HRESULT Host_UnsetValue(KovSpecAttrKey* key) override;
  // A dimension visualisation is pointed to by its owner (named in its "dim-visu-of"); the owner
  // lists it among its attached visualisations ("attached-visus").
  KovIUnknownList* Host_ListPointingObjects(const IID& iid, int, int) override;
  KovIUnknownList* Host_ListAttachedVisualizations() override;
  // Its owner attributes (AddOwner), for KovITPSAnnotationOwner; none of another type.
  KovIUnknownList* Host_ListAttributesOfType(const IID& iid) override;
  // For tests: an owner attribute after the others, held while the annotation lives; any object,
  // so that one lacking KovITPSAnnotationOwner can be listed too.
  void AddOwner(KovBaseUnknown* owner) { _owners.emplace_back(owner); }
  // The publisher of the annotation's change notifications (made on first request).
  HRESULT Host_GetNotifier(KovBaseUnknown** notifier) override;
  // The kept 3D representation (an empty bag, made on first request; shown in a bag of the
  // annotation's own so that whoever shows it does not take it over).
  KovRep* Host_GiveRep() override;
  // A refreshed annotation is rebuilt from what it shows: up to date again.
  HRESULT Host_RefreshSpec(const KovBaseUnknown_var& context) override;
  ~Annotation() override;

  // For tests: the kind and sub-kind identifiers it answers (null: none).
  void SetKindIdentifiers(const IID* typeId, const IID* subTypeId);
  // For the host and tests.
  DraftingAnnotation* Drafting() const;
  ModelObject* Representation2D() const override;
  Annotation* AsAnnotation() override { return this; }
  View* GetOwningView() const;
  const std::vector<KovVar<TTRS>>& TTRSItems() const { return _ttrs; }
  void SetTTRSItems(std::vector<KovVar<TTRS>> items);
  std::string DumpDetails() const override;
  // For the host: its content changed (itself, its 2D representation or a leader). The sender,
  // once somebody asked for it, publishes one modification notification for all the changes made
  // before control returns to the host loop.
  void NoteModified();
  // Links kept (KovAnnotationLinks.cpp): what its position (orientation) link follows, an
  // annotation or a toleranced surface, null for none. SetLink records the change (the property
  // the dump prints with it) and keeps the master's slaves, so that no lookup walks the set.
  enum class LinkKind { Position = 0, Orientation = 1 };
  void SetLink(LinkKind kind, ModelObject* to);
  ModelObject* LinkTarget(LinkKind kind) const;
  // The annotations whose position link follows this one, in the order they were linked.
  std::vector<Annotation*> Slaves() const;

 protected:
  void Changed() override { NoteModified(); }
  HRESULT QueryKindInterface(const IID& iid, void** out) override;
  // Leaving its view is the annotation's deletion (KovDelete), coming back its creation
  // (KovCreate, as a redo brings it back).
  void OwnerChanged(ModelObject* previous) override;

 private:
  std::vector<KovBaseUnknown_var> _owners;
  void Publish(KovNotification* notification);
  const AnnotationKind* _kindRow;
  void AssignTTRS(std::vector<KovVar<TTRS>> items);
  std::vector<KovVar<TTRS>> _ttrs;
  KovVar<KovBaseUnknown> _sender;
  bool _deleted = false;
  bool _modificationPending = false;
  Kov3DBagRep* _visuHolder = nullptr;
  Kov3DBagRep* _visuRep = nullptr;
  IID _typeId{};
  IID _subTypeId{};
  bool _hasType = false;
  bool _hasSubType = false;
  void ApplyLink(LinkKind kind, ModelObject* to);
  KovBaseUnknown_WR _linkTo[2];
  std::vector<KovBaseUnknown_WR> _slaves;
};

// A new annotation in a view, with a 2D representation at (x, y) of the view's plane.
KOVHOST_API Annotation* NewAnnotation(View* view, const std::string& kind, const std::string& name,
                                      const std::string& lateType, double x = 0.0, double y = 0.0);

}  // namespace kovhost
