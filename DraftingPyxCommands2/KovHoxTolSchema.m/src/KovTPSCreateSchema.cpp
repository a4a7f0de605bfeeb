// The schema creation command. Two states: the pick of a set, then the open report, whose OK
// writes the catalog description and whose Cancel or close box ends. A creation that fails, or
// that leaves nothing to report, ends the command through the invalid agent, so that it never
// waits where the designer has nothing to end it with.
#include "KovTPSCreateSchema.h"

#include "KovApplicationFrame.h"
#include "KovDialogAgent.h"
#include "KovDlgNotify.h"
#include "KovHoxReferences.h"
#include "KovHoxRegistration.h"
#include "KovHoxResources.h"
#include "KovIAlias.h"
#include "KovILinkableObject.h"
#include "KovIPyxResultSet.h"
#include "KovIPyxSchemaFilter.h"
#include "KovIPyxSet.h"
#include "KovITPSLightSet.h"
#include "KovITPSSchemaCatalog.h"
#include "KovITPSUdfSchema.h"
#include "KovITPSUdfSchemaServices.h"
#include "KovInstantiateComponent.h"
#include "KovListValKovBaseUnknown_var.h"
#include "KovMsgCatalog.h"
#include "KovPathElementAgent.h"
#include "KovTPSCheck.h"
#include "KovTPSSchemaIdentifier.h"
#include "PLMICLGCatalogServices.h"
#include "PLMICLGDescription.h"

KOV_IMPLEMENT_CLASS(KovTPSCreateSchema, KovStateCommand)

KovBaseUnknown* fctCreateKovTPSCreateSchema(void*) {
  return new KovTPSCreateSchema();
}
KOV_COMMAND_ENTRY(CmdCreateSchema, KovTPSCreateSchema);

namespace {
constexpr KovDlgEngBehavior kCommandBehavior = 64;
constexpr KovDlgEngBehavior kSetBehavior = 0x800844;
constexpr KovDlgEngBehavior kButtonBehavior = 16;
constexpr int kDialogAgentMode = 3;
constexpr KovDlgStyle kReportStyle = 0x200000;
constexpr KovDlgStyle kFailureStyle = 0x10000000;
constexpr const char* kCatalog = "KovTPSCmdTolSchema";

// Taking the pointer by reference lets the caller's own variable become null, so a later call on
// the same member, as in the destructor, releases nothing twice.
template <class T>
void ReleaseAndClear(T*& p) {
  if (p) p->Release();
  p = nullptr;
}

KovUnicodeString Message(const char* key) {
  return KovMsgCatalog::BuildMessage(kCatalog, key);
}
}  // namespace

KovTPSCreateSchema::KovTPSCreateSchema()
    : KovStateCommand("KovTPSCreateSchema", kCommandBehavior, static_cast<KovCommandMode>(0)) {}

// BuildGraph may have returned early, so the window can still be null here. The schema and the
// catalog are counted references this command has held since CreateSchemaFromSet, and they are
// given back last.
KovTPSCreateSchema::~KovTPSCreateSchema() {
  _rootsBag.Empty();
  kovlib::DestroyAgent(_setAgent);
  kovlib::DestroyAgent(_okAgent);
  kovlib::DestroyAgent(_closeAgent);
  kovlib::DestroyAgent(_invalidAgent);
  if (_reportWindow) _reportWindow->RequestDelayedDestruction();
  _reportWindow = nullptr;
  ReleaseAndClear(_schema);
  ReleaseAndClear(_catalog);
}

KOV_RESOURCE_CHAIN(KovTPSCreateSchema)

void KovTPSCreateSchema::BuildGraph() {
  KovApplicationFrame* frame = KovApplicationFrame::GetFrame();
  if (!KOV_CHECK_PTR_D(frame, "no application frame")) return;
  // The report window is made once, hidden, and stays so until CreateSchemaFromSet has filled in
  // its text.
  _reportWindow = new KovDlgNotify(frame->GetMainWindow(), "KovTPSCreateSchemaWnd", kReportStyle);
  if (!KOV_CHECK_PTR(_reportWindow)) return;
  _reportWindow->SetFather(this);
  _reportWindow->SetVisibility(KovDlgHide);

  KovDialogState* pick = GetInitialState("GetPyxSet");
  KovDialogState* report = AddDialogState(" ");
  if (!KOV_CHECK_PTR(pick) || !KOV_CHECK_PTR(report)) return;

  _setAgent = new KovPathElementAgent("SelectPyxSet", "", kSetBehavior);
  if (!KOV_CHECK_PTR(_setAgent)) return;
  _setAgent->AddElementType(IID_KovIPyxSet);
  // FilterSet ignores the arguments it is given and reads the candidate from _setAgent, so the
  // agent must be assigned before the filter can run.
  _setAgent->SetFilter(Filter(&KovTPSCreateSchema::FilterSet));
  pick->AddDialogAgent(_setAgent);
  AddCSOClient(_setAgent);

  const auto mode = static_cast<KovCommandMode>(kDialogAgentMode);
  _okAgent = new KovDialogAgent("OKPanelAgent", 0, mode);
  _closeAgent = new KovDialogAgent("CLOSEPanelAgent", 0, mode);
  _invalidAgent = new KovDialogAgent("InvalidSchemaAgent", 0, mode);
  // Returning here leaves both states without transitions. The agents already made stay in their
  // members, and the destructor destroys them.
  if (!KOV_CHECK_PTR(_okAgent) || !KOV_CHECK_PTR(_closeAgent) || !KOV_CHECK_PTR(_invalidAgent))
    return;
  _okAgent->AcceptOnNotify(_reportWindow, _reportWindow->GetDiaOKNotification()->IsA());
  // The Cancel button and the window's close box feed the same agent, so a single transition
  // covers both ways of leaving the report without cataloguing.
  _closeAgent->AcceptOnNotify(_reportWindow, _reportWindow->GetDiaCANCELNotification()->IsA());
  _closeAgent->AcceptOnNotify(_reportWindow, _reportWindow->GetWindCloseNotification()->IsA());
  _okAgent->SetBehavior(kButtonBehavior);
  _closeAgent->SetBehavior(kButtonBehavior);
  report->AddDialogAgent(_okAgent);
  report->AddDialogAgent(_closeAgent);
  report->AddDialogAgent(_invalidAgent);

  // The action runs while the command passes to the report state. It may accept _invalidAgent on
  // the way, and the last transition below then ends the command without any click from the
  // designer.
  AddTransition(pick, report, IsOutputSetCondition(_setAgent),
                Action(&KovTPSCreateSchema::CreateSchemaFromSet));
  AddTransition(report, nullptr, IsOutputSetCondition(_okAgent),
                Action(&KovTPSCreateSchema::AddSchemaToCatalog));
  AddTransition(report, nullptr, IsOutputSetCondition(_closeAgent));
  AddTransition(report, nullptr, IsOutputSetCondition(_invalidAgent));
}

// The engine reverts what a cancelled command changed only when asked.
KovStatusChangeRC KovTPSCreateSchema::Cancel(KovCommand* from, KovNotification* notification) {
  // A null notification, or one of another class, makes the cast give null, so only a state cancel
  // of type 1 asks for the undo. The request is made before the base class handles the cancel.
  auto* end = dynamic_cast<KovStateCancelNotification*>(notification);
  if (end && end->GetType() == 1) ExecuteUndoAtEnd();
  return KovStateCommand::Cancel(from, notification);
}

// Answers 1 only for a candidate the schema filter component gives status 1. Any failure on the
// way, such as no element, no component or a failed query, refuses the candidate.
unsigned char KovTPSCreateSchema::FilterSet(KovDialogAgent*, void*) {
  if (!KOV_CHECK_PTR(_setAgent)) return 0;
  KovBaseUnknown* object = _setAgent->GetElementValue();
  if (!object) return 0;
  // Light sets and result sets are refused here, before the cost of instantiating the filter
  // component.
  if (KovITPSLightSet_var(object) || KovIPyxResultSet_var(object)) return 0;
  KovIPyxSchemaFilter* filter = nullptr;
  if (FAILED(KovPyxInstantiateComponent(KovPyxComponent_SchemaFilter, IID_KovIPyxSchemaFilter,
                                        reinterpret_cast<void**>(&filter))) ||
      !filter)
    return 0;
  int status = 0;
  const HRESULT asked = filter->GetStatus(object, status);
  // The filter is released before the answer is judged, so accepting and refusing both give the
  // reference back.
  filter->Release();
  return SUCCEEDED(asked) && status == 1 ? 1 : 0;
}

// Accepting the invalid agent satisfies the report state's last transition, which leads to no
// state. The caller carries on after this call, so it must still free what it holds and choose its
// own return value.
void KovTPSCreateSchema::EndWithoutReport(const char* why) {
  KOV_CHECK_D(false, why);
  if (_invalidAgent) _invalidAgent->Accept();
}

unsigned char KovTPSCreateSchema::CreateSchemaFromSet(void*) {
  // IsSetInCatalog can only raise this flag, so it has to be lowered here before each creation.
  _alreadyInCatalog = 0;
  // 3 lies just past the last status key: if the services leave it untouched, the range test below
  // fails and no status text is shown. A status of 1 would give "CreateSchema_Updated".
  int status = 3;
  KovUnicodeString message;
  KovUnicodeString* identifier = nullptr;

  KovIPyxSet_var set(_setAgent ? _setAgent->GetElementValue() : nullptr);
  if (!set) {
    EndWithoutReport("the pick is no annotation set");
    return 0;
  }
  KovITPSUdfSchemaServices* services = nullptr;
  if (FAILED(KovInstantiateComponent("KovETPSUdfSchemaServices", IID_KovITPSUdfSchemaServices,
                                     reinterpret_cast<void**>(&services))) ||
      !services) {
    ReleaseAndClear(services);
    EndWithoutReport("no schema services");
    return 0;
  }
  // The creation call writes over this pointer, so a schema kept from an earlier pick is released
  // first; its reference would otherwise be lost.
  ReleaseAndClear(_schema);
  const HRESULT made = services->CreateSchema(set, status, message, &identifier, &_schema);
  unsigned char answer = 1;
  if (FAILED(made)) {
    ReleaseAndClear(_schema);
    KovApplicationFrame* frame = KovApplicationFrame::GetFrame();
    if (!frame) {
      EndWithoutReport("no application frame for the report of a failed creation");
    } else {
      // A failed creation has its own blocking notice showing the services' message. The invalid
      // agent is accepted only after the notice has been dismissed.
      auto* notice = new KovDlgNotify(frame->GetMainWindow(), "CreateSchemaReport", kFailureStyle);
      if (notice) {
        notice->DisplayBlocked(message, Message("CreateSchemaReport"));
        notice->RequestDelayedDestruction();
      }
      if (_invalidAgent) _invalidAgent->Accept();
    }
    answer = 0;
  } else if (!_reportWindow) {
    // The schema exists at this point and only its report is lacking, so the answer stays 1
    // although the command ends.
    EndWithoutReport("no report window");
  } else {
    // The roots bag the services put the catalog into keeps it alive with the command.
    if (!_catalog && FAILED(services->GetSchemaCatalog(&_catalog, &_rootsBag, 1)))
      ReleaseAndClear(_catalog);
    // The order of the keys is tied to the status values 0, 1 and 2; reordering them would report
    // the wrong outcome.
    static constexpr const char* kStatusKeys[] = {"CreateSchema_Created", "CreateSchema_Updated",
                                                  "CreateSchema_Unchanged"};
    KovUnicodeString text;
    if (status >= 0 && status < 3) text = Message(kStatusKeys[status]);
    bool shown = true;
    if (!_catalog) {
      text += Message("CreateSchema_NoCatalog");
    } else {
      // The result is not looked at: when the search cannot be made the flag stays 0 and the
      // report says the schema is still to be added.
      IsSetInCatalog(set, identifier, services);
      text += Message(_alreadyInCatalog ? "CreateSchema_AlreadyInCatalog"
                                        : "CreateSchema_ToAddInCatalog");
      KovBaseUnknown* named = nullptr;
      KovUnicodeString name;
      if (SUCCEEDED(_catalog->GetCatalogObject(&named)) && named)
        if (KovIAlias_var alias{named}) name = alias->GetAlias();
      ReleaseAndClear(named);
      // A nameless catalog ends the command through the invalid agent, so the window must not
      // appear as well; the flag keeps it hidden.
      if (name.GetLengthInChar() == 0) {
        EndWithoutReport("a catalog of schemas without a name");
        shown = false;
      }
      text += name;
    }
    if (shown) {
      _reportWindow->SetTitle(Message("CreateSchema_Title"));
      _reportWindow->SetText(text);
      _reportWindow->SetVisibility(KovDlgShow);
    }
  }
  // Failure and success both arrive here, which is why the branches above set the answer instead
  // of returning. Deleting a null identifier does nothing.
  delete identifier;
  services->Release();
  return answer;
}

// The identifier narrows the catalog to candidate descriptions, then each one's object is compared
// with the set. A failed search and an empty one both give S_OK, so the outcome must be read from
// _alreadyInCatalog, not from the result.
HRESULT KovTPSCreateSchema::IsSetInCatalog(KovBaseUnknown* set, const KovUnicodeString* identifier,
                                           KovITPSUdfSchemaServices* services) {
  if (!set || !identifier || !services) return E_FAIL;
  KovListValKovBaseUnknown_var descriptions;
  if (FAILED(services->FindSchemaDescriptions(_catalog, *identifier, descriptions)) ||
      descriptions.Size() == 0)
    return S_OK;
  KovILinkableObject_var linkable(set);
  // The list counts from 1: with two descriptions the indexes are 1 and 2.
  for (int i = 1; i <= descriptions.Size(); ++i) {
    PLMICLGDescription_var description(descriptions[i].Get());
    if (!KOV_CHECK_PTR_D(description.Get(), "a catalog element that is no description")) break;
    KovBaseUnknown* object = nullptr;
    if (SUCCEEDED(description->GetObject(&object)) && object) {
      const bool same = linkable && object->IsEqual(linkable.Get());
      // Released before the result is tested, so that leaving the loop on a match does not leak
      // the object.
      object->Release();
      if (same) {
        _alreadyInCatalog = 1;
        break;
      }
    }
  }
  return S_OK;
}

unsigned char KovTPSCreateSchema::AddSchemaToCatalog(void*) {
  if (!_schema) return 0;
  // Nothing to add counts as success: OK on an already described schema, or without a catalog,
  // ends normally and commits nothing.
  if (_alreadyInCatalog || !_catalog) return 1;
  PLMICLGCatalogServices* catalogServices = nullptr;
  if (FAILED(PLMEGetCatalogServices(&catalogServices)) || !catalogServices) {
    ReleaseAndClear(catalogServices);
    KOV_CHECK_D(false, "no catalog services");
    return 0;
  }
  // Mode 0 covers the making and filling of the description, and mode 1 is set afterwards whatever
  // happened. No return may be placed between the two calls, or the services would stay in mode 0.
  catalogServices->SetMode(0);
  KovILinkableObject_var linkable(_schema);
  KovIAlias_var alias(_schema);
  PLMICLGDescription* description = nullptr;
  if (FAILED(_catalog->CreateDescription(&description, linkable.Get()))) {
    // A failed call may still have written a pointer; clearing it makes the null tests below tell
    // success from failure.
    ReleaseAndClear(description);
  }
  const bool described = description != nullptr;
  if (description) {
    KovUnicodeString id, udfType;
    // Both texts stay empty when the schema does not offer this interface, and the keywords are
    // then written with empty values.
    if (KovITPSUdfSchema_var schema{_schema}) schema->GetIdentification(id, udfType);
    description->SetName(alias ? alias->GetAlias() : KovUnicodeString());
    description->SetKeywordValue("UF Type", udfType);
    description->SetKeywordValue(KovString(kovlib::SchemaIdentifierKey()), id);
    description->Release();
  }
  catalogServices->SetMode(1);
  catalogServices->Release();
  // Without a description nothing was catalogued: there is nothing to commit.
  if (!KOV_CHECK_D(described, "no catalog description made")) return 0;
  if (!KOV_CHECK_D(SUCCEEDED(_catalog->Commit()), "BOOL IS FALSE")) return 0;
  return 1;
}
