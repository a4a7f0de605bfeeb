// The tooltip link items. Their construction is journaled so that what a caller chose to open
// can be read back; following a link is journaled too and opens nothing here.
#include "KovNuqTooltipItemDmtDoc.h"
#include "KovNuqTooltipItemPLMDoc.h"
#include "KovNuqTooltipItemRequirement.h"
#include "KovNuqTooltipItemURL.h"

// The default implementation of KovINuqTooltipItemLink, a base of classes the library sees.
#define KOV_BASE_HOST kovhost::Host<KovINuqTooltipItemLink>
// Builds the tooltip link items and journals each construction with the arguments the caller gave.
// The base class stores a title, an address, a text and a target object, and the four derived
// classes differ in what they pass for them. Each derived constructor journals in its own body,
// after the base is built, under its own class name. The base constructor journals nothing, so one
// item leaves one construction entry, and a new kind of item must add its own call.
KOV_HOST_INTERFACE_BASE_DEFINE(KovINuqTooltipItemLink)
#undef KOV_BASE_HOST

KOV_IMPLEMENT_CLASS(KovNuqTooltipItem, KovBaseUnknown)
KOV_IMPLEMENT_CLASS(KovNuqTooltipItemURL, KovNuqTooltipItem)
KOV_IMPLEMENT_CLASS(KovNuqTooltipItemDmtDoc, KovNuqTooltipItem)
KOV_IMPLEMENT_CLASS(KovNuqTooltipItemRequirement, KovNuqTooltipItem)
KOV_IMPLEMENT_CLASS(KovNuqTooltipItemPLMDoc, KovNuqTooltipItem)

KovNuqTooltipItem::KovNuqTooltipItem(const KovUnicodeString& title, const KovUnicodeString& address,
                                     const KovUnicodeString& text, KovBaseUnknown* target)
    : _title(title), _address(address), _text(text), _target(target) {}

KovNuqTooltipItem::~KovNuqTooltipItem() = default;

// The url takes the place of the address, and the target is null because there is no object behind
// the link.
KovNuqTooltipItemURL::KovNuqTooltipItemURL(const KovUnicodeString& title,
                                           const KovUnicodeString& url,
                                           const KovUnicodeString& text, bool underline)
    : KovNuqTooltipItem(title, url, text, nullptr), _underline(underline) {
  kovhost::JournalConstruction(this, "KovNuqTooltipItemURL", title, url, text, underline);
}

// The document becomes the base's target, which moves it from second place here to last in the
// base constructor.
KovNuqTooltipItemDmtDoc::KovNuqTooltipItemDmtDoc(const KovUnicodeString& title,
                                                 KovIPLMDmtDocument* document,
                                                 const KovUnicodeString& address,
                                                 const KovUnicodeString& text)
    : KovNuqTooltipItem(title, address, text, document) {
  // Journaled in the order of this constructor's parameters, not in the base's order, so the entry
  // reads like the caller's own call.
  kovhost::JournalConstruction(this, "KovNuqTooltipItemDmtDoc", title, document, address, text);
}

// Takes the same parameter types as KovNuqTooltipItemPLMDoc, so the class name in the journal is
// what tells the two kinds apart.
KovNuqTooltipItemRequirement::KovNuqTooltipItemRequirement(const KovUnicodeString& title,
                                                           KovIPLMComponent* requirement,
                                                           const KovUnicodeString& address,
                                                           const KovUnicodeString& text)
    : KovNuqTooltipItem(title, address, text, requirement) {
  kovhost::JournalConstruction(this, "KovNuqTooltipItemRequirement", title, requirement, address,
                               text);
}

KovNuqTooltipItemPLMDoc::KovNuqTooltipItemPLMDoc(const KovUnicodeString& title,
                                                 KovIPLMComponent* component,
                                                 const KovUnicodeString& address,
                                                 const KovUnicodeString& text)
    : KovNuqTooltipItem(title, address, text, component) {
  kovhost::JournalConstruction(this, "KovNuqTooltipItemPLMDoc", title, component, address, text);
}
