// The table of annotation kinds: the families, each defined in its own file, and the lookups the
// annotation model makes in it. A new kind is a row of its family; a new family is a file and a
// line here.
#include "KovAnnotationKinds.h"

#include <array>
#include <cstring>
#include <vector>

namespace kovhost {

extern const KindFamily TextFamily;            // text, flag note
extern const KindFamily DatumFamily;           // datum, datum target
extern const KindFamily ToleranceFamily;       // geometrical tolerance
extern const KindFamily RoughnessFamily;       // roughness, weld
extern const KindFamily DimensionFamily;       // dimension
extern const KindFamily NoaFamily;             // note with attributes
extern const KindFamily CaptureFamily;         // capture
extern const KindFamily SemanticFamily;        // semantic datum, semantic datum target
extern const KindFamily ReferenceFrameFamily;  // datum reference frame
extern const KindFamily DefaultFamily;         // every kind, as a default annotation
extern const KindFamily PresentationFamily;    // every kind, as a presentation of another
extern const KindFamily AssociationFamily;     // every kind: its group, its dimension visualisation
extern const KindFamily LinkFamily;            // every kind: the slaves of its position links
extern const KindFamily StandardFamily;        // every kind: the drafting standard of its set

namespace {

constinit const KindFamily* const kFamilies[] = {
    &TextFamily,           &DatumFamily,   &ToleranceFamily,    &RoughnessFamily,
    &DimensionFamily,      &NoaFamily,     &CaptureFamily,      &SemanticFamily,
    &ReferenceFrameFamily, &DefaultFamily, &PresentationFamily, &AssociationFamily,
    &StandardFamily,       &LinkFamily};

const std::vector<const AnnotationKind*>& EveryKindRows() {
  static const std::vector<const AnnotationKind*> rows = [] {
    std::vector<const AnnotationKind*> found;
    for (const KindFamily* family : kFamilies)
      for (const AnnotationKind& row : family->kinds)
        if (std::strcmp(row.kind, EveryKind) == 0) found.push_back(&row);
    return found;
  }();
  return rows;
}

// The interfaces some row adds, by side.
const std::vector<IID>& KindInterfaces(KindSide side) {
  static const std::array<std::vector<IID>, 2> sides = [] {
    std::vector<IID> annotation, representation;
    for (const KindFamily* family : kFamilies)
      for (const AnnotationKind& row : family->kinds) {
        for (const KindInterface& entry : row.annotation) annotation.push_back(*entry.iid);
        for (const KindInterface& entry : row.representation) representation.push_back(*entry.iid);
      }
    return std::array<std::vector<IID>, 2>{annotation, representation};
  }();
  return sides[side == KindSide::Annotation ? 0 : 1];
}

bool Answer(const AnnotationKind& row, KindSide side, const IID& iid, ModelObject& object,
            void** out) {
  for (const KindInterface& entry :
       side == KindSide::Annotation ? row.annotation : row.representation)
    if (*entry.iid == iid) {
      *out = entry.answer(object);
      if (*out) return true;
    }
  return false;
}

}  // namespace

const AnnotationKind* FindAnnotationKind(std::string_view kind) {
  if (kind == EveryKind) return nullptr;
  for (const KindFamily* family : kFamilies)
    for (const AnnotationKind& row : family->kinds)
      if (kind == row.kind) return &row;
  return nullptr;
}

std::span<const KindFamily* const> AnnotationKindFamilies() {
  return kFamilies;
}

bool IsKindInterface(const IID& iid, KindSide side) {
  for (const IID& listed : KindInterfaces(side))
    if (listed == iid) return true;
  return false;
}

bool IsKindInterface(const IID& iid) {
  return IsKindInterface(iid, KindSide::Annotation) ||
         IsKindInterface(iid, KindSide::Representation);
}

HRESULT QueryKindTable(const AnnotationKind* kind, KindSide side, const IID& iid,
                       ModelObject& object, void** out) {
  if (!out) return E_INVALIDARG;
  *out = nullptr;
  if (!IsKindInterface(iid, side)) return S_FALSE;
  if (kind && Answer(*kind, side, iid, object, out)) return S_OK;
  for (const AnnotationKind* every : EveryKindRows())
    if (Answer(*every, side, iid, object, out)) return S_OK;
  return E_NOINTERFACE;
}

}  // namespace kovhost
