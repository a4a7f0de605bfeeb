// A starter: one named entry of a contextual menu or a toolbar, which starts a command header of
// the instance's list when chosen. A starter with no command of its own starts the header of its
// own name; the persistence says how long the host keeps it (2: as long as its container).
#pragma once

#include "KovBaseUnknown.h"
#include "KovHostExport.h"
#include "KovHostInterface.h"
#include "KovString.h"

class KovCommandHeader;

// SetCommand names the header to start; GetHeader answers it from the header list, or null.
#define KovCmdStarter_METHODS(X, C)                 \
  X(C, PLAIN, void, SetCommand, (const KovString&)) \
  X(C, PLAIN, KovCommandHeader*, GetHeader, ())

class KOVHOST_API KovCmdStarter : public virtual KovBaseUnknown {
  KOV_DECLARE_CLASS(KovCmdStarter)
 public:
  KOV_HOST_METHODS(KovCmdStarter)
  KovCmdStarter(const KovString& name, int persistence);
  ~KovCmdStarter() override;

  const KovString& GetName() const { return _name; }
  // The header it starts: its command's, else its own name.
  const KovString& GetHeaderIdentifier() const {
    return _command.GetLengthInChar() == 0 ? _name : _command;
  }
  int GetPersistence() const { return _persistence; }
  const char* GetObjectName() const override { return _name.CastToCharPtr(); }

 private:
  KovString _name;
  KovString _command;
  int _persistence;
};
