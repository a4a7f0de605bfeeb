// The attribute links of a 2D text: parts of its text that show an attribute of another object,
// each reached by the path of that object (ending at a toleranced surface when the object is an
// element of one). They are children of the 2D text of kind "attribute-link", dumped with their
// path and attribute; the text-link query lists them. A link does not keep what it links to
// alive (the path's root is the part that holds the text): its path is made when asked for.
#pragma once

#include <string>
#include <vector>

#include "KovModelObject.h"
#include "KovPathElement.h"

namespace kovhost {

class KOVHOST_API AttributeLink : public ModelObject {
  KOV_DECLARE_CLASS(AttributeLink)
 public:
  AttributeLink(const std::string& name, KovPathElement* target, const std::string& attribute);
  // A new path of the linked object (of the elements still alive).
  KovPathElement_var Target() const;
  const std::string& Attribute() const { return _attribute; }
  std::string DumpDetails() const override;

 private:
  std::vector<KovBaseUnknown_WR> _chain;
  std::string _attribute;
};

// A new link of a 2D text ("Link.<n>"), after the others.
KOVHOST_API AttributeLink* AddAttributeLink(ModelObject* text, KovPathElement* target,
                                            const std::string& attribute);
KOVHOST_API std::vector<AttributeLink*> AttributeLinksOf(const ModelObject* text);

}  // namespace kovhost
