// The stand-in's hyperlink: a model object of kind "hyperlink" whose title and address live in
// its property map (so that edits are undone with the rest and the dump prints them). A PLM link
// also holds its target.
#pragma once

#include "KovIPyxHyperlink.h"
#include "KovModelObject.h"

namespace kovhost {

class KOVHOST_API Hyperlink : public ModelObject, public Host<KovIPyxHyperlink> {
  KOV_DECLARE_CLASS(Hyperlink)
 public:
  // A URL link.
  Hyperlink(const KovUnicodeString& address, const KovUnicodeString& title);
  // A PLM link to a target; its address names the target.
  Hyperlink(KovBaseUnknown* target, const KovUnicodeString& title);
  // A new hyperlink with the same title, address and target (one reference, no owner).
  Hyperlink* Copy() const;

  KovUnicodeString Title() const;
  KovUnicodeString Address() const;
  bool IsPLM() const { return !_target.IsNull(); }
  KovBaseUnknown* Target() const { return _target.Get(); }

  HRESULT Host_GetTitle(KovUnicodeString& title) override;
  HRESULT Host_SetTitle(const KovUnicodeString& title) override;
  HRESULT Host_GetAddress(KovUnicodeString& address) override;
  // A PLM link's address follows its target: it refuses a new one.
  HRESULT Host_SetAddress(const KovUnicodeString& address) override;
  bool Host_IsPLMLink() override { return IsPLM(); }
  // A URL link's URL is its address; a PLM link has none.
  HRESULT Host_GetURL(KovUnicodeString& url) override;
  HRESULT Host_GetPLMTarget(KovBaseUnknown** target) override;

 protected:
  // A hyperlink that belongs to no annotation is a copy the manager handed out (or one made and
  // not stored yet): editing it changes nothing of the model, and nothing is recorded to undo.
  bool RecordsChanges() const override { return Owner() != nullptr; }

 private:
  Hyperlink() : ModelObject("hyperlink", "") {}
  KovBaseUnknown_var _target;
};

}  // namespace kovhost
