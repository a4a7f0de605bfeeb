// Scripted answers are keyed by declared host operations: a key no operation has fails at once,
// and an answer the test never used is reported when the instance closes, unless optional.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "KovHostInterface.h"
#include "KovHostTest.h"

#define KovITestScripted_OPS(X) X(HRESULT, Ping, (int)) X(HRESULT, Pong, ())
KOV_HOST_INTERFACE(KovITestScripted, KovBaseUnknown)

namespace {

using ScriptKeyTest = kovtest::HostTest;

TEST_F(ScriptKeyTest, AKeyNoHostOperationHasFailsAtOnce) {
  EXPECT_NO_THROW(Script().Answer("KovITestScripted::Ping").Optional());
  EXPECT_THROW(Script().Answer("KovITestScripted::Pingg"), std::invalid_argument);
  EXPECT_THROW(Script().Answer("KovITestScripted"), std::invalid_argument);
  EXPECT_THROW(Script().Answer(""), std::invalid_argument);
}

TEST(ScriptClose, AnAnswerNeverUsedIsReportedUnlessOptional) {
  kovhost::HostInstance::Open();
  kovhost::CurrentScript().Answer("KovITestScripted::Ping").Status(E_FAIL);
  kovhost::CurrentScript().Answer("KovITestScripted::Pong").Optional();
  {
    KovVar<KovITestScripted> service;
    service.Attach(new kovhost::Host<KovITestScripted>());
    kovhost::CurrentScript().Answer("KovITestScripted::Pong").Status(E_FAIL);
    EXPECT_EQ(service->Pong(), E_FAIL);
  }
  kovhost::CloseReport report = kovhost::HostInstance::Close();
  EXPECT_EQ(report.errors, std::vector<std::string>{
                               "script: the answer to KovITestScripted::Ping was never used"});
}

}  // namespace
