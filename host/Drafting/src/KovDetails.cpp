// Drawings of 2D details and their dittos: what a NOA shown as a ditto reads of them (scale,
// angle, texts) and the ditto services that make and re-aim dittos.
#include "KovDetails.h"

#include <algorithm>

#include "KovDbuDittoRep.h"
#include "KovDfsDittoServices.h"
#include "KovHostDispatch.h"
#include "KovModel.h"
#include "KovModelKeys.h"

namespace kovhost {

// Models 2D details and the dittos that show them. A ditto keeps its detail as a model path in a
// property and looks it up at each read, so its texts are those the detail has at that moment,
// while scale and angle are stored in the ditto itself. MakeRep turns this state into a bag
// holding one rep per text, indexed by the text it draws. The ditto services create dittos and
// re-aim them through the same Show that the constructor uses.
KOV_IMPLEMENT_CLASS(Drawing, ModelObject)
KOV_IMPLEMENT_CLASS(DetailText, ModelObject)
KOV_IMPLEMENT_CLASS(Detail, ModelObject)
KOV_IMPLEMENT_CLASS(Ditto, ModelObject)

namespace {

// Positions count from 1: with two texts, 1 and 2 are accepted, while 0 and 3 give E_FAIL and a
// null result. A text that is returned carries a reference for the caller to release.
HRESULT TextAt(const std::vector<DetailText*>& texts, int position, KovBaseUnknown** text) {
  if (!text) return E_INVALIDARG;
  *text = nullptr;
  if (position < 1 || position > static_cast<int>(texts.size())) return E_FAIL;
  *text = static_cast<ModelObject*>(texts[position - 1]);
  (*text)->AddRef();
  return S_OK;
}

}  // namespace

std::string ModelPathOf(const ModelObject* object) {
  std::vector<ModelObject*> chain;
  // The walk goes from the object up to its root, so each owner is put in front and the chain
  // reads from the root down.
  for (const ModelObject* o = object; o; o = o->Owner())
    chain.insert(chain.begin(), const_cast<ModelObject*>(o));
  return Model::PathOf(chain);
}

DetailText::DetailText(const std::string& name, const std::string& text)
    : ModelObject("detail-text", name) {
  SetProperty(keys::Text, text);
}

HRESULT DetailText::Host_GetString(KovUnicodeString& text) {
  text = KovUnicodeString(Text(keys::Text).c_str());
  return S_OK;
}

HRESULT DetailText::Host_SetString(const KovUnicodeString& text) {
  SetProperty(keys::Text, std::string(text.ConvertToChar()));
  return S_OK;
}

std::vector<DetailText*> Detail::Texts() const {
  std::vector<DetailText*> texts;
  for (ModelObject* child : Children())
    if (auto* text = dynamic_cast<DetailText*>(child)) texts.push_back(text);
  return texts;
}
// A detail is shown at its natural size and direction, so these are constants; only a ditto stores
// its own.
HRESULT Detail::Host_GetScale(double& scale) {
  scale = 1.0;
  return S_OK;
}
HRESULT Detail::Host_GetAngle(double& angle) {
  angle = 0.0;
  return S_OK;
}
HRESULT Detail::Host_GetTextCount(int& count) {
  count = static_cast<int>(Texts().size());
  return S_OK;
}
HRESULT Detail::Host_GetText(int position, KovBaseUnknown** text) {
  return TextAt(Texts(), position, text);
}

HRESULT Detail::Host_GetIdentifier(KovUnicodeString& identifier) {
  identifier = KovUnicodeString(ModelPathOf(this).c_str());
  return S_OK;
}

Ditto::Ditto(const std::string& name, Detail* detail) : ModelObject("ditto", name) {
  // A new ditto is not in the model yet: its start is no change to record.
  ChangeLog* log = GetChangeLog();
  SetChangeLog(nullptr);
  Show(detail);
  SetChangeLog(log);
}
// Null when no path is stored or when the path does not lead to a Detail, so each caller tests the
// result.
Detail* Ditto::ShownDetail() const {
  const std::string path = Text(keys::DittoOf);
  if (path.empty()) return nullptr;
  return dynamic_cast<Detail*>(Model::Current().Lookup(path).Leaf());
}
// A null detail leaves the earlier link as it is; it does not clear it.
void Ditto::Show(Detail* detail) {
  if (detail) SetProperty(keys::DittoOf, ModelPathOf(detail));
}
HRESULT Ditto::Host_GetDetail(KovBaseUnknown** detail) {
  if (!detail) return E_INVALIDARG;
  *detail = nullptr;
  Detail* shown = ShownDetail();
  if (!shown) return E_FAIL;
  *detail = static_cast<ModelObject*>(shown);
  (*detail)->AddRef();
  return S_OK;
}
HRESULT Ditto::Host_GetScale(double& scale) {
  scale = Double(keys::Scale, 1.0);
  return S_OK;
}
HRESULT Ditto::Host_SetScale(double scale) {
  // Written as a negation so that NaN is refused along with zero and negative scales.
  if (!(scale > 0.0)) return E_INVALIDARG;
  SetProperty(keys::Scale, scale);
  return S_OK;
}
HRESULT Ditto::Host_GetAngle(double& angle) {
  angle = Double(keys::Angle, 0.0);
  return S_OK;
}
HRESULT Ditto::Host_SetAngle(double angle) {
  SetProperty(keys::Angle, angle);
  return S_OK;
}
HRESULT Ditto::Host_GetTextCount(int& count) {
  Detail* shown = ShownDetail();
  // A ditto without a detail counts zero texts and still succeeds, whereas Host_GetText then fails
  // for each position.
  count = shown ? static_cast<int>(shown->Texts().size()) : 0;
  return S_OK;
}
HRESULT Ditto::Host_GetText(int position, KovBaseUnknown** text) {
  Detail* shown = ShownDetail();
  return TextAt(shown ? shown->Texts() : std::vector<DetailText*>{}, position, text);
}

Ditto::~Ditto() {
  if (_rep) _rep->Destroy();  // gives its reference back
}

KovRep* Ditto::MakeRep() {
  // The former rep is destroyed before a new one is built, so a pointer from an earlier call must
  // not be relied on.
  if (_rep) _rep->Destroy();
  _rep = new KovDbuDittoRep();
  double scale = 1.0, angle = 0.0;
  Host_GetScale(scale);
  Host_GetAngle(angle);
  const Kov3x3Matrix placement = Kov3x3Matrix::Placement(scale, angle, 0.0, 0.0);
  int position = 0;
  if (Detail* shown = ShownDetail())
    for (DetailText* text : shown->Texts()) {
      ++position;
      // The width is an estimate of 2.5 per byte of text: "ABCD" gives 10. An empty text counts as
      // one byte so that its box does not collapse. Boxes are 5 high and 6 apart, the first
      // spanning y from -6 to -1 and the second from -12 to -7.
      const double width =
          2.5 * static_cast<double>(std::max<std::size_t>(1, text->Text(keys::Text).size()));
      auto* rep = new KovDrwCpxText2DBagRep(KovMathBox2D(
          KovMathPoint2D(0.0, -6.0 * position), KovMathPoint2D(width, -6.0 * position + 5.0)));
      // Scale and angle are set on each text's rep, not on the bag.
      rep->SetMatrix(placement);
      _rep->AddElementRep(static_cast<ModelObject*>(text), rep);  // the bag takes it
    }
  return _rep;
}
KovRep* Ditto::Host_BuildRep() {
  return MakeRep();
}
KovRep* Ditto::Host_GiveRep() {
  return MakeRep();
}

}  // namespace kovhost

KOV_IMPLEMENT_CLASS(KovDrwCpxText2DBagRep, Kov2DBagRep)
KOV_IMPLEMENT_CLASS(KovDbuDittoRep, Kov2DBagRep)

KovDrwCpxText2DBagRep::KovDrwCpxText2DBagRep(const KovMathBox2D& rect) : _rect(rect) {}

HRESULT KovDrwCpxText2DBagRep::GetBoundingRect(KovMathBox2D& rect, int) const {
  rect = _rect;
  return _rect.IsEmpty() ? E_FAIL : S_OK;
}

KovDbuDittoRep::KovDbuDittoRep() = default;

Kov2DRep* KovDbuDittoRep::FindRepOfElement(KovBaseUnknown* element) const {
  auto found = _byElement.find(element);
  return found == _byElement.end() ? nullptr : found->second;
}

// Takes over the rep in every case: one that cannot be filed is destroyed here, so the caller must
// not touch it afterwards.
void KovDbuDittoRep::AddElementRep(KovBaseUnknown* element, Kov2DRep* rep) {
  if (!rep) return;
  if (!element || FAILED(Host_AddChild(rep))) {
    rep->Destroy();
    return;
  }
  _byElement[element] = rep;
}

KOV_HOST_STATICS_DEFINE(KovDfsDittoServices)

HRESULT KovDfsDittoServices::Host_CreateDitto(KovISketch* sketch, KovI2DDetail* detail,
                                              KovI2DDitto** ditto) {
  using namespace kovhost;
  if (!ditto) return E_INVALIDARG;
  *ditto = nullptr;
  auto* shown = dynamic_cast<Detail*>(AsObject(detail));
  // The sketch has to be given, but the new ditto gets no owner here.
  if (!sketch || !shown) return E_INVALIDARG;
  auto* made = new Ditto("Ditto of " + shown->Name(), shown);
  if (!made) return E_OUTOFMEMORY;
  *ditto = made;
  return S_OK;
}

HRESULT KovDfsDittoServices::Host_ReplaceDetail(KovI2DDitto* ditto, KovI2DDetail* detail, int, int,
                                                int, int) {
  using namespace kovhost;
  auto* target = dynamic_cast<Ditto*>(AsObject(ditto));
  auto* shown = dynamic_cast<Detail*>(AsObject(detail));
  if (!target || !shown) return E_INVALIDARG;
  // The link and the name change together; the ditto's scale and angle stay, and the four integers
  // are not used.
  target->Show(shown);
  target->SetName("Ditto of " + shown->Name());
  return S_OK;
}
