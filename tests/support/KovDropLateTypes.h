// The late types of the text-file drop extension, in their registered order, its own first.
// The tests restate them here, apart from the library's own list, so that a change to either
// shows; the registration and the extension's tests both read this one list.
#pragma once

namespace kovtest {

inline constexpr const char* kDropLateTypes[] = {
    "KovTPSBasicDim",
    "KovTPSCoordDim",
    "KovTPSDatum",
    "KovTPSDimension",
    "KovTPSFlagNote",
    "KovTPSNoa",
    "KovTPSNonSemanticDatum",
    "KovTPSNonSemanticDimension",
    "KovTPSNonSemanticGDT",
    "KovTPSNonSemanticTarget",
    "KovTPSReferenceFrame",
    "KovTPSRestrictedArea",
    "KovTPSRoughness",
    "KovTPSTarget",
    "KovTPSText",
    "KovTPSToleranceWithDRF",
    "KovTPSToleranceWithoutDRF",
    "KovTPSWeld",
    "KovTPSCapture",
    "TPSCircle",
    "TPSLine",
    "TPSPlane",
    "TPSPoint",
    "TPSCGCurve",
    "TPSCGCylinder",
    "TPSCGLine",
    "TPSCGPlane",
    "TPSCGPoint",
    "TPSCGThread",
    "TPSCircleExplicit",
    "TPSCurve",
    "TPSCylinder",
    "TPSLineExplicit",
    "TPSPlaneExplicit",
    "TPSPointExplicit",
    "TPSThread",
    "KovTPSSet",
    "KovTPSView",
};

}  // namespace kovtest
