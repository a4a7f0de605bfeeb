// The tolerance family: geometrical tolerances (non-semantic, as the set makes them), answering
// their kind's interface and identifier; their 2D representation is a geometrical tolerance of the
// drafting base, its frame of rows kept in its properties and its indicators as its children.
#include <string>

#include "KovAnnotation.h"
#include "KovAnnotationKinds.h"
#include "KovDescribe.h"
#include "KovHostDispatch.h"
#include "KovIAnnIndicatorSet.h"
#include "KovIDftGDT.h"
#include "KovIDrwGDT.h"
#include "KovITPSComponent.h"
#include "KovModelKeys.h"

// Keeps the frame of a geometrical tolerance as row-numbered properties and child objects of its
// 2D representation, and answers every read and write on it from there. DraftingGDTFacet has no
// data of its own: each call builds a key with RowKey or CellKey and goes to the facet's owner, so
// its three interfaces see the same frame. Writing text, a type, a value or a reference to a row
// past the last lengthens the frame, while reading such a row fails. Indicators and inline
// indications are made without an owner by KovAnnIndicatorFactory, and become children of the
// tolerance once they are given to a row.
KOV_HOST_STATICS_DEFINE(KovAnnIndicatorFactory)

namespace kovhost {

namespace {

// RowKey(2, "type") gives the prefix followed by "2-type". The dash after the number keeps the
// keys of row 1 apart from those of row 12.
std::string RowKey(int row, const std::string& what) {
  return keys::GDTRowPrefix + std::to_string(row) + "-" + what;
}
// In rows above 0, cell 0 holds the text of the tolerance value and cell n the text of reference
// n, so the text calls and the value and reference calls share these keys.
std::string CellKey(int row, int cell) {
  return RowKey(row, "cell-" + std::to_string(cell));
}
// Both ends are included: KovDftGDTMaxRows is the highest row number, not a count. Row 0 passes
// here, so the value and reference methods refuse it themselves.
bool RowInRange(int row) {
  return row >= 0 && row <= KovDftGDTMaxRows;
}
bool CellInRange(int cell) {
  return cell >= 0 && cell <= KovDftGDTMaxCells;
}
// An empty text is kept as the absence of the property, so clearing a text and never having set it
// leave the same state.
void SetOrRemove(ModelObject& object, const std::string& key, const KovUnicodeString& text) {
  if (text.GetLengthInChar() == 0)
    object.RemoveProperty(key);
  else
    object.SetProperty(key, Utf8Of(text));
}

// An adjacent indicator of a row, its kind and texts its properties.
class Indicator : public ModelObject, public Host<KovIAnnAdjacentIndicator> {
  KOV_DECLARE_CLASS(Indicator)
 public:
  // The kind is fixed here, as the interface has no setter for it. The row is not known yet;
  // Host_AddAdjacentIndicator writes it.
  explicit Indicator(int kind) : ModelObject("indicator", "") {
    SetProperty(keys::IndicatorKind, static_cast<long long>(kind));
  }
  HRESULT Host_GetKind(int& kind) override {
    kind = static_cast<int>(Integer(keys::IndicatorKind));
    return S_OK;
  }
  HRESULT Host_GetFirstText(KovUnicodeString& text) override {
    text = KovUnicodeString(Text(keys::FirstText));
    return S_OK;
  }
  HRESULT Host_SetFirstText(const KovUnicodeString& text) override {
    SetOrRemove(*this, keys::FirstText, text);
    return S_OK;
  }
  HRESULT Host_GetSecondText(KovUnicodeString& text) override {
    text = KovUnicodeString(Text(keys::SecondText));
    return S_OK;
  }
  HRESULT Host_SetSecondText(const KovUnicodeString& text) override {
    SetOrRemove(*this, keys::SecondText, text);
    return S_OK;
  }
};

// The text is given once, at construction. To change it, a new indication is made and put in place
// of the old one with Host_SetInlineIndication.
class InlineIndication : public ModelObject, public Host<KovIAnnInlineIndication> {
  KOV_DECLARE_CLASS(InlineIndication)
 public:
  explicit InlineIndication(const KovUnicodeString& text) : ModelObject("inline-indication", "") {
    SetOrRemove(*this, keys::Text, text);
  }
  HRESULT Host_GetText(KovUnicodeString& text) override {
    text = KovUnicodeString(Text(keys::Text));
    return S_OK;
  }
};

// Answers the interface on the annotation itself and adds no behaviour; the frame's data is
// reached through DraftingGDTFacet on the 2D representation.
class NonSemanticGDTFacet : public Host<KovITPSNonSemanticGDT> {
  KOV_DECLARE_CLASS(NonSemanticGDTFacet)
};
KOV_IMPLEMENT_FACET(NonSemanticGDTFacet)

// The frame of a 2D tolerance: one row until more are written.
class DraftingGDTFacet : public Host<KovIDrwGDT>,
                         public Host<KovIDftGDT>,
                         public Host<KovIAnnIndicatorSet> {
  KOV_DECLARE_CLASS(DraftingGDTFacet)
 public:
  // The count is also the highest row number in use, and row 0 is not part of it: an untouched
  // tolerance answers 1, yet rows 0 and 1 can both be read.
  HRESULT Host_GetRowCount(int& count) override {
    count = Rows();
    return S_OK;
  }
  HRESULT Host_GetRowType(int row, int& type) override {
    if (!Existing(row)) return E_INVALIDARG;
    type = static_cast<int>(Owner().Integer(RowKey(row, "type")));
    return S_OK;
  }
  HRESULT Host_SetRowType(int row, int type) override {
    if (!Grow(row)) return E_INVALIDARG;
    Owner().SetProperty(RowKey(row, "type"), static_cast<long long>(type));
    return S_OK;
  }
  HRESULT Host_GetReferenceCount(int row, int& count) override {
    if (!Existing(row)) return E_INVALIDARG;
    count = References(row);
    return S_OK;
  }
  HRESULT Host_GetText(int row, int cell, KovUnicodeString& text) override {
    if (!Existing(row) || !CellInRange(cell)) return E_INVALIDARG;
    text = KovUnicodeString(Owner().Text(CellKey(row, cell)));
    return S_OK;
  }
  HRESULT Host_SetText(int row, int cell, const KovUnicodeString& text) override {
    // The cell is tested before Grow, so a refused cell does not lengthen the frame.
    if (!CellInRange(cell) || !Grow(row)) return E_INVALIDARG;
    // Above row 0 a cell number is also a reference index. Writing cell 3 of a row with one
    // reference raises its count to 3, and reference 2 then exists without a text.
    if (row > 0 && cell > References(row))
      Owner().SetProperty(RowKey(row, "references"), static_cast<long long>(cell));
    // Emptying a cell does not lower the reference count; only Host_RemoveReference does.
    SetOrRemove(Owner(), CellKey(row, cell), text);
    return S_OK;
  }
  HRESULT Host_GetToleranceValue(int row, int& first, KovUnicodeString& text,
                                 int& second) override {
    if (!Existing(row) || row == 0) return E_INVALIDARG;
    first = static_cast<int>(Owner().Integer(RowKey(row, "value-int-1")));
    second = static_cast<int>(Owner().Integer(RowKey(row, "value-int-2")));
    // The same cell that Host_GetText(row, 0) reads, so a change made through either call shows in
    // both.
    text = KovUnicodeString(Owner().Text(CellKey(row, 0)));
    return S_OK;
  }
  HRESULT Host_SetToleranceValue(int row, int first, const KovUnicodeString& text,
                                 int second) override {
    // Row 0 has to be refused before Grow, which would accept it.
    if (row == 0 || !Grow(row)) return E_INVALIDARG;
    SetInteger(RowKey(row, "value-int-1"), first);
    SetInteger(RowKey(row, "value-int-2"), second);
    SetOrRemove(Owner(), CellKey(row, 0), text);
    return S_OK;
  }
  HRESULT Host_GetReference(int row, int index, KovUnicodeString& text, int& value) override {
    // References are numbered from 1, as cell 0 belongs to the tolerance value.
    if (!Existing(row) || row == 0 || index < 1 || index > References(row)) return E_INVALIDARG;
    text = KovUnicodeString(Owner().Text(CellKey(row, index)));
    value = static_cast<int>(Owner().Integer(RowKey(row, "reference-" + std::to_string(index))));
    return S_OK;
  }
  // The references after it move down one place.
  HRESULT Host_RemoveReference(int row, int index) override {
    // An index that passes proves there is at least one reference, so the last place cleared below
    // is a real one.
    if (!Existing(row) || row == 0 || index < 1 || index > References(row)) return E_INVALIDARG;
    const int count = References(row);
    // Going upwards reads each place before it is overwritten. With references A, B, C and index
    // 1, B moves to place 1 and C to place 2; place 3 is then removed and the count becomes 2. For
    // the last reference the loop does not run.
    for (int j = index; j < count; ++j) {
      Copy(CellKey(row, j + 1), CellKey(row, j));
      Copy(ReferenceInt(row, j + 1), ReferenceInt(row, j));
    }
    Owner().RemoveProperty(CellKey(row, count));
    Owner().RemoveProperty(ReferenceInt(row, count));
    SetInteger(RowKey(row, "references"), count - 1);
    return S_OK;
  }
  HRESULT Host_AddReference(int row, const KovUnicodeString& text, int value) override {
    if (row == 0 || !Grow(row)) return E_INVALIDARG;
    // The new reference goes after the last: a row with two references gets its third in cell 3.
    const int index = References(row) + 1;
    if (!CellInRange(index)) return E_INVALIDARG;
    SetInteger(RowKey(row, "references"), index);
    SetOrRemove(Owner(), CellKey(row, index), text);
    SetInteger(ReferenceInt(row, index), value);
    return S_OK;
  }

  HRESULT Host_GetAdjacentIndicatorCount(int row, int& count) override {
    // The row is not checked: one that does not exist simply has no indicators and answers 0 with
    // S_OK.
    count = static_cast<int>(IndicatorsOf(row).size());
    return S_OK;
  }
  HRESULT Host_GetAdjacentIndicator(int row, int index,
                                    KovIAnnAdjacentIndicator** indicator) override {
    if (!indicator) return E_INVALIDARG;
    *indicator = nullptr;
    std::vector<Indicator*> found = IndicatorsOf(row);
    // The index is a place, from 1, among this row's indicators alone, not among all children of
    // the tolerance.
    if (index < 1 || index > static_cast<int>(found.size())) return E_INVALIDARG;
    *indicator = found[index - 1];
    // The tolerance keeps its indicator; the caller gets a reference of its own to release.
    found[index - 1]->AddRef();
    return S_OK;
  }
  HRESULT Host_RemoveAdjacentIndicator(int row, int index) override {
    // The list is gathered anew on each call, so after a removal the later indicators of the row
    // answer to an index one lower.
    std::vector<Indicator*> found = IndicatorsOf(row);
    if (index < 1 || index > static_cast<int>(found.size())) return E_INVALIDARG;
    Owner().RemoveChild(found[index - 1]);
    return S_OK;
  }
  // The stand-in keeps a row's indicators in the order they were added.
  HRESULT Host_AddAdjacentIndicator(int row, int, KovIAnnAdjacentIndicator* indicator) override {
    auto* added = dynamic_cast<Indicator*>(AsObject(indicator));
    // An indicator that already has an owner is refused, so it cannot sit in two rows or two
    // tolerances. Unlike the text calls, this one does not lengthen the frame: the row must exist.
    if (!added || added->Owner() || !Existing(row)) return E_INVALIDARG;
    // This number is what IndicatorsOf matches; without it the child would not be found under its
    // row.
    added->SetProperty(keys::IndicatorRow, static_cast<long long>(row));
    Owner().AddChild(added);
    return S_OK;
  }
  HRESULT Host_GetInlineIndication(int row, KovIAnnInlineIndication** indication) override {
    if (!indication) return E_INVALIDARG;
    *indication = nullptr;
    InlineIndication* found = InlineOf(row);
    // A row without an inline indication is a failure here, whereas a row without adjacent
    // indicators just counts 0.
    if (!found) return E_FAIL;
    *indication = found;
    found->AddRef();
    return S_OK;
  }
  HRESULT Host_RemoveInlineIndication(int row) override {
    InlineIndication* found = InlineOf(row);
    if (!found) return E_FAIL;
    Owner().RemoveChild(found);
    return S_OK;
  }
  HRESULT Host_SetInlineIndication(int row, KovIAnnInlineIndication* indication) override {
    auto* set = dynamic_cast<InlineIndication*>(AsObject(indication));
    // All checks come before the old indication is removed, so a refused call leaves the row as it
    // was.
    if (!set || set->Owner() || !Existing(row)) return E_INVALIDARG;
    // A row has at most one inline indication. Were the old one left in, InlineOf would go on
    // finding it first.
    if (InlineIndication* old = InlineOf(row)) Owner().RemoveChild(old);
    set->SetProperty(keys::IndicatorRow, static_cast<long long>(row));
    Owner().AddChild(set);
    return S_OK;
  }

 private:
  ModelObject& Owner() { return FacetOwner(*this); }
  // The default of 1 gives a new tolerance its first row without anything being stored.
  int Rows() { return static_cast<int>(Owner().Integer(keys::GDTRows, 1)); }
  int References(int row) { return static_cast<int>(Owner().Integer(RowKey(row, "references"))); }
  bool Existing(int row) { return RowInRange(row) && row <= Rows(); }
  // Only raises the row count, and never lowers it. Writing row 4 of a one-row frame makes rows 2
  // and 3 exist too, with no properties of their own.
  bool Grow(int row) {
    if (!RowInRange(row)) return false;
    if (row > Rows()) SetInteger(keys::GDTRows, row);
    return true;
  }
  static std::string ReferenceInt(int row, int index) {
    return RowKey(row, "reference-" + std::to_string(index) + "-int");
  }
  void SetInteger(const std::string& key, long long value) {
    // A zero is kept as no property, which holds as long as Integer() reads a missing key as zero.
    // The row count is the exception: missing, it would read back as 1.
    if (value == 0 && key != keys::GDTRows)
      Owner().RemoveProperty(key);
    else
      Owner().SetProperty(key, value);
  }
  void Copy(const std::string& from, const std::string& to) {
    // When the source is missing the target is removed as well; otherwise a reference without a
    // text would take over the text of the one it replaces.
    if (const PropertyValue* value = Owner().GetProperty(from))
      Owner().SetProperty(to, *value);
    else
      Owner().RemoveProperty(to);
  }
  // The pointers are borrowed from the owner's children, with no reference added; a caller that
  // hands one out must add it.
  std::vector<Indicator*> IndicatorsOf(int row) {
    std::vector<Indicator*> found;
    for (ModelObject* child : Owner().Children())
      if (auto* indicator = dynamic_cast<Indicator*>(child);
          indicator && indicator->Integer(keys::IndicatorRow) == row)
        found.push_back(indicator);
    return found;
  }
  InlineIndication* InlineOf(int row) {
    for (ModelObject* child : Owner().Children())
      if (auto* indication = dynamic_cast<InlineIndication*>(child);
          indication && indication->Integer(keys::IndicatorRow) == row)
        return indication;
    return nullptr;
  }
};
KOV_IMPLEMENT_FACET(DraftingGDTFacet)

constinit const KindInterface kTolerance[] = {
    {&IID_KovITPSNonSemanticGDT, &FacetAs<NonSemanticGDTFacet, KovITPSNonSemanticGDT>}};
// One facet class answers all three interfaces, so rows written through one are read through the
// others.
constinit const KindInterface kDraftingTolerance[] = {
    {&IID_KovIDrwGDT, &FacetAs<DraftingGDTFacet, KovIDrwGDT>},
    {&IID_KovIDftGDT, &FacetAs<DraftingGDTFacet, KovIDftGDT>},
    {&IID_KovIAnnIndicatorSet, &FacetAs<DraftingGDTFacet, KovIAnnIndicatorSet>},
};

// clang-format off
constinit const AnnotationKind kToleranceKinds[] = {
    // kind  set names                 late type               2D named  annotation  2D                  identifier
    {"gdt", "Geometrical Tolerance", "KovTPSNonSemanticGDT", "GDT",    kTolerance, kDraftingTolerance, &IID_KovITPSNonSemanticGDT},
};
// clang-format on

}  // namespace

KOV_IMPLEMENT_CLASS(Indicator, ModelObject)
KOV_IMPLEMENT_CLASS(InlineIndication, ModelObject)

extern constinit const KindFamily ToleranceFamily{"tolerance", kToleranceKinds};

// Indicator is local to this source, so other sources can make one only through this function and
// hold it by its interface.
KovIAnnAdjacentIndicator* NewAdjacentIndicator(int kind) {
  return new Indicator(kind);
}

}  // namespace kovhost

namespace {
// The new indicator belongs to no tolerance until Host_AddAdjacentIndicator takes it.
HRESULT MakeIndicator(int kind, KovIAnnAdjacentIndicator** indicator) {
  if (!indicator) return E_INVALIDARG;
  *indicator = kovhost::NewAdjacentIndicator(kind);
  return *indicator ? S_OK : E_OUTOFMEMORY;
}
}  // namespace

HRESULT KovAnnIndicatorFactory::Host_CreateIntersectionPlaneIndicator(
    KovIAnnAdjacentIndicator** indicator) {
  // The four makers differ only in this number, which Host_GetKind later gives back: 1, 2, 4 or 8.
  return MakeIndicator(1, indicator);
}
HRESULT KovAnnIndicatorFactory::Host_CreateOrientationPlaneIndicator(
    KovIAnnAdjacentIndicator** indicator) {
  return MakeIndicator(2, indicator);
}
HRESULT KovAnnIndicatorFactory::Host_CreateIndicationPlaneIndicator(
    KovIAnnAdjacentIndicator** indicator) {
  return MakeIndicator(4, indicator);
}
HRESULT KovAnnIndicatorFactory::Host_CreateDirectionFeatureIndicator(
    KovIAnnAdjacentIndicator** indicator) {
  return MakeIndicator(8, indicator);
}
HRESULT KovAnnIndicatorFactory::Host_CreateInlineIndication(const KovUnicodeString& text,
                                                            KovIAnnInlineIndication** indication) {
  if (!indication) return E_INVALIDARG;
  *indication = new kovhost::InlineIndication(text);
  return *indication ? S_OK : E_OUTOFMEMORY;
}
