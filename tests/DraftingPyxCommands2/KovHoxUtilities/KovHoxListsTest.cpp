// The library's ranges over the host's lists ask what a hand-written loop asks, in its order: the
// count once, then each item by its index; an item a failed call hands out is not taken, and
// nothing is left held.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KovAnnotationSet.h"
#include "KovFrontView.h"
#include "KovHoxLists.h"
#include "KovITPSView.h"
#include "KovTPSLists.h"

namespace {

// Runs kovlib::Items and kovlib::FirstItem over a host view list and compares both the items
// handed out and the calls the list received. The fixture fills the list with a front view and a
// section view, then marks the journal so that its own calls stay out of the comparison. Asked()
// turns the journal lines after that mark into short strings for the tests to match.
class ListItemsTest : public kovtest::FrontViewTest {
 protected:
  void SetUp() override {
    FrontViewTest::SetUp();
    // A fatal assertion leaves only the function it stands in, so a failed base set-up has to be
    // caught here before view is used.
    if (HasFatalFailure()) return;
    section = new kovhost::View("Section View.1", KovMathPlane(), kovhost::View::Section);
    view->Owner()->AddChild(section);
    section->Release();
    ASSERT_TRUE(SUCCEEDED(KovCreateKovITPSViewList(nullptr, views.Out())));
    views->Add(0, view);
    views->Add(1, section);
    mark = Journal().Mark();
  }
  void TearDown() override {
    // As a member, the list would otherwise be let go only after the base tear-down had run.
    views = nullptr;
    FrontViewTest::TearDown();
  }
  // The list's calls since the set-up, each with its first argument only, as a value.
  std::vector<std::string> Asked() {
    std::vector<std::string> calls;
    for (std::string line : Journal().LinesSince(mark, {"KovITPSViewList"})) {
      std::erase(line, '&');
      // Cuts at the first comma or closing bracket, so GetItem(0, ...) becomes GetItem(0).
      calls.push_back(line.substr(0, line.find_first_of(",)")) + ")");
    }
    return calls;
  }
  static std::string NameOf(KovITPSView* item) {
    auto* object = dynamic_cast<kovhost::ModelObject*>(item);
    return object ? object->Name() : "null";
  }

  kovhost::View* section = nullptr;
  KovVar<KovITPSViewList> views;
  std::size_t mark = 0;
};

TEST_F(ListItemsTest, AsksTheCountOnceThenEachItemInTurn) {
  std::vector<std::string> seen;
  for (KovVar<KovITPSView> item : kovlib::Items(views)) seen.push_back(NameOf(item));
  EXPECT_EQ(seen, (std::vector<std::string>{"Front View.1", "Section View.1"}));
  EXPECT_EQ(Asked(),
            (std::vector<std::string>{"KovITPSViewList::GetCount(2)", "KovITPSViewList::GetItem(0)",
                                      "KovITPSViewList::GetItem(1)"}));
}

TEST_F(ListItemsTest, ALoopLeftEarlyAsksNoFurther) {
  for (KovVar<KovITPSView> item : kovlib::Items(views))
    if (item) break;
  EXPECT_EQ(Asked().size(), 2u);
  EXPECT_EQ(kovlib::FirstItem(views).Get(), static_cast<KovITPSView*>(view));
  // The total grows from 2 to 4 because FirstItem asks the count and the first item again.
  EXPECT_EQ(Asked().size(), 4u);
}

TEST_F(ListItemsTest, AnItemOfAFailedCallIsNotTaken) {
  // The failing call still hands out section, so a range that ignored the status would name
  // Section View.1 twice. Times(1) leaves the second GetItem to answer normally.
  Script()
      .Answer("KovITPSViewList::GetItem")
      .Status(E_FAIL)
      .Outputs(static_cast<KovBaseUnknown*>(section))
      .Times(1);
  std::vector<std::string> seen;
  for (KovVar<KovITPSView> item : kovlib::Items(views)) seen.push_back(NameOf(item));
  EXPECT_EQ(seen, (std::vector<std::string>{"null", "Section View.1"}));
}

TEST_F(ListItemsTest, ANullOrEmptyListIsAnEmptyRange) {
  int turns = 0;
  for (KovVar<KovITPSView> item : kovlib::Items(static_cast<KovITPSViewList*>(nullptr))) ++turns;
  EXPECT_TRUE(kovlib::FirstItem(static_cast<KovITPSViewList*>(nullptr)).IsNull());
  EXPECT_TRUE(Asked().empty());

  KovVar<KovITPSViewList> empty;
  ASSERT_TRUE(SUCCEEDED(KovCreateKovITPSViewList(nullptr, empty.Out())));
  for (KovVar<KovITPSView> item : kovlib::Items(empty)) ++turns;
  EXPECT_TRUE(kovlib::FirstItem(empty).IsNull());
  EXPECT_EQ(turns, 0);
  EXPECT_EQ(Asked(), (std::vector<std::string>{"KovITPSViewList::GetCount(0)",
                                               "KovITPSViewList::GetCount(0)"}));
}

}  // namespace
