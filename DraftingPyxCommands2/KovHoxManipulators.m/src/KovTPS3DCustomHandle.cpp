// The compass's custom handles: one current agent on the selected annotation, and a pending one
// built while another is shown, which becomes current when the shown one goes.
#include "KovTPS3DCustomHandle.h"

#include "KovDbuEditorToolbox.h"
#include "KovHoxRegistration.h"
#include "KovI3DCustomHandle.h"
#include "KovIDrawing.h"
#include "KovIDrwAnnotationComponent.h"
#include "KovIDrwDimDimension.h"
#include "KovITPSDimVisu.h"
#include "KovSettingRepository.h"
#include "KovTPSAnnotManipAgent.h"
#include "KovTPSCheck.h"
#include "KovTPSDimAgent.h"
#include "KovTPSPurify.h"

// Shows and removes the manipulation handles of a selected text or dimension, through two
// extensions that work alike. CreateHandles builds an agent on the path's leaf and stores it as
// _current, or as _pending when one is already shown; RemoveHandles dismantles the current agent
// and moves the pending one up. New handles can therefore be created before the old ones are
// removed, and the later removal does not take the new ones away. The agents are destroyed with a
// delay, so a pointer is dropped as soon as the destruction is asked for.
KOV_IMPLEMENT_CLASS_EX(KovETPS3DCustomHandleText, KovBaseUnknown, KovMetaClass::ComponentKind,
                       "KovETPS3DCustomHandleText")
KOV_IMPLEMENT_CLASS_EX(KovETPS3DCustomHandleDim, KovBaseUnknown, KovMetaClass::ComponentKind,
                       "KovETPS3DCustomHandleDim")

KOV_TIE_CREATOR(KovI3DCustomHandle, KovETPS3DCustomHandleText)
KOV_TIE_CREATOR(KovI3DCustomHandle, KovETPS3DCustomHandleDim)
KOV_INTERFACE_ENTRY(CustomHandleDim, KovETPS3DCustomHandleDim::MetaObject(), KovI3DCustomHandle,
                    CreateTIEKovI3DCustomHandleKovETPS3DCustomHandleDim);
KOV_INTERFACE_ENTRY(CustomHandleText, KovETPS3DCustomHandleText::MetaObject(), KovI3DCustomHandle,
                    CreateTIEKovI3DCustomHandleKovETPS3DCustomHandleText);

namespace {

// The agent outlives the request for its destruction, so its annotation callback is removed first;
// otherwise a change could still reach it in the meantime. The pointer is taken by reference so
// that the holder's member becomes null too.
void DismantleTextAgent(KovTPSAnnotManipAgent*& agent) {
  if (!agent) return;
  agent->RemoveAnnotationCallback();
  agent->RequestDelayedDestruction();
  agent = nullptr;
}

// No callback is removed here, because the dimension agent takes its own off in its destructor.
void DismantleDimAgent(KovTPSDimAgent*& agent) {
  if (!agent) return;
  agent->RequestDelayedDestruction();
  agent = nullptr;
}

// The leaf of the path as the interface, or null.
template <class I>
KovVar<I> Leaf(KovPathElement* path) {
  // This resets the path's own iteration, so a caller in the middle of walking the same path would
  // lose its place.
  path->InitToLeafElement();
  KovBaseUnknown* leaf = path->NextFatherElement();
  return KovVar<I>(leaf);
}

}  // namespace

// ---- text handles -------------------------------------------------------------------------

KovETPS3DCustomHandleText::KovETPS3DCustomHandleText() {
  // Matched by the pop that ends the destructor, under the same test.
  if (KovTPSPurifyEnv()) KovTPSPurifyPush(this);
}

KovETPS3DCustomHandleText::~KovETPS3DCustomHandleText() {
  // Destroyed while it still shows handles: they would stay in the viewer, subscribed.
  DismantleTextAgent(_pending);
  DismantleTextAgent(_current);
  if (KovTPSPurifyEnv()) KovTPSPurifyPop(this);
}

HRESULT KovETPS3DCustomHandleText::CreateHandles(KovPathElement* path) {
  if (!KOV_CHECK_PTR(path)) return E_UNEXPECTED;
  KovIDrwAnnotationComponent_var component = Leaf<KovIDrwAnnotationComponent>(path);
  if (!KOV_CHECK_PTR(component.Get())) return E_UNEXPECTED;
  // At most one agent waits. With A shown and B pending, a call for C dismantles B and makes C
  // pending, while A stays.
  if (_current && _pending) DismantleTextAgent(_pending);
  auto* agent = new KovTPSAnnotManipAgent(
      path, component.Get(), KovExtAnnotManipAgent::ManipCreation,
      KovExtAnnotManipAgent::UndoByStep, KovExtAnnotManipAgent::Context3D);
  if (!KOV_CHECK_PTR(agent)) return E_UNEXPECTED;
  (_current ? _pending : _current) = agent;
  // The agent is stored before it is built, so RemoveHandles and the destructor can reach it from
  // the start.
  agent->Build();
  return S_OK;
}

HRESULT KovETPS3DCustomHandleText::RemoveHandles() {
  // With A shown and B pending, A goes and B becomes current. With no agent at all, both members
  // stay null and the result is still S_OK.
  if (_current) DismantleTextAgent(_current);
  _current = _pending;
  _pending = nullptr;
  return S_OK;
}

// ---- dimension handles ----------------------------------------------------------------------

KovETPS3DCustomHandleDim::KovETPS3DCustomHandleDim() {
  if (KovTPSPurifyEnv()) KovTPSPurifyPush(this);
}

KovETPS3DCustomHandleDim::~KovETPS3DCustomHandleDim() {
  DismantleDimAgent(_pending);
  DismantleDimAgent(_current);
  if (KovTPSPurifyEnv()) KovTPSPurifyPop(this);
}

// Starts from kBaseMask and adds the bits of each switch whose setting is not 0. With just ORunMod
// and BlankingMod on, 0x18007 becomes 0x18C07.
bool KovETPS3DCustomHandleDim::ComputeMask(bool dimensionVisu, unsigned long long& mask) {
  mask = kBaseMask;
  KovIDrawing* drawing = nullptr;
  // Only the presence of an active drawing matters, to choose the settings repository, so the
  // reference is given back at once and the pointer is not used again.
  const bool inDrawing = SUCCEEDED(KovDbuEditorToolbox::GetUIActiveObject(
                             IID_KovIDrawing, reinterpret_cast<void**>(&drawing))) &&
                         drawing;
  if (drawing) drawing->Release();
  KovSysSettingRepository* settings =
      KovSysSettingRepository::GetRepository(inDrawing ? "KovFwlToolsOptions" : "KovTPSEditor");
  if (!KOV_CHECK_PTR(settings)) return false;
  struct Switch {
    const char* name;
    unsigned long long bits;
    bool everyDimension;  // read for a dimension visualisation too
  };
  // clang-format off
  static constexpr Switch kSwitches[] = {
      {"ORunMod",         0x400ULL,         true},
      {"BlankingMod",     0x800ULL,         true},
      {"MoveDimLineMod",  0x100000ULL,      true},
      {"ChangeSymbolMod", 0x100000000ULL,   true},
      {"BeforeMod",       0x8ULL,           false},
      {"AfterMod",        0x10ULL,          false},
      {"MoveValueMod",    0x80000ULL,       false},
      {"Move2dPartMod",   0x800000ULL,      false},
      {"MoveLeaderMod",   0x80000000ULL,    false},
  };
  // clang-format on
  for (const Switch& s : kSwitches) {
    // A dimension visualisation skips the last five switches, so those manipulations stay off for
    // it whatever their settings say.
    if (dimensionVisu && !s.everyDimension) continue;
    int value = 0;
    // A setting that cannot be read leaves its bits off and the loop goes on; the mask is still
    // valid and the method still returns true.
    if (!KOV_CHECK_D(settings->ReadAttr(s.name, &value, 1) == 1, s.name)) continue;
    if (value != 0) mask |= s.bits;
  }
  return true;
}

HRESULT KovETPS3DCustomHandleDim::CreateHandles(KovPathElement* path) {
  if (!KOV_CHECK_PTR(path)) return E_UNEXPECTED;
  KovIDrwDimDimension_var dimension = Leaf<KovIDrwDimDimension>(path);
  if (!KOV_CHECK_PTR(dimension.Get())) return E_UNEXPECTED;
  KovITPSDimVisu_var visu(dimension.Get());
  unsigned long long mask = 0;
  // The mask is computed before either agent is touched, so a failure here leaves the shown and
  // the pending handles in place.
  if (!ComputeMask(!!visu, mask)) return E_UNEXPECTED;
  // The pending agent needs no test of its own, since DismantleDimAgent returns at once on null.
  if (_current) DismantleDimAgent(_pending);
  auto* agent = new KovTPSDimAgent(path, dimension, mask, KovDimAgentExt::ModificationContext);
  if (!KOV_CHECK_PTR(agent)) return E_UNEXPECTED;
  (_current ? _pending : _current) = agent;
  agent->Build(KovIDbcHandleObservable_var());
  return S_OK;
}

HRESULT KovETPS3DCustomHandleDim::RemoveHandles() {
  if (_current) DismantleDimAgent(_current);
  _current = _pending;
  _pending = nullptr;
  return S_OK;
}
