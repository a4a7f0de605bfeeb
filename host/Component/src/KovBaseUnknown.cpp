// The component runtime's root: reference counting checked by the object accounting, generic
// QueryInterface over the object's own interfaces, its class's TIE and BOA entries and its late
// type's extensions, TIE reuse, extension instances, weak references and identity.
#include "KovBaseUnknown.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <new>
#include <unordered_map>
#include <utility>
#include <vector>

#include "KovAccounting.h"
#include "KovDescribe.h"
#include "KovDictionaryUses.h"
#include "KovFillDictionary.h"
#include "KovHostInstance.h"
#include "KovHostInterface.h"
#include "KovScript.h"
#include "KovToCreateBOA.h"
#include "KovVar.h"

namespace {
// The constructor writes this mark into _alive and the destructor replaces it with kDead. AddRef
// and Release test it first, so a late call on memory that Deallocate has kept is reported instead
// of changing the count.
constexpr unsigned kAlive = 0xA11CE5EDu;
constexpr unsigned kDead = 0xDEADBEEFu;

kovhost::Accounting* CurrentAccounting() {
  auto* instance = kovhost::HostInstance::Current();
  return instance ? &instance->GetAccounting() : nullptr;
}
}  // namespace

namespace kovhost {

// Shared by an object's side and the weak references made from it. It outlives the object: the
// destructor sets the pointer to null, and the remaining references then answer null.
struct WeakBlock {
  KovBaseUnknown* object = nullptr;
};

// State that few objects need, allocated by the first call of Side(). The extensions are deleted
// with the object, while the ties are plain pointers that the destructor leaves alone.
struct ObjectSide {
  std::shared_ptr<WeakBlock> weak;
  std::vector<std::pair<IID, KovBaseUnknown*>> ties;
  std::vector<std::pair<const KovMetaClass*, KovBaseUnknown*>> extensions;  // owned
  std::vector<IID> removed;

  // Unlinks the extension before deleting it, so that an AddRef or Release made by its destructor
  // is not passed on to the object being destroyed. A plain Release would not do: it would be
  // forwarded to that object too.
  static void DestroyExtension(KovBaseUnknown* extension) {
    extension->_extended = nullptr;
    delete extension;
  }
};

// Answers null when the script asks for a failure of this class or when memory runs out. It does
// not throw, so callers have to be ready for null.
void* Allocate(std::size_t size, const char* className) noexcept {
  if (auto* instance = HostInstance::Current())
    if (instance->GetScript().ConsumeAllocationFailure(className)) return nullptr;
  return ::operator new(size, std::nothrow);
}

void Deallocate(void* p, std::size_t) noexcept {
  if (!p) return;
  auto* accounting = CurrentAccounting();
  // The accounting takes the block over instead of freeing it, which leaves the kDead mark
  // readable for later calls.
  if (accounting && accounting->KeepDestroyedMemory()) {
    accounting->Keep(p);
    return;
  }
  ::operator delete(p);
}

KovBaseUnknown* FindTie(KovBaseUnknown* impl, const IID& iid) {
  for (auto& [id, tie] : impl->Side().ties)
    if (id == iid) return tie;
  return nullptr;
}

// Duplicates are not checked. With two ties for one interface FindTie answers the first, and
// UnregisterTie removes both.
void RegisterTie(KovBaseUnknown* impl, const IID& iid, KovBaseUnknown* tie) {
  impl->Side().ties.emplace_back(iid, tie);
}

void UnregisterTie(KovBaseUnknown* impl, const IID& iid) {
  auto& ties = impl->Side().ties;
  ties.erase(std::remove_if(ties.begin(), ties.end(), [&](auto& e) { return e.first == iid; }),
             ties.end());
}

KovBaseUnknown* FindExtension(KovBaseUnknown* object, const KovMetaClass* meta) {
  for (auto& [m, extension] : object->Side().extensions)
    if (m == meta) return extension;
  return nullptr;
}

// From here the object owns the extension. A class must not be added twice, because FindExtension
// would hide the second instance; ToCreateBOA looks before it adds.
void AddExtension(KovBaseUnknown* object, const KovMetaClass* meta, KovBaseUnknown* extension) {
  extension->AttachAsExtensionOf(object);
  object->Side().extensions.emplace_back(meta, extension);
}

namespace {

// The interfaces' places by (vtable of the object's root sub-object, interface): the distance from
// the root to the interface sub-object, or kNotImplemented. Process-wide, as the classes are.
struct CastKey {
  const void* vtable;
  IID iid;
  bool operator==(const CastKey& other) const { return vtable == other.vtable && other.iid == iid; }
};
struct CastKeyHash {
  std::size_t operator()(const CastKey& key) const {
    std::uint64_t words[2];
    std::memcpy(words, &key.iid, sizeof words);
    std::uint64_t h = reinterpret_cast<std::uintptr_t>(key.vtable) * 0x9E3779B97F4A7C15ull;
    h ^= words[0] + 0x632BE59BD9B4E019ull + (h << 6) + (h >> 2);
    h ^= words[1] + 0x632BE59BD9B4E019ull + (h << 6) + (h >> 2);
    return static_cast<std::size_t>(h);
  }
};
// The hash copies two 64-bit words out of the identifier. With another size it would read past the
// end or ignore part of it.
static_assert(sizeof(IID) == 2 * sizeof(std::uint64_t));
// A value that no real distance takes. Zero would not serve, as an interface may lie at the root
// itself.
constexpr std::ptrdiff_t kNotImplemented = PTRDIFF_MIN;

std::unordered_map<CastKey, std::ptrdiff_t, CastKeyHash>& Casts() {
  static auto* casts = new std::unordered_map<CastKey, std::ptrdiff_t, CastKeyHash>();
  return *casts;
}

}  // namespace

// The first request for a vtable and interface runs the registered cast and stores the distance;
// later ones just add it. If the cast lands 16 bytes after the root, the next object with that
// vtable answers root + 16. Adds no reference: QueryInterface does that itself.
void* CastToInterface(KovBaseUnknown* object, const InterfaceInfo& info) {
  if (!object) return nullptr;
  // Not typeid: while a base is constructed it is the base's, in the derived class's layout; the
  // vtable the object carries then is the construction's own.
  CastKey key{nullptr, info.iid};
  // Reads the vtable pointer as raw bytes, which relies on it standing first in the root
  // sub-object.
  std::memcpy(&key.vtable, static_cast<const void*>(object), sizeof key.vtable);
  // The new entry starts as not implemented, so a cast that answers null needs no further step and
  // the refusal is remembered.
  auto [at, made] = Casts().try_emplace(key, kNotImplemented);
  char* root = reinterpret_cast<char*>(object);
  if (!made) return at->second == kNotImplemented ? nullptr : root + at->second;
  void* cast = info.cast(object);
  if (cast) at->second = static_cast<char*>(cast) - root;
  return cast;
}

// Erasing first keeps an identifier in the list at most once, however often it is removed, so a
// single call with false brings the interface back.
void RemoveInterfaceOf(KovBaseUnknown* object, const IID& iid, bool removed) {
  auto& list = object->Side().removed;
  list.erase(std::remove(list.begin(), list.end(), iid), list.end());
  if (removed) list.push_back(iid);
}

}  // namespace kovhost

KovBaseUnknown::KovBaseUnknown() : _alive(kAlive) {
  if (auto* accounting = CurrentAccounting()) accounting->Created(this);
}

// A copy starts as a fresh object: it takes over no references, ties, extensions or weak
// references, and is counted on its own.
KovBaseUnknown::KovBaseUnknown(const KovBaseUnknown&) : KovBaseUnknown() {}

KovBaseUnknown::~KovBaseUnknown() {
  if (_side) {
    // The list is moved out first, so a destructor that looks for an extension meets an empty list
    // and not a half-destroyed one. The newest extension goes first.
    auto extensions = std::move(_side->extensions);
    for (auto it = extensions.rbegin(); it != extensions.rend(); ++it)
      kovhost::ObjectSide::DestroyExtension(it->second);
    // Must come before the side is deleted. The block itself survives while a weak reference holds
    // it.
    if (_side->weak) _side->weak->object = nullptr;
    delete _side;
    _side = nullptr;
  }
  if (auto* accounting = CurrentAccounting()) accounting->Destroyed(this);
  _alive = kDead;
}

bool KovBaseUnknown::IsAlive() const {
  return _alive == kAlive;
}

bool KovBaseUnknown::IsInterfaceRemoved(const IID& iid) const {
  return _side &&
         std::find(_side->removed.begin(), _side->removed.end(), iid) != _side->removed.end();
}

kovhost::ObjectSide& KovBaseUnknown::Side() {
  if (!_side) _side = new kovhost::ObjectSide;
  return *_side;
}

ULONG KovBaseUnknown::AddRef() {
  if (!IsAlive()) {
    if (auto* accounting = CurrentAccounting())
      accounting->AddError("AddRef of a destroyed object");
    return 0;
  }
  // An extension has no count of its own in use: its references count on the extended object, and
  // both live equally long.
  if (_extended) return _extended->AddRef();
  return static_cast<ULONG>(++_refCount);
}

ULONG KovBaseUnknown::Release() {
  if (!IsAlive()) {
    if (auto* accounting = CurrentAccounting()) accounting->ReleasedBelowZero(this);
    return 0;
  }
  if (_extended) return _extended->Release();
  // A count already at zero is reported and left there. Decrementing it would give -1, which the
  // test for zero below would miss.
  if (_refCount <= 0) {
    if (auto* accounting = CurrentAccounting()) accounting->ReleasedBelowZero(this);
    return 0;
  }
  if (--_refCount == 0) {
    // No member may be read after this, hence the constant answer.
    delete this;
    return 0;
  }
  return static_cast<ULONG>(_refCount);
}

namespace {

// The creator hands over one reference. It goes to the caller with the cast pointer, or is
// released here if the interface is unregistered or the made object lacks it.
HRESULT FromCreator(KovBaseUnknown* object, KovInterfaceCreator creator,
                    const kovhost::InterfaceInfo* info, void** out) {
  KovBaseUnknown* made = creator(object);
  if (!made) return E_NOINTERFACE;
  void* p = info ? kovhost::CastToInterface(made, *info) : nullptr;
  if (!p) {
    made->Release();
    return E_NOINTERFACE;
  }
  *out = p;
  return S_OK;
}

}  // namespace

// Tries the object's own interfaces, then the entries of its class and each base, then the
// extensions of its late type. The first that answers wins, so an object's own implementation
// hides an entry for the same interface.
HRESULT KovBaseUnknown::QueryInterface(const IID& iid, void** out) {
  if (!out) return E_INVALIDARG;
  *out = nullptr;
  if (_extended) return _extended->QueryInterface(iid, out);
  // Answered before the removal check, so the identity interface cannot be taken away from an
  // object.
  if (iid == IID_IUnknown || iid == ClassId()) {
    AddRef();
    *out = static_cast<KovBaseUnknown*>(this);
    return S_OK;
  }
  if (IsInterfaceRemoved(iid)) return E_NOINTERFACE;

  const kovhost::InterfaceInfo* info = kovhost::FindInterface(iid);
  if (info) {
    if (void* p = kovhost::CastToInterface(this, *info)) {
      AddRef();
      *out = p;
      return S_OK;
    }
  }
  // An object made by an interface entry of its class, a base, or an extension of its late type.
  auto fromEntry = [&](const KovMetaClass* meta) {
    const kovhost::DictionaryEntry* entry = kovhost::FindInterfaceEntry(meta, iid);
    if (!entry || !entry->creator || FAILED(FromCreator(this, entry->creator, info, out)))
      return false;
    // Counted after success, so an entry whose creator refuses is not noted as used and the search
    // goes on.
    kovhost::NoteInterfaceEntryUse(*entry);
    return true;
  };
  for (const KovMetaClass* meta = GetMetaObject(); meta; meta = meta->GetBaseMetaObject())
    if (fromEntry(meta)) return S_OK;
  for (const KovMetaClass* extension : kovhost::ExtensionsOf(GetLateType()))
    if (fromEntry(extension)) return S_OK;
  return E_NOINTERFACE;
}

KovMetaClass* KovBaseUnknown::MetaObject() {
  static KovMetaClass* meta = fct_RetrieveMetaObject("KovBaseUnknown", 1, nullptr, "KovNull",
                                                     "KovHost", sizeof(KovBaseUnknown));
  return meta;
}

const IID& KovBaseUnknown::ClassId() {
  static constexpr IID iid = kovhost::IIDFromName("KovBaseUnknown");
  return iid;
}

KovMetaClass* KovBaseUnknown::GetMetaObject() const {
  return MetaObject();
}

const char* KovBaseUnknown::IsA() const {
  return GetMetaObject()->GetClassName();
}

int KovBaseUnknown::IsAKindOf(const char* className) const {
  return GetMetaObject()->IsAKindOf(className);
}

KovBaseUnknown* KovBaseUnknown::GetImpl(int) {
  return _extended ? _extended->GetImpl() : this;
}

// An extension equals the object it extends, and two extensions of one object equal each other,
// because identity is taken at the end of the chain. Null equals nothing, so KovComCmp of two
// nulls answers 0.
int KovBaseUnknown::IsEqual(const KovBaseUnknown* other) const {
  return other && IdentityObject() == other->IdentityObject();
}

const char* KovBaseUnknown::GetLateType() const {
  return GetMetaObject()->GetLateType();
}

const KovBaseUnknown* KovBaseUnknown::IdentityObject() const {
  return _extended ? _extended->IdentityObject() : this;
}

std::string KovBaseUnknown::Describe() const {
  return kovhost::OrdinalName(this);
}

int KovComCmp(const KovBaseUnknown* a, const KovBaseUnknown* b) {
  return a && b && a->IsEqual(b);
}

KovBaseUnknown_WR::KovBaseUnknown_WR(KovBaseUnknown* object) {
  *this = object;
}

// Adds no reference, so it does not keep the object alive. The first weak reference makes the
// block and later ones share it.
KovBaseUnknown_WR& KovBaseUnknown_WR::operator=(KovBaseUnknown* object) {
  _block.reset();
  if (object) {
    auto& side = object->Side();
    if (!side.weak) {
      side.weak = std::make_shared<kovhost::WeakBlock>();
      side.weak->object = object;
    }
    _block = side.weak;
  }
  return *this;
}

KovBaseUnknown* KovBaseUnknown_WR::Get() const {
  return _block ? _block->object : nullptr;
}

KovBaseUnknown* ToCreateBOA(KovBaseUnknown* object, KovMetaClass* meta, const IID&,
                            KovBOAInstanceCreator create) {
  if (!object || !meta || !create) return nullptr;
  // An extension asked to extend itself further passes the request to its owner, so that instances
  // gather on one object.
  KovBaseUnknown* owner = object->ExtendedObject() ? object->ExtendedObject() : object;
  KovBaseUnknown* extension = kovhost::FindExtension(owner, meta);
  // One instance per owner and class: a second request gets the first one back, with whatever
  // state it has gathered.
  if (!extension) {
    extension = create();
    if (!extension) return nullptr;
    kovhost::AddExtension(owner, meta, extension);
  }
  // The caller receives a reference of its own, which FromCreator either passes on or releases.
  extension->AddRef();
  return extension;
}
