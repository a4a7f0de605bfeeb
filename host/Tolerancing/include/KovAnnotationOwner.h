// The host's owner attribute of an annotation, for tests and scenarios: it allows every edition
// unless a script answers otherwise (Script().Answer("KovITPSAnnotationOwner::IsEditionAllowed")
// .On(owner)); Annotation::AddOwner attaches it.
#pragma once

#include <string>

#include "KovHostDispatch.h"
#include "KovITPSAnnotationOwner.h"

namespace kovhost {

class KOVHOST_API AnnotationOwner : public Host<KovITPSAnnotationOwner> {
  KOV_DECLARE_CLASS(AnnotationOwner)
 public:
  explicit AnnotationOwner(const std::string& name) : _name(name) {}
  std::string Describe() const override { return _name; }

 private:
  std::string _name;
};

}  // namespace kovhost
