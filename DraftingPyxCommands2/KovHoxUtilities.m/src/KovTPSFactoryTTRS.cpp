// The TTRS factory other libraries create by name: the type of toleranced surface a selection
// asks for, the host factory's answer, the retry through a TTRS agent and the error the designer
// sees when the geometry carries no TTRS at all.
#include "KovTPSFactoryTTRS.h"

#include "KovError.h"
#include "KovHoxRegistration.h"
#include "KovIMf3DAxisSystem.h"
#include "KovIPyxFactoryTTRS.h"
#include "KovITPSFactoryTTRS.h"
#include "KovITTRS.h"
#include "KovITTRSFactoryServices.h"
#include "KovInstantiateComponent.h"
#include "KovPathElement.h"
#include "KovSO.h"
#include "KovTPSCheck.h"
#include "KovTPSTTRSAgent.h"

// Turns a selection into one toleranced surface in two stages. CreateTTRS picks a type from the
// selection and asks the host factory; if a non-empty selection yields no surface,
// RetryFirstElement has a TTRS agent derive geometry from the first element and asks the factory
// again with that alone. Made corrects a success status that comes without a surface. The
// registrations let other libraries create the component by name and reach it through
// KovITPSFactoryTTRS.
KOV_IMPLEMENT_CLASS_EX(KovTPSFactoryTTRS, KovBaseUnknown, 1, "KovTPSFactoryTTRS")

namespace {

constexpr int kTypeOnAxisSystems = 40;
constexpr int kTypeOfGeometry = 48;
constexpr KovDlgEngBehavior kRetryAgentBehavior = 0x4000;

KovBaseUnknown* CreateKovTPSFactoryTTRS() {
  return new KovTPSFactoryTTRS();
}

// Every element lies on an axis system (an empty selection does too).
bool AllOnAxisSystems(KovSO& selection) {
  // One element off an axis system decides for the whole selection: with three elements of which
  // the second fails, the loop ends at index 1 and the type is 48. A path shorter than two has no
  // father to test.
  for (int i = 0; i < selection.GetSize(); ++i) {
    auto* path = dynamic_cast<KovPathElement*>(selection[i]);
    if (!path || path->GetSize() < 2) return false;
    KovIMf3DAxisSystem_var axisSystem(path->GetFatherOfLeaf());
    if (!axisSystem) return false;
  }
  return true;
}

// A host call that answers success without a toleranced surface has failed all the same.
HRESULT Made(HRESULT status, KovITTRS** ttrs) {
  // The condition groups as (surface or failure) ? status : E_FAIL. S_OK with a null surface
  // becomes E_FAIL, a failure keeps its own code, and a status that comes with a surface passes
  // unchanged.
  return *ttrs || FAILED(status) ? status : E_FAIL;
}

}  // namespace

namespace {
// The named creator's registration keeps what the dictionary answered, as the table's other
// entries keep their registration objects.
struct NamedCreatorRegistration {
  NamedCreatorRegistration(const char* name, KovNamedCreator creator)
      : answer(KovFillDictionary::RegisterFunctionCreation(name, creator)) {}
  int answer;
};
}  // namespace
// The object exists for its constructor, which registers the creator during static initialisation,
// before anyone can ask for the name.
static const NamedCreatorRegistration kovRegistrationNamedFactoryTTRS
    KOV_REGISTRATION_ORDER(NamedFactoryTTRS)("KovTPSFactoryTTRS", &CreateKovTPSFactoryTTRS);
KOV_TIE_CREATOR(KovITPSFactoryTTRS, KovTPSFactoryTTRS)
KOV_INTERFACE_ENTRY(TieFactoryTTRS, KovTPSFactoryTTRS::MetaObject(), KovITPSFactoryTTRS,
                    CreateTIEKovITPSFactoryTTRSKovTPSFactoryTTRS);

KovTPSFactoryTTRS::KovTPSFactoryTTRS() = default;
KovTPSFactoryTTRS::~KovTPSFactoryTTRS() = default;

HRESULT KovTPSFactoryTTRS::CallTTRSFactoryServices(void* argument) {
  KovITTRSFactoryServices* services = nullptr;
  CreateKovITTRSFactoryServices(&services);
  if (!KOV_CHECK_PTR_D(services, "no TTRS factory services")) return E_UNEXPECTED;
  HRESULT status = services->SetFactoryArgument(argument);
  services->Release();
  return status;
}

// The surface pointer is cleared only once the arguments and the host factory have been checked,
// so on the early failures the caller's pointer is left as it was.
HRESULT KovTPSFactoryTTRS::CreateTTRS(KovSO* selection, KovITTRS** ttrs, int creationMode,
                                      void* agentArgument, unsigned char silent) {
  if (!selection) return E_FAIL;
  if (!ttrs) return E_INVALIDARG;
  KovIPyxFactoryTTRS* factory = nullptr;
  KovPyxInstantiateComponentBase(KovPyxComponent_TTRSFactory, IID_KovIPyxFactoryTTRS,
                                 reinterpret_cast<void**>(&factory));
  if (!KOV_CHECK_PTR_D(factory, "no TTRS factory")) return E_UNEXPECTED;
  // Computed once from the full selection and passed on, so the retry asks for the same type even
  // though it submits different geometry.
  const int type = AllOnAxisSystems(*selection) ? kTypeOnAxisSystems : kTypeOfGeometry;
  *ttrs = nullptr;
  HRESULT status =
      factory->CreateTTRS(selection, ttrs, type, agentArgument, creationMode, silent, 0, 0);
  factory->Release();
  // An empty selection must stop here because the retry reads element 0. It gets its status
  // without the error report.
  if (*ttrs || selection->GetSize() == 0) return Made(status, ttrs);
  return RetryFirstElement(selection, ttrs, type, creationMode, agentArgument, silent, status);
}

HRESULT KovTPSFactoryTTRS::RetryFirstElement(KovSO* selection, KovITTRS** ttrs, int type,
                                             int creationMode, void* agentArgument,
                                             unsigned char silent, HRESULT first) {
  KovBaseUnknown* element = (*selection)[0];
  if (!KOV_CHECK_PTR_D(element, "no first element")) return E_UNEXPECTED;
  KovPathElement_var path(dynamic_cast<KovPathElement*>(element));
  // An element that is not a path is wrapped in a new one, since the agent works from paths.
  // Attach takes over the creation reference without adding another.
  if (!path) path.Attach(new KovPathElement(element));
  KovTPSTTRSAgent* agent = nullptr;
  KovTPSTTRSAgent::CreateTTRSAgent(agent, type, agentArgument);
  if (!KOV_CHECK_PTR_D(agent, "no TTRS agent")) return E_UNEXPECTED;
  agent->SetBehavior(kRetryAgentBehavior);
  agent->SetCreationMode(creationMode);
  agent->SetActiveObjectPath(path.Get());

  // If the agent finds no geometry, the status of the first attempt is what remains to be
  // reported.
  HRESULT status = first;
  KovBaseUnknown* geometry = agent->GetElementFromPath(path.Get(), 1, path->GetFatherOfLeaf());
  if (geometry) {
    KovIPyxFactoryTTRS* factory = nullptr;
    KovPyxInstantiateComponentBase(KovPyxComponent_TTRSFactory, IID_KovIPyxFactoryTTRS,
                                   reinterpret_cast<void**>(&factory));
    if (KOV_CHECK_PTR_D(factory, "no TTRS factory")) {
      KovVar<KovSO> single;
      single.Attach(new KovSO());
      if (KOV_CHECK_PTR(single.Get())) {
        single->AddElement(geometry);
        // Mode, argument and type are those of the first attempt; only the selection has changed.
        status = factory->CreateTTRS(single.Get(), ttrs, type, agentArgument, creationMode, silent,
                                     0, 0);
      }
      factory->Release();
    }
    geometry->Release();
  }
  // The agent is not deleted directly; its destruction is requested, on every path that created it
  // and got past the check.
  agent->RequestDelayedDestruction();

  status = Made(status, ttrs);
  // A silent caller gets the plain status. Otherwise the error is reported and its own return code
  // replaces the status, so callers should test for failure, not for a particular host code.
  if (SUCCEEDED(status) || silent) return status;
  KovInternalError error("KovTPSUI.TPSInvalidGeometric", "KovTPSCmdCreation", 2);
  KovReportError(error);
  return error.GetReturn();
}
