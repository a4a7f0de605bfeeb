// Drafting handle drawings and their visibility limits.
#include "KovDrwHandleRep.h"

#include "KovDescribe.h"

KOV_IMPLEMENT_CLASS(KovDrwHandleRep, Kov2DCustomRep)

std::string KovDescribeValue(const KovDbcHdlVisibilityLimits& limits) {
  return "(" + kovhost::Num(limits.GetMinimumSize()) + ")";
}

KovDrwHandleRep::KovDrwHandleRep(KovDrwHandleType type, int zoom, double referenceSize,
                                 const KovMathPoint2D& position, const KovMathVector2D* direction,
                                 int anchor, const KovMathVector2D* secondVector,
                                 const KovString& text, double offset, double angle,
                                 const KovDbcHdlVisibilityLimits& limits)
    : _type(type),
      _zoom(zoom),
      _referenceSize(referenceSize),
      _position(position),
      _anchor(anchor),
      _text(text),
      _offset(offset),
      _angle(angle),
      _limits(limits) {
  if (direction) _direction = *direction;
  if (secondVector) _secondVector = *secondVector;
  // The symbol fills a square of the reference size (zoomed by the handle zoom, in percent above
  // 100) around the position; the outline follows its border.
  double half = 0.5 * referenceSize * (zoom > 0 ? zoom / 100.0 : 1.0);
  double x = position.GetX(), y = position.GetY();
  std::vector<KovMathPoint2D> square{
      {x - half, y - half}, {x + half, y - half}, {x + half, y + half}, {x - half, y + half}};
  AddPrimitive("polygon", square);
  AddPrimitive("line", square);
  if (text.GetLengthInChar() > 0) AddPrimitive("text", {position});
}
