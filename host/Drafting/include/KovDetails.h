// Drawings of 2D details, and the dittos that show them. A drawing ("Details") holds details
// ("Detail.1"), each holding its texts ("Text.1"); a ditto names the detail it shows by path and
// keeps its own scale and angle. They live in the model and their changes are recorded.
#pragma once

#include "KovI2DDetail.h"
#include "KovI2DDitto.h"
#include "KovI2DGeoVisu.h"
#include "KovIADrawingComponent.h"
#include "KovIBuild.h"
#include "KovIDrwText.h"
#include "KovILinkableObject.h"
#include "KovModelObject.h"
#include "KovVar.h"

class KovDbuDittoRep;

namespace kovhost {

class KOVHOST_API Drawing : public ModelObject {
  KOV_DECLARE_CLASS(Drawing)
 public:
  explicit Drawing(const std::string& name) : ModelObject("drawing", name) {}
};

// A text of a detail: a drafting text, edited in the drafting text editor and rebuilt after.
class KOVHOST_API DetailText : public ModelObject,
                               public Host<KovIADrawingText>,
                               public Host<KovIDrwText>,
                               public Host<KovIBuild> {
  KOV_DECLARE_CLASS(DetailText)
 public:
  DetailText(const std::string& name, const std::string& text);
  HRESULT Host_GetString(KovUnicodeString& text) override;
  HRESULT Host_SetString(const KovUnicodeString& text) override;
};

class KOVHOST_API Detail : public ModelObject,
                           public Host<KovI2DDetail>,
                           public Host<KovIADrawingComponent>,
                           public Host<KovILinkableObject> {
  KOV_DECLARE_CLASS(Detail)
 public:
  explicit Detail(const std::string& name) : ModelObject("detail", name) {}
  std::vector<DetailText*> Texts() const;
  HRESULT Host_GetScale(double& scale) override;
  HRESULT Host_GetAngle(double& angle) override;
  HRESULT Host_GetTextCount(int& count) override;
  HRESULT Host_GetText(int position, KovBaseUnknown** text) override;
  HRESULT Host_GetIdentifier(KovUnicodeString& identifier) override;
};

// Its 2D representation (GiveRep, BuildRep) is made anew on each request from the detail's texts
// as they read then: the text at position i in the rectangle (0, -6i) to (2.5 per character, at
// least one, -6i + 5), turned by the ditto's angle and scaled by its scale; it is held by the
// ditto until the next request or its end.
class KOVHOST_API Ditto : public ModelObject,
                          public Host<KovI2DDitto>,
                          public Host<KovIADrawingComponent>,
                          public Host<KovI2DGeoVisu> {
  KOV_DECLARE_CLASS(Ditto)
 public:
  Ditto(const std::string& name, Detail* detail);
  ~Ditto() override;
  KovRep* Host_BuildRep() override;
  KovRep* Host_GiveRep() override;
  // The detail it shows, found by its path (null once that path leads nowhere).
  Detail* ShownDetail() const;
  void Show(Detail* detail);
  HRESULT Host_GetDetail(KovBaseUnknown** detail) override;
  HRESULT Host_GetScale(double& scale) override;
  HRESULT Host_SetScale(double scale) override;
  HRESULT Host_GetAngle(double& angle) override;
  HRESULT Host_SetAngle(double angle) override;
  HRESULT Host_GetTextCount(int& count) override;
  HRESULT Host_GetText(int position, KovBaseUnknown** text) override;

 private:
  KovRep* MakeRep();
  ::KovDbuDittoRep* _rep = nullptr;
};

// The path of a model object from its root ("Details/Detail.2").
KOVHOST_API std::string ModelPathOf(const ModelObject* object);

}  // namespace kovhost
