// The fixture the dimension commands' tests start from: the default part, its front view (where
// the commands place their dimensions), and a command still running at the end cancelled, so a
// failed expectation leaves no command behind for the host's close.
#pragma once

#include <gtest/gtest.h>

#include "KovDesigner.h"
#include "KovFixtures.h"
#include "KovHostTest.h"

namespace qdimtest {

constexpr const char* kFrontView = "Bracket/Annotation Set.1/Front View.1";

class DefaultPartTest : public kovtest::HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    ASSERT_TRUE(kovhost::LoadFixture("default"));
  }
  void TearDown() override {
    if (designer.activeCommand()) designer.cancel();
    HostTest::TearDown();
  }
  kovhost::Designer designer;
};

}  // namespace qdimtest
