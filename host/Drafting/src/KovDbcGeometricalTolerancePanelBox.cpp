// The geometrical tolerance panel of the stand-in: editors for row 1 of the tolerance it shows,
// written through at each keystroke, and the lists of datum labels and frames it was given,
// which `dump ui` prints.
#include "KovDbcGeometricalTolerancePanelBox.h"

#include <cstdlib>

#include "KovDescribe.h"
#include "KovDlgEditor.h"
#include "KovHostInterface.h"
#include "KovIDftStandard.h"

// Shows one row of a tolerance in five editors and carries edits back to it. Host_Build creates
// the editors, Host_SetGDTObject takes the tolerance and its lists, and Host_UpdatePanel copies
// the tolerance's values into the editors; HostOffer goes the other way when an editor reports a
// modification. Setting a tolerance does not refresh the editors, so Host_UpdatePanel has to
// follow it, and Host_Build has to come before both are of use.
KOV_IMPLEMENT_CLASS(KovDbcGeometricalTolerancePanelBox, KovDlgDialog)
KOV_HOST_METHODS_DEFINE(KovDbcGeometricalTolerancePanelBox)

std::string KovDescribeValue(const KovDbcReferenceItemVector& items) {
  // Writes each item as a triple in parentheses, with a comma before all but the first; an empty
  // list gives "[]".
  std::string out = "[";
  for (std::size_t i = 0; i < items.size(); ++i) {
    const KovDbcReferenceItemData& item = items[i];
    out += (i ? ", (" : "(") + kovhost::Quote(kovhost::Utf8Of(item.GetFirst())) + ", " +
           kovhost::Quote(kovhost::Utf8Of(item.GetSecond())) + ", " +
           kovhost::Quote(kovhost::Utf8Of(item.GetThird())) + ")";
  }
  return out + "]";
}

namespace {
// The editors of row 1 and the cell each writes (-1: the row's type).
struct RowEditor {
  const char* name;
  int cell;
};
// The names tie the directions together: Host_Build creates editors under them, Host_UpdatePanel
// finds them again by name, and HostOffer matches the sender's name. A name changed here changes
// in all three.
constexpr RowEditor kRowEditors[] = {{"Type.1", -1},
                                     {"Value.1", 0},
                                     {"Reference.1.1", 1},
                                     {"Reference.1.2", 2},
                                     {"Reference.1.3", 3}};
}  // namespace

KovDbcGeometricalTolerancePanelBox::KovDbcGeometricalTolerancePanelBox(KovCommand* father,
                                                                       KovIDftStandard*, bool)
    : KovDlgDialog(nullptr, "GeometricalTolerancePanel", 0, "KovDbcGeometricalTolerancePanelBox") {
  KovCommand::Host_SetFather(father);
}

KovDbcGeometricalTolerancePanelBox::~KovDbcGeometricalTolerancePanelBox() = default;

KovCommand* KovDbcGeometricalTolerancePanelBox::Host_GetNotificationManager() {
  return this;
}

void KovDbcGeometricalTolerancePanelBox::Host_Build() {
  // A second call would add another set of editors under the same names, and the lookup by name
  // could not tell them apart.
  if (_built) return;
  _built = true;
  // No pointer is kept here: the panel is the editor's father, and FindChild gives the editor back
  // later.
  for (const RowEditor& editor : kRowEditors) new KovDlgEditor(this, editor.name);
}

void KovDbcGeometricalTolerancePanelBox::Host_SetGDTObject(
    KovIDftGDT* gdt, const KovDbcReferenceItemVector& labels,
    const KovDbcReferenceItemVector& frames) {
  _gdt = gdt;
  _labels = labels;
  _frames = frames;
}

void KovDbcGeometricalTolerancePanelBox::Host_UpdatePanel() {
  for (const RowEditor& row : kRowEditors) {
    auto* editor = dynamic_cast<KovDlgEditor*>(FindChild(row.name));
    if (!editor) continue;
    // Starts empty for each row, so an editor is cleared when there is no tolerance, rather than
    // keeping the text of the one shown before.
    KovUnicodeString text;
    if (_gdt && row.cell < 0) {
      int type = 0;
      // A type of 0 or a failed read leaves the editor empty; a type of 4 shows as "4".
      if (SUCCEEDED(_gdt->GetRowType(1, type)) && type != 0)
        text = KovUnicodeString(std::to_string(type).c_str());
    } else if (_gdt) {
      _gdt->GetText(1, row.cell, text);
    }
    editor->SetText(text);
  }
}

void KovDbcGeometricalTolerancePanelBox::Host_Open(bool creation) {
  (void)creation;
  SetVisibility(KovDlgShow);
}

void KovDbcGeometricalTolerancePanelBox::Host_Display(int first, int second) {
  _display[0] = first;
  _display[1] = second;
}

void KovDbcGeometricalTolerancePanelBox::Host_SetVisibleFlag(bool visible) {
  SetVisibility(visible ? KovDlgShow : KovDlgHide);
}

bool KovDbcGeometricalTolerancePanelBox::HostOffer(KovCommand* sender,
                                                   KovNotification* notification) {
  auto* editor = dynamic_cast<KovDlgEditor*>(sender);
  // Senders other than the panel's own editors, and other kinds of notification, keep the base
  // dialog's handling.
  if (!editor || editor->GetFather() != this ||
      !dynamic_cast<KovDlgEditorModifyNotification*>(notification))
    return KovDlgDialog::HostOffer(sender, notification);
  const std::string name = editor->GetName().CastToCharPtr();
  for (const RowEditor& row : kRowEditors) {
    if (name != row.name || !_gdt) continue;
    // The number is taken from the start of the text: "12x" writes 12, and an empty text writes 0,
    // which Host_UpdatePanel shows as empty again.
    if (row.cell < 0)
      _gdt->SetRowType(1, std::atoi(kovhost::Utf8Of(editor->GetText()).c_str()));
    else
      _gdt->SetText(1, row.cell, editor->GetText());
  }
  // A modification of the panel's own editor counts as handled even when no tolerance is set and
  // nothing was written.
  return true;
}

std::string KovDbcGeometricalTolerancePanelBox::HostState() {
  std::string state = KovDlgDialog::HostState();
  if (_display[0] >= 0)
    state += " display " + std::to_string(_display[0]) + " " + std::to_string(_display[1]);
  if (!_gdt) state += " no-tolerance";
  return state;
}

std::vector<std::string> KovDbcGeometricalTolerancePanelBox::HostDetails() {
  return {"labels " + KovDescribeValue(_labels), "frames " + KovDescribeValue(_frames)};
}
