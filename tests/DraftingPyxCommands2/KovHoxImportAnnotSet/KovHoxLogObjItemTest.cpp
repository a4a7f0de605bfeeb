// The reroute-object row as the style sheet drives it through its introspection: what it shows
// of its object, the one event every row raises with itself as origin, its arguments released
// whatever the dispatch answers, and the event's factory missing in a process without the event.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "ImportAnnotSetTestSupport.h"
#include "KovHoxLogObjItem.h"
#include "KovModelKeys.h"
#include "KovSYPMetaClassBuilder.h"

namespace importtest {
namespace {

using ::testing::ElementsAre;

// A panel's stand-in: notes, for each event it hears, the row it came from.
class RowListener : public KovBaseUnknown {
 public:
  // Notes "?" when the origin is no row or the row has no object, so a wrong origin fails the
  // comparison of the paths instead of crashing.
  void OnRemove(KovBaseUnknown*, KovSYPEventArgs* args) {
    auto* row = dynamic_cast<KovHoxLogObjItem*>(args->GetOrigin());
    KovPathElement_var path;
    if (row) path.Attach(row->GetPathElement());
    heard.push_back(path ? path->Describe() : "?");
    events.push_back(args->GetEvent());
  }
  std::vector<std::string> heard;
  // Kept only to be compared by address with the shared event; no reference is taken.
  std::vector<KovSYPEvent*> events;
};

class LogObjItemTest : public ImportTest {
 protected:
  // Releases the references Row and the tests put in items, then the listener, before the base
  // class tears down, so that a test ended early by a failed assertion gives them back too.
  void TearDown() override {
    for (KovHoxLogObjItem* item : items) item->Release();
    if (listener) listener->Release();
    ImportTest::TearDown();
  }
  const KovSYPMetaClass* Meta() {
    const KovSYPMetaClass* meta = kovhost::FindSypMetaClass("KovHoxLogObjItem");
    // An ASSERT would not compile in a function that returns a value, so a caller that must not go
    // on with null has to assert for itself.
    EXPECT_NE(meta, nullptr);
    return meta;
  }
  // The path lives only until the end of this statement, so the row has to keep a copy of its own.
  // The reference from new belongs to items; callers must not release what they get.
  KovHoxLogObjItem* Row(const std::string& path) {
    auto* item = new KovHoxLogObjItem(kovhost::Designer::Path(path).Get());
    items.push_back(item);
    return item;
  }
  // Reads the property by name through the introspection, as a binding does, not through the row's
  // getter. A value of another type gives "(not a text)", which fails the caller's comparison.
  std::string Text(KovHoxLogObjItem* item, const char* property) {
    KovSYPValue value;
    EXPECT_TRUE(Meta()->GetPropertyValue(item, property, value));
    auto* text = std::get_if<KovUnicodeString>(&value);
    return text ? text->ConvertToChar() : "(not a text)";
  }
  void Listen(KovHoxLogObjItem* item) {
    // One listener serves all the rows of a test, so its lists show the order of events across
    // rows.
    if (!listener) listener = new RowListener();
    KovVar<KovSYPEventHandler> handler;
    handler.Attach(KovCreateClassEventHandler(listener, &RowListener::OnRemove));
    item->AddHandler(KovHoxLogObjItem::GetRemoveEvent(), handler);
  }
  std::vector<KovHoxLogObjItem*> items;
  RowListener* listener = nullptr;
};

TEST_F(LogObjItemTest, TheIntrospectionDeclaresWhatTheStyleSheetBinds) {
  const KovSYPMetaClass* meta = Meta();
  ASSERT_NE(meta, nullptr);
  EXPECT_EQ(meta->GetClassName(), "KovHoxLogObjItem");
  EXPECT_EQ(meta->GetBaseClassName(), "KovVidCtl");
  std::vector<std::string> properties;
  // Each property becomes one string of name, type and access, such as "Name KovUnicodeString
  // read-only", so a change in any of the three, or in their order, shows up.
  for (const auto& p : meta->GetProperties())
    properties.push_back(p.name + " " + p.valueType + (p.ReadOnly() ? " read-only" : ""));
  EXPECT_THAT(properties,
              ElementsAre("Name KovUnicodeString read-only", "IconName KovUnicodeString read-only",
                          "RemoveItemBtnTooltip KovUnicodeString read-only"));
  // Asserted, because the lines below index the first element.
  ASSERT_EQ(meta->GetEvents().size(), 1u);
  EXPECT_EQ(meta->GetEvents()[0].name, "RemoveEvent");
  EXPECT_EQ(meta->GetEvents()[0].argumentsClass, "KovSYPEventArgs");
  ASSERT_EQ(meta->GetEventHandlers().size(), 1u);
  EXPECT_EQ(meta->GetEventHandlers()[0].name, "RemoveClicked");
  EXPECT_EQ(meta->GetEventHandlers()[0].argumentsClass, "KovSYPEventArgs");
  // Name is declared read-only, so the write is refused.
  EXPECT_FALSE(meta->SetPropertyValue(nullptr, "Name", KovUnicodeString("x")));
}

TEST_F(LogObjItemTest, AFactoryMadeRowHasNoObjectAndShowsEmptyTexts) {
  KovBaseUnknown_var made;
  // The variable owns this row, so it is not added to items, which would release it a second time.
  made.Attach(Meta()->CreateInstance());
  auto* row = dynamic_cast<KovHoxLogObjItem*>(made.Get());
  ASSERT_NE(row, nullptr);
  // Drops the checks counted so far, so that the counts below belong to the getters alone.
  NewChecks();
  EXPECT_EQ(row->GetPathElement(), nullptr);
  EXPECT_EQ(NewChecks(), 1u);
  EXPECT_EQ(Text(row, "Name"), "");
  EXPECT_EQ(Text(row, "IconName"), "");
  EXPECT_EQ(NewChecks(), 2u) << "each empty text is a check";
  // The tooltip is the same for every row and needs no object, unlike the name and the icon.
  EXPECT_EQ(Text(row, "RemoveItemBtnTooltip"), "KovHoxImportAnnotSetVID:RemoveItemBtnTooltip");
  EXPECT_STREQ(row->GetResourceFilename(0).CastToCharPtr(), "KovHoxLogObjItem");
  EXPECT_STREQ(row->GetResourceFilename(1).CastToCharPtr(), "HostResourceFile0");
}

struct ShownCase {
  const char* name;
  const char* icon;      // the object's icon, null for none
  const IID* takenAway;  // an interface the object lacks, or null
  const char* shownName;
  const char* shownIcon;
  // Failed checks over both reads together, the name's and the icon's.
  std::size_t checks;
};

class RowShowsTest : public LogObjItemTest, public ::testing::WithParamInterface<ShownCase> {};

TEST_P(RowShowsTest, TheObjectsNameAndIconOrEmptyTexts) {
  const ShownCase& c = GetParam();
  // The face is changed where it is defined, in the part, while the row gets it through the
  // assembly's instance; both paths lead to the same object.
  kovhost::ModelObject* face = Find("Bracket/Face.Top");
  if (c.icon) face->SetProperty(kovhost::keys::Icon, std::string(c.icon));
  if (c.takenAway) Script().RemoveInterface(face, *c.takenAway);
  KovHoxLogObjItem* row = Row("Import Assembly/Bracket.1/Face.Top");
  NewChecks();
  EXPECT_EQ(Text(row, "Name"), c.shownName);
  EXPECT_EQ(Text(row, "IconName"), c.shownIcon);
  // An object without an icon is an ordinary case and costs no check; one that lacks the interface
  // to ask for it costs one, though the row shows an empty text both times.
  EXPECT_EQ(NewChecks(), c.checks);
  KovPathElement_var path;
  path.Attach(row->GetPathElement());
  ASSERT_TRUE(path);
  EXPECT_EQ(path->Describe(), "Import Assembly/Bracket.1/Face.Top") << "the row's own copy";
  if (c.takenAway) Script().RestoreInterface(face, *c.takenAway);
}

// The last two rows each take one interface away, and the other text must survive: without the
// alias the name is empty but "I_Face" stays, and without the icon interface "Face.Top" stays. The
// names become part of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Objects, RowShowsTest,
    ::testing::Values(ShownCase{"NameAndIcon", "I_Face", nullptr, "Face.Top", "I_Face", 0},
                      ShownCase{"NoIcon", nullptr, nullptr, "Face.Top", "", 0},
                      ShownCase{"NoDisplayName", "I_Face", &IID_KovIAlias, "", "I_Face", 1},
                      ShownCase{"NoIconInterface", "I_Face", &IID_KovIIcon, "Face.Top", "", 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LogObjItemTest, ANullObjectIsACheckAndLeavesTheRowWithout) {
  NewChecks();
  auto* row = new KovHoxLogObjItem(nullptr);
  // Added by hand because Row cannot make a row without an object; TearDown releases it like the
  // others.
  items.push_back(row);
  EXPECT_EQ(NewChecks(), 1u);
  EXPECT_EQ(row->GetPathElement(), nullptr);
  // The null is caught before any copy of the path is attempted.
  EXPECT_EQ(Journal().Count("*KovPathElement::Clone*"), 0);
}

TEST_F(LogObjItemTest, TwoRowsRaiseTheOneSharedEventEachAsItsOrigin) {
  KovHoxLogObjItem* top = Row("Bracket/Face.Top");
  KovHoxLogObjItem* front = Row("Bracket/Face.Front");
  Listen(top);
  Listen(front);
  // The rows fire in the reverse of the order in which they were listened to, so the paths heard
  // can only come from each event's origin.
  ASSERT_TRUE(Meta()->RunEventHandler(front, "RemoveClicked", nullptr));
  ASSERT_TRUE(Meta()->RunEventHandler(top, "RemoveClicked", nullptr));
  EXPECT_THAT(listener->heard, ElementsAre("Bracket/Face.Front", "Bracket/Face.Top"));
  KovSYPEvent* shared = KovHoxLogObjItem::GetRemoveEvent();
  ASSERT_NE(shared, nullptr);
  // Both rows raise the very same event object, so a handler can tell them apart by the origin
  // alone.
  EXPECT_THAT(listener->events, ElementsAre(shared, shared));
  EXPECT_EQ(Meta()->GetEvent("RemoveEvent"), shared);
  EXPECT_STREQ(shared->GetName().CastToCharPtr(), "RemoveEvent");
  EXPECT_EQ(shared->GetPropagation(), 1);
  EXPECT_EQ(shared->GetArgumentsClass(), KovSYPEventArgs::MetaObject());
  EXPECT_EQ(shared->GetOwnerClass(), KovHoxLogObjItem::MetaObject());
  // 0 when an earlier test in this process already had the event made, 1 when this test did; what
  // matters is that the further call below leaves the count as it is.
  const int made = Journal().Count("*KovSYPEventFactory::NewEvent*");
  EXPECT_LE(made, 1) << "made at most once, when the process had none";
  KovHoxLogObjItem::GetRemoveEvent();
  EXPECT_EQ(Journal().Count("*KovSYPEventFactory::NewEvent*"), made);
}

// Released whether the dispatch succeeds or fails; a failure, and arguments that cannot be made,
// are checks.
TEST_F(LogObjItemTest, TheEventsArgumentsAreReleasedWhateverTheDispatchAnswers) {
  KovHoxLogObjItem* row = Row("Bracket/Face.Top");
  Listen(row);
  KovHoxLogObjItem::GetRemoveEvent();
  // A class with no live object may be missing from the counts, which is taken as 0.
  auto live = [this] {
    auto counts = Host().GetAccounting().LiveByClass();
    return counts.count("KovSYPEventArgs") ? counts["KovSYPEventArgs"] : 0;
  };
  NewChecks();
  row->RemoveClicked(nullptr);
  EXPECT_EQ(live(), 0);
  EXPECT_EQ(NewChecks(), 0u);
  // The origin has to be set before the dispatch: the listener reads it during the dispatch and
  // would otherwise find no row.
  EXPECT_TRUE(Journal().HasSubsequence({"KovSYPEventArgs::KovSYPEventArgs(RemoveEvent)",
                                        "KovSYPEventArgs::SetOrigin(KovHoxLogObjItem#1)",
                                        "KovVidWidget::Dispatch(KovSYPEventArgs#1)"}))
      << ::testing::PrintToString(Journal().Lines({"KovSYPEventArgs", "KovVidWidget"}));
  // This answer has no limit on its uses and stays in force to the end of the test.
  Script().Answer("KovVidWidget::Dispatch").Status(E_FAIL);
  row->RemoveClicked(nullptr);
  // The arguments go away on the failing path as well, so the release does not hang on the
  // dispatch's status.
  EXPECT_EQ(live(), 0);
  EXPECT_EQ(NewChecks(), 1u);
  EXPECT_EQ(listener->heard.size(), 1u) << "the failed dispatch reached nobody";
  // Without arguments there is nothing to dispatch, so the one check is that of the failed
  // creation.
  Script().FailNextAllocation("KovSYPEventArgs");
  row->RemoveClicked(nullptr);
  EXPECT_EQ(NewChecks(), 1u);
  EXPECT_EQ(listener->heard.size(), 1u);
}

// The event is made once for the process: only a process where it does not exist yet shows what
// its making does without a factory (a fresh process runs the test's body alone).
TEST_F(LogObjItemTest, WithoutAnEventFactoryTheEventIsNotMadeAndTheCheckNamesIt) {
  // In this style the child process starts the program anew instead of continuing from a copy of
  // this one, so an event made by an earlier test does not exist there.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Failures noted in the child do not reach the parent, so the three findings are folded into the
  // exit code, 0 only if all hold. The factory is missing for one call only: the first request
  // gives null with a single error that names pEventFactory, and the second gives the event, which
  // shows that a failed attempt is not remembered.
  EXPECT_EXIT(
      {
        Script().Answer("KovVidWidget::GetEventFactory").Returns(nullptr).Times(1);
        const bool none = KovHoxLogObjItem::GetRemoveEvent() == nullptr;
        const std::vector<std::string> errors = Logged("error");
        const bool named =
            errors.size() == 1 && errors[0].find("ON POINTER : pEventFactory") != std::string::npos;
        const bool later = KovHoxLogObjItem::GetRemoveEvent() != nullptr;
        std::_Exit(none && named && later ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace importtest
