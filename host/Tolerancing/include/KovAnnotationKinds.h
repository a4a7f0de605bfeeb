// The kinds of annotations, in one table: what the set and a drafting view name them, their late
// type, and the interfaces only annotations of a kind answer, on the annotation (3D) and on its
// 2D representation. Each family of kinds has its file (KovTextAnnotations.cpp ...) with its rows
// and the facets implementing its interfaces; KovAnnotationKinds.cpp lists the families.
#pragma once

#include <span>
#include <string_view>

#include "KovHostInterface.h"
#include "KovModelObject.h"

namespace kovhost {

// An interface a kind adds: the object (the annotation, or its 2D representation) as that
// interface with a reference, or null when this object does not answer it after all.
struct KindInterface {
  const IID* iid;
  void* (*answer)(ModelObject& object);
};

struct AnnotationKind {
  const char* kind;      // the model kind; rows of kind EveryKind add to every annotation
  const char* named;     // the set names a new one "<named>.<n>" (null: the set makes none)
  const char* lateType;  // the late type of those the set makes
  const char*
      draftingNamed;  // a drafting view names a new 2D one "<draftingNamed> 2D.<n>" (null: none)
  std::span<const KindInterface> annotation;      // what the annotation adds
  std::span<const KindInterface> representation;  // what its 2D representation adds
  const IID* typeId = nullptr;  // its kind identifier (null: its late type's, IIDFromName)
};

inline constexpr char EveryKind[] = "*";

// A family's rows, defined in its file.
struct KindFamily {
  const char* name;
  std::span<const AnnotationKind> kinds;
};

// The row of a kind, or null when no family has it.
KOVHOST_API const AnnotationKind* FindAnnotationKind(std::string_view kind);
// Every row, family by family, in the table's order.
KOVHOST_API std::span<const KindFamily* const> AnnotationKindFamilies();

enum class KindSide { Annotation, Representation };
// Whether some row adds iid on that side (on either side: the kinds decide it, not the classes).
KOVHOST_API bool IsKindInterface(const IID& iid, KindSide side);
KOVHOST_API bool IsKindInterface(const IID& iid);
// What the kind (and the rows of every kind) add on that side for iid: S_OK with the interface
// and a reference in *out; S_FALSE when no row adds iid on that side; else E_NOINTERFACE (the
// answer of ModelObject::QueryKindInterface). `kind` may be null (a kind no family has).
KOVHOST_API HRESULT QueryKindTable(const AnnotationKind* kind, KindSide side, const IID& iid,
                                   ModelObject& object, void** out);

// The object's facet F as interface I, with a reference: a data extension of the object (made on
// first request, destroyed with it) sharing its identity and reference count. The answer of the
// kinds' interfaces F implements.
template <class F, class I>
void* FacetAs(ModelObject& object) {
  KovBaseUnknown* found = FindExtension(&object, F::MetaObject());
  F* facet = found ? dynamic_cast<F*>(found) : nullptr;
  if (!facet) {
    facet = new F();
    if (!facet) return nullptr;
    AddExtension(&object, F::MetaObject(), facet);
  }
  facet->AddRef();
  return static_cast<I*>(facet);
}

// The object a facet belongs to.
inline ModelObject& FacetOwner(KovBaseUnknown& facet) {
  return dynamic_cast<ModelObject&>(*facet.ExtendedObject());
}

}  // namespace kovhost

// A facet class's meta-object: a data extension of no late type (it is found by the kinds table,
// not by the late type's extensions).
#define KOV_IMPLEMENT_FACET(Class) \
  KOV_IMPLEMENT_CLASS_EX(Class, KovBaseUnknown, KovMetaClass::DataExtensionKind, "")
