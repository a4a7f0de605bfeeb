// Command headers: the named entries behind menu items and toolbar buttons. A header knows the
// class of its command, can be made available or not, and starts its command with an argument.
// The instance's header list owns every header from its construction.
#pragma once

#include "KovBaseUnknown.h"
#include "KovHostExport.h"
#include "KovHostInterface.h"
#include "KovString.h"

class KovCommandHeader;

// GetHeaderFromList answers the header of that identifier in the list, or null; the flag is
// recorded. StartCommand starts the command: created from the class dictionary (when the class is
// there) and started by the host when control returns to the loop, beside the running command.
#define KovCommandHeader_STATICS(X, C) \
  X(C, KovCommandHeader*, GetHeaderFromList, (const KovString&, int))
#define KovCommandHeader_METHODS(X, C)    \
  X(C, PLAIN, void, SetArgument, (void*)) \
  X(C, PLAIN, void, StartCommand, ())     \
  X(C, PLAIN, void, BecomeAvailable, ())  \
  X(C, PLAIN, void, BecomeUnavailable, ())

class KOVHOST_API KovCommandHeader : public virtual KovBaseUnknown {
  KOV_DECLARE_CLASS(KovCommandHeader)
 public:
  KOV_HOST_STATICS(KovCommandHeader)
  KOV_HOST_METHODS(KovCommandHeader)
  // (identifier, library, command class, argument, flag).
  KovCommandHeader(const KovString& identifier, const KovString& library,
                   const KovString& className, void* argument = nullptr, int flag = 0);
  ~KovCommandHeader() override;

  static KovCommandHeader* GetHeaderFromList(const KovString& identifier) {
    return GetHeaderFromList(identifier, 0);
  }

  void* GetArgument() const { return _argument; }
  int StartCount() const { return _starts; }
  // The argument given to the last start.
  void* GetLastStartedArgument() const { return _lastStarted; }

  int IsAvailable() const { return _available; }

  const KovString& GetIdentifier() const { return _identifier; }
  const KovString& GetClassName() const { return _className; }
  const char* GetObjectName() const override { return _identifier.CastToCharPtr(); }

 private:
  KovString _identifier;
  KovString _library;
  KovString _className;
  void* _argument;
  void* _lastStarted = nullptr;
  int _flag;
  int _starts = 0;
  int _available = 1;
};
