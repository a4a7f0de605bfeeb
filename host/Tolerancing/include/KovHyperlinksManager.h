// The hyperlinks and comment of an annotation: mixed into an annotation's model class, or (for
// the model's annotations, AnnotationHyperlinks) a data extension of every annotation late type.
// The annotation's hyperlinks are its children of kind "hyperlink" and its comment the property
// "comment". Like a host that keeps its model behind its interfaces, the manager hands out
// copies: what a caller does to them reaches the annotation only through SetHyperlinks.
#pragma once

#include "KovHyperlink.h"
#include "KovILinkableObject.h"
#include "KovIPyxHyperlinksManager.h"

namespace kovhost {

class KOVHOST_API HyperlinksManager : public Host<KovIPyxHyperlinksManager>,
                                      public Host<KovILinkableObject> {
 public:
  // The annotation's own hyperlinks, in order (not copies; for tests and the host).
  std::vector<Hyperlink*> StoredHyperlinks();
  // Adds a hyperlink to the annotation, as a fixture would.
  void AddStoredHyperlink(Hyperlink* hyperlink);
  // Whether the comment may be changed (true unless a test says otherwise).
  void SetCommentEditable(bool editable) { _commentEditable = editable; }

  HRESULT Host_GetHyperlinks(KovListPtrKovIPyxHyperlink& list) override;
  HRESULT Host_SetHyperlinks(const KovListPtrKovIPyxHyperlink& list) override;
  HRESULT Host_GetComment(KovUnicodeString& comment) override;
  HRESULT Host_SetComment(const KovUnicodeString& comment) override;
  HRESULT Host_IsCommentEditable(bool& editable) override;
  HRESULT Host_CreateURLHyperlink(const KovUnicodeString& address, const KovUnicodeString& title,
                                  KovIPyxHyperlink** hyperlink) override;
  HRESULT Host_CreatePLMHyperlink(KovILinkableObject* target, const KovUnicodeString& title,
                                  KovIPyxHyperlink** hyperlink) override;
  HRESULT Host_GetIdentifier(KovUnicodeString& identifier) override;

 private:
  // The annotation: this object, or the one it extends.
  ModelObject& Self();
  bool _commentEditable = true;
};

// The manager of the model's annotations (the late types of the kinds table, "KovTPSText" ...,
// and the other annotation late types), reached by QueryInterface.
class KOVHOST_API AnnotationHyperlinks : public HyperlinksManager {
  KOV_DECLARE_CLASS(AnnotationHyperlinks)
};

}  // namespace kovhost
