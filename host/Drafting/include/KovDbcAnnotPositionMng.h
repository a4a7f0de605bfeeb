// The drafting base's position manager of annotations with leaders. A command gives it the path
// of the annotation (with the position infos beside the annotation's element), then, on each
// move, the associative infos of the mouse; Run places the annotation and keeps a result that
// says whether it snapped onto a reference line. Every operation is journaled and scriptable
// ("KovDbcAnnotPositionMng::Run" ...); a scripted GetResult hands out the object it names.
#pragma once

#include <vector>

#include "KovBaseUnknown.h"
#include "KovHostExport.h"
#include "KovHostInterface.h"
#include "KovMathLine2D.h"
#include "KovMathPoint2D.h"
#include "KovMetaClass.h"
#include "KovPathElement.h"
#include "KovVar.h"

// Flags 1 (the leader ends may move by a delta), 4 (snap on a reference allowed), 8 (the body
// may change its orientation), carried beside the annotation in its path.
class KOVHOST_API KovDbcAnnotWithLeadersPositionInfos : public virtual KovBaseUnknown {
  KOV_DECLARE_CLASS(KovDbcAnnotWithLeadersPositionInfos)
 public:
  KovDbcAnnotWithLeadersPositionInfos(unsigned int flags, int reserved);
  unsigned int GetFlags() const { return _flags; }
  std::string Describe() const override;

 private:
  unsigned int _flags;
};

// What the mouse tells the manager on one move: the point (in the annotation's plane), the
// modifier keys, the projecting mode and the line of a snap still forced from an earlier move.
class KOVHOST_API KovDbcAssocInfosAnnotWithLeaders : public virtual KovBaseUnknown {
  KOV_DECLARE_CLASS(KovDbcAssocInfosAnnotWithLeaders)
 public:
  KovDbcAssocInfosAnnotWithLeaders(const KovMathPoint2D& point, int modifier,
                                   KovBaseUnknown* reference, int projectingMode,
                                   const KovMathLine2D* snapLine, KovBaseUnknown* element,
                                   int count, int option);
  const KovMathPoint2D& GetPoint() const { return _point; }
  int GetModifier() const { return _modifier; }
  int GetProjectingMode() const { return _projectingMode; }
  // The forced snap line passed in, or null.
  const KovMathLine2D* GetSnapLine() const { return _hasSnapLine ? &_snapLine : nullptr; }
  std::string Describe() const override;

 private:
  KovMathPoint2D _point;
  int _modifier;
  int _projectingMode;
  bool _hasSnapLine;
  KovMathLine2D _snapLine;
};

// One snap found by a positioning: its mode (2: an orientation snap) and the reference line.
class KOVHOST_API KovDbcAnnotPositionLeaderInfos : public virtual KovBaseUnknown {
  KOV_DECLARE_CLASS(KovDbcAnnotPositionLeaderInfos)
 public:
  KovDbcAnnotPositionLeaderInfos(int mode, const KovMathLine2D& line);
  int GetMode() const { return _mode; }
  const KovMathLine2D& GetSnapLine() const { return _line; }
  std::string Describe() const override;

 private:
  int _mode;
  KovMathLine2D _line;
};

using KovDbcAnnotPositionLeaderInfosList = std::vector<KovVar<KovDbcAnnotPositionLeaderInfos>>;
// What `journal` prints of the snaps: the list of them.
KOVHOST_API std::string KovDescribeValue(const KovDbcAnnotPositionLeaderInfosList& infos);

// The result of a positioning; the manager's results of annotations with leaders are
// KovDbcAnnotPositionLeaderResult.
class KOVHOST_API KovDbcAnnotPositionResult : public virtual KovBaseUnknown {
  KOV_DECLARE_CLASS(KovDbcAnnotPositionResult)
};

#define KovDbcAnnotPositionLeaderResult_METHODS(X, C) \
  X(C, CONST, bool, IsSnapForced, ())                 \
  X(C, CONST, KovDbcAnnotPositionLeaderInfosList, GetSnapInfos, ())

class KOVHOST_API KovDbcAnnotPositionLeaderResult : public KovDbcAnnotPositionResult {
  KOV_DECLARE_CLASS(KovDbcAnnotPositionLeaderResult)
 public:
  KOV_HOST_METHODS(KovDbcAnnotPositionLeaderResult)
  KovDbcAnnotPositionLeaderResult() = default;
  KovDbcAnnotPositionLeaderResult(bool forced, KovDbcAnnotPositionLeaderInfosList infos)
      : _forced(forced), _infos(std::move(infos)) {}

 private:
  bool _forced = false;
  KovDbcAnnotPositionLeaderInfosList _infos;
};

// AddReferenceElement gives the path of the annotation to place (the manager keeps a copy);
// AddAssociativeInfos the infos of the next Run (one reference held until the next call). Run
// answers 0 on success: without a script it puts the annotation's 2D representation at the mouse
// point of the infos and keeps an unforced result without snaps; it fails (1) without a
// reference element or infos. GetResult answers the result of the last Run (or the one a script
// names), with a reference the caller releases; null before any. ResetToDefaultValue forgets the
// infos and the result; 0 on success.
#define KovDbcAnnotPositionMng_METHODS(X, C)                    \
  X(C, PLAIN, HRESULT, AddReferenceElement, (KovPathElement*))  \
  X(C, PLAIN, HRESULT, AddAssociativeInfos, (KovBaseUnknown*))  \
  X(C, PLAIN, int, Run, ())                                     \
  X(C, BODY_ANSWERS, KovDbcAnnotPositionResult*, GetResult, ()) \
  X(C, PLAIN, int, ResetToDefaultValue, ())

class KOVHOST_API KovDbcAnnotPositionMng {
 public:
  KOV_HOST_METHODS(KovDbcAnnotPositionMng)
  KovDbcAnnotPositionMng();
  virtual ~KovDbcAnnotPositionMng();
  KovDbcAnnotPositionMng(const KovDbcAnnotPositionMng&) = delete;
  KovDbcAnnotPositionMng& operator=(const KovDbcAnnotPositionMng&) = delete;

  // For tests.
  KovPathElement* GetReferenceElement() const { return _reference.Get(); }
  KovBaseUnknown* GetAssociativeInfos() const { return _infos.Get(); }

 private:
  KovVar<KovPathElement> _reference;
  KovBaseUnknown_var _infos;
  KovVar<KovDbcAnnotPositionResult> _result;
};
