// Loading the components of a set's presentations: gathered from the set's objects, handed to the
// PLM links command through its header's parameters. Whatever is missing ends the command
// silently, without change.
#include "KovTPSCmdLoad3DData.h"

#include "KovCommandHeader.h"
#include "KovHoxAssemblySelection.h"
#include "KovHoxLists.h"
#include "KovHoxRegistration.h"
#include "KovIPyxMCXProxy.h"
#include "KovIPyxSet.h"
#include "KovListValKovBaseUnknown_var.h"
#include "KovPLMCmdParameters.h"
#include "KovTPSLists.h"

KOV_IMPLEMENT_CLASS(KovTPSCmdLoad3DData, KovCommand)

KovBaseUnknown* fctCreateKovTPSCmdLoad3DData(void*) {
  return new KovTPSCmdLoad3DData();
}
KOV_COMMAND_ENTRY(CmdLoad3DData, KovTPSCmdLoad3DData);

namespace {

constexpr const char* kHeader = "PLMEditRelationStackHdr";
constexpr const char* kLinksLibrary = "KovPLMLinksUI";
constexpr const char* kLinksCommand = "KovPLMLinksStackCommand";
constexpr int kAcquisitionMode = 0x802;
constexpr int kActionMode = 0x801;

// The components the set's presentations come from, each once, in the order first met.
KovListValKovBaseUnknown_var SourceComponents(KovIPyxSet* set) {
  KovListValKovBaseUnknown_var components;
  KovVar<KovIUnknownList> objects;
  if (FAILED(set->GetObjects(objects.Out()))) return components;
  for (KovVar<IUnknown> item : kovlib::Items(objects)) {
    KovIPyxMCXProxy_var proxy(dynamic_cast<KovBaseUnknown*>(item.Get()));
    if (!proxy || !proxy->HasLinkedObject()) continue;
    KovBaseUnknown_var component;
    if (FAILED(proxy->GetSourceComponent(1, component.Out())) || !component) continue;
    bool listed = false;
    for (int i = 1; !listed && i <= components.Size(); ++i)
      listed = components[i] && components[i]->IsEqual(component.Get());
    if (!listed) components.Append(component);
  }
  return components;
}

}  // namespace

KovTPSCmdLoad3DData::KovTPSCmdLoad3DData()
    : KovCommand("KovTPSCmdLoad3DData", KovCommandModeShared) {}

KovTPSCmdLoad3DData::~KovTPSCmdLoad3DData() = default;

KovStatusChangeRC KovTPSCmdLoad3DData::Activate(KovCommand*, KovNotification*) {
  Load();
  RequestDelayedDestruction();
  return KovStatusChangeRCCompleted;
}

void KovTPSCmdLoad3DData::Load() {
  KovVar<KovIPyxSet> set = kovlib::FirstSelected<KovIPyxSet>(kovlib::LayoutSelection());
  if (!set) return;
  KovListValKovBaseUnknown_var components = SourceComponents(set.Get());

  KovCommandHeader* header = KovCommandHeader::GetHeaderFromList(kHeader, 0);
  // The host's header list owns a header from its construction.
  if (!header) header = new KovCommandHeader(kHeader, kLinksLibrary, kLinksCommand, nullptr, 1);
  if (!header) return;
  auto* parameters = new KovPLMCmdParameters();
  if (!parameters) return;
  parameters->AddParameter("KovPLMLinks_AcquisitionMode", kAcquisitionMode);
  parameters->AddParameter("KovPLMLinks_ListComponent", components);
  parameters->AddParameter("KovPLMLinks_ActionMode", kActionMode);
  // The started command owns the parameters.
  header->SetArgument(static_cast<KovBaseUnknown*>(parameters));
  header->StartCommand();
}
