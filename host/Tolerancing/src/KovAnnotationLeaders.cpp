// Leaders of 2D annotations and what other annotations can be associated with: the leader
// list of a drafting representation, each leader's points and extremity information, and the
// representation's association points.
#include "KovAnnotation.h"
#include "KovModelKeys.h"

namespace kovhost {

KOV_IMPLEMENT_CLASS(DraftingLeader, ModelObject)

void DraftingLeader::Changed() {
  if (auto* drafting = dynamic_cast<DraftingAnnotation*>(Owner())) drafting->NoteChanged();
}

DraftingLeader::DraftingLeader(const std::string& name, double anchorX, double anchorY)
    : ModelObject("leader", name) {
  SetProperty(keys::AnchorX, anchorX);
  SetProperty(keys::AnchorY, anchorY);
}

HRESULT DraftingLeader::Host_GetPoints(KovMathPoint2D& start, KovMathPoint2D& anchor) {
  double x = 0.0, y = 0.0;
  if (auto* annotation = dynamic_cast<DraftingAnnotation*>(Owner()))
    annotation->Host_GetPosition(x, y);
  start = KovMathPoint2D(x, y);
  anchor = KovMathPoint2D(Double(keys::AnchorX), Double(keys::AnchorY));
  return S_OK;
}

HRESULT DraftingLeader::Host_GetAnchorPoint(KovMathPoint2D& anchor) {
  anchor = KovMathPoint2D(Double(keys::AnchorX), Double(keys::AnchorY));
  return S_OK;
}

HRESULT DraftingLeader::Host_GetExtremityInfo(KovIDrwLeaderExtremityInfo** info) {
  if (!info) return E_INVALIDARG;
  *info = nullptr;
  if (_end) {
    *info = _end;
    _end->AddRef();
    return S_OK;
  }
  if (!Has(keys::ExtremityMode)) return S_FALSE;
  *info = this;
  AddRef();
  return S_OK;
}

HRESULT DraftingLeader::Host_GetMode(int& mode) {
  mode = static_cast<int>(Integer(keys::ExtremityMode));
  return S_OK;
}

HRESULT DraftingLeader::Host_GetPoint(int index, KovMathPoint2D& point) {
  if (index != 0) return E_INVALIDARG;
  return Host_GetAnchorPoint(point);
}

HRESULT DraftingLeader::Host_SetPoint(int index, double x, double y) {
  if (index != 0) return E_INVALIDARG;
  SetProperty(keys::AnchorX, x);
  SetProperty(keys::AnchorY, y);
  return S_OK;
}

HRESULT DraftingLeader::Host_GetSecondLink(KovBaseUnknown** link) {
  return HandOut(_second.Get(), link, S_FALSE);
}

HRESULT DraftingLeader::Host_GetAnchorLocation(int& location) {
  location = static_cast<int>(Integer(keys::AnchorLocation, 1));
  return S_OK;
}

HRESULT DraftingLeader::Host_SetAnchorLocation(int location) {
  if (location < 1 || location > 16) return E_INVALIDARG;
  SetProperty(keys::AnchorLocation, static_cast<long long>(location));
  return S_OK;
}

void DraftingLeader::SetExtremityMode(int mode) {
  SetProperty(keys::ExtremityMode, static_cast<long long>(mode));
}

// ---- the leaders of a 2D annotation ------------------------------------------------------------

std::vector<DraftingLeader*> DraftingAnnotation::Leaders() const {
  std::vector<DraftingLeader*> leaders;
  for (ModelObject* child : Children())
    if (auto* leader = dynamic_cast<DraftingLeader*>(child)) leaders.push_back(leader);
  return leaders;
}

DraftingLeader* DraftingAnnotation::AddLeader(double anchorX, double anchorY) {
  auto* leader =
      new DraftingLeader("Leader." + std::to_string(Leaders().size() + 1), anchorX, anchorY);
  if (!leader) return nullptr;
  AddChild(leader);
  leader->Release();
  return leader;
}

HRESULT DraftingAnnotation::Host_GetLeaderCount(int& count) {
  count = static_cast<int>(Leaders().size());
  return S_OK;
}

HRESULT DraftingAnnotation::Host_GetLeader(int index, KovIDrwLeader** leader) {
  if (!leader) return E_INVALIDARG;
  *leader = nullptr;
  std::vector<DraftingLeader*> leaders = Leaders();
  if (index < 1 || index > static_cast<int>(leaders.size())) return E_INVALIDARG;
  *leader = leaders[index - 1];
  leaders[index - 1]->AddRef();
  return S_OK;
}

// Code 5 is the extension-line length.
HRESULT DraftingAnnotation::Host_GetDoubleValue(int code, double& value) {
  if (code != 5) return E_INVALIDARG;
  value = Double(keys::ExtensionLineLength);
  return S_OK;
}

HRESULT DraftingAnnotation::Host_ModifyLeaders(double dx, double dy) {
  for (DraftingLeader* leader : Leaders()) {
    leader->SetProperty(keys::AnchorX, leader->Double(keys::AnchorX) + dx);
    leader->SetProperty(keys::AnchorY, leader->Double(keys::AnchorY) + dy);
  }
  return S_OK;
}

HRESULT DraftingAnnotation::Host_GetBoxCorners(KovMathPoint2D& bottomLeft,
                                               KovMathPoint2D& bottomRight, KovMathPoint2D& topLeft,
                                               KovMathPoint2D& topRight) {
  double x = 0.0, y = 0.0;
  Host_GetPosition(x, y);
  const double w = Has(keys::Width) ? Double(keys::Width) : 10.0;
  const double h = Has(keys::Height) ? Double(keys::Height) : 5.0;
  bottomLeft = KovMathPoint2D(x, y);
  bottomRight = KovMathPoint2D(x + w, y);
  topLeft = KovMathPoint2D(x, y + h);
  topRight = KovMathPoint2D(x + w, y + h);
  return S_OK;
}

HRESULT DraftingAnnotation::Host_Translate(const KovMathVector2D& vector) {
  return Host_Move(vector.GetX(), vector.GetY());
}

HRESULT DraftingAnnotation::Host_GetScale(double& scale) {
  scale = Has(keys::Scale) ? Double(keys::Scale) : 1.0;
  return S_OK;
}

HRESULT DraftingAnnotation::Host_SetTextMode(int mode) {
  if (mode < 1 || mode > 3) return E_INVALIDARG;
  SetProperty(keys::TextMode, static_cast<long long>(mode));
  return S_OK;
}

HRESULT DraftingAnnotation::Host_GetTextMode(int& mode) {
  mode = static_cast<int>(Integer(keys::TextMode, 1));
  return S_OK;
}

HRESULT DraftingAnnotation::Host_SetLeaderFlag(int flag) {
  SetProperty(keys::LeaderFlag, static_cast<long long>(flag));
  return S_OK;
}

// The position of the annotation is its one association point (index 0).
HRESULT DraftingAnnotation::Host_FindAssociationPoints(int, const KovMathPoint2D&,
                                                       KovMathSetOfPoints* points, int& nearest) {
  double x = 0.0, y = 0.0;
  Host_GetPosition(x, y);
  if (points) points->AddPoint(KovMathPoint(x, y, 0.0));
  nearest = 0;
  return S_OK;
}

}  // namespace kovhost
