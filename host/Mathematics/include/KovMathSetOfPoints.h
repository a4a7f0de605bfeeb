// An ordered list of 3D points, such as the attachment points of an element. Indices are
// 0-based.
#pragma once

#include <vector>

#include "KovMathPoint.h"

class KOVHOST_API KovMathSetOfPoints {
 public:
  KovMathSetOfPoints() = default;

  int GetNumberOfPoints() const { return static_cast<int>(_points.size()); }
  void AddPoint(const KovMathPoint& point) { _points.push_back(point); }
  // E_INVALIDARG, and point untouched, outside 0 .. count - 1.
  HRESULT GetPoint(int index, KovMathPoint& point) const;
  void RemoveAll() { _points.clear(); }

 private:
  std::vector<KovMathPoint> _points;
};
