// The keys of attributes that attribute access hands out.
#include "KovISpecAttrAccess.h"

KOV_IMPLEMENT_CLASS(KovSpecAttrKey, KovBaseUnknown)

KovSpecAttrKey::KovSpecAttrKey(const char* name) : _name(name ? name : "") {}
KovSpecAttrKey::~KovSpecAttrKey() = default;

std::string KovSpecAttrKey::Describe() const {
  return "key \"" + _name + "\"";
}
