// The sketcher as the commands see it: an edit agent runs the host's sketcher on the element its
// provider names while its state is current, and is valued when the designer leaves the sketcher.
// The stand-in shows the sketcher as the window "Sketcher": "AddLine" adds a line to the sketch,
// "Break" leaves it unusable (KovISketch::GetState 1), "Exit" leaves. Meanwhile only the commands
// of the agent's command set may be started; any other start is refused.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "KovDialogAgent.h"
#include "KovHostExport.h"
#include "KovHostInterface.h"
#include "KovListValKovString.h"
#include "KovString.h"

class KovDialog;
class KovFrmEditor;
class KovStateCommand;

namespace kovhost {
// The element provider: the path of the element to edit (a new path for the caller), or null.
using ElementProvider = std::function<KovPathElement*()>;
class SketcherWindow;
}  // namespace kovhost

// The commands that may be started while an edition runs, by class or header name.
#define KovStackableCommandSet_METHODS(X, C) X(C, PLAIN, void, AddCommand, (const KovString&))
class KOVHOST_API KovStackableCommandSet : public virtual KovBaseUnknown {
  KOV_DECLARE_CLASS(KovStackableCommandSet)
 public:
  KOV_HOST_METHODS(KovStackableCommandSet)
  KovStackableCommandSet();
  ~KovStackableCommandSet() override;
  const std::vector<std::string>& Commands() const { return _commands; }
  bool Holds(const std::string& name) const;

 private:
  std::vector<std::string> _commands;
};

// GetListOfCommands: the sketcher's own commands, in their order.
#define KovSketcherCommands_STATICS(X, C) X(C, HRESULT, GetListOfCommands, (KovListValKovString&))
class KOVHOST_API KovSketcherCommands {
 public:
  KOV_HOST_STATICS(KovSketcherCommands)
};

#define KovEditAgent_METHODS(X, C)                                  \
  X(C, PLAIN, void, SetPanel, (KovDialog*))                         \
  X(C, PLAIN, void, SetElementProvider, (kovhost::ElementProvider)) \
  X(C, PLAIN, void, SetCommandSet, (KovStackableCommandSet*))
class KOVHOST_API KovEditAgent : public KovDialogAgent {
  KOV_DECLARE_CLASS(KovEditAgent)
 public:
  KOV_HOST_METHODS(KovEditAgent)
  // (the command it works for, its name, the editor).
  KovEditAgent(KovStateCommand* command, const KovString& name, KovFrmEditor* editor);
  ~KovEditAgent() override;

  // A member function of the command as the provider.
  template <class C>
  void SetElementProvider(C* self, KovPathElement* (C::*method)()) {
    SetElementProvider(kovhost::ElementProvider([self, method] { return (self->*method)(); }));
  }
  KovDialog* GetPanel() const { return _panel; }
  KovStackableCommandSet* GetCommandSet() const { return _set.Get(); }
  // Whether the sketcher runs now (its window is open).
  bool IsEditing() const { return _window != nullptr; }

  // ---- for the engine and the window ------------------------------------------------------
  void HostStateChange(bool entered) override;
  // The designer left the sketcher: the window closes, the agent is valued.
  void HostExit();
  void HostCloseWindow();

 private:
  KovDialog* _panel = nullptr;  // never owns
  kovhost::ElementProvider _provider;
  KovVar<KovStackableCommandSet> _set;
  kovhost::SketcherWindow* _window = nullptr;
};

namespace kovhost {
// True when an edit agent runs the sketcher and its command set does not hold `className`.
KOVHOST_API bool EditionRefusesStart(const std::string& className);
}  // namespace kovhost
