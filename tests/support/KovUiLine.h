// A designer's `ui` line given to the dialog toolkit as the scenario reader gives it.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "KovDlgDialog.h"

namespace kovtest {

// "PATH ACTION ARGS..." split at blanks; the toolkit's answer (empty when it was done).
inline std::string Ui(const std::string& line) {
  std::istringstream in(line);
  std::string path, action, word;
  in >> path >> action;
  std::vector<std::string> args;
  while (in >> word) args.push_back(word);
  return kovhost::PerformUi(path, action, args);
}

}  // namespace kovtest
