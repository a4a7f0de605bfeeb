// The tolerancing product's geometry pick agent. It sees the part's geometry (faces, edges,
// axes, threads, sketch lines, axis systems); a candidate path gets a toleranced surface (TTRS)
// made for its picked element as its leaf, so that the agent's value is "the picked geometry
// and a TTRS for it". The creation mode (16, +8, +64) is recorded; the TTRS factory's options
// are the host's. The selection kind is the one it was created with (16: the part's geometry);
// the kind 88 lets it see features (bodies, geometrical sets) and product occurrences too.
#pragma once

#include "KovFeatureAgent.h"
#include "KovHostInterface.h"
#include "KovListValKovString.h"

class KovTPSTTRSAgent;

// CreateTTRSAgent makes an agent; `agent` is null when it cannot be made (scripted).
// ObtainOrderedTypeList: the element types it sees, in the order a pick prefers them.
#define KovTPSTTRSAgent_STATICS(X, C)                             \
  X(C, HRESULT, CreateTTRSAgent, (KovTPSTTRSAgent*&, int, void*)) \
  X(C, HRESULT, ObtainOrderedTypeList, (KovListValKovString&))
// AddElementTypeList: the agent then sees the elements of these types instead of the part's
// geometry at large. GetElementFromPath(path, mode, father) answers, with a reference, the
// geometry element a path stands for: its leaf when the agent sees it, else the given father of
// the leaf when the agent sees that; null otherwise (the mode is recorded, never read).
// SetSelectionKind: the kind of what the agent sees from now on (16 or 88; other values as 16).
#define KovTPSTTRSAgent_METHODS(X, C)                                                       \
  X(C, PLAIN, void, SetCreationMode, (int))                                                 \
  X(C, PLAIN, void, SetSelectionKind, (int))                                                \
  X(C, PLAIN, HRESULT, AddElementTypeList, (const KovListValKovString&))                    \
  X(C, PLAIN, KovBaseUnknown*, GetElementFromPath, (KovPathElement*, int, KovBaseUnknown*)) \
  X(C, PLAIN, KovPathElement*, GetOriginalPath, ())

class KOVHOST_API KovTPSTTRSAgent : public KovFeatureAgent {
  KOV_DECLARE_CLASS(KovTPSTTRSAgent)
 public:
  KOV_HOST_STATICS(KovTPSTTRSAgent)
  KOV_HOST_METHODS(KovTPSTTRSAgent)

  explicit KovTPSTTRSAgent(int type = 0);
  ~KovTPSTTRSAgent() override;
  int GetCreationMode() const { return _creationMode; }
  int GetSelectionKind() const { return _type; }
  // The path last picked (before the TTRS was added), or null.
  KovPathElement* GetTheOldPath() const { return _oldPath.Get(); }

  void SetCandidate(KovPathElement* path) override;
  void SetCandidates(const std::vector<KovPathElement_var>& paths) override;

 private:
  // `first` marks the path the designer picked (the one GetTheOldPath answers).
  KovPathElement_var WithTTRS(KovPathElement* path, bool first = true);
  int _type;
  int _creationMode = 0;
  KovPathElement_var _oldPath;
};
