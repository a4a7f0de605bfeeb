// The catalog store of the PLM catalog framework: one catalog file in a directory of the process
// (unshared), process-wide like the lasting preferences, so that what one host instance stores
// the next one reads. An entry is a self-contained, escaped copy of a stored object (its tree of
// kinds, names and typed properties), materialised on use in a catalog document of its own.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "KovBaseUnknown.h"
#include "KovHostExport.h"
#include "KovModelObject.h"

namespace kovhost {

namespace catalog {

// One object of an entry's copy, and what it holds.
struct Node {
  std::string kind;
  std::string name;
  std::string lateType;
  std::vector<std::pair<std::string, PropertyValue>> properties;
  std::vector<Node> children;
};

// A stored object: its copy, then what it shows from elsewhere (copied as well), by name.
struct Entry {
  std::string name;
  std::vector<Node> roots;
};

// A file over this size is refused unread.
inline constexpr std::size_t kMaxFileBytes = 16u << 20;
// Deeper nesting is a bad record.
inline constexpr int kMaxDepth = 64;

// A catalog description of a tolerancing schema: its name, its keywords "UF Type" and "Pyx
// Identifier" (in that order), and the model path of the object it describes.
struct Description {
  std::string name;
  std::string ufType;
  std::string pyxIdentifier;
  std::string path;
};

// What one file holds.
struct Contents {
  std::vector<Entry> entries;
  std::vector<Description> descriptions;
};

// The file's text of entries, and its reading: all or nothing. On failure `line` is the line at
// fault (counted from 1) and `reason` says why; `entries` is left empty.
KOVHOST_API std::string Format(const std::vector<Entry>& entries);
KOVHOST_API bool Parse(const std::string& text, std::vector<Entry>& entries, int& line,
                       std::string& reason);
// The same with the descriptions. The format is written at its latest version (2, which adds the
// descriptions); a file of version 1 (entries only) reads as well.
KOVHOST_API std::string Format(const Contents& contents);
KOVHOST_API bool Parse(const std::string& text, Contents& contents, int& line, std::string& reason);
// The escaping of one field, which any text round-trips (spaces, tabs, line ends, backslashes).
KOVHOST_API std::string Escape(const std::string& text);
KOVHOST_API bool Unescape(const std::string& field, std::string& text);

}  // namespace catalog

// The store's file (it need not exist: a missing catalog is empty).
KOVHOST_API std::string CatalogFilePath();
// Tests empty the store when they start.
KOVHOST_API void ResetCatalogStore();
// The store starts from a copy of a file, which is never written. False (with a reason) when the
// file cannot be read.
KOVHOST_API bool StartCatalogFrom(const std::string& file, std::string& reason);
// Reads the catalog, all or nothing. A corrupted file (bad header or record, truncated, not text,
// too large, unreadable) is a logged host error naming the file (not its directory) and the
// line, and answers false with nothing read.
KOVHOST_API bool ReadCatalog(std::vector<catalog::Entry>& entries);
KOVHOST_API bool ReadCatalog(catalog::Contents& contents);
// Whether the store's file exists (a missing catalog has no file until its first write).
KOVHOST_API bool CatalogFileExists();
// Writes the whole catalog: a temporary file renamed over the old one. E_FAIL (logged) when it
// cannot be written; a corrupted file is never rewritten (callers read it first, all or nothing).
KOVHOST_API HRESULT WriteCatalog(const catalog::Contents& contents);

// Stores a copy of the object under a name (a stored name is replaced): E_NOINTERFACE when the
// object does not answer PLMICatalogIntegration, E_FAIL when the catalog is corrupted (it is not
// rewritten) or cannot be written. The file is written whole, then renamed over the old one.
KOVHOST_API HRESULT AddToCatalog(ModelObject* object, const std::string& name);

// The stored object of an entry, materialised in a catalog document of its own (not in the model,
// no recorded change), one reference to each for the caller. The object does not hold its
// document: whoever needs it loaded holds the document (a roots bag of its PLM root). S_FALSE when
// the catalog lists no such name; E_FAIL (a logged host error) when the catalog is corrupted or the
// entry will not materialise.
KOVHOST_API HRESULT MaterialiseCatalogEntry(const std::string& name, KovBaseUnknown** object,
                                            KovBaseUnknown** catalogDocument);

// What `dump catalog` prints: the entries and the descriptions read back from the file.
KOVHOST_API std::string DumpCatalog();

}  // namespace kovhost
