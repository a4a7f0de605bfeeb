// The default edition of an object.
#include "KovExtIEdit.h"

#include "KovCommand.h"
#include "KovPathElement.h"

KOV_IMPLEMENT_CLASS(KovExtIEdit, KovBaseUnknown)

KovExtIEdit::KovExtIEdit() = default;
KovExtIEdit::~KovExtIEdit() = default;

KOV_HOST_METHODS_DEFINE(KovExtIEdit)
