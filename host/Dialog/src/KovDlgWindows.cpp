// The message box and the standard file window.
#include "KovDialogState.h"
#include "KovDlgNotify.h"
#include "KovDlgStdFile.h"
#include "KovHostInterface.h"

// Keeps the message box and the file window as plain state that can be recorded, printed and
// driven by text actions. A message box shown blocking adds a notice to the shared dialog state,
// and ShownNotices hands that list out. The file window holds filter pairs and a selection, which
// HostState prints after the base's own state.
KOV_IMPLEMENT_CLASS(KovDlgNotify, KovDlgDialog)
KOV_IMPLEMENT_CLASS(KovDlgStdFile, KovDlgDialog)
KOV_HOST_METHODS_DEFINE(KovDlgNotify)
KOV_HOST_METHODS_DEFINE(KovDlgStdFile)

// ---- message boxes ---------------------------------------------------------------------------

KovDlgNotify::KovDlgNotify(KovDialog* parent, const KovString& name, KovDlgStyle style)
    : KovDlgDialog(parent, name, style, "KovDlgNotify") {}

void KovDlgNotify::Host_SetText(const KovUnicodeString& text) {
  _text = text;
}

std::vector<std::string> KovDlgNotify::HostDetails() {
  if (_text.GetLengthInChar() == 0) return {};
  return {"text " + kovhost::UiQuote(_text)};
}

int KovDlgNotify::Host_DisplayBlocked(const KovUnicodeString& message,
                                      const KovUnicodeString& title) {
  _text = message;
  {
    // The inner braces limit this scope to SetTitle, so it has ended before ScriptedOr runs.
    kovhost::CallScope hostOnly;
    SetTitle(title);
  }
  // Without a dialog state the box goes unrecorded, yet it still gets its answer.
  if (kovhost::DialogState* state = kovhost::Dialogs()) {
    KovDialog* parent = GetParent();
    state->notices.push_back({GetName().CastToCharPtr(), title.ConvertToChar(),
                              message.ConvertToChar(), GetStyle(),
                              parent ? parent->GetName().CastToCharPtr() : ""});
  }
  return kovhost::ScriptedOr(1);
}

namespace kovhost {
std::vector<ShownNotice> ShownNotices() {
  DialogState* state = Dialogs();
  // Returns a copy, so boxes shown later don't alter a list already handed out.
  return state ? state->notices : std::vector<ShownNotice>{};
}
}  // namespace kovhost

// ---- file windows ----------------------------------------------------------------------------

KovDlgStdFile::KovDlgStdFile(KovDialog* parent, const KovString& name, KovDlgStyle style)
    : KovDlgDialog(parent, name, style, "KovDlgStdFile") {}

void KovDlgStdFile::Host_SetFilterStrings(const KovUnicodeString* names,
                                          const KovUnicodeString* patterns, int count) {
  _filters.clear();
  // A null array or a count of 0 or less leaves the list empty, since the old filters are already
  // gone.
  for (int i = 0; names && patterns && i < count; ++i) _filters.emplace_back(names[i], patterns[i]);
}

void KovDlgStdFile::Host_GetSelection(KovUnicodeString& path) {
  path = _selection;
}

std::string KovDlgStdFile::HostState() {
  std::string state = KovDlgDialog::HostState() + " filters (";
  // Pairs A, *.a and B, *.b give "filters (A *.a, B *.b)", each part put through UiQuote.
  for (std::size_t i = 0; i < _filters.size(); ++i)
    state += (i ? ", " : "") + kovhost::UiQuote(_filters[i].first) + " " +
             kovhost::UiQuote(_filters[i].second);
  return state + ") selection " + kovhost::UiQuote(_selection);
}

std::string KovDlgStdFile::HostPerform(const std::string& action,
                                       const std::vector<std::string>& args) {
  if (action != "choose") return KovDlgDialog::HostPerform(action, args);
  // Returns before HostChoose, so a wrong argument count leaves the selection as it was.
  if (args.size() != 1) return "choose: expected one path";
  HostChoose(KovUnicodeString(args[0]));
  return "";
}
