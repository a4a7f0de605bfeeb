// The other-document agent of the import command: what it asks the host to run, and the part
// being edited it keeps for that command.
#include "KovHoxImportAnnotSetOtherDocAgent.h"

namespace {
constexpr KovDlgEngBehavior kOtherDocumentBehavior = 16;
}

KOV_IMPLEMENT_CLASS(KovHoxImportAnnotSetOtherDocAgent, KovOtherDocumentAgent)

KovHoxImportAnnotSetOtherDocAgent::KovHoxImportAnnotSetOtherDocAgent(
    const KovIPrtPart_var& targetPart)
    : KovOtherDocumentAgent("KovHoxImportAnnotSetOtherDocAgent", "KovHoxImportAnnotSetMultiDocCmd",
                            KovAnnotationEditorUILibrary, "KovIPyxSet", kOtherDocumentBehavior),
      _targetPart(targetPart) {}

KovHoxImportAnnotSetOtherDocAgent::~KovHoxImportAnnotSetOtherDocAgent() = default;
