// Writes annotation creations and editions into the script being recorded, with the record of
// the toleranced surface each one is on (a datum's surface has a record line of its own).
#pragma once

#include "KovHostInterface.h"
#include "KovString.h"

class KovITPS;
class KovITTRS;

#define KovITPSJournalingTools_OPS(X)                   \
  X(HRESULT, JournalCreation, (KovITPS*))               \
  X(HRESULT, JournalEdition, (KovITPS*))                \
  X(HRESULT, GetTTRSRecord, (KovITTRS*, KovString&))    \
  X(HRESULT, JournalTTRS, (const KovString&, KovITPS*)) \
  X(HRESULT, JournalTTRSOfDatum, (const KovString&, KovITPS*))
KOV_HOST_INTERFACE(KovITPSJournalingTools, KovBaseUnknown)
