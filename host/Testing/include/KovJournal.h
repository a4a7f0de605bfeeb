// The journal: one line per call the library makes into the host's services, model, UI and
// engine, in order. Reference counting, QueryInterface, strings, lists, mathematics and the calls
// the host makes to itself are left out. Tests match ordered subsequences of its lines.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "KovCallDepth.h"
#include "KovHostExport.h"

namespace kovhost {

struct KOVHOST_API JournalEntry {
  std::string receiver;  // the model object called, when it has a name; empty for services
  std::string iface;     // interface or host class
  std::string op;
  std::string args;
  // What a call of the host into the library answered, for the few the host journals (a drop
  // handed to an object's extension); empty for the library's calls into the host.
  std::string answer;
  // "Text.1: KovIPyxDrawable::SetZ(2.0000)" or "KovITPSPositionLinkServices::SetMaster(Text.1)";
  // with an answer, "Text.1: KovIAfrDropExternalObject::ManageDropOnFeature(...) = 0"
  std::string Line() const;
};

class KOVHOST_API Journal {
 public:
  void Record(JournalEntry entry);
  // Rewrites the arguments of the line at a position (nothing when there is no such line).
  void SetArgs(std::size_t at, std::string args);
  // Gives the line at a position the answer of the call (nothing when there is no such line).
  void SetAnswer(std::size_t at, std::string answer);
  const std::vector<JournalEntry>& Entries() const { return _entries; }

  // All lines, or those whose interface or operation is in the filter ("KovITPS",
  // "KovITPS::SetTTRS", "SetTTRS"); an empty filter keeps everything.
  std::vector<std::string> Lines(const std::vector<std::string>& filter = {}) const;
  std::vector<std::string> LinesSince(std::size_t mark,
                                      const std::vector<std::string>& filter = {}) const;
  std::size_t Mark() const { return _entries.size(); }

  // True when the expected lines appear in this order among the filtered lines (not
  // necessarily next to each other). A '*' in an expected line matches any run of characters.
  // On failure, `why` says which expected line was not found.
  bool HasSubsequence(const std::vector<std::string>& expected,
                      const std::vector<std::string>& filter = {},
                      std::string* why = nullptr) const;
  int Count(const std::string& pattern) const;

  void Clear() { _entries.clear(); }

 private:
  std::vector<JournalEntry> _entries;
};

// Glob match with '*' only.
KOVHOST_API bool GlobMatch(const std::string& pattern, const std::string& text);

}  // namespace kovhost
