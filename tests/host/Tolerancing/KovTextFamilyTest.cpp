// What the text family's flag notes and pattern texts answer beyond the annotation core: a flag
// note's text is its 2D text's string, both ways; a pattern text is tied to and untied from the
// TTRS it counts, and says so.
#include <gtest/gtest.h>

#include "KovAnnotation.h"
#include "KovFrontView.h"
#include "KovHostTest.h"
#include "KovITPSComponent.h"
#include "KovITPSFlagNote.h"
#include "KovITPSSpecialText.h"
#include "KovModel.h"
#include "KovModelKeys.h"
#include "KovTPSLists.h"
#include "KovTTRS.h"

namespace {

using kovtest::FrontViewTest;

TEST_F(FrontViewTest, AFlagNotesTextIsItsDrawingsString) {
  kovhost::Annotation* flagNote =
      kovhost::NewAnnotation(view, "flag-note", "Flag Note.1", "KovTPSFlagNote");
  KovITPSFlagNote_var text(static_cast<kovhost::ModelObject*>(flagNote));
  ASSERT_TRUE(text);
  EXPECT_EQ(text->SetText(L"A-\u00d8 7"), S_OK);
  EXPECT_EQ(flagNote->Drafting()->Text(kovhost::keys::Text), "A-\xC3\x98 7");
  wchar_t* read = nullptr;
  ASSERT_EQ(text->GetText(&read), S_OK);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(std::wstring(read), L"A-\u00d8 7");
  delete[] read;
  // Texts answer no flag note text.
  kovhost::Annotation* plain = kovhost::NewAnnotation(view, "text", "Text.1", "KovTPSText");
  EXPECT_FALSE(KovITPSFlagNote_var(static_cast<kovhost::ModelObject*>(plain)));
}

TEST_F(FrontViewTest, APatternTextIsTiedToTheTTRSItCounts) {
  kovhost::Annotation* pattern =
      kovhost::NewAnnotation(view, "pattern-text", "Pattern Text.1", "KovTPSText");
  KovITPSSpecialText_var special(static_cast<kovhost::ModelObject*>(pattern));
  ASSERT_TRUE(special);
  EXPECT_TRUE(KovITPSText_var(static_cast<kovhost::ModelObject*>(pattern))) << "a text too";
  KovVar<kovhost::TTRS> holes;
  holes.Attach(kovhost::MakeTTRS("TTRS:Holes",
                                 {kovhost::Model::Current().Lookup("Bracket/Hole.1").Leaf()}, 6));
  EXPECT_EQ(special->IsLinked(), 0);
  EXPECT_EQ(special->SetPatternTTRS(holes.Get()), S_OK);
  EXPECT_EQ(special->SetTTRS(holes.Get()), S_OK);
  EXPECT_EQ(special->IsLinked(), 1);
  EXPECT_EQ(pattern->Text(kovhost::keys::PatternTTRS), "TTRS:Holes");
  ASSERT_EQ(pattern->TTRSItems().size(), 1u);
  EXPECT_EQ(pattern->TTRSItems()[0].Get(), holes.Get());
  // How many annotations it came with.
  KovITPSList* made = nullptr;
  ASSERT_EQ(KovCreateKovITPSList(nullptr, &made), S_OK);
  made->Add(0, pattern);
  EXPECT_EQ(special->SetAnnotations(made), S_OK);
  made->Release();
  EXPECT_EQ(pattern->Integer(kovhost::keys::PatternAnnotations), 1);
  EXPECT_EQ(special->SetAnnotations(nullptr), S_OK);
  EXPECT_FALSE(pattern->Has(kovhost::keys::PatternAnnotations));
  EXPECT_EQ(special->SetPatternTTRS(nullptr), S_OK);
  EXPECT_EQ(special->SetTTRS(nullptr), S_OK);
  EXPECT_EQ(special->IsLinked(), 0);
  EXPECT_TRUE(pattern->TTRSItems().empty());
  // An ordinary text may be tied as one (the set's factory makes no other kind of text), but is
  // not linked until it is.
  kovhost::Annotation* plain = kovhost::NewAnnotation(view, "text", "Text.1", "KovTPSText");
  KovITPSSpecialText_var tieable(static_cast<kovhost::ModelObject*>(plain));
  ASSERT_TRUE(tieable);
  EXPECT_EQ(tieable->IsLinked(), 0);
}

}  // namespace
