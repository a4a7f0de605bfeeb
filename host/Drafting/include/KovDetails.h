// Drawings of 2D details, and the dittos that show them. A drawing ("Details") holds details
// ("Detail.1"), each holding its texts ("Text.1"); a ditto names the detail it shows by path and
// keeps its own scale and angle. They live in the model and their changes are recorded.
#pragma once

#include "KovI2DDetail.h"
#include "KovI2DDitto.h"
#include "KovIADrawingComponent.h"
#include "KovIBuild.h"
#include "KovIDrwText.h"
#include "KovILinkableObject.h"
#include "KovModelObject.h"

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

class KOVHOST_API Ditto : public ModelObject,
                          public Host<KovI2DDitto>,
                          public Host<KovIADrawingComponent> {
  KOV_DECLARE_CLASS(Ditto)
 public:
  Ditto(const std::string& name, Detail* detail);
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
};

// The path of a model object from its root ("Details/Detail.2").
KOVHOST_API std::string ModelPathOf(const ModelObject* object);

}  // namespace kovhost
