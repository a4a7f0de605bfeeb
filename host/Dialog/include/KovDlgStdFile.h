// The standard file window: a title, filters, and the path the designer chose; its OK, Cancel
// and window-close notifications are those of every window. The stand-in lists no folders: the
// designer names the file (`ui FileView choose PATH`).
#pragma once

#include <vector>

#include "KovDlgDialog.h"

// SetFilterStrings gives `count` filters, each a name shown to the designer and a pattern.
// GetSelection answers the chosen path (wide, as the designer typed it).
#define KovDlgStdFile_METHODS(X, C)                                                            \
  X(C, PLAIN, void, SetFilterStrings, (const KovUnicodeString*, const KovUnicodeString*, int)) \
  X(C, PLAIN, void, GetSelection, (KovUnicodeString&))

class KOVHOST_API KovDlgStdFile : public KovDlgDialog {
  KOV_DECLARE_CLASS(KovDlgStdFile)
 public:
  KOV_HOST_METHODS(KovDlgStdFile)
  KovDlgStdFile(KovDialog* parent, const KovString& name, KovDlgStyle style = 0);
  int GetFilterCount() const { return static_cast<int>(_filters.size()); }

  // ---- for the host ----------------------------------------------------------------------
  void HostChoose(const KovUnicodeString& path) { _selection = path; }
  const char* HostKind() const override { return "file-window"; }
  std::string HostState() override;
  std::string HostPerform(const std::string& action, const std::vector<std::string>& args) override;

 private:
  std::vector<std::pair<KovUnicodeString, KovUnicodeString>> _filters;
  KovUnicodeString _selection;
};
