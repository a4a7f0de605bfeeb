// Leaders of 2D annotations and what other annotations can be associated with: the leader
// list of a drafting representation, each leader's points and extremity information, and the
// representation's association points.
#include <cmath>
#include <cstdio>
#include <vector>

#include "KovAnnotation.h"
#include "KovDescribe.h"
#include "KovMathConstants.h"
#include "KovModelKeys.h"

namespace kovhost {

// Implements leaders as child objects of a 2D annotation, along with much of that annotation's own
// drafting interface. Geometry and options live in properties, while the links of a leader's end
// are reference-counted members whose changes are recorded with an undo and a redo step. A
// leader's points are its anchor, kept as two numbers, and the inner points, kept as one text that
// is parsed and rewritten on each edit. The annotation finds its leaders among its children, so
// child order gives their index, counted from 1. Most setters store a value that the matching
// getter reads back.
KOV_IMPLEMENT_CLASS(DraftingLeader, ModelObject)

void DraftingLeader::Changed() {
  // Passes a change of the leader on to the 2D annotation that owns it; a leader without such an
  // owner tells nobody.
  if (auto* drafting = dynamic_cast<DraftingAnnotation*>(Owner())) drafting->NoteChanged();
}

DraftingLeader::DraftingLeader(const std::string& name, double anchorX, double anchorY)
    : ModelObject("leader", name) {
  SetProperty(keys::AnchorX, anchorX);
  SetProperty(keys::AnchorY, anchorY);
}

// The start is not stored in the leader: it is the position of the owning annotation, so it moves
// with it. Without such an owner the start is (0, 0).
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

// Looks for the information in two places. A link tied to the end comes first; otherwise the
// leader itself answers, provided an extremity mode was set. With neither, the result is S_FALSE
// and a null pointer.
HRESULT DraftingLeader::Host_GetExtremityInfo(KovIDrwLeaderExtremityInfo** info) {
  if (!info) return E_INVALIDARG;
  *info = nullptr;
  if (_end) {
    *info = _end;
    // The caller gets its own reference and has to release it; the leader keeps the one in _end.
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

// Index 0 and index 1 both mean the anchor, as in Host_GetPoint, so inner points cannot be set
// here.
HRESULT DraftingLeader::Host_SetPoint(int index, double x, double y) {
  if (index != 0 && index != 1) return E_INVALIDARG;
  SetProperty(keys::AnchorX, x);
  SetProperty(keys::AnchorY, y);
  return S_OK;
}

// Adds one gap to those already there, as text of the form "(x1, y1)-(x2, y2)" with "; " between
// gaps.
HRESULT DraftingLeader::Host_AddInterruption(const KovMathPoint2D& first,
                                             const KovMathPoint2D& second) {
  std::string gaps = Text(keys::Interruptions);
  if (!gaps.empty()) gaps += "; ";
  gaps += "(" + Num(first.GetX()) + ", " + Num(first.GetY()) + ")-(" + Num(second.GetX()) + ", " +
          Num(second.GetY()) + ")";
  SetProperty(keys::Interruptions, gaps);
  return S_OK;
}

HRESULT DraftingLeader::Host_SetSymbol(int symbol) {
  SetProperty(keys::Symbol, static_cast<long long>(symbol));
  return S_OK;
}

// The index is ignored: the annotation has one anchor, its position.
HRESULT DraftingAnnotation::Host_GetAnchorPoint(int, KovMathPoint2D& anchor) {
  double x = 0.0, y = 0.0;
  Host_GetPosition(x, y);
  anchor = KovMathPoint2D(x, y);
  return S_OK;
}

HRESULT DraftingLeader::Host_RemoveInterruptions() {
  if (Has(keys::Interruptions)) RemoveProperty(keys::Interruptions);
  return S_OK;
}

// The points between the two ends are kept as one text, "(x, y); (x, y)", from the end on.
namespace {
// Reads each "(x, y)" in turn and skips an opening bracket that is not followed by two numbers. An
// empty text gives no points.
std::vector<KovMathPoint2D> ParsePoints(const std::string& text) {
  std::vector<KovMathPoint2D> points;
  std::size_t at = 0;
  while ((at = text.find('(', at)) != std::string::npos) {
    double x = 0.0, y = 0.0;
    if (std::sscanf(text.c_str() + at, "(%lf, %lf)", &x, &y) == 2) points.emplace_back(x, y);
    // Steps past the bracket just read; without this, find would return the same place for ever.
    ++at;
  }
  return points;
}
}  // namespace

// The anchor is point 0 of the leader and point 1 of the drafting base's count; the points it
// runs through follow, so that a plain leader's last point is its end.
HRESULT DraftingLeader::Host_GetPoint(int index, KovMathPoint2D& point) {
  if (index == 0 || index == 1) return Host_GetAnchorPoint(point);
  const std::vector<KovMathPoint2D> points = ParsePoints(Text(keys::LeaderPoints));
  // Inner points start at index 2. With two of them, 2 and 3 are valid and give points[0] and
  // points[1], and 4 is refused.
  if (index < 2 || index > static_cast<int>(points.size()) + 1) return E_INVALIDARG;
  point = points[static_cast<std::size_t>(index - 2)];
  return S_OK;
}

// Writes the form ParsePoints reads, replacing all inner points at once.
void DraftingLeader::SetInnerPoints(const std::vector<KovMathPoint2D>& points) {
  std::string text;
  for (const KovMathPoint2D& p : points) {
    if (!text.empty()) text += "; ";
    text += "(" + Num(p.GetX()) + ", " + Num(p.GetY()) + ")";
  }
  // No points means no property, so a leader whose inner points are all removed is again like one
  // that never had any.
  if (text.empty()) {
    if (Has(keys::LeaderPoints)) RemoveProperty(keys::LeaderPoints);
  } else {
    SetProperty(keys::LeaderPoints, text);
  }
}

// Counts the anchor once and adds the inner points. The count is therefore also the highest index
// Host_GetPoint accepts: two inner points give 3.
HRESULT DraftingLeader::Host_GetPointCount(int& count) {
  count = 1 + static_cast<int>(ParsePoints(Text(keys::LeaderPoints)).size());
  return S_OK;
}

// Inserts after the given point and returns the new point's own index. For index 1 the point goes
// to the front of the inner points and index becomes 2, which is where Host_GetPoint finds it.
HRESULT DraftingLeader::Host_AddPoint(int& index, double& x, double& y) {
  std::vector<KovMathPoint2D> points = ParsePoints(Text(keys::LeaderPoints));
  // Point `index` (1: the end) is followed by the new one.
  if (index < 1 || index > static_cast<int>(points.size()) + 1) return E_INVALIDARG;
  points.insert(points.begin() + (index - 1), KovMathPoint2D(x, y));
  SetInnerPoints(points);
  ++index;
  return S_OK;
}

HRESULT DraftingLeader::Host_RemovePoint(int index) {
  std::vector<KovMathPoint2D> points = ParsePoints(Text(keys::LeaderPoints));
  // A leader with no inner points has only its end, which cannot be removed.
  if (points.empty() || index < 1 || index > static_cast<int>(points.size()) + 1)
    return E_INVALIDARG;
  // Removing the end moves the anchor to the first inner point and then drops that point from the
  // list, so the count still falls by one.
  if (index == 1) {
    // The end gives way to the point next to it.
    Host_SetPoint(0, points.front().GetX(), points.front().GetY());
    points.erase(points.begin());
  } else {
    // Index 2 is the first inner point, hence the offset of two: index 3 erases points[1].
    points.erase(points.begin() + (index - 2));
  }
  SetInnerPoints(points);
  return S_OK;
}

HRESULT DraftingAnnotation::Host_RemoveLeader(KovIDrwLeader* leader) {
  auto* own = dynamic_cast<DraftingLeader*>(AsObject(leader));
  // Only a leader that is a child of this annotation may be removed; null or another annotation's
  // leader is refused.
  if (!own || own->Owner() != this) return E_INVALIDARG;
  RemoveChild(own);
  return S_OK;
}

// The representation of a dimension takes no leader. Otherwise a null leader asks the question in
// general and gets 1, while a given leader gets 1 only if it already belongs to this annotation.
unsigned char DraftingAnnotation::Host_CanAddLeader(KovBaseUnknown* leader, int) {
  const Annotation* annotation = BelongingAnnotation();
  if (annotation && annotation->Kind() == "dimension") return 0;
  if (!leader) return 1;
  auto* own = dynamic_cast<DraftingLeader*>(AsObject(leader));
  return own && own->Owner() == this ? 1 : 0;
}

HRESULT DraftingLeader::Host_SetPoint(int index, const KovMathPoint2D& point) {
  return Host_SetPoint(index, point.GetX(), point.GetY());
}

HRESULT DraftingLeader::Host_SetDimensionMode(int mode) {
  SetProperty(keys::DimensionMode, static_cast<long long>(mode));
  return S_OK;
}

HRESULT DraftingLeader::Host_GetSecondLink(KovBaseUnknown** link) {
  return HandOut(_second.Get(), link, S_FALSE);
}

HRESULT DraftingLeader::Host_GetAnchorLocation(int& location) {
  // A leader whose location was never set reports 1, the lowest value the setter accepts.
  location = static_cast<int>(Integer(keys::AnchorLocation, 1));
  return S_OK;
}

HRESULT DraftingLeader::Host_SetAnchorLocation(int location) {
  // Checked before storing, so a refused location leaves the old one in place.
  if (location < 1 || location > 16) return E_INVALIDARG;
  SetProperty(keys::AnchorLocation, static_cast<long long>(location));
  return S_OK;
}

// Once this is set, Host_GetExtremityInfo can answer with the leader itself when no link is tied
// to the end.
void DraftingLeader::SetExtremityMode(int mode) {
  SetProperty(keys::ExtremityMode, static_cast<long long>(mode));
}

// Ties a link made by the caller to the leader's end, replacing any earlier one, and hands it out.
// It takes over the caller's reference to the link, so callers must not release it, even when the
// call fails.
HRESULT DraftingLeader::TieEnd(LinkInfo* link, KovBaseUnknown* reference, const char* kind,
                               int mode, KovBaseUnknown** out) {
  KovVar<LinkInfo> made;
  // Attached before the checks so that the link is released on each early return. A null link
  // means that its creation failed.
  made.Attach(link);
  if (!made) return E_OUTOFMEMORY;
  if (!reference) return E_INVALIDARG;
  // The recorded steps may run long after this call; holding the leader and both links by
  // reference keeps them alive until then.
  KovVar<DraftingLeader> self(this);
  KovVar<LinkInfo> before = _end;
  _end = made;
  // The link is a member and not a property, so its change has to be recorded here by hand. The
  // undo step puts back the link held before, which may be null.
  RecordChange({"tie leader end", [self, before] { self->_end = before; },
                [self, made] { self->_end = made; }});
  // A readable account of the link is kept in properties beside the link object; UntieEnd removes
  // both.
  SetProperty(keys::LinkedTo, DescribeObject(reference));
  SetProperty(keys::LinkKind, std::string(kind));
  SetProperty(keys::LinkMode, static_cast<long long>(mode));
  return HandOut(made.Get(), out);
}

// Makes a link of kind orientation at the given position and leaves the rest to TieEnd, which also
// refuses a null reference. The interface identifier and the last argument are not used.
HRESULT DraftingLeader::Host_CreateAssociativeOrientation(const KovMathPoint2D& position,
                                                          KovBaseUnknown* reference, const IID&,
                                                          KovBaseUnknown** link, int) {
  if (!link) return E_INVALIDARG;
  *link = nullptr;
  auto* made = new LinkInfo();
  // A failed creation is not reported here: the null goes on to TieEnd, which returns
  // E_OUTOFMEMORY.
  if (made) {
    made->PointAt(reference);
    made->SetKind(LinkInfo::Kind::Orientation);
    made->Host_SetPoint(position, 1);
  }
  return TieEnd(made, reference, "orientation", 0, link);
}

// Works like the orientation case, but the caller's mode is kept both in the link and in the
// leader's properties.
HRESULT DraftingLeader::Host_CreateAssociativePosition(const KovMathPoint2D& position,
                                                       KovBaseUnknown* reference, unsigned char,
                                                       int, int mode, const IID&,
                                                       KovBaseUnknown** link) {
  if (!link) return E_INVALIDARG;
  *link = nullptr;
  auto* made = new LinkInfo();
  if (made) {
    made->PointAt(reference);
    made->SetKind(LinkInfo::Kind::Position);
    made->SetMode(mode);
    made->Host_SetPoint(position, 1);
  }
  return TieEnd(made, reference, "position", mode, link);
}

// Kind 1 sets the second link, and 0 and 2 set the link of the end. Unlike TieEnd this accepts a
// null reference, and the link is not handed out.
HRESULT DraftingLeader::LinkToReference(KovBaseUnknown* reference, int kind,
                                        const KovMathPoint2D* at) {
  if (kind < 0 || kind > 2) return E_INVALIDARG;
  KovVar<LinkInfo> made;
  made.Attach(new LinkInfo());
  if (!made) return E_OUTOFMEMORY;
  made->PointAt(reference);
  if (at) made->Host_SetPoint(*at, 1);
  KovVar<DraftingLeader> self(this);
  // Without a reference the link holds the end where it is.
  const std::string to = reference ? DescribeObject(reference) : std::string("its place");
  // As in TieEnd, the member is swapped and recorded with its undo and redo steps, holding the
  // leader and both links.
  if (kind != 1) {
    KovVar<LinkInfo> before = _end;
    _end = made;
    RecordChange({"tie leader end", [self, before] { self->_end = before; },
                  [self, made] { self->_end = made; }});
    SetProperty(keys::LinkedTo, to);
    SetProperty(keys::LinkKind, std::string("extremity"));
  } else {
    // The second link has its own member and its own property, so setting it leaves the link of
    // the end as it was.
    KovVar<LinkInfo> before = _second;
    _second = made;
    RecordChange({"second leader link", [self, before] { self->_second = before; },
                  [self, made] { self->_second = made; }});
    SetProperty(keys::SecondLink, to);
  }
  // A given point also becomes the leader's anchor, whichever link was set; without one the anchor
  // stays where it is.
  if (at) Host_SetPoint(0, at->GetX(), at->GetY());
  return S_OK;
}

// Drops the link with an undo step that restores it. The extremity mode is left alone, so
// Host_GetExtremityInfo may afterwards answer with the leader itself.
void DraftingLeader::UntieEnd() {
  if (_end) {
    KovVar<DraftingLeader> self(this);
    // Kept before the member is cleared, because the undo step needs the link and this may be the
    // last reference to it.
    KovVar<LinkInfo> before = _end;
    _end = nullptr;
    RecordChange({"untie leader end", [self, before] { self->_end = before; },
                  [self] { self->_end = nullptr; }});
  }
  // Done even when there was no link object, so no description of a link remains after the call.
  for (const char* key : {keys::LinkedTo, keys::LinkKind, keys::LinkMode})
    if (Has(key)) RemoveProperty(key);
}

// The counterpart of UntieEnd for the second link; the anchor and the link of the end are not
// touched.
void DraftingLeader::UntieSecondLink() {
  if (_second) {
    KovVar<DraftingLeader> self(this);
    KovVar<LinkInfo> before = _second;
    _second = nullptr;
    RecordChange({"untie second leader link", [self, before] { self->_second = before; },
                  [self] { self->_second = nullptr; }});
  }
  if (Has(keys::SecondLink)) RemoveProperty(keys::SecondLink);
}

// ---- the leaders of a 2D annotation ------------------------------------------------------------

std::vector<DraftingLeader*> DraftingAnnotation::Leaders() const {
  // The list is built anew from the children at each call. Its pointers are borrowed, so code that
  // hands one out must add a reference.
  std::vector<DraftingLeader*> leaders;
  for (ModelObject* child : Children())
    if (auto* leader = dynamic_cast<DraftingLeader*>(child)) leaders.push_back(leader);
  return leaders;
}

// Names the leader after the current count: with two leaders present the new one is "Leader.3".
DraftingLeader* DraftingAnnotation::AddLeader(double anchorX, double anchorY) {
  auto* leader =
      new DraftingLeader("Leader." + std::to_string(Leaders().size() + 1), anchorX, anchorY);
  if (!leader) return nullptr;
  AddChild(leader);
  // The annotation owns the leader as its child from here on, so the creator's reference is given
  // up and the returned pointer is borrowed.
  leader->Release();
  return leader;
}

HRESULT DraftingAnnotation::Host_GetLeaderCount(int& count) {
  count = static_cast<int>(Leaders().size());
  return S_OK;
}

// The index runs from 1 to the leader count. On a bad index the output is already null, and on
// success the caller owns a reference.
HRESULT DraftingAnnotation::Host_GetLeader(int index, KovIDrwLeader** leader) {
  if (!leader) return E_INVALIDARG;
  *leader = nullptr;
  std::vector<DraftingLeader*> leaders = Leaders();
  if (index < 1 || index > static_cast<int>(leaders.size())) return E_INVALIDARG;
  *leader = leaders[index - 1];
  leaders[index - 1]->AddRef();
  return S_OK;
}

// The same lookup for callers that want the other leader interface; the pointer type selects the
// overload.
HRESULT DraftingAnnotation::Host_GetLeader(int index, KovIDftLeader** leader) {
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
  // Another code is refused and value is left as it was.
  if (code != 5) return E_INVALIDARG;
  value = Double(keys::ExtensionLineLength);
  return S_OK;
}

HRESULT DraftingAnnotation::Host_ModifyLeaders(double dx, double dy) {
  for (DraftingLeader* leader : Leaders()) {
    // Each anchor is moved by the offset from its present place, so repeated calls add up.
    leader->SetProperty(keys::AnchorX, leader->Double(keys::AnchorX) + dx);
    leader->SetProperty(keys::AnchorY, leader->Double(keys::AnchorY) + dy);
  }
  return S_OK;
}

HRESULT DraftingAnnotation::Host_RemoveLeader(int index) {
  std::vector<DraftingLeader*> leaders = Leaders();
  if (index < 1 || index > static_cast<int>(leaders.size())) return E_INVALIDARG;
  // The list is a copy, so removing the child does not disturb it.
  RemoveChild(leaders[index - 1]);
  return S_OK;
}

// The symbol follows the dimension it is attached to; the dump names it.
HRESULT DraftingAnnotation::Host_AttachToDimension(KovBaseUnknown* dimension, int) {
  auto* object = dynamic_cast<ModelObject*>(AsObject(dimension));
  if (!object) return E_INVALIDARG;
  // Only the name of the dimension is stored, so this makes no reference that would keep the
  // dimension alive.
  SetProperty(keys::AttachedTo, object->Name());
  return S_OK;
}

// Builds the box from its bottom left corner, which is the annotation's position. At (0, 0) with
// no size set and an angle of 90 degrees, along is (0, 1) and up is (-1, 0), so bottom right is
// (0, 10), top left (-5, 0) and top right (-5, 10).
HRESULT DraftingAnnotation::Host_GetBoxCorners(KovMathPoint2D& bottomLeft,
                                               KovMathPoint2D& bottomRight, KovMathPoint2D& topLeft,
                                               KovMathPoint2D& topRight) {
  double x = 0.0, y = 0.0;
  Host_GetPosition(x, y);
  // Without a stored size the box is 10 wide and 5 high, so it has an area even then.
  const double w = Has(keys::Width) ? Double(keys::Width) : 10.0;
  const double h = Has(keys::Height) ? Double(keys::Height) : 5.0;
  // The bottom side runs along the dimension line of a dimension, else at the annotation's angle.
  KovMathVector2D along;
  KovMathPoint2D first, second, value;
  // A line whose two ends coincide has no direction to normalise, so the stored angle is used in
  // that case too.
  if (GetDimensionLine(first, second, value) && (second - first).SquareNorm() > 0.0) {
    along = second - first;
    along.Normalize();
  } else {
    const double radians = Double(keys::Angle) * KovDegreeToRadian;
    along = KovMathVector2D(std::cos(radians), std::sin(radians));
  }
  // Along turned a quarter counterclockwise. It has length 1 like along, so w and h are true
  // lengths.
  const KovMathVector2D up(-along.GetY(), along.GetX());
  bottomLeft = KovMathPoint2D(x, y);
  bottomRight = bottomLeft + along * w;
  topLeft = bottomLeft + up * h;
  topRight = bottomRight + up * h;
  return S_OK;
}

bool DraftingAnnotation::GetDimensionLine(KovMathPoint2D& first, KovMathPoint2D& second,
                                          KovMathPoint2D& value) const {
  // The first coordinate stands for all six, which holds because SetDimensionLines writes them
  // together. On false the outputs are unchanged.
  if (!Has(keys::Line1X)) return false;
  first = KovMathPoint2D(Double(keys::Line1X), Double(keys::Line1Y));
  second = KovMathPoint2D(Double(keys::Line2X), Double(keys::Line2Y));
  value = KovMathPoint2D(Double(keys::Line3X), Double(keys::Line3Y));
  return true;
}

bool DraftingAnnotation::GetExtensionOrigins(KovMathPoint2D& first, KovMathPoint2D& second) const {
  // The same test for the extension origins: one coordinate shows whether the set was written.
  if (!Has(keys::Extension1X)) return false;
  first = KovMathPoint2D(Double(keys::Extension1X), Double(keys::Extension1Y));
  second = KovMathPoint2D(Double(keys::Extension2X), Double(keys::Extension2Y));
  return true;
}

// Writes all ten coordinates in one go. GetDimensionLine and GetExtensionOrigins test only one of
// them, so a partial write would make them return points that were not set.
void DraftingAnnotation::SetDimensionLines(const KovMathPoint2D& first,
                                           const KovMathPoint2D& second,
                                           const KovMathPoint2D& value,
                                           const KovMathPoint2D& extension1,
                                           const KovMathPoint2D& extension2) {
  SetProperty(keys::Line1X, first.GetX());
  SetProperty(keys::Line1Y, first.GetY());
  SetProperty(keys::Line2X, second.GetX());
  SetProperty(keys::Line2Y, second.GetY());
  SetProperty(keys::Line3X, value.GetX());
  SetProperty(keys::Line3Y, value.GetY());
  SetProperty(keys::Extension1X, extension1.GetX());
  SetProperty(keys::Extension1Y, extension1.GetY());
  SetProperty(keys::Extension2X, extension2.GetX());
  SetProperty(keys::Extension2Y, extension2.GetY());
}

HRESULT DraftingAnnotation::Host_Translate(const KovMathVector2D& vector) {
  return Host_Move(vector.GetX(), vector.GetY());
}

HRESULT DraftingAnnotation::Host_GetScale(double& scale) {
  // An annotation without a stored scale is at full size, 1.0.
  scale = Has(keys::Scale) ? Double(keys::Scale) : 1.0;
  return S_OK;
}

HRESULT DraftingAnnotation::Host_SetTextMode(int mode) {
  // 1 to 3 follow the leader; 5, 6 and 13 are the modes the creation commands give.
  const bool known = (mode >= 1 && mode <= 3) || mode == 5 || mode == 6 || mode == 13;
  // An unknown mode such as 4 is refused before anything is stored.
  if (!known) return E_INVALIDARG;
  SetProperty(keys::TextMode, static_cast<long long>(mode));
  return S_OK;
}

HRESULT DraftingAnnotation::Host_SetTextOption(int option) {
  SetProperty(keys::TextOption, static_cast<long long>(option));
  return S_OK;
}

int DraftingAnnotation::Host_QueryTextOrientation() {
  return static_cast<int>(Integer(keys::TextOrientation));
}

HRESULT DraftingAnnotation::Host_SetTextFlag(int flag) {
  SetProperty(keys::TextFlag, static_cast<long long>(flag));
  return S_OK;
}

HRESULT DraftingAnnotation::Host_SetProperty(int code, int value) {
  // The code becomes part of the property name, so each code has its own value and setting one
  // does not overwrite another.
  SetProperty(keys::SubStringPrefix + std::to_string(code), static_cast<long long>(value));
  return S_OK;
}

HRESULT DraftingAnnotation::Host_GetOrientationMode(int& mode) {
  mode = static_cast<int>(Integer(keys::OrientationMode));
  return S_OK;
}

HRESULT DraftingAnnotation::Host_SetOrientationMode(int mode) {
  SetProperty(keys::OrientationMode, static_cast<long long>(mode));
  return S_OK;
}

HRESULT DraftingAnnotation::Host_Refresh() {
  // Nothing is cached here that would need rebuilding, so the call just succeeds.
  return S_OK;
}

HRESULT DraftingAnnotation::Host_GetTextMode(int& mode) {
  // If no mode was set the answer is 1, which Host_SetTextMode also accepts.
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
  // The set of points is optional, but nearest is filled in either way. The point is added in the
  // plane z = 0.
  if (points) points->AddPoint(KovMathPoint(x, y, 0.0));
  nearest = 0;
  return S_OK;
}

HRESULT DraftingAnnotation::Host_GetFrameName(KovUnicodeString& name) {
  // A missing frame name is reported as "NoFrame", so the caller gets a name even if none was set.
  name = KovUnicodeString(Text(keys::FrameName, "NoFrame").c_str());
  return S_OK;
}

HRESULT DraftingAnnotation::Host_SetFrameName(const KovUnicodeString& name) {
  SetProperty(keys::FrameName, std::string(name.ConvertToChar()));
  return S_OK;
}

HRESULT DraftingAnnotation::Host_SetTextSubMode(int mode) {
  SetProperty(keys::TextSubMode, static_cast<long long>(mode));
  return S_OK;
}

// Copies only the text and frame settings listed below; position, size and leaders stay as they
// are. An object that is not a 2D annotation is refused with nothing changed.
HRESULT DraftingAnnotation::Host_CopyFrom(KovBaseUnknown* other) {
  auto* from = dynamic_cast<DraftingAnnotation*>(AsObject(other));
  if (!from) return E_INVALIDARG;
  // A setting the source lacks is removed here too, so that the getters fall back to the same
  // defaults on both annotations.
  for (const char* key : {keys::TextMode, keys::TextOption, keys::FrameName, keys::TextSubMode}) {
    if (const PropertyValue* value = from->GetProperty(key))
      SetProperty(key, *value);
    else if (Has(key))
      RemoveProperty(key);
  }
  return S_OK;
}

}  // namespace kovhost
