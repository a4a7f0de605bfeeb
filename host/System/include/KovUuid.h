// UUIDs. getuuid fills 16 bytes; the stand-in answers a deterministic sequence per host instance
// (the n-th call of an instance gives the bytes 3F2504E0-4F89-41D3-9A0C-0305E8xxxxxx with the
// call's number, from 1, in the last six digits), so that dumps stay stable. KovUuid holds the
// bytes; UUID_to_chaine with option 0 writes the text form "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}"
// in upper-case hexadecimal (another option gives the same text without the braces).
#pragma once

#include "KovHostExport.h"
#include "KovTypes.h"
#include "KovUnicodeString.h"

KOVHOST_API void getuuid(unsigned char* bytes);

class KOVHOST_API KovUuid {
 public:
  KovUuid() = default;
  void set(const unsigned char* bytes);
  void UUID_to_chaine(KovUnicodeString& text, int option) const;

 private:
  unsigned char _bytes[16] = {};
};
