// The declarative toolkit as the import panel relies on it, with a control of the test's own
// bound by the import panel's style sheet: the style's widgets and what they show (a property
// is shown again only when announced), the list view's rows following its model, the designer's
// selection raising the selection handler (the program's raising nothing), the frame window's
// buttons, and the cleaner.
#include <gtest/gtest.h>

#include "KovCleaner.h"
#include "KovFillDictionary.h"
#include "KovHostLoop.h"
#include "KovHostTest.h"
#include "KovSYPMetaClassBuilder.h"
#include "KovUiLine.h"
#include "KovVidCtlListView.h"
#include "KovVidFraDialog.h"
#include "KovVidWidget.h"

namespace {

// Both TestPanel and Owner write here, so one vector holds the order of events across the panel
// and its window. SetUp clears it, which lets a test compare the whole vector instead of searching
// it.
std::vector<std::string> g_raised;

class TestPanel : public KovVidCtl {
  KOV_DECLARE_CLASS(TestPanel)
 public:
  KovUnicodeString GetText() { return name; }
  void SetText(const KovUnicodeString& value) { name = value; }
  void Activated(KovSYPEventArgs*) { g_raised.push_back("activated"); }
  // The rows are written after the word, so a selection of rows 0 and 2 is noted as "selected 0
  // 2". Arguments of another class make the cast null, the loop is skipped and a bare "selected"
  // is noted, which the tests would see as a mismatch.
  void Selected(KovSYPEventArgs* args) {
    auto* changed = dynamic_cast<KovVidMdlSelectionChangedEventArgs*>(args);
    std::string rows;
    for (int i = 0; changed && i < changed->GetSelectedRowCount(); ++i)
      rows += " " + std::to_string(changed->GetSelectedRow(i));
    g_raised.push_back("selected" + rows);
  }
  // Counts the calls so that a test can tell a control informed once about its style from one
  // informed twice or not at all.
  void TemplateDataUpdated() override { ++templates; }
  KovUnicodeString name = "first";
  int templates = 0;
};
KOV_IMPLEMENT_CLASS(TestPanel, KovVidCtl)

class TestPanelBuilder : public KovSYPMetaClassBuilder {
 public:
  void BuildMetaClass(KovSYPMetaClass& meta) override {
    using M = KovSYPMetaClass;
    // The class name and its base are given as text, and the creator function makes a new
    // instance. The property and handler names below are the ones the field's HostState shows, so
    // renaming one here breaks the binding.
    meta.DeclareClass("TestPanel", "KovVidCtl",
                      []() -> KovBaseUnknown* { return new TestPanel(); });
    meta.AddProperty("AnnotSetName", "KovUnicodeString", "", M::Get(&TestPanel::GetText),
                     M::Set(&TestPanel::SetText));
    meta.AddEventHandler("ImportFromEditorActivated", "KovSYPEventArgs",
                         M::Handle(&TestPanel::Activated));
    meta.AddEventHandler("CB_EltObjListSelectionChange", "KovVidMdlSelectionChangedEventArgs",
                         M::Handle(&TestPanel::Selected));
  }
};
KovBaseUnknown* fctCreateTestPanelBuilder(void*) {
  return new TestPanelBuilder();
}
// An object at namespace scope, so the entry is registered before the tests run. Its name is the
// class name followed by "SYPMetaClassBuilder".
KovFillDictionary registerBuilder("TestPanelSYPMetaClassBuilder", &fctCreateTestPanelBuilder);

// The window's father: notes its notifications and the button events.
class Owner : public KovCommand {
 public:
  Owner() : KovCommand("Owner") {}
  // Notes the name of the event, not of the handler, so this one method can serve accept, reject,
  // closed and a panel's own buttons and still tell them apart.
  void OnButton(KovBaseUnknown*, KovSYPEventArgs* args) {
    g_raised.push_back(args->GetEvent()->GetName().CastToCharPtr());
  }
  void OnClose(KovCommand*, KovNotification* notification, KovCommandClientData) {
    g_raised.push_back(notification->IsA());
  }
};

class ToolkitTest : public kovtest::HostTest {
 protected:
  // The panel gets its name, style sheet and style before it is put in the window. The list is
  // looked up after the window is shown, and the names "W" and "P" given here are the start of the
  // paths the tests use.
  void SetUp() override {
    HostTest::SetUp();
    g_raised.clear();
    owner = new Owner();
    panel = new TestPanel();
    panel->SetName("P");
    panel->SetStyleSheet("KovHoxImportAnnotSetVID.sypstyle");
    panel->SetStyle("Default");
    window = new KovVidFraDialog(owner, "W");
    window->SetApplicativeWidget(panel);
    window->SetStandardButtons(KovVidFraButtonOK | KovVidFraButtonCancel);
    window->SetVisibility(KovDlgShow);
    list = dynamic_cast<KovVidCtlListView*>(panel->RetrieveSypNamedObject("LogicalObjectList"));
    model.Attach(new KovVidMdlStandardList());
    // A style that made no such widget leaves the pointer null, and the first test then reports it
    // by an assertion instead of a crash here.
    if (list) {
      list->SetItemTemplate("KovHoxLogObjItem", "KovHoxLogObjItem.sypstyle");
      list->SetSourceModel(model.Get());
    }
  }
  // The window's destruction is only requested, so the loop is run after the fixture's own
  // references are dropped and before the base fixture is torn down.
  void TearDown() override {
    model = nullptr;
    panel->Release();
    window->RequestDelayedDestruction();
    owner->Release();
    kovhost::RunLoop();
    HostTest::TearDown();
  }
  // Probes Row.0, Row.1 and so on until a path is not found, so it counts right only while rows
  // are numbered from 0 without a gap. With three rows, the miss on Row.3 ends the loop and gives
  // 3.
  int Rows() {
    std::string error;
    int rows = 0;
    while (kovhost::FindUiWidget("W/P/LogicalObjectList/Row." + std::to_string(rows), error))
      ++rows;
    return rows;
  }
  // Hands the n new controls to the model in a single AppendList call, so the view has one change
  // to follow, not n.
  void Append(int n) {
    KovListValKovBaseUnknown_var items;
    for (int i = 0; i < n; ++i) {
      KovVar<KovVidCtl> item;
      item.Attach(new KovVidCtl());
      items.Append(KovBaseUnknown_var(item.Get()));
    }
    model->AppendList(items);
  }

  Owner* owner = nullptr;
  TestPanel* panel = nullptr;
  KovVidFraDialog* window = nullptr;
  KovVidCtlListView* list = nullptr;
  KovVar<KovVidMdlStandardList> model;
};

TEST_F(ToolkitTest, TheStyleMakesItsWidgetsThenTellsTheControl) {
  // SetUp applied the style once, so the control must have been told exactly once.
  EXPECT_EQ(panel->templates, 1);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(panel->RetrieveSypNamedObject("NoSuchWidget"), nullptr);
  std::string error;
  KovDialog* field = kovhost::FindUiWidget("W/P/ImportFromEditor", error);
  ASSERT_NE(field, nullptr) << error;
  EXPECT_EQ(field->HostState(), " AnnotSetName=\"first\" raises ImportFromEditorActivated");
  // Written straight to the member, past SetText and with no announcement, so the field must go on
  // showing "first".
  panel->name = "second";
  EXPECT_EQ(field->HostState(), " AnnotSetName=\"first\" raises ImportFromEditorActivated")
      << "shown again only when announced";
  // The announcement names the property, and the field then reads it again through GetText.
  EXPECT_EQ(panel->DispatchModifyProperty("AnnotSetName"), S_OK);
  EXPECT_EQ(field->HostState(), " AnnotSetName=\"second\" raises ImportFromEditorActivated");
  // An empty answer from Ui means the action was accepted; a refused one gives text, as the
  // "select x" case below shows.
  EXPECT_EQ(kovtest::Ui("W/P/ImportFromEditor click"), "");
  EXPECT_EQ(g_raised, std::vector<std::string>({"activated"}));
}

TEST_F(ToolkitTest, TheRowsFollowTheModel) {
  Append(3);
  EXPECT_EQ(Rows(), 3);
  // Removing the middle of three rows leaves two, renumbered 0 and 1. Index 2 is then one past the
  // end, which is why the next removal is refused.
  ASSERT_EQ(model->RemoveList(1), S_OK);
  EXPECT_EQ(Rows(), 2);
  EXPECT_EQ(model->RemoveList(2), E_INVALIDARG);
  model->Reset();
  EXPECT_EQ(Rows(), 0);
  Append(1);
  EXPECT_EQ(Rows(), 1);
  std::string error;
  // The appended items are plain controls, so the button inside the row has to come from the item
  // template set in SetUp.
  EXPECT_NE(kovhost::FindUiWidget("W/P/LogicalObjectList/Row.0/RemoveButton", error), nullptr)
      << error;
}

TEST_F(ToolkitTest, OnlyTheDesignersSelectionRaisesTheHandler) {
  Append(3);
  KovVidMdlSelectionModel* selection = list->GetSelectionModel();
  selection->Select(2, 0);
  // With 1 as its second argument the call adds to the selection: row 0 joins row 2. The rows are
  // read back in ascending order, not in the order they were chosen.
  selection->Select(0, 1);
  EXPECT_EQ(selection->GetSelectedRows(), std::vector<int>({0, 2}));
  // Rows 0 to 2 exist. A row outside them must leave the selection as it was, not empty it.
  selection->Select(7, 0);
  EXPECT_EQ(selection->GetSelectedRows(), std::vector<int>({0, 2})) << "no such row";
  EXPECT_TRUE(g_raised.empty());
  EXPECT_EQ(kovtest::Ui("W/P/LogicalObjectList select 1"), "");
  // One action raises one event for its whole list: row 9 does not exist and is dropped, row 1
  // from the action before is replaced, and the rest is reported in ascending order as "selected 0
  // 2".
  EXPECT_EQ(kovtest::Ui("W/P/LogicalObjectList select 2,0,9"), "");
  EXPECT_EQ(g_raised, std::vector<std::string>({"selected 1", "selected 0 2"}));
  EXPECT_NE(kovtest::Ui("W/P/LogicalObjectList select x"), "");
  model->RemoveList(2);
  EXPECT_EQ(selection->GetSelectedRows(), std::vector<int>({0})) << "a removed row leaves it";
}

TEST_F(ToolkitTest, TheButtonsRaiseTheirEventsAndTheCloseBoxNotifies) {
  KovSYPEventHandler* accept = KovCreateClassEventHandler(owner, &Owner::OnButton);
  KovSYPEventHandler* reject = KovCreateClassEventHandler(owner, &Owner::OnButton);
  window->AddHandler(KovVidFraDialog::GetAcceptButtonEvent(), accept);
  window->AddHandler(KovVidFraDialog::GetRejectButtonEvent(), reject);
  KovSYPEventHandler* closed = KovCreateClassEventHandler(owner, &Owner::OnButton);
  window->AddHandler(KovVidFraWindow::Closed(), closed);
  // The test gives up its own references once the handlers are added. The events expected below
  // show that the window keeps the handlers it was given.
  accept->Release();
  reject->Release();
  closed->Release();
  owner->AddAnalyseNotificationCB(window, window->GetCloseNotification()->IsA(), &Owner::OnClose);
  // With OK disabled the click is accepted but raises nothing. The expected list therefore holds
  // one AcceptButtonEvent for two clicks.
  window->SetOKEnabled(0);
  EXPECT_EQ(kovtest::Ui("W ok"), "");
  window->SetOKEnabled(1);
  EXPECT_EQ(kovtest::Ui("W ok"), "");
  EXPECT_EQ(kovtest::Ui("W cancel"), "");
  // Closing reports twice, in this order: first the Closed event to the handler, then the close
  // notification to the father's callback.
  EXPECT_EQ(kovtest::Ui("W close"), "");
  EXPECT_EQ(g_raised, std::vector<std::string>({"AcceptButtonEvent", "RejectButtonEvent", "Closed",
                                                "KovDlgWindCloseNotification"}));
  // Two calls must give the same event object, since handlers are added and found by that pointer.
  EXPECT_EQ(KovVidFraDialog::GetAcceptButtonEvent(), KovVidFraDialog::GetAcceptButtonEvent());
}

// A panel with OK and Cancel buttons of its own, as a drafting panel has.
class ButtonedPanel : public KovVidCtl {
 public:
  static KovSYPEvent* Ok() {
    // A local static, so repeated calls return one address. A new event for each call would never
    // match the handler added for an earlier one.
    static KovSYPEvent ok("PanelOk", KovSYPPropagationDirect, KovSYPEventArgs::MetaObject(),
                          KovVidCtl::MetaObject());
    return &ok;
  }
  static KovSYPEvent* Cancel() {
    static KovSYPEvent cancel("PanelCancel", KovSYPPropagationDirect, KovSYPEventArgs::MetaObject(),
                              KovVidCtl::MetaObject());
    return &cancel;
  }
  KovSYPEvent* HostButtonEvent(bool ok) override { return ok ? Ok() : Cancel(); }
};

// Without standard buttons a window's OK and Cancel are its panel's own, which `dump ui` says;
// the window's accept and reject events stay silent.
TEST_F(ToolkitTest, WithoutStandardButtonsOkAndCancelAreThePanels) {
  auto* own = new ButtonedPanel();
  auto* bare = new KovVidFraDialog(owner, "V");
  bare->SetApplicativeWidget(own);
  bare->SetVisibility(KovDlgShow);
  for (KovSYPEvent* event :
       {ButtonedPanel::Ok(), ButtonedPanel::Cancel(), KovVidFraDialog::GetAcceptButtonEvent(),
        KovVidFraDialog::GetRejectButtonEvent()}) {
    KovSYPEventHandler* handler = KovCreateClassEventHandler(owner, &Owner::OnButton);
    // A handler is added to the object that raises its event. The window's two events are listened
    // to as well, so that one raised by mistake would appear in g_raised and fail the comparison.
    if (event == ButtonedPanel::Ok() || event == ButtonedPanel::Cancel())
      own->AddHandler(event, handler);
    else
      bare->AddHandler(event, handler);
    handler->Release();
  }
  EXPECT_NE(bare->HostState().find(" of-panel ok cancel"), std::string::npos) << bare->HostState();
  EXPECT_EQ(kovtest::Ui("V ok"), "");
  EXPECT_EQ(kovtest::Ui("V cancel"), "");
  EXPECT_EQ(g_raised, std::vector<std::string>({"PanelOk", "PanelCancel"}));
  own->Release();
  bare->RequestDelayedDestruction();
}

TEST_F(ToolkitTest, TheCleanerLetsGoWhenControlReturnsToTheLoop) {
  // A weak reference: it does not keep the control alive and reads null once the control is
  // destroyed, which is how the test sees the moment of deletion.
  KovBaseUnknown_WR watched;
  {
    auto* object = new KovVidCtl();
    watched = object;
    KovCleaner::DeleteOnTransactionEnd(object);
  }
  EXPECT_NE(watched.Get(), nullptr) << "alive until the transaction ends";
  kovhost::RunLoop();
  EXPECT_EQ(watched.Get(), nullptr);
  // What is still held when the instance ends goes with it (the accounting checks).
  KovCleaner::DeleteOnTransactionEnd(new KovVidCtl());
}

}  // namespace
