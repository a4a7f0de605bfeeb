// Paths in the editor's assembly context: a part edited on its own refuses none of its paths; in
// an assembly a path must go through an instance loaded in a design mode.
#include <gtest/gtest.h>

#include "KovDesigner.h"
#include "KovFixtures.h"
#include "KovFrmEditor.h"
#include "KovHostTest.h"
#include "KovPathElement.h"
#include "KovTPSAssemblyToolbox.h"

namespace {

class AssemblyToolboxTest : public kovtest::HostTest {};

TEST_F(AssemblyToolboxTest, APartAloneIsNoAssemblyContextAndAnAssemblyWantsADesignInstance) {
  struct Case {
    const char* fixture;
    const char* path;
    HRESULT answer;
  } cases[] = {
      {"default", "Bracket/Sketch.1", S_OK},
      {"default", "Bracket/Annotation Set.1/Front View.1", S_OK},
      {"assembly", "Bracket Assembly/Bracket.1/Sketch.1", S_OK},
      {"assembly", "Bracket Assembly/Bracket.2/Sketch.1", S_FALSE},
      {"assembly", "Bracket/Sketch.1", S_FALSE},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(kovhost::LoadFixture(c.fixture));
    KovPathElement_var path = kovhost::Designer::Path(c.path);
    ASSERT_TRUE(path) << c.path;
    EXPECT_EQ(KovTPSAssemblyToolbox::IsPathValid(KovFrmEditor::GetCurrentEditor(), path.Get()),
              c.answer)
        << c.fixture << " " << c.path;
  }
  EXPECT_EQ(KovTPSAssemblyToolbox::IsPathValid(nullptr, nullptr), E_FAIL);
}

}  // namespace
