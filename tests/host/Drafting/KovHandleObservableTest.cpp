// The observable side of manipulation agents: registered handles hear the begin and end of every
// manipulation, without being held by the observable.
#include <gtest/gtest.h>

#include "KovHostTest.h"
#include "KovIDbcHandleListener.h"
#include "KovIDbcHandleObservable.h"

namespace {

using kovtest::HostTest;

// Shows how a manipulation of one handle is told to all registered handles. The observable gets
// its behaviour from the host base class; the listeners note each begin and end as text, so the
// tests can compare who heard what and in which order. Registration takes no reference, so a
// handle must be able to vanish without leaving an entry behind.
class Observable : public kovhost::HandleObservable {
  KOV_DECLARE_CLASS(Observable)
};
KOV_IMPLEMENT_CLASS(Observable, KovBaseUnknown)

// Records what it hears: calls the host makes to itself are not journaled.
class Listener : public kovhost::Host<KovIDbcHandleListener> {
  KOV_DECLARE_CLASS(Listener)
 public:
  std::vector<std::string> heard;
  // Describe gives the class name and a number, as in "Listener#2". The entry names the handle
  // being manipulated, not the listener that hears of it.
  HRESULT Host_BeginManipulate(KovBaseUnknown* observable, KovBaseUnknown* handle) override {
    heard.push_back("begin " + observable->Describe() + " " + handle->Describe());
    return S_OK;
  }
  // The end position is not recorded; the test passes null for it.
  HRESULT Host_EndManipulate(KovBaseUnknown* observable, KovBaseUnknown* handle,
                             KovMathPoint2D*) override {
    heard.push_back("end " + observable->Describe() + " " + handle->Describe());
    return S_OK;
  }
};
KOV_IMPLEMENT_CLASS(Listener, KovBaseUnknown)

TEST_F(HostTest, EveryRegisteredHandleHearsTheManipulationOfOne) {
  KovVar<Observable> observable;
  observable.Attach(new Observable());
  KovVar<Listener> first, second;
  // The order of creation fixes the numbers in the expected texts: first is Listener#1, second is
  // Listener#2.
  first.Attach(new Listener());
  second.Attach(new Listener());
  KovIDbcHandleObservable_var asObservable(observable.Get());
  EXPECT_EQ(asObservable->AddHandle(first), S_OK);
  EXPECT_EQ(asObservable->AddHandle(second), S_OK);
  // Adding the same handle twice is no error but answers S_FALSE, and it must not be told twice:
  // each event appears once in its list below.
  EXPECT_EQ(asObservable->AddHandle(second), S_FALSE);
  EXPECT_EQ(first->RefCount(), 1) << "the observable does not hold its handles";

  asObservable->BeginManipulate(second);
  asObservable->EndManipulate(second, nullptr);
  // From here on first hears nothing, so it ends with two entries and second with three.
  asObservable->RemoveHandle(first);
  asObservable->BeginManipulate(second);
  EXPECT_EQ(first->heard, (std::vector<std::string>{"begin Observable#1 Listener#2",
                                                    "end Observable#1 Listener#2"}));
  EXPECT_EQ(second->heard, (std::vector<std::string>{"begin Observable#1 Listener#2",
                                                     "end Observable#1 Listener#2",
                                                     "begin Observable#1 Listener#2"}));
  // Calls made through the interface are journaled, with the missing end point written as null.
  EXPECT_TRUE(Journal().HasSubsequence({"KovIDbcHandleObservable::BeginManipulate(Listener#2)",
                                        "KovIDbcHandleObservable::EndManipulate(Listener#2, null)",
                                        "KovIDbcHandleObservable::RemoveHandle(Listener#1)"}));
  // Gives up the last reference to second without calling RemoveHandle. As first was removed
  // above, the list is empty only if the observable noticed the death by itself.
  second.Attach(nullptr);
  EXPECT_TRUE(observable->Handles().empty()) << "a handle gone is forgotten";
}

}  // namespace
