// The leader menu of a 3D annotation: each item, and which of the drafting base's permissions it
// narrows. Refusals are failed internal checks; an item that changed the model still registers
// its undo step when a later check fails.
#include "KovTPSAnnotMenuHandle.h"

#include "KovDbcSnapToolbox.h"
#include "KovDlgContextualMenu.h"
#include "KovError.h"
#include "KovHoxAddLeaderCmd.h"
#include "KovHoxReferences.h"
#include "KovIDrwAnnotation.h"
#include "KovIDrwDimDimension.h"
#include "KovIDrwEltWithLeader.h"
#include "KovIDrwLinkInfo.h"
#include "KovIDrwMarkupable.h"
#include "KovIDrwProperties.h"
#include "KovIPyxDrawable.h"
#include "KovISpecObject.h"
#include "KovITPS.h"
#include "KovITPSAssociativeVisu.h"
#include "KovITPSComponent.h"
#include "KovITPSDimensionVisuInfo.h"
#include "KovITPSLeaderBuilder.h"
#include "KovITPSMarkupableContext.h"
#include "KovITPSPositionLinkServices.h"
#include "KovITPSSubscriber.h"
#include "KovITTRS.h"
#include "KovIndicationAgent.h"
#include "KovInstantiateComponent.h"
#include "KovMsgCatalog.h"
#include "KovPathElement.h"
#include "KovTPSCheck.h"
#include "KovTPSCmdAddDimVisu.h"
#include "KovTPSCmdInterruptionAdd.h"
#include "KovTPSPurify.h"
#include "KovTPSUIResourcesServices.h"

// Carries out the leader menu of a 3D annotation for one point of one leader, where index 1 is
// treated as the leader's extremity. The Allow methods and AddSpecificItems decide what is
// offered. The other items either change the leader directly, refresh or update the annotation and
// register an undo step, or start a separate command in the mode given by ItemMode and leave the
// rest to it. Creating or switching an extremity link goes through ExtremityLink. The leader, the
// annotation and the point index are the state shared by all of them.
KOV_IMPLEMENT_CLASS(KovTPSAnnotMenuHandle, KovExtAnnotMenuHandle)

KovTPSAnnotMenuHandle::KovTPSAnnotMenuHandle(KovCommand* father, const KovString& name,
                                             KovDlgContextualMenu* menu, KovPathElement* path,
                                             KovIDrwAnnotationComponent_var& annotation,
                                             const KovIDrwLeader_var& leader, int pointIndex,
                                             unsigned char modification)
    : KovExtAnnotMenuHandle(father, name, menu, path, annotation, leader, pointIndex,
                            modification) {
  if (KovTPSPurifyEnv()) KovTPSPurifyPush(this);
  if (!KOV_CHECK_PTR(_annotation.Get())) return;
  // Obtained once for the life of the object and given back by the destructor. AddPoint does
  // nothing without it.
  _uiServices = KovTPSUIResourcesServices::GetEditorUIServices();
  KOV_CHECK_PTR(_uiServices);
}

KovTPSAnnotMenuHandle::~KovTPSAnnotMenuHandle() {
  // Matches the push made in the constructor under the same condition.
  if (KovTPSPurifyEnv()) KovTPSPurifyPop(this);
  if (_uiServices) KovTPSUIResourcesServices::FreeEditorUIServices(_uiServices);
}

// The commands the items start run beside the manipulated annotation's own command: an exclusive
// one would cancel the creation that carries this menu, and the annotation with it.
KovCommandMode KovTPSAnnotMenuHandle::ItemMode() const {
  return _modification ? KovCommandModeUndoShared : KovCommandModeShared;
}

void KovTPSAnnotMenuHandle::RefreshProperties() {
  KovIDrwProperties_var properties(_annotation.Get());
  if (!!properties) properties->UpdateProperties();
}

void KovTPSAnnotMenuHandle::UpdateAnnotation() {
  KovISpecObject_var spec(_annotation.Get());
  if (!KOV_CHECK_PTR(spec.Get())) return;
  // The annotation is declared out of date first, because an update passes over an object that is
  // considered up to date.
  spec->SetUpToDate(0);
  KovRunInErrorFrame([&] { spec->Update(nullptr); });
}

// Marks as modified the leaders whose second link exists and passes CheckLink. With three leaders,
// the second having no such link, the first and third are marked if their checks succeed.
void KovTPSAnnotMenuHandle::MarkCheckedLeaders() {
  KovIDrwEltWithLeader_var leaders(_annotation.Get());
  if (!leaders) return;
  int count = 0;
  leaders->GetLeaderCount(count);
  for (int i = 1; i <= count; ++i) {
    KovVar<KovIDrwLeader> leader;
    if (FAILED(leaders->GetLeader(i, leader.Out())) || !leader) continue;
    KovVar<KovBaseUnknown> link;
    // Compared with S_OK rather than tested with FAILED, so S_FALSE also counts as having no link.
    if (leader->GetSecondLink(link.Out()) != S_OK || !link) continue;
    KovIDrwLinkInfo_var info(link.Get());
    if (!info || FAILED(info->CheckLink())) continue;
    KovISpecObject_var spec(leader.Get());
    if (!!spec) spec->MarkModified();
  }
}

void KovTPSAnnotMenuHandle::AddPoint() {
  if (!_leader || !_uiServices) return;
  // Stays null when the annotation gives no drafting view; the snapping is then called with a null
  // path.
  KovVar<KovPathElement> view;
  KovIPyxDrawable_var drawable(_annotation.Get());
  KovVar<KovBaseUnknown> dftView;
  if (!!drawable && SUCCEEDED(drawable->GetDftView(dftView.Out())) && dftView)
    view.Attach(new KovPathElement(dftView.Get()));
  KovMathPoint2D point = ComputeNewPoint();
  const int shift = KovIndicationAgent::GetKeyboardModifier() & KovIndicationAgent::ShiftModifier;
  // Shift places the point exactly where the menu was asked.
  if (!shift) KovDbcSnapToolbox::SnapOnGridIfNeeded(point, 3, !shift, view.Get());
  // AddPoint receives local copies, so _pointIndex keeps its value whatever happens to the
  // arguments.
  int index = _pointIndex;
  double x = point.GetX(), y = point.GetY();
  _leader->AddPoint(index, x, y);
  RefreshProperties();
  RegisterUndo("AddPoint");
}

// No undo step is registered here, unlike in AddPoint: this method does no more than start the
// command.
void KovTPSAnnotMenuHandle::AddLeader() {
  if (!KOV_CHECK_PTR(_leader.Get())) return;
  // The command runs by itself.
  new KovHoxAddLeaderCmd(_annotation.Get(), _leader.Get(), _pointIndex, ItemMode());
}

void KovTPSAnnotMenuHandle::AddInterruption() {
  if (!KOV_CHECK_PTR(_leader.Get()) || !KOV_CHECK_PTR(_annotation.Get())) return;
  KovITPS_var tps(_annotation.Get());
  if (!KOV_CHECK_PTR(tps.Get())) return;
  new KovTPSCmdInterruptionAdd(_leader.Get(), tps.Get(), ItemMode());
}

void KovTPSAnnotMenuHandle::RemovePoint() {
  if (!_leader) return;
  bool extremity = false;
  // Asked before the removal, because afterwards index 1 would designate another point. Removing
  // point 1 with extremity information leads to a full update of the annotation; removing point 2
  // leads to marking the leaders and refreshing the properties.
  if (_pointIndex == 1) {
    KovVar<KovIDrwLeaderExtremityInfo> info;
    extremity = _leader->GetExtremityInfo(info.Out()) == S_OK && info;
  }
  _leader->RemovePoint(_pointIndex);
  if (_annotation) MarkCheckedLeaders();
  if (extremity) UpdateAnnotation();
  RefreshProperties();
  RegisterUndo("RemovePoint");
}

void KovTPSAnnotMenuHandle::RemoveInterruption() {
  // Registered in every case: the leader is checked first, and nothing is done without one.
  if (KOV_CHECK_PTR(_leader.Get())) {
    // Acts on the whole leader: the point index is not passed, so the interruptions go wherever
    // the menu was opened.
    _leader->RemoveInterruptions();
    if (_annotation) {
      MarkCheckedLeaders();
      RefreshProperties();
    }
  }
  RegisterUndo("RemoveInterruption");
}

// Removes the whole leader in a fixed order: the extremity stops its subscription while it can
// still be reached through the leader, then the leader's father removes it. The undo step is
// registered on every path past the first check.
void KovTPSAnnotMenuHandle::RemoveLeaderMultiLead() {
  if (!KOV_CHECK_PTR(_leader.Get())) return;
  KovVar<KovIDrwLeaderExtremityInfo> info;
  if (_leader->GetExtremityInfo(info.Out()) == S_OK && info) {
    KovITPSSubscriber_var subscriber(info.Get());
    if (!!subscriber) subscriber->Unsubscribe();
  }
  KovISpecObject_var leaderSpec(_leader.Get());
  KovVar<KovBaseUnknown> father;
  // The owner is taken from the leader's father and not assumed to be the annotation. If it does
  // not carry leaders, nothing is removed, but the method goes on.
  if (!!leaderSpec) leaderSpec->GetFather(father.Out());
  KovIDrwEltWithLeader_var owner(father.Get());
  if (!!owner) owner->RemoveLeader(_leader.Get());
  RefreshProperties();
  // A roughness symbol left without leader nor link is tied to its first surface instead.
  KovITPSRoughness_var roughness(_annotation.Get());
  if (!!roughness) {
    KovIDrwEltWithLeader_var leaders(_annotation.Get());
    KovIDrwAnnotation_var drafting(_annotation.Get());
    int count = 0;
    if (KOV_CHECK_PTR(leaders.Get())) leaders->GetLeaderCount(count);
    KovVar<KovBaseUnknown> position, orientation;
    // The comma expressions ignore the return codes and judge by the pointers alone. The
    // orientation link is asked for once the position link is known to be absent; either link is
    // enough to leave the symbol as it is.
    if (count == 0 && KOV_CHECK_PTR(drafting.Get()) &&
        (drafting->GetPositionLink(position.Out()), !position) &&
        (drafting->GetOrientationLink(orientation.Out()), !orientation)) {
      KovITPS_var tps(_annotation.Get());
      KovVar<KovITTRSList> surfaces;
      KovVar<KovITTRS> first;
      if (!!tps && SUCCEEDED(tps->GetTTRS(surfaces.Out())) && surfaces)
        surfaces->GetItem(0, first.Out());
      KovITPSMarkupableContext_var reference(first.Get());
      if (!!reference) {
        KovVar<KovITPSPositionLinkServices> links;
        links.Attach(
            kovlib::Instantiate<KovITPSPositionLinkServices>(KovTPSComponent_PositionLinkServices));
        if (KOV_CHECK_PTR(links.Get())) {
          // Two links are made to the same surface: second argument 0 with kind 1, then second
          // argument 1 with kind 0. One variable serves both calls, so kind must be set again in
          // between. The annotation is updated once, after both.
          int kind = 1, out = 0;
          links->CreateAssociativePosition(tps.Get(), 0, 0, 0, nullptr, reference.Get(), kind, out,
                                           true);
          kind = 0;
          links->CreateAssociativePosition(tps.Get(), 1, 0, 0, nullptr, reference.Get(), kind, out,
                                           true);
          UpdateAnnotation();
        }
      }
    }
  }
  RegisterUndo("RemoveLeaderMultiLead");
}

// Links the leader to the element with the given kind, then updates the annotation and its
// display. Kind 2 comes from AddExtremityLink and the unchecked state of SwitchAssocPosOrient,
// kind 1 from the checked state. A failed check returns E_UNEXPECTED, possibly after the link has
// been made.
HRESULT KovTPSAnnotMenuHandle::ExtremityLink(int kind, KovBaseUnknown* element) {
  KovVar<KovITPSPositionLinkServices> links;
  links.Attach(
      kovlib::Instantiate<KovITPSPositionLinkServices>(KovTPSComponent_PositionLinkServices));
  if (!KOV_CHECK_PTR(_leader.Get()) || !KOV_CHECK_PTR(links.Get())) return E_UNEXPECTED;
  KovITPSMarkupableContext_var reference(element);
  KovIDrwMarkupable_var markupable;
  // The element is passed in one form at most: the markupable is looked for when the element gives
  // no 3D context. AddExtremityLink passes a null element, which gives neither.
  if (!reference) markupable = KovIDrwMarkupable_var(element);
  KovITPS_var tps(_annotation.Get());
  KovIDftLeader_var leader(_leader.Get());
  if (!KOV_CHECK(SUCCEEDED(links->CreateLinkToReference(tps.Get(), nullptr, 0, markupable.Get(),
                                                        reference.Get(), leader.Get(), kind, 1))))
    return E_UNEXPECTED;
  KovISpecObject_var spec(_annotation.Get());
  if (!KOV_CHECK_PTR(spec.Get())) return E_UNEXPECTED;
  spec->SetUpToDate(0);
  KovRunInErrorFrame([&] {
    spec->Update(nullptr);
    KovITPSAssociativeVisu_var visu(_annotation.Get());
    // Set after the update and within the same error frame.
    if (!!visu) visu->SetUpdateFlag(1);
  });
  // Obtained and freed within this method, independently of _uiServices.
  KovTPSUIResourcesServices* services = KovTPSUIResourcesServices::GetEditorUIServices();
  if (!KOV_CHECK_PTR(services)) return E_UNEXPECTED;
  KovTPSUIResourcesServices::UpdateManagement(services, _annotation.Get(), nullptr);
  KovTPSUIResourcesServices::FreeEditorUIServices(services);
  return 0;
}

HRESULT KovTPSAnnotMenuHandle::AddExtremityLink() {
  // The result is kept so that the undo step is registered before it is returned, whether or not
  // the link succeeded.
  const HRESULT hr = ExtremityLink(2, nullptr);
  RegisterUndo("AddExtremityLink.UndoTitle");
  return hr;
}

HRESULT KovTPSAnnotMenuHandle::RemoveExtremityLink() {
  KovVar<KovITPSLeaderBuilder> builder;
  builder.Attach(kovlib::Instantiate<KovITPSLeaderBuilder>(KovTPSComponent_LeaderBuilder));
  if (!KOV_CHECK_PTR(_leader.Get()) || !KOV_CHECK_PTR(builder.Get())) return E_UNEXPECTED;
  // Both builder calls are made here, while each branch of SwitchAssocPosOrient makes just one of
  // them. A missing leader or builder returns before any change and so registers no undo step.
  builder->ResetLeaderLink(_leader.Get());
  builder->RemoveLeaderLink(_leader.Get());
  UpdateAnnotation();
  RegisterUndo("RemoveExtremityLink.UndoTitle");
  return S_OK;
}

// Moves the leader from one kind of link to the other while keeping the element it points to.
// Checked reads the element from the extremity information and relinks with kind 1; unchecked
// reads it from the second link and relinks with kind 2.
void KovTPSAnnotMenuHandle::SwitchAssocPosOrient(KovCommand*, KovNotification*,
                                                 KovDlgCheckItem* item) {
  if (!KOV_CHECK_PTR(_leader.Get()) || !KOV_CHECK_PTR(_annotation.Get()) || !KOV_CHECK_PTR(item))
    return;
  KovVar<KovITPSLeaderBuilder> builder;
  builder.Attach(kovlib::Instantiate<KovITPSLeaderBuilder>(KovTPSComponent_LeaderBuilder));
  KovVar<KovBaseUnknown> element;
  if (item->GetState() == KovDlgCheckItem::kChecked) {
    KovVar<KovIDrwLeaderExtremityInfo> info;
    _leader->GetExtremityInfo(info.Out());
    KovIDrwLinkInfo_var link(info.Get());
    if (!KOV_CHECK_PTR(link.Get()) || !KOV_CHECK_PTR(builder.Get())) return;
    // The element must be read before the builder drops the link, since it is the target of the
    // new one. The local variable holds it in the meantime.
    link->GetElement(element.Out());
    builder->RemoveLeaderLink(_leader.Get());
    ExtremityLink(1, element.Get());
  } else {
    KovVar<KovBaseUnknown> second;
    _leader->GetSecondLink(second.Out());
    KovIDrwLinkInfo_var link(second.Get());
    if (!KOV_CHECK_PTR(link.Get()) || !KOV_CHECK_PTR(builder.Get())) return;
    link->GetElement(element.Out());
    builder->ResetLeaderLink(_leader.Get());
    ExtremityLink(2, element.Get());
  }
  RegisterUndo("SwitchAssocPosOrient.UndoTitle");
}

unsigned char KovTPSAnnotMenuHandle::AllowSymbolShape(KovBaseUnknown* object, KovIDrwLeader* leader,
                                                      int index, int* shapes) {
  // Away from the extremity the answer is 0 and shapes is left untouched.
  if (index != 1) return 0;
  return KovExtAnnotMenuHandle::AllowSymbolShape(object, leader, index, shapes);
}

unsigned char KovTPSAnnotMenuHandle::AllowExtremityLink(
    KovBaseUnknown* object, KovIDrwLeader* leader, int index, unsigned char* add,
    unsigned char* second, unsigned char* remove, unsigned char* change, unsigned char* checked) {
  // Off the end the base is not asked: the flags keep what the caller preset.
  if (index != 1) return 0;
  const unsigned char answer = KovExtAnnotMenuHandle::AllowExtremityLink(
      object, leader, index, add, second, remove, change, checked);
  // Cleared after the base has answered, because the base receives the same pointer and could set
  // it. The answer itself is passed on unchanged.
  if (second) *second = 0;
  return answer;
}

// Offers the dimension display item at the extremity, when the annotation reports that it is
// wanted and the leader does not already point to a dimension.
void KovTPSAnnotMenuHandle::AddSpecificItems(KovDlgContextualMenu* menu, int separator) {
  if (_pointIndex != 1 || !menu || !_leader) return;
  KovITPSDimensionVisuInfo_var info(_annotation.Get());
  unsigned char wanted = 0;
  int type = 0, subtype = 0;
  // The value must be exactly 1; a missing interface, a failed call or any other value adds
  // nothing.
  if (!info || FAILED(info->GetDimensionVisuInfo(wanted, type, subtype)) || wanted != 1) return;
  KovVar<KovBaseUnknown> second;
  if (_leader->GetSecondLink(second.Out()) == S_OK && second) {
    KovIDrwLinkInfo_var link(second.Get());
    KovVar<KovBaseUnknown> element;
    if (!!link) link->GetElement(element.Out());
    // A leader with no second link, or with one to some other element, goes on and gets the item.
    if (KovIDrwDimDimension_var(element.Get())) return;
  }
  if (separator) new KovDlgSeparator(_menu, "OtherSeparator");
  auto* item = new KovDlgPushItem(menu, "AddDimVisu");
  item->SetTitle(KovMsgCatalog::BuildMessage("KovTPSCmdAddDimVisu", "AddDimVisu"));
  // No client data is given, as AddDimVisuCB works on the leader held by this object.
  AddAnalyseNotificationCB(item, item->GetMenuIActivateNotification()->IsA(),
                           &KovTPSAnnotMenuHandle::AddDimVisuCB);
}

void KovTPSAnnotMenuHandle::AddDimVisuCB(KovCommand*, KovNotification*, KovCommandClientData) {
  if (!KOV_CHECK_PTR(_leader.Get())) return;
  // The command needs the leader under this other interface, so a leader that does not offer it
  // starts nothing.
  KovIDftLeader_var leader(_leader.Get());
  if (!KOV_CHECK_PTR(leader.Get())) return;
  // The command runs by itself.
  new KovTPSCmdAddDimVisu(leader.Get(), ItemMode());
}
