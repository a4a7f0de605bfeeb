// The model dump and the UI dump: stable text that tests and scenarios compare whole. The model
// dump prints one line per object, indented two spaces per level under its owner, in creation
// order: kind, quoted name, then what the object's DumpDetails() says. The UI dump prints the
// open windows as the sources registered for them describe them.
#pragma once

#include <string>

#include "KovHostExport.h"
#include "KovModelObject.h"

namespace kovhost {

// One object and everything under it.
KOVHOST_API std::string DumpModelObject(const ModelObject& object, int level = 0);
// Every root of the open instance's model; "(empty model)" when there is none. With several
// documents each is headed by "document N" (counted from 1), "(current)" after the one the
// designer works in.
KOVHOST_API std::string DumpModel();

// Where `dump ui` finds the open windows: each toolkit registers one source, which appends
// the lines of its open windows (with their widgets' visible state) for the open instance.
class KOVHOST_API UiDumpSource {
 public:
  virtual ~UiDumpSource();
  virtual void DumpUi(std::string& out) const = 0;
};
// Sources are process-wide, kept in registration order; the registry does not own them.
KOVHOST_API void RegisterUiDumpSource(const UiDumpSource* source);
KOVHOST_API void UnregisterUiDumpSource(const UiDumpSource* source);

// The fixed header line, then what every source appends.
KOVHOST_API std::string DumpUi();
inline constexpr const char* UiDumpHeader = "open windows:";

}  // namespace kovhost
