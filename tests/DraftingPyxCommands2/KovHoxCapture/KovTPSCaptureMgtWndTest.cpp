// The capture management window on its own: which captures may manage the selection, which show
// all of it, the moves between the lists, the sort by name and what OK applies.
#include <gtest/gtest.h>

#include "CaptureTestSupport.h"
#include "KovApplicationFrame.h"
#include "KovDlgMultiList.h"
#include "KovHoxLists.h"
#include "KovIAlias.h"
#include "KovInstantiateComponent.h"
#include "KovScript.h"
#include "KovSettingRepository.h"
#include "KovTPSCaptureMgtWnd.h"

namespace {

using capturetest::CaptureTest;

class MgtWndTest : public CaptureTest {
 protected:
  void SetUp() override {
    CaptureTest::SetUp();
    if (HasFatalFailure()) return;
    for (const char* name : {"Text.1", "Text.2", "Text.3", "Text.4"}) AddText(name);
  }
  // The window goes first and the kept selection next, both while the model is still there; the
  // base class then takes the model down.
  void TearDown() override {
    Close();
    selection = nullptr;
    CaptureTest::TearDown();
  }
  // The destruction is only requested, and it is the run that lets it happen. The pointer is
  // cleared in between so that it is not used again, and a second call, as from TearDown after a
  // test that closed the window itself, asks for nothing.
  void Close() {
    if (window) window->RequestDelayedDestruction();
    window = nullptr;
    designer.run();
  }
  static KovDialog* MainWindow() {
    KovApplicationFrame* frame = KovApplicationFrame::GetFrame();
    return frame ? frame->GetMainWindow() : nullptr;
  }
  template <class I>
  I* As(const std::string& path) {
    return kovhost::ObjectAs<I>(Find(path));
  }
  static std::string Text(const char* name) { return std::string(capturetest::kView) + "/" + name; }
  // The window over the selected texts (and views, geometries, captures), with the part's
  // captures; built and computed.
  HRESULT Open(const std::vector<std::string>& texts, const std::vector<std::string>& views = {},
               const std::vector<std::string>& geometries = {},
               const std::vector<std::string>& captures = {}) {
    window = new KovTPSCaptureMgtWnd(MainWindow());
    window->Build();
    window->SetVisibility(KovDlgShow);
    KovVar<KovITPSList> a;
    KovVar<KovITPSViewList> v;
    KovVar<KovITPSCaptureList> c;
    KovVar<KovIUnknownList> g;
    KovCreateKovITPSList(nullptr, a.Out());
    KovCreateKovITPSViewList(nullptr, v.Out());
    KovCreateKovITPSCaptureList(nullptr, c.Out());
    KovCreateKovIUnknownList(nullptr, g.Out());
    // The texts are looked up by path, so they must still be in the front view. An object taken
    // out of it has to be added by hand, as the test with the stray text does.
    for (const auto& t : texts) a->Add(0x7fff, As<KovITPS>(Text(t.c_str())));
    for (const auto& t : views)
      v->Add(0x7fff, As<KovITPSView>(std::string(capturetest::kSet) + "/" + t));
    for (const auto& t : geometries)
      g->Add(0x7fff, As<IUnknown>(std::string(capturetest::kSet) + "/" + t));
    for (const auto& t : captures)
      c->Add(0x7fff, As<KovITPSCapture>(std::string(capturetest::kSet) + "/" + t));
    // Kept beyond this call so that a test can compare the window's own list with what a capture
    // was given.
    selection = a;
    // An expectation, since the asserting form returns nothing and cannot stand in a function with
    // a result.
    EXPECT_EQ(window->SetSelection(a, v, c, g), S_OK);
    KovVar<KovIPyxCaptureList> part;
    KovCreateKovIPyxCaptureList(nullptr, part.Out());
    for (kovhost::Capture* capture : kovhost::CapturesOf(Set()))
      part->Add(0x7fff, static_cast<KovIPyxCapture*>(capture));
    EXPECT_EQ(window->SetCaptures(part), S_OK);
    // Comes last because it works on both the selection and the captures, and fails when they have
    // not been set.
    return window->ComputeLists();
  }
  // Names joined by single blanks in the order of the list, so that one comparison checks content
  // and order. Each capture needs its alias here; the sort test with a nameless one reads the
  // objects' own names instead.
  static std::string Names(KovIPyxCaptureList* list) {
    std::string out;
    for (KovVar<KovIPyxCapture> c : kovlib::Items(list))
      out += (out.empty() ? "" : " ") +
             std::string(KovIAlias_var(c.Get())->GetAlias().ConvertToChar());
    return out;
  }
  std::string Left() { return Names(window->AvailableCaptures()); }
  std::string Right() { return Names(window->DisplayingCaptures()); }
  // Null when there is no such widget or when it is not a list, so callers check it before use.
  KovDlgMultiList* Widget(const char* name) {
    std::string error;
    return dynamic_cast<KovDlgMultiList*>(
        kovhost::FindUiWidget(std::string("KovTPSConnectionMgtWnd/") + name, error));
  }
  // Lines count from 0. The assertion leaves only this function when the widget is missing, not
  // the test that called it.
  void Select(const char* widget, std::vector<int> lines) {
    ASSERT_NE(Widget(widget), nullptr);
    Widget(widget)->SetSelect(lines.data(), static_cast<int>(lines.size()));
  }
  // Read by the window when it fills its left list: on sorts it by name, off keeps the order of
  // the captures and the moves.
  static void SetNormalized(bool on) {
    kovhost::SetSetting("KovTPSEditorUIPyxSettingCtrl", "CaptureListNormalized", on ? 1 : 0);
  }
  KovTPSCaptureMgtWnd* window = nullptr;
  KovVar<KovITPSList> selection;
};

TEST_F(MgtWndTest, ACaptureShowingAllOfTheSelectionGoesRightOneShowingSomeOrNoneLeft) {
  AddCapture("All", {"Text.1", "Text.2", "Text.3"});
  AddCapture("Some", {"Text.2"});
  AddCapture("None", {});
  // The selection is Text.1 and Text.2. "All" shows both, and its extra Text.3 does no harm;
  // "Some" has only Text.2, which is not enough. The left list keeps the order in which the
  // captures were made.
  ASSERT_EQ(Open({"Text.1", "Text.2"}), S_OK);
  EXPECT_EQ(Right(), "All");
  EXPECT_EQ(Left(), "Some None");
  EXPECT_EQ(Names(window->DocumentCaptures()), "All Some None");
}

// A selection of views only: the other kinds count as shown by every capture.
TEST_F(MgtWndTest, WithViewsOnlySelectedTheOtherKindsCountAsShown) {
  AddCapture("ShowsView", {"Text.1"}, true);
  AddCapture("NoView", {"Text.1"});
  // Both captures show Text.1, which is not selected and so does not matter. The view alone
  // decides the side.
  ASSERT_EQ(Open({}, {"Front View.1"}), S_OK);
  EXPECT_EQ(Right(), "ShowsView");
  EXPECT_EQ(Left(), "NoView");
}

TEST_F(MgtWndTest, FilteringRemovesTheCapturesThatCannotManageAndKeepsThoseWhoseTestFails) {
  AddCapture("Here", {});
  AddCapture("Elsewhere", {});
  // A capture whose part cannot be reached compares nothing: it cannot manage the selection.
  Script().Answer("KovIPyxCapture::GetContainer").Outputs(nullptr).Status(E_FAIL).Times(1);
  ASSERT_EQ(Open({"Text.1"}), S_OK);
  // The single failing answer goes to the first capture asked. "Elsewhere", the last in the list,
  // is the one removed, so the filter walks from the end, where a removal does not shift the
  // entries still to be tested.
  EXPECT_EQ(Names(window->DocumentCaptures()), "Here");
  Close();
  // Without the geometry services every test fails: every capture stays.
  Script().MakeComponentMissing(kovhost::ComponentFamily::Pyx, KovPyxComponent_GeometryServices);
  Open({"Text.1"});
  EXPECT_EQ(Names(window->DocumentCaptures()), "Here Elsewhere");
}

TEST_F(MgtWndTest, AnObjectOutsideThePartsSetsMakesEveryCaptureUnmanageable) {
  AddCapture("Capture.1", {"Text.1"});
  kovhost::Annotation* stray = AddText("Stray");
  // Taken out of its view (and so of the set) but still selected.
  KovVar<kovhost::Annotation> keep(stray);
  Front()->RemoveChild(stray);
  // Built by hand and not with Open, which finds its texts by path: the stray text no longer has
  // one.
  window = new KovTPSCaptureMgtWnd(MainWindow());
  window->Build();
  KovVar<KovITPSList> a;
  KovVar<KovITPSViewList> v;
  KovVar<KovITPSCaptureList> c;
  KovVar<KovIUnknownList> g;
  KovCreateKovITPSList(nullptr, a.Out());
  KovCreateKovITPSViewList(nullptr, v.Out());
  KovCreateKovITPSCaptureList(nullptr, c.Out());
  KovCreateKovIUnknownList(nullptr, g.Out());
  a->Add(0, As<KovITPS>(Text("Text.1")));
  a->Add(1, kovhost::ObjectAs<KovITPS>(stray));
  window->SetSelection(a, v, c, g);
  KovVar<KovIPyxCaptureList> part;
  KovCreateKovIPyxCaptureList(nullptr, part.Out());
  part->Add(0, static_cast<KovIPyxCapture*>(CaptureNamed("Capture.1")));
  window->SetCaptures(part);
  // One object outside the sets is enough, although Capture.1 shows the other text. The filter
  // empties the list, and with no capture left the computation fails.
  EXPECT_EQ(window->ComputeLists(), E_FAIL);
  EXPECT_EQ(Names(window->DocumentCaptures()), "");
}

TEST_F(MgtWndTest, MovesTakeTheSelectedLinesFromTheLastAndTheRightListIsNeverSorted) {
  SetNormalized(true);
  // Made in the order d, B, c, A, so that neither the order of creation nor a sort that puts
  // capitals first gives the expected "A B c d".
  for (const char* name : {"d", "B", "c", "A"}) AddCapture(name, {});
  ASSERT_EQ(Open({"Text.1"}), S_OK);
  EXPECT_EQ(Left(), "A B c d");
  Select("AvailableList", {0, 2, 3});
  window->MoveToDisplaying(nullptr, nullptr, nullptr);
  // Walked from the last selected line: d, c, A appended in that order, not sorted.
  EXPECT_EQ(Right(), "d c A");
  EXPECT_EQ(Left(), "B");
  EXPECT_EQ(Widget("DisplayingList")->GetLineCount(), 3);
  // The first line is "d", the first to have arrived. It goes back behind "B", where the sort puts
  // it.
  Select("DisplayingList", {0});
  window->MoveToAvailable(nullptr, nullptr, nullptr);
  EXPECT_EQ(Left(), "B d");
  Select("DisplayingList", {1});
  window->MoveToAvailable(nullptr, nullptr, nullptr);
  EXPECT_EQ(Left(), "A B d");
  EXPECT_EQ(Right(), "c");
  // Without the setting the left list keeps the order of the moves.
  SetNormalized(false);
  // Now "c" is appended behind "d" and stays there. The part sorted earlier keeps its order, so
  // turning the setting off does not undo an earlier sort.
  Select("DisplayingList", {0});
  window->MoveToAvailable(nullptr, nullptr, nullptr);
  EXPECT_EQ(Left(), "A B d c");
  // Nothing selected: the lists stay, the widgets are refreshed.
  window->MoveToDisplaying(nullptr, nullptr, nullptr);
  EXPECT_EQ(Widget("AvailableList")->GetLineCount(), 4);
}

TEST_F(MgtWndTest, SortByNameIsStableAndIgnoresCaseAndACaptureWithoutNameSortsFirst) {
  // The pairs b and B, A and a are equal when case is ignored, so each has to keep its order of
  // creation: "A" before "a", "b" before "B". "a2" comes after both because it is longer.
  for (const char* name : {"b", "A", "a2", "B", "a", "Nameless", "c"}) AddCapture(name, {});
  Script().RemoveInterface(CaptureNamed("Nameless"), IID_KovIAlias);
  KovIPyxCaptureList* list = nullptr;
  // A raw pointer, so the reference is given back by hand after the check.
  KovCreateKovIPyxCaptureList(nullptr, &list);
  for (kovhost::Capture* capture : kovhost::CapturesOf(Set()))
    list->Add(0x7fff, static_cast<KovIPyxCapture*>(capture));
  // Needs no window: the sort works on the list it is given and changes it in place.
  ASSERT_EQ(KovTPSCaptureMgtWnd::SortByName(list), S_OK);
  std::string order;
  for (KovVar<KovIPyxCapture> c : kovlib::Items(list))
    order += dynamic_cast<kovhost::ModelObject*>(kovhost::AsObject(c.Get()))->Name() + " ";
  EXPECT_EQ(order, "Nameless A a a2 b B c ");
  list->Release();
  KovIPyxCaptureList* none = nullptr;
  EXPECT_EQ(KovTPSCaptureMgtWnd::SortByName(none), E_FAIL);
}

TEST_F(MgtWndTest, ARowWithoutNameStaysEmptyAndTheOthersAreFilled) {
  AddCapture("Named", {"Text.1"});
  AddCapture("Nameless", {"Text.1"});
  Script().RemoveInterface(CaptureNamed("Nameless"), IID_KovIAlias);
  Open({"Text.1"});
  KovDlgMultiList* right = Widget("DisplayingList");
  ASSERT_NE(right, nullptr);
  // The nameless capture still takes up a line. The moves go by line number, so the lines have to
  // match the entries of the list behind them.
  ASSERT_EQ(right->GetLineCount(), 2);
  KovUnicodeString name, part;
  right->GetColumnItem(0, name, 0);
  right->GetColumnItem(1, part, 0);
  EXPECT_STREQ(name.ConvertToChar(), "Named");
  EXPECT_STREQ(part.ConvertToChar(), "Bracket");
  right->GetColumnItem(0, name, 1);
  EXPECT_STREQ(name.ConvertToChar(), "");
  // One row that could not be filled makes the whole refresh fail, but only after the other rows
  // were filled.
  EXPECT_EQ(window->Refresh(), E_FAIL);
}

TEST_F(MgtWndTest, ApplyRemovesFromTheLeftAddsToTheRightWithLinkedAnnotationsEveryKindRun) {
  kovhost::AddTolerancingGeometry(Set(), "Geometry.1");
  // Left: shows one selected text and the selected view; every kind is taken out.
  AddCapture("Left", {"Text.1", "Text.4"}, true);
  // Right, moved there: shows one selected text; the other comes after its linked text.
  AddCapture("Right", {"Text.2"});
  // Right and empty: gets a copy of the selection, without linked annotations.
  AddCapture("Empty", {});
  // Right already, nothing to change: no update.
  AddCapture("Complete", {"Text.1", "Text.2"}, true);
  // Needed for "Complete" to start on the right: with a geometry in the selection, the texts and
  // the view alone would not make it show everything.
  CaptureNamed("Complete")->SetShown(kovhost::keys::Geometries, {"Geometry.1"});
  // Text.3 is linked to Text.1 but not selected, so it can reach a capture only by way of the
  // link.
  dynamic_cast<kovhost::Annotation*>(Find(Text("Text.1")))
      ->SetProperty(kovhost::keys::Linked, "Text.3");
  ASSERT_EQ(Open({"Text.1", "Text.2"}, {"Front View.1"}, {"Geometry.1"}), S_OK);
  EXPECT_EQ(Right(), "Complete");
  // The left list in order: Left, Right, Empty; Right and Empty go right.
  Select("AvailableList", {1, 2});
  window->MoveToDisplaying(nullptr, nullptr, nullptr);
  // The move starts from the last selected line, so "Empty" arrives before "Right". Apply goes
  // through the right list in this order too.
  ASSERT_EQ(Right(), "Complete Empty Right");
  const std::size_t mark = Journal().Mark();
  EXPECT_EQ(window->Apply(), S_OK);
  // Only what is selected is taken out: Text.1 goes, Text.4 stays.
  EXPECT_EQ(Shown("Left"), "Text.4");
  EXPECT_EQ(Shown("Left", kovhost::keys::Views), "");
  // Text.2 was there already and is not added twice. Text.1 was missing, so its linked Text.3 is
  // added and then Text.1 itself.
  EXPECT_EQ(Shown("Right"), "Text.2,Text.3,Text.1");
  EXPECT_EQ(Shown("Right", kovhost::keys::Views), "Front View.1");
  EXPECT_EQ(Shown("Right", kovhost::keys::Geometries), "Geometry.1");
  // A capture without annotations gets just the selected texts. Text.3 is not among them, although
  // Text.1 is and links to it.
  EXPECT_EQ(Shown("Empty"), "Text.1,Text.2");
  EXPECT_EQ(Shown("Empty", kovhost::keys::Geometries), "Geometry.1");
  EXPECT_EQ(Shown("Complete"), "Text.1,Text.2");
  // The left captures first, then the right; kinds in order, then the update.
  std::vector<std::string> lines = Journal().LinesSince(mark, {"KovIPyxCapture", "FireUpdate"});
  // "Left" shows no geometry, so that kind is read and not written back. "Complete" is read and
  // nothing more, while each changed capture has one update after its last kind. Other lines may
  // lie between these.
  std::vector<std::string> expected = {"Left: KovIPyxCapture::GetAnnotations(*)",
                                       "Left: KovIPyxCapture::SetAnnotations(*)",
                                       "Left: KovIPyxCapture::GetViews(*)",
                                       "Left: KovIPyxCapture::SetViews(*)",
                                       "Left: KovIPyxCapture::GetGeometries(*)",
                                       "Left: KovIPyxCapture::GetCaptures(*)",
                                       "Left: KovIPyxFireUpdateFromCapture::FireUpdate(Left)",
                                       "Complete: KovIPyxCapture::GetCaptures(*)",
                                       "Empty: KovIPyxCapture::SetAnnotations(*)",
                                       "Empty: KovIPyxFireUpdateFromCapture::FireUpdate(Empty)",
                                       "Right: KovIPyxCapture::SetAnnotations(*)",
                                       "Right: KovIPyxCapture::SetViews(*)",
                                       "Right: KovIPyxCapture::SetGeometries(*)",
                                       "Right: KovIPyxFireUpdateFromCapture::FireUpdate(Right)"};
  EXPECT_TRUE(Journal().HasSubsequence(expected, {"KovIPyxCapture", "FireUpdate"}));
  // No update for a capture that already showed everything, as an update would announce a change
  // that did not take place.
  EXPECT_EQ(Journal().Count("Complete: *FireUpdate*"), 0);
  // The empty capture got a list of its own, not the window's.
  const std::string own = selection->Describe();
  for (const std::string& line : lines) {
    // Finding the text at position 0 makes this a test of the line's beginning, so only the calls
    // on "Empty" are looked at.
    if (line.rfind("Empty: KovIPyxCapture::SetAnnotations(", 0) == 0) {
      EXPECT_EQ(line.find(own), std::string::npos) << line;
    }
  }
}

TEST_F(MgtWndTest, ApplyWithoutListsFailsAndWithEmptySelectionsChangesNothing) {
  window = new KovTPSCaptureMgtWnd(MainWindow());
  // Applied before any list was set or computed: it fails instead of working on lists that are not
  // there.
  EXPECT_EQ(window->Apply(), E_FAIL);
  EXPECT_EQ(window->SetSelection(nullptr, nullptr, nullptr, nullptr), E_FAIL);
  EXPECT_EQ(window->SetCaptures(nullptr), E_FAIL);
  // The two refused calls above left nothing behind, so there is still nothing to compute from.
  EXPECT_EQ(window->ComputeLists(), E_FAIL);
}

}  // namespace
