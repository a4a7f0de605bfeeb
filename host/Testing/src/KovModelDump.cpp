// The model and UI dumps.
#include "KovModelDump.h"

#include <algorithm>
#include <vector>

#include "KovDescribe.h"
#include "KovFrmEditor.h"
#include "KovHostInstance.h"
#include "KovModel.h"

namespace kovhost {

// Each level indents by two spaces, and an object's children follow it directly, depth first.
std::string DumpModelObject(const ModelObject& object, int level) {
  std::string out(static_cast<std::size_t>(2 * level), ' ');
  out += object.Kind() + " " + Quote(object.Name()) + object.DumpDetails() + "\n";
  for (const ModelObject* child : object.Children()) out += DumpModelObject(*child, level + 1);
  return out;
}

// No open instance, no model state and no roots all give the same text.
std::string DumpModel() {
  Model* model = HostInstance::Current() ? HostInstance::Current()->FindState<Model>() : nullptr;
  if (!model || model->Roots().empty()) return "(empty model)\n";
  std::string out;
  if (model->DocumentCount() == 1) {
    for (auto& root : model->Roots()) out += DumpModelObject(*root);
    return out;
  }
  // Several documents: each under its line, the one the designer works in marked.
  for (int document = 0; document < model->DocumentCount(); ++document) {
    // Shown from 1 although the index starts at 0: document 0 prints as "document 1".
    out += "document " + std::to_string(document + 1) +
           (document == CurrentDocument() ? " (current)" : "") + "\n";
    for (ModelObject* root : model->RootsOf(document)) out += DumpModelObject(*root);
  }
  return out;
}

namespace {
// Created on first use, so a source that registers during static initialisation in another file
// finds the list ready.
std::vector<const UiDumpSource*>& Sources() {
  static std::vector<const UiDumpSource*> sources;
  return sources;
}
}  // namespace

UiDumpSource::~UiDumpSource() = default;

// Null and repeated sources are ignored. The list holds plain pointers and owns nothing, so a
// source must unregister before it is destroyed.
void RegisterUiDumpSource(const UiDumpSource* source) {
  if (source && std::find(Sources().begin(), Sources().end(), source) == Sources().end())
    Sources().push_back(source);
}

void UnregisterUiDumpSource(const UiDumpSource* source) {
  std::erase(Sources(), source);
}

// Sources write in the order they registered, and the header appears even when there are none.
std::string DumpUi() {
  std::string out = std::string(UiDumpHeader) + "\n";
  for (const UiDumpSource* source : Sources()) source->DumpUi(out);
  return out;
}

}  // namespace kovhost
