// The user-feature upgrade command: one state, one action. The status of the upgrade is the
// largest of its elements' (nothing to do, create, update, invalid), except a partial write,
// which wins whatever came before; the report's style follows it.
#include "KovTPSUpgradeUdf.h"

#include <algorithm>
#include <vector>

#include "KovApplicationFrame.h"
#include "KovDlgNotify.h"
#include "KovFrmEditor.h"
#include "KovHoxReferences.h"
#include "KovHoxRegistration.h"
#include "KovHoxResources.h"
#include "KovIAlias.h"
#include "KovIBRepAccess.h"
#include "KovIMfGeometryAccess.h"
#include "KovIPathAccess.h"
#include "KovISpecObject.h"
#include "KovISpecScan.h"
#include "KovITPSUdfSchemaServices.h"
#include "KovIUdfFeature.h"
#include "KovInstantiateComponent.h"
#include "KovListValKovUnicodeString.h"
#include "KovMmrApplicativeAttributes.h"
#include "KovMsgCatalog.h"
#include "KovPathElementAgent.h"
#include "KovRawCollint.h"
#include "KovSO.h"
#include "KovTPSCheck.h"
#include "KovTPSLists.h"
#include "KovUuid.h"
#include "KovVolatileFactory.h"

// Stamps the faces of a picked user feature with one identifier and a running number, then reports
// the outcome. BuildGraph ties the pick to UpgradeUdf, which reads the elements, lets
// CheckCompleteness look for outside features, folds the elements' states into one status with
// GetUpgradeStatus, and calls SetFaceIdentifiers only when that status is 2 or 3. Status,
// identifier and face counter are locals of UpgradeUdf passed by reference, so the calls must keep
// this order. The check and the write both leave faces in the selection through AddToCSO.
KOV_IMPLEMENT_CLASS(KovTPSUpgradeUdf, KovStateCommand)

KovBaseUnknown* fctCreateKovTPSUpgradeUdf(void*) {
  return new KovTPSUpgradeUdf();
}
KOV_COMMAND_ENTRY(CmdUpgradeUdf, KovTPSUpgradeUdf);

namespace {
constexpr KovDlgEngBehavior kCommandBehavior = 64;
constexpr KovDlgEngBehavior kFeatureBehavior = 0x800844;
constexpr const char* kCatalog = "KovTPSCmdTolSchema";

// The status is the index into the rows below: 0 internal error, 1 nothing to do, 2 created, 3
// updated, 4 invalid, 5 partial. A new status needs its row at the matching position, since
// UpgradeUdf indexes without a range check.
struct StatusRow {
  const char* key;
  KovDlgStyle style;
};
// clang-format off
constexpr StatusRow kStatusRows[] = {
    {"UpgradeUdf_InternalError",      0x10000000},
    {"UpgradeUdf_NothingToDo",        0x4000000},
    {"UpgradeUdf_CreationSuccessful", 0x8000000},
    {"UpgradeUdf_UpdateSuccessful",   0x8000000},
    {"UpgradeUdf_InvalidSelection",   0x10000000},
    {"UpgradeUdf_UpdatePartial",      0x8000000},
};
// clang-format on
constexpr int kPartial = 5;

KovUnicodeString Message(const char* key) {
  return KovMsgCatalog::BuildMessage(kCatalog, key);
}

// The reference GetItem hands out passes to the caller, who must release the object. It is
// released here only when the item is not a KovBaseUnknown; a failed call, a null item and a
// failed cast all give null.
KovBaseUnknown* ItemOf(KovIUnknownList* list, int i) {
  IUnknown* item = nullptr;
  if (FAILED(list->GetItem(i, &item)) || !item) return nullptr;
  auto* object = dynamic_cast<KovBaseUnknown*>(item);
  if (!object) item->Release();
  return object;
}

// Compares with IsEqual rather than by address, so two pointers to one object match. The object
// must not be null.
bool Contains(const KovListValKovBaseUnknown_var& list, KovBaseUnknown* object) {
  return std::any_of(list.begin(), list.end(), [object](const KovBaseUnknown_var& item) {
    return object->IsEqual(item.Get());
  });
}
}  // namespace

KovTPSUpgradeUdf::KovTPSUpgradeUdf()
    : KovStateCommand("KovTPSUpgradeUdf", kCommandBehavior, static_cast<KovCommandMode>(0)) {
  // The result is not tested: a failed creation leaves the pointer null, and the methods that use
  // the services check for that.
  KovInstantiateComponent("KovETPSUdfSchemaServices", IID_KovITPSUdfSchemaServices,
                          reinterpret_cast<void**>(&_schemaServices));
}

KovTPSUpgradeUdf::~KovTPSUpgradeUdf() {
  kovlib::DestroyAgent(_featureAgent);
  if (_schemaServices) _schemaServices->Release();
  _schemaServices = nullptr;
}

KOV_RESOURCE_CHAIN(KovTPSUpgradeUdf)

void KovTPSUpgradeUdf::BuildGraph() {
  KovDialogState* state = GetInitialState("GetUdf");
  _featureAgent = new KovPathElementAgent("SelectUdf", "KovIUdfFeature", kFeatureBehavior);
  if (!KOV_CHECK_PTR(state) || !KOV_CHECK_PTR(_featureAgent)) return;
  state->AddDialogAgent(_featureAgent);
  AddCSOClient(_featureAgent);
  // The agent stays a member because UpgradeUdf reads the picked element from it and AddToCSO
  // reaches the editor through it.
  AddTransition(state, nullptr, IsOutputSetCondition(_featureAgent),
                Action(&KovTPSUpgradeUdf::UpgradeUdf));
}

unsigned char KovTPSUpgradeUdf::UpgradeUdf(void*) {
  if (!KOV_CHECK_PTR_D(_schemaServices, "no schema services")) return 0;
  int status = 0;
  KovUnicodeString warning;
  bool incomplete = false;
  KovBaseUnknown* picked = _featureAgent ? _featureAgent->GetElementValue() : nullptr;
  // The edit interface is asked first, and the user interface only when that call fails or gives
  // no list. If neither yields elements, the status stays 0 and the internal error is reported.
  if (KovIUdfFeatureUserEdit_var edit{picked}) {
    KovListValKovBaseUnknown_var* elements = nullptr;
    KovUnicodeString text;
    if (FAILED(edit->GetElements(&elements, text)) || !elements) {
      delete elements;
      elements = nullptr;
      if (KovIUdfFeatureUser_var user{picked})
        if (FAILED(user->GetElements(&elements))) {
          delete elements;
          elements = nullptr;
        }
    }
    // An empty list is no list: there is nothing to check or to stamp.
    if (elements && elements->Size() > 0) {
      // An incomplete user feature does not stop the upgrade; the flag only adds text to the
      // notice.
      incomplete = FAILED(CheckCompleteness(elements, warning));
      KovUnicodeString* identifier = nullptr;
      for (const KovBaseUnknown_var& element : *elements)
        GetUpgradeStatus(status, identifier, element.Get());
      // Status 2 can still come with an identifier: when the first element answers S_FALSE and the
      // second S_OK with one, the largest value stays 2. That identifier is dropped so that all
      // the elements are written with the same new one.
      if (status == 2) {
        delete identifier;
        identifier = nullptr;
        NewPyxIdentifier(identifier);
      }
      if (status == 2 || status == 3) {
        // The counter runs on across the elements, so face numbers do not restart: with 3 faces
        // then 2, the first element gets 0 to 2 and the second 3 and 4.
        int counter = 0;
        int failures = 0;
        for (const KovBaseUnknown_var& element : *elements)
          if (FAILED(SetFaceIdentifiers(element.Get(), identifier, counter, status))) ++failures;
        // Only when the write failed for every element does the status fall back to internal
        // error; a single failure among several leaves it as it is.
        if (failures == elements->Size()) status = 0;
      }
      delete identifier;
    }
    delete elements;
  }

  if (KovApplicationFrame* frame = KovApplicationFrame::GetFrame()) {
    const StatusRow& row = kStatusRows[status];
    auto* notice = new KovDlgNotify(frame->GetMainWindow(), "UpgradeUdfReport", row.style);
    if (notice) {
      KovUnicodeString text = Message(row.key);
      if (incomplete) text += warning;
      if (status == kPartial || incomplete) text += Message("UpgradeUdf_uptoyou");
      notice->DisplayBlocked(text, Message("KovTPSUpgradeUdf"));
      notice->RequestDelayedDestruction();
    }
  }
  return 1;
}

// Gathers the features of all the elements before looking at any face, because a face of one
// element may be generated by a feature of another. An element whose faces cannot be read is
// skipped, not counted as a failure.
HRESULT KovTPSUpgradeUdf::CheckCompleteness(KovListValKovBaseUnknown_var* elements,
                                            KovUnicodeString& warning) {
  if (!KOV_CHECK_PTR(_schemaServices) || !KOV_CHECK_PTR(elements)) return E_UNEXPECTED;
  if (!KOV_CHECK_D(elements->Size() > 0, "a user feature without elements")) return E_UNEXPECTED;
  KovListValKovBaseUnknown_var* features = nullptr;
  for (const KovBaseUnknown_var& element : *elements) {
    KovISpecScan_var scan(element.Get());
    if (!KOV_CHECK_PTR_D(scan.Get(), "an element that cannot be scanned")) {
      delete features;
      return E_UNEXPECTED;
    }
    scan->CollectFeatures(&features);
    // CollectFeatures may leave the list null, and the element itself has to count as an inside
    // feature too.
    if (!features) features = new KovListValKovBaseUnknown_var();
    features->Append(element);
  }
  HRESULT answer = S_OK;
  for (const KovBaseUnknown_var& element : *elements) {
    KovIMfGeometryAccess_var geometry(element.Get());
    if (!geometry) continue;
    KovIUnknownList* faces = nullptr;
    if (FAILED(_schemaServices->GetFaces(geometry, &faces, 0)) || !faces) {
      if (faces) faces->Release();
      continue;
    }
    int count = 0;
    faces->GetCount(&count);
    for (int i = 0; i < count && answer != E_UNEXPECTED; ++i) {
      KovBaseUnknown* face = ItemOf(faces, i);
      if (!KOV_CHECK_PTR_D(face, "a missing face")) {
        answer = E_UNEXPECTED;
        break;
      }
      KovListValKovBaseUnknown_var generating;
      if (KovIBRepAccess_var brep{face}) brep->GetGeneratingFeatures(generating);
      for (const KovBaseUnknown_var& feature : generating) {
        KovISpecObject_var spec(feature.Get());
        if (!KOV_CHECK_PTR_D(spec.Get(), "a generating feature that is no feature")) {
          answer = E_UNEXPECTED;
          break;
        }
        // An outside feature does not end the search, so the other offending faces are selected as
        // well. The warning is rebuilt each time and names the last such feature; only
        // E_UNEXPECTED stops the loops.
        if (Contains(*features, feature.Get())) continue;
        answer = E_FAIL;
        AddToCSO(face);
        KovUnicodeString name;
        if (KovIAlias_var alias{feature.Get()}) name = alias->GetAlias();
        // The alias is preferred, and the display name fills in when there is no alias or an empty
        // one.
        if (name.GetLengthInChar() == 0) spec->GetDisplayName(name);
        KovListValKovUnicodeString parameters;
        parameters.Append(name);
        parameters.Append(name);
        warning = KovMsgCatalog::BuildMessage(kCatalog, "UpgradeUdf_UncompleteWarning", parameters);
      }
      face->Release();
    }
    faces->Release();
    if (answer == E_UNEXPECTED) break;
  }
  delete features;
  return answer;
}

// The order of the tests matters. S_OK gives 1 even with an identifier held; otherwise a held
// identifier gives 3 before S_FALSE can give 2. So S_OK with an identifier followed by S_FALSE
// ends at 3. A null element counts as 0 and leaves the status alone.
void KovTPSUpgradeUdf::GetUpgradeStatus(int& status, KovUnicodeString*& identifier,
                                        KovBaseUnknown* element) {
  if (!KOV_CHECK_PTR(_schemaServices)) return;
  int value = 0;
  if (element) {
    KovUnicodeString* found = nullptr;
    const HRESULT code =
        _schemaServices->GetIdentifier(KovIMfGeometryAccess_var(element), &found, nullptr);
    if (found) {
      delete identifier;
      identifier = found;
    }
    if (code == S_OK)
      value = 1;
    else if (identifier)
      value = 3;
    else if (code == S_FALSE)
      value = 2;
    else
      value = 4;
  }
  status = std::max(status, value);
}

// Overwrites the pointer without freeing what it held, so the caller must delete the old
// identifier first and owns the new one.
HRESULT KovTPSUpgradeUdf::NewPyxIdentifier(KovUnicodeString*& identifier) {
  unsigned char bytes[16] = {};
  getuuid(bytes);
  KovUuid uuid;
  uuid.set(bytes);
  KovUnicodeString text;
  uuid.UUID_to_chaine(text, 0);
  identifier = new KovUnicodeString(KovUnicodeString("Pyx") + text);
  return S_OK;
}

// Builds three parallel lists, one entry per face: the face, the identifier as attribute name, and
// the number as value. A missing face or number still takes its place, so that the positions keep
// matching.
HRESULT KovTPSUpgradeUdf::SetFaceIdentifiers(KovBaseUnknown* element,
                                             const KovUnicodeString* identifier, int& counter,
                                             int& status) {
  if (!identifier || !_schemaServices || !element) return E_FAIL;
  KovIUnknownList* faces = nullptr;
  if (FAILED(_schemaServices->GetFaces(KovIMfGeometryAccess_var(element), &faces, 0)) || !faces) {
    if (faces) faces->Release();
    return E_FAIL;
  }
  int count = 0;
  faces->GetCount(&count);
  KovIParmFactory* factory = KovCkeGlobalFunctions::GetVolatileFactory();
  KovListValKovBaseUnknown_var written;
  KovMmrAttributeNames names;
  KovMmrAttributeValues values;
  for (int i = 0; i < count; ++i) {
    KovBaseUnknown* face = ItemOf(faces, i);
    written.Append(KovBaseUnknown_var(face));
    if (face) face->Release();
    KovIParm* number = nullptr;
    if (factory) factory->CreateInteger("Pyx", counter + i, &number);
    KovListValKovBaseUnknown_var value;
    if (number) {
      value.Append(KovBaseUnknown_var(number));
      number->Release();
    }
    names.push_back({*identifier});
    values.push_back(value);
  }
  // Advances even if the write below fails, so a number is not reused by a later element.
  counter += count;
  KovRawCollint failed;
  const HRESULT answer =
      KovMmrApplicativeAttributes::SetAttributesOnFaces(written, names, values, failed);
  if (failed.Size() > 0 && count != 0) {
    status = kPartial;
    // The failed indices count from 0 while the list is read from 1, hence the shift: index 0 is
    // the face at written[1].
    for (int index : failed)
      if (index >= 0 && index < written.Size()) AddToCSO(written[index + 1].Get());
  }
  faces->Release();
  return answer;
}

HRESULT KovTPSUpgradeUdf::AddToCSO(KovBaseUnknown* face) {
  if (!KOV_CHECK_PTR_D(face, "no face to select")) return E_UNEXPECTED;
  KovIPathAccess_var access(face);
  // A face without path access cannot be selected, which is not treated as an error.
  if (!access) return S_OK;
  KovFrmEditor* editor = _featureAgent ? _featureAgent->GetEditor() : nullptr;
  if (!KOV_CHECK_PTR_D(editor, "no editor")) return E_UNEXPECTED;
  KovCSO* cso = editor->GetCSO();
  if (!KOV_CHECK_PTR_D(cso, "no selection")) return E_UNEXPECTED;
  KovPathElement* path = nullptr;
  if (SUCCEEDED(access->GetPath(&path)) && path) {
    cso->AddElement(path, 1);
    path->Release();
  }
  return S_OK;
}
