// Visibility of the library: it is built with hidden visibility, and only the classes that other
// libraries construct or derive from carry this macro.
#pragma once

#define ExportedByDraftingPyxCommands2 __attribute__((visibility("default")))
