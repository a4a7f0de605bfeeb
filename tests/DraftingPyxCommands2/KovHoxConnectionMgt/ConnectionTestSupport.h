// What the connection tests share: the broken-links fixture with ways to add to its set (an
// annotation of a given kind on a TTRS, a constructed geometry with its TTRS) and the names of the
// objects a list holds.
#pragma once

#include <string>
#include <vector>

#include "KovAnnotationSet.h"
#include "KovBrokenLinks.h"
#include "KovConstructedGeometry.h"
#include "KovListValKovBaseUnknown_var.h"
#include "KovModelKeys.h"
#include "KovPart.h"
#include "KovView.h"

namespace kovtest {

class ConnectionTest : public BrokenLinksTest {
 protected:
  static kovhost::AnnotationSet* Set() { return ModelAt<kovhost::AnnotationSet>(kBrokenLinksSet); }
  static kovhost::View* View() {
    return ModelAt<kovhost::View>(std::string(kBrokenLinksSet) + "/Front View.1");
  }
  static kovhost::ModelObject* Geometry(const std::string& name) {
    return ModelAt<kovhost::ModelObject>("Bracket/" + name);
  }
  // An annotation of the front view, of a kind and kind identifier, applying to the TTRS. Without
  // a kind identifier it has a 2D representation, which is what answers for a dimension.
  static kovhost::Annotation* NewAnnotation(const std::string& kind, const std::string& name,
                                            kovhost::TTRS* ttrs, const IID* typeId = nullptr) {
    kovhost::Annotation* annotation = nullptr;
    if (!typeId) {
      annotation = kovhost::NewAnnotation(View(), kind, name, "KovTPSTestAnnotation");
    } else {
      annotation = new kovhost::Annotation(kind, name, "KovTPSTestAnnotation", typeId);
      View()->AddChild(annotation);
      annotation->Release();
    }
    if (ttrs) annotation->SetTTRSItems({KovVar<kovhost::TTRS>(ttrs)});
    return annotation;
  }
  // A new TTRS of the set, on the geometry, with one RGE per element.
  static kovhost::TTRS* NewTTRS(const std::string& name,
                                const std::vector<kovhost::ModelObject*>& geometry) {
    auto* ttrs = kovhost::AddNew<kovhost::TTRS>(Set(), name, 6);
    int n = 0;
    for (kovhost::ModelObject* element : geometry)
      ttrs->AddComponent(
          kovhost::AddNew<kovhost::RGE>(Set(), name + ".RGE." + std::to_string(++n), element));
    return ttrs;
  }
  static std::vector<std::string> Names(const KovListValKovBaseUnknown_var& list) {
    std::vector<std::string> names;
    for (const KovBaseUnknown_var& item : list) {
      auto* object = dynamic_cast<kovhost::ModelObject*>(
          item ? const_cast<KovBaseUnknown*>(item->IdentityObject()) : nullptr);
      names.push_back(object ? object->Name() : "?");
    }
    return names;
  }
  std::size_t FailedChecks() { return Host().FailedCheckCount(); }
};

}  // namespace kovtest
