// The NOA edition mode, from the editor's "DisableTemplateCreation" setting and the NOA's boolean
// attributes "NoaReference" and "NoaInstCommentsEditable".
#include "KovTPSNoaEditionMode.h"

#include "KovISpecAttrAccess.h"
#include "KovSettingRepository.h"
#include "KovTPSCheck.h"

namespace {

// The boolean attribute into `flag` when the NOA has it with a value; `flag` is left alone
// otherwise (a null flag reads nothing).
void ReadFlag(KovISpecAttrAccess* access, const char* name, bool* flag) {
  KovSpecAttrKey* key = access->GetKey(name);
  if (!key) return;
  if (flag && access->IsValued(key)) *flag = access->GetBooleanValue(key, 0);
  key->Release();
}

}  // namespace

int KovTPSNoaEditionMode::GetEditionMode(KovBaseUnknown_var noa, bool* isReference,
                                         bool* commentsEditable, bool* templateCreationAllowed) {
  KovSettingRepository* settings = KovSettingRepository::GetRepository("KovTPSEditor");
  if (!KOV_CHECK_PTR(settings)) return Error;
  int disabled = 0;
  if (!KOV_CHECK(settings->ReadSetting("DisableTemplateCreation", &disabled) == 1)) disabled = 0;
  const bool templatesAllowed = disabled == 0;
  if (templateCreationAllowed) *templateCreationAllowed = templatesAllowed;

  KovVar<KovISpecAttrAccess> access(noa.Get());
  if (!KOV_CHECK_PTR(access.Get())) return Error;
  ReadFlag(access.Get(), "NoaReference", isReference);
  ReadFlag(access.Get(), "NoaInstCommentsEditable", commentsEditable);

  // A caller that gave no flag has its preset nowhere: an absent reference flag is an instance, an
  // absent comments flag comments that may be edited.
  const bool reference = isReference ? *isReference : false;
  const bool editable = commentsEditable ? *commentsEditable : true;
  if (reference) return templatesAllowed ? ReferenceWithTemplates : ReferenceWithoutTemplates;
  return editable ? EditableInstance : ReadOnlyInstance;
}
