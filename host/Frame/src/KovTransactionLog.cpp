// The transaction log: model changes tagged with the command context, step and named transaction
// they were made in, kept in the order they were made. Undo reverts the applied changes of a step
// newest first; redo re-applies its reverted ones oldest first.
#include "KovTransactionLog.h"

#include <algorithm>

#include "KovCommand.h"
#include "KovFrameState.h"
#include "KovHostInterface.h"
#include "KovUndo.h"

namespace kovhost {

// Each recorded change goes once into a growing vector of entries, which contexts, document steps
// and transactions refer to by index or by tag. While a command has a context, changes collect
// under its steps; closing it either reverts them or folds them into one document step. Undo and
// Redo work on the foreground context when there is one, else on the document stacks. Entries are
// marked dead rather than erased, since erasing would shift the indices held elsewhere. During a
// replay a raised counter keeps Record from logging what the undo and redo functions do.
struct TransactionLog::Impl {
  struct Entry {
    ModelChange change;
    int context = 0;
    int step = 0;
    unsigned transaction = 0;
    bool applied = true;
    bool dead = false;  // reverted for good (undone at end, or a redo that can no longer come)
  };
  struct Step {
    int id = 0;
    bool named = false;
    unsigned transaction = 0;
    std::string name;
    // Pairs of undo (first) and redo (second) functions, run after the step's recorded changes
    // have been replayed.
    std::vector<std::pair<std::function<void()>, std::function<void()>>> methods;
    std::function<void()> restoreBefore;
    std::function<void()> restoreAfter;
  };
  struct Context {
    int id = 0;
    KovCommand* command = nullptr;
    std::string name;
    // Tags changes made while no unnamed step is on the undo stack. No step with this id is ever
    // pushed, so Undo reaches such changes only through a named step.
    int baseStep = 0;
    // Id of the step between BeginStep and EndStep, 0 outside one.
    int firing = 0;
    std::vector<Step> undo;
    std::vector<Step> redo;
    std::vector<std::size_t> entries;  // the changes made in this context, in order
  };
  struct DocStep {
    std::string name;
    std::vector<std::size_t> entries;
  };
  struct Transaction {
    unsigned handle = 0;
    std::string name;
    int context = 0;
    bool open = true;
    bool undone = false;
    bool registered = false;
  };

  std::vector<Entry> entries;
  std::vector<Context> contexts;  // open, oldest first
  std::vector<int> current;       // CommandScope stack of context ids (0: none given)
  std::vector<DocStep> docUndo;
  std::vector<DocStep> docRedo;
  std::vector<Transaction> transactions;
  unsigned nextTransaction = 1;
  // Contexts and steps draw on the same counter from 1, which leaves 0 free to mean none.
  int nextId = 1;

  Context* FindContext(int id) {
    for (auto& c : contexts)
      if (c.id == id) return &c;
    return nullptr;
  }
  // Climbs from the command through its fathers to the nearest one with a context, so a child
  // command without its own logs into its father's.
  Context* ContextOf(KovCommand* command) {
    for (KovCommand* c = command; c; c = c->GetFather())
      for (auto& ctx : contexts)
        if (ctx.command == c) return &ctx;
    return nullptr;
  }
  // The innermost scope whose context still exists. Zeros and ids of closed contexts are skipped,
  // so a nested scope without a context falls through to the one around it.
  Context* CurrentContext() {
    for (auto it = current.rbegin(); it != current.rend(); ++it)
      if (*it) {
        if (Context* c = FindContext(*it)) return c;
      }
    return Foreground();
  }
  // The context the designer works in: the latest one of a command that does not merely run
  // beside the others (shared mode), else the latest.
  Context* Foreground() {
    for (auto it = contexts.rbegin(); it != contexts.rend(); ++it)
      if (it->command && it->command->GetMode() != KovCommandModeShared) return &*it;
    return contexts.empty() ? nullptr : &contexts.back();
  }
  Transaction* FindTransaction(unsigned handle) {
    for (auto& t : transactions)
      if (t.handle == handle) return &t;
    return nullptr;
  }
  Transaction* InnermostOpen() {
    for (auto it = transactions.rbegin(); it != transactions.rend(); ++it)
      if (it->open) return &*it;
    return nullptr;
  }
  // The entries are marked before the redo steps are cleared, because the steps are what tells
  // which entries they covered.
  void DiscardRedo(Context& ctx) {
    for (auto& step : ctx.redo)
      for (auto& e : entries)
        if (!e.applied && Selects(ctx, step, e)) e.dead = true;
    ctx.redo.clear();
  }
  void DiscardDocRedo() {
    for (auto& step : docRedo)
      for (std::size_t i : step.entries)
        if (!entries[i].applied) entries[i].dead = true;
    docRedo.clear();
  }
  // A named step picks entries by transaction, whichever context they were made in; an unnamed one
  // needs both context and step to match.
  static bool Selects(const Context& ctx, const Step& step, const Entry& e) {
    if (e.dead) return false;
    if (step.named) return e.transaction == step.transaction;
    return e.context == ctx.id && e.step == step.id;
  }
  // Outside a firing step a change joins the latest unnamed step, so undoing that step reverts it
  // as well. With unnamed step 5 below named step 8, the answer is 5.
  int JoinStep(Context& ctx) {
    if (ctx.firing) return ctx.firing;
    for (auto it = ctx.undo.rbegin(); it != ctx.undo.rend(); ++it)
      if (!it->named) return it->id;
    return ctx.baseStep;
  }
};

TransactionLog& TransactionLog::Current() {
  return Frame().log;
}
TransactionLog::TransactionLog() : _impl(std::make_unique<Impl>()) {}
TransactionLog::~TransactionLog() = default;

void TransactionLog::Record(ModelChange change) {
  // Changes made by a replay would otherwise become new history, and would grow the vector the
  // replay is walking.
  if (_replaying) return;
  Impl& m = *_impl;
  Impl::Context* ctx = m.CurrentContext();
  Impl::Transaction* txn = m.InnermostOpen();
  if (!ctx && !txn) return;  // outside every undo context: not undoable
  Impl::Entry e;
  e.change = std::move(change);
  if (ctx) {
    // New work ends the chance to redo this context's undone steps. For a firing step, BeginStep
    // has already dropped them.
    if (!ctx->firing && !ctx->redo.empty()) m.DiscardRedo(*ctx);
    e.context = ctx->id;
    e.step = m.JoinStep(*ctx);
    // Taken before the push_back at the end, so the size is the index this entry is about to get.
    ctx->entries.push_back(m.entries.size());
  } else {
    m.DiscardDocRedo();
  }
  if (txn) e.transaction = txn->handle;
  m.entries.push_back(std::move(e));
}

void TransactionLog::OpenCommand(KovCommand* command, const std::string& name) {
  Impl& m = *_impl;
  for (auto& c : m.contexts)
    if (c.command == command) return;
  Impl::Context ctx;
  // In a fresh log the first context gets id 1 and base step 2.
  ctx.id = m.nextId++;
  ctx.baseStep = m.nextId++;
  ctx.command = command;
  ctx.name = name;
  m.contexts.push_back(std::move(ctx));
}

void TransactionLog::CloseCommand(KovCommand* command, bool revert) {
  Impl& m = *_impl;
  auto it = std::find_if(m.contexts.begin(), m.contexts.end(),
                         [command](auto& c) { return c.command == command; });
  if (it == m.contexts.end()) return;
  std::string name = it->name;
  // Only changes still in force are kept; those undone and not redone are left out.
  std::vector<std::size_t> mine;
  for (std::size_t i : it->entries)
    if (m.entries[i].applied && !m.entries[i].dead) mine.push_back(i);
  // Undone changes lose their redo with the context, and must be marked while its redo steps can
  // still be searched.
  for (auto& step : it->redo)
    for (auto& e : m.entries)
      if (!e.applied && Impl::Selects(*it, step, e)) e.dead = true;
  // The steps' methods and agent restorers go with the context.
  std::vector<Impl::Step> steps = std::move(it->undo);
  // The steps outlive the erase and are cleared last, so their stored functions are destroyed
  // after the changes have been settled.
  std::vector<Impl::Step> redo = std::move(it->redo);
  m.contexts.erase(it);
  if (revert) {
    ++_replaying;
    // Newest first, so each undo function meets the model as it was just after its own change.
    for (auto r = mine.rbegin(); r != mine.rend(); ++r) {
      Impl::Entry& e = m.entries[*r];
      if (e.change.undo) e.change.undo();
      e.applied = false;
      e.dead = true;
    }
    --_replaying;
  } else if (!mine.empty()) {
    // The command's changes become a single document step, however many steps it had. A command
    // without live changes adds none and leaves the document redo stack alone.
    m.DiscardDocRedo();
    m.docUndo.push_back({name, std::move(mine)});
  }
  steps.clear();
  redo.clear();
}

bool TransactionLog::HasContext(KovCommand* command) const {
  for (auto& c : _impl->contexts)
    if (c.command == command) return true;
  return false;
}

void TransactionLog::PushCurrent(KovCommand* command) {
  Impl::Context* ctx = _impl->ContextOf(command);
  // A 0 is pushed when there is no context, which keeps every PopCurrent paired with its push.
  _impl->current.push_back(ctx ? ctx->id : 0);
}
void TransactionLog::PopCurrent() {
  if (!_impl->current.empty()) _impl->current.pop_back();
}
// Unlike CurrentContext, this has no fallback on the foreground context: without a live scope it
// answers null.
KovCommand* TransactionLog::ScopedCommand() const {
  for (auto it = _impl->current.rbegin(); it != _impl->current.rend(); ++it)
    if (*it)
      if (Impl::Context* c = _impl->FindContext(*it)) return c->command;
  return nullptr;
}

void TransactionLog::BeginStep(KovCommand* root, const std::string& name,
                               std::function<void()> restoreBefore) {
  Impl& m = *_impl;
  Impl::Context* ctx = m.ContextOf(root);
  if (!ctx) return;
  // Beginning a step drops the redo stack even if the step then records no change.
  m.DiscardRedo(*ctx);
  Impl::Step step;
  step.id = m.nextId++;
  step.name = name;
  step.restoreBefore = std::move(restoreBefore);
  ctx->firing = step.id;
  ctx->undo.push_back(std::move(step));
}

// Attaches the pair to the firing step. Outside BeginStep and EndStep there is none, and the pair
// is dropped.
void TransactionLog::AddStepMethods(std::function<void()> undo, std::function<void()> redo) {
  for (auto& ctx : _impl->contexts)
    if (ctx.firing)
      for (auto& step : ctx.undo)
        if (step.id == ctx.firing) {
          step.methods.emplace_back(std::move(undo), std::move(redo));
          return;
        }
}

// Ends the firing only: later changes can still join this step through JoinStep until another
// unnamed step begins.
void TransactionLog::EndStep(std::function<void()> restoreAfter) {
  for (auto& ctx : _impl->contexts)
    if (ctx.firing) {
      for (auto& step : ctx.undo)
        if (step.id == ctx.firing) step.restoreAfter = std::move(restoreAfter);
      ctx.firing = 0;
    }
}

KovCommand* TransactionLog::UndoContextCommand() const {
  Impl::Context* ctx = _impl->Foreground();
  return ctx ? ctx->command : nullptr;
}

bool TransactionLog::Undo() {
  Impl& m = *_impl;
  if (Impl::Context* foreground = m.Foreground()) {
    Impl::Context& ctx = *foreground;
    // An open context without steps does not fall back on the document stack, so document steps
    // stay out of reach while a context is open.
    if (ctx.undo.empty()) return false;
    Impl::Step step = std::move(ctx.undo.back());
    ctx.undo.pop_back();
    ++_replaying;
    // The whole log is scanned, not just this context's entries, since a named step may cover
    // changes made in other contexts.
    for (auto r = m.entries.rbegin(); r != m.entries.rend(); ++r)
      if (r->applied && Impl::Selects(ctx, step, *r)) {
        if (r->change.undo) r->change.undo();
        // Not marked dead, so Redo can still select the entry.
        r->applied = false;
      }
    // The undo methods read the agents as they were before the step; they end that way too.
    if (step.restoreBefore) step.restoreBefore();
    for (auto r = step.methods.rbegin(); r != step.methods.rend(); ++r)
      if (r->first) r->first();
    if (step.restoreBefore) step.restoreBefore();
    --_replaying;
    // The context may have gone while the methods ran.
    if (Impl::Context* still = m.FindContext(ctx.id)) still->redo.push_back(std::move(step));
    return true;
  }
  if (m.docUndo.empty()) return false;
  Impl::DocStep step = std::move(m.docUndo.back());
  m.docUndo.pop_back();
  ++_replaying;
  for (auto r = step.entries.rbegin(); r != step.entries.rend(); ++r) {
    Impl::Entry& e = m.entries[*r];
    // The entry may have been reverted by another route since the step was stored, such as
    // ExecuteUndo, and must not be undone twice.
    if (!e.applied || e.dead) continue;
    if (e.change.undo) e.change.undo();
    e.applied = false;
  }
  --_replaying;
  m.docRedo.push_back(std::move(step));
  return true;
}

bool TransactionLog::Redo() {
  Impl& m = *_impl;
  if (Impl::Context* foreground = m.Foreground()) {
    Impl::Context& ctx = *foreground;
    if (ctx.redo.empty()) return false;
    Impl::Step step = std::move(ctx.redo.back());
    ctx.redo.pop_back();
    ++_replaying;
    // Oldest first, the reverse of Undo, so each change finds the earlier ones back in place.
    for (auto& e : m.entries)
      if (!e.applied && Impl::Selects(ctx, step, e)) {
        if (e.change.redo) e.change.redo();
        e.applied = true;
      }
    // The redo methods run between two calls of the restorer: the first gives them the agents as
    // they were after the step, the second puts back what they altered.
    if (step.restoreAfter) step.restoreAfter();
    for (auto& method : step.methods)
      if (method.second) method.second();
    if (step.restoreAfter) step.restoreAfter();
    --_replaying;
    if (Impl::Context* still = m.FindContext(ctx.id)) still->undo.push_back(std::move(step));
    return true;
  }
  if (m.docRedo.empty()) return false;
  Impl::DocStep step = std::move(m.docRedo.back());
  m.docRedo.pop_back();
  ++_replaying;
  for (std::size_t i : step.entries) {
    Impl::Entry& e = m.entries[i];
    if (e.applied || e.dead) continue;
    if (e.change.redo) e.change.redo();
    e.applied = true;
  }
  --_replaying;
  m.docUndo.push_back(std::move(step));
  return true;
}

unsigned int TransactionLog::NewTransaction(const std::string& name) {
  Impl& m = *_impl;
  Impl::Transaction t;
  // Handles start at 1, since 0 marks an entry outside any transaction and asks CommitTransaction
  // for the innermost open one.
  t.handle = m.nextTransaction++;
  t.name = name;
  Impl::Context* ctx = m.CurrentContext();
  t.context = ctx ? ctx->id : 0;
  m.transactions.push_back(t);
  return t.handle;
}

// Closing only stops further changes from joining. It puts nothing on an undo stack;
// RegisterTransactionStep does that. An unknown handle is ignored.
void TransactionLog::CommitTransaction(unsigned int handle) {
  Impl& m = *_impl;
  Impl::Transaction* t = handle ? m.FindTransaction(handle) : m.InnermostOpen();
  if (t) t->open = false;
}

// Reverted changes do not count, so a transaction whose changes were all undone is empty again, as
// is a handle no entry carries.
bool TransactionLog::IsEmptyTransaction(unsigned int handle) const {
  for (auto& e : _impl->entries)
    if (e.transaction == handle && e.applied && !e.dead) return false;
  return true;
}

void TransactionLog::ExecuteUndo(int count) {
  Impl& m = *_impl;
  ++_replaying;
  for (auto t = m.transactions.rbegin(); t != m.transactions.rend() && count > 0; ++t) {
    // Skipped transactions do not use up the count: with 1, 2 and 3 made in that order and 3 still
    // open, a count of 1 undoes 2.
    if (t->open || t->undone) continue;
    --count;
    t->undone = true;
    for (auto r = m.entries.rbegin(); r != m.entries.rend(); ++r)
      if (r->transaction == t->handle && r->applied && !r->dead) {
        if (r->change.undo) r->change.undo();
        r->applied = false;
        // Unlike a change reverted by Undo, this one is finished at once and no redo can select
        // it.
        r->dead = true;
      }
  }
  --_replaying;
}

void TransactionLog::RegisterTransactionStep(unsigned int handle, const std::string& title) {
  Impl& m = *_impl;
  Impl::Transaction* t = m.FindTransaction(handle);
  if (!t || t->registered || t->undone) return;
  t->registered = true;
  t->open = false;
  std::vector<std::size_t> mine;
  for (std::size_t i = 0; i < m.entries.size(); ++i)
    if (m.entries[i].transaction == handle && m.entries[i].applied && !m.entries[i].dead)
      mine.push_back(i);
  // The transaction is now closed and registered, but without live changes there is nothing to
  // offer for undo.
  if (mine.empty()) return;
  if (Impl::Context* foreground = m.Foreground()) {
    Impl::Context& ctx = *foreground;
    m.DiscardRedo(ctx);
    Impl::Step step;
    step.id = m.nextId++;
    // The step carries no indices: Selects finds its changes through the transaction handle.
    step.named = true;
    step.transaction = handle;
    step.name = title;
    ctx.undo.push_back(std::move(step));
    return;
  }
  m.DiscardDocRedo();
  // Changes the ended command already kept in its document step (a transaction registered from
  // its destructor) move to the transaction's own step: one change is never undone twice, and a
  // step left without changes goes.
  for (auto it = m.docUndo.begin(); it != m.docUndo.end();) {
    // If this step holds 4, 5 and 6 and the transaction owns 5 and 6, the step keeps 4; if it owns
    // all three, the step goes.
    std::vector<std::size_t>& kept = it->entries;
    kept.erase(std::remove_if(kept.begin(), kept.end(),
                              [&](std::size_t e) {
                                return std::find(mine.begin(), mine.end(), e) != mine.end();
                              }),
               kept.end());
    it = kept.empty() ? m.docUndo.erase(it) : it + 1;
  }
  m.docUndo.push_back({title, std::move(mine)});
}

std::vector<std::string> TransactionLog::DocumentSteps() const {
  std::vector<std::string> names;
  for (auto& s : _impl->docUndo) names.push_back(s.name);
  return names;
}

std::vector<std::string> TransactionLog::DocumentRedoSteps() const {
  std::vector<std::string> names;
  for (auto& s : _impl->docRedo) names.push_back(s.name);
  return names;
}

// A command without its own context answers for its nearest father that has one, and 0 when there
// is none.
int TransactionLog::CommandStepCount(KovCommand* command) const {
  Impl::Context* ctx = _impl->ContextOf(command);
  return ctx ? static_cast<int>(ctx->undo.size()) : 0;
}

void TransactionLog::Clear() {
  auto old = std::move(_impl);
  // The new state is in place before the old one is destroyed, so a destructor that reaches the
  // log finds an empty one, not a null pointer.
  _impl = std::make_unique<Impl>();
  // Destroying the old entries releases the model objects they hold; record nothing meanwhile.
  ++_replaying;
  old.reset();
  --_replaying;
}

CommandScope::CommandScope(KovCommand* command) : _pushed(false) {
  FrameState* f = FindFrame();
  // Without a frame nothing is pushed, and _pushed stays false so that the destructor does not pop
  // someone else's scope.
  if (!f) return;
  f->log.PushCurrent(command);
  _pushed = true;
}
CommandScope::~CommandScope() {
  if (!_pushed) return;
  // The frame is looked up again rather than kept, as it may have ended while the scope was open.
  if (FrameState* f = FindFrame()) f->log.PopCurrent();
}

KovCommand* CommandInScope() {
  FrameState* f = FindFrame();
  return f ? f->log.ScopedCommand() : nullptr;
}

KovCommand* CommandListeningTo(KovEventSubscriber* publisher) {
  FrameState* f = FindFrame();
  if (!f || !publisher) return nullptr;
  KovCallbackManager* manager = publisher->GetCallbackManager();
  // Searched from the back, so the last live callback on this manager that leads to a command
  // context wins. A subscriber that is no command, or has no father with a context, lets the
  // search go on.
  for (auto it = f->callbacks.rbegin(); it != f->callbacks.rend(); ++it) {
    if (!it->alive || it->manager != manager) continue;
    for (auto* c = dynamic_cast<KovCommand*>(it->subscriber); c; c = c->GetFather())
      if (f->log.HasContext(c)) return c;
  }
  return nullptr;
}

}  // namespace kovhost

// ---- the library's entry points ---------------------------------------------------------------

KOV_IMPLEMENT_CLASS(KovUndoRequest, KovBaseUnknown)
KOV_IMPLEMENT_CLASS(KovUndoCommand, KovUndoRequest)

// The entry points are free functions: each journals under "KovAfr" with its own name.
unsigned int KovAfrNewTransaction(const char* name) {
  return kovhost::Dispatch<unsigned int, const char*>(
      nullptr, "KovAfr", "KovAfrNewTransaction",
      [&] { return kovhost::TransactionLog::Current().NewTransaction(name ? name : ""); }, name);
}

void KovAfrCommitTransaction(unsigned int handle) {
  kovhost::Dispatch<void, unsigned int>(
      nullptr, "KovAfr", "KovAfrCommitTransaction",
      [&] { kovhost::TransactionLog::Current().CommitTransaction(handle); }, handle);
}

int KovAfrIsEmptyTransaction(unsigned int handle) {
  return kovhost::Dispatch<int, unsigned int>(
      nullptr, "KovAfr", "KovAfrIsEmptyTransaction",
      [&] { return kovhost::TransactionLog::Current().IsEmptyTransaction(handle) ? 0 : 1; },
      handle);
}

// The flag is handed to Dispatch alone and does not change what is undone.
void KovAfrExecuteUndo(int count, int flag) {
  kovhost::Dispatch<void, int, int>(
      nullptr, "KovAfr", "KovAfrExecuteUndo",
      [&] { kovhost::TransactionLog::Current().ExecuteUndo(count); }, count, flag);
}

std::string KovDescribeValue(const OmbUndoRedoContext&) {
  return "OmbUndoRedoContext()";
}

KOV_HOST_METHODS_DEFINE(KovUndoRequest)
KOV_HOST_STATICS_DEFINE(KovUndoCommand)

void KovUndoRequest::Host_SetExclusive(int exclusive) {
  _exclusive = exclusive;
}

// The step takes this request's title, not the name the transaction was created with.
void KovUndoRequest::Host_AddTransaction(unsigned int handle) {
  kovhost::TransactionLog::Current().RegisterTransactionStep(handle, _title.CastToCharPtr());
}

// Only the title reaches the new command; the other three arguments have no effect here.
KovUndoCommand* KovUndoCommand::Host_Create(const KovString& title, KovCommandGlobalUndo*,
                                            const OmbUndoRedoContext&, bool) {
  // The undo stack owns it: the frame keeps the creation reference until the instance ends.
  auto* command = new KovUndoCommand(title);
  if (!command) return nullptr;
  kovhost::Frame().undoCommands.emplace_back(command);
  command->Release();
  return command;
}
