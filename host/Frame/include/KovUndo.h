// Undo as the library asks for it: named transactions, opened inside the running command's own
// undo context, and undo commands that register a transaction as one undo step of its own.
//   unsigned h = KovAfrNewTransaction("KovTPSCmdWeldCreation");   ... model changes ...
//   if (KovAfrIsEmptyTransaction(h)) {   // answers 0 when nothing changed
//     KovUndoCommand* undo = KovUndoCommand::Create("NoUndoTitle", nullptr, OmbUndoRedoContext(), true);
//     undo->SetExclusive(0); undo->AddTransaction(h); }
// Undoing that step (the designer's undo) reverts only the transaction's changes.
#pragma once

#include "KovBaseUnknown.h"
#include "KovHostExport.h"
#include "KovString.h"

// Opens a named transaction nested in the current one; model changes go into the innermost open
// transaction until it is committed. Answers its handle (never 0).
KOVHOST_API unsigned int KovAfrNewTransaction(const char* name);
// Closes a transaction (the innermost open one for 0).
KOVHOST_API void KovAfrCommitTransaction(unsigned int handle = 0);
// 0 when the transaction holds no change (or is unknown), 1 otherwise.
KOVHOST_API int KovAfrIsEmptyTransaction(unsigned int handle);
// Undoes the last `count` committed named transactions (their changes are reverted and dropped);
// the second argument is recorded.
KOVHOST_API void KovAfrExecuteUndo(int count = 1, int flag = 0);

class KOVHOST_API OmbUndoRedoContext {
 public:
  OmbUndoRedoContext() = default;
};
class KovCommandGlobalUndo;

class KOVHOST_API KovUndoRequest : public virtual KovBaseUnknown {
  KOV_DECLARE_CLASS(KovUndoRequest)
 public:
  void SetExclusive(int exclusive);
  int IsExclusive() const { return _exclusive; }
  // The transaction becomes this request's undo step (once; a second one joins it).
  void AddTransaction(unsigned int handle);
  const KovString& GetTitle() const { return _title; }

 protected:
  explicit KovUndoRequest(const KovString& title) : _title(title) {}
  KovString _title;
  int _exclusive = 1;
  int _step = 0;
};

// An undo command is owned by the host's undo stack: callers keep a pointer, never a reference.
class KOVHOST_API KovUndoCommand : public KovUndoRequest {
  KOV_DECLARE_CLASS(KovUndoCommand)
 public:
  static KovUndoCommand* Create(const KovString& title, KovCommandGlobalUndo* globalUndo,
                                const OmbUndoRedoContext& context, bool flag);

 private:
  explicit KovUndoCommand(const KovString& title) : KovUndoRequest(title) {}
};
