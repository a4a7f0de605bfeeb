// The host's transaction log: every model change lands here (it is the instance's
// kovhost::ChangeLog) with the means to revert it. While a command runs its changes form that
// command's undo context: a base step, one step per fired transition (holding its actions' undo
// and redo methods), and the steps of named transactions it registers. Changes made outside a
// transition join the latest step, or the base step before the first. When the command ends
// normally everything it changed becomes one document step named after it; ExecuteUndoAtEnd
// reverts it all instead. The designer's undo and redo work on the running command's steps, or
// on the document steps when no command runs. A command in shared mode runs beside the others:
// changes made outside every command's code, and the designer's undo, go to the latest command
// that is not shared.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "KovHostExport.h"
#include "KovModelObject.h"

class KovCommand;
class KovEventSubscriber;

namespace kovhost {

class KOVHOST_API TransactionLog : public ChangeLog {
 public:
  // The open instance's log, installed as the model's change log on first use.
  static TransactionLog& Current();
  TransactionLog();
  ~TransactionLog() override;
  void Record(ModelChange change) override;

  // ---- command contexts ---------------------------------------------------------------------
  void OpenCommand(KovCommand* command, const std::string& name);
  // Ends a command's context: reverts every surviving change (revert) or keeps them as one
  // document step named after the command (when there are any).
  void CloseCommand(KovCommand* command, bool revert);
  bool HasContext(KovCommand* command) const;
  // The command whose context receives changes made now (see CommandScope).
  void PushCurrent(KovCommand* command);
  void PopCurrent();
  // The command of the innermost CommandScope that has a context, or null.
  KovCommand* ScopedCommand() const;

  // ---- transition steps ----------------------------------------------------------------------
  // Opens the step of a fired transition of `root`'s context. `restoreBefore` puts the agents'
  // values back as they were before the transition; `restoreAfter` (given at the end) as after.
  void BeginStep(KovCommand* root, const std::string& name, std::function<void()> restoreBefore);
  // The undo and redo methods of an action of the open step (either may be empty).
  void AddStepMethods(std::function<void()> undo, std::function<void()> redo);
  void EndStep(std::function<void()> restoreAfter);

  // ---- the designer's undo and redo --------------------------------------------------------
  bool Undo();
  bool Redo();
  // The command whose steps undo and redo use: the latest context still open of a command that
  // is not shared (the latest of all when every one is).
  KovCommand* UndoContextCommand() const;

  // ---- named transactions --------------------------------------------------------------------
  unsigned int NewTransaction(const std::string& name);
  void CommitTransaction(unsigned int handle);
  bool IsEmptyTransaction(unsigned int handle) const;
  void ExecuteUndo(int count);
  // Makes a named transaction an undo step of its own (titled).
  void RegisterTransactionStep(unsigned int handle, const std::string& title);

  // ---- reading ----------------------------------------------------------------------------------
  std::vector<std::string> DocumentSteps() const;      // names, oldest first
  std::vector<std::string> DocumentRedoSteps() const;  // names, next redo last
  int CommandStepCount(KovCommand* command) const;     // undoable steps of a running command
  // True while undo or redo replays changes (model setters called then record nothing).
  bool IsReplaying() const { return _replaying > 0; }

  // Drops everything (the end of the instance).
  void Clear();

  struct Impl;

 private:
  std::unique_ptr<Impl> _impl;
  int _replaying = 0;
};

// Makes a command's context the one that receives changes for a scope (the engine holds one
// around every call into a command's code).
class KOVHOST_API CommandScope {
 public:
  explicit CommandScope(KovCommand* command);
  ~CommandScope();
  CommandScope(const CommandScope&) = delete;
  CommandScope& operator=(const CommandScope&) = delete;

 private:
  bool _pushed;
};

// The command whose code runs now (the innermost CommandScope with a context), or null; null too
// when no instance is open.
KOVHOST_API KovCommand* CommandInScope();
// The command that most recently started listening to the publisher's callbacks and whose
// context (its own or a father's) is open, given as the context's command; null when none.
KOVHOST_API KovCommand* CommandListeningTo(KovEventSubscriber* publisher);

}  // namespace kovhost
