// The pick records of the 3D dimension commands: what they hold from birth, what copies and
// assignments share, and the references they keep.
#include <gtest/gtest.h>

#include "KovBody.h"
#include "KovHostTest.h"
#include "KovIProduct.h"
#include "KovITTRS.h"
#include "KovTPSAnn3D2DSelection.h"

namespace {

// Holds the three objects a record can refer to, so that the tests can compare what the getters
// return by identity and follow the reference count of one of them.
class SelectionRecordTest : public kovtest::HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    ttrs.Attach(new kovhost::Host<KovITTRS>());
    product.Attach(new kovhost::Host<KovIProduct>());
    body.Attach(new KovBody());
  }
  // gtest destroys the fixture only after TearDown, so the members are emptied here to let go of
  // the objects before the host is taken down.
  void TearDown() override {
    ttrs = nullptr;
    product = nullptr;
    body = nullptr;
    HostTest::TearDown();
  }
  void Fill(KovTPSAnn3D2DSelection& record) {
    record.SetSelectedElement(ttrs);
    record.SetBody(body);
    record.SetProduct(product);
  }
  // Which of the three getters answer S_OK with the expected object, as "TBP" letters.
  std::string Held(const KovTPSAnn3D2DSelection& record) {
    // The letters come in the fixed order T, B, P, and a getter that fails or returns another
    // object adds none: a record with only its product gives "P".
    std::string held;
    KovITTRS* t = nullptr;
    if (record.GetSelectedElement(&t) == S_OK && t == ttrs) held += "T";
    // A getter hands out a reference of its own. It is released whether or not the object was the
    // expected one, or the counts in the copy test would drift.
    if (t) t->Release();
    KovBody* b = nullptr;
    if (record.GetBody(&b) == S_OK && b == body) held += "B";
    if (b) b->Release();
    KovIProduct* p = nullptr;
    if (record.GetProduct(&p) == S_OK && p == product) held += "P";
    if (p) p->Release();
    return held;
  }
  KovVar<KovITTRS> ttrs;
  KovVar<KovIProduct> product;
  KovVar<KovBody> body;
};

TEST_F(SelectionRecordTest, GettersFailUntilTheSettersRun) {
  KovMathPoint2D point{3.0, 4.0};
  KovTPSAnn3D2DSelection made(nullptr, nullptr, &point, 2);
  // A record can also be made from a host record, which has no such fields to pass on; its getters
  // must fail in the same way.
  KovAnn3D2DSelection host(nullptr, nullptr, nullptr, 0);
  KovTPSAnn3D2DSelection fromHost(host);
  for (KovTPSAnn3D2DSelection* record : {&made, &fromHost}) {
    KovITTRS* t = nullptr;
    KovBody* b = nullptr;
    KovIProduct* p = nullptr;
    EXPECT_EQ(record->GetSelectedElement(&t), E_FAIL);
    EXPECT_EQ(record->GetBody(&b), E_FAIL);
    EXPECT_EQ(record->GetProduct(&p), E_FAIL);
    EXPECT_EQ(t, nullptr);
    EXPECT_EQ(record->GetSelectedElement(nullptr), E_FAIL);
  }
  EXPECT_EQ(made.GetPoint().GetX(), 3.0);
  EXPECT_EQ(made.GetInfo(), 2);
  EXPECT_EQ(made.GetConfiguration(), KovAnnDefaultConfiguration);
  Fill(made);
  EXPECT_EQ(Held(made), "TBP");
  EXPECT_EQ(made.GetSelectedElement(nullptr), E_FAIL);  // a filled field, still no out argument
  // The body is also the host part's; clearing it leaves the host part alone.
  EXPECT_EQ(made.GetAnnotableBody(), static_cast<KovBaseUnknown*>(body));
  made.SetBody(nullptr);
  EXPECT_EQ(Held(made), "TP");
  EXPECT_EQ(made.GetAnnotableBody(), static_cast<KovBaseUnknown*>(body));
}

TEST_F(SelectionRecordTest, CopiesShareAndAssignmentsReplace) {
  // Counts are compared with this baseline, because the fixture holds a reference too.
  const int ttrsRefs = ttrs->RefCount();
  KovTPSAnn3D2DSelection source(nullptr, nullptr, nullptr, 0);
  Fill(source);
  EXPECT_EQ(ttrs->RefCount(), ttrsRefs + 1);
  {
    // The block ends the copy's life, so its reference must be gone at the check after it.
    KovTPSAnn3D2DSelection copy(source);
    EXPECT_EQ(Held(copy), "TBP");
    EXPECT_EQ(ttrs->RefCount(), ttrsRefs + 2);
    // The caller owns what Copy returns. IsA through the base pointer shows that the derived class
    // was made, which the cast below relies on.
    KovAnnSelection* copied = source.Copy();
    EXPECT_STREQ(copied->IsA(), "KovTPSAnn3D2DSelection");
    EXPECT_EQ(Held(*static_cast<KovTPSAnn3D2DSelection*>(copied)), "TBP");
    delete copied;
    EXPECT_EQ(ttrs->RefCount(), ttrsRefs + 2);
  }
  EXPECT_EQ(ttrs->RefCount(), ttrsRefs + 1);

  // The alias makes this a self-assignment, which must neither empty the record nor change its
  // count.
  KovTPSAnn3D2DSelection& self = source;
  source = self;
  EXPECT_EQ(Held(source), "TBP");
  EXPECT_EQ(ttrs->RefCount(), ttrsRefs + 1);

  // A source that lacks a field empties it in the target.
  KovTPSAnn3D2DSelection partial(nullptr, nullptr, nullptr, 0);
  // Only the product is set, so assigning this record must make source release its TTRS, and the
  // count falls back to the baseline.
  partial.SetProduct(product);
  source = partial;
  EXPECT_EQ(Held(source), "P");
  EXPECT_EQ(ttrs->RefCount(), ttrsRefs);
  KovTPSAnn3D2DSelection target(nullptr, nullptr, nullptr, 0);
  Fill(partial);
  target = partial;
  EXPECT_EQ(Held(target), "TBP");
  // One reference each for partial and target; source has held none since the assignment above.
  EXPECT_EQ(ttrs->RefCount(), ttrsRefs + 2);
}

TEST_F(SelectionRecordTest, IsAKindOfItsOwnClassAndTheHostRecords) {
  KovTPSAnn3D2DSelection record(nullptr, nullptr, nullptr, 0);
  // The answer is yes for the class itself and both host classes above it; an unrelated name or a
  // null one gives 0.
  const struct {
    const char* name;
    int expected;
  } cases[] = {{"KovTPSAnn3D2DSelection", 1},
               {"KovAnn3D2DSelection", 1},
               {"KovAnnSelection", 1},
               {"KovTPSText", 0},
               {nullptr, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(record.IsAKindOf(c.name), c.expected) << (c.name ? c.name : "null");
  EXPECT_STREQ(record.IsA(), "KovTPSAnn3D2DSelection");
  EXPECT_STREQ(KovTPSAnn3D2DSelection::ClassName(), "KovTPSAnn3D2DSelection");
}

}  // namespace
