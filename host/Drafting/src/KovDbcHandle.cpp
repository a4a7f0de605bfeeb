// The host's drafting manipulators.
#include "KovDbcHandle.h"

// Builds the drafting handles on the 3D visual handle: the base fixes the manipulation to
// translation in a plane and keeps an identifier, and the leader handle adds the leader and index
// it was made with.
KOV_IMPLEMENT_CLASS(KovDbcHandle, Kov3DVisuHandle)
KOV_IMPLEMENT_CLASS(KovDbcHandleLeader, KovDbcHandle)

KovDbcHandle::KovDbcHandle(KovCommand* father, const KovString& name, int identifier)
    : Kov3DVisuHandle(father, name, 0, 1, 0, nullptr, Kov3DManipulator::TranslationInPlane),
      _id(identifier) {}

KovDbcHandle::~KovDbcHandle() = default;

KovDbcHandleLeader::KovDbcHandleLeader(KovCommand* father, const KovString& name, int identifier,
                                       KovBaseUnknown* leader, int indexInfo)
    : KovDbcHandle(father, name, identifier), _leader(leader), _indexInfo(indexInfo) {}
