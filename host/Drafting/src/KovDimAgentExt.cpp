// The drafting dimension agent: its handles, their drags turned into changes of the dimension
// (each one undo step), and the host's answers to the slots of a drawing.
#include "KovDimAgentExt.h"

#include <cstring>

#include "Kov3DViewer.h"
#include "Kov3DVisuHandle.h"
#include "KovHostLoop.h"
#include "KovNotification.h"
#include "KovTransactionLog.h"

// Lets the designer drag the parts of a dimension by handles. Host_Build asks the dimension what
// it has, creates the handles that the style mask allows and listens to their events;
// Host_RefreshHandles then puts each one in its place. On a drop, OnHandleEvent changes the
// dimension inside one transaction and refreshes the handles. _handles and _parts run in parallel,
// so an index means the same handle in both. Heirs can replace the hooks at the end, and calls to
// them are made under IntoLibrary.
KOV_IMPLEMENT_CLASS(KovDimAgentExt, KovManipulatorAgent)
KOV_HOST_METHODS_DEFINE(KovDimAgentExt)

namespace {
// The bits of the manipulation mask that let the designer grab parts of the dimension.
constexpr unsigned long long kLineBit = 0x1;
// The handle that moves the whole dimension has no bit in this mask: Host_Build asks for it
// whatever the style.
constexpr unsigned long long kValueBit = 0x2;
constexpr unsigned long long kOverRunBit = 0x4;
constexpr unsigned long long kBlankingBit = 0x8;
constexpr unsigned long long kLeaderBit = 0x10;
constexpr unsigned long long kPart2DBit = 0x200;
constexpr unsigned long long kForeshortenedBit = 0x400;
constexpr unsigned long long kSymbolBit = 0x800;
constexpr unsigned long long kTextBit = 0x1000;
constexpr unsigned long long kAmbiguityBit = 0x2000;
// The dimension's points of its leader, 2D part and foreshortening (KovIDrwDimDimension).
constexpr int kLeaderPoint = 0;
// These numbers also index the arrays of three in Host_Build and Host_RefreshHandles, so they have
// to stay within 0 to 2.
constexpr int kPart2DPoint = 1;
constexpr int kForeshortenedPoint = 2;
}  // namespace

KovDimAgentExt::KovDimAgentExt(KovPathElement* path, const KovIDrwDimDimension_var& dimension,
                               unsigned long long style, ManipulationContext context)
    : KovManipulatorAgent("DimAgent"),
      _style(style),
      _planeTransfoPath(path),
      _dimension(dimension),
      _context(context) {
  // The agent starts out as its own handle observable.
  _handleObservable = static_cast<KovIDbcHandleObservable*>(this);
}

KovDimAgentExt::~KovDimAgentExt() = default;

void KovDimAgentExt::RequestDelayedDestruction() {
  if (IsDestructionRequested()) return;
  // Keeps the agent alive until the end of this method, even if the teardown below releases other
  // references to it.
  KovVar<KovDimAgentExt> self(this);
  // Callbacks are removed while their handles still exist; DeleteAllManipulators may come only
  // after this.
  for (auto& [handle, callback] : _callbacks) RemoveCallback(handle, callback);
  _callbacks.clear();
  // An id of 0 means that nothing was registered, so the removal hook is not called then.
  if (_callbackId) {
    kovhost::IntoLibrary into;
    RemoveDimensionModificationCB();
  }
  _handles.clear();
  _parts.clear();
  DeleteAllManipulators();
  KovManipulatorAgent::RequestDelayedDestruction();
}

// A creation hook may answer null for "no handle". Skipping it here lets callers pass the hook's
// result straight in and keeps both lists the same length.
void KovDimAgentExt::Keep(KovCommand* handle, Part part) {
  if (!handle) return;
  AddManipulator(handle, 1);
  _handles.push_back(handle);
  _parts.push_back(part);
  // The handle travels as the subscriber data, which is how OnHandleEvent finds its index again.
  for (const char* name : {"KovBeginManipulate", "KovManipulate", "KovEndManipulate"})
    _callbacks.emplace_back(handle, AddCallback(handle, name, &KovDimAgentExt::OnHandleEvent,
                                                static_cast<void*>(handle)));
}

HRESULT KovDimAgentExt::Host_Build(const KovIDbcHandleObservable_var&) {
  return Host_Build();
}

// A second call answers S_FALSE and adds nothing. Without a dimension it fails before _built is
// set.
HRESULT KovDimAgentExt::Host_Build() {
  if (_built) return S_FALSE;
  if (!_dimension) return E_FAIL;
  _built = true;
  KovIDrwDimDimLine* line = nullptr;
  // The line is fetched just to learn whether there is one, so its reference is given back at
  // once; the extension lines are treated the same way.
  const bool hasLine = SUCCEEDED(_dimension->GetDimLine(&line)) && line;
  if (line) line->Release();
  KovIDrwDimExtensionLines* extensions = nullptr;
  const bool hasExtensions = SUCCEEDED(_dimension->GetExtLines(&extensions)) && extensions;
  if (extensions) extensions->Release();
  int forms[2] = {1, 1};
  int ambiguous = 0;
  int symbols = 0;
  bool hasPoint[3] = {false, false, false};
  KovUnicodeString texts[2];
  bool hasText[2] = {false, false};
  // Results are not tested here: the initial values above serve as defaults for a dimension that
  // does not answer.
  for (int number = 0; number < 2; ++number) _dimension->GetExtLineForm(number, forms[number]);
  _dimension->GetAmbiguity(ambiguous);
  _dimension->GetSymbolCount(symbols);
  KovMathPoint2D point;
  for (int part = 0; part < 3; ++part)
    hasPoint[part] = SUCCEEDED(_dimension->GetPartPoint(part, point));
  for (int which = 0; which < 2; ++which)
    hasText[which] = SUCCEEDED(_dimension->GetInsertedText(which, texts[which]));
  // The dimension has been read completely by now; what follows calls hooks that heirs may
  // override.
  kovhost::IntoLibrary into;  // the heirs answer these
  if (hasLine && (_style & kLineBit)) Keep(CreateMoveDimLineHandle(), Part::Line);
  if (hasLine && (_style & kValueBit)) Keep(CreateMoveValueHandle(), Part::Value);
  if (hasExtensions) {
    for (int number = 0; number < 2; ++number) {
      // The skeleton lives for one turn of the loop, so a hook must not keep its address. The
      // entries of _overRuns and _blankings are members and last as long as the agent.
      KovExtensionLineSkeleton skeleton(number, forms[number]);
      if (_style & kOverRunBit)
        Keep(CreateOverRunOrBlankingHandles(&skeleton, &_overRuns[number]),
             number == 0 ? Part::OverRun1 : Part::OverRun2);
      if (_style & kBlankingBit) {
        // One hook serves over-run and blanking handles alike; this flag, set before the call,
        // tells it which is wanted.
        _blankings[number].blanking = true;
        Keep(CreateOverRunOrBlankingHandles(&skeleton, &_blankings[number]),
             number == 0 ? Part::Blanking1 : Part::Blanking2);
      }
      // These handles need the extension lines, a dimension line, a reported ambiguity and the
      // style bit together.
      if (hasLine && ambiguous && (_style & kAmbiguityBit))
        Keep(CreateAmbiguitySolvingHandles(&skeleton),
             number == 0 ? Part::Ambiguity1 : Part::Ambiguity2);
    }
  }
  if (hasPoint[kLeaderPoint] && (_style & kLeaderBit)) Keep(CreateMoveLeaderHandle(), Part::Leader);
  if (hasPoint[kPart2DPoint] && (_style & kPart2DBit)) Keep(CreateMove2dPartHandle(), Part::Part2D);
  if (hasPoint[kForeshortenedPoint] && (_style & kForeshortenedBit))
    Keep(CreateForeshortenedHandle(), Part::Foreshortened);
  // One handle is requested per symbol. With a dimension line, two symbols and style 0x803, the
  // requests are line, value, two symbols and whole; the host's own symbol hook answers null, so
  // three handles remain.
  if (_style & kSymbolBit)
    for (int i = 0; i < symbols; ++i) Keep(CreateSymbolHandles(), Part::Symbol);
  if (_style & kTextBit)
    for (int which = 0; which < 2; ++which)
      if (hasText[which]) Keep(CreateInsertTextHandles(texts[which]), Part::Text);
  const unsigned char flag = 0;
  Keep(CreateManipHandles(GetDimensionRep(), flag), Part::Whole);
  _callbackId = AddDimensionModificationCB();
  {
    // The first placement waits until every handle is in the lists, since it walks them from start
    // to end.
    kovhost::CallScope hostOnly;
    RefreshHandles();
  }
  return S_OK;
}

// Works in two passes: it first computes a point for each handle from the dimension, then hands
// the points to the hooks. If the dimension line cannot be read, no handle is moved.
void KovDimAgentExt::Host_RefreshHandles() {
  if (!_dimension) return;
  KovIDrwDimDimLine* line = nullptr;
  KovMathPoint2D first, second, value;
  bool hasLine = SUCCEEDED(_dimension->GetDimLine(&line)) && line &&
                 SUCCEEDED(line->GetLinePoints(first, second, value));
  if (line) line->Release();
  if (!hasLine) return;
  const KovMathPoint2D middle((first.GetX() + second.GetX()) / 2.0,
                              (first.GetY() + second.GetY()) / 2.0);
  // The line's own ends stand in as origins when there are no extension lines to read.
  KovMathPoint2D origins[2] = {first, second};
  if (KovIDrwDimExtensionLines* lines = nullptr;
      SUCCEEDED(_dimension->GetExtLines(&lines)) && lines) {
    lines->GetExtLinePoints(origins[0], origins[1]);
    lines->Release();
  }
  // Gives the unit direction from an extension line's origin to its end of the dimension line.
  // Where the two coincide there is no direction, and a default vector is returned.
  auto up = [&](int number) {
    const KovMathPoint2D& end = number == 0 ? first : second;
    KovMathVector2D along(end.GetX() - origins[number].GetX(), end.GetY() - origins[number].GetY());
    if (FAILED(along.Normalize())) return KovMathVector2D();
    return along;
  };
  // An over-run handle sits where its extension line ends, a blanking handle where it starts.
  auto overRunEnd = [&](int number) {
    const KovMathPoint2D& end = number == 0 ? first : second;
    const KovMathVector2D u = up(number);
    double length = 0.0;
    // With origin (10,0), end (10,20) and an over-run of 2, the handle goes to (10,22). If the
    // over-run cannot be read, it sits at the end itself.
    if (FAILED(_dimension->GetOverRun(number, length))) return end;
    return KovMathPoint2D(end.GetX() + length * u.GetX(), end.GetY() + length * u.GetY());
  };
  auto blankingStart = [&](int number) {
    const KovMathVector2D u = up(number);
    double length = 0.0;
    // A blanking of 1 on that same extension line puts the handle at (10,1); a length left at 0
    // puts it on the origin.
    _dimension->GetBlanking(number, length);
    return KovMathPoint2D(origins[number].GetX() + length * u.GetX(),
                          origins[number].GetY() + length * u.GetY());
  };
  int forms[2] = {1, 1};
  for (int number = 0; number < 2; ++number) _dimension->GetExtLineForm(number, forms[number]);
  KovMathPoint2D points[3];
  for (int part = 0; part < 3; ++part) _dimension->GetPartPoint(part, points[part]);
  // The line's direction turned a quarter: a line from (0,0) to (10,0) gives (0,1). The same
  // vector is the fallback when both ends coincide.
  KovMathVector2D across(-(second.GetY() - first.GetY()), second.GetX() - first.GetX());
  if (FAILED(across.Normalize())) across = KovMathVector2D(0.0, 1.0);
  // Every handle starts at the middle, and the Line and Whole cases below leave it there.
  std::vector<KovMathPoint2D> at(_handles.size(), middle);
  int symbol = 0;
  for (std::size_t i = 0; i < _handles.size(); ++i) {
    switch (_parts[i]) {
      case Part::Value:
      case Part::Text:
        at[i] = value;
        break;
      case Part::OverRun1:
      case Part::OverRun2:
        at[i] = overRunEnd(_parts[i] == Part::OverRun1 ? 0 : 1);
        break;
      case Part::Blanking1:
      case Part::Blanking2:
        at[i] = blankingStart(_parts[i] == Part::Blanking1 ? 0 : 1);
        break;
      case Part::Ambiguity1:
        at[i] = first;
        break;
      case Part::Ambiguity2:
        at[i] = second;
        break;
      case Part::Symbol:
        // Symbols alternate between the ends in list order: the first and third go to the first
        // end, the second to the other.
        at[i] = symbol++ % 2 == 0 ? first : second;
        break;
      case Part::Leader:
        at[i] = points[kLeaderPoint];
        break;
      case Part::Part2D:
        at[i] = points[kPart2DPoint];
        break;
      case Part::Foreshortened:
        at[i] = points[kForeshortenedPoint];
        break;
      case Part::Line:
      case Part::Whole:
        break;
    }
  }
  kovhost::IntoLibrary into;
  for (std::size_t i = 0; i < _handles.size(); ++i) {
    SetManipulatorPositionAxis(_handles[i], GetViewerCoord(at[i]));
    // The number stays -1 for parts that are not over-runs, so a rotation point is set just for
    // over-run handles whose extension line form is not 1.
    const int number = _parts[i] == Part::OverRun1 ? 0 : _parts[i] == Part::OverRun2 ? 1 : -1;
    if (number >= 0 && forms[number] != 1) SetHandleRotationPoint(_handles[i], origins[number]);
    if (_parts[i] == Part::Ambiguity1 || _parts[i] == Part::Ambiguity2)
      SetHandleTranslationDirection(_handles[i], across);
  }
}

KovViewer* KovDimAgentExt::Host_GetViewerFromNotif(KovCommand* command,
                                                   KovNotification* notification) {
  if (!command || !notification) return nullptr;
  // The cast relies on the command answering "KovViewer" with a viewer object.
  return static_cast<KovViewer*>(command->SendCommandSpecificObject("KovViewer", notification));
}

// Does all its checks before a transaction is opened, so a drop that changes nothing leaves no
// undo step behind.
void KovDimAgentExt::OnHandleEvent(KovCallbackEvent, void*, KovNotification* notification,
                                   KovSubscriberData data, KovCallback) {
  auto* handle = static_cast<KovCommand*>(data);
  if (!notification || !handle) return;
  // The drop is what changes the dimension: the steps before it only follow the mouse.
  if (std::strcmp(notification->IsA(), "KovEndManipulate") != 0) return;
  std::size_t index = 0;
  while (index < _handles.size() && _handles[index] != handle) ++index;
  // A handle that has left the lists, as after the teardown, is ignored.
  if (index == _handles.size()) return;
  const Part part = _parts[index];
  // Symbols and inserted texts are shown, not moved.
  if (part == Part::Symbol || part == Part::Text) return;
  // Inverting the symbols needs no drop point, so the ambiguity handles skip reading one.
  const bool inverts = part == Part::Ambiguity1 || part == Part::Ambiguity2;
  KovMathPoint at;
  KovMathPoint2D inPlane;
  KovMathTransformation2D moved;
  if (!inverts) {
    kovhost::IntoLibrary into;
    if (part == Part::Whole) {
      moved = GetTransformationInView(handle, notification);
      if (moved.IsIdentity()) return;
    } else {
      // Compared with S_OK on purpose: S_FALSE means that no point was found, and SUCCEEDED would
      // let it through with the point unset.
      if (GetViewerCoordinatesOnNotification(handle, notification, at) != S_OK) return;
      inPlane = GetViewCoord(at);
      // The result is not tested, because snapping is optional: a hook that leaves the point alone
      // lets the drop count where it was made.
      SnapDimension(_dimension.Get(), inPlane);
    }
  }
  // The hooks below run foreign code that may give up the agent; this reference keeps its members
  // valid through the final refresh.
  KovVar<KovDimAgentExt> self(this);
  kovhost::TransactionLog& log = kovhost::TransactionLog::Current();
  const char* name = UndoTitle(part);
  // The change and the heirs' reaction to it both fall inside this transaction, so a single undo
  // takes them back together.
  const unsigned int transaction = log.NewTransaction(name);
  if (part == Part::Whole)
    Move(moved);
  else if (inverts)
    _dimension->InvertDimLineSymbols();
  else
    Apply(part, inPlane);
  {
    kovhost::IntoLibrary into;
    // An heir's follow-up to the inversion runs before the modification is announced.
    if (inverts) ProcessDimensionAfterInvertDimensionLineSymbol();
    SendModify();
  }
  // The transaction is committed before it is registered as a step, and the handles are placed
  // after that, outside it.
  log.CommitTransaction(transaction);
  log.RegisterTransactionStep(transaction, name);
  kovhost::CallScope hostOnly;
  RefreshHandles();
}

const char* KovDimAgentExt::UndoTitle(Part part) {
  switch (part) {
    case Part::Line:
      return "Move dimension line";
    case Part::Value:
      return "Move dimension value";
    case Part::Whole:
      return "Move dimension";
    case Part::Blanking1:
    case Part::Blanking2:
      return "Move dimension blanking";
    case Part::Ambiguity1:
    case Part::Ambiguity2:
      return "Invert dimension symbols";
    case Part::Leader:
      return "Move dimension leader";
    case Part::Part2D:
      return "Move dimension 2D part";
    case Part::Foreshortened:
      return "Move dimension foreshortening";
    // Serves the over-run parts; symbols and texts have already been turned away by OnHandleEvent.
    default:
      return "Move dimension over-run";
  }
}

// Turns a drop point into a change of one part. Leader, 2D part and foreshortening take the point
// as it is and need no dimension line; the others are measured against the line and do nothing if
// it cannot be read.
void KovDimAgentExt::Apply(Part part, const KovMathPoint2D& at) {
  if (part == Part::Leader || part == Part::Part2D || part == Part::Foreshortened) {
    _dimension->SetPartPoint(part == Part::Leader   ? kLeaderPoint
                             : part == Part::Part2D ? kPart2DPoint
                                                    : kForeshortenedPoint,
                             at);
    return;
  }
  KovIDrwDimDimLine* line = nullptr;
  KovMathPoint2D first, second, value;
  const bool hasLine = SUCCEEDED(_dimension->GetDimLine(&line)) && line &&
                       SUCCEEDED(line->GetLinePoints(first, second, value));
  if (line) line->Release();
  if (!hasLine) return;
  KovMathVector2D along(second.GetX() - first.GetX(), second.GetY() - first.GetY());
  // Coinciding ends give no direction, so the line is then taken as horizontal.
  if (FAILED(along.Normalize())) along = KovMathVector2D(1.0, 0.0);
  const KovMathVector2D across(-along.GetY(), along.GetX());
  auto shift = [](const KovMathPoint2D& p, const KovMathVector2D& v, double by) {
    return KovMathPoint2D(p.GetX() + by * v.GetX(), p.GetY() + by * v.GetY());
  };
  // Line and value drags are measured from the value's present place, not from an end of the line.
  const double dx = at.GetX() - value.GetX();
  const double dy = at.GetY() - value.GetY();
  if (part == Part::Blanking1 || part == Part::Blanking2) {
    // The extension line starts that far from its origin, towards the dimension line.
    const int number = part == Part::Blanking1 ? 0 : 1;
    const KovMathPoint2D& end = number == 0 ? first : second;
    KovMathPoint2D origins[2];
    KovIDrwDimExtensionLines* lines = nullptr;
    if (FAILED(_dimension->GetExtLines(&lines)) || !lines) return;
    // The outcome is kept so that the lines can be released before any return.
    const bool read = SUCCEEDED(lines->GetExtLinePoints(origins[0], origins[1]));
    lines->Release();
    KovMathVector2D up(end.GetX() - origins[number].GetX(), end.GetY() - origins[number].GetY());
    if (!read || FAILED(up.Normalize())) return;
    // Only the distance along the extension line counts: with origin (0,-10), end (0,0) and a drop
    // at (1,-8), the blanking is 2. A drop behind the origin gives a negative length, passed on as
    // it is.
    _dimension->SetBlanking(number, (at.GetX() - origins[number].GetX()) * up.GetX() +
                                        (at.GetY() - origins[number].GetY()) * up.GetY());
  } else if (part == Part::OverRun1 || part == Part::OverRun2) {
    // The extension line runs on beyond its end of the dimension line up to the point.
    const int number = part == Part::OverRun1 ? 0 : 1;
    const KovMathPoint2D& end = number == 0 ? first : second;
    KovMathPoint2D origins[2];
    // Without a usable extension line the over-run is measured across the dimension line, whereas
    // blanking gives up in that case.
    KovMathVector2D outwards = across;
    if (KovIDrwDimExtensionLines* lines = nullptr;
        SUCCEEDED(_dimension->GetExtLines(&lines)) && lines) {
      if (SUCCEEDED(lines->GetExtLinePoints(origins[0], origins[1]))) {
        KovMathVector2D up(end.GetX() - origins[number].GetX(),
                           end.GetY() - origins[number].GetY());
        if (SUCCEEDED(up.Normalize())) outwards = up;
      }
      lines->Release();
    }
    // With the end at (0,0) and the direction (0,1), a drop at (1,4) gives an over-run of 4; a
    // drop short of the end gives a negative one.
    _dimension->SetOverRun(number, (at.GetX() - end.GetX()) * outwards.GetX() +
                                       (at.GetY() - end.GetY()) * outwards.GetY());
  } else if (part == Part::Line) {
    // The line moves across itself to the point; its ends stay over the extension lines.
    const double by = dx * across.GetX() + dy * across.GetY();
    // For a line from (0,0) to (10,0) with its value at (5,0), a drop at (7,3) shifts all three
    // points by 3, to (0,3), (10,3) and (5,3).
    _dimension->SetDimLinePoints(shift(first, across, by), shift(second, across, by),
                                 shift(value, across, by));
  } else {
    // The value slides along the line.
    const double by = dx * along.GetX() + dy * along.GetY();
    // The same drop on the value handle moves the value to (7,0) and leaves the ends alone.
    _dimension->SetDimLinePoints(first, second, shift(value, along, by));
  }
}

void KovDimAgentExt::Move(const KovMathTransformation2D& moved) {
  KovIDrwDimDimLine* line = nullptr;
  KovMathPoint2D first, second, value;
  const bool hasLine = SUCCEEDED(_dimension->GetDimLine(&line)) && line &&
                       SUCCEEDED(line->GetLinePoints(first, second, value));
  if (line) line->Release();
  if (!hasLine) return;
  // The value's new place snaps, and the whole line follows it; the extension lines' origins stay
  // on what is measured.
  const KovMathPoint2D to = moved * value;
  // Starts as the unsnapped point, so a hook that does not snap leaves the correction at zero.
  KovMathPoint2D snapped = to;
  {
    kovhost::IntoLibrary into;
    SnapDimension(_dimension.Get(), snapped);
  }
  const KovMathVector2D by(snapped.GetX() - to.GetX(), snapped.GetY() - to.GetY());
  // Each end gets the drag and then the value's snap correction. If the drag is (3,4) and the
  // value at (5,0) snaps from (8,4) to (8,5), an end at (0,0) goes to (3,5), so the line keeps its
  // shape.
  auto place = [&](const KovMathPoint2D& p) {
    const KovMathPoint2D q = moved * p;
    return KovMathPoint2D(q.GetX() + by.GetX(), q.GetY() + by.GetY());
  };
  _dimension->SetDimLinePoints(place(first), place(second), snapped);
}

// ---- the host's own answers: a drawing, where plane coordinates are the model's --------------

KovRep* KovDimAgentExt::GetDimensionRep() {
  return nullptr;
}
KovCommand* KovDimAgentExt::CreateManipHandles(KovRep*, const unsigned char&) {
  return new Kov3DVisuHandle(this, "Move", 0, 0, 0, nullptr, Kov3DManipulator::TranslationInPlane);
}
KovCommand* KovDimAgentExt::CreateMoveValueHandle() {
  return new Kov3DVisuHandle(this, "DimMoveValueHandle", 0, 0, 0, nullptr,
                             Kov3DManipulator::TranslationInPlane);
}
KovCommand* KovDimAgentExt::CreateMoveDimLineHandle() {
  return new Kov3DVisuHandle(this, "DimMoveDimLineHandle", 0, 0, 0, nullptr,
                             Kov3DManipulator::TranslationInPlane);
}
KovCommand* KovDimAgentExt::CreateOverRunOrBlankingHandles(KovExtensionLineSkeleton*,
                                                           TopAndBottomHandle*) {
  // Null means that the host offers no such handle, and Keep passes over it; the other hooks below
  // that return null work the same way.
  return nullptr;
}
KovCommand* KovDimAgentExt::CreateInsertTextHandles(KovUnicodeString&) {
  return nullptr;
}
KovCommand* KovDimAgentExt::CreateAmbiguitySolvingHandles(KovExtensionLineSkeleton*) {
  return nullptr;
}
KovCommand* KovDimAgentExt::CreateMove2dPartHandle() {
  return nullptr;
}
KovCommand* KovDimAgentExt::CreateMoveLeaderHandle() {
  return nullptr;
}
KovCommand* KovDimAgentExt::CreateForeshortenedHandle() {
  return nullptr;
}
KovCommand* KovDimAgentExt::CreateSymbolHandles() {
  return nullptr;
}
KovRep* KovDimAgentExt::GiveHandleRep(const KovCommand* handle) {
  auto* visu = dynamic_cast<const Kov3DVisuHandle*>(handle);
  return visu ? visu->GetRep() : nullptr;
}
unsigned long long KovDimAgentExt::AddDimensionModificationCB() {
  // No modification callback is registered here, and the 0 keeps the teardown from removing one.
  return 0;
}
void KovDimAgentExt::RemoveDimensionModificationCB() {
  _callbackId = 0;
}
void KovDimAgentExt::GetManipulatorPositionAxis(KovCommand* handle, KovMathPoint& point) {
  auto* visu = dynamic_cast<Kov3DVisuHandle*>(handle);
  // The point stays as the caller set it when the handle has no manipulator.
  if (visu && visu->GetManipulator()) point = visu->GetManipulator()->GetPosition().GetOrigin();
}
void KovDimAgentExt::SetManipulatorPositionAxis(KovCommand* handle, const KovMathPoint& point) {
  auto* visu = dynamic_cast<Kov3DVisuHandle*>(handle);
  Kov3DManipulator* manipulator = visu ? visu->GetManipulator() : nullptr;
  if (!manipulator) return;
  // Only the origin is replaced; the three directions are carried over so that the handle keeps
  // its orientation.
  const KovMathAxis axis = manipulator->GetPosition();
  manipulator->SetPosition(KovMathAxis(point, axis.GetFirstDirection(), axis.GetSecondDirection(),
                                       axis.GetThirdDirection()));
}
KovMathPoint KovDimAgentExt::GetViewerCoord(const KovMathPoint2D& point) {
  return KovMathPoint(point.GetX(), point.GetY(), 0.0);
}
// Undoes GetViewerCoord for points in the plane; any height is dropped.
KovMathPoint2D KovDimAgentExt::GetViewCoord(const KovMathPoint& point) {
  return KovMathPoint2D(point.GetX(), point.GetY());
}
HRESULT KovDimAgentExt::GetViewerCoordinatesOnNotification(KovCommand* command,
                                                           KovNotification* notification,
                                                           KovMathPoint& point) {
  if (!command || !notification) return E_UNEXPECTED;
  auto* at = static_cast<KovMathPoint*>(
      command->SendCommandSpecificObject("KovGraphicElementIntersection", notification));
  // S_FALSE leaves the point untouched. Otherwise it is copied out, so the command's own object is
  // not held on to.
  if (!at) return S_FALSE;
  point = *at;
  return S_OK;
}
KovMathTransformation2D KovDimAgentExt::GetTransformationInView(KovCommand*, KovNotification*) {
  return KovMathTransformation2D();
}
void KovDimAgentExt::SendModify() {}
HRESULT KovDimAgentExt::ReadHandleRefSize(double& size) {
  return KovDbcSettingsToolbox::ReadHandleRefSize(_settingsLocation, size);
}
HRESULT KovDimAgentExt::ReadAutoSnapRotationValue(double& value) {
  value = 15.0;
  return S_OK;
}
HRESULT KovDimAgentExt::SnapDimension(KovIDrwDimDimension*, KovMathPoint2D&) {
  return E_FAIL;
}
KovIDbcContextSpecific_var KovDimAgentExt::GetContextSpecific() {
  return {};
}
void KovDimAgentExt::SetNewHandleRepresentation(KovCommand*, KovRep*, int) {}
void KovDimAgentExt::SetHandleTranslationDirection(KovCommand*, const KovMathVector2D&) {}
void KovDimAgentExt::SetHandleRotationPoint(KovCommand*, const KovMathPoint2D&) {}
int KovDimAgentExt::ProcessDimensionAfterInvertDimensionLineSymbol() {
  return 0;
}
HRESULT KovDimAgentExt::GetManipulatedPath(KovPathElement** path) {
  // The result is cleared although the call fails, so a caller never reads a stale pointer.
  if (path) *path = nullptr;
  return E_FAIL;
}
void KovDimAgentExt::GetPlaneTransfoPath(KovPathElement*, KovPathElement** result) {
  if (result) *result = nullptr;
}
