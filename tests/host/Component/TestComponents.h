// Small components for the runtime's tests: a model object of a late type with one host
// interface, a data extension (BOA) and a code extension (TIE) of that late type.
#pragma once

#include "KovFillDictionary.h"
#include "KovHostInterface.h"
#include "KovModelObject.h"

#define KovITestGreeter_OPS(X)   \
  X(HRESULT, Greet, (int, int&)) \
  X(int, Count, (), 7)           \
  X(HRESULT, Find, (KovBaseUnknown**))
KOV_HOST_INTERFACE(KovITestGreeter, KovBaseUnknown)

#define KovITestEditor_OPS(X) X(HRESULT, Edit, (int&))
KOV_HOST_INTERFACE(KovITestEditor, KovBaseUnknown)

#define KovITestCode_OPS(X) X(int, Compute, (int))
KOV_HOST_INTERFACE(KovITestCode, KovBaseUnknown)

#define KovITestOther_OPS(X) X(int, Other, ())
KOV_HOST_INTERFACE(KovITestOther, KovBaseUnknown)

// A model object of late type "KovTestAnnot" (or another late type given at construction).
class TestAnnot : public kovhost::ModelObject, public kovhost::Host<KovITestGreeter> {
 public:
  explicit TestAnnot(const char* name, const char* lateType = "KovTestAnnot")
      : kovhost::ModelObject("annotation", name, lateType) {}
  // Real behaviour: doubles its input, asking its own count on the way (a call the host makes
  // to itself, which the journal leaves out).
  HRESULT Host_Greet(int in, int& out) override {
    out = 2 * in + (Count() - 7);
    return S_OK;
  }
};

// A data extension of "KovTestAnnot", built as BOA: it is the interface object itself.
class TestEditExtension : public virtual KovBaseUnknown, public KovITestEditor {
  KOV_DECLARE_CLASS(TestEditExtension)
 public:
  HRESULT Edit(int& value) override {
    value = ExtendedObject() ? 1 : 0;
    return S_OK;
  }
};

// A code extension of "KovTestAnnot" and "KovTestAnnot2", reached through a TIE; also answers a
// second interface through another TIE, with the same meta-object.
class TestCodeExtension : public virtual KovBaseUnknown {
  KOV_DECLARE_CLASS(TestCodeExtension)
 public:
  int Compute(int x) { return x + 100; }
  int Other() { return 5; }
};
