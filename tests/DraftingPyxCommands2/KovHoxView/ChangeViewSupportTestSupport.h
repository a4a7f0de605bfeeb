// A fixture for the view's change-view-support protocol: views made on the default part with or
// without a reference surface, the protocol and its observable on them, an observer that
// counts what it is told, and a plane element a support may be.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "KovGeometry.h"
#include "KovIDbcPlane.h"
#include "KovIFwlChangeViewSupport.h"
#include "KovMathLine.h"
#include "KovMathTransformation.h"
#include "KovTTRS.h"
#include "ViewTestSupport.h"

namespace viewtest {

// Counts the announcements of the views it observes, by event.
class CountingObserver : public virtual KovBaseUnknown,
                         public kovhost::Host<KovINuqChangeViewSupportObserver> {
 public:
  HRESULT Host_OnViewSupportModified(int event) override {
    ++told[event];
    return S_OK;
  }
  std::map<int, int> told;
};

// A support given by its plane alone.
class PlaneElement : public virtual KovBaseUnknown, public kovhost::Host<KovIDbcPlane> {
 public:
  explicit PlaneElement(const KovMathPlane& plane) : _plane(plane) {}
  HRESULT Host_GetPlane(KovMathPlane& plane) override {
    plane = _plane;
    return S_OK;
  }

 private:
  KovMathPlane _plane;
};

class SupportTest : public ViewTest {
 protected:
  void TearDown() override {
    surfaces.clear();
    observer = nullptr;
    ViewTest::TearDown();
  }
  // A toleranced surface on the part's element at the path (the test holds it).
  kovhost::TTRS* SurfaceOn(const std::string& path) {
    kovhost::ModelObject* geometry = Find(path);
    if (!geometry) return nullptr;
    KovVar<kovhost::TTRS> ttrs;
    ttrs.Attach(kovhost::MakeTTRS("TTRS:" + geometry->Name(), {geometry}, 2));
    surfaces.push_back(ttrs);
    return ttrs.Get();
  }
  // A view of the set on the plane, following the surface when one is given.
  kovhost::View* AddView(const std::string& name, const KovMathPlane& plane,
                         int type = kovhost::View::Front, kovhost::TTRS* reference = nullptr) {
    auto* view = new kovhost::View(name, plane, type);
    if (reference) view->SetReference({KovVar<kovhost::TTRS>(reference)});
    Set()->AddChild(view);
    view->Release();
    return view;
  }
  static KovVar<KovIFwlChangeViewSupport> SupportOf(kovhost::View* view) {
    return KovVar<KovIFwlChangeViewSupport>(static_cast<kovhost::ModelObject*>(view));
  }
  // The observer, watching the view.
  CountingObserver& Observe(kovhost::View* view) {
    if (!observer) observer.Attach(new CountingObserver());
    KovVar<KovINuqChangeViewSupportObservable> observable(static_cast<kovhost::ModelObject*>(view));
    EXPECT_TRUE(observable);
    if (observable) observable->AddObserver(observer.Get());
    return *observer;
  }
  // The face's plane turned about its normal through its origin.
  static KovMathPlane Turned(const KovMathPlane& plane, double degrees) {
    return KovMathTransformation::Rotation(degrees * 3.14159265358979323846 / 180.0,
                                           KovMathLine(plane.GetOrigin(), plane.GetNormal())) *
           plane;
  }
  KovMathPlane PlaneOfFace(const std::string& path) {
    auto* face = dynamic_cast<kovhost::Face*>(Find(path));
    return face ? face->GetSurface().plane : KovMathPlane();
  }
  std::vector<KovVar<kovhost::TTRS>> surfaces;
  KovVar<CountingObserver> observer;
};

}  // namespace viewtest
