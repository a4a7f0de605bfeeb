// The hyperlink dialog on "Text.1" of a small part, opened as its owners open it, with an owner
// command that stores on OK and only hides on Cancel and close; and readers of what the dialog
// shows.
#pragma once

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "HyperlinkFixtures.h"
#include "KovCommand.h"
#include "KovDlgDialog.h"
#include "KovDlgEditor.h"
#include "KovDlgIconBox.h"
#include "KovDlgMultiList.h"
#include "KovHostLoop.h"
#include "KovHostTest.h"
#include "KovHoxHyperlinkDlg.h"
#include "KovModelDump.h"
#include "KovUiLine.h"

namespace kovtest {

// A panel owner: OK stores and hides, Cancel and close only hide.
class HyperlinkOwner : public KovCommand {
 public:
  explicit HyperlinkOwner(KovHoxHyperlinkDlg* dialog)
      : KovCommand("HyperlinkOwner"), _dialog(dialog) {
    AddAnalyseNotificationCB(dialog, dialog->GetDiaOKNotification()->IsA(), &HyperlinkOwner::OnOK);
    AddAnalyseNotificationCB(dialog, dialog->GetDiaCANCELNotification()->IsA(),
                             &HyperlinkOwner::OnHide);
    AddAnalyseNotificationCB(dialog, dialog->GetWindCloseNotification()->IsA(),
                             &HyperlinkOwner::OnHide);
  }
  void OnOK(KovCommand*, KovNotification*, void*) {
    _dialog->Store();
    _dialog->SetVisibility(KovDlgHide);
  }
  void OnHide(KovCommand*, KovNotification*, void*) { _dialog->SetVisibility(KovDlgHide); }

 private:
  KovHoxHyperlinkDlg* _dialog;
};

class HyperlinkDialogTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    model.emplace();
  }
  void TearDown() override {
    if (owner) owner->RequestDelayedDestruction();
    if (dialog) dialog->RequestDelayedDestruction();
    kovhost::RunLoop();
    model.reset();
    HostTest::TearDown();
  }
  // Constructs, builds, binds and shows the dialog, as every owner does.
  KovHoxHyperlinkDlg* Open() {
    dialog = new KovHoxHyperlinkDlg(nullptr, "URLLinks");
    dialog->Build();
    KovIPyxHyperlinksManager_var manager(static_cast<KovBaseUnknown*>(model->annotation));
    EXPECT_EQ(dialog->SetAnnot(manager), 0);
    owner = new HyperlinkOwner(dialog);
    dialog->SetVisibility(KovDlgShow);
    return dialog;
  }
  // Ends the dialog and its owner, as an owner's end does.
  void Close() {
    owner->RequestDelayedDestruction();
    dialog->RequestDelayedDestruction();
    owner = nullptr;
    dialog = nullptr;
    kovhost::RunLoop();
  }
  std::string Ui(const std::string& line) { return kovtest::Ui(line); }
  template <class W>
  W* Widget(const std::string& path) {
    std::string error;
    return dynamic_cast<W*>(kovhost::FindUiWidget(path, error));
  }
  KovDlgMultiList* List() { return Widget<KovDlgMultiList>("URLLinks/pHyperlinkList"); }
  KovDlgEditor* Editor(const std::string& name) { return Widget<KovDlgEditor>("URLLinks/" + name); }
  // "title=address" of each line, with the icons of the line's arrow and remove cells.
  std::string Lines() {
    std::string out;
    KovDlgMultiList* list = List();
    for (int line = 0; line < list->GetLineCount(); ++line) {
      KovUnicodeString title, address;
      list->GetColumnItem(0, title, line);
      list->GetColumnItem(1, address, line);
      out += std::string(title.ConvertToChar()) + "=" + address.ConvertToChar();
      for (int column = 2; column <= 4; ++column)
        if (!list->GetColumnImage(column, line).IsNull())
          out += std::string(" ") + list->GetColumnImage(column, line).CastToCharPtr();
      out += ";";
    }
    return out;
  }
  // What the editors show: "title|address", with "(off)" after a disabled one.
  std::string Editors() {
    auto show = [](KovDlgEditor* editor) {
      return std::string(editor->GetText().ConvertToChar()) +
             (editor->GetSensitivity() == KovDlgEnable ? "" : "(off)");
    };
    return show(Editor("pTitleEditor")) + "|" + show(Editor("pAdressEditor"));
  }
  std::string Dump() { return kovhost::DumpModelObject(*model->part); }
  std::string Comment() { return Editor("EnterField")->GetText().ConvertToChar(); }
  std::vector<std::string> Checks() { return Logged("error"); }

  std::optional<AnnotatedPart> model;
  KovHoxHyperlinkDlg* dialog = nullptr;
  HyperlinkOwner* owner = nullptr;
};

}  // namespace kovtest
