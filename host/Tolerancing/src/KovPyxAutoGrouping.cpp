// The automatic grouping service (Pyx component 50): which selected annotations make a group and
// how a group is laid out, as its header states. The work is linear in the members: links and
// the group's membership are written once per member, never looked up across the set.
#include "KovAnnotation.h"
#include "KovAnnotationGroups.h"
#include "KovIPyxAutoGrouping.h"
#include "KovITPS.h"
#include "KovInstantiateComponent.h"
#include "KovObjectList.h"
#include "KovTPSLists.h"

namespace kovhost {
namespace {

// Entries of the list that are not annotations are dropped, so the result can be shorter than the
// list's count. A null list or a failed count gives an empty vector, which the callers turn into
// their own failure code.
std::vector<Annotation*> Members(KovITPSList* list) {
  std::vector<Annotation*> members;
  int count = 0;
  if (!list || FAILED(list->GetCount(&count))) return members;
  // A negative count is clamped to 0, since the cast to size_t would otherwise ask for a huge
  // reservation.
  members.reserve(static_cast<std::size_t>(count > 0 ? count : 0));
  for (int i = 0; i < count; ++i) {
    KovVar<KovITPS> item;
    list->GetItem(i, item.Out());
    if (auto* annotation = dynamic_cast<Annotation*>(AsObject(item.Get())))
      members.push_back(annotation);
  }
  return members;
}

class AutoGrouping : public virtual KovBaseUnknown, public Host<KovIPyxAutoGrouping> {
 public:
  HRESULT Host_AddTPS(KovITPS* annotation, KovITPSList** list, int) override {
    if (!annotation || !list) return E_INVALIDARG;
    if (!*list) {
      *list = new TPSList();
      if (!*list) return E_OUTOFMEMORY;
    }
    // Append belongs to TPSList, so a list of another class handed in by the caller is refused.
    auto* own = dynamic_cast<TPSList*>(*list);
    if (!own) return E_INVALIDARG;
    own->Append(annotation);
    return S_OK;
  }
  HRESULT Host_ComputeGroup(KovITPSList* list, KovITPSList** group) override {
    if (!group) return E_INVALIDARG;
    *group = nullptr;
    const std::vector<Annotation*> members = Members(list);
    if (members.empty()) return E_FAIL;
    auto* kept = new TPSList();
    if (!kept) return E_OUTOFMEMORY;
    // The first member decides the view. With A and B in one view and C in another, the list A, C,
    // B gives the group A, B. The first member matches itself, so the group is not empty.
    const ModelObject* view = members.front()->Owner();
    for (Annotation* member : members)
      if (member->Owner() == view) kept->Append(static_cast<KovITPS*>(member));
    *group = kept;
    return S_OK;
  }
  HRESULT Host_ApplyGroup(KovITPSList* group) override { return group ? S_OK : E_INVALIDARG; }
  HRESULT Host_CreateGroup(KovITPSList* group) override {
    const std::vector<Annotation*> members = Members(group);
    if (members.size() < 2) return E_FAIL;
    Annotation* first = members.front();
    DraftingAnnotation* previous = first->Drafting();
    // Each later member hangs under the one before it, while its position link goes to the first
    // member.
    for (std::size_t i = 1; i < members.size(); ++i) {
      Annotation* member = members[i];
      DraftingAnnotation* drafting = member->Drafting();
      if (previous && drafting) {
        KovMathPoint2D bl, br, tl, tr, mbl, mbr, mtl, mtr;
        previous->Host_GetBoxCorners(bl, br, tl, tr);
        drafting->Host_GetBoxCorners(mbl, mbr, mtl, mtr);
        // Puts the member's top left corner on the bottom left corner of the previous box. With bl
        // at (10, 20) and mtl at (50, 80) the move is (-40, -60). The previous box is read after
        // its own move, so the boxes stack in list order.
        drafting->Host_Move(bl.GetX() - mtl.GetX(), bl.GetY() - mtl.GetY());
      }
      member->SetLink(Annotation::LinkKind::Position, first);
      // A member without a 2D representation is linked but takes no place in the stack.
      if (drafting) previous = drafting;
    }
    JoinGroupAll(first, std::vector<Annotation*>(members.begin() + 1, members.end()));
    return S_OK;
  }
};

KOV_NUMBERED_COMPONENT(Pyx, KovPyxComponent_AutomaticGrouping, AutoGrouping)

}  // namespace
}  // namespace kovhost
