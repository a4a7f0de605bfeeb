// The stand-in's PLM chooser and its window. The designer chooses objects in the window by name
// (`ui PLMChooser choose NAME...`: the PLM objects of the open instance, the newest of each
// name) and presses OK or Cancel; tests may hand the window objects directly.
#pragma once

#include <vector>

#include "KovDlgDialog.h"
#include "KovIPLMChooser.h"
#include "KovListValKovBaseUnknown_var.h"

namespace kovhost {

class KOVHOST_API PLMChooserWindow : public KovDlgDialog {
  KOV_DECLARE_CLASS(PLMChooserWindow)
 public:
  PLMChooserWindow(KovDialog* parent, const KovString& name);
  void HostChoose(std::vector<KovBaseUnknown*> objects);
  const KovListValKovBaseUnknown_var& Chosen() const { return _chosen; }
  void SetOffered(const KovListValKovBaseUnknown_var& types) { _types = types; }
  const char* HostKind() const override { return "plm-chooser"; }
  std::string HostState() override;
  std::string HostPerform(const std::string& action, const std::vector<std::string>& args) override;

 private:
  KovListValKovBaseUnknown_var _chosen;
  KovListValKovBaseUnknown_var _types;
};

class KOVHOST_API PLMChooser : public Host<KovIPLMChooser> {
  KOV_DECLARE_CLASS(PLMChooser)
 public:
  PLMChooser(KovDialog* parent, const KovString& name);
  ~PLMChooser() override;
  PLMChooserWindow* Window() const;

  HRESULT Host_SetTypes(const KovListValKovBaseUnknown_var& types) override;
  HRESULT Host_SetVisibility(int visibility) override;
  KovDlgDialog* Host_GetDialog() override;
  HRESULT Host_GetSelectedObjects(KovListValKovBaseUnknown_var& objects) override;

 private:
  KovBaseUnknown_WR _window;
};

// The PLM object of that name made last in the open instance, or null.
KOVHOST_API KovBaseUnknown* FindPLMObject(const std::string& name);

}  // namespace kovhost
