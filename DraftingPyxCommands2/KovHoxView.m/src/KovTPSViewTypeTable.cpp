// Conversions through the view-type table.
#include "KovTPSViewTypeTable.h"

#include <cstring>

namespace kovlib {

namespace {
// Each conversion finds a row of kViewTypeTable by one column through the shared Find and reads
// another column from it. The first match wins, so the values within a column must stay unique.
// The HRESULT conversions leave their output untouched on failure, while the argument and
// creation-type lookups fall back to the front view.
template <class Match>
const ViewTypeRow* Find(Match match) {
  for (const ViewTypeRow& row : kViewTypeTable)
    if (match(row)) return &row;
  return nullptr;
}
}  // namespace

int StoredTypeFromArgument(const KovString* argument) {
  if (!argument) return kStoredFrontView;
  const char* text = argument->CastToCharPtr();
  // The text is tested before strcmp, which cannot take null. The match is exact and
  // case-sensitive: "SectionCut" gives 10.
  const ViewTypeRow* row =
      Find([&](const ViewTypeRow& r) { return text && std::strcmp(r.argument, text) == 0; });
  return row ? row->stored : kStoredFrontView;
}

int CreationTypeFromStored(int stored) {
  const ViewTypeRow* row = Find([&](const ViewTypeRow& r) { return r.stored == stored; });
  // The fallback reads row 0, so the front view must stay first in the table.
  return row ? row->creation : kViewTypeTable[0].creation;
}

HRESULT ViewKindFromStored(int stored, int& kind) {
  const ViewTypeRow* row = Find([&](const ViewTypeRow& r) { return r.stored == stored; });
  if (!row) return E_FAIL;
  kind = row->kind;
  return S_OK;
}

HRESULT StoredFromViewKind(int kind, int& stored) {
  const ViewTypeRow* row = Find([&](const ViewTypeRow& r) { return r.kind == kind; });
  if (!row) return E_FAIL;
  stored = row->stored;
  return S_OK;
}

HRESULT PreferenceFromStored(int stored, int& preference) {
  const ViewTypeRow* row = Find([&](const ViewTypeRow& r) { return r.stored == stored; });
  if (!row) return E_FAIL;
  preference = row->preference;
  return S_OK;
}

HRESULT StoredFromPreference(int preference, int& stored) {
  const ViewTypeRow* row = Find([&](const ViewTypeRow& r) { return r.preference == preference; });
  if (!row) return E_FAIL;
  stored = row->stored;
  return S_OK;
}

// The text is a string literal of the table: callers must not free it.
const char* ArgumentFromStored(int stored) {
  const ViewTypeRow* row = Find([&](const ViewTypeRow& r) { return r.stored == stored; });
  return row ? row->argument : nullptr;
}

}  // namespace kovlib
