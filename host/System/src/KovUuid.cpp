// UUIDs of the stand-in: a deterministic sequence per host instance, and their text form.
#include "KovUuid.h"

#include <cstdio>
#include <string>

#include "KovHostDispatch.h"

namespace {
struct UuidState : kovhost::InstanceState {
  unsigned long long next = 0;
};
constexpr unsigned char kPrefix[10] = {0x3F, 0x25, 0x04, 0xE0, 0x4F, 0x89, 0x41, 0xD3, 0x9A, 0x0C};
}  // namespace

// Writes 16 bytes: the ten of kPrefix, then a 48-bit number.
void getuuid(unsigned char* bytes) {
  kovhost::Dispatch<void, unsigned char*>(
      nullptr, "getuuid", "",
      [&] {
        // Leaving before the counter is touched means a null call uses up no number.
        if (!bytes) return;
        auto* instance = kovhost::HostInstance::Current();
        // The increment comes first, so an instance starts at 1; 0 is what every call without an
        // open instance gets.
        unsigned long long number = instance ? ++instance->State<UuidState>().next : 0;
        for (int i = 0; i < 10; ++i) bytes[i] = kPrefix[i];
        // Filled from the last byte backwards, which puts the high byte first: 258 gives 01 in
        // byte 14 and 02 in byte 15.
        for (int i = 15; i >= 10; --i) {
          bytes[i] = static_cast<unsigned char>(number & 0xFF);
          number >>= 8;
        }
      },
      bytes);
}

// A null source sets all 16 bytes to zero.
void KovUuid::set(const unsigned char* bytes) {
  for (int i = 0; i < 16; ++i) _bytes[i] = bytes ? bytes[i] : 0;
}

void KovUuid::UUID_to_chaine(KovUnicodeString& text, int option) const {
  std::string out;
  char digits[3];
  for (int i = 0; i < 16; ++i) {
    // Hyphens before these bytes group the digits 8-4-4-4-12, 36 characters in all, or 38 with the
    // braces of option 0.
    if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
    std::snprintf(digits, sizeof digits, "%02X", _bytes[i]);
    out += digits;
  }
  if (option == 0) out = "{" + out + "}";
  text = KovUnicodeString(out.c_str());
}
