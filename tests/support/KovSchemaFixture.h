// The schema fixture loaded for a test, its objects at hand by path: for the commands, with what
// a test left running ended before the instance closes and their messages' keys; for the host's
// tests, with the schema services instantiated.
#pragma once

#include <string>

#include "KovDesigner.h"
#include "KovFixtures.h"
#include "KovHostLoop.h"
#include "KovHostTest.h"
#include "KovITPSUdfSchemaServices.h"
#include "KovInstantiateComponent.h"
#include "KovModel.h"

namespace kovtest {

class SchemaTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    ASSERT_TRUE(kovhost::LoadFixture("schema"));
  }
  static kovhost::ModelObject* At(const std::string& path) {
    return kovhost::Model::Current().Lookup(path).Leaf();
  }
};

// A schema command's test: the command still running is cancelled and the loop run, so that
// what it shows is gone before the instance closes.
class SchemaCommandTest : public SchemaTest {
 protected:
  void TearDown() override {
    if (designer.activeCommand()) designer.cancel();
    kovhost::RunLoop();
    HostTest::TearDown();
  }
  // The schema commands' message `key`, as the host shows an unresolved one.
  static std::string Key(const char* key) { return std::string("KovTPSCmdTolSchema:") + key; }
  kovhost::Designer designer;
};

// The schema services over the fixture, released before the instance closes.
class SchemaServicesTest : public SchemaTest {
 protected:
  void SetUp() override {
    SchemaTest::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_EQ(KovInstantiateComponent("KovETPSUdfSchemaServices", IID_KovITPSUdfSchemaServices,
                                      reinterpret_cast<void**>(services.Out())),
              S_OK);
  }
  void TearDown() override {
    services = KovVar<KovITPSUdfSchemaServices>();
    HostTest::TearDown();
  }
  KovVar<KovITPSUdfSchemaServices> services;
};

}  // namespace kovtest
