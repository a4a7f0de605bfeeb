// What the link, leader and group commands ask of annotations placed relative to one another:
// whether two pointers are one object, an annotation's first toleranced surface, its associative
// father, and whether one annotation is placed, through its fathers, relative to another.
#pragma once

#include <set>

#include "KovHoxLists.h"
#include "KovITPS.h"
#include "KovITPSAssociativeVisu.h"
#include "KovITTRS.h"
#include "KovTPSLists.h"

namespace kovlib {

inline bool SameObject(KovBaseUnknown* a, KovBaseUnknown* b) {
  return a && b && KovComCmp(a, b);
}

// The first toleranced surface of an annotation, null without one.
inline KovVar<KovITTRS> FirstTTRS(KovBaseUnknown* annotation) {
  KovITPS_var tps(annotation);
  KovITTRSList* list = nullptr;
  if (!tps || FAILED(tps->GetTTRS(&list)) || !list) return {};
  KovVar<KovITTRSList> held;
  held.Attach(list);
  return FirstItem(list);
}

// The annotation an annotation is placed relative to, null when it is placed on its own.
inline KovBaseUnknown_var AssociativeFather(KovBaseUnknown* annotation) {
  KovBaseUnknown_var father;
  KovITPSAssociativeVisu_var visu(annotation);
  if (visu) visu->GetFather(father.Out());
  return father;
}

enum class Ancestry { None, Ancestor, Cycle };

// Walks `candidate`'s associative fathers: Ancestor when `annotation` is among them, Cycle when
// the fathers come round again before reaching it (the walk stops there).
inline Ancestry AncestryOf(KovBaseUnknown* candidate, KovBaseUnknown* annotation) {
  std::set<KovBaseUnknown*> seen;
  for (KovBaseUnknown_var at = AssociativeFather(candidate); at; at = AssociativeFather(at.Get())) {
    if (SameObject(at.Get(), annotation)) return Ancestry::Ancestor;
    KovBaseUnknown_var identity(at.Get());
    if (!seen.insert(identity.Get()).second) return Ancestry::Cycle;
  }
  return Ancestry::None;
}

}  // namespace kovlib
