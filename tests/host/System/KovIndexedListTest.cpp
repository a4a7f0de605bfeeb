// The four list classes share one behaviour: 1-based positions, removal at either end, a
// Locate answering 0 for "not found", and loud failure outside 1..Size().
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "KovListValKovString.h"
#include "KovListValKovUnicodeString.h"
#include "KovRawCollPV.h"
#include "KovRawCollint.h"

namespace {

// Runs one set of tests over four list classes through a typed fixture. Samples supplies four
// distinct values per element type; SetUp appends the first three to abc, so v[3] is the value
// known to be absent. Tests that remove or insert work on a copy of abc and compare it with values
// taken from v. The elements of gTargets serve only as four distinct addresses for the pointer
// list, whose null and non-owned pointers a last test covers.
int gTargets[4];

// Four distinct values of each list's element type.
template <class List>
struct Samples;
template <>
struct Samples<KovListValKovString> {
  static std::vector<KovString> Values() { return {"Text", "Tolerance", "WeldingSymbol", "Noa"}; }
};
template <>
struct Samples<KovListValKovUnicodeString> {
  static std::vector<KovUnicodeString> Values() { return {L"Δ", L"Чертёж", L"Pièce", L"ISO"}; }
};
template <>
struct Samples<KovRawCollPV> {
  static std::vector<void*> Values() {
    return {&gTargets[0], &gTargets[1], &gTargets[2], &gTargets[3]};
  }
};
template <>
struct Samples<KovRawCollint> {
  // Out of numeric order, so a list that sorted its elements would fail the position tests.
  static std::vector<int> Values() { return {4, 2, 6, 3}; }
};

template <class List>
class KovIndexedListTest : public testing::Test {
 protected:
  // The list holding a, b, c in that order.
  void SetUp() override {
    for (int i = 0; i < 3; ++i) abc.Append(v[i]);
  }
  using Value = typename decltype(Samples<List>::Values())::value_type;
  std::vector<Value> v = Samples<List>::Values();
  List abc;
};

using ListTypes =
    testing::Types<KovListValKovString, KovListValKovUnicodeString, KovRawCollPV, KovRawCollint>;
// Must follow the fixture and precede the first TYPED_TEST; each typed test below then runs once
// per type in ListTypes.
TYPED_TEST_SUITE(KovIndexedListTest, ListTypes);

TYPED_TEST(KovIndexedListTest, PositionsStartAtOne) {
  // The const reference picks the const operator[]; this-> is needed because the fixture is a base
  // class that depends on the type parameter.
  const auto& list = this->abc;
  ASSERT_EQ(list.Size(), 3);
  EXPECT_EQ(list[1], this->v[0]);
  EXPECT_EQ(list[2], this->v[1]);
  EXPECT_EQ(list[3], this->v[2]);
  EXPECT_THROW(list[0], std::out_of_range);
  EXPECT_THROW(list[4], std::out_of_range);
  EXPECT_THROW(TypeParam()[1], std::out_of_range);
}

TYPED_TEST(KovIndexedListTest, ElementsCanBeReplacedInPlace) {
  this->abc[2] = this->v[3];
  EXPECT_EQ(this->abc, TypeParam({this->v[0], this->v[3], this->v[2]}));
}

TYPED_TEST(KovIndexedListTest, RemovePositionAtEveryPlace) {
  const auto& v = this->v;
  struct Case {
    int position;
    TypeParam left;
  };
  // Later elements move down to close the gap: removing position 1 from a b c leaves b at 1 and c
  // at 2.
  const Case cases[] = {{1, {v[1], v[2]}}, {2, {v[0], v[2]}}, {3, {v[0], v[1]}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    TypeParam list = this->abc;
    list.RemovePosition(c.position);
    EXPECT_EQ(list, c.left);
  }
}

TYPED_TEST(KovIndexedListTest, RemovePositionOutsideTheListThrowsAndKeepsIt) {
  TypeParam list = this->abc;
  EXPECT_THROW(list.RemovePosition(0), std::out_of_range);
  EXPECT_THROW(list.RemovePosition(4), std::out_of_range);
  EXPECT_THROW(list.RemovePosition(-1), std::out_of_range);
  EXPECT_EQ(list, this->abc);
}

TYPED_TEST(KovIndexedListTest, RemovingTheLastRepeatedlyEmptiesTheList) {
  TypeParam list = this->abc;
  while (list.Size() > 0) list.RemovePosition(list.Size());
  EXPECT_THROW(list.RemovePosition(1), std::out_of_range);
  list.Append(this->v[3]);
  EXPECT_EQ(list, TypeParam({this->v[3]}));
}

TYPED_TEST(KovIndexedListTest, LocateAnswersTheFirstPositionOrZero) {
  TypeParam list = this->abc;
  list.Append(this->v[1]);  // a b c b
  EXPECT_EQ(list.Locate(this->v[0]), 1);
  EXPECT_EQ(list.Locate(this->v[1]), 2);
  EXPECT_EQ(list.Locate(this->v[2]), 3);
  EXPECT_EQ(list.Locate(this->v[3]), 0);
  // The start position limits the search, but the answer still counts from the list's beginning:
  // from 3, the second b is at 4.
  EXPECT_EQ(list.Locate(this->v[1], 3), 4);
  EXPECT_EQ(list.Locate(this->v[0], 2), 0);
  // Start positions outside the list, 0 and 5 here, answer 0 instead of throwing, even though a is
  // present.
  EXPECT_EQ(list.Locate(this->v[0], 0), 0);
  EXPECT_EQ(list.Locate(this->v[0], 5), 0);
  EXPECT_EQ(TypeParam().Locate(this->v[0]), 0);
}

TYPED_TEST(KovIndexedListTest, RemoveAllEmptiesAndTheListStaysUsable) {
  TypeParam list = this->abc;
  list.RemoveAll();
  EXPECT_EQ(list.Size(), 0);
  EXPECT_EQ(list.Locate(this->v[0]), 0);
  list.Append(this->v[2]);
  EXPECT_EQ(list[1], this->v[2]);
}

TYPED_TEST(KovIndexedListTest, InsertAtAndSwapUseTheSamePositions) {
  const auto& v = this->v;
  TypeParam list = this->abc;
  list.InsertAt(1, v[3]);  // d a b c
  list.InsertAt(5, v[3]);  // d a b c d: one past the end appends
  EXPECT_EQ(list, TypeParam({v[3], v[0], v[1], v[2], v[3]}));
  // With five elements, 6 would be the appending position; 7 would leave a gap and throws.
  EXPECT_THROW(list.InsertAt(7, v[0]), std::out_of_range);
  // d a b c d becomes c a b d d; swapping 2 with itself then changes nothing.
  list.Swap(1, 4);
  list.Swap(2, 2);
  EXPECT_EQ(list, TypeParam({v[2], v[0], v[1], v[3], v[3]}));
  EXPECT_THROW(list.Swap(0, 1), std::out_of_range);
}

TYPED_TEST(KovIndexedListTest, IteratesInPositionOrder) {
  std::vector<typename TestFixture::Value> seen;
  for (const auto& value : this->abc) seen.push_back(value);
  // Parentheses matter: braces would build a vector holding the two iterators.
  EXPECT_EQ(seen, std::vector(this->v.begin(), this->v.begin() + 3));
}

TEST(KovRawCollPVTest, HoldsPointersWithoutOwningThem) {
  int target = 0;
  KovRawCollPV collection;
  collection.Append(&target);
  collection.Append(nullptr);
  // A null is an ordinary element and can be found, here at position 2.
  EXPECT_EQ(collection.Locate(nullptr), 2);
  *static_cast<int*>(collection[1]) = 5;
  EXPECT_EQ(target, 5);
  collection.RemoveAll();  // nothing is freed: target lives on the stack
}

}  // namespace
