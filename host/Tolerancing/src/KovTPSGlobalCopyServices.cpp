// "KovTPSGlobalCopyServices": the copy of an annotation set into another part, plain, mirrored
// about a plane or rerouted onto chosen containers. Copies are named by a running rank from the
// highest rank the target set held when the copy began, so a copy of many annotations reads the
// target set once.
#include <map>

#include "KovAnnotation.h"
#include "KovAnnotationSet.h"
#include "KovBodies.h"
#include "KovHostDispatch.h"
#include "KovITPSGlobalCopyServices.h"
#include "KovInstantiateComponent.h"
#include "KovMathTransformation.h"
#include "KovModelKeys.h"
#include "KovPart.h"
#include "KovTTRS.h"
#include "KovView.h"

namespace kovhost {
namespace {

// "Text.12" is "Text" of rank 12; a name without a rank has rank 0.
std::pair<std::string, long> SplitRank(const std::string& name) {
  // Only the part after the last dot can be a rank: "A.B.3" gives "A.B" and 3. A trailing dot, or
  // anything but digits after it, leaves the name whole with rank 0.
  std::size_t dot = name.rfind('.');
  if (dot == std::string::npos || dot + 1 == name.size()) return {name, 0};
  long rank = 0;
  for (std::size_t i = dot + 1; i < name.size(); ++i) {
    // Testing before the multiplication bounds the rank at 1000000009, which still fits a 32-bit
    // long. A longer number is treated as part of the name.
    if (name[i] < '0' || name[i] > '9' || rank > 100000000) return {name, 0};
    rank = rank * 10 + (name[i] - '0');
  }
  return {name.substr(0, dot), rank};
}

// Running numbers for new names, one counter for each prefix. Read has to come before Next, or the
// numbers start at 1 and can repeat names already there.
class Ranks {
 public:
  // The highest rank of each prefix under the object.
  void Read(const ModelObject* object) {
    for (const ModelObject* child : object->Children()) {
      auto [prefix, rank] = SplitRank(child->Name());
      long& highest = _highest[prefix];
      if (rank > highest) highest = rank;
      // Goes down the whole tree, so views and the annotations inside them share the counters.
      Read(child);
    }
  }
  // Drops the rank of the given name and takes the next one: with "Text.12" the highest read,
  // "Text.3" becomes "Text.13" and then "Text.14". A prefix not met before starts at 1.
  std::string Next(const std::string& name) {
    std::string prefix = SplitRank(name).first;
    return prefix + "." + std::to_string(++_highest[prefix]);
  }

 private:
  std::map<std::string, long> _highest;
};

bool IsCopiedGeometry(const ModelObject* object) {
  const std::string& kind = object->Kind();
  return kind == "face" || kind == "edge" || kind == "axis" || kind == "plane";
}

// Searches depth first and returns the first geometry of that name in child order. It enters only
// bodies, geometrical sets and geometry itself, and a body or set bearing the name is not a match.
ModelObject* FindPartGeometry(ModelObject* part, const std::string& name) {
  for (ModelObject* child : part->Children()) {
    if (!IsCopiedGeometry(child) && child->Kind() != "body" && child->Kind() != "geometrical-set")
      continue;
    if (IsCopiedGeometry(child) && child->Name() == name) return child;
    if (ModelObject* deeper = FindPartGeometry(child, name)) return deeper;
  }
  return nullptr;
}

// The mirror image of a point about a plane.
KovMathPoint Mirror(const KovMathPlane& about, const KovMathPoint& p) {
  // The normal must have unit length for d to be the signed distance. About the plane z = 0, a
  // point at z = 5 has d = 5 and moves by -10 to z = -5.
  KovMathVector n = about.GetNormal();
  double d = (p - about.GetOrigin()) * n;
  return p + n * (-2.0 * d);
}
KovMathVector Mirror(const KovMathPlane& about, const KovMathVector& v) {
  // A direction has no position, so the plane's origin plays no part.
  KovMathVector n = about.GetNormal();
  return v + n * (-2.0 * (v * n));
}
// A mirrored view plane keeps a direct frame: its directions are the mirrored ones swapped, so
// that a point (u, v) of the source plane lies at (v, u) of the mirrored one.
KovMathPlane Mirror(const KovMathPlane& about, const KovMathPlane& plane) {
  // A reflection reverses handedness, and swapping the two directions reverses it again. Whoever
  // places something in the mirrored plane must swap its coordinates too, as CopyAnnotation does.
  return KovMathPlane(Mirror(about, plane.GetOrigin()), Mirror(about, plane.GetSecondDirection()),
                      Mirror(about, plane.GetFirstDirection()));
}

// What a copy did, for the report. A surface counts as rerouted only when all its elements were
// found, while broken has one entry for each element not found.
struct CopyOutcome {
  int annotations = 0;
  int rerouted = 0;
  std::vector<std::string> broken;  // "Text.1: Face.Chamfer"
};

// The part's first ordinary set (neither a result nor a light set), or null.
AnnotationSet* OrdinarySet(ModelObject* part) {
  for (ModelObject* child : part->Children()) {
    auto* set = dynamic_cast<AnnotationSet*>(child);
    // Result and light sets also pass the cast to AnnotationSet, so they have to be excluded by
    // their own types.
    if (set && !dynamic_cast<ResultSet*>(set) && !dynamic_cast<LightSet*>(set)) return set;
  }
  return nullptr;
}

// One run of a copy, view by view, into the part's ordinary set. A null mirror means a plain copy.
// Null targets mean that geometry is looked up by name in the part, otherwise only under the given
// containers. The pointers are borrowed and must outlive the run.
class SetCopy {
 public:
  SetCopy(AnnotationSet* source, Part* part, const KovMathPlane* mirror,
          const std::vector<ModelObject*>* targets)
      : _source(source), _part(part), _mirror(mirror), _targets(targets) {}

  CopyOutcome Run() {
    AnnotationSet* target = TargetSet();
    if (!target) return _outcome;
    // The ranks are read once, after the target set is known and before the first view is added,
    // so that each new name lies above those the set held.
    _ranks.Read(target);
    for (View* view : _source->GetViews()) CopyView(view, target);
    return _outcome;
  }

 private:
  AnnotationSet* TargetSet() {
    if (AnnotationSet* set = OrdinarySet(_part)) return set;
    // The new set is named among the part's own objects, so it uses counters apart from those for
    // the contents of the set.
    Ranks sets;
    sets.Read(_part);
    return AddNew<AnnotationSet>(_part, sets.Next("Annotation Set"));
  }

  // Each source view gives a new view, even if the target set has one like it. If the view cannot
  // be made, its annotations are not copied.
  void CopyView(View* view, AnnotationSet* target) {
    KovMathPlane plane = _mirror ? Mirror(*_mirror, view->GetPlane()) : view->GetPlane();
    View* copy = AddNew<View>(target, _ranks.Next(view->Name()), plane, view->GetViewType(),
                              view->GetScale());
    if (!copy) return;
    for (ModelObject* child : view->Children())
      if (auto* annotation = dynamic_cast<Annotation*>(child)) CopyAnnotation(annotation, copy);
  }

  void CopyAnnotation(Annotation* annotation, View* view) {
    DraftingAnnotation* drafting = annotation->Drafting();
    double x = drafting ? drafting->Double(keys::X) : 0.0;
    double y = drafting ? drafting->Double(keys::Y) : 0.0;
    // The mirrored view plane has its directions swapped, so a text at (10, 4) must go to (4, 10)
    // to lie at the mirror image of its position.
    if (_mirror) std::swap(x, y);
    const std::string name = _ranks.Next(annotation->Name());
    Annotation* copy =
        NewAnnotation(view, annotation->Kind(), name, annotation->GetLateType(), x, y);
    if (!copy) return;
    ++_outcome.annotations;
    // The source's drafting entry is left out so that it does not replace the copy's own, which is
    // read just below.
    for (auto& [key, value] : annotation->Properties())
      if (key != keys::Drafting) copy->SetProperty(key, value);
    if (DraftingAnnotation* target = copy->Drafting(); target && drafting) {
      for (auto& [key, value] : drafting->Properties())
        if (key != keys::X && key != keys::Y) target->SetProperty(key, value);
      for (DraftingLeader* leader : drafting->Leaders()) {
        double ax = leader->Double(keys::AnchorX), ay = leader->Double(keys::AnchorY);
        // Anchors lie in the same view plane as the text and need the same swap.
        if (_mirror) std::swap(ax, ay);
        target->AddLeader(ax, ay);
      }
    }
    std::vector<KovVar<TTRS>> surfaces;
    for (const KovVar<TTRS>& surface : annotation->TTRSItems())
      if (TTRS* remade = Remake(surface.Get(), name)) {
        KovVar<TTRS> held;
        // Attach takes over the reference that Remake returns.
        held.Attach(remade);
        surfaces.push_back(held);
      }
    if (!surfaces.empty()) copy->SetTTRSItems(std::move(surfaces));
  }

  // The element of that name, and in a logical import the reroute target it was found under.
  ModelObject* Find(const std::string& element, std::string& under) {
    // Containers are tried in the order given and the first hit wins. The prefix is filled only
    // for a hit under a container, so it stays empty for a search in the part or a failed one.
    if (!_targets) return FindPartGeometry(_part, element);
    for (ModelObject* container : *_targets)
      if (ModelObject* found = FindGeometry(container, element)) {
        under = container->Name() + "/";
        return found;
      }
    return nullptr;
  }

  // Rebuilds a surface on the elements of the same names in the target. A missing element does not
  // stop it: the surface is still made, marked broken in its name, and the loss is noted under the
  // copied annotation's name.
  TTRS* Remake(TTRS* surface, const std::string& annotation) {
    if (!surface) return nullptr;
    // Stays in force if the surface does not set a type.
    int type = 6;
    surface->Host_GetGeometryType(type);
    std::vector<ModelObject*> elements;
    std::string names;
    bool broken = false;
    for (RGE* rge : surface->GetRGEs()) {
      ModelObject* geometry = rge->Geometry();
      // An RGE that has lost its geometry is looked up by its own name instead.
      const std::string element = geometry ? geometry->Name() : rge->Name();
      std::string under;
      ModelObject* found = Find(element, under);
      if (!found) {
        broken = true;
        _outcome.broken.push_back(annotation + ": " + element);
      }
      // A null is stored for a missing element, so the list keeps one entry for each RGE, in the
      // same order.
      elements.push_back(found);
      // Two faces found under Body.2 give "TTRS:Body.2/Face.1+Body.2/Face.2". If the second is
      // missing, the name is "TTRS:broken:Body.2/Face.1+Face.2".
      names += (names.empty() ? "" : "+") + under + element;
    }
    if (!broken && _targets) ++_outcome.rerouted;
    return MakeTTRS((broken ? "TTRS:broken:" : "TTRS:") + names, elements, type);
  }

  AnnotationSet* _source;
  Part* _part;
  const KovMathPlane* _mirror;
  const std::vector<ModelObject*>* _targets;
  Ranks _ranks;
  CopyOutcome _outcome;
};

std::string Quoted(const std::string& text) {
  return "\"" + text + "\"";
}

// The logical flag changes only the wording of where an element was sought.
std::string Report(const CopyOutcome& outcome, AnnotationSet* source, Part* part, bool logical) {
  std::string report = std::to_string(outcome.annotations) + " annotation" +
                       (outcome.annotations == 1 ? "" : "s") + " of " + Quoted(source->Name()) +
                       " copied into " + Quoted(part->Name()) + ".";
  for (const std::string& broken : outcome.broken)
    report += "\n" + broken + " not found " +
              (logical ? "under the reroute objects" : "in the part") +
              ": its surface is left broken.";
  return report;
}

// The key under which a logical import is remembered, such as "Part1/Annotation Set.1". It is made
// of names, so renaming the set or its owner gives a different key.
std::string SetIdentity(AnnotationSet* set) {
  return (set->Owner() ? set->Owner()->Name() : std::string()) + "/" + set->Name();
}

class GlobalCopyServices : public virtual KovBaseUnknown, public Host<KovITPSGlobalCopyServices> {
 public:
  // The logical import: surfaces are rebuilt only on geometry under the reroute objects. The list
  // is passed even when empty, and then no element is found, as the part itself is not searched.
  HRESULT Host_CopySet(KovBaseUnknown* source, KovIPrtPart* target, const KovString&,
                       const KovString&, const KovString&, const KovString&,
                       const KovListValKovBaseUnknown_var& reroute, int& importOnce,
                       KovUnicodeString& report, KovUnicodeString&,
                       KovUnicodeString& message) override {
    auto* set = dynamic_cast<AnnotationSet*>(source);
    auto* part = dynamic_cast<Part*>(AsObject(target));
    if (!set || !part) return E_INVALIDARG;
    const std::string identity = SetIdentity(set);
    // The part's ordinary set keeps which sets were imported into it logically once.
    AnnotationSet* into = OrdinarySet(part);
    const std::string imported = into ? into->Text(keys::ImportedSets) : std::string();
    // The line breaks around both strings make whole lines match, so "P/Set.1" is not found in
    // "P/Set.10".
    if (importOnce && ("\n" + imported + "\n").find("\n" + identity + "\n") != std::string::npos) {
      message = (Quoted(identity) + " was imported into " + Quoted(part->Name()) +
                 " already: nothing copied.")
                    .c_str();
      return S_OK;
    }
    std::vector<ModelObject*> targets;
    for (const KovBaseUnknown_var& object : reroute)
      if (auto* container = dynamic_cast<ModelObject*>(object.Get())) targets.push_back(container);
    CopyOutcome outcome = SetCopy(set, part, nullptr, &targets).Run();
    if (importOnce)
      if (AnnotationSet* copiedInto = OrdinarySet(part))
        copiedInto->SetProperty(keys::ImportedSets,
                                imported.empty() ? identity : imported + "\n" + identity);
    report = Report(outcome, set, part, true).c_str();
    message = ("Logical import of " + Quoted(identity) + ": " + std::to_string(outcome.rerouted) +
               " surface" + (outcome.rerouted == 1 ? "" : "s") + " rerouted, " +
               std::to_string(outcome.broken.size()) + " left broken.")
                  .c_str();
    return S_OK;
  }

  HRESULT Host_CopySetWithSymmetry(KovBaseUnknown* source, KovIPrtPart* target,
                                   const KovMathPlane* plane, KovUnicodeString& report) override {
    auto* set = dynamic_cast<AnnotationSet*>(source);
    auto* part = dynamic_cast<Part*>(AsObject(target));
    if (!set || !part) return E_INVALIDARG;
    // A null plane gives a plain copy. Geometry is sought by name in the target part, so the
    // mirrored part must carry the source's element names.
    CopyOutcome outcome = SetCopy(set, part, plane, nullptr).Run();
    report = Report(outcome, set, part, false).c_str();
    return S_OK;
  }
};

KOV_NAMED_COMPONENT("KovTPSGlobalCopyServices", GlobalCopyServices)

}  // namespace
}  // namespace kovhost
