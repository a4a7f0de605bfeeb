// A 2D representation drawn as a list of primitives (polygons, lines, markers, texts), each with
// its own graphic attributes; the representation's own attribute set applies to none of them.
#pragma once

#include <string>
#include <vector>

#include "KovMathPoint2D.h"
#include "KovRep.h"

// SetPrimitiveAttributeSet: 0-based; E_INVALIDARG outside 0..count-1.
#define Kov2DCustomRep_METHODS(X, C) \
  X(C, PLAIN, HRESULT, SetPrimitiveAttributeSet, (int, const KovGraphicAttributeSet&))

class KOVHOST_API Kov2DCustomRep : public Kov2DRep {
  KOV_DECLARE_CLASS(Kov2DCustomRep)
 public:
  KOV_HOST_METHODS(Kov2DCustomRep)
  Kov2DCustomRep();

  // Adds a primitive of a kind ("polygon", "line", "marker", "text") through the given points;
  // answers its 0-based index.
  int AddPrimitive(const std::string& kind, std::vector<KovMathPoint2D> points = {},
                   const KovGraphicAttributeSet& attributes = {});
  int GetPrimitiveCount() const { return static_cast<int>(_primitives.size()); }
  // 0-based; E_INVALIDARG outside 0..count-1 (the set is then left alone).
  HRESULT GetPrimitiveAttributeSet(int index, KovGraphicAttributeSet& attributes) const;
  // Empty outside 0..count-1.
  std::string GetPrimitiveKind(int index) const;
  std::vector<KovMathPoint2D> GetPrimitivePoints(int index) const;

 private:
  struct Primitive {
    std::string kind;
    std::vector<KovMathPoint2D> points;
    KovGraphicAttributeSet attributes;
  };
  std::vector<Primitive> _primitives;
};
