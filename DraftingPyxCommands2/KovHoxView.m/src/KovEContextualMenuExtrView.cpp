// The extraction view's contextual-menu extension and its registration.
#include "KovEContextualMenuExtrView.h"

#include "KovCommandHeader.h"
#include "KovFrmEditor.h"
#include "KovHoxReferences.h"
#include "KovHoxRegistration.h"
#include "KovIContextualMenu.h"
#include "KovIPyxContextualMenuServices.h"
#include "KovITPSBrowserHeaderServices.h"
#include "KovITPSView.h"
#include "KovInstantiateComponent.h"
#include "KovTPSCheck.h"
#include "KovTPSLists.h"
#include "KovTzvToolbox.h"

// Builds the contextual menu of an extraction view and adjusts it at each opening. The constructor
// adds the entries once to the container inherited from the base class, and GetContextualMenu
// later finds them by name to set their availability. Both ask _menuServices whether
// browser-header mode is on: the constructor then adds nothing and the browser services fill the
// container at opening.
KOV_IMPLEMENT_CLASS_EX(KovEContextualMenuExtrView, KovBaseUnknown, KovMetaClass::DataExtensionKind,
                       "KovTPSExtractionView")

KOV_TIE_CREATOR(KovIContextualMenu, KovEContextualMenuExtrView)
KOV_INTERFACE_ENTRY(ContextualMenuExtrView, KovEContextualMenuExtrView::MetaObject(),
                    KovIContextualMenu, CreateTIEKovIContextualMenuKovEContextualMenuExtrView);

namespace {
constexpr int kStarterPersistence = 2;
constexpr const char* kHostDisplayEntry = "AnnotSetDisplay";
constexpr const char* kDisplayView = "KovPyxDisplayViewHdr";
constexpr const char* kSelectAnnotations = "TPSSelectExtrViewAnnot";
// The select entry is named differently from the command header it starts, so the constructor sets
// this header explicitly.
constexpr const char* kSelectAnnotationsHeader = "TPSSelectViewAnnot";
constexpr const char* kInvertNormal = "TPSInvertNormal";
constexpr const char* kCaptureManagement = "KovTPSCapMgt";

// The header the container's entry of that name starts, or null.
KovCommandHeader* HeaderOf(KovCmdContainer* menu, const char* entry) {
  KovCmdStarter* starter = menu->GetChild(entry);
  return starter ? starter->GetHeader() : nullptr;
}

// A null header is ignored, so the result of HeaderOf can be passed without a test.
void SetAvailable(KovCommandHeader* header, bool available) {
  if (!header) return;
  if (available)
    header->BecomeAvailable();
  else
    header->BecomeUnavailable();
}
}  // namespace

KovEContextualMenuExtrView::KovEContextualMenuExtrView() {
  KovPyxInstantiateComponent(KovPyxComponent_ContextualMenu, IID_KovIPyxContextualMenuServices,
                             reinterpret_cast<void**>(&_menuServices));
  KovCmdContainer* menu = GetMenuContainer();
  // Without the menu services the entries are still added, but GetContextualMenu then fails at
  // every opening.
  if (!menu || (_menuServices && _menuServices->UseBrowserHeaderMenu())) return;
  for (const char* name : {kDisplayView, kSelectAnnotations, kInvertNormal, kCaptureManagement}) {
    KovVar<KovCmdStarter> starter;
    starter.Attach(new KovCmdStarter(name, kStarterPersistence));
    if (!starter) continue;
    if (starter->GetName() == KovString(kSelectAnnotations))
      starter->SetCommand(kSelectAnnotationsHeader);
    menu->AddChild(starter.Get());
  }
}

KovEContextualMenuExtrView::~KovEContextualMenuExtrView() {
  kovlib::ReleaseAndClear(_menuServices);
}

long KovEContextualMenuExtrView::GetContextualMenu(KovCmdContainer*& menu) {
  KovCmdContainer* container = GetMenuContainer();
  if (!container || !_menuServices) return E_FAIL;
  // Set before the remaining checks, so a later failure status can still come with a filled
  // pointer; the failure above leaves it untouched.
  menu = container;
  if (_menuServices->UseBrowserHeaderMenu()) {
    // The host's own display entry is taken out before the browser services fill the container.
    container->RemoveChild(kHostDisplayEntry);
    KovITPSBrowserHeaderServices* browser = nullptr;
    if (FAILED(KovInstantiateComponent("KovTPSBrowserHeaderServices",
                                       IID_KovITPSBrowserHeaderServices,
                                       reinterpret_cast<void**>(&browser))) ||
        !browser)
      return E_FAIL;
    browser->FillContextualMenu(container, this);
    kovlib::ReleaseAndClear(browser);
    return 0;
  }
  KovVar<KovITPSView> view;
  // The menu object is an extension, so the view interface is requested from the object it
  // extends.
  if (KovBaseUnknown* extended = GetExtendedObject())
    extended->QueryInterface(IID_KovITPSView, reinterpret_cast<void**>(view.Out()));
  if (!KOV_CHECK_PTR(view.Get())) return static_cast<long>(0x8000FFFF);
  // A view whose annotations cannot be listed counts as holding some.
  bool empty = false;
  KovVar<KovITPSList> annotations;
  if (SUCCEEDED(view->GetAnnotations(annotations.Out())) && annotations) {
    // The count starts at 0 and the status of GetCount is not read: a list that reports nothing
    // counts as empty and disables the selection, whereas a failed GetAnnotations leaves it
    // enabled.
    int count = 0;
    annotations->GetCount(&count);
    empty = count == 0;
  }
  // Decides the inversion of the normal alone; selection depends on the annotations and capture
  // management is made available unconditionally. The display entry is not touched here.
  const bool contextValid =
      KovTzvToolbox::IsPyxContextValid(KovFrmEditor::GetCurrentEditor(), view.Get()) != 0;
  SetAvailable(HeaderOf(container, kSelectAnnotations), !empty);
  KovCommandHeader* invert = HeaderOf(container, kInvertNormal);
  SetAvailable(invert, contextValid);
  SetAvailable(HeaderOf(container, kCaptureManagement), true);
  // The entries have already been updated at this point, even when the missing inversion header
  // makes the answer E_FAIL.
  return invert ? 0 : E_FAIL;
}
