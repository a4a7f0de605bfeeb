// Selection records of the 3D dimension commands. Records are copied freely into and out of the
// commands' lists, so every field is a counted reference that copies share.
#include "KovTPSAnn3D2DSelection.h"

#include <cstring>

#include "KovBody.h"
#include "KovIProduct.h"
#include "KovITPSDimensionSemantics.h"
#include "KovITTRS.h"

namespace {

// Replaces a counted reference. AddRef comes before Release because both may be the same object:
// with a count of 1 it goes 1, 2, 1, whereas the opposite order would reach 0 and destroy it
// before it is stored. A null value just empties the field. The field must be null or a valid
// reference on entry, since its old content is released.
template <class T>
void Share(T*& field, T* value) {
  if (value) value->AddRef();
  if (field) field->Release();
  field = value;
}

// On success the caller receives its own reference and must release it. An empty field answers
// E_FAIL like a null output pointer, and the caller's variable is then left untouched, so it
// should be set to null beforehand.
template <class T>
HRESULT Give(T* field, T** out) {
  if (!out || !field) return E_FAIL;
  field->AddRef();
  *out = field;
  return S_OK;
}

}  // namespace

KovTPSAnn3D2DSelection::KovTPSAnn3D2DSelection(KovBaseUnknown* element,
                                               KovBaseUnknown* secondElement, KovMathPoint2D* point,
                                               KovAnnInfo info)
    : KovAnn3D2DSelection(element, secondElement, point, info, KovAnnDefaultConfiguration) {}

KovTPSAnn3D2DSelection::KovTPSAnn3D2DSelection(const KovAnn3D2DSelection& record)
    : KovAnn3D2DSelection(record) {}

KovTPSAnn3D2DSelection::KovTPSAnn3D2DSelection(const KovTPSAnn3D2DSelection& other)
    : KovAnn3D2DSelection(other) {
  Share(_selectedElement, other._selectedElement);
  Share(_body, other._body);
  Share(_product, other._product);
}

// The curve command uses this to overwrite its last selection with a temporary record that the
// engine deletes right afterwards. The shared references keep the TTRS, body and product alive
// past that deletion.
KovTPSAnn3D2DSelection& KovTPSAnn3D2DSelection::operator=(const KovTPSAnn3D2DSelection& other) {
  if (this == &other) return *this;
  // The base part is assigned from a plain KovAnn3D2DSelection built from the other record; the
  // three fields of this class are then shared one by one.
  const KovAnn3D2DSelection hostPart(other);
  KovAnn3D2DSelection::operator=(hostPart);
  Share(_selectedElement, other._selectedElement);
  Share(_body, other._body);
  Share(_product, other._product);
  return *this;
}

KovTPSAnn3D2DSelection::~KovTPSAnn3D2DSelection() {
  // The template argument is written out because T cannot be deduced from nullptr.
  Share<KovITTRS>(_selectedElement, nullptr);
  Share<KovBody>(_body, nullptr);
  Share<KovIProduct>(_product, nullptr);
}

// The copy belongs to the caller and shares this record's references.
KovAnnSelection* KovTPSAnn3D2DSelection::Copy() const {
  return new KovTPSAnn3D2DSelection(*this);
}

const char* KovTPSAnn3D2DSelection::IsA() const {
  return ClassName();
}

// Commands call this before casting a base record down to this class, so it must answer 1 for the
// class's own name. Other names, and null, are left to the base.
int KovTPSAnn3D2DSelection::IsAKindOf(const char* name) const {
  if (name && std::strcmp(name, ClassName()) == 0) return 1;
  return KovAnn3D2DSelection::IsAKindOf(name);
}

HRESULT KovTPSAnn3D2DSelection::GetSelectedElement(KovITTRS** element) const {
  return Give(_selectedElement, element);
}
HRESULT KovTPSAnn3D2DSelection::GetBody(KovBody** body) const {
  return Give(_body, body);
}
HRESULT KovTPSAnn3D2DSelection::GetProduct(KovIProduct** product) const {
  return Give(_product, product);
}

HRESULT KovTPSAnn3D2DSelection::SetSelectedElement(KovITTRS* element) {
  Share(_selectedElement, element);
  return S_OK;
}

// The body is kept twice: in the annotable base part, which is only told of a non-null body, and
// in the field GetBody reads.
HRESULT KovTPSAnn3D2DSelection::SetBody(KovBody* body) {
  if (body) KovAnnAnnotable::SetBody(KovBaseUnknown_var(body));
  Share(_body, body);
  return S_OK;
}

HRESULT KovTPSAnn3D2DSelection::SetProduct(KovIProduct* product) {
  Share(_product, product);
  return S_OK;
}

namespace {
// The host's dimension services make the records of the 3D dimension commands of this library,
// each holding the pick's toleranced surface, its body and its product.
KovAnn3D2DSelection* MakeRecord(KovBaseUnknown* element, KovITTRS* ttrs, KovBody* body,
                                KovIProduct* product, KovMathPoint2D* point, KovAnnInfo info) {
  // The second element is always null here, and the caller owns the new record.
  auto* record = new KovTPSAnn3D2DSelection(element, nullptr, point, info);
  if (!record) return nullptr;
  if (ttrs) record->SetSelectedElement(ttrs);
  if (body) record->SetBody(body);
  if (product) record->SetProduct(product);
  return record;
}
// The constant exists for its initialiser: the comma expression registers MakeRecord during static
// initialisation, before any command asks for a record, and then yields true.
[[maybe_unused]] const bool kRecordMakerRegistered =
    (KovTPSRegisterSelectionRecordMaker(&MakeRecord), true);
}  // namespace
