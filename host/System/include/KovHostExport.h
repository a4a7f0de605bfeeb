// Visibility of the stand-in host. libKovHost.so is built with hidden visibility; everything the
// library, kovrun or the tests may see carries KOVHOST_API (classes get their typeinfo exported
// with them, so dynamic_cast and catching host errors work across the boundary).
#pragma once

#define KOVHOST_API __attribute__((visibility("default")))
