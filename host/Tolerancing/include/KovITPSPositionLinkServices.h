// Associative positions, orientation links, groups and masters (numbered component 28).
// CreateLinkToReference takes (annotation, 2D anchor or none, mode, 2D reference, 3D reference,
// leader or none, count, true); ApplyPositionOffset moves an annotation by a 2D offset kept with
// its position link. CreateAssociativePosition takes (annotation, projecting mode, reference kind,
// 0, 2D reference or none, 3D reference or none, link kind in and out (1 position, 0 orientation),
// a second flag in and out, true); made to another annotation (the 2D reference), a position link
// records "positioned-on" and groups both (KovAnnotationGroups.h), an orientation link records
// "oriented-on". AttachToAnnotation tells the pair of 2D annotations just linked (picked, new);
// SetProjectingMode sets an annotation's projecting mode. Of a group's member list GetGroupLinks
// answers the members positioned on another member, in the list's order (a new list);
// SetGroupMaster records a group's master; InsertInGroup (first member, annotation, flag in and
// out, following member or none, 0) puts the annotation just before the following member, or
// just after the first without one; UpdateGroupList has the host bring a list's members up to
// date. GetLinkedAnnotations appends what is linked to the annotation's 2D representation: its
// leaders, in order.
#pragma once

#include "KovHostInterface.h"
#include "KovListValKovBaseUnknown_var.h"
#include "KovMathPoint2D.h"
class KovITPS;
class KovITPSList;
class KovIDrwMarkupable;
class KovITPSMarkupableContext;
class KovIUnknownList;

#define KovITPSPositionLinkServices_OPS(X)                                               \
  X(HRESULT, CreateAssociativePosition,                                                  \
    (KovITPS*, int, int, int, KovIDrwMarkupable*, KovITPSMarkupableContext*, int&, int&, \
     unsigned char))                                                                     \
  X(HRESULT, CreateLinkToReference,                                                      \
    (KovITPS*, KovMathPoint2D*, int, KovIDrwMarkupable*, KovITPSMarkupableContext*,      \
     KovBaseUnknown*, int, unsigned char))                                               \
  X(HRESULT, ApplyPositionOffset, (KovITPS*, KovMathPoint2D*))                           \
  X(HRESULT, SetMaster, (KovITPS*))                                                      \
  X(HRESULT, AttachToAnnotation, (KovBaseUnknown*, KovBaseUnknown*))                     \
  X(HRESULT, SetProjectingMode, (KovITPS*, int))                                         \
  X(HRESULT, GetGroupLinks, (KovITPSList*, KovITPSList**))                               \
  X(HRESULT, SetGroupMaster, (KovITPS*, KovITPS*))                                       \
  X(HRESULT, InsertInGroup, (KovITPS*, KovITPS*, int&, KovITPS*, int))                   \
  X(HRESULT, UpdateGroupList, (KovITPSList*))                                            \
  X(HRESULT, GetLinkedAnnotations, (KovITPS*, KovListValKovBaseUnknown_var&))
KOV_HOST_INTERFACE(KovITPSPositionLinkServices, KovBaseUnknown)
