// The exported edit adapter and the editions' shared steps: the modification check, the
// edit-in-place test and the notice of an annotation that may not be edited.
#include "KovETPSEditAdapter.h"

#include "KovApplicationFrame.h"
#include "KovDlgNotify.h"
#include "KovHoxEditions.h"
#include "KovITPSModificationAccess.h"
#include "KovMsgCatalog.h"
#include "KovPathElement.h"
#include "KovTPSCheck.h"

namespace kovlib {

namespace {
constexpr KovDlgStyle kNoticeStyle = 0x8000200;
}  // namespace

KovUnicodeString EditionNotAllowedText() {
  return KovMsgCatalog::BuildMessage("KovTPSCommand", "KovTPS.AnnotationNonEditable");
}

void PromptEditionNotAllowed(const KovUnicodeString& title) {
  KovApplicationFrame* frame = KovApplicationFrame::GetFrame();
  if (!KOV_CHECK_PTR(frame)) return;
  KovDialog* main = frame->GetMainWindow();
  if (!KOV_CHECK_PTR(main)) return;
  auto* notice = new KovDlgNotify(main, "AnnotationNonEditable", kNoticeStyle);
  if (!KOV_CHECK_PTR(notice)) return;
  notice->DisplayBlocked(EditionNotAllowedText(), title);
  notice->RequestDelayedDestruction();
}

bool IsModificationAllowed(KovBaseUnknown* annotation) {
  unsigned char allowed = 0;
  KovVar<KovITPSModificationAccess> access;
  if (annotation &&
      SUCCEEDED(annotation->QueryInterface(IID_KovITPSModificationAccess,
                                           reinterpret_cast<void**>(access.Out()))) &&
      access)
    allowed = access->IsModificationAllowed();
  return allowed != 0;
}

}  // namespace kovlib

KOV_IMPLEMENT_CLASS(KovETPSEditAdapter, KovExtIEdit)

KovETPSEditAdapter::KovETPSEditAdapter() = default;
KovETPSEditAdapter::~KovETPSEditAdapter() = default;

unsigned char KovETPSEditAdapter::CheckIfModificationAllowed() {
  return kovlib::IsModificationAllowed(GetExtendedObject()) ? 1 : 0;
}

unsigned char KovETPSEditAdapter::CheckIfEditInPlaceIsExpected(KovPathElement* path) {
  if (!path) return 0;
  KovBaseUnknown* father = path->GetFatherOfLeaf();
  if (!father) return 0;
  KovBaseUnknown* right = path->GetElementRightOf(father);
  if (!right) return 0;
  // In place when the path goes on below the annotation: the element after the leaf's father is
  // then not the annotation itself.
  return right->IsEqual(GetExtendedObject()) ? 0 : 1;
}

void KovETPSEditAdapter::PromptEditionNotAllowed() {
  kovlib::PromptEditionNotAllowed(KovUnicodeString());
}
