// Logging and the environment of the open instance.
#include "KovSysLog.h"

#include <cstdio>
#include <string>

#include "KovGetEnv.h"
#include "KovHostInstance.h"
#include "KovScript.h"

namespace {
// Without an open instance the message is dropped; a null text is logged as an empty one.
void Log(const char* level, const char* text) {
  if (auto* instance = kovhost::HostInstance::Current()) instance->Log(level, text ? text : "");
}
}  // namespace

void KovSysLogError(const char* text) {
  Log("error", text);
}
void KovSysLogAbend(const char* text) {
  Log("abend", text);
}
void KovSysPrint(const char* text) {
  Log("print", text);
}

int KovDevelopmentStage() {
  auto* instance = kovhost::HostInstance::Current();
  return instance && instance->GetScript().DevelopmentStage() ? 1 : 0;
}

// A failed condition is only logged, as "file:line" or "?:12" for a null file, and control returns
// to the caller.
void KovHostAssert(int condition, const char* file, int line) {
  if (condition) return;
  Log("assert", (std::string(file ? file : "?") + ":" + std::to_string(line)).c_str());
}

const char* KovGetEnv(const char* name) {
  auto* instance = kovhost::HostInstance::Current();
  // Null answers both a missing instance and a null name, so a null name never reaches the script.
  if (!instance || !name) return nullptr;
  return instance->GetScript().GetEnv(name);
}
