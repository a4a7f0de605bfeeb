// The add-leader command. For now it holds the leader end symbol of the current drafting style,
// which the commands that add leaders give their leaders.
#pragma once

#include "KovTypes.h"
#include "KovUnicodeString.h"

class KovHoxAddLeaderCmd {
 public:
  // The leader end symbol of the current style of a style type ("Text"). On any failure E_FAIL and
  // the symbol is left as the caller preset it.
  static HRESULT GetStyleLeaderSymbol(const KovUnicodeString& styleType, int& symbol);
};
