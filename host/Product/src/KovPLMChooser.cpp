// The PLM chooser, its factory and its window.
#include "KovDescribe.h"
#include "KovPLMChooserWindow.h"
#include "KovPLMObjects.h"
#include "KovPLMUIBasicServices.h"

// Makes PLM choosers, each with a window of its own, and carries types, visibility and the chosen
// objects between caller and window. A choice enters through the window's "choose" action or
// HostChoose and is read back through Host_GetSelectedObjects. PLMChooser reaches its window
// through Window(), which can give null, so each use has to allow for that. Open parameters are
// described by their mode alone.
std::string KovDescribeValue(const KovBrnNavOpenParameters& parameters) {
  return "KovBrnNavOpenParameters(" + std::to_string(parameters.GetMode()) + ")";
}

namespace kovhost {

KOV_IMPLEMENT_CLASS(PLMChooserWindow, KovDlgDialog)
KOV_IMPLEMENT_CLASS(PLMChooser, KovBaseUnknown)

PLMChooserWindow::PLMChooserWindow(KovDialog* parent, const KovString& name)
    : KovDlgDialog(parent, name, 0, "KovPLMChooserWindow") {}

// Replaces the earlier choice, so an empty list clears it.
void PLMChooserWindow::HostChoose(std::vector<KovBaseUnknown*> objects) {
  _chosen.RemoveAll();
  for (KovBaseUnknown* object : objects) _chosen.Append(object);
}

std::string PLMChooserWindow::HostState() {
  return KovDlgDialog::HostState() + " types " + KovDescribeValue(_types) + " chosen " +
         KovDescribeValue(_chosen);
}

std::string PLMChooserWindow::HostPerform(const std::string& action,
                                          const std::vector<std::string>& args) {
  // Actions other than "choose" belong to the base dialog.
  if (action != "choose") return KovDlgDialog::HostPerform(action, args);
  std::vector<KovBaseUnknown*> objects;
  // All names are resolved before HostChoose runs, so one unknown name returns an error and keeps
  // the earlier choice whole. An empty result means success.
  for (const std::string& name : args) {
    KovBaseUnknown* object = FindPLMObject(name);
    if (!object) return "choose: no PLM object \"" + name + "\"";
    objects.push_back(object);
  }
  HostChoose(objects);
  return "";
}

PLMChooser::PLMChooser(KovDialog* parent, const KovString& name) {
  // Marks the window's creation as the host's own work and not a call by the library.
  CallScope hostOnly;
  _window = new PLMChooserWindow(parent, name);
}

PLMChooser::~PLMChooser() {
  CallScope hostOnly;
  // The window is asked to go later and is not deleted here; if it is already gone, nothing is
  // left to do.
  if (PLMChooserWindow* window = Window()) window->RequestDelayedDestruction();
}

PLMChooserWindow* PLMChooser::Window() const {
  return dynamic_cast<PLMChooserWindow*>(_window.Get());
}

HRESULT PLMChooser::Host_SetTypes(const KovListValKovBaseUnknown_var& types) {
  // Without a window the types are dropped and the call still succeeds, unlike Host_SetVisibility,
  // which returns E_FAIL.
  if (PLMChooserWindow* window = Window()) window->SetOffered(types);
  return S_OK;
}

HRESULT PLMChooser::Host_SetVisibility(int visibility) {
  PLMChooserWindow* window = Window();
  if (!window) return E_FAIL;
  window->SetVisibility(visibility);
  return S_OK;
}

// Null when there is no window; no reference is added here.
KovDlgDialog* PLMChooser::Host_GetDialog() {
  return Window();
}

HRESULT PLMChooser::Host_GetSelectedObjects(KovListValKovBaseUnknown_var& objects) {
  PLMChooserWindow* window = Window();
  if (!window) return E_FAIL;
  // Appends to the caller's list without clearing it, so objects already there stay in front.
  for (const KovBaseUnknown_var& object : window->Chosen()) objects.Append(object);
  return S_OK;
}

namespace {

class PLMChooserFactory : public Host<KovIPLMChooserFactory> {
  KOV_DECLARE_CLASS(PLMChooserFactory)
 public:
  HRESULT Host_CreateChooser(KovDialog* parent, const KovString& name,
                             KovIPLMChooser** chooser) override {
    if (!chooser) return E_INVALIDARG;
    *chooser = new PLMChooser(parent, name);
    return *chooser ? S_OK : E_OUTOFMEMORY;
  }
};
KOV_IMPLEMENT_CLASS(PLMChooserFactory, KovBaseUnknown)

}  // namespace
}  // namespace kovhost

KOV_HOST_STATICS_DEFINE(KovPLMUIBasicServices)

HRESULT KovPLMUIBasicServices::Host_GetPLMChooserFactory(KovIPLMChooserFactory** factory) {
  // Each call makes a new factory for the caller; none is shared or kept here.
  if (!factory) return E_INVALIDARG;
  *factory = nullptr;
  *factory = new kovhost::PLMChooserFactory;
  return *factory ? S_OK : E_OUTOFMEMORY;
}
