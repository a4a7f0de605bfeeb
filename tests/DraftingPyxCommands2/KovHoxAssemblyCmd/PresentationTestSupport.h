// A fixture for the presentation commands: the annotated assembly loaded, a designer, the paths
// of the bracket's text as the assembly shows it, and lookups of what the commands make.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KovAnnotation.h"
#include "KovAnnotationSet.h"
#include "KovDesigner.h"
#include "KovFixtures.h"
#include "KovFrmEditor.h"
#include "KovHostTest.h"
#include "KovModel.h"
#include "KovModelDump.h"
#include "KovModelKeys.h"
#include "KovSO.h"
#include "KovView.h"

namespace presentationtest {

// The bracket's text through the design-mode instance, and through the one in visualisation.
inline constexpr char kSource[] = "Bracket Assembly/Bracket.1/Annotation Set.1/Front View.1/Text.1";
inline constexpr char kHidden[] = "Bracket Assembly/Bracket.2/Annotation Set.1/Front View.1/Text.1";
inline constexpr char kProductSet[] = "Bracket Assembly/Annotation Set.1";

class PresentationTest : public kovtest::HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    ASSERT_TRUE(kovhost::LoadFixture("annotated-assembly"));
  }
  kovhost::ModelObject* Find(const std::string& path) {
    return kovhost::Model::Current().Lookup(path).Leaf();
  }
  kovhost::Annotation* SourceText() {
    return dynamic_cast<kovhost::Annotation*>(Find("Bracket/Annotation Set.1/Front View.1/Text.1"));
  }
  kovhost::ModelObject* Product() { return Find("Bracket Assembly"); }
  // The product's own set (the working set of the assembly), or null.
  kovhost::AnnotationSet* ProductSet() {
    return dynamic_cast<kovhost::AnnotationSet*>(Find(kProductSet));
  }
  // A set of the product made before the command, of a standard, with views on those planes.
  kovhost::AnnotationSet* MakeProductSet(const std::string& standard,
                                         const std::vector<KovMathPlane>& planes = {}) {
    auto* set = kovhost::AddNew<kovhost::AnnotationSet>(Product(), "Annotation Set.1");
    if (!standard.empty()) set->SetProperty(kovhost::keys::Standard, standard);
    int n = 0;
    for (const KovMathPlane& plane : planes)
      kovhost::AddNew<kovhost::View>(set, "View." + std::to_string(++n), plane,
                                     kovhost::View::Section);
    return set;
  }
  // The presentations of the product's set, by name.
  std::vector<std::string> Presentations() {
    std::vector<std::string> names;
    if (kovhost::AnnotationSet* set = ProductSet())
      for (kovhost::View* view : set->GetViews())
        for (kovhost::ModelObject* child : view->Children())
          if (child->Has(kovhost::keys::PresentationOf)) names.push_back(child->Name());
    return names;
  }
  std::vector<std::string> Selection() {
    std::vector<std::string> out;
    KovCSO* cso = KovFrmEditor::GetCurrentEditor()->GetCSO();
    for (int i = 0; i < cso->GetSize(); ++i) {
      auto* path = dynamic_cast<KovPathElement*>((*cso)[i]);
      out.push_back(path ? path->Describe() : "?");
    }
    return out;
  }
  void Generate(const std::string& path = kSource) {
    designer.select({path});
    designer.start("KovTPSCmdGeneratePresentation");
  }
  std::string Dump() { return kovhost::DumpModel(); }
  bool Has(const std::vector<std::string>& lines) {
    std::string why;
    bool found = Journal().HasSubsequence(lines, {}, &why);
    EXPECT_TRUE(found) << why;
    return found;
  }

  kovhost::Designer designer;
};

}  // namespace presentationtest
