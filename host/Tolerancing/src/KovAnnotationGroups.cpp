// Annotation groups (KovAnnotationGroups.h) and the family of what every annotation answers about
// its associations: the members of its group, and whether it asks for a dimension visualisation;
// an annotation that is a dimension visualisation or a reference frame, by its properties.
#include "KovAnnotationGroups.h"

#include <algorithm>
#include <sstream>

#include "KovAnnotation.h"
#include "KovAnnotationKinds.h"
#include "KovAnnotationSet.h"
#include "KovITPSAnnotationGroup.h"
#include "KovITPSDimVisu.h"
#include "KovITPSDimensionVisuInfo.h"
#include "KovITPSReferenceFrame.h"
#include "KovModelKeys.h"
#include "KovObjectList.h"

namespace kovhost {

namespace {

// Keeps groups of annotations as child objects of kind "group" under an annotation set, and
// answers four interfaces about associations from properties. A group holds no pointers: its
// member list is one comma-separated text of names, read by MemberNames, written by SetMemberNames
// and resolved by searching the set. Both directions therefore start with GroupSetOf, which climbs
// the owners to the nearest set; an object outside a set has no group. JoinGroup and JoinGroupAll
// extend a group or fall back to MakeGroup. The facets at the end read the same properties and
// reach the kind table through AssociationFamily.
AnnotationSet* GroupSetOf(const ModelObject* object) {
  for (ModelObject* o = object ? object->Owner() : nullptr; o; o = o->Owner())
    if (auto* set = dynamic_cast<AnnotationSet*>(o)) return set;
  return nullptr;
}

// Splits the member text at commas and drops empty pieces, so "A,,B" gives A and B and an empty
// text gives no names.
std::vector<std::string> MemberNames(const ModelObject* group) {
  std::vector<std::string> names;
  std::stringstream members(group->Text(keys::Members));
  for (std::string name; std::getline(members, name, ',');)
    if (!name.empty()) names.push_back(name);
  return names;
}

// Writes the form MemberNames reads: A and B become "A,B". The whole text is replaced, so callers
// read the list, change it and write it back.
void SetMemberNames(ModelObject* group, const std::vector<std::string>& names) {
  std::string joined;
  for (const std::string& name : names) joined += (joined.empty() ? "" : ",") + name;
  group->SetProperty(keys::Members, joined);
}

// A null set gives an empty list, which lets GroupOf pass on the result of GroupSetOf unchecked.
std::vector<ModelObject*> GroupsIn(const AnnotationSet* set) {
  std::vector<ModelObject*> groups;
  if (!set) return groups;
  for (ModelObject* child : set->Children())
    if (child->Kind() == "group") groups.push_back(child);
  return groups;
}

// Searches depth first and returns the first annotation with the name. A child that has the name
// but is no Annotation does not end the search; its own children are still looked at.
Annotation* FindMemberAnnotation(ModelObject* scope, const std::string& name) {
  for (ModelObject* child : scope->Children()) {
    // These kinds are passed over together with everything below them, so a 2D representation,
    // leader or group is not taken for a member.
    if (child->Kind() == "drafting" || child->Kind() == "leader" || child->Kind() == "group")
      continue;
    if (child->Name() == name)
      if (auto* annotation = dynamic_cast<Annotation*>(child)) return annotation;
    if (Annotation* found = FindMemberAnnotation(child, name)) return found;
  }
  return nullptr;
}

}  // namespace

// Finds the group by looking for the annotation's name in each group of its set. The first group
// in child order wins, and null means no annotation, no set or no group.
ModelObject* GroupOf(const Annotation* annotation) {
  if (!annotation) return nullptr;
  for (ModelObject* group : GroupsIn(GroupSetOf(annotation))) {
    const std::vector<std::string> names = MemberNames(group);
    if (std::find(names.begin(), names.end(), annotation->Name()) != names.end()) return group;
  }
  return nullptr;
}

// Resolves the names in the order of the text, which is the order MoveInGroup changes. A name that
// matches no annotation is left out, so the result can be shorter than the stored list.
std::vector<Annotation*> GroupMembers(const ModelObject* group) {
  std::vector<Annotation*> members;
  AnnotationSet* set = GroupSetOf(group);
  if (!group || !set) return members;
  for (const std::string& name : MemberNames(group))
    if (Annotation* annotation = FindMemberAnnotation(set, name)) members.push_back(annotation);
  return members;
}

// Does nothing if the joining annotation is already in a group, so joining does not move it from
// one group to another. If the reference has no group yet, a new one is made with the reference
// first.
void JoinGroup(Annotation* reference, Annotation* joining) {
  if (!reference || !joining || reference == joining || GroupOf(joining)) return;
  if (ModelObject* group = GroupOf(reference)) {
    std::vector<std::string> names = MemberNames(group);
    names.push_back(joining->Name());
    SetMemberNames(group, names);
    return;
  }
  MakeGroup({reference, joining});
}

void JoinGroupAll(Annotation* reference, const std::vector<Annotation*>& joining) {
  if (!reference) return;
  std::vector<Annotation*> fresh;
  // Filters before anything is written: nulls, the reference itself and annotations already in a
  // group are dropped. If none remain, no group is made for the reference alone.
  for (Annotation* annotation : joining)
    if (annotation && annotation != reference && !GroupOf(annotation)) fresh.push_back(annotation);
  if (fresh.empty()) return;
  if (ModelObject* group = GroupOf(reference)) {
    std::vector<std::string> names = MemberNames(group);
    for (Annotation* annotation : fresh) names.push_back(annotation->Name());
    SetMemberNames(group, names);
    return;
  }
  // MakeGroup takes the set from the first member, so the reference goes to the front and the new
  // group is made in the reference's set.
  fresh.insert(fresh.begin(), reference);
  MakeGroup(fresh);
}

// Returns null, with nothing added, if the list is empty, its first member is outside a set or one
// of the members is null. The names are gathered first so that a null member is found before the
// group exists.
ModelObject* MakeGroup(const std::vector<Annotation*>& members) {
  AnnotationSet* set = members.empty() ? nullptr : GroupSetOf(members.front());
  if (!set) return nullptr;
  std::vector<std::string> names;
  for (Annotation* member : members) {
    if (!member) return nullptr;
    names.push_back(member->Name());
  }
  // The number follows the count of groups in the set: with two groups present the new one is
  // "Group.3".
  int rank = static_cast<int>(GroupsIn(set).size()) + 1;
  auto* group = new ModelObject("group", "Group." + std::to_string(rank));
  if (!group) return nullptr;
  set->AddChild(group);
  // Gives up the creator's reference once the set has the group as a child; the returned pointer
  // is borrowed from the set.
  group->Release();
  SetMemberNames(group, names);
  return group;
}

// Places the member just before the following one. With A,B,C, moving C before A gives C,A,B.
void MoveInGroup(Annotation* member, Annotation* following) {
  ModelObject* group = GroupOf(member);
  if (!group) return;
  std::vector<std::string> names = MemberNames(group);
  // The member is taken out before the position is looked up, because erasing afterwards would
  // invalidate the iterator. If following is null or not in this group, the position is the end
  // and the member becomes last.
  names.erase(std::remove(names.begin(), names.end(), member->Name()), names.end());
  auto at = following ? std::find(names.begin(), names.end(), following->Name()) : names.end();
  names.insert(at, member->Name());
  SetMemberNames(group, names);
}

namespace {

class GroupFacet : public Host<KovITPSAnnotationGroup> {
  KOV_DECLARE_CLASS(GroupFacet)
 public:
  // Hands the caller a new list with the members in group order. An annotation without a group
  // gets an empty list and S_OK, since GroupOf and GroupMembers both accept null.
  HRESULT Host_GetMembers(KovITPSList** list, int) override {
    if (!list) return E_INVALIDARG;
    auto* members = new TPSList();
    if (!members) return E_OUTOFMEMORY;
    auto* self = dynamic_cast<Annotation*>(&FacetOwner(*this));
    for (Annotation* member : GroupMembers(GroupOf(self))) members->Append(member);
    *list = members;
    return S_OK;
  }
};
KOV_IMPLEMENT_FACET(GroupFacet)

class DimensionVisuInfoFacet : public Host<KovITPSDimensionVisuInfo> {
  KOV_DECLARE_CLASS(DimensionVisuInfoFacet)
 public:
  HRESULT Host_GetDimensionVisuInfo(unsigned char& wanted, int& type, int& subtype) override {
    const ModelObject& owner = FacetOwner(*this);
    wanted = owner.Bool(keys::DimensionVisu) ? 1 : 0;
    type = static_cast<int>(owner.Integer(keys::DimensionVisuType));
    subtype = static_cast<int>(owner.Integer(keys::DimensionVisuSubtype));
    return S_OK;
  }
};
KOV_IMPLEMENT_FACET(DimensionVisuInfoFacet)

// The datum texts of a reference frame, "datum-labels" of the annotation.
class ReferenceFrameFacet : public Host<KovITPSReferenceFrame> {
  KOV_DECLARE_CLASS(ReferenceFrameFacet)
 public:
  HRESULT Host_GetDatums(KovUnicodeString& first, KovUnicodeString& second,
                         KovUnicodeString& third) override {
    // Resizing to three makes the three indexes below valid however many labels are stored: "A,B"
    // leaves the third text empty, and a fourth label is not returned.
    std::vector<std::string> labels = Labels();
    labels.resize(3);
    first = KovUnicodeString(labels[0]);
    second = KovUnicodeString(labels[1]);
    third = KovUnicodeString(labels[2]);
    return S_OK;
  }
  HRESULT Host_GetDatumLabels(KovListValKovUnicodeString& labels) override {
    std::vector<std::string> texts = Labels();
    texts.resize(3);
    // Appends exactly three texts, empty ones included, after whatever the list already holds.
    for (const std::string& text : texts) labels.Append(KovUnicodeString(text));
    return S_OK;
  }
  HRESULT Host_SetDatumLabels(const KovListValKovUnicodeString& labels) override {
    std::string joined;
    // The list counts from 1. Empty labels keep their place, so A, empty, C is stored as "A,,C"
    // and reads back in the same positions.
    for (int i = 1; i <= labels.Size(); ++i) joined += (i > 1 ? "," : "") + Utf8Of(labels[i]);
    FacetOwner(*this).SetProperty(keys::DatumLabels, joined);
    return S_OK;
  }

 private:
  // Unlike MemberNames this keeps empty pieces, because a label's position tells which datum it
  // is. An empty piece after a last comma is not delivered by getline; the resize in the callers
  // puts it back.
  std::vector<std::string> Labels() {
    std::vector<std::string> labels;
    std::stringstream texts(FacetOwner(*this).Text(keys::DatumLabels));
    for (std::string label; std::getline(texts, label, ',');) labels.push_back(label);
    return labels;
  }
};
KOV_IMPLEMENT_FACET(ReferenceFrameFacet)

class DimVisuFacet : public Host<KovITPSDimVisu> {
  // Overrides nothing: the annotation is marked as a dimension visualisation by answering the
  // interface at all.
  KOV_DECLARE_CLASS(DimVisuFacet)
};
KOV_IMPLEMENT_FACET(DimVisuFacet)

// Only annotations (not their 2D representations) answer these.
template <class F, class I>
void* OnAnnotation(ModelObject& object) {
  // Null makes the table lookup go on to later rows and end in E_NOINTERFACE if none answers.
  if (!dynamic_cast<Annotation*>(&object)) return nullptr;
  return FacetAs<F, I>(object);
}

// Only annotations that have the property answer these.
template <class F, class I, const char* Key>
void* OnAnnotationWith(ModelObject& object) {
  // The property is tested at each query, so an annotation starts to answer once the property is
  // set and this lookup stops answering once it is removed.
  if (!dynamic_cast<Annotation*>(&object) || !object.Has(Key)) return nullptr;
  return FacetAs<F, I>(object);
}

constinit const KindInterface kAssociations[] = {
    {&IID_KovITPSDimVisu, &OnAnnotationWith<DimVisuFacet, KovITPSDimVisu, keys::DimVisuOf>},
    {&IID_KovITPSReferenceFrame,
     &OnAnnotationWith<ReferenceFrameFacet, KovITPSReferenceFrame, keys::DatumLabels>},
    {&IID_KovITPSAnnotationGroup, &OnAnnotation<GroupFacet, KovITPSAnnotationGroup>},
    {&IID_KovITPSDimensionVisuInfo,
     &OnAnnotation<DimensionVisuInfoFacet, KovITPSDimensionVisuInfo>},
};

// A row for every kind is asked after the row of the object's own kind, which can therefore answer
// the same interface first. The empty last column keeps these interfaces off the 2D side.
constinit const AnnotationKind kAssociationKinds[] = {
    // kind      set names  late type  2D named  annotation     2D representation
    {EveryKind, nullptr, nullptr, nullptr, kAssociations, {}},
};

}  // namespace

// The extern is needed because a const object at namespace scope is otherwise local to its file,
// and the table of families refers to this one by name.
extern constinit const KindFamily AssociationFamily{"associations", kAssociationKinds};

}  // namespace kovhost
