// The resource chain every command class and window of the library answers: its own class name
// at level 0 (and below), the names of the library bases it stands on at the next levels, then
// the host's answer with the level lowered by the names consumed. One line beside the class's
// other definitions says which bases it names; the rule itself lives here once.
#pragma once

#include <cstddef>
#include <iterator>

#include "KovDialogAgent.h"
#include "KovString.h"

namespace kovlib {

// The library's name for a resource level, or null where the host answers (for level - N).
template <std::size_t N>
const char* LibraryResourceName(const char* const (&names)[N], int level) {
  if (level <= 0) return names[0];
  return level < static_cast<int>(N) ? names[level] : nullptr;
}

// The host's answers are asked of the host base itself (a qualified call): never the class's own.
template <class Host, class Self, std::size_t N>
KovString ResourceClass(Self* self, const char* const (&names)[N], int level) {
  if (const char* name = LibraryResourceName(names, level)) return name;
  return self->Host::GetResourceClass(level - static_cast<int>(N));
}

template <class Host, class Self, std::size_t N>
KovString ResourceFilename(Self* self, const char* const (&names)[N], int level) {
  if (const char* name = LibraryResourceName(names, level)) return name;
  return self->Host::GetResourceFilename(level - static_cast<int>(N));
}

// The library-wide answer of IsOtherResourceFile (KovHoxAnnotSetSelectionCmd.cpp): no other
// resource file for the levels of the library's own classes in the chain (`libraryNames` of
// them: 1 for a command whose chain is its own class, 2 for one on the creation base), then the
// host dialog agent's answer with the level lowered by as many.
int IsOtherResourceFile(KovDialogAgent* command, int level, int libraryNames = 1);

}  // namespace kovlib

// The resource names of a command class: its own, then the library bases' it names (nearest
// first), then the host dialog agent's. For a class that leaves IsOtherResourceFile to its base.
#define KOV_RESOURCE_NAMES(Class, ...)                                          \
  KovString Class::GetResourceClass(int level) {                                \
    static constexpr const char* names[] = {#Class __VA_OPT__(, ) __VA_ARGS__}; \
    return kovlib::ResourceClass<KovDialogAgent>(this, names, level);           \
  }                                                                             \
  KovString Class::GetResourceFilename(int level) {                             \
    static constexpr const char* names[] = {#Class __VA_OPT__(, ) __VA_ARGS__}; \
    return kovlib::ResourceFilename<KovDialogAgent>(this, names, level);        \
  }

// The whole chain of a command class: its names and IsOtherResourceFile.
#define KOV_RESOURCE_CHAIN(Class, ...)                                                   \
  KOV_RESOURCE_NAMES(Class __VA_OPT__(, ) __VA_ARGS__)                                   \
  int Class::IsOtherResourceFile(int level) {                                            \
    static constexpr const char* names[] = {#Class __VA_OPT__(, ) __VA_ARGS__};          \
    return kovlib::IsOtherResourceFile(this, level, static_cast<int>(std::size(names))); \
  }

// A window's resource file: its own name, then the host dialog's (Host) answer for level - 1.
#define KOV_WINDOW_RESOURCE_FILE(Class, Host)                  \
  KovString Class::GetResourceFilename(int level) {            \
    static constexpr const char* names[] = {#Class};           \
    return kovlib::ResourceFilename<Host>(this, names, level); \
  }
