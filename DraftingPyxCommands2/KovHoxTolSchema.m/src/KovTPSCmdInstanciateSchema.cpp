// The schema instantiation command. One state: its window's OK instantiates and ends, its Cancel
// or close box ends with the cancelled flag, which has the engine undo what the command did. A
// failed instantiation keeps what the services half-made only until that undo: the command then
// counts as cancelled and tells the designer.
#include "KovTPSCmdInstanciateSchema.h"

#include "KovApplicationFrame.h"
#include "KovDialogAgent.h"
#include "KovDlgNotify.h"
#include "KovFrmEditor.h"
#include "KovHoxRegistration.h"
#include "KovHoxResources.h"
#include "KovIPyxSet.h"
#include "KovIPyxSetServices.h"
#include "KovIRGE.h"
#include "KovITPS.h"
#include "KovITPSComponent.h"
#include "KovITPSFactory.h"
#include "KovITPSReferenceFrame.h"
#include "KovITPSSet.h"
#include "KovITPSSpecialText.h"
#include "KovITPSTTRSServices.h"
#include "KovITPSUdfSchemaServices.h"
#include "KovITTRS.h"
#include "KovInstantiateComponent.h"
#include "KovMsgCatalog.h"
#include "KovSO.h"
#include "KovTPSCheck.h"
#include "KovTPSCmdSpecialTextCreation.h"
#include "KovTPSInstanciateSchemaWindow.h"

// Applies a tolerancing schema to the instance that a surface's elements belong to. BuildGraph
// finds that instance through CreatePanel, opens the window and ties its buttons to agents; OK
// leads to InstanciateSchemaOnUdf and the closing buttons to CancelPanel. When asked for, a
// pattern text is also created in the new annotations' set, tied to them and placed by a separate
// text command. The instance and its optional owner context are found once, before the window
// opens, and reused on OK. Cancel finally reads the cancelled flag to choose between keeping and
// undoing.
KOV_IMPLEMENT_CLASS(KovTPSCmdInstanciateSchema, KovStateCommand)

// The dictionary's command has no surface: it builds nothing and ends.
KovBaseUnknown* fctCreateKovTPSCmdInstanciateSchema(void*) {
  return new KovTPSCmdInstanciateSchema(nullptr, 0);
}
KOV_COMMAND_ENTRY(CmdInstanciateSchema, KovTPSCmdInstanciateSchema);

namespace {
constexpr KovDlgEngBehavior kCommandBehavior = 64;
constexpr KovDlgEngBehavior kAgentBehavior = 16;
constexpr int kDialogAgentMode = 3;
constexpr int kAllRGEs = 3;
constexpr KovDlgStyle kNoticeStyle = 0x8000000;
constexpr const char* kCatalog = "KovTPSCmdTolSchema";

template <class T>
void ReleaseAndClear(T*& p) {
  if (p) p->Release();
  p = nullptr;
}
// Clears the field at once but delays the destruction, since an agent may be released while its
// own notification is still being handled.
void Destroy(KovDialogAgent*& agent) {
  if (agent) agent->RequestDelayedDestruction();
  agent = nullptr;
}
}  // namespace

KovTPSCmdInstanciateSchema::KovTPSCmdInstanciateSchema(KovITTRS* ttrs,
                                                       unsigned char withPatternText)
    : KovStateCommand("KovTPSCmdInstanciateSchema", kCommandBehavior,
                      static_cast<KovCommandMode>(0)),
      _ttrs(ttrs),
      _withPatternText(withPatternText) {
  if (_ttrs) _ttrs->AddRef();
  // Either service may be unavailable; its pointer then stays null and CreatePanel fails before a
  // window is made.
  KovInstantiateComponent("KovETPSUdfSchemaServices", IID_KovITPSUdfSchemaServices,
                          reinterpret_cast<void**>(&_schemaServices));
  KovTPSInstantiateComponent(KovTPSComponent_TTRSServices, IID_KovITPSTTRSServices,
                             reinterpret_cast<void**>(&_ttrsServices));
}

KovTPSCmdInstanciateSchema::~KovTPSCmdInstanciateSchema() {
  ReleaseAndClear(_ttrs);
  ReleaseAndClear(_ownerContext);
  if (_window) _window->RequestDelayedDestruction();
  _window = nullptr;
  Destroy(_closeAgent);
  Destroy(_okAgent);
  Destroy(_cancelAgent);
  ReleaseAndClear(_ttrsServices);
  ReleaseAndClear(_schemaServices);
  _instance = KovISpecObject_var();
}

KOV_RESOURCE_NAMES(KovTPSCmdInstanciateSchema)

int KovTPSCmdInstanciateSchema::IsOtherResourceFile(int level) {
  return level <= 0 ? 0 : KovStateCommand::IsOtherResourceFile(level - 1);
}

// Stores the place for the pattern text. It must be called before OK, because CreatePatternText
// passes these values on to the text command.
void KovTPSCmdInstanciateSchema::SetPointAndVector(const KovMathPoint& point, const int& vectorType,
                                                   const KovMathVector& vector) {
  _anchor = point;
  _vectorType = vectorType;
  _vector = vector;
}

void KovTPSCmdInstanciateSchema::BuildGraph() {
  if (!_ttrs) return;
  KovDialogState* panel = GetInitialState("PanelState");
  // This agent and its transition are set up before the window is attempted, so that a failure in
  // CreatePanel has a way to end the command.
  _cancelAgent =
      new KovDialogAgent("CanclePanelAgent", 0, static_cast<KovCommandMode>(kDialogAgentMode));
  if (!KOV_CHECK_PTR(panel) || !KOV_CHECK_PTR(_cancelAgent)) return;
  _cancelAgent->SetBehavior(kAgentBehavior);
  panel->AddDialogAgent(_cancelAgent);
  AddTransition(panel, nullptr, IsOutputSetCondition(_cancelAgent),
                Action(&KovTPSCmdInstanciateSchema::CancelPanel));
  if (FAILED(CreatePanel()) || !_window) {
    // Takes the same path as the window's Cancel: CancelPanel sets the flag and the command ends.
    _cancelAgent->Accept();
    return;
  }
  _okAgent = new KovDialogAgent("OKPanelAgent", 0, static_cast<KovCommandMode>(kDialogAgentMode));
  _closeAgent =
      new KovDialogAgent("CLOSEPanelAgent", 0, static_cast<KovCommandMode>(kDialogAgentMode));
  if (!KOV_CHECK_PTR(_okAgent) || !KOV_CHECK_PTR(_closeAgent)) return;
  // The agents listen to the window's own notifications, which is why the window must exist by
  // now. Cancel and the close box share one agent and so cannot be told apart.
  _okAgent->AcceptOnNotify(_window, _window->GetDiaOKNotification()->IsA());
  _closeAgent->AcceptOnNotify(_window, _window->GetDiaCANCELNotification()->IsA());
  _closeAgent->AcceptOnNotify(_window, _window->GetWindCloseNotification()->IsA());
  _okAgent->SetBehavior(kAgentBehavior);
  _closeAgent->SetBehavior(kAgentBehavior);
  panel->AddDialogAgent(_okAgent);
  panel->AddDialogAgent(_closeAgent);
  AddTransition(panel, nullptr, IsOutputSetCondition(_okAgent),
                Action(&KovTPSCmdInstanciateSchema::InstanciateSchemaOnUdf));
  AddTransition(panel, nullptr, IsOutputSetCondition(_closeAgent),
                Action(&KovTPSCmdInstanciateSchema::CancelPanel));
}

// Finds the instance behind the surface and opens the window on it. It fails without the surface,
// the services or an instance; a missing working set only leaves the window without one.
HRESULT KovTPSCmdInstanciateSchema::CreatePanel() {
  if (!_ttrs || !_schemaServices || !_ttrsServices) return E_FAIL;
  int users = 0;
  {
    KovITPSList* list = nullptr;
    // Counts the annotations already using the surface; the count decides below which element is
    // looked at. A failed query counts as none.
    if (SUCCEEDED(_ttrsServices->GetTTRSUsers(_ttrs, &list, 0)) && list) list->GetCount(&users);
    ReleaseAndClear(list);
  }
  KovVar<KovIRGE> rge;
  {
    KovIUnknownList* rges = nullptr;
    int count = 0;
    if (SUCCEEDED(_ttrsServices->GetRGEsOfTTRS(_ttrs, kAllRGEs, &rges, 0)) && rges)
      rges->GetCount(&count);
    if (count > 0) {
      KovVar<IUnknown> item;
      // With users the first element is taken, otherwise the last: of four elements, index 0 or
      // index 3.
      if (SUCCEEDED(rges->GetItem(users > 0 ? 0 : count - 1, item.Out())) && item)
        rge = KovVar<KovIRGE>(dynamic_cast<KovBaseUnknown*>(item.Get()));
    }
    ReleaseAndClear(rges);
  }
  if (rge) {
    // The direct search comes first and leaves the owner context null. Only if it finds nothing is
    // the search with a context tried, and a failure there clears both results so that no
    // half-filled pair reaches the window.
    const HRESULT found = _schemaServices->GetUdfInstance(rge.Get(), _instance);
    if (FAILED(found) || !_instance) {
      ReleaseAndClear(_ownerContext);
      if (FAILED(_schemaServices->GetUdfInstanceAndContext(rge.Get(), &_ownerContext, _instance))) {
        ReleaseAndClear(_ownerContext);
        _instance = KovISpecObject_var();
      }
    }
  }
  if (!_instance) return E_FAIL;

  KovIPyxSet* working = nullptr;
  KovIPyxSetServices* sets = nullptr;
  if (SUCCEEDED(KovPyxInstantiateComponent(KovPyxComponent_SetServices, IID_KovIPyxSetServices,
                                           reinterpret_cast<void**>(&sets))) &&
      sets) {
    KovBaseUnknown* current = nullptr;
    if (SUCCEEDED(sets->GetCurrentSet(&current, nullptr)) && current) {
      unsigned char created = 0;
      // The set may have been filled in despite the failure, so it is released and nulled before
      // it is passed on.
      if (FAILED(sets->GetWorkingSet(current, 1, &working, created))) ReleaseAndClear(working);
    }
    ReleaseAndClear(current);
    ReleaseAndClear(sets);
  }
  if (_window) _window->RequestDelayedDestruction();
  KovApplicationFrame* frame = KovApplicationFrame::GetFrame();
  _window = new KovTPSInstanciateSchemaWindow(frame ? frame->GetMainWindow() : nullptr);
  if (!_window) {
    ReleaseAndClear(working);
    return E_FAIL;
  }
  _window->SetFather(this);
  // The content is built before the window is shown. The working set is needed only for this call,
  // so the command's reference is dropped right after.
  _window->Build(working, _instance, _ownerContext);
  _window->SetVisibility(KovDlgShow);
  ReleaseAndClear(working);
  return S_OK;
}

// Instantiates the schema chosen in the window, then adds the pattern text if it was requested. It
// returns 1 on every path, so the transition completes and the command ends whether or not
// anything was made.
unsigned char KovTPSCmdInstanciateSchema::InstanciateSchemaOnUdf(void*) {
  if (!_window || !_instance || !_schemaServices) return 1;
  KovIPyxSet* schema = nullptr;
  KovITPSReferenceFrame* frame = nullptr;
  bool useSchemaViews = false;
  _window->GetSelection(&schema, &frame, useSchemaViews);
  // With no schema chosen nothing is created and the cancelled flag stays as it was; a frame may
  // still have been handed out and is released.
  if (!schema) {
    ReleaseAndClear(frame);
    return 1;
  }
  KovITPSList* result = nullptr;
  const HRESULT made = _schemaServices->InstantiateSchema(schema, _instance, _ownerContext, frame,
                                                          useSchemaViews, &result);
  ReleaseAndClear(schema);
  ReleaseAndClear(frame);
  if (FAILED(made)) {
    // What the services half-made goes with the undo at the end; the designer is told.
    ReleaseAndClear(result);
    // Set before the notice, which blocks until it is answered, so that the undo is already
    // decided whatever happens meanwhile.
    _cancelled = 1;
    KOV_CHECK_D(false, "schema instantiation failed");
    auto* notice = new KovDlgNotify(_window, "InstanciateSchemaReport", kNoticeStyle);
    if (notice) {
      notice->DisplayBlocked(KovMsgCatalog::BuildMessage(kCatalog, "InstanciateSchemaFailed"),
                             KovMsgCatalog::BuildMessage(kCatalog, "InstanciateSchemaReport"));
      notice->RequestDelayedDestruction();
    }
    return 1;
  }
  // Governs only the emptying of the selection. Without a pattern text it is a success from the
  // start; with one it is a failure until all three ties have been made.
  HRESULT outcome = S_OK;
  if (_withPatternText) {
    outcome = E_FAIL;
    int count = 0;
    if (result && FAILED(result->GetCount(&count))) count = 0;
    KovITPSSet* set = nullptr;
    if (count > 0) {
      KovITPS* first = nullptr;
      // The text belongs with the annotations just created, so its set is taken from the first of
      // them. An empty result gives no set and therefore no text.
      if (SUCCEEDED(result->GetItem(0, &first)) && first && FAILED(first->GetSet(&set)))
        ReleaseAndClear(set);
      ReleaseAndClear(first);
    }
    if (set) {
      KovITPS* text = nullptr;
      if (SUCCEEDED(CreatePatternText(set, &text)) && text) {
        if (KovITPSSpecialText_var special{text}) {
          // Each tie is attempted only if the one before succeeded, so outcome holds the first
          // failure.
          outcome = special->SetPatternTTRS(_ttrs);
          if (SUCCEEDED(outcome)) outcome = special->SetAnnotations(result);
          if (SUCCEEDED(outcome)) outcome = special->SetTTRS(_ttrs);
        }
        // The tie that failed is logged; the text and the annotations stay.
        KOV_CHECK_D(SUCCEEDED(outcome), "pattern text not tied to the schema's annotations");
      }
      ReleaseAndClear(text);
    }
    ReleaseAndClear(set);
  }
  ReleaseAndClear(result);
  // The selection is kept when the pattern text was wanted but could not be made or tied.
  if (SUCCEEDED(outcome))
    if (KovFrmEditor* editor = KovFrmEditor::GetCurrentEditor())
      if (KovCSO* cso = editor->GetCSO()) cso->Empty(1);
  return 1;
}

// Creates the 3D text in the set and starts the command that places it. On success the caller owns
// a reference on the text; on failure past the argument check the pointer is null.
HRESULT KovTPSCmdInstanciateSchema::CreatePatternText(KovITPSSet* set, KovITPS** text) {
  if (!set || !text) return E_INVALIDARG;
  *text = nullptr;
  if (!_ttrs || !_ttrsServices) return E_FAIL;
  int count = 0;
  {
    KovIUnknownList* rges = nullptr;
    if (SUCCEEDED(_ttrsServices->GetRGEsOfTTRS(_ttrs, kAllRGEs, &rges, 0)) && rges)
      rges->GetCount(&count);
    ReleaseAndClear(rges);
  }
  // The count only guards against a surface without elements; the text command counts again to
  // write the label.
  if (count < 1) return E_FAIL;
  KovITPSFactory_var factory(set);
  if (!factory) return E_FAIL;
  KovITPS* made = nullptr;
  if (FAILED(factory->CreateText(&made)) || !made) {
    ReleaseAndClear(made);
    return E_FAIL;
  }
  // The typed variable holds its own reference, so the factory's can be released before the
  // caller's is added.
  KovITPS_var typed(made);
  ReleaseAndClear(made);
  if (!typed) return E_FAIL;
  *text = typed.Get();
  (*text)->AddRef();
  // The pointer is not kept: the command takes its own references on the surface and the text, and
  // needs its anchor before it goes on to place the text.
  auto* command = new KovTPSCmdSpecialTextCreation(_ttrs, *text, static_cast<KovCommandMode>(0));
  if (command) command->SetPointAndVector(_anchor, _vectorType, _vector);
  return S_OK;
}

// Serves the window's Cancel, its close box and a failed CreatePanel, in which case there may be
// no window to destroy.
unsigned char KovTPSCmdInstanciateSchema::CancelPanel(void*) {
  _cancelled = 1;
  if (_window) _window->RequestDelayedDestruction();
  _window = nullptr;
  return 1;
}

KovStatusChangeRC KovTPSCmdInstanciateSchema::Cancel(KovCommand*, KovNotification* notification) {
  auto* end = dynamic_cast<KovStateCancelNotification*>(notification);
  // An end of type 1 is undone, and so is any other state end once the flag is set. A type 0 end
  // after a successful OK leaves the flag at 0 and keeps the annotations.
  if (end && (end->GetType() == 1 || _cancelled)) ExecuteUndoAtEnd();
  return static_cast<KovStatusChangeRC>(0);
}
