// A curve of the tolerancing product (constructed geometry type 27): it runs through the straight
// pieces (edges, sketch lines) of the TTRS it is built from, end to end, and is as long as they
// are together. A quick dimension on its TTRS measures that length.
#pragma once

#include <string>
#include <vector>

#include "KovIPyxGeometry.h"
#include "KovModelObject.h"
#include "KovSpecObject.h"
#include "KovVar.h"

namespace kovhost {
class TTRS;
class LineSegment;

class KOVHOST_API Curve : public ModelObject, public SpecObject, public Host<KovIPyxGeometry> {
  KOV_DECLARE_CLASS(Curve)
 public:
  static constexpr int kGeometryType = 27;
  explicit Curve(const std::string& name);
  ~Curve() override;
  // The TTRS it runs through (GetTTRS), and the new ones it is to run through: a recorded change.
  HRESULT Host_GetTTRS(KovITTRSList** list) override;
  HRESULT Host_SetTTRS(KovITTRSList* list) override;
  void SetSource(const std::vector<TTRS*>& sources);
  std::vector<LineSegment*> Pieces() const;
  double Length() const;
  // Its own TTRS (made on first request, held below it once attached).
  TTRS* OwnTTRS();
  std::string DumpDetails() const override;

 private:
  std::vector<KovVar<TTRS>> _sources;
  KovVar<TTRS> _own;
};

// The straight pieces of a TTRS's tree, in order; false when one of its elements is none.
KOVHOST_API bool StraightPiecesOf(TTRS* ttrs, std::vector<LineSegment*>& pieces);
// The curve a TTRS's RGEs reach (the first one), or null.
KOVHOST_API Curve* CurveOf(ModelObject* ttrs);
}  // namespace kovhost
