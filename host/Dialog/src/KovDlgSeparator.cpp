// The separator widget: it only takes its place in its parent's layout.
#include "KovDlgSeparator.h"

#include "KovHostDispatch.h"

KOV_IMPLEMENT_CLASS(KovDlgSeparator, KovDialog)

KovDlgSeparator::KovDlgSeparator(KovDialog* parent, const KovString& name, KovDlgStyle style)
    : KovDialog(parent, name, style) {
  kovhost::JournalConstruction(this, "KovDlgSeparator", static_cast<KovBaseUnknown*>(parent), name,
                               style);
}
