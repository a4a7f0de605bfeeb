// Annotation groups of the model: each a "group" child of its annotation set naming its members in
// order ("members", joined by ","), with the master it was given ("master"). Every change is a
// recorded model change.
#pragma once

#include <string>
#include <vector>

#include "KovHostExport.h"

namespace kovhost {

class Annotation;
class ModelObject;

// The group an annotation is a member of, or null.
KOVHOST_API ModelObject* GroupOf(const Annotation* annotation);
// The members of a group, in order (the names no annotation of the set answers are left out).
KOVHOST_API std::vector<Annotation*> GroupMembers(const ModelObject* group);
// A position link of `joining` to `reference` groups both: `joining` goes at the end of the
// reference's group, or both make a new group ("Group.<n>") when neither is in one. An annotation
// already in a group stays where it is.
KOVHOST_API void JoinGroup(Annotation* reference, Annotation* joining);
// JoinGroup for many at once, the membership written once: those already in a group stay there.
KOVHOST_API void JoinGroupAll(Annotation* reference, const std::vector<Annotation*>& joining);
// Makes a group of the annotations in order (fixtures and tests): null when one is missing.
KOVHOST_API ModelObject* MakeGroup(const std::vector<Annotation*>& members);
// Puts `member` just before `following` in its group (at the end without one).
KOVHOST_API void MoveInGroup(Annotation* member, Annotation* following);

}  // namespace kovhost
