// The position and orientation link commands: the two state commands in which the designer picks
// an annotation and then what it follows (geometry or another annotation), and the two entry
// commands behind the menu, which start them or, with "Delete", remove the links of the selected
// annotations at once.
#pragma once

#include "KovCommand.h"
#include "KovTPSCmdAddLeader.h"

class KovIDrwAnnotation;
class KovUndoCommand;

class KovTPSCmdAddPosLink : public KovTPSCmdAddLeader {
  KOV_DECLARE_CLASS(KovTPSCmdAddPosLink)
 public:
  KovTPSCmdAddPosLink() = default;
  ~KovTPSCmdAddPosLink() override;
  KovString GetResourceClass(int level) override;
  KovString GetResourceFilename(int level) override;
  int IsOtherResourceFile(int level) override;
  void BuildGraph() override;
  unsigned char Action_AnnotationSelected(void* data) override;
  unsigned char Action_CreatePosLink(void* data);
};

class KovTPSCmdAddOriLink : public KovTPSCmdAddLeader {
  KOV_DECLARE_CLASS(KovTPSCmdAddOriLink)
 public:
  KovTPSCmdAddOriLink() = default;
  ~KovTPSCmdAddOriLink() override;
  KovString GetResourceClass(int level) override;
  KovString GetResourceFilename(int level) override;
  int IsOtherResourceFile(int level) override;
  void BuildGraph() override;
  unsigned char Action_CreateOriLink(void* data);
};

// What both entry commands share: the delete mode, the add command they started (held by a
// liveness handle: it belongs to the host once started), and the last undo step registered.
class KovTPSCmdLinkEntry : public KovCommand {
  KOV_DECLARE_CLASS(KovTPSCmdLinkEntry)
 public:
  ~KovTPSCmdLinkEntry() override;
  KovStatusChangeRC Activate(KovCommand* from, KovNotification* notification) override;
  // Called by the add command when it ends: the entry command ends with it.
  void AddCommandEnded();
  KovCommand* GetAddCommand() const;
  KovUndoCommand* GetUndoCommand() const { return _undoCommand; }

 protected:
  KovTPSCmdLinkEntry(const char* name, const KovString* argument);
  virtual KovTPSCmdAddLeader* MakeAddCommand() = 0;
  // Removes the link of one 2D annotation in a transaction of its own.
  virtual void RemoveLink(KovIDrwAnnotation* annotation) = 0;
  void RemoveLinkWith(KovIDrwAnnotation* annotation, bool orientation);

  int _deleteMode = 0;
  KovBaseUnknown_WR _addCommand;
  KovUndoCommand* _undoCommand = nullptr;

 private:
  const char* _name;
};

class KovTPSCmdPosLink : public KovTPSCmdLinkEntry {
  KOV_DECLARE_CLASS(KovTPSCmdPosLink)
 public:
  explicit KovTPSCmdPosLink(const KovString* argument);
  void RemovePosLink(KovIDrwAnnotation* annotation) { RemoveLinkWith(annotation, false); }

 protected:
  KovTPSCmdAddLeader* MakeAddCommand() override;
  void RemoveLink(KovIDrwAnnotation* annotation) override { RemovePosLink(annotation); }
};

class KovTPSCmdOriLink : public KovTPSCmdLinkEntry {
  KOV_DECLARE_CLASS(KovTPSCmdOriLink)
 public:
  explicit KovTPSCmdOriLink(const KovString* argument);
  void RemoveOriLink(KovIDrwAnnotation* annotation) { RemoveLinkWith(annotation, true); }

 protected:
  KovTPSCmdAddLeader* MakeAddCommand() override;
  void RemoveLink(KovIDrwAnnotation* annotation) override { RemoveOriLink(annotation); }
};
