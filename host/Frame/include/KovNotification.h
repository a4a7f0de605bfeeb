// Notifications: the messages panels, widgets and the host send to commands. Each kind is a
// class with its own meta-object, so that receivers recognise it by class name (IsAKindOf).
#pragma once

#include "KovBaseUnknown.h"
#include "KovHostExport.h"

class KOVHOST_API KovNotification : public virtual KovBaseUnknown {
  KOV_DECLARE_CLASS(KovNotification)
 public:
  explicit KovNotification(int unused = 0);
  ~KovNotification() override;
};

// A click: what a filter sees as the current notification when the designer picks (type 0 a
// press, 1 a release; the host's picks send 0). A hover sends nothing.
class KOVHOST_API KovActivate : public KovNotification {
  KOV_DECLARE_CLASS(KovActivate)
 public:
  explicit KovActivate(int type = 0) : _type(type) {}
  int GetType() const { return _type; }

 private:
  int _type;
};
