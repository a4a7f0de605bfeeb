// Kinds of annotations that manipulations treat apart: notes with attributes (NOA) and their
// representation, and captures (a capture's first leader belongs to the capture, not the designer).
// A capture object of a set answers KovIPyxCapture too: what it shows (annotations, views,
// geometries and other captures, each read as a new list and written as a whole), its container
// (the set, which knows its part), and its 3D viewpoint with its display switch.
#pragma once

#include "KovHostInterface.h"
#include "KovMathPlane.h"
#include "KovMathPoint.h"
#include "KovTPSLists.h"

class KovIPyxCaptureContainer;

// A NOA's type (its identifier) and text, wide strings: each Get hands out a copy made with
// new[] that the caller frees with delete[] (null when the NOA has none).
#define KovITPSNoa_OPS(X)               \
  X(HRESULT, GetType, (wchar_t**))      \
  X(HRESULT, SetType, (const wchar_t*)) \
  X(HRESULT, GetText, (wchar_t**))      \
  X(HRESULT, SetText, (const wchar_t*))
// Its identifier is the kind identifier of the annotations that answer it.
KOV_HOST_INTERFACE_IID(KovITPSNoa, KovBaseUnknown, kovhost::IIDFromName("KovTPSNoa"))
// How a NOA is shown: representation type 1 (its text) or 2 (a ditto of a 2D detail), the
// ditto (E_FAIL without one) and whether it is attached to the geometry without leaders.
#define KovIPyxNoaRepresentation_OPS(X)            \
  X(HRESULT, GetDitto, (KovBaseUnknown**), E_FAIL) \
  X(HRESULT, SetDitto, (KovBaseUnknown*))          \
  X(HRESULT, GetRepresentationType, (int&))        \
  X(HRESULT, SetRepresentationType, (int))         \
  X(HRESULT, IsAssociative, (int&))                \
  X(HRESULT, SetAssociative, (int))
KOV_HOST_INTERFACE(KovIPyxNoaRepresentation, KovBaseUnknown)
// GetReferencePoint: the point of the capture's reference object (E_FAIL without one).
#define KovIPyxCapture_OPS(X)                                   \
  X(HRESULT, GetReferenceObject, (KovBaseUnknown**), E_FAIL)    \
  X(HRESULT, GetAnnotations, (KovITPSList**), E_FAIL)           \
  X(HRESULT, SetAnnotations, (KovITPSList*), E_FAIL)            \
  X(HRESULT, GetViews, (KovITPSViewList**), E_FAIL)             \
  X(HRESULT, SetViews, (KovITPSViewList*), E_FAIL)              \
  X(HRESULT, GetGeometries, (KovIUnknownList**), E_FAIL)        \
  X(HRESULT, SetGeometries, (KovIUnknownList*), E_FAIL)         \
  X(HRESULT, GetCaptures, (KovITPSCaptureList**), E_FAIL)       \
  X(HRESULT, SetCaptures, (KovITPSCaptureList*), E_FAIL)        \
  X(HRESULT, GetContainer, (KovIPyxCaptureContainer**), E_FAIL) \
  X(HRESULT, Get3DVisu, (unsigned char&), E_FAIL)               \
  X(HRESULT, Set3DVisu, (unsigned char), E_FAIL)                \
  X(HRESULT, SetViewpointPlane, (const KovMathPlane&), E_FAIL)  \
  X(HRESULT, SetViewOption, (unsigned char), E_FAIL)            \
  X(HRESULT, GetReferencePoint, (KovMathPoint&), E_FAIL)
KOV_HOST_INTERFACE(KovIPyxCapture, KovBaseUnknown)
