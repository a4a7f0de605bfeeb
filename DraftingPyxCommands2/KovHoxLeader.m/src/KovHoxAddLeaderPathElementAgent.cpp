// The add-leader command's leader-end agent: the base's precheck, then the characteristic
// sub-elements out of the path, one of each kind, in a fixed order.
#include "KovHoxAddLeaderPathElementAgent.h"

#include "KovICharacteristicAxis.h"
#include "KovICharacteristicExtremity.h"
#include "KovICharacteristicPlanarSubElement.h"
#include "KovPathElement.h"

// Narrows a picked path once the base agent has prechecked it. A small template takes one element
// of a given interface out of a path, and the override applies it three times to whatever path the
// base returned. The class adds no fields, so nothing carries over from one pick to the next.
KOV_IMPLEMENT_CLASS(KovHoxAddLeaderPathElementAgent, KovPathElementAgentForPyx)

namespace {

template <class I>
void RemoveFirst(KovPathElement* path) {
  // At most one element goes per call: a path holding two matches keeps one of them. The reference
  // got from the lookup is given back only after the removal, which still needs the pointer.
  KovBaseUnknown* found = path->FindElement(I::ClassId());
  if (!found) return;
  path->RemoveElement(found);
  found->Release();
}

}  // namespace

KovHoxAddLeaderPathElementAgent::KovHoxAddLeaderPathElementAgent(const KovString& name,
                                                                 const KovString& typeName,
                                                                 unsigned int dbcBehavior,
                                                                 KovDlgEngBehavior behaviour)
    : KovPathElementAgentForPyx(name, typeName, dbcBehavior, behaviour) {}

KovHoxAddLeaderPathElementAgent::~KovHoxAddLeaderPathElementAgent() = default;

KovPathElement* KovHoxAddLeaderPathElementAgent::AfterPrecheckPath(KovPathElement* path) {
  KovPathElement* checked = KovPathElementAgentForPyx::AfterPrecheckPath(path);
  // RemoveFirst dereferences its path untested, so a null from the base must leave here.
  if (!checked) return checked;
  RemoveFirst<KovICharacteristicAxis>(checked);
  RemoveFirst<KovICharacteristicExtremity>(checked);
  RemoveFirst<KovICharacteristicPlanarSubElement>(checked);
  return checked;
}
