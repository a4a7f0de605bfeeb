// Leader positioning of the drafting base: the position manager with its infos and results, the
// snap preview, and grid snapping of 2D points.
#include <cmath>

#include "KovDbcAnnotPositionMng.h"
#include "KovDbcSnapToolbox.h"
#include "KovDescribeMath.h"
#include "KovHostInterface.h"
#include "KovHoxLeaderSnapPreview.h"
#include "KovIDrwAnnotation.h"
#include "KovITPSView.h"
#include "KovIndicationAgent.h"
#include "KovModelKeys.h"
#include "KovModelObject.h"
#include "KovSettingRepository.h"

// Places an annotation from the infos of a move or pick, and rounds 2D points to a grid. A caller
// gives the manager a reference path and an infos object, calls Host_Run, then takes the outcome
// from Host_GetResult. Host_ResetToDefaultValue drops the infos and the result but keeps the
// reference, so the next run needs new infos only. The snap preview just stores its flag and
// infos, while the grid toolbox works on its own from the settings and the view.
KOV_IMPLEMENT_CLASS(KovDbcLeaderSnapPreview, KovBaseUnknown)
KOV_IMPLEMENT_CLASS(KovHoxLeaderSnapPreview, KovDbcLeaderSnapPreview)
KOV_IMPLEMENT_CLASS(KovDbcAnnotWithLeadersPositionInfos, KovBaseUnknown)
KOV_IMPLEMENT_CLASS(KovDbcAssocInfosAnnotWithLeaders, KovBaseUnknown)
KOV_IMPLEMENT_CLASS(KovDbcAnnotPositionLeaderInfos, KovBaseUnknown)
KOV_IMPLEMENT_CLASS(KovDbcAnnotPositionResult, KovBaseUnknown)
KOV_IMPLEMENT_CLASS(KovDbcAnnotPositionLeaderResult, KovDbcAnnotPositionResult)
KOV_HOST_METHODS_DEFINE(KovDbcAnnotPositionLeaderResult)
KOV_HOST_METHODS_DEFINE(KovDbcAnnotPositionMng)
KOV_HOST_METHODS_DEFINE(KovDbcLeaderSnapPreview)
KOV_HOST_STATICS_DEFINE(KovDbcSnapToolbox)

// ---- infos and results ------------------------------------------------------------------------

KovDbcAnnotWithLeadersPositionInfos::KovDbcAnnotWithLeadersPositionInfos(unsigned int flags, int)
    : _flags(flags) {}

std::string KovDbcAnnotWithLeadersPositionInfos::Describe() const {
  return "KovDbcAnnotWithLeadersPositionInfos{flags=" + std::to_string(_flags) + "}";
}

KovDbcAssocInfosAnnotWithLeaders::KovDbcAssocInfosAnnotWithLeaders(const KovMathPoint2D& point,
                                                                   int modifier, KovBaseUnknown*,
                                                                   int projectingMode,
                                                                   const KovMathLine2D* snapLine,
                                                                   KovBaseUnknown*, int, int)
    : _point(point),
      _modifier(modifier),
      _projectingMode(projectingMode),
      _hasSnapLine(snapLine != nullptr) {
  // The line is copied, so the caller's may go away afterwards. Whether there was one is kept in
  // _hasSnapLine, which lets Describe print "null" instead of a line nobody gave.
  if (snapLine) _snapLine = *snapLine;
}

std::string KovDbcAssocInfosAnnotWithLeaders::Describe() const {
  std::string out = "KovDbcAssocInfosAnnotWithLeaders{point=" + KovDescribeValue(_point) +
                    " modifier=" + std::to_string(_modifier) +
                    " projecting=" + std::to_string(_projectingMode);
  out += " snapLine=" + (_hasSnapLine ? KovDescribeValue(_snapLine) : std::string("null")) + "}";
  return out;
}

KovDbcAnnotPositionLeaderInfos::KovDbcAnnotPositionLeaderInfos(int mode, const KovMathLine2D& line)
    : _mode(mode), _line(line) {}

std::string KovDbcAnnotPositionLeaderInfos::Describe() const {
  return "KovDbcAnnotPositionLeaderInfos{mode=" + std::to_string(_mode) +
         " line=" + KovDescribeValue(_line) + "}";
}

std::string KovDescribeValue(const KovDbcAnnotPositionLeaderInfosList& infos) {
  std::string out = "(";
  // The separator goes before each entry but the first, so an empty list gives "()".
  for (std::size_t i = 0; i < infos.size(); ++i)
    out += (i ? ", " : "") + kovhost::DescribeArg(infos[i]);
  return out + ")";
}

bool KovDbcAnnotPositionLeaderResult::Host_IsSnapForced() const {
  return _forced;
}

KovDbcAnnotPositionLeaderInfosList KovDbcAnnotPositionLeaderResult::Host_GetSnapInfos() const {
  return _infos;
}

// ---- the manager --------------------------------------------------------------------------------

KovDbcAnnotPositionMng::KovDbcAnnotPositionMng() = default;
KovDbcAnnotPositionMng::~KovDbcAnnotPositionMng() = default;

HRESULT KovDbcAnnotPositionMng::Host_AddReferenceElement(KovPathElement* path) {
  if (!path) return E_INVALIDARG;
  // The manager keeps a path object of its own, apart from the caller's. Attach takes over the
  // reference the new object starts with, and a second call replaces the earlier path instead of
  // adding to it.
  KovPathElement* copy = new KovPathElement(*path);
  if (!copy) return E_OUTOFMEMORY;
  _reference.Attach(copy);
  return S_OK;
}

HRESULT KovDbcAnnotPositionMng::Host_AddAssociativeInfos(KovBaseUnknown* infos) {
  if (!infos) return E_INVALIDARG;
  _infos = infos;
  return S_OK;
}

int KovDbcAnnotPositionMng::Host_Run() {
  // The return is 0 when a result is ready and 1 otherwise. Both inputs are needed, so after
  // Host_ResetToDefaultValue a run is refused until infos are added again.
  if (!_reference || !_infos) return 1;
  // The mouse of a move places the annotation; a pick's infos (a hot point ...) leave it where it
  // is.
  if (auto* mouse = dynamic_cast<KovDbcAssocInfosAnnotWithLeaders*>(_infos.Get())) {
    KovIDrwAnnotation_var annotation;
    // Walks from the leaf towards the root and stops at the nearest annotation, so a path that
    // ends on a part of an annotation still moves the annotation that holds it.
    for (int i = _reference->GetSize() - 1; i >= 0 && !annotation; --i)
      annotation = KovIDrwAnnotation_var((*_reference)[i]);
    // Leaves before a new result is made; a result from an earlier run stays in place.
    if (!annotation) return 1;
    annotation->SetPosition(mouse->GetPoint().GetX(), mouse->GetPoint().GetY());
  }
  auto* result = new KovDbcAnnotPositionLeaderResult();
  if (!result) return 1;
  _result.Attach(result);
  return 0;
}

KovDbcAnnotPositionResult* KovDbcAnnotPositionMng::Host_GetResult() {
  // A scripted result is handed out as the manager's own is: with a reference for the caller.
  KovDbcAnnotPositionResult* result = kovhost::ScriptedOr(_result.Get());
  // This reference is the caller's to release; the manager's own lasts until a reset or the next
  // successful run.
  if (result) result->AddRef();
  return result;
}

int KovDbcAnnotPositionMng::Host_ResetToDefaultValue() {
  _infos = nullptr;
  _result = nullptr;
  return 0;
}

// ---- the snap preview --------------------------------------------------------------------------

KovDbcLeaderSnapPreview::KovDbcLeaderSnapPreview(KovPathElement* path,
                                                 const KovMathTransformation& placement)
    : _placement(placement), _path(path) {}

void KovDbcLeaderSnapPreview::Host_SetSnapFlag(bool on) {
  _snap = on;
}

void KovDbcLeaderSnapPreview::Host_SetSnapInfos(const KovDbcAnnotPositionLeaderInfosList& infos) {
  _infos = infos;
}

// ---- grid snapping ------------------------------------------------------------------------------

namespace {
constexpr const char* kGridSettings = "KovDbcGridSettings";
constexpr double kDefaultGridStep = 10.0;

// Rounds to the nearest multiple of the step, halves going away from zero: with a step of 10, 14
// gives 10, 15 gives 20 and -15 gives -20. The step must not be zero, which GridStep ensures.
double Snapped(double value, double step) {
  return std::round(value / step) * step;
}
}  // namespace

// Three sources in rising priority: the default of 10, the repository's setting, then the view's
// own property. A value that is not positive and finite is passed over, so the step that comes
// back can be divided by. With a setting of 5 and a view step of 2 the result is 2; without a path
// it is 5.
double KovDbcSnapToolbox::GridStep(KovPathElement* path) {
  double step = kDefaultGridStep;
  if (KovSettingRepository* settings = KovSettingRepository::GetRepository(kGridSettings)) {
    // Read into a separate variable, so a failed or unusable read leaves the default standing.
    double configured = 0.0;
    if (settings->ReadSetting("GridStep", &configured, 1) == 1 && configured > 0.0 &&
        std::isfinite(configured))
      step = configured;
  }
  if (!path) return step;
  KovBaseUnknown_var view;
  // Attach takes over the reference Search returns. If the path holds no view, the cast below
  // gives null and the step found so far stands.
  view.Attach(path->Search(IID_KovITPSView));
  if (auto* object = dynamic_cast<kovhost::ModelObject*>(view.Get())) {
    const double* value = object->Find<double>(kovhost::keys::GridStep);
    if (value && *value > 0.0 && std::isfinite(*value)) step = *value;
  }
  return step;
}

HRESULT KovDbcSnapToolbox::Host_SnapOnGridIfNeeded(KovMathPoint2D& point, int mode, int,
                                                   KovPathElement* path) {
  // Snapping is on unless the setting turns it off; without a repository or a stored value the 1
  // stays.
  int snap = 1;
  if (KovSettingRepository* settings = KovSettingRepository::GetRepository(kGridSettings))
    settings->ReadSetting("GridSnap", &snap, 1);
  // Holding Shift suspends snapping for the moment. S_FALSE means the point was left alone, but it
  // passes SUCCEEDED, so a caller who needs to know must compare with S_OK.
  if (!snap || (KovIndicationAgent::GetKeyboardModifier() & KovIndicationAgent::ShiftModifier))
    return S_FALSE;
  if ((mode & 3) == 0) return S_FALSE;
  const double step = GridStep(path);
  double u = point.GetX();
  double v = point.GetY();
  // Bit 1 of the mode snaps the first coordinate and bit 2 the second. With a step of 10 the point
  // (14, 27) becomes (10, 27) for mode 1, (14, 30) for mode 2 and (10, 30) for mode 3.
  if (mode & 1) u = Snapped(u, step);
  if (mode & 2) v = Snapped(v, step);
  point = KovMathPoint2D(u, v);
  return S_OK;
}

// Snaps whatever the GridSnap setting and the Shift key say, unlike Host_SnapOnGridIfNeeded. A
// mode with neither bit set is an error here, not a quiet S_FALSE.
HRESULT KovDbcSnapToolbox::Host_SnapOnGrid(int mode, KovMathPoint2D& point, KovPathElement* path) {
  if ((mode & 3) == 0) return E_INVALIDARG;
  const double step = GridStep(path);
  point = KovMathPoint2D((mode & 1) ? Snapped(point.GetX(), step) : point.GetX(),
                         (mode & 2) ? Snapped(point.GetY(), step) : point.GetY());
  return S_OK;
}
