// The TTRS factory as other libraries use it: created by name, the type a selection asks for, the
// failures before the host is called, the retry through a TTRS agent and its error.
#include <gtest/gtest.h>

#include "KovAxisSystem.h"
#include "KovDesigner.h"
#include "KovFillDictionary.h"
#include "KovFixtures.h"
#include "KovGeometry.h"
#include "KovHostTest.h"
#include "KovIPyxFactoryTTRS.h"
#include "KovITPSFactoryTTRS.h"
#include "KovITTRS.h"
#include "KovITTRSFactoryServices.h"
#include "KovInstantiateComponent.h"
#include "KovModel.h"
#include "KovSO.h"
#include "KovTPSTTRSAgent.h"

namespace {

// Each test starts with a component made through its named creator and held only by its interface,
// so the tests reach it as a client library would. The selection and the designer live in the
// fixture because a call may leave work, such as an agent's destruction, that is finished only
// when the designer runs.
class FactoryTTRSTest : public kovtest::HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    ASSERT_TRUE(kovhost::LoadFixture("default"));
    // Two axes of the axis system, as elements lying on it.
    auto* axisSystem = dynamic_cast<kovhost::AxisSystem*>(
        kovhost::Model::Current().Lookup("Bracket/AxisSystem.1").Leaf());
    ASSERT_NE(axisSystem, nullptr);
    // The type cases address these axes by path, for example "Bracket/AxisSystem.1/X Axis", so
    // they must be children of the axis system before a selection is built.
    for (const char* name : {"X Axis", "Y Axis"}) {
      auto* axis = new kovhost::Axis(name, KovMathLine());
      axisSystem->AddChild(axis);
      // Gives up the reference that came with new, leaving the axis to its parent.
      axis->Release();
    }
    KovNamedCreator creator = kovhost::FindNamedCreator("KovTPSFactoryTTRS");
    ASSERT_NE(creator, nullptr);
    KovBaseUnknown_var component;
    // Attach takes over the reference the creator returns. The query on the next line then gives a
    // null factory if the component lacks the interface, which the last assertion catches.
    component.Attach(creator());
    factory = KovVar<KovITPSFactoryTTRS>(component.Get());
    ASSERT_TRUE(factory);
  }
  void TearDown() override {
    // The references go first, then the designer runs while the host is still up. After the base
    // TearDown, a pending destruction would have no host to run in.
    factory = nullptr;
    selection = nullptr;
    designer.run();  // the retry agent's delayed destruction
    HostTest::TearDown();
  }
  // The fixture owns the result, so the pointer holds until the next call or TearDown. The order
  // of the paths matters, because a retry uses the first element.
  KovSO* Selection(std::initializer_list<const char*> paths) {
    selection.Attach(new KovSO());
    for (const char* path : paths) selection->AddElement(kovhost::Designer::Path(path).Get());
    return selection.Get();
  }
  // Only lines written after the mark count, which keeps the calls of SetUp or of earlier steps
  // out of the result.
  std::vector<std::string> FactoryCalls(std::size_t mark) {
    return Journal().LinesSince(mark, {"KovIPyxFactoryTTRS::CreateTTRS"});
  }

  KovVar<KovITPSFactoryTTRS> factory;
  KovVar<KovSO> selection;
  kovhost::Designer designer;
};

// The type handed to the host's factory: 40 when every element lies on an axis system.
struct TypeCase {
  const char* name;
  std::vector<const char*> paths;
  // Kept as text because it is searched for inside a journal line.
  const char* type;
  // Whether the call must both succeed and hand back a TTRS.
  bool made;
};

class FactoryTTRSTypeTest : public FactoryTTRSTest,
                            public ::testing::WithParamInterface<TypeCase> {};

TEST_P(FactoryTTRSTypeTest, TheTypeFollowsTheElements) {
  const TypeCase& c = GetParam();
  // Built by hand because the paths come as a vector, while Selection takes an initializer list.
  selection.Attach(new KovSO());
  for (const char* path : c.paths) selection->AddElement(kovhost::Designer::Path(path).Get());
  KovITTRS* ttrs = nullptr;
  std::size_t mark = Journal().Mark();
  HRESULT status = factory->CreateTTRS(selection.Get(), &ttrs, 16, nullptr, 1);
  std::vector<std::string> calls = FactoryCalls(mark);
  // Stops here when the host was not called, since the next check reads the first entry.
  ASSERT_FALSE(calls.empty());
  // Only the first call is checked, as a retry may add another. For two faces the line must
  // contain ", 48, null, 16, 1, 0, 0)", which also shows that the caller's 16 and 1 arrive
  // unchanged.
  EXPECT_NE(calls[0].find(std::string(", ") + c.type + ", null, 16, 1, 0, 0)"), std::string::npos)
      << calls[0];
  EXPECT_EQ(SUCCEEDED(status), c.made);
  EXPECT_EQ(ttrs != nullptr, c.made);
  if (ttrs) ttrs->Release();
}

// The empty selection gets 40 because no element lies off an axis system, yet it makes nothing. In
// the mixed one, a single face is enough to give 48.
INSTANTIATE_TEST_SUITE_P(
    Selections, FactoryTTRSTypeTest,
    ::testing::Values(
        TypeCase{"Faces", {"Bracket/Face.Top", "Bracket/Face.Bottom"}, "48", true},
        TypeCase{"AxisSystems",
                 {"Bracket/AxisSystem.1/X Axis", "Bracket/AxisSystem.1/Y Axis"},
                 "40",
                 true},
        TypeCase{"Empty", {}, "40", false},
        TypeCase{"Mixed", {"Bracket/AxisSystem.1/X Axis", "Bracket/Face.Top"}, "48", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FactoryTTRSTest, OneTTRSOverTheElementsForTheCaller) {
  KovITTRS* ttrs = nullptr;
  EXPECT_EQ(factory->CreateTTRS(Selection({"Bracket/Face.Top", "Bracket/Face.Front"}), &ttrs, 0,
                                nullptr, 0),
            S_OK);
  ASSERT_NE(ttrs, nullptr);
  EXPECT_EQ(ttrs->Describe(), "TTRS:Face.Top+Face.Front");
  ttrs->Release();
}

// What is refused before the host's factory is asked.
TEST_F(FactoryTTRSTest, RefusalsBeforeTheHostFactory) {
  // A marker address that is never dereferenced. If it is still there after the call, the output
  // was not written.
  auto* untouched = reinterpret_cast<KovITTRS*>(0x1);
  KovITTRS* ttrs = untouched;
  std::size_t mark = Journal().Mark();
  EXPECT_EQ(factory->CreateTTRS(nullptr, &ttrs, 0, nullptr, 0), E_FAIL);
  EXPECT_EQ(ttrs, untouched);
  EXPECT_EQ(factory->CreateTTRS(Selection({"Bracket/Face.Top"}), nullptr, 0, nullptr, 0),
            E_INVALIDARG);
  EXPECT_TRUE(FactoryCalls(mark).empty());
  EXPECT_TRUE(Logged("error").empty());

  // The component is removed after SetUp has made the factory, so this failure arises during the
  // call. Unlike the two refusals above, it logs an error.
  Script().MakeComponentMissing(kovhost::ComponentFamily::PyxBase, KovPyxComponent_TTRSFactory);
  ttrs = nullptr;
  EXPECT_EQ(factory->CreateTTRS(Selection({"Bracket/Face.Top"}), &ttrs, 0, nullptr, 0),
            E_UNEXPECTED);
  EXPECT_EQ(ttrs, nullptr);
  EXPECT_EQ(Logged("error").size(), 1u);
}

// A selection whose whole carries no TTRS is retried on its first element through an agent.
TEST_F(FactoryTTRSTest, TheRetryGoesThroughATTRSAgent) {
  KovITTRS* ttrs = nullptr;
  std::size_t mark = Journal().Mark();
  EXPECT_EQ(
      factory->CreateTTRS(Selection({"Bracket/Face.Top", "Bracket/Annotation Set.1/Front View.1"}),
                          &ttrs, 24, nullptr, 1),
      S_OK);
  ASSERT_NE(ttrs, nullptr);
  EXPECT_EQ(ttrs->Describe(), "TTRS:Face.Top");
  ttrs->Release();
  std::string why;
  // The lines must appear in this order. The first host call gets both elements; the second gets a
  // new selection holding only Face.Top, with the same 48 and 24, which also reach the agent.
  EXPECT_TRUE(Journal().HasSubsequence(
      {"KovIPyxFactoryTTRS::CreateTTRS(KovSO#1{Bracket/Face.Top, Bracket/Annotation Set.1/Front "
       "View.1}, &, 48, null, 24, 1, 0, 0)",
       "KovTPSTTRSAgent::CreateTTRSAgent(KovTPSTTRSAgent#1, 48, null)",
       "TTRSAgent: KovDialogAgent::SetBehavior(16384)",
       "TTRSAgent: KovTPSTTRSAgent::SetCreationMode(24)",
       "TTRSAgent: KovFeatureAgent::SetActiveObjectPath(Bracket/Face.Top)",
       "TTRSAgent: KovTPSTTRSAgent::GetElementFromPath(Bracket/Face.Top, 1, Bracket)",
       "KovIPyxFactoryTTRS::CreateTTRS(KovSO#2{Face.Top}, &TTRS:Face.Top, 48, null, 24, 1, 0, 0)",
       "TTRSAgent: KovCommand::RequestDelayedDestruction()"},
      {}, &why))
      << why << "\n"
      << ::testing::PrintToString(Journal().LinesSince(mark));
  EXPECT_TRUE(Journal().LinesSince(mark, {"KovError::Report"}).empty());
  // The agent has only asked for its destruction so far; running the designer carries it out, and
  // the live count can then be zero.
  designer.run();
  EXPECT_EQ(Host().GetAccounting().LiveByClass().count("KovTPSTTRSAgent"), 0u);
}

// A retry that fails too: the host factory's code when silent, else the host error's.
struct RetryFailureCase {
  const char* name;
  unsigned char silent;
  HRESULT expected;
  bool reported;
};

class FactoryTTRSRetryFailureTest : public FactoryTTRSTest,
                                    public ::testing::WithParamInterface<RetryFailureCase> {};

TEST_P(FactoryTTRSRetryFailureTest, TheFailureIsTheCallers) {
  const RetryFailureCase& c = GetParam();
  // The scripted status answers the first call and the retry alike, hence the two calls counted
  // below.
  Script().Answer("KovIPyxFactoryTTRS::CreateTTRS").Status(E_NOTIMPL);
  KovITTRS* ttrs = nullptr;
  std::size_t mark = Journal().Mark();
  EXPECT_EQ(factory->CreateTTRS(Selection({"Bracket/Face.Top"}), &ttrs, 0, nullptr, c.silent),
            c.expected);
  EXPECT_EQ(ttrs, nullptr);
  EXPECT_EQ(FactoryCalls(mark).size(), 2u);
  std::vector<std::string> reports = Journal().LinesSince(mark, {"KovError::Report"});
  EXPECT_EQ(reports, c.reported ? std::vector<std::string>{"KovError::Report("
                                                           "\"KovTPSUI.TPSInvalidGeometric\", "
                                                           "\"KovTPSCmdCreation\")"}
                                : std::vector<std::string>{});
}

// With silent at 1 the caller sees the host's E_NOTIMPL and nothing is reported. With 0 it gets
// E_FAIL instead, along with one report.
INSTANTIATE_TEST_SUITE_P(Silences, FactoryTTRSRetryFailureTest,
                         ::testing::Values(RetryFailureCase{"Silent", 1, E_NOTIMPL, false},
                                           RetryFailureCase{"Reported", 0, E_FAIL, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A host factory that answers success without a TTRS has not made one: the caller gets E_FAIL.
TEST_F(FactoryTTRSTest, NoSuccessWithoutATTRS) {
  // Success is scripted with no output, so the pointer stays null and S_OK must not reach the
  // caller.
  Script().Answer("KovIPyxFactoryTTRS::CreateTTRS").Status(S_OK);
  KovITTRS* ttrs = nullptr;
  EXPECT_EQ(factory->CreateTTRS(Selection({"Bracket/Face.Top"}), &ttrs, 0, nullptr, 1), E_FAIL);
  EXPECT_EQ(ttrs, nullptr);
  // A retry whose agent finds no element keeps the first answer, which made nothing either.
  Script().Answer("KovTPSTTRSAgent::GetElementFromPath").Returns(nullptr);
  EXPECT_EQ(factory->CreateTTRS(Selection({"Bracket/Face.Top"}), &ttrs, 0, nullptr, 1), E_FAIL);
  EXPECT_EQ(ttrs, nullptr);
}

// An annotation set gives no TTRS on the first attempt, so the call gets as far as asking for an
// agent. The agent's E_FAIL is not passed on: the caller gets E_UNEXPECTED and one error is
// logged.
TEST_F(FactoryTTRSTest, WithoutAnAgentTheRetryStops) {
  Script()
      .Answer("KovTPSTTRSAgent::CreateTTRSAgent")
      .Status(E_FAIL)
      .Outputs(static_cast<KovTPSTTRSAgent*>(nullptr));
  KovITTRS* ttrs = nullptr;
  EXPECT_EQ(factory->CreateTTRS(Selection({"Bracket/Annotation Set.1"}), &ttrs, 0, nullptr, 0),
            E_UNEXPECTED);
  EXPECT_EQ(ttrs, nullptr);
  EXPECT_EQ(Logged("error").size(), 1u);
}

TEST_F(FactoryTTRSTest, TheServicesTakeTheArgument) {
  int argument = 7;
  std::size_t mark = Journal().Mark();
  EXPECT_EQ(factory->CallTTRSFactoryServices(&argument), S_OK);
  EXPECT_EQ(Journal().LinesSince(mark, {"KovITTRSFactoryServices"}).size(), 1u);
  // The service's own status comes back unchanged and logs nothing. The missing component is tried
  // last, so the single logged error belongs to it.
  Script().Answer("KovITTRSFactoryServices::SetFactoryArgument").Status(E_NOTIMPL);
  EXPECT_EQ(factory->CallTTRSFactoryServices(&argument), E_NOTIMPL);
  Script().MakeNamedComponentMissing("KovTTRSFactoryServices");
  EXPECT_EQ(factory->CallTTRSFactoryServices(&argument), E_UNEXPECTED);
  EXPECT_EQ(Logged("error").size(), 1u);
}

}  // namespace
