// Multi-column lists: cells written column by column, lines inserted and removed with the
// selection following, the designer's clicks by column and double clicks, the contextual menu
// opened on a line, and their dump.
#include "DialogTestSupport.h"
#include "KovDlgContextualMenu.h"
#include "KovDlgMultiList.h"

namespace {

using dialogtest::DialogTest;

// Each test starts from a shown window "Panel" holding an empty list with three visible columns.
// AddLine fills it, while Column and Selected turn its cells and selection into values that can be
// compared in one expectation. Columns are stored independently and may differ in length, which is
// why cells are written, read and checked one column at a time.
class MultiList : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    window = new KovDlgDialog(nullptr, "Panel", 0);
    window->SetVisibility(KovDlgShow);
    list = new KovDlgMultiList(window, "List", 0);
    list->SetVisibleColumnCount(3);
  }
  // Writes all three columns at the same position, so that they stay equally long; writing just
  // one would leave the others a cell short. The default line of -1 appends.
  void AddLine(const char* a, const char* b, int line = -1) {
    list->SetColumnItem(0, a, line, KovDlgDataAdd);
    list->SetColumnItem(1, b, line, KovDlgDataAdd);
    list->SetColumnItem(2, "", line, KovDlgDataAdd);
  }
  // Gives one entry per line, each ended by ";", with "-" where the column has no cell. After line
  // "A" plus a lone cell in column 0, column 1 reads "A;-;".
  std::string Column(int column) {
    std::string out;
    for (int line = 0; line < list->GetLineCount(); ++line) {
      KovUnicodeString text;
      out += SUCCEEDED(list->GetColumnItem(column, text, line)) ? text.ConvertToChar() : "-";
      out += ";";
    }
    return out;
  }
  std::vector<int> Selected() {
    // GetSelect fills a buffer owned by the caller, so it is sized from the selection count first.
    std::vector<int> lines(static_cast<std::size_t>(list->GetSelectCount()));
    list->GetSelect(lines.data(), list->GetSelectCount());
    return lines;
  }
  KovDlgDialog* window = nullptr;
  KovDlgMultiList* list = nullptr;
};

TEST_F(MultiList, CellsAreAddedOrModifiedColumnByColumn) {
  struct Case {
    int line;
    int modifier;
    const char* column0;
  } cases[] = {
      {-1, KovDlgDataAdd, "a;b;c;x;"},     // appended
      {0, KovDlgDataAdd, "x;a;b;c;"},      // inserted first
      {1, KovDlgDataAdd, "a;x;b;c;"},      // inserted in the middle
      {1, KovDlgDataModify, "a;x;c;"},     // replaced
      {-1, KovDlgDataModify, "a;b;c;x;"},  // no line: appended
      {9, KovDlgDataModify, "a;b;c;x;"},   // past the end: appended
  };
  for (auto& c : cases) {
    // Rows are independent: each starts again from the lines a, b and c.
    list->ClearLine();
    AddLine("a", "A");
    AddLine("b", "B");
    AddLine("c", "C");
    list->SetColumnImage(0, 1, "I_Icon");
    list->SetColumnItem(0, "x", c.line, c.modifier);
    EXPECT_EQ(Column(0), c.column0) << c.line << "/" << c.modifier;
  }
  // A written cell loses its icon; the line count is the longest column's.
  list->ClearLine();
  AddLine("a", "A");
  // Here the line comes second, before the icon, whereas SetColumnItem takes the text before the
  // line.
  list->SetColumnImage(2, 0, "I_PyxRemove");
  EXPECT_EQ(list->GetColumnImage(2, 0), KovString("I_PyxRemove"));
  list->SetColumnItem(2, "", 0, KovDlgDataModify);
  EXPECT_EQ(list->GetColumnImage(2, 0), KovString(""));
  list->SetColumnItem(0, "lonely", -1, KovDlgDataAdd);
  EXPECT_EQ(list->GetLineCount(), 2);
  EXPECT_EQ(Column(1), "A;-;");
}

TEST_F(MultiList, RemovingALineTakesItOutOfTheSelection) {
  for (const char* name : {"a", "b", "c", "d"}) AddLine(name, name);
  int lines[] = {1, 3};
  list->SetSelect(lines, 2);
  list->RemoveLine(1);
  EXPECT_EQ(Column(0), "a;c;d;");
  EXPECT_EQ(Selected(), std::vector<int>{2});  // "d" moved up
  list->RemoveLine(7);                         // no such line: nothing happens
  EXPECT_EQ(list->GetLineCount(), 3);
}

TEST_F(MultiList, TheDesignerSelectsByColumnAndDoubleClicks) {
  for (const char* name : {"a", "b", "c"}) AddLine(name, name);
  Listen().Listen(list, list->GetListSelectNotification());
  listener->Listen(list, list->GetListActivateNotification());

  EXPECT_EQ(Ui("Panel/List select 2 col 1"), "");
  EXPECT_EQ(Selected(), std::vector<int>{2});
  EXPECT_EQ(list->GetClickedColumn(), 1);
  EXPECT_EQ(Ui("Panel/List select 0,2"), "");
  EXPECT_EQ(Selected(), (std::vector<int>{0, 2}));
  // A selection without "col" resets the clicked column to -1 instead of keeping the 1 of the
  // previous click.
  EXPECT_EQ(list->GetClickedColumn(), -1);
  EXPECT_EQ(Ui("Panel/List activate 1"), "");
  EXPECT_EQ(Selected(), std::vector<int>{1});
  EXPECT_EQ(listener->heard,
            (std::vector<std::string>{
                "List KovDlgListSelectNotification", "List KovDlgListSelectNotification",
                "List KovDlgListSelectNotification", "List KovDlgListActivateNotification"}));
  // Malformed arguments come back as a message rather than an empty answer.
  EXPECT_EQ(Ui("Panel/List select x"), "select: \"x\" is no line number");
  EXPECT_EQ(Ui("Panel/List select 1 row 2"), "select: expected N[,M...] [col C]");
}

TEST_F(MultiList, TheContextualMenuOpensEmptyOnTheLineUnderThePointer) {
  for (const char* name : {"a", "b"}) AddLine(name, name);
  EXPECT_EQ(Ui("Panel/List context 0"), "context: the list has no menu");
  auto* menu = new KovDlgContextualMenu(list, "Menu", 0x20000);
  // Put in beforehand to prove that opening the menu empties it; the child count must drop from 1
  // to 0.
  new KovDlgPushItem(menu, "Left");
  Listen().Listen(menu, menu->GetMenuVisibilityNotification());
  // The two rejected forms must not open the menu, as the single notification expected below
  // confirms.
  EXPECT_EQ(Ui("Panel/List context x"), "context: bad line x");
  EXPECT_EQ(Ui("Panel/List context"), "context: expected N [ITEM]");
  EXPECT_EQ(Ui("Panel/List context 1"), "");
  EXPECT_EQ(menu->GetChildCount(), 0) << "emptied for its owner to fill";
  EXPECT_EQ(listener->heard, std::vector<std::string>{"Menu KovDlgMenuVisibilityNotification"});
  EXPECT_EQ(list->GetLineUnderPointer(), -1) << "the pointer left once the menu was shown";
  // Line -1 is accepted, unlike "x", and opens the menu once more, which brings the count to two.
  EXPECT_EQ(Ui("Panel/List context -1"), "");
  EXPECT_EQ(listener->heard.size(), 2u);
}

TEST_F(MultiList, AProgramsSelectionNotifiesOnlyWhenAskedAndAfterTheCallReturns) {
  for (const char* name : {"a", "b"}) AddLine(name, name);
  Listen().Listen(list, list->GetListSelectNotification());
  int line = 1;
  list->SetSelect(&line, 1, 0);
  // Without running the loop, silence would prove nothing, since a queued notification would not
  // have arrived yet.
  kovhost::RunLoop();
  EXPECT_TRUE(listener->heard.empty());
  list->SetSelect(&line, 1, 1);
  // Still empty although a notification was asked for: it is queued and comes with the next loop
  // run.
  EXPECT_TRUE(listener->heard.empty());
  kovhost::RunLoop();
  EXPECT_EQ(listener->heard.size(), 1u);
  int outside = 5;
  list->SetSelect(&outside, 1, 0);
  EXPECT_EQ(list->GetSelectCount(), 0);
}

TEST_F(MultiList, DumpShowsLinesCellsAndIcons) {
  AddLine("Spec", "http://x");
  AddLine("Doc", "Drawing");
  list->SetColumnImage(2, 1, "I_PyxRemove");
  int line = 1;
  list->SetSelect(&line, 1);
  // Selected lines are listed in parentheses after the line count, and an icon follows the text of
  // its own cell, even when that text is empty.
  EXPECT_EQ(DumpUi(),
            "  window \"Panel\" style 0x0 ok on cancel on apply on\n"
            "    multilist \"List\" lines 2 selected (1)\n"
            "      line 0: \"Spec\" | \"http://x\" | \"\"\n"
            "      line 1: \"Doc\" | \"Drawing\" | \"\" [I_PyxRemove]\n");
}

}  // namespace
