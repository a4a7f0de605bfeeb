// A 2D dimension: its type (0 linear; 5 to 8 the host's special types), the point its value text
// follows, its dimension line (three points: the two ends and the value's place) and its
// extension lines (the origins of the two). The dimension line of a linear dimension answers
// KovIDrwDimDimensionLineLinear. GetDimLine and GetExtLines hand out an object with one reference
// for the caller; E_FAIL and null when the dimension has no such line. GetDimType answers the
// dimension's kind as the tolerancing product makes them (3 for one between constructed
// geometries). SetDimLinePoints moves the dimension line (its ends and the value's place), the
// extension lines' origins staying; E_FAIL for a dimension without a line. GetOverRun and
// SetOverRun read and set how far extension line 0 or 1 runs on beyond the dimension line (not
// below 0); E_FAIL without extension lines or for another number.
//
// The parts a dimension may have beside its lines, each E_FAIL when it has none of it:
// GetPartPoint and SetPartPoint read and move a part's point (0 the end of the leader that
// carries the value of a diameter or radius, drafting types 5 to 8, which is the dimension's
// position point; 1 its 2D part; 2 where its line is foreshortened). GetSymbolCount answers how
// many symbols it carries (0 and S_OK for none); GetInsertedText the text inserted before (0) or
// after (1) its value. GetExtLineForm answers the form of extension line 0 or 1 (1 straight,
// else oblique); GetBlanking and SetBlanking how far it stops short of its origin (not below 0).
// GetAmbiguity answers whether the side of its symbols is ambiguous (1) or not (0);
// InvertDimLineSymbols turns the symbols of its dimension line over. GetValue hands out its value
// (one reference for the caller; KovIDrwDimValue.h), E_FAIL and null without a 2D dimension.
#pragma once

#include "KovHostInterface.h"
#include "KovMathPoint2D.h"
#include "KovUnicodeString.h"

class KovIDrwDimDimLine;
class KovIDrwDimValue;
class KovIDrwDimExtensionLines;

#define KovIDrwDimDimension_OPS(X)                                                 \
  X(HRESULT, GetDimensionType, (int&))                                             \
  X(HRESULT, SetPositionPoint, (const KovMathPoint2D&, int))                       \
  X(HRESULT, GetDimLine, (KovIDrwDimDimLine**), E_FAIL)                            \
  X(HRESULT, GetExtLines, (KovIDrwDimExtensionLines**), E_FAIL)                    \
  X(int, GetDimType, ())                                                           \
  X(HRESULT, SetDimLinePoints,                                                     \
    (const KovMathPoint2D&, const KovMathPoint2D&, const KovMathPoint2D&), E_FAIL) \
  X(HRESULT, GetOverRun, (int, double&), E_FAIL)                                   \
  X(HRESULT, SetOverRun, (int, double), E_FAIL)                                    \
  X(HRESULT, GetPartPoint, (int, KovMathPoint2D&), E_FAIL)                         \
  X(HRESULT, SetPartPoint, (int, const KovMathPoint2D&), E_FAIL)                   \
  X(HRESULT, GetSymbolCount, (int&))                                               \
  X(HRESULT, GetInsertedText, (int, KovUnicodeString&), E_FAIL)                    \
  X(HRESULT, GetValue, (KovIDrwDimValue**), E_FAIL)                                \
  X(HRESULT, GetExtLineForm, (int, int&), E_FAIL)                                  \
  X(HRESULT, GetBlanking, (int, double&), E_FAIL)                                  \
  X(HRESULT, SetBlanking, (int, double), E_FAIL)                                   \
  X(HRESULT, GetAmbiguity, (int&))                                                 \
  X(HRESULT, InvertDimLineSymbols, (), E_FAIL)
KOV_HOST_INTERFACE(KovIDrwDimDimension, KovBaseUnknown)

#define KovIDrwDimDimLine_OPS(X) \
  X(HRESULT, GetLinePoints, (KovMathPoint2D&, KovMathPoint2D&, KovMathPoint2D&))
KOV_HOST_INTERFACE(KovIDrwDimDimLine, KovBaseUnknown)

#define KovIDrwDimDimensionLineLinear_OPS(X)
KOV_HOST_INTERFACE(KovIDrwDimDimensionLineLinear, KovBaseUnknown)

#define KovIDrwDimExtensionLines_OPS(X) \
  X(HRESULT, GetExtLinePoints, (KovMathPoint2D&, KovMathPoint2D&))
KOV_HOST_INTERFACE(KovIDrwDimExtensionLines, KovBaseUnknown)

// A dimension as the drafting model holds it: GetModelObject hands out (one reference for the
// caller) the drafting object that represents it; E_FAIL and null without one.
#define KovIDrwDimDimensionMdl_OPS(X) X(HRESULT, GetModelObject, (KovBaseUnknown**), E_FAIL)
KOV_HOST_INTERFACE(KovIDrwDimDimensionMdl, KovBaseUnknown)
