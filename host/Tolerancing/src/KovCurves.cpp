// Curves through straight pieces: the curve geometry, the test builder "KovTPSCreateCurveTest"
// that judges whether picked pieces join end to end, and the geometry services that make a curve
// in the part and hand out its TTRS.
#include <cmath>
#include <unordered_set>

#include "KovCurve.h"
#include "KovDescribe.h"
#include "KovGeometry.h"
#include "KovIPyxGeometryServices.h"
#include "KovITPSCurveBuilder.h"
#include "KovInstantiateComponent.h"
#include "KovObjectList.h"
#include "KovPathElement.h"
#include "KovSO.h"
#include "KovTTRS.h"

namespace kovhost {

KOV_IMPLEMENT_CLASS(Curve, ModelObject)

namespace {
constexpr double kJoined = 1e-9;

TTRS* TTRSBehind(KovBaseUnknown* object) {
  return object ? dynamic_cast<TTRS*>(const_cast<KovBaseUnknown*>(object->IdentityObject()))
                : nullptr;
}

ModelObject* ModelBehind(KovBaseUnknown* object) {
  return object ? dynamic_cast<ModelObject*>(const_cast<KovBaseUnknown*>(object->IdentityObject()))
                : nullptr;
}

bool Near(const KovMathPoint& a, const KovMathPoint& b) {
  return a.DistanceTo(b) <= kJoined;
}

// The pieces of one selected path: its leaf's straight piece, or those of the TTRS it ends with.
bool PiecesOfPath(KovBaseUnknown* element, std::vector<LineSegment*>& pieces) {
  auto* path = dynamic_cast<KovPathElement*>(element);
  KovBaseUnknown* leaf = path ? path->GetLeaf() : element;
  if (TTRS* ttrs = TTRSBehind(leaf)) return StraightPiecesOf(ttrs, pieces);
  auto* piece = dynamic_cast<LineSegment*>(ModelBehind(leaf));
  if (!piece) return false;
  pieces.push_back(piece);
  return true;
}

// Whether each piece, in order, extends the chain the earlier ones make at one of its free ends.
bool JoinEndToEnd(const std::vector<LineSegment*>& pieces) {
  if (pieces.empty()) return false;
  KovMathPoint a = pieces.front()->GetStart(), b = pieces.front()->GetEnd();
  std::unordered_set<const LineSegment*> seen = {pieces.front()};
  for (std::size_t i = 1; i < pieces.size(); ++i) {
    const LineSegment* p = pieces[i];
    if (!seen.insert(p).second) return false;
    if (Near(p->GetStart(), a))
      a = p->GetEnd();
    else if (Near(p->GetEnd(), a))
      a = p->GetStart();
    else if (Near(p->GetStart(), b))
      b = p->GetEnd();
    else if (Near(p->GetEnd(), b))
      b = p->GetStart();
    else
      return false;
  }
  return true;
}

// The test builder: one straight piece starts a curve (flag not set); a selection whose pieces
// join end to end, the last extending the others, makes a longer one (flag set); anything else
// is no curve. It is asked through the journal, where its calls are counted.
class CurveBuilderTest : public virtual KovBaseUnknown, public Host<KovITPSCurveBuilder> {
 public:
  static constexpr const char* kName = "KovTPSCreateCurveTest";
  HRESULT Host_BuildCurve(KovSO* selection, unsigned char& flag, KovBaseUnknown** further,
                          int) override {
    flag = 0;
    if (further) *further = nullptr;
    if (!selection || selection->GetSize() == 0) return E_FAIL;
    std::vector<LineSegment*> pieces;
    for (int i = 0; i < selection->GetSize(); ++i)
      if (!PiecesOfPath((*selection)[i], pieces)) return E_FAIL;
    if (!JoinEndToEnd(pieces)) return E_FAIL;
    flag = pieces.size() > 1 ? 1 : 0;
    return S_OK;
  }
};

class GeometryServices : public virtual KovBaseUnknown, public Host<KovIPyxGeometryServices> {
 public:
  HRESULT Host_CreateGeometry(int type, KovBaseUnknown* on, KovBaseUnknown* context, const char*,
                              KovBaseUnknown** out) override {
    if (!out) return E_INVALIDARG;
    *out = nullptr;
    TTRS* ttrs = TTRSBehind(on);
    ModelObject* where = ModelBehind(context);
    std::vector<LineSegment*> pieces;
    if (type != Curve::kGeometryType || !ttrs || !where || !StraightPiecesOf(ttrs, pieces))
      return E_FAIL;
    KovVar<Curve> curve;
    curve.Attach(new Curve(where->FreeChildName("Curve")));
    if (!curve) return E_OUTOFMEMORY;
    curve->SetSource({ttrs});
    where->AddChild(curve.Get());
    *out = static_cast<ModelObject*>(curve.Detach());
    return S_OK;
  }
  HRESULT Host_GetGeometryTTRS(KovBaseUnknown* geometry, KovBaseUnknown*, KovITTRS** out) override {
    if (!out) return E_INVALIDARG;
    *out = nullptr;
    auto* curve = dynamic_cast<Curve*>(ModelBehind(geometry));
    TTRS* own = curve ? curve->OwnTTRS() : nullptr;
    if (!own) return E_FAIL;
    own->AddRef();
    *out = static_cast<KovITTRS*>(own);
    return S_OK;
  }
};

KOV_NUMBERED_COMPONENT(Pyx, KovPyxComponent_GeometryServices, GeometryServices)
KOV_NAMED_COMPONENT(CurveBuilderTest::kName, CurveBuilderTest)
}  // namespace

Curve::Curve(const std::string& name) : ModelObject("curve", name) {}

Curve::~Curve() = default;

HRESULT Curve::Host_GetTTRS(KovITTRSList** list) {
  if (!list) return E_INVALIDARG;
  auto* made = new TTRSList();
  if (!made) return E_OUTOFMEMORY;
  for (auto& ttrs : _sources) made->Append(static_cast<KovITTRS*>(ttrs.Get()));
  *list = made;
  return S_OK;
}

HRESULT Curve::Host_SetTTRS(KovITTRSList* list) {
  if (!list) return E_INVALIDARG;
  int count = 0;
  list->GetCount(&count);
  std::vector<TTRS*> sources;
  for (int i = 0; i < count; ++i) {
    KovITTRS* item = nullptr;
    if (SUCCEEDED(list->GetItem(i, &item)) && item) {
      if (TTRS* ttrs = TTRSBehind(item)) sources.push_back(ttrs);
      item->Release();
    }
  }
  std::vector<LineSegment*> pieces;
  for (TTRS* ttrs : sources)
    if (!StraightPiecesOf(ttrs, pieces)) return E_FAIL;
  if (sources.empty()) return E_FAIL;
  SetSource(sources);
  return S_OK;
}

void Curve::SetSource(const std::vector<TTRS*>& sources) {
  std::vector<KovVar<TTRS>> after;
  for (TTRS* ttrs : sources) after.emplace_back(ttrs);
  if (after == _sources) return;
  KovVar<Curve> self(this);
  std::vector<KovVar<TTRS>> before = _sources;
  _sources = after;
  RecordChange({"pieces of " + Name(), [self, before] { self->_sources = before; },
                [self, after] { self->_sources = after; }});
}

std::vector<LineSegment*> Curve::Pieces() const {
  std::vector<LineSegment*> pieces;
  for (auto& ttrs : _sources) StraightPiecesOf(ttrs.Get(), pieces);
  return pieces;
}

double Curve::Length() const {
  double length = 0.0;
  for (LineSegment* piece : Pieces()) length += piece->GetLength();
  return length;
}

TTRS* Curve::OwnTTRS() {
  if (_own) return _own.Get();
  // Its RGE reaches the curve weakly: the curve holding its TTRS makes no cycle.
  _own.Attach(MakeTTRS("TTRS:" + Name(), {this}));
  return _own.Get();
}

std::string Curve::DumpDetails() const {
  std::string out = " type=" + std::to_string(kGeometryType) + " pieces=[";
  const std::vector<LineSegment*> pieces = Pieces();
  for (std::size_t i = 0; i < pieces.size(); ++i) out += (i ? "," : "") + pieces[i]->Name();
  out += "] length=" + Num(Length());
  return out + ModelObject::DumpDetails();
}

bool StraightPiecesOf(TTRS* ttrs, std::vector<LineSegment*>& pieces) {
  if (!ttrs) return false;
  const std::vector<RGE*> rges = ttrs->AllRGEs();
  if (rges.empty()) return false;
  for (RGE* rge : rges) {
    auto* piece = dynamic_cast<LineSegment*>(rge->Geometry());
    if (!piece) return false;
    pieces.push_back(piece);
  }
  return true;
}

Curve* CurveOf(ModelObject* object) {
  auto* ttrs = dynamic_cast<TTRS*>(object);
  if (!ttrs) return nullptr;
  for (RGE* rge : ttrs->AllRGEs())
    if (auto* curve = dynamic_cast<Curve*>(rge->Geometry())) return curve;
  return nullptr;
}

}  // namespace kovhost
