// The one table of annotation view types. Every view command and view extension converts
// between the command argument (also the check-agent name), the stored view type, the view kind
// of the change-view-support interface, the creation type of the host view factory and the
// "ViewType" preference through these functions and no other rule.
#pragma once

#include "KovString.h"
#include "KovTypes.h"

namespace kovlib {

struct ViewTypeRow {
  const char* argument;
  int stored;
  int kind;
  int creation;
  int preference;
};

inline constexpr ViewTypeRow kViewTypeTable[] = {
    {"FrontView", 1, 0, 7, 1},
    {"SectionView", 9, 1, 8, 2},
    {"SectionCut", 10, 2, 9, 3},
    {"AxonometricView", 16, 3, 6, 4},
};

inline constexpr int kStoredFrontView = 1;
inline constexpr int kStoredAxonometricView = 16;

// The stored type a command argument asks for; null or an unknown text give a front view.
int StoredTypeFromArgument(const KovString* argument);
// The creation type of a stored type; any stored type outside the table gives 7 (front).
int CreationTypeFromStored(int stored);
// The view kind of a stored type: E_FAIL for a type outside the table.
HRESULT ViewKindFromStored(int stored, int& kind);
// The stored type of a view kind, E_FAIL outside the table.
HRESULT StoredFromViewKind(int kind, int& stored);
// The "ViewType" preference of a stored type and back, E_FAIL outside the table.
HRESULT PreferenceFromStored(int stored, int& preference);
HRESULT StoredFromPreference(int preference, int& stored);
// The argument (and check-agent name) of a stored type, null outside the table.
const char* ArgumentFromStored(int stored);

}  // namespace kovlib
