// The journal, its matching helpers, and the depth that keeps the host's calls to itself out.
#include "KovJournal.h"

#include "KovHostInstance.h"

namespace kovhost {

namespace {
// A filter word must equal the interface, the operation or "interface::operation" exactly;
// wildcards have no effect here. An empty filter keeps everything.
bool Keep(const JournalEntry& e, const std::vector<std::string>& filter) {
  if (filter.empty()) return true;
  for (auto& f : filter)
    if (f == e.iface || f == e.op || f == e.iface + "::" + e.op) return true;
  return false;
}
}  // namespace

// The full form is "receiver: iface::op(args) = answer". Empty parts drop out with their
// separators, but the brackets stay. Patterns are matched against this text, so changing it
// affects them.
std::string JournalEntry::Line() const {
  std::string line;
  if (!receiver.empty()) line += receiver + ": ";
  line += iface;
  if (!op.empty()) line += "::" + op;
  line += "(" + args + ")";
  if (!answer.empty()) line += " = " + answer;
  return line;
}

void Journal::Record(JournalEntry entry) {
  _entries.push_back(std::move(entry));
}

void Journal::SetArgs(std::size_t at, std::string args) {
  if (at < _entries.size()) _entries[at].args = std::move(args);
}

void Journal::SetAnswer(std::size_t at, std::string answer) {
  if (at < _entries.size()) _entries[at].answer = std::move(answer);
}

std::vector<std::string> Journal::Lines(const std::vector<std::string>& filter) const {
  return LinesSince(0, filter);
}

// The mark counts journal entries before filtering, not lines returned. A mark at or past the end
// gives an empty list.
std::vector<std::string> Journal::LinesSince(std::size_t mark,
                                             const std::vector<std::string>& filter) const {
  std::vector<std::string> lines;
  for (std::size_t i = mark; i < _entries.size(); ++i)
    if (Keep(_entries[i], filter)) lines.push_back(_entries[i].Line());
  return lines;
}

// Only '*' is special, and the whole text must match, not a part of it.
bool GlobMatch(const std::string& pattern, const std::string& text) {
  std::size_t p = 0, t = 0, star = std::string::npos, mark = 0;
  while (t < text.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      mark = t;
    } else if (p < pattern.size() && pattern[p] == text[t]) {
      ++p;
      ++t;
    } else if (star != std::string::npos) {
      // On a mismatch the last star swallows one more character and matching resumes behind it.
      // For "a*c" on "abcc" the star first takes "b", then "bc", and the final "c" matches.
      p = star + 1;
      t = ++mark;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

bool Journal::HasSubsequence(const std::vector<std::string>& expected,
                             const std::vector<std::string>& filter, std::string* why) const {
  std::vector<std::string> lines = Lines(filter);
  std::size_t at = 0;
  for (auto& want : expected) {
    while (at < lines.size() && !GlobMatch(want, lines[at])) ++at;
    if (at == lines.size()) {
      if (why) *why = "not found in order: " + want;
      return false;
    }
    // Steps past the matched line, so two equal expectations need two lines.
    ++at;
  }
  return true;
}

int Journal::Count(const std::string& pattern) const {
  int n = 0;
  for (auto& e : _entries)
    if (GlobMatch(pattern, e.Line())) ++n;
  return n;
}

}  // namespace kovhost
