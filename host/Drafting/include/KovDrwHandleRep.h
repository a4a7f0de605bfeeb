// The drawing of a drafting handle: a symbol of a handle type at a position, sized by the
// handle zoom and the reference size of the drafting settings, optionally oriented by one or two
// vectors and labelled by a text, anchored by one of the nine anchor points (1 bottom left ... 5
// centre ... 9 top right). It is a custom 2D representation: the symbol, its outline and the
// label are its primitives.
#pragma once

#include <optional>

#include "Kov2DCustomRep.h"
#include "KovDbcHdlVisibilityLimits.h"
#include "KovMathPoint2D.h"
#include "KovMathVector2D.h"
#include "KovString.h"

enum KovDrwHandleType : int {
  KovDrwHandleType_Square = 0,
  KovDrwHandleType_Circle = 1,
  KovDrwHandleType_Diamond = 2,
  KovDrwHandleType_Cross = 3,
  KovDrwHandleType_Arrow = 4,
  KovDrwHandleType_DoubleArrow = 5,
};

class KOVHOST_API KovDrwHandleRep : public Kov2DCustomRep {
  KOV_DECLARE_CLASS(KovDrwHandleRep)
 public:
  KovDrwHandleRep(KovDrwHandleType type, int zoom, double referenceSize,
                  const KovMathPoint2D& position, const KovMathVector2D* direction, int anchor,
                  const KovMathVector2D* secondVector, const KovString& text, double offset,
                  double angle, const KovDbcHdlVisibilityLimits& limits);

  KovDrwHandleType GetHandleType() const { return _type; }
  int GetZoom() const { return _zoom; }
  double GetReferenceSize() const { return _referenceSize; }
  const KovMathPoint2D& GetPosition() const { return _position; }
  const std::optional<KovMathVector2D>& GetDirection() const { return _direction; }
  int GetAnchor() const { return _anchor; }
  const std::optional<KovMathVector2D>& GetSecondVector() const { return _secondVector; }
  const KovString& GetText() const { return _text; }
  double GetOffset() const { return _offset; }
  double GetAngle() const { return _angle; }
  const KovDbcHdlVisibilityLimits& GetVisibilityLimits() const { return _limits; }

 private:
  KovDrwHandleType _type;
  int _zoom;
  double _referenceSize;
  KovMathPoint2D _position;
  std::optional<KovMathVector2D> _direction;
  int _anchor;
  std::optional<KovMathVector2D> _secondVector;
  KovString _text;
  double _offset;
  double _angle;
  KovDbcHdlVisibilityLimits _limits;
};
