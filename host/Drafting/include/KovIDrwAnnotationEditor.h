// The edition side of a 2D annotation: whether one more leader may be added to it (from a leader
// of its own when the leader menu asks, or from nothing). The drafting annotations answer it
// themselves (DraftingAnnotation); another object answers 1.
#pragma once

#include "KovHostInterface.h"

#define KovIDrwAnnotationEditor_OPS(X) X(unsigned char, CanAddLeader, (KovBaseUnknown*, int), 1)
KOV_HOST_INTERFACE(KovIDrwAnnotationEditor, KovBaseUnknown)
