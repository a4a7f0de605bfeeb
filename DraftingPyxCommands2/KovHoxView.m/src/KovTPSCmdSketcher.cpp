// The sketcher sub-command of the extraction view: the part and the support of a new sketch, the
// sketch made and prepared, the host's sketcher run on it with a restricted command set, and the
// sketch refreshed when the designer leaves it.
#include "KovTPSCmdSketcher.h"

#include "KovEditAgent.h"
#include "KovError.h"
#include "KovFeatureImportAgent.h"
#include "KovFrmEditor.h"
#include "KovHoxReferences.h"
#include "KovHoxResources.h"
#include "KovIObjectToContainer.h"
#include "KovIPrtContainer.h"
#include "KovIPrtPart.h"
#include "KovIPyxSetServices.h"
#include "KovISketch.h"
#include "KovISketchFactory.h"
#include "KovISpecObject.h"
#include "KovITPSExtractionViewServices.h"
#include "KovInstantiateComponent.h"
#include "KovListValKovString.h"
#include "KovMsgCatalog.h"
#include "KovPathElementAgent.h"
#include "KovSktEditorToolbox.h"
#include "KovTPSAssemblyToolbox.h"
#include "KovTPSCheck.h"
#include "KovTPSCmdCreateExtractionView.h"

// Runs the host's sketcher as a sub-command, on a sketch given to the constructor or on one made
// along the way. BuildGraph lays out the states for the case at hand, and both ways end in the
// "Sketcher" state around _sketchEdition. On the new-sketch way, FilterPlanarSupport leaves the
// accepted pick in _supportPath, and ActionCreateSketch needs it there before it fills _sketch.
// From then on _sketch is the shared state: GetSketchPath turns it into the path to edit, the
// leave action refreshes it, and the end action hands a new one to the panel.
KOV_IMPLEMENT_CLASS(KovTPSCmdSketcher, KovStateCommand)

using kovlib::ReleaseAndClear;

namespace {
constexpr KovCommandMode kSketcherMode = KovCommandModeUndefined;
constexpr KovDlgEngBehavior kPickBehavior = 0x800;
constexpr KovDlgEngBehavior kSupportBehavior = 0x800800;
constexpr KovDlgEngBehavior kOtherDocuments = 0x200000;
constexpr const char kResourceName[] = "KovTPSCmdCreateExtractionView";
constexpr const char kCatalog[] = "KovTPSCmdCreateExtractionView";

// The size is tested first, so an empty path counts as having no part and is not searched.
// BuildGraph uses the answer to decide on a part pick, and GetStatePrompt to choose the message.
bool HasPart(const KovPathElement& path) {
  return path.GetSize() > 0 && path.Search<KovIPrtPart>();
}
}  // namespace

// The command takes its own reference on the sketch, which may be null; the panel is kept without
// one. If the set services cannot be had, _setServices stays null and BuildGraph stops before the
// states that make a new sketch.
KovTPSCmdSketcher::KovTPSCmdSketcher(KovISketch* sketch, KovTPSCmdCreateExtractionViewWnd* panel)
    : KovStateCommand("KovTPSCmdSketcher", kSketcherMode), _sketch(sketch), _panel(panel) {
  SetResourceID(kResourceName);
  if (_sketch) _sketch->AddRef();
  KovPyxInstantiateComponent(KovPyxComponent_SetServices, IID_KovIPyxSetServices,
                             reinterpret_cast<void**>(&_setServices));
}

KovTPSCmdSketcher::~KovTPSCmdSketcher() {
  // The agents go before the references: _sketchEdition has this command as its element provider,
  // and GetSketchPath reads _sketch.
  kovlib::DestroyAgents(_sketchEdition, _agentGeometry, _partSelectionAgent);
  ReleaseAndClear(_sketch);
  ReleaseAndClear(_setServices);
  ReleaseAndClear(_supportPath);
}

// Its resources are the extraction-view command's.
KovString KovTPSCmdSketcher::GetResourceClass(int level) {
  static constexpr const char* names[] = {kResourceName};
  return kovlib::ResourceClass<KovDialogAgent>(this, names, level);
}
KovString KovTPSCmdSketcher::GetResourceFilename(int level) {
  static constexpr const char* names[] = {kResourceName};
  return kovlib::ResourceFilename<KovDialogAgent>(this, names, level);
}
int KovTPSCmdSketcher::IsOtherResourceFile(int level) {
  // The last argument matches the single entry of the name tables in the two methods above; keep
  // them in step.
  return kovlib::IsOtherResourceFile(this, level, 1);
}

// A given sketch makes "Sketcher" the initial state. Without one the path is "SelectPart" (left
// out when a part is UI-active), "SelectPlanarGeometry", then "Sketcher". A failed check returns
// early and leaves the graph as far as it was built.
void KovTPSCmdSketcher::BuildGraph() {
  using Self = KovTPSCmdSketcher;
  KovFrmEditor* editor = KovFrmEditor::GetCurrentEditor();
  _sketchEdition = new KovEditAgent(this, "SketchEdition", editor);
  if (!KOV_CHECK_PTR(_sketchEdition)) return;
  _sketchEdition->SetPanel(_panel);
  // The agent gets a method to ask rather than a path, because on the new-sketch way no sketch
  // exists until ActionCreateSketch has run.
  _sketchEdition->SetElementProvider(this, &Self::GetSketchPath);
  SetSketcherCommandSet();

  KovDialogState* sketcher = nullptr;
  if (_sketch) {
    sketcher = GetInitialState("Sketcher");
  } else {
    // Remembered for ActionSketcherEnd, which hands the panel a sketch made here but not one the
    // panel already gave.
    _newSketch = true;
    if (!KOV_CHECK_PTR(editor) || !KOV_CHECK_PTR(_setServices)) return;
    KovDialogState* planar = nullptr;
    // Decided once, while the graph is built: a part made UI-active later does not remove the
    // "SelectPart" state.
    if (HasPart(editor->GetUIActiveObject())) {
      planar = GetInitialState("SelectPlanarGeometry");
    } else {
      // GetInitialState goes to whichever state comes first, so "SelectPlanarGeometry" is an added
      // state here and the initial one in the other branch.
      KovDialogState* selectPart = GetInitialState("SelectPart");
      planar = AddDialogState("SelectPlanarGeometry");
      _partSelectionAgent =
          new KovPathElementAgent("TPSPartSelectionAgent", "KovIPrtPart", kPickBehavior);
      if (!KOV_CHECK_PTR(selectPart) || !KOV_CHECK_PTR(planar) ||
          !KOV_CHECK_PTR(_partSelectionAgent))
        return;
      AddCSOClient(_partSelectionAgent);
      _partSelectionAgent->SetBehavior(kOtherDocuments);
      selectPart->AddDialogAgent(_partSelectionAgent);
      AddTransition(selectPart, planar, IsOutputSetCondition(_partSelectionAgent),
                    Action(&Self::ActionPartSelected));
    }
    sketcher = AddDialogState("Sketcher");
    _agentGeometry = new KovFeatureImportAgent("AgentGeometry", "KovIMfPlane", kSupportBehavior, 0);
    if (!KOV_CHECK_PTR(planar) || !KOV_CHECK_PTR(sketcher) || !KOV_CHECK_PTR(_agentGeometry))
      return;
    // Planes and axis systems are accepted beside the type named in the constructor, so the
    // support need not be a KovIMfPlane.
    _agentGeometry->AddElementType("KovPlane");
    _agentGeometry->AddElementType("KovIMf3DAxisSystem");
    AddCSOClient(_agentGeometry);
    _agentGeometry->SetBehavior(kOtherDocuments);
    // The filter does more than accept or refuse: it stores the path that ActionCreateSketch
    // requires.
    _agentGeometry->SetFilter(Filter(&Self::FilterPlanarSupport));
    planar->AddDialogAgent(_agentGeometry);
    AddTransition(planar, sketcher, IsOutputSetCondition(_agentGeometry),
                  Action(&Self::ActionCreateSketch));
  }
  if (!KOV_CHECK_PTR(sketcher)) return;
  sketcher->SetEnterAction(Action(&Self::ActionSketcherEnter));
  sketcher->SetLeaveAction(Action(&Self::ActionSketcherLeave));
  sketcher->AddDialogAgent(_sketchEdition);
  // The null target ends the command. The transition's action runs before the state's leave
  // action, so the panel receives a new sketch first, and ActionSketcherLeave then shows the panel
  // and refreshes the sketch.
  AddTransition(sketcher, nullptr, IsOutputSetCondition(_sketchEdition),
                Action(&Self::ActionSketcherEnd));
}

// Must follow the creation of _sketchEdition, as without the agent it does nothing. The set holds
// the sketcher's own commands plus the file, clipboard, delete and datum-mode commands named
// below.
void KovTPSCmdSketcher::SetSketcherCommandSet() {
  if (!_sketchEdition) return;
  KovVar<KovStackableCommandSet> set;
  set.Attach(new KovStackableCommandSet());
  if (!KOV_CHECK_PTR(set.Get())) return;
  KovListValKovString sketcherCommands;
  KovSketcherCommands::GetListOfCommands(sketcherCommands);
  // The list counts from 1, so the loop includes Size(): three commands are read at 1, 2 and 3.
  for (int i = 1; i <= sketcherCommands.Size(); ++i) set->AddCommand(sketcherCommands[i]);
  for (const char* name : {"FileNew", "FileOpen", "FileSave", "FileClose", "FileExit", "Cut",
                           "Copy", "Paste", "Delete", "KovShapeDesignDatumMode"})
    set->AddCommand(name);
  _sketchEdition->SetCommandSet(set.Get());
}

// Gives null while there is no sketch or when the path cannot be built in the editor.
KovPathElement* KovTPSCmdSketcher::GetSketchPath() {
  if (!_sketch) return nullptr;
  KovPathElement* path = nullptr;
  if (FAILED(KovSktEditorToolbox::BuildPathInEditor(_sketch, &path))) return nullptr;
  return path;
}

unsigned char KovTPSCmdSketcher::ActionPartSelected(void*) {
  if (!_partSelectionAgent) return 0;
  KovPathElement* part = _partSelectionAgent->GetValue();
  if (_agentGeometry) _agentGeometry->SetActiveObjectPath(part);
  if (KovFrmEditor* editor = KovFrmEditor::GetCurrentEditor()) {
    // The member is a copy, taken before the next line replaces the editor's UI-active object.
    // Taken afterwards, it would hold the picked part instead of the earlier object.
    _savedUIActivePath = editor->GetUIActiveObject();
    if (part) editor->SetUIActiveObject(*part);
  }
  return 1;
}

unsigned char KovTPSCmdSketcher::FilterPlanarSupport(KovDialogAgent*, void*) {
  // The previous support is dropped before the new pick is judged, so after a refused pick
  // _supportPath is null and ActionCreateSketch cannot use an older one.
  ReleaseAndClear(_supportPath);
  KovPathElement* path = _agentGeometry ? _agentGeometry->GetValue() : nullptr;
  if (!KOV_CHECK_PTR(path)) return 0;
  // The test is against S_OK itself, so a success code such as S_FALSE refuses the pick as well.
  if (KovTPSAssemblyToolbox::IsPathValid(KovFrmEditor::GetCurrentEditor(), path) != S_OK) return 0;
  _supportPath = path;
  _supportPath->AddRef();
  return 1;
}

// The result carries one reference, which the caller takes over with Attach. It is null without an
// editor, with an empty UI-active path, or when the leaf gives no container.
KovBaseUnknown* KovTPSCmdSketcher::GetPartContainer() {
  KovFrmEditor* editor = KovFrmEditor::GetCurrentEditor();
  if (!editor) return nullptr;
  KovBaseUnknown* container = nullptr;
  KovPathElement& active = editor->GetUIActiveObject();
  if (active.GetSize() > 0)
    if (KovVar<KovIObjectToContainer> toContainer{active.GetLeaf()})
      toContainer->GetContainer(IID_KovIPrtContainer, &container);
  // A part picked for the sketch was made UI-active only for it.
  if (_setServices && !HasPart(editor->GetUIActiveObject()) && _savedUIActivePath.GetSize() > 0)
    editor->SetUIActiveObject(_savedUIActivePath);
  return container;
}

unsigned char KovTPSCmdSketcher::ActionCreateSketch(void*) {
  if (!KOV_CHECK_PTR(_agentGeometry) || !KOV_CHECK_PTR(_supportPath)) return 0;
  KovTPSAssemblyToolbox::DisplayWarningMessageIfNeeded(KovFrmEditor::GetCurrentEditor(),
                                                       _supportPath);
  // The element is read before InitializeAcquisition resets the agent for another pick; the smart
  // pointer keeps it for the creation below.
  KovBaseUnknown_var support(_agentGeometry->GetElementValue());
  _agentGeometry->InitializeAcquisition();
  if (!KOV_CHECK_PTR(support.Get())) return 0;
  KovBaseUnknown_var container;
  container.Attach(GetPartContainer());
  if (KovVar<KovISketchFactory> factory{container.Get()}) {
    KovIPrtSketch* made = nullptr;
    if (SUCCEEDED(factory->CreateSketchOnSupport(support.Get(), &made)) && made) {
      // The old reference must go before QueryInterface writes over the pointer, or it could no
      // longer be released.
      ReleaseAndClear(_sketch);
      made->QueryInterface(IID_KovISketch, reinterpret_cast<void**>(&_sketch));
      KovITPSExtractionViewServices* services = nullptr;
      // The preparation is an extra step: if the services cannot be had, the new sketch is kept as
      // it was made.
      if (_sketch &&
          SUCCEEDED(KovTPSInstantiateComponent(KovTPSComponent_ExtractionViewServices,
                                               IID_KovITPSExtractionViewServices,
                                               reinterpret_cast<void**>(&services))) &&
          services)
        services->PrepareSketch(support.Get(), _sketch);
      ReleaseAndClear(services);
    }
    // _sketch has its own reference from QueryInterface, so the one CreateSketchOnSupport gave is
    // returned here.
    ReleaseAndClear(made);
  }
  return 1;
}

unsigned char KovTPSCmdSketcher::ActionSketcherEnter(void*) {
  if (_panel) _panel->SetVisibility(KovDlgHide);
  // The current selection is emptied so that picks made before, such as the part or the support,
  // are not carried into the sketcher.
  if (KovFrmEditor* editor = KovFrmEditor::GetCurrentEditor()) editor->GetCSO()->Empty();
  return 1;
}

unsigned char KovTPSCmdSketcher::ActionSketcherLeave(void*) {
  if (_panel) _panel->SetVisibility(KovDlgShow);
  if (_sketchEdition) _sketchEdition->InitializeAcquisition();
  if (!_sketch) return 1;
  KovVar<KovISpecObject> spec{_sketch};
  if (!spec) return 1;
  // Marking the feature out of date comes first, so that RefreshSpec has something to recompute.
  spec->SetUpToDate(0);
  // A host error of the refresh is the host's to report; any other goes on to the caller.
  KovRunInErrorFrame([&] { spec->RefreshSpec(KovBaseUnknown_var()); });
  return 1;
}

unsigned char KovTPSCmdSketcher::ActionSketcherEnd(void*) {
  if (_newSketch && _sketch && _panel) _panel->SetSketch(_sketch);
  return 1;
}

// The message follows from _sketch and the UI-active object, not from the current state. Without a
// sketch and with no part active, the key is the resource name followed by ".SelectPart.Message";
// once a part is active it ends in ".SelectPlanarGeometry.Message".
KovUnicodeString KovTPSCmdSketcher::GetStatePrompt() {
  const KovString name = GetResourceFilename(0);
  if (!KOV_CHECK_D(name.GetLengthInChar() > 0, "no resource name")) return {};
  KovString key = name;
  if (_sketch) {
    key.Append(".Sketcher.Message");
  } else {
    KovFrmEditor* editor = KovFrmEditor::GetCurrentEditor();
    if (!KOV_CHECK_PTR(editor)) return {};
    key.Append(HasPart(editor->GetUIActiveObject()) ? ".SelectPlanarGeometry.Message"
                                                    : ".SelectPart.Message");
  }
  return KovMsgCatalog::BuildMessage(kCatalog, key, {}, {});
}
