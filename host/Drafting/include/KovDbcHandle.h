// The drafting manipulators of the host's annotation agents: a visualisation handle with an
// identifier and a position in the annotation plane (the designer's drags move that position),
// and the leader handle, which also knows its leader and which of its points it grabs (1: the
// end).
#pragma once

#include "Kov3DVisuHandle.h"
#include "KovIDrwLeader.h"
#include "KovMathPoint2D.h"

class KOVHOST_API KovDbcHandle : public Kov3DVisuHandle {
  KOV_DECLARE_CLASS(KovDbcHandle)
 public:
  KovDbcHandle(KovCommand* father, const KovString& name, int identifier);
  ~KovDbcHandle() override;
  int GetIdentifier() const { return _id; }
  KovMathPoint2D GetPosition() const { return _position; }
  void SetPosition2D(const KovMathPoint2D& position) { _position = position; }

 private:
  int _id;
  KovMathPoint2D _position;
};

class KOVHOST_API KovDbcHandleLeader : public KovDbcHandle {
  KOV_DECLARE_CLASS(KovDbcHandleLeader)
 public:
  KovDbcHandleLeader(KovCommand* father, const KovString& name, int identifier,
                     KovBaseUnknown* leader, int indexInfo);
  KovIDrwLeader_var GetLeader() const { return _leader; }
  int GetLeaderIndexInfo() const { return _indexInfo; }

 private:
  KovIDrwLeader_var _leader;
  int _indexInfo;
};
