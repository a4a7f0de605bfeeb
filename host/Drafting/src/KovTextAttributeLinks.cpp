// Attribute links kept by 2D texts.
#include "KovTextAttributeLinks.h"

#include "KovDescribe.h"

namespace kovhost {

// Stores on a text which object and attribute it refers to, as child objects of that text. A link
// keeps the target path element by element without keeping the elements alive, and Target builds a
// new path from those still there.
KOV_IMPLEMENT_CLASS(AttributeLink, KovBaseUnknown)

AttributeLink::AttributeLink(const std::string& name, KovPathElement* target,
                             const std::string& attribute)
    : ModelObject("attribute-link", name), _attribute(attribute) {
  if (target)
    for (int i = 0; i < target->GetSize(); ++i) _chain.emplace_back((*target)[i]);
}

KovPathElement_var AttributeLink::Target() const {
  KovPathElement_var path;
  path.Attach(new KovPathElement());
  if (!path) return path;
  // Elements that are gone are skipped, so the path can be shorter than the one given, or empty.
  for (const KovBaseUnknown_WR& element : _chain)
    if (KovBaseUnknown* alive = element.Get()) path->AddChildElement(alive);
  return path;
}

std::string AttributeLink::DumpDetails() const {
  return " to=" + Quote(DescribeObject(Target().Get())) + " attribute=" + Quote(_attribute);
}

AttributeLink* AddAttributeLink(ModelObject* text, KovPathElement* target,
                                const std::string& attribute) {
  if (!text || !target) return nullptr;
  const std::string name = "Link." + std::to_string(AttributeLinksOf(text).size() + 1);
  auto* link = new AttributeLink(name, target, attribute);
  if (!link) return nullptr;
  text->AddChild(link);
  // The text's child list now holds the link, so the returned pointer is borrowed and must not be
  // released by the caller.
  link->Release();
  return link;
}

std::vector<AttributeLink*> AttributeLinksOf(const ModelObject* text) {
  std::vector<AttributeLink*> links;
  if (!text) return links;
  for (ModelObject* child : text->Children())
    if (child->Kind() == "attribute-link")
      if (auto* link = dynamic_cast<AttributeLink*>(child)) links.push_back(link);
  return links;
}

}  // namespace kovhost
