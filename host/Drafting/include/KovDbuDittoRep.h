// The 2D representation of a ditto and of the complex texts it shows: the ditto's bag holds one
// text bag per text of its detail, found again by the text (the element it shows) without a scan
// of the bag. A text bag knows its bounding rectangle, in its own axes, and its placement.
#pragma once

#include <map>

#include "Kov2DBagRep.h"
#include "KovMathBox2D.h"
#include "KovVar.h"

class KOVHOST_API KovDrwCpxText2DBagRep : public Kov2DBagRep {
  KOV_DECLARE_CLASS(KovDrwCpxText2DBagRep)
 public:
  explicit KovDrwCpxText2DBagRep(const KovMathBox2D& rect);
  // The rectangle around the text's characters (`withFrame` 0: without its frame, which the
  // stand-in's texts never have).
  HRESULT GetBoundingRect(KovMathBox2D& rect, int withFrame) const;

 private:
  KovMathBox2D _rect;
};

class KOVHOST_API KovDbuDittoRep : public Kov2DBagRep {
  KOV_DECLARE_CLASS(KovDbuDittoRep)
 public:
  KovDbuDittoRep();
  // The representation shown for an element (a text of the detail), or null.
  Kov2DRep* FindRepOfElement(KovBaseUnknown* element) const;

  // ---- for the host ----------------------------------------------------------------------
  // Adds the representation as a child, found by the element from then on.
  void AddElementRep(KovBaseUnknown* element, Kov2DRep* rep);

 private:
  std::map<KovBaseUnknown*, Kov2DRep*> _byElement;  // children of the bag: held by it
};
