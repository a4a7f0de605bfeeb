// A fixture for the leader commands on the annotated part: annotations by path, a leader added to
// one of them, and the commands the leader menu constructs run as the host runs them.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "KovAnnotation.h"
#include "KovDesigner.h"
#include "KovFixtures.h"
#include "KovHostTest.h"
#include "KovModel.h"
#include "KovModelDump.h"

namespace leadertest {

inline constexpr const char* kView = "Bracket/Annotation Set.1/Front View.1/";

class LeaderTest : public kovtest::HostTest {
 protected:
  void TearDown() override {
    if (designer.activeCommand()) designer.cancel();
    HostTest::TearDown();
  }
  bool Load(const char* fixture) { return kovhost::LoadFixture(fixture); }
  static kovhost::Annotation* AnnotationAt(const std::string& path) {
    return dynamic_cast<kovhost::Annotation*>(kovhost::Model::Current().Lookup(path).Leaf());
  }
  static kovhost::Annotation* InView(const std::string& name) {
    return AnnotationAt(std::string(kView) + name);
  }
  kovhost::Designer designer;
};

}  // namespace leadertest
