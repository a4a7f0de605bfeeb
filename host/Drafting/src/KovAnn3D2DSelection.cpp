// Selection records of the dimension commands.
#include "KovAnn3D2DSelection.h"

#include <cstring>

#include "KovBody.h"

// These records hold what a dimension command has selected, and can be asked for their class by
// name and copied through the base pointer. KovAnnSelection ends the name lookup, and
// KovAnn3D2DSelection adds the two elements, the point, the info and the configuration.
KOV_IMPLEMENT_CLASS(KovBody, KovBaseUnknown)
KovBody::KovBody() = default;
KovBody::~KovBody() = default;

KovAnnSelection::KovAnnSelection() = default;
KovAnnSelection::KovAnnSelection(const KovAnnSelection&) = default;
KovAnnSelection& KovAnnSelection::operator=(const KovAnnSelection&) = default;
KovAnnSelection::~KovAnnSelection() = default;
const char* KovAnnSelection::IsA() const {
  return ClassName();
}
int KovAnnSelection::IsAKindOf(const char* name) const {
  // A null name answers 0 before strcmp could read it.
  return name && std::strcmp(name, ClassName()) == 0 ? 1 : 0;
}
KovAnnSelection* KovAnnSelection::Copy() const {
  return new KovAnnSelection(*this);
}

KOV_HOST_METHODS_DEFINE(KovAnnAnnotable)
KovAnnAnnotable::KovAnnAnnotable() = default;
KovAnnAnnotable::KovAnnAnnotable(const KovAnnAnnotable&) = default;
KovAnnAnnotable& KovAnnAnnotable::operator=(const KovAnnAnnotable&) = default;
KovAnnAnnotable::~KovAnnAnnotable() = default;
void KovAnnAnnotable::Host_SetBody(const KovBaseUnknown_var& body) {
  _body = body;
}

// The point is optional: its value is copied into the record, so the caller's point need not
// outlive it, and null gives a default-constructed point.
KovAnn3D2DSelection::KovAnn3D2DSelection(KovBaseUnknown* element, KovBaseUnknown* secondElement,
                                         KovMathPoint2D* point, KovAnnInfo info, int configuration)
    : _element(element),
      _secondElement(secondElement),
      _point(point ? *point : KovMathPoint2D{}),
      _info(info),
      _configuration(configuration) {}
KovAnn3D2DSelection::KovAnn3D2DSelection(const KovAnn3D2DSelection&) = default;
KovAnn3D2DSelection& KovAnn3D2DSelection::operator=(const KovAnn3D2DSelection&) = default;
KovAnn3D2DSelection::~KovAnn3D2DSelection() = default;
const char* KovAnn3D2DSelection::IsA() const {
  return ClassName();
}
int KovAnn3D2DSelection::IsAKindOf(const char* name) const {
  // Own name first, then the base's: a 3D2D record answers 1 to both class names and 0 to others.
  if (name && std::strcmp(name, ClassName()) == 0) return 1;
  return KovAnnSelection::IsAKindOf(name);
}
KovAnnSelection* KovAnn3D2DSelection::Copy() const {
  // Built with the record's own class, so a copy made through a KovAnnSelection pointer keeps the
  // elements and the point.
  return new KovAnn3D2DSelection(*this);
}
