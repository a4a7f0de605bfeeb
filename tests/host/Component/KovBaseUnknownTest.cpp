// The component runtime as the library relies on it: reference counts checked by the accounting,
// QueryInterface over extensions, TIE reuse, failing allocations, registration order, scripts.
#include <gtest/gtest.h>

#include "KovHostTest.h"
#include "KovInstantiateComponent.h"
#include "TestComponents.h"

namespace {

using kovtest::HostTest;

// Drives small test components through the runtime and compares what comes back with what the
// runtime recorded. The accounting tests open and close the host instance themselves, because
// their result is the report that Close() returns. The tests on HostTest mostly build a TestAnnot,
// query it through _var handles and compare pointers, reference counts or journal lines. A script
// has to be set before the call it changes, and a journal mark taken before the calls it should
// cover. The greeter classes near the end exist for their memory layout: their padding moves the
// same interface to different offsets.
class TestLeaky : public virtual KovBaseUnknown {
  KOV_DECLARE_CLASS(TestLeaky)
};
KOV_IMPLEMENT_CLASS(TestLeaky, KovBaseUnknown)

class TestCommandLike : public virtual KovBaseUnknown {
  // A class of its own, so that an allocation failure scripted by class name hits this factory and
  // no other object of the test.
  KOV_DECLARE_CLASS(TestCommandLike)
};
KOV_IMPLEMENT_CLASS(TestCommandLike, KovBaseUnknown)

KovBaseUnknown* fctCreateTestCommandLike(void*) {
  return new TestCommandLike();
}

TEST(ObjectAccounting, ReportsALeakedObject) {
  kovhost::HostInstance::Open();
  auto* leaked = new TestLeaky();
  auto* released = new TestLeaky();
  released->Release();
  // Closing while one object is still held is what puts it in the report; the one already released
  // must not be counted.
  kovhost::CloseReport report = kovhost::HostInstance::Close();
  ASSERT_EQ(report.leaks.size(), 1u);
  // An entry is the qualified class name and the number still alive: two were made and one
  // released, hence x1.
  EXPECT_EQ(report.leaks[0], "(anonymous namespace)::TestLeaky x1");
  EXPECT_TRUE(report.errors.empty());
  leaked->Release();  // no instance is open: an ordinary delete
}

#if defined(__SANITIZE_ADDRESS__)
// Under the sanitizers a destroyed object's vtable pointer is cleared, so the second release is
// caught by the sanitizer itself.
TEST(ObjectAccountingDeathTest, ADoubleReleaseIsCaught) {
  // The statement runs in a child process, so neither the abort nor the instance opened there
  // reaches the tests that follow.
  EXPECT_DEATH(
      {
        kovhost::HostInstance::Open();
        auto* twice = new TestLeaky();
        twice->Release();
        twice->Release();
      },
      "");
}
#else
TEST(ObjectAccounting, ReportsADoubleRelease) {
  kovhost::HostInstance::Open();
  auto* twice = new TestLeaky();
  twice->Release();
  twice->Release();  // the memory is kept until the instance closes, so this is seen
  kovhost::CloseReport report = kovhost::HostInstance::Close();
  // The first release took the count from 1 to 0, so nothing is left alive; the second one belongs
  // to the errors, not to the leaks.
  EXPECT_TRUE(report.leaks.empty());
  ASSERT_EQ(report.errors.size(), 1u);
  EXPECT_NE(report.errors[0].find("release below zero"), std::string::npos);
}
#endif

TEST_F(HostTest, QueryInterfaceFindsDataAndCodeExtensionsOfTheLateType) {
  KovVar<TestAnnot> annot;
  // Attach takes over the reference that new gives and adds none, so the handle's own release is
  // the last one.
  annot.Attach(new TestAnnot("Text.1"));
  KovITestEditor_var editor(annot.Get());
  // A handle is empty when the query finds no interface. This is an ASSERT because using an empty
  // handle throws.
  ASSERT_FALSE(!editor);
  int reached = 0;
  editor->Edit(reached);
  EXPECT_EQ(reached, 1) << "the data extension reaches its extended object";
  KovITestCode_var code(annot.Get());
  ASSERT_FALSE(!code);
  EXPECT_EQ(code->Compute(1), 101);
  // Identity goes through the extension to the annotation.
  EXPECT_TRUE(KovComCmp(editor, annot.Get()));
  EXPECT_TRUE(KovComCmp(code, annot.Get()));
  // The interface is served by an extension, yet GetImpl answers the extended annotation, which is
  // what makes the identity comparisons hold.
  EXPECT_EQ(code->GetImpl(), static_cast<KovBaseUnknown*>(annot.Get()));
}

TEST_F(HostTest, AFurtherLateTypeDeclaredWithSetExtensionOfGetsTheCodeExtensionOnly) {
  KovVar<TestAnnot> other;
  // The C++ class is the same as before; only the late type given as second argument differs, so
  // the answers below depend on the late type.
  other.Attach(new TestAnnot("Other.1", "KovTestAnnot2"));
  KovITestCode_var code(other.Get());
  ASSERT_FALSE(!code);
  EXPECT_EQ(code->Compute(2), 102);
  KovITestEditor_var editor(other.Get());
  EXPECT_TRUE(!editor) << "the data extension serves KovTestAnnot only";
}

TEST_F(HostTest, OneMetaObjectIsSharedByTheInterfaceEntriesOfAClass) {
  std::vector<const KovMetaClass*> metas;
  // Collects the entries whose name starts with the class and a slash, one for each interface the
  // class registers.
  for (auto& e : kovhost::DictionaryEntries())
    if (e.kind == kovhost::DictionaryEntry::Interface && e.name.rfind("TestCodeExtension/", 0) == 0)
      metas.push_back(e.classMeta);
  ASSERT_EQ(metas.size(), 2u);
  EXPECT_EQ(metas[0], metas[1]);
  // The lookup by name must give the very same pointer, not an equal copy.
  EXPECT_EQ(metas[0], fct_RetrieveMetaObject("TestCodeExtension", 4, nullptr, "", "", 0));
  // Both interfaces are answered by the same extension instance.
  KovVar<TestAnnot> annot;
  annot.Attach(new TestAnnot("Text.1"));
  KovITestCode_var code(annot.Get());
  KovITestOther_var other(annot.Get());
  // The two handles hold different TIE objects, so the comparison has to go down to the
  // implementation behind each.
  auto* codeTie = dynamic_cast<TIEKovITestCode<TestCodeExtension>*>(code.Get());
  auto* otherTie = dynamic_cast<TIEKovITestOther<TestCodeExtension>*>(other.Get());
  ASSERT_TRUE(codeTie && otherTie);
  EXPECT_EQ(codeTie->TieImpl(), otherTie->TieImpl());
}

TEST_F(HostTest, ATieIsReusedWhileItLives) {
  KovVar<TestAnnot> annot;
  annot.Attach(new TestAnnot("Text.1"));
  KovITestCode_var first(annot.Get());
  KovITestCode_var second(annot.Get());
  EXPECT_EQ(first.Get(), second.Get());
  // Two queries and one live TIE: the second query took a reference on the first one's object.
  EXPECT_EQ(Host().GetAccounting().LiveByClass()["TIEKovITestCode<TestCodeExtension>"], 1);
  // Both handles must let go before the TIE dies; with one left it would still be counted.
  first = nullptr;
  second = nullptr;
  // Looks for the key instead of reading the value, since a class without live objects has no
  // entry.
  EXPECT_EQ(Host().GetAccounting().LiveByClass().count("TIEKovITestCode<TestCodeExtension>"), 0u);
  // A query after the TIE's death must make a usable one again and not hand out the dead pointer.
  KovITestCode_var third(annot.Get());
  EXPECT_FALSE(!third);
}

TEST_F(HostTest, AFactoryAnswersNullWhenTheAllocationIsScriptedToFail) {
  Script().FailNextAllocation("TestCommandLike");
  EXPECT_EQ(fctCreateTestCommandLike(nullptr), nullptr);
  KovBaseUnknown* made = fctCreateTestCommandLike(nullptr);
  ASSERT_NE(made, nullptr) << "only the next allocation fails";
  made->Release();
}

TEST(ClassDictionary, KeepsRegistrationOrderWhateverTheLinkOrder) {
  int first = -1, second = -1, i = 0;
  for (auto& e : kovhost::DictionaryEntries()) {
    if (e.name == "KovTestOrderFirst") first = i;
    if (e.name == "KovTestOrderSecond") second = i;
    ++i;
  }
  // Without these two checks a missing first entry, still at -1, would pass the comparison below.
  ASSERT_GE(first, 0);
  ASSERT_GE(second, 0);
  EXPECT_LT(first, second);
}

// The creator registered for component 990; the caller gets a new object and releases it.
KovBaseUnknown* MakeGreeter() {
  return new TestAnnot("Service");
}

struct ScriptCase {
  const char* name;
  // A plain function pointer, so the lambdas in the case table can't capture; they get the script
  // and the object as arguments.
  void (*script)(kovhost::Script&, KovBaseUnknown* object);
  HRESULT expectedStatus;
  int expectedOut;
};

class ScriptTest : public HostTest, public ::testing::WithParamInterface<ScriptCase> {};

TEST_P(ScriptTest, ChangesWhatTheCallerSees) {
  kovhost::RegisterNumberedComponent(kovhost::ComponentFamily::TPS, 990, &MakeGreeter);
  KovVar<TestAnnot> annot;
  annot.Attach(new TestAnnot("Text.1"));
  // Runs after the object exists, so a case can aim at it, and before the first call it may
  // change.
  GetParam().script(Script(), annot.Get());

  // These starting values are what a case expects when Greet is never reached: the missing
  // component leaves E_FAIL and -1 as they are.
  HRESULT hr = E_FAIL;
  int out = -1;
  KovITestGreeter* service = nullptr;
  // The component only decides whether the rest runs; Greet is called on the annotation, not on
  // this service.
  if (SUCCEEDED(KovTPSInstantiateComponent(static_cast<KovTPSComponent>(990), IID_KovITestGreeter,
                                           reinterpret_cast<void**>(&service)))) {
    KovITestGreeter_var greeter(
        static_cast<KovBaseUnknown*>(annot.Get()));  // through QueryInterface
    hr = greeter ? greeter->Greet(3, out) : E_NOINTERFACE;
    service->Release();
  } else {
    EXPECT_EQ(service, nullptr);
  }
  EXPECT_EQ(hr, GetParam().expectedStatus);
  EXPECT_EQ(out, GetParam().expectedOut);
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, ScriptTest,
    ::testing::Values(
        ScriptCase{"Plain", [](kovhost::Script&, KovBaseUnknown*) {}, S_OK, 6},
        ScriptCase{"MissingComponent",
                   [](kovhost::Script& s, KovBaseUnknown*) {
                     s.MakeComponentMissing(kovhost::ComponentFamily::TPS, 990);
                   },
                   E_FAIL, -1},
        ScriptCase{"RemovedInterface",
                   [](kovhost::Script& s, KovBaseUnknown* o) {
                     // The component can still be instantiated, but the query on the annotation
                     // comes back empty: E_NOINTERFACE, with out still -1.
                     s.RemoveInterface(o, IID_KovITestGreeter);
                   },
                   E_NOINTERFACE, -1},
        ScriptCase{"ScriptedStatus",
                   [](kovhost::Script& s, KovBaseUnknown* o) {
                     // The scripted answer replaces both the status and the output: Greet(3) would
                     // give S_OK and 6, and here gives E_FAIL and 42.
                     s.Answer("KovITestGreeter::Greet").On(o).Status(E_FAIL).Outputs(42);
                   },
                   E_FAIL, 42},
        ScriptCase{"ExhaustedAnswer",
                   [](kovhost::Script& s, KovBaseUnknown*) {
                     // An answer with zero uses left is passed over, so the real Greet runs and
                     // gives 6.
                     s.Answer("KovITestGreeter::Greet").Status(E_FAIL).Times(0).Optional();
                   },
                   S_OK, 6}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HostTest, JournalLeavesOutReferenceCountingAndTheHostsCallsToItself) {
  KovVar<TestAnnot> annot;
  annot.Attach(new TestAnnot("Text.1"));
  std::size_t mark = Journal().Mark();
  KovITestGreeter_var greeter(annot.Get());  // QueryInterface and AddRef
  int out = 0;
  greeter->Greet(3, out);  // calls Count() inside the host
  KovBaseUnknown* found = nullptr;
  greeter->Find(&found);
  EXPECT_EQ(found, nullptr) << "an unscripted out pointer is left alone";
  // Let go before the journal is read, so that the release too is covered by the comparison.
  greeter = nullptr;  // Release
  EXPECT_EQ(Journal().LinesSince(mark),
            (std::vector<std::string>{"Text.1: KovITestGreeter::Greet(3, 6)",
                                      "Text.1: KovITestGreeter::Find(&)"}))
      << "an out-parameter shows as the call left it, an untouched out pointer as \"&\"";
  EXPECT_TRUE(Journal().HasSubsequence({"*Greet(3, *)", "*::Find*"}, {"KovITestGreeter"}));
  std::string why;
  // The same two patterns in reverse order: no Greet follows the Find, and the reason names the
  // pattern that was not met.
  EXPECT_FALSE(Journal().HasSubsequence({"*Find*", "*Greet*"}, {}, &why));
  EXPECT_NE(why.find("*Greet*"), std::string::npos);
}

TEST_F(HostTest, ScriptedOutputPointerIsAnObjectWithAReferenceForTheCaller) {
  KovVar<TestAnnot> annot, target;
  annot.Attach(new TestAnnot("Text.1"));
  target.Attach(new TestAnnot("Text.2"));
  Script().Answer("KovITestGreeter::Find").Outputs(static_cast<KovBaseUnknown*>(target.Get()));
  KovITestGreeter_var greeter(annot.Get());
  KovBaseUnknown* found = nullptr;
  EXPECT_EQ(greeter->Find(&found), S_OK);
  ASSERT_EQ(found, static_cast<KovBaseUnknown*>(target.Get()));
  // One reference belongs to the target handle and one to found, which is why found is released
  // below.
  EXPECT_EQ(target->RefCount(), 2);
  found->Release();
}

TEST_F(HostTest, DereferencingAnEmptyHandleRaisesTheHostError) {
  KovITestGreeter_var empty;
  int out = 0;
  EXPECT_THROW(empty->Greet(1, out), KovNullHandleError);
}

TEST_F(HostTest, AWeakReferenceEmptiesWhenItsObjectDies) {
  auto* annot = new TestAnnot("Text.1");
  KovBaseUnknown_WR weak(annot);
  EXPECT_EQ(weak.Get(), static_cast<KovBaseUnknown*>(annot));
  // The weak reference holds no count, so this single release destroys the object.
  annot->Release();
  EXPECT_TRUE(weak.IsNull());
}

// QueryInterface keeps where an interface lies in each class: the same interface sits elsewhere in
// a class with other bases before it, and elsewhere again in a base while the derived object
// builds it (the base is then the object's class, in the derived class's layout). Each query
// must land on the interface dynamic_cast finds, and a removed interface stays removed.
class Padding : public virtual KovBaseUnknown {
 public:
  // Takes up room ahead of the greeter interface, so that its address differs from that of the
  // object.
  long pad[5] = {};
};
class GreeterBase : public Padding, public virtual kovhost::Host<KovITestGreeter> {
 public:
  // Queries while only this base is built. Inside a PaddedGreeter the object counts as a
  // GreeterBase here, but already lies in the derived layout.
  GreeterBase() {
    void* out = nullptr;
    if (SUCCEEDED(QueryInterface(IID_KovITestGreeter, &out))) {
      duringConstruction = static_cast<KovITestGreeter*>(out);
      // Gives back the reference the query added; the pointer is kept for comparison only.
      Release();
    }
  }
  KovITestGreeter* duringConstruction = nullptr;
};
class MorePadding : public virtual KovBaseUnknown {
 public:
  long pad[3] = {};
};
class PaddedGreeter : public MorePadding, public GreeterBase {
 public:
  long more[3] = {};
};

TEST_F(HostTest, QueryInterfaceFindsTheInterfaceWhereverAClassPutsIt) {
  for (int round = 0; round < 2; ++round) {  // the second round answers from what the first kept
    SCOPED_TRACE(round);
    KovVar<GreeterBase> plain;
    plain.Attach(new GreeterBase());
    KovVar<PaddedGreeter> padded;
    padded.Attach(new PaddedGreeter());
    for (GreeterBase* object : {plain.Get(), static_cast<GreeterBase*>(padded.Get())}) {
      // The compiler's own conversion gives the address that each query has to match.
      KovITestGreeter* expected = static_cast<KovITestGreeter*>(object);
      EXPECT_EQ(object->duringConstruction, expected);
      KovITestGreeter_var greeter(static_cast<KovBaseUnknown*>(object));
      EXPECT_EQ(greeter.Get(), expected);
      EXPECT_TRUE(!KovITestEditor_var(static_cast<KovBaseUnknown*>(object)));
    }
    // Removal goes with this one object: plain still answers below, and the new PaddedGreeter of
    // the second round answers again.
    Script().RemoveInterface(padded.Get(), IID_KovITestGreeter);
    EXPECT_TRUE(!KovITestGreeter_var(static_cast<KovBaseUnknown*>(padded.Get())));
    EXPECT_FALSE(!KovITestGreeter_var(static_cast<KovBaseUnknown*>(plain.Get())));
  }
}

}  // namespace
