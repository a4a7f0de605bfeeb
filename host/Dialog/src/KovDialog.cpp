// Cursor definitions: each is an object of the open instance, so that one never freed is seen.
#include "KovDialog.h"

#include <cstring>
#include <memory>
#include <set>

#include "KovHostInterface.h"

namespace {
struct CursorState : kovhost::InstanceState {
  std::set<void*> cursors;
  std::vector<std::unique_ptr<int>> storage;
  void Shutdown() override {
    if (!cursors.empty())
      kovhost::HostInstance::Current()->GetAccounting().AddError(std::to_string(cursors.size()) +
                                                                 " cursor(s) defined and never freed");
  }
};
CursorState* State() {
  auto* instance = kovhost::HostInstance::Current();
  return instance ? &instance->State<CursorState>() : nullptr;
}
}  // namespace

KovDialog::Cursor KovDialog::DefineCursor(int width, int height, int hotX, int hotY, const char* const* picture) {
  kovhost::HostCall call(nullptr, "KovDialog", "DefineCursor", width, height, hotX, hotY);
  CursorState* state = State();
  if (!state || !picture || width <= 0 || height <= 0) return nullptr;
  for (int row = 0; row < height; ++row)
    if (!picture[row] || static_cast<int>(std::strlen(picture[row])) != width) return nullptr;
  state->storage.push_back(std::make_unique<int>(static_cast<int>(state->storage.size())));
  void* cursor = state->storage.back().get();
  state->cursors.insert(cursor);
  return cursor;
}

void KovDialog::FreeCursor(Cursor cursor) {
  kovhost::HostCall call(nullptr, "KovDialog", "FreeCursor");
  if (CursorState* state = State()) state->cursors.erase(cursor);
}

int KovDialog::DefinedCursorCount() {
  CursorState* state = State();
  return state ? static_cast<int>(state->cursors.size()) : 0;
}
