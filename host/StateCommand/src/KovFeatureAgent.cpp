// Feature agents: a list of values to select, taken at the next valuation.
#include "KovFeatureAgent.h"

#include "KovFeatureImportAgent.h"
#include "KovHostDispatch.h"
#include "KovHostInterface.h"

// Lets a program queue paths that join the agent's value at its next valuation.
// Host_SetListOfValuesToSelect fills the queue, and SetValuation merges it before the base class
// marks the agent as valued.
KOV_IMPLEMENT_CLASS(KovFeatureAgent, KovPathElementAgent)

KOV_HOST_METHODS_DEFINE(KovFeatureAgent)

void KovFeatureAgent::Host_SetListOfValuesToSelect(KovSO* values) {
  // Each call replaces the queue, so a null list simply empties it; entries that are not paths are
  // skipped.
  _toSelect.clear();
  if (!values) return;
  for (int i = 0; i < values->GetSize(); ++i)
    if (auto* path = dynamic_cast<KovPathElement*>((*values)[i])) _toSelect.emplace_back(path);
}

void KovFeatureAgent::Host_SetActiveObjectPath(KovPathElement* path) {
  _activePath = path;
}

void KovFeatureAgent::SetValuation() {
  if (!_toSelect.empty()) {
    std::vector<KovPathElement_var> all;
    // The current value goes first and so stays the main value: with A held and B, C queued, the
    // list becomes A, B, C and GetValue still gives A.
    if (GetValue()) all.emplace_back(GetValue());
    for (auto& path : _toSelect) all.push_back(path);
    _toSelect.clear();
    SetCandidates(all);
  }
  KovAcquisitionAgent::SetValuation();
}

KOV_IMPLEMENT_CLASS(KovFeatureImportAgent, KovFeatureAgent)

KovFeatureImportAgent::KovFeatureImportAgent(const KovString& name, const KovString& typeName,
                                             KovDlgEngBehavior behaviour, int options)
    : KovFeatureAgent(name, typeName, behaviour) {
  kovhost::JournalConstruction(this, "KovFeatureImportAgent", name, typeName, behaviour, options);
}

KovFeatureImportAgent::~KovFeatureImportAgent() = default;
