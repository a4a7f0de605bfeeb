// Applicative attributes on faces, kept as the faces' properties: the attribute's name is the
// face's identifier, its integer value the face's number. Properties are recorded changes, so an
// undo takes them back; a face the host refuses (keys::AttributesRefused) is listed as failed.
#include "KovDescribe.h"
#include "KovHostDispatch.h"
#include "KovMmrApplicativeAttributes.h"
#include "KovModelKeys.h"
#include "KovModelObject.h"
#include "KovParameters.h"

// Writes attribute names and values onto faces and renders both nested lists as text. Faces, names
// and values are matched by position, so entry i of each belongs together. A face that cannot be
// written is reported by its zero-based position while the others are still handled.
KOV_HOST_STATICS_DEFINE(KovMmrApplicativeAttributes)

std::string KovDescribeValue(const KovMmrAttributeNames& names) {
  std::string out = "(";
  for (std::size_t i = 0; i < names.size(); ++i) {
    // The separator depends on i, so two faces with names a, b and c come out nested as ((a, b),
    // (c)), and an empty list as ().
    out += i ? ", (" : "(";
    for (std::size_t j = 0; j < names[i].size(); ++j)
      out += (j ? ", " : "") + KovDescribeValue(names[i][j]);
    out += ")";
  }
  return out + ")";
}

std::string KovDescribeValue(const KovMmrAttributeValues& values) {
  std::string out = "(";
  for (std::size_t i = 0; i < values.size(); ++i)
    out += (i ? ", " : "") + KovDescribeValue(values[i]);
  return out + ")";
}

HRESULT KovMmrApplicativeAttributes::Host_SetAttributesOnFaces(
    const KovListValKovBaseUnknown_var& faces, const KovMmrAttributeNames& names,
    const KovMmrAttributeValues& values, KovRawCollint& failed) {
  failed.RemoveAll();
  int written = 0;
  for (int i = 0; i < faces.Size(); ++i) {
    const KovBaseUnknown* object = faces[i + 1].Get();
    auto* face = object ? dynamic_cast<kovhost::ModelObject*>(
                              const_cast<KovBaseUnknown*>(object->IdentityObject()))
                        : nullptr;
    const auto at = static_cast<std::size_t>(i);
    // Both counts are compared before the first write, so a face rejected here keeps its
    // properties untouched.
    if (!face || face->Kind() != "face" || face->Has(kovhost::keys::AttributesRefused) ||
        at >= names.size() || at >= values.size() ||
        names[at].size() != static_cast<std::size_t>(values[at].Size())) {
      failed.Append(i);
      continue;
    }
    for (std::size_t j = 0; j < names[at].size(); ++j) {
      const KovBaseUnknown* value = values[at][static_cast<int>(j) + 1].Get();
      auto* number =
          value ? dynamic_cast<const kovhost::IntegerParameter*>(value->IdentityObject()) : nullptr;
      face->SetProperty(kovhost::keys::PyxAttribute, kovhost::Utf8Of(names[at][j]));
      if (number)
        face->SetProperty(kovhost::keys::PyxFaceNumber, static_cast<long long>(number->Value()));
    }
    ++written;
  }
  // Partial success is success: with three faces and one refused the result is S_OK and failed
  // holds one index. An empty face list also gives S_OK.
  return written == 0 && faces.Size() > 0 ? E_FAIL : S_OK;
}
