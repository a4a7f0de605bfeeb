// The broken-links fixture at hand: the bracket whose pocket and three holes were deleted after
// they were annotated, and the objects of its model by path ("Bracket/Annotation Set.1/RGE.2").
#pragma once

#include <string>

#include "KovAnnotation.h"
#include "KovFixtures.h"
#include "KovHostTest.h"
#include "KovModel.h"
#include "KovTTRS.h"

namespace kovtest {

// The object at a path of the loaded model as T, or null.
template <class T>
T* ModelAt(const std::string& path) {
  return dynamic_cast<T*>(kovhost::Model::Current().Lookup(path).Leaf());
}

inline constexpr char kBrokenLinksSet[] = "Bracket/Annotation Set.1";

class BrokenLinksTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    ASSERT_TRUE(kovhost::LoadFixture("broken-links"));
  }
  // An annotation of the front view ("Position.1"), a TTRS or RGE of the set ("Hole Pattern").
  static kovhost::Annotation* Annotation(const std::string& name) {
    return ModelAt<kovhost::Annotation>(std::string(kBrokenLinksSet) + "/Front View.1/" + name);
  }
  static kovhost::TTRS* TTRS(const std::string& name) {
    return ModelAt<kovhost::TTRS>(std::string(kBrokenLinksSet) + "/" + name);
  }
  static kovhost::RGE* RGE(const std::string& name) {
    return ModelAt<kovhost::RGE>(std::string(kBrokenLinksSet) + "/" + name);
  }
};

}  // namespace kovtest
