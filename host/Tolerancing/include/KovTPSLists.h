// The annotation model's lists: annotations, toleranced surfaces, views, captures and plain
// objects. Items are 0-based; GetItem hands out one reference; Add(position, item) inserts
// (callers append by passing the count).
#pragma once

#include "KovHostInterface.h"

// Declares six list interfaces of one shape that differ in their item type. Each _OPS macro lists
// the return type, name and parameters of the four operations, and the interface line after it
// names the list they belong to. The ObjectList template overrides these operations once for all
// item types, so a changed signature has to be changed in the six macros and in the template
// together.
class KovITPS;
// The declarations below use the item types through pointers only, so forward declarations are
// enough; ObjectList calls AddRef on its items and needs the full definitions.
class KovITTRS;
class KovITPSView;
class KovITPSCapture;
class KovIPyxCapture;

// Remove takes the item, not its position, and in ObjectList the later items then move down by
// one. With A, B, C, removing A puts B at 0, so a loop that goes on to 1 misses B; walking from
// the last position down avoids this.
#define KovITPSList_OPS(X)              \
  X(HRESULT, GetCount, (int*))          \
  X(HRESULT, GetItem, (int, KovITPS**)) \
  X(HRESULT, Add, (int, KovITPS*))      \
  X(HRESULT, Remove, (KovITPS*))
KOV_HOST_INTERFACE(KovITPSList, KovBaseUnknown)

#define KovITTRSList_OPS(X)              \
  X(HRESULT, GetCount, (int*))           \
  X(HRESULT, GetItem, (int, KovITTRS**)) \
  X(HRESULT, Add, (int, KovITTRS*))      \
  X(HRESULT, Remove, (KovITTRS*))
KOV_HOST_INTERFACE(KovITTRSList, KovBaseUnknown)

#define KovITPSViewList_OPS(X)              \
  X(HRESULT, GetCount, (int*))              \
  X(HRESULT, GetItem, (int, KovITPSView**)) \
  X(HRESULT, Add, (int, KovITPSView*))      \
  X(HRESULT, Remove, (KovITPSView*))
KOV_HOST_INTERFACE(KovITPSViewList, KovBaseUnknown)

#define KovITPSCaptureList_OPS(X)              \
  X(HRESULT, GetCount, (int*))                 \
  X(HRESULT, GetItem, (int, KovITPSCapture**)) \
  X(HRESULT, Add, (int, KovITPSCapture*))      \
  X(HRESULT, Remove, (KovITPSCapture*))
KOV_HOST_INTERFACE(KovITPSCaptureList, KovBaseUnknown)

#define KovIPyxCaptureList_OPS(X)              \
  X(HRESULT, GetCount, (int*))                 \
  X(HRESULT, GetItem, (int, KovIPyxCapture**)) \
  X(HRESULT, Add, (int, KovIPyxCapture*))      \
  X(HRESULT, Remove, (KovIPyxCapture*))
KOV_HOST_INTERFACE(KovIPyxCaptureList, KovBaseUnknown)

#define KovIUnknownList_OPS(X)           \
  X(HRESULT, GetCount, (int*))           \
  X(HRESULT, GetItem, (int, IUnknown**)) \
  X(HRESULT, Add, (int, IUnknown*))      \
  X(HRESULT, Remove, (IUnknown*))
KOV_HOST_INTERFACE_IID(KovIUnknownList, KovBaseUnknown,
                       KOV_IID(0x209F24F4, 0x465C, 0x11D3, 0xB8, 0x02, 0x00, 0x08, 0xC7, 0x0F, 0xC8,
                               0x70))

// Each makes an empty list, or a copy of `from` (the items shared, each with a reference).
KOVHOST_API HRESULT KovCreateKovITPSList(KovITPSList* from, KovITPSList** list);
// As a copy shares its items, adding to or removing from it leaves the source list as it was, but
// a change made to an item shows through both lists.
KOVHOST_API HRESULT KovCreateKovITTRSList(KovITTRSList* from, KovITTRSList** list);
KOVHOST_API HRESULT KovCreateKovITPSViewList(KovITPSViewList* from, KovITPSViewList** list);
KOVHOST_API HRESULT KovCreateKovITPSCaptureList(KovITPSCaptureList* from,
                                                KovITPSCaptureList** list);
KOVHOST_API HRESULT KovCreateKovIPyxCaptureList(KovIPyxCaptureList* from,
                                                KovIPyxCaptureList** list);
// Items come out of this list as plain IUnknown, so a caller that needs another interface has to
// ask for it with QueryInterface and check the result.
KOVHOST_API HRESULT KovCreateKovIUnknownList(KovIUnknownList* from, KovIUnknownList** list);
