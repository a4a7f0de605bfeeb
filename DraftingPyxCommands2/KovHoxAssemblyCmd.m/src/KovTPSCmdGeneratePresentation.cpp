// The presentation command: the steps of one generation, in the order the activation runs them.
// Any failure sets the failure flag, which the command's end turns into an undo of everything;
// only a selection without an annotation the assembly accepts ends it without change at once.
#include "KovTPSCmdGeneratePresentation.h"

#include "KovApplicationFrame.h"
#include "KovCCP_Actor.h"
#include "KovDlgNotify.h"
#include "KovError.h"
#include "KovFrmEditor.h"
#include "KovHoxLists.h"
#include "KovHoxReferences.h"
#include "KovHoxRegistration.h"
#include "KovHoxResources.h"
#include "KovIBuildPath.h"
#include "KovIPLMNavRepOccurrence.h"
#include "KovIPLMProducts.h"
#include "KovIPrdLinkableObjectMediator.h"
#include "KovIPyxDrawable.h"
#include "KovIPyxMCXProxy.h"
#include "KovIPyxMCXServices.h"
#include "KovIPyxSet.h"
#include "KovIPyxSetServices.h"
#include "KovIPyxTTRSServices.h"
#include "KovIRGE.h"
#include "KovISpecImportManager.h"
#include "KovISpecObject.h"
#include "KovITPS.h"
#include "KovITPSPresentationGenerator.h"
#include "KovITPSSet.h"
#include "KovITPSView.h"
#include "KovITPSViewFactory.h"
#include "KovITPSVisuUpdate.h"
#include "KovITTRS.h"
#include "KovInstantiateComponent.h"
#include "KovMathLine.h"
#include "KovMsgCatalog.h"
#include "KovPathElement.h"
#include "KovSO.h"
#include "KovTPSAssemblyToolbox.h"
#include "KovTPSCheck.h"
#include "KovTPSLists.h"

// Copies the picked annotation and pastes it onto generated geometry, passing the data from step
// to step through the editor's selection, which fixes the order of the steps in Generate. The
// clipboard actor copies while the selection still holds the annotation,
// SelectPresentationGeometry then replaces its content with paths to the generated geometry, and
// Paste reads those as its target. Paste refills the selection through the actor, and
// LinkPresentation searches it for the new presentation. Activate finds and holds the source path
// beforehand, and turns a false from Generate into _failed, which Cancel reads.
KOV_IMPLEMENT_CLASS(KovTPSCmdGeneratePresentation, KovStateCommand)

KovBaseUnknown* fctCreateKovTPSCmdGeneratePresentation(void*) {
  return new KovTPSCmdGeneratePresentation();
}
KOV_COMMAND_ENTRY(CmdGeneratePresentation, KovTPSCmdGeneratePresentation);

namespace {

constexpr const char* kCatalog = "KovTPSCmdGeneratePresentation";
constexpr KovDlgStyle kNoticeStyle = 0x4000000;
constexpr int kClipboardType = 0;
constexpr int kFrontView = 1;

// A wide text the host handed out, converted; the host's copy is freed.
KovUnicodeString TakeWide(wchar_t* text) {
  KovUnicodeString converted(text);
  delete[] text;
  return converted;
}

// The item of a host list as the object it is.
KovBaseUnknown* ObjectOf(const KovVar<IUnknown>& item) {
  // The cast answers null both for an empty item and for an object of another class; AddListToSet
  // counts either as a failure.
  return dynamic_cast<KovBaseUnknown*>(item.Get());
}

// Every item of the list goes into the set with flag 1: S_OK when all did (also for an empty
// list), E_FAIL otherwise or without list or set.
HRESULT AddListToSet(KovIUnknownList* list, KovSO* set) {
  if (!list || !set) return E_FAIL;
  HRESULT all = S_OK;
  for (KovVar<IUnknown> item : kovlib::Items(list)) {
    KovBaseUnknown* object = ObjectOf(item);
    if (!object) {
      // One bad item does not stop the loop. If the second of three items is no KovBaseUnknown,
      // the first and third still go into the set, but the result stays E_FAIL.
      all = E_FAIL;
      continue;
    }
    set->AddElement(object, 1);
  }
  return all;
}

// The path under a context path that an object builds, or null.
KovPathElement_var PathUnder(KovBaseUnknown* object, KovPathElement* context) {
  KovIBuildPath_var build(object);
  KovPathElement_var path;
  // Callers test the path rather than a return code: it stays null when the object has no
  // KovIBuildPath or when there is no context.
  if (build && context) build->BuildPath(context, path.Out());
  return path;
}

// Where the multi-context services place a piece of geometry under the context path, or null.
KovPathElement_var MCXPathUnder(KovBaseUnknown* geometry, KovPathElement* context) {
  KovVar<KovIPyxMCXServices> services;
  // The geometry is tested first, so a null one, which the caller passes for an element without
  // KovIRGE or geometry, ends here before any services are created.
  if (!geometry || FAILED(CreateKovIPyxMCXServices(services.Out())) || !services) return nullptr;
  KovBaseUnknown_var element;
  if (FAILED(services->GetMCXElement(geometry, element.Out())) || !element) return nullptr;
  return PathUnder(element.Get(), context);
}

void ShowStandardsDiffer() {
  KovApplicationFrame* frame = KovApplicationFrame::GetFrame();
  KovDialog* main = frame ? frame->GetMainWindow() : nullptr;
  auto* notice = new KovDlgNotify(main, "InfoStdNotSame", kNoticeStyle);
  if (!KOV_CHECK_PTR(notice)) return;
  notice->DisplayBlocked(KovMsgCatalog::BuildMessage(kCatalog, "StdNotSameMessage"),
                         KovMsgCatalog::BuildMessage(kCatalog, "StdNotSameTitle"));
  notice->RequestDelayedDestruction();
}

}  // namespace

KovTPSCmdGeneratePresentation::KovTPSCmdGeneratePresentation()
    : KovStateCommand("KovTPSCmdGeneratePresentation", KovCommandModeExclusive) {
  // Fetched once and kept until the destructor. A failure is not reported here;
  // CollectElementPaths tests the pointer and answers E_FAIL when it is null, which fails the
  // generation.
  KovPyxInstantiateComponentBase(KovPyxComponent_TTRSServices, IID_KovIPyxTTRSServices,
                                 reinterpret_cast<void**>(&_ttrsServices));
}

KovTPSCmdGeneratePresentation::~KovTPSCmdGeneratePresentation() {
  kovlib::ReleaseAndClear(_ttrsServices);
}

KOV_RESOURCE_CHAIN(KovTPSCmdGeneratePresentation)

void KovTPSCmdGeneratePresentation::BuildGraph() {
  KovDialogState* state = GetInitialState("GeneratePresentationState");
  if (!KOV_CHECK_PTR(state)) return;
  // The null target is the end of the command, and no condition is given, so no pick is waited
  // for.
  AddTransition(state, nullptr);
}

KovStatusChangeRC KovTPSCmdGeneratePresentation::Activate(KovCommand*, KovNotification*) {
  KovFrmEditor* editor = KovFrmEditor::GetCurrentEditor();
  if (!KOV_CHECK_PTR_D(editor, "")) return KovStatusChangeRCCompleted;
  KovCSO* selection = editor->GetCSO();
  if (!KOV_CHECK_PTR_D(selection, "")) return KovStatusChangeRCCompleted;
  KovPathElement_var source;
  // FindSourcePath hands its reference over, so it is attached; an assignment would add a second
  // reference that nobody releases.
  source.Attach(FindSourcePath(editor, selection));
  // This exit leaves _failed false, because nothing has been changed yet.
  if (!source) return KovStatusChangeRCCompleted;
  if (!Generate(editor, selection, source.Get())) _failed = true;
  return KovStatusChangeRCCompleted;
}

KovStatusChangeRC KovTPSCmdGeneratePresentation::Cancel(KovCommand*,
                                                        KovNotification* notification) {
  // Emptied whatever the outcome: after a generation the selection may hold generated geometry or
  // the pasted presentation instead of the user's pick.
  if (KovFrmEditor* editor = KovFrmEditor::GetCurrentEditor())
    if (KovCSO* selection = editor->GetCSO()) selection->Empty();
  auto* end = dynamic_cast<KovStateCancelNotification*>(notification);
  // A late step can fail after geometry was generated or the annotation pasted, and the undo takes
  // these back together. A notification of another class makes `end` null and asks for no undo by
  // itself.
  if (_failed || (end && end->GetType() == 1)) ExecuteUndoAtEnd();
  return KovStatusChangeRCCompleted;
}

KovPathElement* KovTPSCmdGeneratePresentation::FindSourcePath(KovFrmEditor* editor,
                                                              KovCSO* selection) {
  for (int i = 0; i < selection->GetSize(); ++i) {
    auto* path = dynamic_cast<KovPathElement*>((*selection)[i]);
    if (!path) continue;
    KovPathElement* sub = path->GetSubPath(KovITPS::kovInterfaceName());
    if (!sub) continue;
    // The accepted sub-path leaves with its reference, while a refused one is released before the
    // next path is tried. The test is for S_OK exactly, so another success code such as S_FALSE
    // also refuses the path.
    if (KovTPSAssemblyToolbox::IsPathValid(editor, sub) == S_OK) return sub;
    sub->Release();
  }
  return nullptr;
}

bool KovTPSCmdGeneratePresentation::Generate(KovFrmEditor* editor, KovCSO* selection,
                                             KovPathElement* source) {
  // All three are read from the source path, which does not depend on the selection. Only the
  // annotation is required; LinkPresentation copes with a missing occurrence and passes the
  // products on as they are.
  KovITPS_var annotation = source->FindElement<KovITPS>();
  KovVar<KovIPLMNavRepOccurrence> occurrence = source->FindElement<KovIPLMNavRepOccurrence>();
  KovVar<KovIPLMProducts> products = source->FindElement<KovIPLMProducts>();
  if (!KOV_CHECK_PTR(annotation.Get())) return false;

  // The copy of the selected annotation.
  auto* actor = new KovCCP_Actor(kClipboardType, nullptr);
  HRESULT copied = E_FAIL;
  // The actor needs its type and Init before it reads the selection, and must have read it before
  // CanCopy can judge it. The chain stops at the first call that fails and leaves E_FAIL.
  if (actor && SUCCEEDED(actor->SetCCPType(KovCCP_Actor::CopyType)) && SUCCEEDED(actor->Init()) &&
      SUCCEEDED(actor->ReadCSO(0)) && actor->CanCopy() && SUCCEEDED(actor->Copy()))
    copied = S_OK;

  // Stays E_FAIL until Paste reports success, so a failed copy, a missing toleranced surface, a
  // failed generation and refused standards all take the same way out, through the cleanup of the
  // actor below.
  HRESULT pasted = E_FAIL;
  if (SUCCEEDED(copied)) {
    // The source's standards, empty when its set does not say.
    KovUnicodeString standard, standardName;
    KovITPSSet* set = nullptr;
    if (SUCCEEDED(annotation->GetSet(&set)) && set) {
      wchar_t* text = nullptr;
      if (SUCCEEDED(set->GetStandard(&text))) standard = TakeWide(text);
      // TakeWide has just freed the text this pointed to, so the pointer is reset before it is
      // lent to the next call.
      text = nullptr;
      if (SUCCEEDED(set->GetStandardName(&text))) standardName = TakeWide(text);
      set->Release();
    }
    // Its first toleranced surface, and the context its geometry is seen in.
    KovITTRSList* surfaces = nullptr;
    KovVar<KovITTRS> ttrs;
    if (SUCCEEDED(annotation->GetTTRS(&surfaces)) && surfaces) {
      // Without a first item ttrs stays null, and the condition below then skips both generation
      // and paste.
      surfaces->GetItem(0, ttrs.Out());
      surfaces->Release();
    }
    KovPathElement_var context;
    context.Attach(source->GetSubPath(KovISpecImportManager::kovInterfaceName()));
    // The geometry must be in the selection before Paste reads it. PrepareTargetSet comes after it
    // because it can create a set and change the active view, which is pointless without geometry.
    // It answers true for a refusal, hence the negation.
    if (ttrs && SelectPresentationGeometry(editor, selection, ttrs.Get(), context.Get()) &&
        !PrepareTargetSet(annotation.Get(), standard, standardName))
      pasted = Paste(actor, selection);
  }

  if (actor) {
    // A fatal error recorded by the actor overrides a paste that reported success. It is asked
    // before the release, and the clipboard is closed on this one path for failed copies too.
    if (actor->FatalErrorIssued()) pasted = E_FAIL;
    actor->CloseClipboard(0);
    actor->Release();
  }

  if (FAILED(pasted) ||
      !LinkPresentation(selection, annotation.Get(), products.Get(), occurrence.Get()))
    return false;
  // Comes last, once the link stands, and has no influence on the result.
  KovTPSAssemblyToolbox::DisplayWarningMessageIfNeeded(editor, source);
  return true;
}

bool KovTPSCmdGeneratePresentation::SelectPresentationGeometry(KovFrmEditor* editor,
                                                               KovCSO* selection,
                                                               KovBaseUnknown* ttrs,
                                                               KovPathElement* context) {
  KovIUnknownList* sourcePaths = nullptr;
  HRESULT hr = CollectElementPaths(ttrs, context, sourcePaths, true);
  KovVar<KovIUnknownList> heldSourcePaths;
  // The list can exist even when the call failed, so it is given to its holder before hr is
  // tested; otherwise the failing return would leak it.
  heldSourcePaths.Attach(sourcePaths);
  KovVar<KovSO> sourceSet;
  sourceSet.Attach(new KovSO());
  if (FAILED(hr) || FAILED(AddListToSet(sourcePaths, sourceSet.Get()))) return false;

  KovITPSPresentationGenerator* generator =
      kovlib::Instantiate<KovITPSPresentationGenerator>(KovTPSComponent_PresentationGenerator);
  if (!generator) return false;
  KovBaseUnknown_var result;
  hr = generator->GeneratePresentation(sourceSet.Get(), result.Out(), 0, 0, 1);
  // Released before the result is tested, so both exits are covered. A success code without a
  // result object counts as a failure too.
  generator->Release();
  if (FAILED(hr) || !result) return false;

  KovIUnknownList* resultPaths = nullptr;
  // Unlike the source paths, these are built under the object being edited, where the paste goes,
  // and without the multi-context services.
  hr = CollectElementPaths(result.Get(), &editor->GetUIActiveObject(), resultPaths, false);
  KovVar<KovIUnknownList> heldResultPaths;
  heldResultPaths.Attach(resultPaths);
  KovVar<KovSO> resultSet;
  resultSet.Attach(new KovSO());
  if (FAILED(hr) || FAILED(AddListToSet(resultPaths, resultSet.Get()))) return false;

  // The selection is touched only now, after everything that can fail, so each earlier return
  // leaves it as it was.
  selection->Empty();
  selection->AddSO(resultSet.Get());
  resultSet->Empty();
  return true;
}

bool KovTPSCmdGeneratePresentation::PrepareTargetSet(KovITPS* annotation,
                                                     const KovUnicodeString& standard,
                                                     const KovUnicodeString& standardName) {
  KovIPyxSetServices* services = nullptr;
  KovPyxInstantiateComponent(KovPyxComponent_SetServices, IID_KovIPyxSetServices,
                             reinterpret_cast<void**>(&services));
  if (!services) return false;
  KovBaseUnknown_var current;
  services->GetCurrentSet(current.Out(), nullptr);
  KovVar<KovIPyxSet> target;
  unsigned char created = 0;
  if (current) services->GetWorkingSet(current.Get(), 0, target.Out(), created);
  services->Release();
  if (!target) return false;

  bool refused = false;
  // A set made by this very call takes the source's standard, so there is nothing to compare. An
  // existing set keeps its own standard, and only the names are compared.
  if (created) {
    wchar_t* text = standard.ConvertToWCharCopy();
    target->SetStandard(text);
    delete[] text;
  } else {
    wchar_t* text = nullptr;
    KovUnicodeString targetName;
    if (SUCCEEDED(target->GetStandardName(&text))) targetName = TakeWide(text);
    // A name that could not be read counts as empty. Two empty names are equal, but a source named
    // "A" against a set without a readable name differs, and the paste is refused.
    if (!(targetName == standardName)) {
      ShowStandardsDiffer();
      refused = true;
    }
  }
  // Runs after a refusal as well; Generate then returns false and the change of view is undone
  // with the rest.
  ActivateParallelView(target.Get(), annotation);
  return refused;
}

void KovTPSCmdGeneratePresentation::ActivateParallelView(KovIPyxSet* target, KovITPS* annotation) {
  KovIPyxDrawable_var drawable(annotation);
  if (!drawable) return;
  KovVar<KovITPSView> own;
  drawable->GetView(own.Out());
  KovMathPlane plane;
  // Without a drawable, a view or a readable plane the active view stays as it is. Nothing is
  // reported, and the paste goes on.
  if (!own || FAILED(own->GetPlane(plane))) return;

  // A view whose plane does not cut the annotation's: parallel or the same plane.
  KovITPSSet_var views(target);
  KovITPSViewList* list = nullptr;
  if (views) views->GetViews(&list);
  KovVar<KovITPSViewList> heldList;
  heldList.Attach(list);
  for (KovVar<KovITPSView> view : kovlib::Items(list)) {
    KovMathPlane candidate;
    if (!view || FAILED(view->GetPlane(candidate))) continue;
    KovMathLine cut;
    const int meeting = candidate.Intersect(plane, cut);
    // The first view that fits is activated and ends the search, so no second parallel view is
    // made beside it.
    if (meeting == 0 || meeting == 2) {
      target->SetActiveView(view.Get(), 1);
      return;
    }
  }

  // Reached when no existing view fits. The new view is made in the annotation's own plane and is
  // therefore parallel to it.
  KovITPSViewFactory_var factory(target);
  KovVar<KovITPSView> made;
  if (!factory || FAILED(factory->CreateView(plane, kFrontView, made.Out())) || !made) return;
  target->SetActiveView(made.Get(), 1);
  if (KovITPSVisuUpdate_var visu{made}) {
    visu->Invalidate(0, 0);
    visu->Redraw();
  }
}

HRESULT KovTPSCmdGeneratePresentation::Paste(KovCCP_Actor* actor, KovCSO* selection) {
  // The actor that made the copy is switched over and initialised again. Its second ReadCSO finds
  // the generated geometry, since the selection was replaced after the copy.
  if (!actor || FAILED(actor->SetCCPType(KovCCP_Actor::PasteType)) || FAILED(actor->Init()) ||
      FAILED(actor->ReadCSO(0)) || !actor->CanPaste())
    return E_FAIL;
  if (FAILED(actor->Paste(actor->GetObjectCSO()))) return E_FAIL;
  // Emptied between the paste and UpgradeCSO so that the target geometry does not stay in the
  // selection that LinkPresentation searches next.
  selection->Empty();
  actor->UpgradeCSO();
  return S_OK;
}

bool KovTPSCmdGeneratePresentation::LinkPresentation(KovCSO* selection, KovITPS* annotation,
                                                     KovIPLMProducts* products,
                                                     KovIPLMNavRepOccurrence* occurrence) {
  KovVar<KovIPyxMCXProxy> presentation;
  // The search ends at the first path that leads to a presentation; items that are no paths are
  // passed over.
  for (int i = 0; !presentation && i < selection->GetSize(); ++i)
    if (auto* path = dynamic_cast<KovPathElement*>((*selection)[i]))
      presentation = path->FindElement<KovIPyxMCXProxy>();
  if (!presentation) return false;
  // An ordinary annotation must answer this interface too, because HasLinkedObject is what tells
  // the two cases below apart.
  KovIPyxMCXProxy_var source(annotation);
  if (!source) return false;

  // Starts as a failure, so a branch that finds nothing to link ends in false without a return of
  // its own.
  HRESULT linked = E_FAIL;
  if (!source->HasLinkedObject()) {
    // An ordinary annotation: linked to it in its product context.
    KovBaseUnknown_var context;
    if (occurrence) occurrence->GetContextObject(context.Out());
    linked = presentation->SetSourceInContext(annotation, products, context.Get());
  } else {
    // A presentation itself: linked to what it shows.
    KovBaseUnknown_var shown;
    if (SUCCEEDED(source->GetLinkedObject(shown.Out())) && shown) {
      KovVar<KovIPrdLinkableObjectMediator> mediator(shown.Get());
      if (!mediator) {
        linked = presentation->SetLinkedObject(shown.Get());
      } else {
        KovVar<KovIUnknownList> inProducts;
        const HRESULT read = mediator->GetProductObjects(inProducts.Out());
        int count = 0;
        if (SUCCEEDED(read) && inProducts) inProducts->GetCount(&count);
        KovBaseUnknown_var object;
        // At least one product object means the object is asked for inside the products. A failed
        // read, a null list or a count of 0 means it is asked for outside them.
        if (SUCCEEDED(read) && count > 0)
          mediator->GetObjectInProducts(object.Out());
        else
          mediator->GetObjectOutOfProducts(object.Out());
        if (object) {
          KovBaseUnknown_var context;
          mediator->GetContextObject(context.Out());
          linked = presentation->SetSourceInContext(context.Get(), object.Get(), nullptr);
        }
      }
    }
  }
  if (FAILED(linked)) return false;

  if (KovVar<KovIPyxMCXInternalSynchro> synchro{presentation.Get()}) synchro->Synchronize();
  if (KovISpecObject_var feature{presentation.Get()}) {
    // Marked as not up to date first, since the refresh might otherwise find nothing to recompute.
    // It runs in an error frame, and its result is not looked at because the link already stands.
    feature->SetUpToDate(0);
    KovRunInErrorFrame([&] { feature->RefreshSpec(KovBaseUnknown_var()); });
  }
  return true;
}

HRESULT KovTPSCmdGeneratePresentation::CollectElementPaths(KovBaseUnknown* object,
                                                           KovPathElement* context,
                                                           KovIUnknownList*& list, bool withMCX) {
  if (!object || !_ttrsServices) return E_FAIL;
  HRESULT made = S_OK;
  // A list handed in is appended to, and only a null one is made here. It belongs to the caller in
  // both cases, also when a later step fails.
  if (!list) made = KovCreateKovIUnknownList(nullptr, &list);
  if (!list) return FAILED(made) ? made : E_FAIL;
  KovVar<KovIUnknownList> elements;
  if (FAILED(_ttrsServices->GetRGEsOfTTRS(object, 3, elements.Out()))) return E_FAIL;
  bool every = true;
  for (KovVar<IUnknown> item : kovlib::Items(elements)) {
    KovBaseUnknown* element = ObjectOf(item);
    KovPathElement_var path = PathUnder(element, context);
    if (path && withMCX) {
      KovIRGE_var rge(element);
      KovBaseUnknown_var geometry;
      if (rge) rge->GetGeometry(geometry.Out());
      // The plain path is the fallback: it is replaced only when the multi-context services really
      // place the geometry.
      if (KovPathElement_var placed = MCXPathUnder(geometry.Get(), context)) path = placed;
    }
    if (!path) {
      every = false;
      continue;
    }
    int count = 0;
    list->GetCount(&count);
    // Adding at the index equal to the count appends: with two paths in the list, the new one goes
    // to index 2, which keeps the order of the elements.
    list->Add(count, static_cast<KovBaseUnknown*>(path.Get()));
  }
  return every ? S_OK : made;
}
