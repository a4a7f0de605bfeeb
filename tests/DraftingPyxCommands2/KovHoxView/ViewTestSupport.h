// A fixture for the view commands: a part loaded, a designer, and lookups of its objects.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "KovAnnotation.h"
#include "KovAnnotationSet.h"
#include "KovDesigner.h"
#include "KovFixtures.h"
#include "KovFrmEditor.h"
#include "KovFrontView.h"
#include "KovHostTest.h"
#include "KovModel.h"
#include "KovModelDump.h"
#include "KovSO.h"
#include "KovView.h"

namespace viewtest {

class ViewTest : public kovtest::HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    ASSERT_TRUE(kovhost::LoadFixture(fixture));
  }
  kovhost::ModelObject* Find(const std::string& path) {
    return kovhost::Model::Current().Lookup(path).Leaf();
  }
  kovhost::View* ViewAt(const std::string& path) {
    return dynamic_cast<kovhost::View*>(Find(path));
  }
  kovhost::AnnotationSet* Set() {
    return dynamic_cast<kovhost::AnnotationSet*>(Find("Bracket/Annotation Set.1"));
  }
  // The views of the set after the fixture's own.
  std::vector<kovhost::View*> NewViews() {
    std::vector<kovhost::View*> views;
    if (!Set()) return views;
    for (kovhost::View* v : Set()->GetViews())
      if (v->Name() != "Front View.1") views.push_back(v);
    return views;
  }
  std::string Dump() { return kovhost::DumpModel(); }
  // The current selection, as paths.
  std::vector<std::string> Selection() {
    std::vector<std::string> out;
    KovCSO* cso = KovFrmEditor::GetCurrentEditor()->GetCSO();
    for (int i = 0; i < cso->GetSize(); ++i) {
      auto* path = dynamic_cast<KovPathElement*>((*cso)[i]);
      out.push_back(path ? path->Describe() : "?");
    }
    return out;
  }

  std::string fixture = "default";
  kovhost::Designer designer;
};

}  // namespace viewtest
