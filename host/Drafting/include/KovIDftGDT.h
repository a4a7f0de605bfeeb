// The drafting-base view of a geometrical tolerance (the 2D representation of a geometrical
// tolerance): its frame of rows, numbered from 1, each with a type code and cells: cell 0 the
// tolerance value, cells 1 and above its datum references (GetReferenceCount of them). Row 0
// keeps two texts of the frame itself (cells 0 and 1). Writing a cell past the end adds rows and
// references; rows and cells beyond KovDftGDTMaxRows and KovDftGDTMaxCells are refused.
#pragma once

#include "KovHostInterface.h"
#include "KovUnicodeString.h"

inline constexpr int KovDftGDTMaxRows = 16;
inline constexpr int KovDftGDTMaxCells = 8;

#define KovIDftGDT_OPS(X)                                    \
  X(HRESULT, GetRowCount, (int&))                            \
  X(HRESULT, GetRowType, (int, int&), E_FAIL)                \
  X(HRESULT, SetRowType, (int, int), E_FAIL)                 \
  X(HRESULT, GetReferenceCount, (int, int&), E_FAIL)         \
  X(HRESULT, GetText, (int, int, KovUnicodeString&), E_FAIL) \
  X(HRESULT, SetText, (int, int, const KovUnicodeString&), E_FAIL)
KOV_HOST_INTERFACE(KovIDftGDT, KovBaseUnknown)
