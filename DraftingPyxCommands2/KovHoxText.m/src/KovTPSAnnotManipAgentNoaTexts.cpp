// The manipulation agent's handles on the texts of a NOA shown as a ditto: one "EditText" frame
// per text, lit under the pointer, whose edit gesture or "Edit" item opens the NOA text edition.
// The i-th handle belongs to the i-th text; a redraw checks that both counts agree.
#include "Kov2DBagRep.h"
#include "Kov2DLineRep.h"
#include "Kov2DTo3DRep.h"
#include "Kov3x3Matrix.h"
#include "KovDbuDittoRep.h"
#include "KovDibVisuToolbox.h"
#include "KovDlgContextualMenu.h"
#include "KovHandleNotifications.h"
#include "KovHoxReferences.h"
#include "KovI2DDitto.h"
#include "KovI2DGeoVisu.h"
#include "KovIADrawingComponent.h"
#include "KovITPSAnnotationKinds.h"
#include "KovMsgCatalog.h"
#include "KovTPSAnnotManipAgent.h"
#include "KovTPSCheck.h"
#include "KovTPSCmdNOAModifiableTextEdition.h"
#include "KovTPSHandle.h"
#include "KovTPSLists.h"

namespace {

// Both colours end up in the top eight bits of a style word, so they must stay within 0 to 255:
// 246 is stored as 0xF6000000.
constexpr unsigned int kLitColour = 246;
constexpr unsigned int kFrameColour = 248;
// Added on each side in the text's own coordinates, before the frame's matrix is applied, so the
// margin is transformed together with the text.
constexpr double kFrameMargin = 2.0;
constexpr int kHandleObjectType = 18;

// The ten notifications of a text handle the agent listens to, with their reactions; the
// manipulations, activation and end of edit change nothing.
struct Subscription {
  const char* name;
  void (KovTPSAnnotManipAgent::*reaction)(KovCommand*, KovNotification*, KovCommandClientData);
};
// CreateEditTextHandle walks this table for each handle, with the text as client data: three texts
// give thirty callbacks. A row added here is also unsubscribed by RemoveEditTextHandle, which
// searches by handle and not by name.
constexpr Subscription kSubscriptions[] = {
    {"KovPreactivate", &KovTPSAnnotManipAgent::OnEditTextPreactivate},
    {"KovEndPreactivate", &KovTPSAnnotManipAgent::OnEditTextEndPreactivate},
    {"KovEdit", &KovTPSAnnotManipAgent::OnEditTextEdit},
    {"KovContext", &KovTPSAnnotManipAgent::OnEditTextContext},
    {"KovEndContext", &KovTPSAnnotManipAgent::OnEditTextEndContext},
    {"KovBeginManipulate", &KovExtAnnotManipAgent::EmptyMethodCB},
    {"KovManipulate", &KovExtAnnotManipAgent::EmptyMethodCB},
    {"KovEndManipulate", &KovExtAnnotManipAgent::EmptyMethodCB},
    {"KovActivate", &KovExtAnnotManipAgent::EmptyMethodCB},
    {"KovEndEdit", &KovExtAnnotManipAgent::EmptyMethodCB},
};

bool Heard(KovNotification* notification, const char* className) {
  return notification && notification->IsAKindOf(className);
}

// The style word of a frame's primitive: its colour, thickness 6, line type 4, bit 1 cleared,
// the handles' priority, then the priority lowered by one within its four bits (not below 0).
void StyleFrame(KovGraphicAttributeSet& attributes, unsigned int colour, bool line) {
  // The style word holds the colour in bits 24 to 31, the thickness in 18 to 23, the line type in
  // 12 to 17 and the priority in 8 to 11. Each field is cleared before it is set, so the
  // neighbours survive. Colour 246 with thickness 6 and type 4 gives 0xF6184000 for the three
  // upper fields.
  if (line) {
    attributes._style = (attributes._style & 0x00FFFFFFu) | (colour << 24);
    attributes._style = (attributes._style & ~(0x3Fu << 18)) | (6u << 18);
    attributes._style = (attributes._style & ~(0x3Fu << 12)) | (4u << 12);
    attributes._style &= ~0x2u;
  }
  KovDibVisuToolbox::SetVisualPriority(attributes, kHandleObjectType);
  const unsigned int priority = (attributes._style >> 8) & 0xFu;
  // A priority of 5 becomes 4, which is 0x400 in the word. The test on 0 matters because the value
  // is unsigned: 0 - 1 would wrap and, once shifted, overwrite the fields above the priority.
  if (priority > 0) attributes._style = (attributes._style & ~0xF00u) | ((priority - 1) << 8);
}

}  // namespace

// Goes from the annotation to its ditto, then to the texts of that ditto, and builds one handle
// per usable text. It overwrites _noa2DObject and the handle list and appends to _noaTexts, so
// DismantleNoaTextHandles must have run since an earlier call. S_FALSE means there was nothing to
// equip.
HRESULT KovTPSAnnotManipAgent::AddNoaTextHandles() {
  if (!_annotation || !_uiServices || !_dftAnnotation) return S_FALSE;
  KovIPyxNoaRepresentation_var representation(_annotation.Get());
  if (!representation) return S_FALSE;
  KovBaseUnknown* object = nullptr;
  if (FAILED(representation->GetDitto(&object)) || !object) return S_FALSE;
  _noa2DObject = object;
  if (FAILED(KovCreateKovIUnknownList(nullptr, &_noaTextHandles)) || !_noaTextHandles)
    return E_FAIL;
  KovIADrawingComponent_var component(_noa2DObject);
  // Stays 0 without a drawing component, so the loop that dereferences the component is then never
  // entered.
  int count = 0;
  if (!!component) component->GetTextCount(count);
  for (int position = 1; position <= count; ++position) {
    KovBaseUnknown* item = nullptr;
    if (FAILED(component->GetText(position, &item)) || !item) continue;
    KovIADrawingText_var drawingText(item);
    if (!drawingText) {
      item->Release();
      continue;
    }
    KovTPSHandle* handle = nullptr;
    // A text is appended after its handle exists, which keeps both collections in step. If the
    // second of three texts is refused, the third takes position 2 in _noaTexts, so positions
    // there may differ from those in the component.
    if (SUCCEEDED(CreateEditTextHandle(&handle, item)) && handle) {
      _noaTexts.Append(item);  // the reference goes to the texts
      // The list holds it to its release; its first reference goes with its delayed destruction.
      _noaTextHandles->Add(_noaTexts.Size(), static_cast<KovCommand*>(handle));
    } else {
      item->Release();
    }
  }
  if (_noaTexts.Size() > 0) UpdateEditTextHandles();
  return S_OK;
}

// The text is passed to the callbacks as a bare pointer, without a reference taken here. It stays
// valid because _noaTexts holds a reference until DismantleNoaTextHandles has removed the
// callbacks.
HRESULT KovTPSAnnotManipAgent::CreateEditTextHandle(KovTPSHandle** handle, KovBaseUnknown* text) {
  if (!handle) return E_INVALIDARG;
  *handle = nullptr;
  if (!KOV_CHECK_PTR(text)) return E_INVALIDARG;
  // The handle starts with a newly created representation; its frame comes later, from
  // UpdateEditTextHandles.
  KovTPSHandle* made = KovTPSHandle::CreateTPSHandle(
      this, "EditText", this, 0, static_cast<Kov3DManipulator::ManipulationStyle>(0),
      Kov2DTo3DRep::CreateRep());
  if (!KOV_CHECK_PTR(made)) return E_FAIL;
  AddManipulator(made, 1);
  for (const Subscription& s : kSubscriptions)
    _editTextCallbacks.emplace_back(
        made, AddAnalyseNotificationCB(made, s.name, s.reaction, static_cast<void*>(text)));
  *handle = made;
  return S_OK;
}

// Rebuilds the frames of all the texts, whichever one caused the redraw. The colour comes from
// _preactivatedText, so a caller that wants a lit frame must set that field first.
HRESULT KovTPSAnnotManipAgent::UpdateEditTextHandles() {
  if (!_noa2DObject) return E_INVALIDARG;
  KovI2DDitto_var ditto(_noa2DObject);
  KovI2DGeoVisu_var visu(_noa2DObject);
  auto* dittoRep = !!ditto && !!visu ? dynamic_cast<KovDbuDittoRep*>(visu->GiveRep()) : nullptr;
  if (!dittoRep) return E_FAIL;
  // Without a list the count stays 0, which still agrees with an empty _noaTexts.
  int handles = 0;
  if (_noaTextHandles) _noaTextHandles->GetCount(&handles);
  if (!KOV_CHECK(handles == _noaTexts.Size())) return E_FAIL;

  // The 2D annotation's own placement, read from a representation built for that alone.
  Kov3x3Matrix annotationMatrix;
  KovI2DGeoVisu_var annotationVisu(_dftAnnotation);
  if (!!annotationVisu)
    if (KovRep* built = annotationVisu->BuildRep()) {
      // The matrix is copied into a local object, so it outlives the representation destroyed just
      // after. With any other kind of representation it keeps its constructed value.
      if (auto* bag = dynamic_cast<Kov2DBagRep*>(built)) annotationMatrix = bag->GetMatrix();
      built->Destroy();
    }
  const KovMathPoint origin = _rootToPlane * KovMathPoint(0, 0, 0);
  const KovMathVector xAxis = _rootToPlane * KovMathVector(1, 0, 0);
  const KovMathVector yAxis = _rootToPlane * KovMathVector(0, 1, 0);

  for (int position = 1; position <= _noaTexts.Size(); ++position) {
    auto* text = static_cast<KovBaseUnknown*>(_noaTexts[position]);
    if (!KOV_CHECK_PTR(text)) continue;
    IUnknown* item = nullptr;
    // Texts are numbered from 1 and handles from 0, hence the shift. The item obtained here is
    // released on every later way out of the iteration.
    if (!KOV_CHECK(SUCCEEDED(_noaTextHandles->GetItem(position - 1, &item)) && item)) continue;
    auto* handle = dynamic_cast<KovTPSHandle*>(item);
    const unsigned int colour =
        _preactivatedText && KovComCmp(text, _preactivatedText) ? kLitColour : kFrameColour;
    Kov2DRep* textRep = dittoRep->FindRepOfElement(text);
    if (!handle || !textRep) {
      item->Release();  // keeps its previous frame
      continue;
    }
    KovMathBox2D rect;
    Kov3x3Matrix matrix;
    // A representation of another type leaves rect as constructed, and the empty test below then
    // decides.
    auto* complex = dynamic_cast<KovDrwCpxText2DBagRep*>(textRep);
    if (complex) {
      complex->GetBoundingRect(rect, 0);
      matrix = complex->GetMatrix() * annotationMatrix;
    }
    // Tested before the margins are added, since they would give an empty box a size. A skipped
    // text keeps the frame it had.
    if (rect.IsEmpty()) {
      item->Release();
      continue;
    }
    // The corners run round the box, so consecutive ones share a side. A box from (0, 0) to (30,
    // 5) gives (-2, -2), (32, -2), (32, 7) and (-2, 7).
    const KovMathPoint2D corners[4] = {
        KovMathPoint2D(rect.GetXMin() - kFrameMargin, rect.GetYMin() - kFrameMargin),
        KovMathPoint2D(rect.GetXMax() + kFrameMargin, rect.GetYMin() - kFrameMargin),
        KovMathPoint2D(rect.GetXMax() + kFrameMargin, rect.GetYMax() + kFrameMargin),
        KovMathPoint2D(rect.GetXMin() - kFrameMargin, rect.GetYMax() + kFrameMargin)};
    auto* frame = new Kov2DBagRep();
    frame->SetMatrix(matrix);
    for (int side = 0; side < 4; ++side) {
      // The modulo closes the outline: side 3 joins corner 3 to corner 0.
      auto* line = new Kov2DLineRep(corners[side], corners[(side + 1) % 4]);
      KovGraphicAttributeSet attributes = line->GetGraphicAttributeSet();
      StyleFrame(attributes, colour, true);
      line->SetGraphicAttributeSet(attributes);
      frame->AddChild(line);  // the bag takes the representation
    }
    auto* polygon = new Kov2DPolygonRep(corners, 4, 3);
    KovGraphicAttributeSet attributes = polygon->GetGraphicAttributeSet();
    // With false, the polygon keeps its own colour, thickness and line type; its priority alone is
    // set.
    StyleFrame(attributes, colour, false);
    polygon->SetGraphicAttributeSet(attributes);
    frame->AddChild(polygon);
    // Handed over: shown by the handle, or destroyed when refused.
    handle->SetNewHandleRepresentation(frame, KovMathPointf(origin),
                                       KovMathDirectionf(KovMathDirection(xAxis)),
                                       KovMathDirectionf(KovMathDirection(yAxis)), 1, 1);
    item->Release();
  }
  UpdateManipulators();
  return 0;
}

// Takes the callbacks away before deleting the manipulator, so no reaction stays registered on a
// handle that is going. The null test also covers a list item that failed the caller's cast.
void KovTPSAnnotManipAgent::RemoveEditTextHandle(KovTPSHandle* handle) {
  if (!handle) return;
  for (auto it = _editTextCallbacks.begin(); it != _editTextCallbacks.end();) {
    if (it->first == handle) {
      RemoveAnalyseNotificationCB(it->second);
      // erase returns the following element, so the iterator must not be advanced as well.
      it = _editTextCallbacks.erase(it);
    } else {
      ++it;
    }
  }
  DeleteManipulator(handle);
}

// Undoes AddNoaTextHandles in the order that ownership requires: handles and their callbacks
// first, the texts those callbacks point to last. Afterwards the agent can be equipped again.
void KovTPSAnnotManipAgent::DismantleNoaTextHandles() {
  if (_noaTextHandles) {
    int count = 0;
    _noaTextHandles->GetCount(&count);
    // Going backwards keeps the indexes still to visit valid while items are removed. The
    // reference from GetItem keeps the handle alive through its removal, until the Release at the
    // end.
    for (int index = count - 1; index >= 0; --index) {
      IUnknown* item = nullptr;
      if (FAILED(_noaTextHandles->GetItem(index, &item)) || !item) continue;
      _noaTextHandles->Remove(item);
      RemoveEditTextHandle(dynamic_cast<KovTPSHandle*>(item));
      item->Release();
    }
    kovlib::ReleaseAndClear(_noaTextHandles);
  }
  kovlib::ReleaseAndClear(_noa2DObject);
  kovlib::ReleaseAndClear(_preactivatedText);
  for (int position = _noaTexts.Size(); position >= 1; --position)
    if (auto* text = static_cast<KovBaseUnknown*>(_noaTexts[position])) text->Release();
  _noaTexts.RemoveAll();
}

void KovTPSAnnotManipAgent::EditNoaText(KovBaseUnknown* text) {
  if (!text) return;
  // The edition runs by itself and ends itself; the agent keeps nothing of it.
  new KovTPSCmdNOAModifiableTextEdition(text);
}

void KovTPSAnnotManipAgent::OnEditTextPreactivate(KovCommand*, KovNotification* notification,
                                                  KovCommandClientData text) {
  if (!Heard(notification, "KovPreactivate") || !text) return;
  auto* held = static_cast<KovBaseUnknown*>(text);
  held->AddRef();
  // Set for the length of this one redraw and cleared right after. Any later redraw therefore
  // finds no lit text and gives the frames their ordinary colour, which is all that the end of
  // preactivation needs.
  _preactivatedText = held;
  UpdateEditTextHandles();
  kovlib::ReleaseAndClear(_preactivatedText);
}

void KovTPSAnnotManipAgent::OnEditTextEndPreactivate(KovCommand*, KovNotification* notification,
                                                     KovCommandClientData) {
  if (Heard(notification, "KovEndPreactivate")) UpdateEditTextHandles();
}

void KovTPSAnnotManipAgent::OnEditTextEdit(KovCommand*, KovNotification* notification,
                                           KovCommandClientData text) {
  if (Heard(notification, "KovEdit")) EditNoaText(static_cast<KovBaseUnknown*>(text));
}

// Adds the item to the menu carried by the notification and hands it the same text pointer, so
// OnEditMenuItem knows which text was asked for. A notification without a menu adds nothing.
void KovTPSAnnotManipAgent::OnEditTextContext(KovCommand*, KovNotification* notification,
                                              KovCommandClientData text) {
  if (!Heard(notification, "KovContext") || !text) return;
  auto* context = dynamic_cast<KovContext*>(notification);
  KovDlgContextualMenu* menu = context ? context->GetContextualMenu() : nullptr;
  if (!menu) return;
  auto* item = new KovDlgPushItem(menu, "Edit");
  item->SetTitle(KovMsgCatalog::BuildMessage("General", "EDIT.Title"));
  item->SetFather(this);
  AddAnalyseNotificationCB(item, item->GetMenuIActivateNotification()->IsA(),
                           &KovTPSAnnotManipAgent::OnEditMenuItem, text);
}

void KovTPSAnnotManipAgent::OnEditTextEndContext(KovCommand*, KovNotification* notification,
                                                 KovCommandClientData) {
  if (Heard(notification, "KovEndContext")) UpdateEditTextHandles();
}

void KovTPSAnnotManipAgent::OnEditMenuItem(KovCommand*, KovNotification*,
                                           KovCommandClientData text) {
  // A null text is turned away by EditNoaText, so it needs no test here.
  EditNoaText(static_cast<KovBaseUnknown*>(text));
}
