// Undo as the library asks for it: named transactions, opened inside the running command's own
// undo context, and undo commands that register a transaction as one undo step of its own.
//   unsigned h = KovAfrNewTransaction("KovTPSCmdWeldCreation");   ... model changes ...
//   if (KovAfrIsEmptyTransaction(h)) {   // answers 0 when nothing changed
//     KovUndoCommand* undo = KovUndoCommand::Create("NoUndoTitle", nullptr, OmbUndoRedoContext(),
//     true); undo->SetExclusive(0); undo->AddTransaction(h); }
// Undoing that step (the designer's undo) reverts only the transaction's changes.
#pragma once

#include <string>

#include "KovBaseUnknown.h"
#include "KovHostExport.h"
#include "KovHostInterface.h"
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
// The journal prints the context by its class: it carries nothing.
KOVHOST_API std::string KovDescribeValue(const OmbUndoRedoContext& context);
class KovCommandGlobalUndo;
class KovUndoCommand;

// AddTransaction makes the transaction this request's undo step (once; a second one joins it).
#define KovUndoRequest_METHODS(X, C)     \
  X(C, PLAIN, void, SetExclusive, (int)) \
  X(C, PLAIN, void, AddTransaction, (unsigned int))

class KOVHOST_API KovUndoRequest : public virtual KovBaseUnknown {
  KOV_DECLARE_CLASS(KovUndoRequest)
 public:
  KOV_HOST_METHODS(KovUndoRequest)
  int IsExclusive() const { return _exclusive; }
  const KovString& GetTitle() const { return _title; }

 protected:
  explicit KovUndoRequest(const KovString& title) : _title(title) {}
  KovString _title;
  int _exclusive = 1;
  int _step = 0;
};

// An undo command is owned by the host's undo stack: callers keep a pointer, never a reference.
#define KovUndoCommand_STATICS(X, C) \
  X(C, KovUndoCommand*, Create,      \
    (const KovString&, KovCommandGlobalUndo*, const OmbUndoRedoContext&, bool))
class KOVHOST_API KovUndoCommand : public KovUndoRequest {
  KOV_DECLARE_CLASS(KovUndoCommand)
 public:
  KOV_HOST_STATICS(KovUndoCommand)

 private:
  explicit KovUndoCommand(const KovString& title) : KovUndoRequest(title) {}
};
