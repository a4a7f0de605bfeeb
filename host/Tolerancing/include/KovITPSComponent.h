// What an annotation is as a component of a set or a capture (the items of their lists); the
// kinds of annotation the creation commands tell apart. The kinds the set makes as non-semantic
// annotations (datums, datum targets, geometrical tolerances) and roughness symbols carry the
// host's class identifiers, which are also their kind identifiers (KovITPSSemanticStatus).
#pragma once

#include "KovHostInterface.h"

#define KovITPSComponent_OPS(X)
KOV_HOST_INTERFACE(KovITPSComponent, KovBaseUnknown)

#define KovITPSRoughness_OPS(X)
KOV_HOST_INTERFACE_IID(KovITPSRoughness, KovBaseUnknown,
                       KOV_IID(0x75A60F9A, 0x4006, 0x11D3, 0xA9, 0x2C, 0x00, 0x60, 0x94, 0xB9, 0x9C,
                               0x4B))

#define KovITPSText_OPS(X)
// Its identifier is the kind identifier of the annotations that answer it.
KOV_HOST_INTERFACE_IID(KovITPSText, KovBaseUnknown, kovhost::IIDFromName("KovTPSText"))

// A text that labels a view (a view text): shown with the view, never edited as a note is.
#define KovITPSTextVisu_OPS(X)
KOV_HOST_INTERFACE(KovITPSTextVisu, KovBaseUnknown)

// A weld symbol, answered by the weld kind only.
#define KovITPSWeld_OPS(X)
KOV_HOST_INTERFACE(KovITPSWeld, KovBaseUnknown)

// An annotation rebuilt from what it shows after it was moved (KovITPSAnnotationGenerator).
#define KovITPSRegenerable_OPS(X)
KOV_HOST_INTERFACE(KovITPSRegenerable, KovBaseUnknown)

#define KovITPSNonSemanticDatum_OPS(X)
KOV_HOST_INTERFACE_IID(KovITPSNonSemanticDatum, KovBaseUnknown,
                       KOV_IID(0x7CECB0FC, 0xA0ED, 0x11D3, 0xA9, 0x4E, 0x00, 0x60, 0x94, 0xB9, 0x9C,
                               0x4B))

#define KovITPSNonSemanticTarget_OPS(X)
KOV_HOST_INTERFACE_IID(KovITPSNonSemanticTarget, KovBaseUnknown,
                       KOV_IID(0xA78A75CB, 0x3C88, 0x11D4, 0x94, 0xB1, 0x00, 0x04, 0xAC, 0x96, 0x12,
                               0x9F))

#define KovITPSNonSemanticGDT_OPS(X)
KOV_HOST_INTERFACE_IID(KovITPSNonSemanticGDT, KovBaseUnknown,
                       KOV_IID(0x75A60F80, 0x4006, 0x11D3, 0xA9, 0x2C, 0x00, 0x60, 0x94, 0xB9, 0x9C,
                               0x4B))
