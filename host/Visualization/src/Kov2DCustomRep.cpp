// Custom 2D representations: primitives with their own attributes.
#include "Kov2DCustomRep.h"

#include "KovHostInterface.h"

// Keeps a growing list of primitives, each with a kind, its points and its own attributes,
// addressed by the 0-based index AddPrimitive returns. The code here only appends, so an index
// once given out keeps naming the same primitive. The accessors share one range check and differ
// in how they report a miss: the attribute calls answer E_INVALIDARG, the others an empty value.
KOV_IMPLEMENT_CLASS(Kov2DCustomRep, Kov2DRep)
KOV_HOST_METHODS_DEFINE(Kov2DCustomRep)

Kov2DCustomRep::Kov2DCustomRep() = default;

int Kov2DCustomRep::AddPrimitive(const std::string& kind, std::vector<KovMathPoint2D> points,
                                 const KovGraphicAttributeSet& attributes) {
  _primitives.push_back({kind, std::move(points), attributes});
  // The new primitive is the last one: the first call answers 0, the third 2.
  return GetPrimitiveCount() - 1;
}

HRESULT Kov2DCustomRep::GetPrimitiveAttributeSet(int index,
                                                 KovGraphicAttributeSet& attributes) const {
  // On a bad index the caller's attributes stay as they were.
  if (index < 0 || index >= GetPrimitiveCount()) return E_INVALIDARG;
  attributes = _primitives[static_cast<std::size_t>(index)].attributes;
  return S_OK;
}

HRESULT Kov2DCustomRep::Host_SetPrimitiveAttributeSet(int index,
                                                      const KovGraphicAttributeSet& attributes) {
  if (index < 0 || index >= GetPrimitiveCount()) return E_INVALIDARG;
  _primitives[static_cast<std::size_t>(index)].attributes = attributes;
  return S_OK;
}

std::string Kov2DCustomRep::GetPrimitiveKind(int index) const {
  if (index < 0 || index >= GetPrimitiveCount()) return {};
  return _primitives[static_cast<std::size_t>(index)].kind;
}

std::vector<KovMathPoint2D> Kov2DCustomRep::GetPrimitivePoints(int index) const {
  if (index < 0 || index >= GetPrimitiveCount()) return {};
  return _primitives[static_cast<std::size_t>(index)].points;
}
