// The dimension family. The host makes no dimension annotations of its own (fixtures and tests
// build them): the kind adds nothing to the annotation core, and its 2D representation is a 2D
// dimension, with its dimension line and extension lines (KovAnnotation.h keeps their points),
// which offers the direction of its dimension line (or its "orientation-angle") as orientation.
// Its tolerancing type is the annotation's "dim-type" property (0 when absent).
#include <algorithm>
#include <cmath>
#include <functional>

#include "KovAnnotation.h"
#include "KovAnnotationKinds.h"
#include "KovAnnotationSet.h"
#include "KovDimensionMeasure.h"
#include "KovGeometry.h"
#include "KovIDftElementInView.h"
#include "KovIDrwDimDimension.h"
#include "KovIDrwDimValue.h"
#include "KovIDrwOrientable.h"
#include "KovILineicGraphicProperties.h"
#include "KovIModelEvents.h"
#include "KovITPSDimensionSemantics.h"
#include "KovITPSExpertValuateFromAnnot.h"
#include "KovInstantiateComponent.h"
#include "KovListValKovUnicodeString.h"
#include "KovMathConstants.h"
#include "KovModelKeys.h"
#include "KovTTRS.h"
#include "KovView.h"

namespace kovhost {

namespace {

// The lines of a dimension, read from its 2D representation when asked for.
class DimensionLine : public virtual KovBaseUnknown, public Host<KovIDrwDimDimLine> {
  KOV_DECLARE_CLASS(DimensionLine)
 public:
  explicit DimensionLine(DraftingAnnotation* dimension) : _dimension(dimension) {}
  // The points are fetched on each call, so a line handed out earlier follows a later
  // Host_SetDimLinePoints, and answers E_FAIL once the representation has no dimension line.
  HRESULT Host_GetLinePoints(KovMathPoint2D& first, KovMathPoint2D& second,
                             KovMathPoint2D& value) override {
    return _dimension->GetDimensionLine(first, second, value) ? S_OK : E_FAIL;
  }

 private:
  KovVar<DraftingAnnotation> _dimension;
};
KOV_IMPLEMENT_CLASS(DimensionLine, KovBaseUnknown)

class LinearDimensionLine : public DimensionLine, public Host<KovIDrwDimDimensionLineLinear> {
  // Nothing is overridden here: the points come from DimensionLine, and the added interface is
  // what lets a client tell a linear dimension line from another. Host_GetDimLine chooses between
  // the two classes.
  KOV_DECLARE_CLASS(LinearDimensionLine)
 public:
  using DimensionLine::DimensionLine;
};
KOV_IMPLEMENT_CLASS(LinearDimensionLine, DimensionLine)

class ExtensionLines : public virtual KovBaseUnknown, public Host<KovIDrwDimExtensionLines> {
  KOV_DECLARE_CLASS(ExtensionLines)
 public:
  explicit ExtensionLines(DraftingAnnotation* dimension) : _dimension(dimension) {}
  // As with DimensionLine, nothing is cached: the origins are those the representation has at the
  // time of the call.
  HRESULT Host_GetExtLinePoints(KovMathPoint2D& first, KovMathPoint2D& second) override {
    return _dimension->GetExtensionOrigins(first, second) ? S_OK : E_FAIL;
  }

 private:
  KovVar<DraftingAnnotation> _dimension;
};
KOV_IMPLEMENT_CLASS(ExtensionLines, KovBaseUnknown)

// A dimension's value, its text and the text's component: views of its 2D representation, whose
// "text-before" and "text-after" the component reads and writes.
class DimensionTextComponent : public virtual KovBaseUnknown, public Host<KovIDrwDimTextComponent> {
  KOV_DECLARE_CLASS(DimensionTextComponent)
 public:
  explicit DimensionTextComponent(DraftingAnnotation* dimension) : _dimension(dimension) {}
  // This answers S_OK without testing that the properties exist, unlike Host_GetInsertedText,
  // which fails for a text the dimension does not carry.
  HRESULT Host_GetTexts(KovUnicodeString& before, KovUnicodeString& after) override {
    before = KovUnicodeString(_dimension->Text(keys::TextBefore).c_str());
    after = KovUnicodeString(_dimension->Text(keys::TextAfter).c_str());
    return S_OK;
  }
  // Both texts are replaced together. To change only one, a caller must read the pair with
  // Host_GetTexts first and pass the other one back, since an empty string removes its property.
  HRESULT Host_SetTexts(const KovUnicodeString& before, const KovUnicodeString& after) override {
    Write(keys::TextBefore, before);
    Write(keys::TextAfter, after);
    return S_OK;
  }

 private:
  // An empty text is kept as an absent property, not as an empty string. Host_GetInsertedText
  // relies on this: it tests Has, so a cleared text makes it fail instead of answering an empty
  // one.
  void Write(const char* key, const KovUnicodeString& text) {
    const std::string value = text.ConvertToChar();
    if (!value.empty())
      _dimension->SetProperty(key, value);
    else if (_dimension->Has(key))
      _dimension->RemoveProperty(key);
  }
  KovVar<DraftingAnnotation> _dimension;
};
KOV_IMPLEMENT_CLASS(DimensionTextComponent, KovBaseUnknown)

class DimensionValueText : public virtual KovBaseUnknown, public Host<KovIDrwDimValueText> {
  KOV_DECLARE_CLASS(DimensionValueText)
 public:
  explicit DimensionValueText(DraftingAnnotation* dimension) : _dimension(dimension) {}
  // Each call makes a new component on the same representation. Two clients holding different
  // components therefore still read and write the same pair of texts.
  HRESULT Host_GetTextComponent(KovIDrwDimTextComponent** component) override {
    if (!component) return E_INVALIDARG;
    *component = new DimensionTextComponent(_dimension.Get());
    return *component ? S_OK : E_OUTOFMEMORY;
  }

 private:
  KovVar<DraftingAnnotation> _dimension;
};
KOV_IMPLEMENT_CLASS(DimensionValueText, KovBaseUnknown)

class DimensionValue : public virtual KovBaseUnknown, public Host<KovIDrwDimValue> {
  KOV_DECLARE_CLASS(DimensionValue)
 public:
  explicit DimensionValue(DraftingAnnotation* dimension) : _dimension(dimension) {}
  // The second link of the chain that starts at Host_GetValue: value, then value text, then text
  // component. Each link passes on only the representation, so none of them has a state to keep in
  // step.
  HRESULT Host_GetValueText(KovIDrwDimValueText** text) override {
    if (!text) return E_INVALIDARG;
    *text = new DimensionValueText(_dimension.Get());
    return *text ? S_OK : E_OUTOFMEMORY;
  }

 private:
  KovVar<DraftingAnnotation> _dimension;
};
KOV_IMPLEMENT_CLASS(DimensionValue, KovBaseUnknown)

class DimensionFacet : public Host<KovIDrwDimDimension>, public Host<KovIDrwOrientable> {
  KOV_DECLARE_CLASS(DimensionFacet)
 public:
  // This type is read from the 2D representation itself, while Host_GetDimType reads another
  // property from the annotation that owns it. The two must not be mixed up: HasLeader depends on
  // this one.
  HRESULT Host_GetDimensionType(int& type) override {
    type = static_cast<int>(Owner().Integer(keys::DimensionType));
    return S_OK;
  }
  int Host_GetDimType() override {
    // The type is the annotation's, whose 2D representation this is.
    ModelObject* annotation = Owner().ModelObject::Owner();
    // ModelObject::Owner() is the representation's parent in the model, not this facet's private
    // Owner(). A representation without a parent falls back to its own property.
    return static_cast<int>((annotation ? *annotation : Owner()).Integer(keys::DimType));
  }
  HRESULT Host_GetDimLine(KovIDrwDimDimLine** line) override {
    if (!line) return E_INVALIDARG;
    *line = nullptr;
    // The three points only serve to ask whether there is a dimension line. They are dropped, as
    // the object made below reads them again for itself.
    KovMathPoint2D a, b, c;
    if (!Owner().GetDimensionLine(a, b, c)) return E_FAIL;
    // The presence of the property decides, not its value: even a NotLinear set to false gives the
    // plain DimensionLine.
    DimensionLine* made = Owner().Has(keys::NotLinear) ? new DimensionLine(&Owner())
                                                       : new LinearDimensionLine(&Owner());
    if (!made) return E_OUTOFMEMORY;
    *line = made;
    return S_OK;
  }
  HRESULT Host_SetDimLinePoints(const KovMathPoint2D& first, const KovMathPoint2D& second,
                                const KovMathPoint2D& value) override {
    KovMathPoint2D a, b, c, e1, e2;
    // Only existing lines can be moved: a dimension lacking its dimension line or its extension
    // origins is refused before anything is written.
    if (!Owner().GetDimensionLine(a, b, c) || !Owner().GetExtensionOrigins(e1, e2)) return E_FAIL;
    // SetDimensionLines takes all five points at once, so the extension origins just read are
    // passed back to leave them as they were.
    Owner().SetDimensionLines(first, second, value, e1, e2);
    return S_OK;
  }
  HRESULT Host_GetOverRun(int number, double& length) override {
    KovMathPoint2D a, b;
    // Number 0 is the first extension line and 1 the second. Overruns belong to extension lines,
    // so a dimension without them fails even if the property is there.
    if ((number != 0 && number != 1) || !Owner().GetExtensionOrigins(a, b)) return E_FAIL;
    length = Owner().Double(number == 0 ? keys::OverRun1 : keys::OverRun2);
    return S_OK;
  }
  HRESULT Host_SetOverRun(int number, double length) override {
    KovMathPoint2D a, b;
    if ((number != 0 && number != 1) || !Owner().GetExtensionOrigins(a, b)) return E_FAIL;
    // A negative length is stored as 0: -2.5 becomes 0.0, while 2.5 is kept.
    Owner().SetProperty(number == 0 ? keys::OverRun1 : keys::OverRun2, std::max(0.0, length));
    return S_OK;
  }
  HRESULT Host_GetExtLines(KovIDrwDimExtensionLines** lines) override {
    if (!lines) return E_INVALIDARG;
    *lines = nullptr;
    KovMathPoint2D a, b;
    if (!Owner().GetExtensionOrigins(a, b)) return E_FAIL;
    *lines = new ExtensionLines(&Owner());
    return *lines ? S_OK : E_OUTOFMEMORY;
  }
  // Part 0 is the representation's own position and exists only for a dimension with a leader.
  // Parts 1 and 2 are pairs of properties, and other numbers fail.
  HRESULT Host_GetPartPoint(int part, KovMathPoint2D& point) override {
    if (part == 0) {
      if (!HasLeader()) return E_FAIL;
      point = KovMathPoint2D(Owner().Double(keys::X), Owner().Double(keys::Y));
      return S_OK;
    }
    const char* const* keys = PartKeys(part);
    // Only the x property is tested. The y is taken to come with it, so code that writes a part
    // point must set both, as Host_SetPartPoint does.
    if (!keys || !Owner().Has(keys[0])) return E_FAIL;
    point = KovMathPoint2D(Owner().Double(keys[0]), Owner().Double(keys[1]));
    return S_OK;
  }
  HRESULT Host_SetPartPoint(int part, const KovMathPoint2D& point) override {
    KovMathPoint2D was;
    // Reading the point first applies the same conditions as Host_GetPartPoint: a part can be
    // moved but not created here. It also ensures that PartKeys below cannot answer null.
    if (FAILED(Host_GetPartPoint(part, was))) return E_FAIL;
    // The leader's point goes through Host_SetPosition rather than straight into the X and Y
    // properties, and the result of that call is the answer.
    if (part == 0) return Owner().Host_SetPosition(point.GetX(), point.GetY());
    const char* const* keys = PartKeys(part);
    Owner().SetProperty(keys[0], point.GetX());
    Owner().SetProperty(keys[1], point.GetY());
    return S_OK;
  }
  HRESULT Host_GetSymbolCount(int& count) override {
    // A negative stored count is answered as 0, so a caller can use the count as a loop bound.
    count = static_cast<int>(std::max(0LL, Owner().Integer(keys::DimSymbols)));
    return S_OK;
  }
  HRESULT Host_GetInsertedText(int which, KovUnicodeString& text) override {
    // Which is 0 for the text before the value and 1 for the text after it. Any other number
    // leaves the key null and fails below.
    const char* key = which == 0 ? keys::TextBefore : which == 1 ? keys::TextAfter : nullptr;
    if (!key || !Owner().Has(key)) return E_FAIL;
    text = KovUnicodeString(Owner().Text(key).c_str());
    return S_OK;
  }
  HRESULT Host_GetValue(KovIDrwDimValue** value) override {
    if (!value) return E_INVALIDARG;
    *value = new DimensionValue(&Owner());
    return *value ? S_OK : E_OUTOFMEMORY;
  }
  HRESULT Host_GetExtLineForm(int number, int& form) override {
    KovMathPoint2D a, b;
    if ((number != 0 && number != 1) || !Owner().GetExtensionOrigins(a, b)) return E_FAIL;
    // Both extension lines share one form: the number is checked but does not choose a property.
    // The form is 1 when the representation does not state one.
    form = static_cast<int>(Owner().Integer(keys::ExtensionForm, 1));
    return S_OK;
  }
  HRESULT Host_GetBlanking(int number, double& length) override {
    KovMathPoint2D a, b;
    // Blanking follows the rule of the overrun: number 0 or 1, and only on a dimension that has
    // extension lines.
    if ((number != 0 && number != 1) || !Owner().GetExtensionOrigins(a, b)) return E_FAIL;
    length = Owner().Double(number == 0 ? keys::Blanking1 : keys::Blanking2);
    return S_OK;
  }
  HRESULT Host_SetBlanking(int number, double length) override {
    KovMathPoint2D a, b;
    if ((number != 0 && number != 1) || !Owner().GetExtensionOrigins(a, b)) return E_FAIL;
    // As for the overrun, a negative length is clamped to 0 before it is stored.
    Owner().SetProperty(number == 0 ? keys::Blanking1 : keys::Blanking2, std::max(0.0, length));
    return S_OK;
  }
  HRESULT Host_GetAmbiguity(int& ambiguous) override {
    ambiguous = Owner().Bool(keys::Ambiguous) ? 1 : 0;
    return S_OK;
  }
  HRESULT Host_InvertDimLineSymbols() override {
    KovMathPoint2D a, b, c;
    if (!Owner().GetDimensionLine(a, b, c)) return E_FAIL;
    // The flag is toggled, not set, so a second call restores the first state. A caller wanting a
    // given side must know the current one.
    Owner().SetProperty(keys::SymbolsInverted, !Owner().Bool(keys::SymbolsInverted));
    return S_OK;
  }
  // One orientation at the point: the "orientation-angle" when given, else the dimension line's.
  HRESULT Host_GetOrientations(const KovMathPoint2D& point, double, int,
                               KovListOfKovMathPoint2D& points,
                               KovListOfKovMathVector2D& directions) override {
    // The horizontal direction is the fallback. It is answered when there is no angle and the
    // dimension line is missing or has two equal ends.
    KovMathVector2D direction(1.0, 0.0);
    KovMathPoint2D a, b, c;
    if (Owner().Has(keys::OrientationAngle)) {
      // The property is in degrees, while cos and sin take radians: 90 gives the direction (0, 1),
      // up to rounding.
      const double radians = Owner().Double(keys::OrientationAngle) * KovDegreeToRadian;
      direction = KovMathVector2D(std::cos(radians), std::sin(radians));
    } else if (Owner().GetDimensionLine(a, b, c) && (b - a).SquareNorm() > 0.0) {
      // A line from (0, 0) to (3, 4) gives (0.6, 0.8). The length test above keeps Normalize away
      // from a null vector, which has no direction.
      direction = b - a;
      direction.Normalize();
    }
    // Both lists are appended to without being cleared, one entry each, so points and directions
    // stay paired by index if they came in with equal sizes. The new objects are not kept here.
    points.push_back(new KovMathPoint2D(point));
    directions.push_back(new KovMathVector2D(direction));
    return S_OK;
  }

 private:
  // The cast on a reference throws if the facet sits on anything but a DraftingAnnotation.
  // AsDimension tests the type beforehand, and Dimension3DFacet passes only the result of
  // Drafting(), so a new way to obtain this facet must do likewise.
  DraftingAnnotation& Owner() { return dynamic_cast<DraftingAnnotation&>(FacetOwner(*this)); }
  // A diameter or a radius carries its value on a leader.
  bool HasLeader() {
    const long long type = Owner().Integer(keys::DimensionType);
    // Both ends are included: types 5, 6, 7 and 8 have a leader, 4 and 9 do not.
    return type >= 5 && type <= 8;
  }
  // Answers an x key followed by a y key, or null for another part. Part 0 is not in the table, so
  // callers deal with it before they come here.
  static const char* const* PartKeys(int part) {
    static const char* const kPart2D[] = {keys::Part2DX, keys::Part2DY};
    static const char* const kForeshortened[] = {keys::ForeshortenedX, keys::ForeshortenedY};
    return part == 1 ? kPart2D : part == 2 ? kForeshortened : nullptr;
  }
};
KOV_IMPLEMENT_FACET(DimensionFacet)

// A 3D dimension is manipulated as its 2D representation is: its dimension operations are those
// of its 2D dimension, and fail without one.
class Dimension3DFacet : public Host<KovIDrwDimDimension> {
  KOV_DECLARE_CLASS(Dimension3DFacet)
 public:
  HRESULT Host_GetDimensionType(int& type) override {
    return Call([&](KovIDrwDimDimension& d) { return d.GetDimensionType(type); });
  }
  HRESULT Host_SetPositionPoint(const KovMathPoint2D& point, int mode) override {
    return Call([&](KovIDrwDimDimension& d) { return d.SetPositionPoint(point, mode); });
  }
  HRESULT Host_GetDimLine(KovIDrwDimDimLine** line) override {
    // The pointer is cleared here because Call can fail before the 2D dimension is reached, and
    // the caller would then be left with an unset pointer.
    if (line) *line = nullptr;
    return Call([&](KovIDrwDimDimension& d) { return d.GetDimLine(line); });
  }
  HRESULT Host_GetExtLines(KovIDrwDimExtensionLines** lines) override {
    if (lines) *lines = nullptr;
    return Call([&](KovIDrwDimDimension& d) { return d.GetExtLines(lines); });
  }
  // This does not go through Call: the property lies on the annotation itself, the same place
  // where DimensionFacet looks for it through the representation's owner.
  int Host_GetDimType() override { return static_cast<int>(Owner().Integer(keys::DimType)); }
  HRESULT Host_SetDimLinePoints(const KovMathPoint2D& first, const KovMathPoint2D& second,
                                const KovMathPoint2D& value) override {
    return Call([&](KovIDrwDimDimension& d) { return d.SetDimLinePoints(first, second, value); });
  }
  HRESULT Host_GetOverRun(int number, double& length) override {
    return Call([&](KovIDrwDimDimension& d) { return d.GetOverRun(number, length); });
  }
  HRESULT Host_SetOverRun(int number, double length) override {
    return Call([&](KovIDrwDimDimension& d) { return d.SetOverRun(number, length); });
  }
  HRESULT Host_GetPartPoint(int part, KovMathPoint2D& point) override {
    return Call([&](KovIDrwDimDimension& d) { return d.GetPartPoint(part, point); });
  }
  HRESULT Host_SetPartPoint(int part, const KovMathPoint2D& point) override {
    return Call([&](KovIDrwDimDimension& d) { return d.SetPartPoint(part, point); });
  }
  HRESULT Host_GetSymbolCount(int& count) override {
    // The count is set before the call so that it reads 0 when there is no representation to ask.
    count = 0;
    return Call([&](KovIDrwDimDimension& d) { return d.GetSymbolCount(count); });
  }
  HRESULT Host_GetInsertedText(int which, KovUnicodeString& text) override {
    return Call([&](KovIDrwDimDimension& d) { return d.GetInsertedText(which, text); });
  }
  HRESULT Host_GetValue(KovIDrwDimValue** value) override {
    if (value) *value = nullptr;
    return Call([&](KovIDrwDimDimension& d) { return d.GetValue(value); });
  }
  HRESULT Host_GetExtLineForm(int number, int& form) override {
    return Call([&](KovIDrwDimDimension& d) { return d.GetExtLineForm(number, form); });
  }
  HRESULT Host_GetBlanking(int number, double& length) override {
    return Call([&](KovIDrwDimDimension& d) { return d.GetBlanking(number, length); });
  }
  HRESULT Host_SetBlanking(int number, double length) override {
    return Call([&](KovIDrwDimDimension& d) { return d.SetBlanking(number, length); });
  }
  HRESULT Host_GetAmbiguity(int& ambiguous) override {
    ambiguous = 0;
    return Call([&](KovIDrwDimDimension& d) { return d.GetAmbiguity(ambiguous); });
  }
  HRESULT Host_InvertDimLineSymbols() override {
    return Call([&](KovIDrwDimDimension& d) { return d.InvertDimLineSymbols(); });
  }

 private:
  Annotation& Owner() { return dynamic_cast<Annotation&>(FacetOwner(*this)); }
  template <class F>
  HRESULT Call(F f) {
    CallScope hostOnly;
    // The representation is looked up on every call and never stored, so a facet obtained earlier
    // works on whatever representation the annotation has now.
    DraftingAnnotation* drafting = Owner().Drafting();
    if (!drafting) return E_FAIL;
    KovIDrwDimDimension_var flat;
    flat.Attach(
        static_cast<KovIDrwDimDimension*>(FacetAs<DimensionFacet, KovIDrwDimDimension>(*drafting)));
    // The lambda's own result is returned unchanged, so a failure of the 2D dimension reaches the
    // caller as it is. E_FAIL is also the answer when no 2D facet could be had.
    return flat ? f(*flat) : E_FAIL;
  }
};
KOV_IMPLEMENT_FACET(Dimension3DFacet)

void* AsDimension3D(ModelObject& object) {
  // The representation is asked for when the interface is, so a dimension without one offers no
  // KovIDrwDimDimension, instead of one whose calls mostly fail.
  auto* annotation = dynamic_cast<Annotation*>(&object);
  // A 2D representation answers as itself (the representation's row).
  if (!annotation || dynamic_cast<DraftingAnnotation*>(&object) || !annotation->Drafting())
    return nullptr;
  return FacetAs<Dimension3DFacet, KovIDrwDimDimension>(object);
}

// A 3D dimension's drafting model object is its 2D representation.
class DimensionModelFacet : public Host<KovIDrwDimDimensionMdl> {
  KOV_DECLARE_CLASS(DimensionModelFacet)
 public:
  HRESULT Host_GetModelObject(KovBaseUnknown** object) override {
    if (!object) return E_INVALIDARG;
    *object = nullptr;
    auto* annotation = dynamic_cast<Annotation*>(&FacetOwner(*this));
    DraftingAnnotation* drafting = annotation ? annotation->Drafting() : nullptr;
    if (!drafting) return E_FAIL;
    // The caller receives a reference of its own and must release it. Without the AddRef, that
    // release would take away a reference held by someone else.
    drafting->AddRef();
    *object = drafting;
    return S_OK;
  }
};
KOV_IMPLEMENT_FACET(DimensionModelFacet)

void* AsDimensionModel(ModelObject& object) {
  // Unlike AsDimension3D, this does not ask for a representation: the interface is offered without
  // one, and Host_GetModelObject then answers E_FAIL.
  if (!dynamic_cast<Annotation*>(&object) || dynamic_cast<DraftingAnnotation*>(&object))
    return nullptr;
  return FacetAs<DimensionModelFacet, KovIDrwDimDimensionMdl>(object);
}

// An oriented dimension answers its kind; every 3D dimension refreshes after a change.
class OrientedDimensionFacet : public Host<KovITPSOrientedDimension>,
                               public Host<KovITPSAnnotationRefresh> {
  // One facet serves two interfaces with different conditions: AsOriented requires the kind
  // property, AsRefreshed does not. The refresh interface has no override here.
  KOV_DECLARE_CLASS(OrientedDimensionFacet)
 public:
  HRESULT Host_GetOrientedKind(int& kind) override {
    kind = static_cast<int>(Owner().Integer(keys::OrientedKind));
    return S_OK;
  }
  HRESULT Host_SetOrientedKind(int kind) override {
    // The property is also the mark that AsOriented looks for, so removing it would withdraw the
    // interface, while writing any kind, even 0, keeps it.
    Owner().SetProperty(keys::OrientedKind, static_cast<long long>(kind));
    return S_OK;
  }

 private:
  ModelObject& Owner() { return FacetOwner(*this); }
};
KOV_IMPLEMENT_FACET(OrientedDimensionFacet)

void* AsOriented(ModelObject& object) {
  if (!dynamic_cast<Annotation*>(&object) || dynamic_cast<DraftingAnnotation*>(&object) ||
      !object.Has(keys::OrientedKind))
    return nullptr;
  return FacetAs<OrientedDimensionFacet, KovITPSOrientedDimension>(object);
}

// The condition is looser than that of AsOriented: being a 3D annotation of this kind is enough,
// with or without an oriented kind.
void* AsRefreshed(ModelObject& object) {
  if (!dynamic_cast<Annotation*>(&object) || dynamic_cast<DraftingAnnotation*>(&object))
    return nullptr;
  return FacetAs<OrientedDimensionFacet, KovITPSAnnotationRefresh>(object);
}

// A 3D dimension's lines are drawn or hidden as a whole.
class LineicFacet : public Host<KovILineicGraphicProperties> {
  KOV_DECLARE_CLASS(LineicFacet)
 public:
  HRESULT Host_SetLineicMode(int mode) override {
    // Another mode is refused before the write, so the earlier one stays in force.
    if (mode != 0 && mode != 1) return E_INVALIDARG;
    FacetOwner(*this).SetProperty(keys::LineicMode, static_cast<long long>(mode));
    return S_OK;
  }
  HRESULT Host_GetLineicMode(int& mode) override {
    // Mode 1 is the default, and an annotation whose mode was never set answers it.
    mode = static_cast<int>(FacetOwner(*this).Integer(keys::LineicMode, 1));
    return S_OK;
  }
};
KOV_IMPLEMENT_FACET(LineicFacet)

void* AsLineic(ModelObject& object) {
  if (!dynamic_cast<Annotation*>(&object) || dynamic_cast<DraftingAnnotation*>(&object))
    return nullptr;
  return FacetAs<LineicFacet, KovILineicGraphicProperties>(object);
}

// A 3D dimension's model events are its set's: what is dispatched through it reaches the set's
// observers (E_FAIL out of a set).
class DimensionEventsFacet : public Host<KovIModelEvents> {
  KOV_DECLARE_CLASS(DimensionEventsFacet)
 public:
  HRESULT Host_Dispatch(KovNotification* notification) override {
    // A null notification is refused before the set is searched for, so E_INVALIDARG wins over
    // E_FAIL when both would apply.
    if (!notification) return E_INVALIDARG;
    AnnotationSet* set = Set();
    return set ? set->Host_Dispatch(notification) : E_FAIL;
  }
  KovNotificationDispatcher* Host_GetDispatcher() override {
    AnnotationSet* set = Set();
    // There is no result code here: null is how a caller learns that the dimension lies in no set.
    return set ? set->Host_GetDispatcher() : nullptr;
  }

 private:
  // The search starts at the owner and climbs, so the nearest enclosing set wins. It is repeated
  // on each call, which keeps the answer right when the annotation changes owner.
  AnnotationSet* Set() {
    for (ModelObject* o = FacetOwner(*this).Owner(); o; o = o->Owner())
      if (auto* set = dynamic_cast<AnnotationSet*>(o)) return set;
    return nullptr;
  }
};
KOV_IMPLEMENT_FACET(DimensionEventsFacet)

void* AsDimensionEvents(ModelObject& object) {
  if (!dynamic_cast<Annotation*>(&object) || dynamic_cast<DraftingAnnotation*>(&object))
    return nullptr;
  return FacetAs<DimensionEventsFacet, KovIModelEvents>(object);
}

// Every 3D dimension may take a general tolerance class.
class GeneralToleranceFacet : public Host<KovITPSGeneralTolerance> {
  KOV_DECLARE_CLASS(GeneralToleranceFacet)
 public:
  HRESULT Host_GetClasses(KovListValKovUnicodeString& classes) override {
    // The four names are appended to what the list already holds, so a caller that reuses a list
    // has to empty it first.
    for (const char* name : {"f", "m", "c", "v"}) classes.Append(KovUnicodeString(name));
    return S_OK;
  }
  HRESULT Host_SetClass(const KovUnicodeString& name) override {
    // Choosing a class only records its name. The tolerance stays as it was until Host_Apply is
    // called.
    FacetOwner(*this).SetProperty(keys::GeneralToleranceClass, std::string(name.ConvertToChar()));
    return S_OK;
  }
  HRESULT Host_Apply(int) override {
    ModelObject& owner = FacetOwner(*this);
    // Host_SetClass must come first: with no class recorded, there is nothing to apply and the
    // current tolerance is left alone.
    if (!owner.Has(keys::GeneralToleranceClass)) return E_FAIL;
    // The class name itself becomes the tolerance, so class "m" gives the tolerance text "m" and
    // replaces an earlier one. The expert's validity test then finds a tolerance.
    owner.SetProperty(keys::Tolerance, owner.Text(keys::GeneralToleranceClass));
    return S_OK;
  }
};
KOV_IMPLEMENT_FACET(GeneralToleranceFacet)

void* AsGeneralTolerance(ModelObject& object) {
  if (!dynamic_cast<Annotation*>(&object) || dynamic_cast<DraftingAnnotation*>(&object))
    return nullptr;
  return FacetAs<GeneralToleranceFacet, KovITPSGeneralTolerance>(object);
}

// The expert: what the dimension's TTRS measures says what the dimension is.
class DimensionExpert : public virtual KovBaseUnknown, public Host<KovITPSExpertValuateFromAnnot> {
 public:
  HRESULT Host_SetTPS(KovITPS* annotation) override {
    // The annotation is stored before it is tested, so a call with null also drops the one set
    // earlier. This call must come before either Host_Evaluate.
    _annotation = KovBaseUnknown_WR(annotation);
    return annotation ? S_OK : E_INVALIDARG;
  }
  // Gathers the geometry behind the dimension, checks that it can be measured, then derives the
  // type from the number and the form of the elements. The two properties are written only at the
  // end, so an early return changes nothing.
  HRESULT Host_Evaluate(int) override {
    auto* dimension = dynamic_cast<Annotation*>(_annotation.Get());
    if (!dimension || dimension->Kind() != "dimension") return E_FAIL;
    std::vector<ModelObject*> geometry;
    // A dimension between two picks holds a TTRS of their TTRS.
    std::function<void(TTRS*)> collect = [&](TTRS* ttrs) {
      // Geometry is gathered in component order, with inner TTRS opened where they stand. Two
      // picks, each in its own TTRS under a common one, thus give two entries.
      for (const KovVar<ModelObject>& component : ttrs->Components()) {
        if (auto* rge = dynamic_cast<RGE*>(component.Get())) geometry.push_back(rge->Geometry());
        if (auto* inner = dynamic_cast<TTRS*>(component.Get())) collect(inner);
      }
    };
    for (const KovVar<TTRS>& ttrs : dimension->TTRSItems()) collect(ttrs.Get());
    double value = 0.0;
    // The measured value is not stored; it only proves that the geometry can be measured. S_FALSE
    // passes a SUCCEEDED test, so a caller must compare with S_OK to know that the type was
    // written.
    if (!MeasureDimension(*dimension, value)) return S_FALSE;
    // Type 3 remains for anything but two elements, such as a single hole or a single edge.
    long long type = 3;
    if (geometry.size() == 2) {
      auto* a = dynamic_cast<Face*>(geometry[0]);
      auto* b = dynamic_cast<Face*>(geometry[1]);
      const bool planes = a && b && a->IsPlanar() && b->IsPlanar();
      // For unit normals the length of the cross product is the sine of their angle: 0 for equal
      // or opposite normals, 0.5 at 30 degrees. The test on planes comes first, so a null face is
      // not read.
      const bool parallel = planes && (KovMathVector(a->GetSurface().plane.GetNormal()) ^
                                       KovMathVector(b->GetSurface().plane.GetNormal()))
                                              .Norm() < 1e-9;
      // Two planes at an angle give 2. Two parallel planes, a plane with an axis, or two holes
      // give 1.
      type = planes && !parallel ? 2 : 1;
    }
    dimension->SetProperty(keys::DimensionTypeAttribute, type);
    // The subtype is reset with each evaluation, so none from an earlier type is left beside the
    // new one.
    dimension->SetProperty(keys::LinearDimSubType, 0LL);
    return S_OK;
  }
  HRESULT Host_Evaluate(unsigned char* valid, unsigned char* upgradable) override {
    auto* dimension = dynamic_cast<Annotation*>(_annotation.Get());
    if (!valid || !upgradable || !dimension || dimension->Kind() != "dimension") return E_FAIL;
    // The status starts at 0 so that a call which does not write it leaves the dimension not
    // upgradable; only status 1 counts as upgradable.
    int status = 0;
    dimension->Host_GetTPSStatus(0, status, 0);
    *valid = dimension->Has(keys::Tolerance) ? 1 : 0;
    *upgradable = status == 1 ? 1 : 0;
    return S_OK;
  }

 private:
  KovBaseUnknown_WR _annotation;
};

// Every 3D dimension has a Z control flag (its "control-z", off when absent).
class ControlZFacet : public Host<KovIPyxDimControlZ> {
  KOV_DECLARE_CLASS(ControlZFacet)
 public:
  HRESULT Host_GetControlZ(unsigned char& control) override {
    // Any value but 0 reads as 1: after Host_SetControlZ(5) the property holds 5 and the answer is
    // 1.
    control = FacetOwner(*this).Integer(keys::ControlZ) != 0 ? 1 : 0;
    return S_OK;
  }
  HRESULT Host_SetControlZ(int control) override {
    FacetOwner(*this).SetProperty(keys::ControlZ, static_cast<long long>(control));
    return S_OK;
  }
};
KOV_IMPLEMENT_FACET(ControlZFacet)

void* AsControlZ(ModelObject& object) {
  if (!dynamic_cast<Annotation*>(&object) || dynamic_cast<DraftingAnnotation*>(&object))
    return nullptr;
  return FacetAs<ControlZFacet, KovIPyxDimControlZ>(object);
}

// Each row pairs an interface with the function that decides whether the object offers it. The
// functions answer void*, which carries no type, so a row must name the very interface its
// function passes to FacetAs.
constinit const KindInterface kDimension3D[] = {
    {&IID_KovIPyxDimControlZ, &AsControlZ},
    {&IID_KovIDrwDimDimension, &AsDimension3D},
    {&IID_KovITPSOrientedDimension, &AsOriented},
    {&IID_KovITPSAnnotationRefresh, &AsRefreshed},
    {&IID_KovIDrwDimDimensionMdl, &AsDimensionModel},
    {&IID_KovILineicGraphicProperties, &AsLineic},
    {&IID_KovIModelEvents, &AsDimensionEvents},
    {&IID_KovITPSGeneralTolerance, &AsGeneralTolerance},
};

// The 3D context of the view a 2D dimension lies in: the view's scale.
class ViewContext : public virtual KovBaseUnknown, public Host<KovIDft3DViewContext> {
  KOV_DECLARE_CLASS(ViewContext)
 public:
  explicit ViewContext(View* view) : _view(view) {}
  HRESULT Host_GetScale(double& scale) override {
    // The scale is asked of the view each time, so a context obtained before a change of scale
    // answers the new one.
    scale = _view->GetScale();
    return S_OK;
  }

 private:
  KovVar<View> _view;
};
KOV_IMPLEMENT_CLASS(ViewContext, KovBaseUnknown)

class ElementInViewFacet : public Host<KovIDftElementInView> {
  KOV_DECLARE_CLASS(ElementInViewFacet)
 public:
  HRESULT Host_GetViewContext(KovBaseUnknown** context) override {
    if (!context) return E_INVALIDARG;
    *context = nullptr;
    // The way leads from the representation to the annotation that owns it, and from there to its
    // view. If either is missing, the answer is E_FAIL.
    auto* annotation = dynamic_cast<Annotation*>(FacetOwner(*this).ModelObject::Owner());
    View* view = annotation ? annotation->GetOwningView() : nullptr;
    if (!view) return E_FAIL;
    *context = new ViewContext(view);
    return *context ? S_OK : E_OUTOFMEMORY;
  }
};
KOV_IMPLEMENT_FACET(ElementInViewFacet)

void* AsElementInView(ModelObject& object) {
  if (!dynamic_cast<DraftingAnnotation*>(&object)) return nullptr;
  return FacetAs<ElementInViewFacet, KovIDftElementInView>(object);
}

// Only a 2D representation is a 2D dimension (a dimension without one answers nothing of it).
template <class I>
void* AsDimension(ModelObject& object) {
  // This test is what allows DimensionFacet::Owner() to cast without a check of its own.
  if (!dynamic_cast<DraftingAnnotation*>(&object)) return nullptr;
  return FacetAs<DimensionFacet, I>(object);
}

// DimensionFacet implements two of these interfaces, so AsDimension is instantiated for each: the
// pointer must be to the part of the facet that matches the identifier in the row.
constinit const KindInterface kDimension2D[] = {
    {&IID_KovIDrwDimDimension, &AsDimension<KovIDrwDimDimension>},
    {&IID_KovIDrwOrientable, &AsDimension<KovIDrwOrientable>},
    {&IID_KovIDftElementInView, &AsElementInView},
};

// The name "dimension" is also compared in both Host_Evaluate methods of DimensionExpert, so a
// change here must be made there too.
constinit const AnnotationKind kDimensionKinds[] = {
    // kind        set names  late type  2D named  annotation  2D representation
    {"dimension", nullptr, nullptr, nullptr, kDimension3D, kDimension2D},
};

}  // namespace

// The expert is not reached through the tables above: it is registered as a component under
// KovTPSComponent_Expert and learns its annotation from Host_SetTPS.
KOV_NUMBERED_COMPONENT(TPS, KovTPSComponent_Expert, DimensionExpert)

extern constinit const KindFamily DimensionFamily{"dimension", kDimensionKinds};

}  // namespace kovhost
