// Path-element agents: valued by a pick of an object of one of their types. A path reaches the
// agent when one of its elements is of an accepted type (an interface of that name, a class or
// base class of that name, or that late type); the agent's value is then the whole path.
#pragma once

#include <string>
#include <vector>

#include "KovDialogAgent.h"
#include "KovMathPoint.h"
#include "KovSO.h"

// GetValue answers the picked path (the agent keeps it), or null; GetElementValue the element of
// the value that is of an accepted type (nearest the leaf), else the leaf. GetListOfValues answers
// every value, first the one GetValue answers (the agent keeps the set); values removed from the
// set it handed out are no longer the agent's at the next call. SetValue replaces the value (a
// filter may do this to hand on another path). SetNoSelectionCursor sets the cursor shown while
// the mouse is over a refused object.
#define KovPathElementAgent_METHODS(X, C)           \
  X(C, PLAIN, void, AddElementType, (const char*))  \
  X(C, PLAIN, void, AddElementType, (const IID&))   \
  X(C, CONST, KovPathElement*, GetValue, ())        \
  X(C, CONST, KovBaseUnknown*, GetElementValue, ()) \
  X(C, PLAIN, KovSO*, GetListOfValues, ())          \
  X(C, PLAIN, void, SetValue, (KovPathElement*))    \
  X(C, VIRTUAL, void, ResetValue, ())               \
  X(C, PLAIN, void, SetNoSelectionCursor, (void*))  \
  X(C, PLAIN, void, ResetNoSelectionCursor, ())

class KOVHOST_API KovPathElementAgent : public KovAcquisitionAgent {
  KOV_DECLARE_CLASS(KovPathElementAgent)
 public:
  KOV_HOST_METHODS(KovPathElementAgent)
  explicit KovPathElementAgent(const KovString& name, const KovString& typeName = "",
                               KovDlgEngBehavior behaviour = 0);
  ~KovPathElementAgent() override;

  const std::vector<std::string>& GetElementTypes() const { return _types; }
  void* GetNoSelectionCursor() const { return _cursor; }

  // ---- for the engine ---------------------------------------------------------------------
  // True when one of the path's first `pickable` elements (see kovhost::PickableLength) is of an
  // accepted type.
  virtual bool Sees(const KovPathElement* path, int pickable) const;
  kovhost::AgentValue SaveValue() const override;
  void RestoreValue(const kovhost::AgentValue& value) override;
  // Holds a candidate path (value and list) while filters judge it.
  virtual void SetCandidate(KovPathElement* path);
  virtual void SetCandidates(const std::vector<KovPathElement_var>& paths);

 protected:
  // Replaces the accepted types.
  void SetElementTypes(std::vector<std::string> types) { _types = std::move(types); }

 private:
  std::vector<std::string> _types;
  KovPathElement_var _value;
  std::vector<KovPathElement_var> _list;
  KovVar<KovSO> _listSO;
  std::vector<KovPathElement_var> _handedOut;
  void* _cursor = nullptr;
};

namespace kovhost {
// How many elements of a path, from the root, a pick can reach: all of them, unless a
// representation on the way is loaded for visualisation only, which ends the pickable part. The
// engine takes it once per designer action, before any filter runs (a filter may switch the load
// mode: that does not make the geometry under the click pickable by the same click).
KOVHOST_API int PickableLength(const KovPathElement* path);

// What the designer's current pick carries besides its path: the 3D point where it hit the
// picked object, and the drafting base's associativity information of the pick (a hot point, a
// dimension's information), or none. The designer driver sets it for the length of one pick; the
// drafting base's agents put them into what they take (Kov2DBasePathElementAgent).
struct KOVHOST_API PickDetails {
  bool hasPoint = false;
  KovMathPoint point;
  KovBaseUnknown_var associativity;
};
KOVHOST_API const PickDetails& CurrentPickDetails();
KOVHOST_API void SetCurrentPickDetails(const PickDetails& details);
// The details of the designer's latest pick, kept until the next one (or the instance's end):
// what the drafting base answers of the pick once the engine has evaluated it.
KOVHOST_API const PickDetails& LatestPickDetails();
KOVHOST_API void SetLatestPickDetails(const PickDetails& details);
}  // namespace kovhost
