// A 2D line segment representation and a 2D polygon representation: the primitives a drafting
// frame is drawn with (a handle's frame around a text).
#pragma once

#include <vector>

#include "KovMathPoint2D.h"
#include "KovRep.h"

class KOVHOST_API Kov2DLineRep : public Kov2DRep {
  KOV_DECLARE_CLASS(Kov2DLineRep)
 public:
  Kov2DLineRep(const KovMathPoint2D& start, const KovMathPoint2D& end);
  const KovMathPoint2D& GetStart() const { return _start; }
  const KovMathPoint2D& GetEnd() const { return _end; }

 private:
  KovMathPoint2D _start;
  KovMathPoint2D _end;
};

// Its points (count of them read from `points`) and its fill kind (3: filled, drawn under lines).
class KOVHOST_API Kov2DPolygonRep : public Kov2DRep {
  KOV_DECLARE_CLASS(Kov2DPolygonRep)
 public:
  Kov2DPolygonRep(const KovMathPoint2D* points, int count, int kind);
  const std::vector<KovMathPoint2D>& GetPoints() const { return _points; }
  int GetKind() const { return _kind; }

 private:
  std::vector<KovMathPoint2D> _points;
  int _kind;
};
