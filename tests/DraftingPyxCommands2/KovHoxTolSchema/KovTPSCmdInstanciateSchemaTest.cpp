// The schema instantiation command and its window on the schema fixture: the element that finds
// the instance, the ends without window, the OK paths (no schema, a failed instantiation, the
// pattern text and where it goes), the frames listed and their texts, the report's keys in order.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "KovAnnotation.h"
#include "KovCatalogStore.h"
#include "KovDesigner.h"
#include "KovDialog.h"
#include "KovDlgDialog.h"
#include "KovDlgMultiList.h"
#include "KovFixtures.h"
#include "KovHostLoop.h"
#include "KovHostTest.h"
#include "KovModel.h"
#include "KovModelDump.h"
#include "KovModelKeys.h"
#include "KovObjectList.h"
#include "KovSchemaModel.h"
#include "KovTPSCmdInstanciateSchema.h"
#include "KovTPSInstanciateSchemaWindow.h"
#include "KovTTRS.h"
#include "KovUiLine.h"
#include "KovView.h"

namespace {

using kovtest::Ui;

// Runs the schema instantiation command on a fixture model and checks what its window shows and
// what OK leaves behind. SetUp loads the model and writes a catalog; a test then builds a surface
// from face paths with Surface and hands it to Run, which constructs the command through the
// designer. Choices and buttons are sent as text lines to the window's widgets. Results are read
// from the journal, the error log and the target annotation set, mostly after the host loop has
// run, because closing the window only takes full effect there.
constexpr char kWindow[] = "KovTPSInstanciateSchemaWindow";
constexpr char kCombo[] = "KovTPSInstanciateSchemaWindow/GlobalFrame/SchemaFrame/SchemaCombo";
// The set that receives the instantiated annotations: Target dumps it and Made collects its texts.
constexpr char kTarget[] = "Base Plate/Annotation Set.1";

// Keeps the designer and the surfaces alive for the length of one test, so a command can go on
// using the raw surface pointer it was given.
class InstanciateSchemaTest : public kovtest::HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    ASSERT_TRUE(kovhost::LoadFixture("schema"));
    // The fixture's catalog: its two schemas, then one whose object the model does not hold.
    kovhost::catalog::Contents contents;
    // The order matters, because the tests choose schemas by their index in the combo: 0 is the
    // plain schema, 1 the rerooted one, 2 the one whose object is gone.
    for (auto [name, path] : {std::pair{"Boss Schema", "Boss Template/Schema Set.1"},
                              std::pair{"Boss Schema Rerooted", "Boss Template/Schema Set.2"},
                              std::pair{"Old Boss Schema", "Gone Template/Schema Set.1"}})
      contents.descriptions.push_back({name, "Boss", kovhost::schema::Identifier, path});
    ASSERT_EQ(kovhost::WriteCatalog(contents), S_OK);
  }
  // The command ends first and the loop runs, so nothing still uses the surfaces when they are
  // released. They are cleared here because the members would otherwise outlive the host, being
  // destroyed only after TearDown.
  void TearDown() override {
    if (designer.activeCommand()) designer.cancel();
    kovhost::RunLoop();
    surfaces.clear();
    HostTest::TearDown();
  }
  // Looks the path up in the current model at each call. Pointers obtained before a fixture is
  // loaded again must not be kept; call this again instead.
  static kovhost::ModelObject* At(const std::string& path) {
    return kovhost::Model::Current().Lookup(path).Leaf();
  }
  // Attach takes over the reference of the new surface, and the copy in surfaces keeps it alive
  // after the local holder is gone, so the returned pointer stays valid until TearDown. An empty
  // list gives a surface without elements.
  kovhost::TTRS* Surface(std::vector<std::string> faces) {
    std::vector<kovhost::ModelObject*> geometry;
    for (const std::string& face : faces) geometry.push_back(At(face));
    KovVar<kovhost::TTRS> made;
    made.Attach(kovhost::MakeTTRS("TTRS:given", geometry, 2));
    surfaces.push_back(made);
    return made.Get();
  }
  // Answers null when the designer hands back no command or one of another type. The surface must
  // come from Surface or be held elsewhere by the test.
  KovTPSCmdInstanciateSchema* Run(kovhost::TTRS* ttrs, unsigned char pattern = 0) {
    return dynamic_cast<KovTPSCmdInstanciateSchema*>(
        designer.construct([&] { return new KovTPSCmdInstanciateSchema(ttrs, pattern); }));
  }
  // Comparing the dump from before an action with the one from after it shows whether the set was
  // changed at all.
  std::string Target() { return kovhost::DumpModelObject(*At(kTarget)); }
  // Goes exactly two levels down, through the views to their children, and keeps only the
  // annotations of kind "text"; reference frames, for example, are passed over.
  std::vector<kovhost::Annotation*> Made() {
    std::vector<kovhost::Annotation*> found;
    for (kovhost::ModelObject* view : At(kTarget)->Children())
      for (kovhost::ModelObject* child : view->Children())
        if (auto* a = dynamic_cast<kovhost::Annotation*>(child); a && a->Kind() == "text")
          found.push_back(a);
    return found;
  }
  kovhost::Designer designer;
  std::vector<KovVar<kovhost::TTRS>> surfaces;
};

// The element that leads to the instance: the first when the surface has users, else the last.
TEST_F(InstanciateSchemaTest, TheFirstElementWithUsersTheLastWithout) {
  // The unused pass must run first: the annotation added by the used pass stays in the model,
  // which both passes share.
  for (bool used : {false, true}) {
    SCOPED_TRACE(used ? "used" : "unused");
    kovhost::TTRS* ttrs = Surface({"Base Plate/Boss.1/Face.Top", "Base Plate/Boss.2/Face.Top"});
    if (used) {
      auto* view = dynamic_cast<kovhost::View*>(At("Base Plate/Annotation Set.1/Front View.1"));
      kovhost::Annotation* made = kovhost::NewAnnotation(view, "text", "User", "KovTPSText");
      // This link is what gives the surface a user.
      made->SetTTRSItems({KovVar<kovhost::TTRS>(ttrs)});
    }
    // Marked before Run, because the instance is looked up while the command is being constructed.
    const std::size_t mark = Journal().Mark();
    ASSERT_NE(Run(ttrs), nullptr);
    const auto lines = Journal().LinesSince(mark, {"GetUdfInstance"});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(used ? "Boss.1" : "Boss.2"), std::string::npos) << lines[0];
    // Closes the window and lets the command end, so the next pass starts without an active one.
    ASSERT_EQ(Ui(std::string(kWindow) + " cancel"), "");
    kovhost::RunLoop();
  }
}

// No element, or no instance: no window; the command ends cancelled, its work undone.
TEST_F(InstanciateSchemaTest, WithoutInstanceNoWindowOpensAndTheCommandEndsUndone) {
  struct Case {
    const char* what;
    std::vector<std::string> faces;
  };
  // The second face belongs to the plate itself, not to one of its bosses, so it leads to no
  // instance.
  const Case cases[] = {{"no element", {}}, {"no instance", {"Base Plate/Face.Top"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::size_t mark = Journal().Mark();
    Run(Surface(c.faces));
    kovhost::RunLoop();
    EXPECT_EQ(designer.activeCommand(), nullptr);
    // The heading alone, so no window of any kind is open.
    EXPECT_EQ(kovhost::DumpUi(), "open windows:\n");
    EXPECT_EQ(Journal().LinesSince(mark, {"ExecuteUndoAtEnd"}).size(), 1u);
  }
}

// From the dictionary: no surface, no state, no agent.
TEST_F(InstanciateSchemaTest, FromTheDictionaryNothingIsBuilt) {
  const std::size_t mark = Journal().Mark();
  designer.start("KovTPSCmdInstanciateSchema", KovString());
  kovhost::RunLoop();
  EXPECT_TRUE(
      Journal().LinesSince(mark, {"GetInitialState", "KovDialogAgent::SetBehavior"}).empty());
  EXPECT_EQ(kovhost::DumpUi(), "open windows:\n");
}

// OK with no usable schema chosen instantiates nothing and still ends the command.
TEST_F(InstanciateSchemaTest, OKWithoutASchemaSetInstantiatesNothing) {
  // Dumped before the command exists, so a change made on opening would show as well.
  const std::string before = Target();
  KovTPSCmdInstanciateSchema* command = Run(Surface({"Base Plate/Boss.1/Face.Top"}));
  ASSERT_NE(command, nullptr);
  ASSERT_EQ(Ui(std::string(kCombo) + " select 2"), "");  // a description whose object is gone
  ASSERT_NE(command->GetWindow(), nullptr);
  EXPECT_FALSE(command->GetWindow()->IsOKEnabled());
  const std::size_t mark = Journal().Mark();
  // OK is disabled, so its action is called directly. It answers 1 although nothing was
  // instantiated.
  EXPECT_EQ(command->InstanciateSchemaOnUdf(nullptr), 1);
  EXPECT_TRUE(Journal().LinesSince(mark, {"InstantiateSchema"}).empty());
  EXPECT_EQ(Target(), before);
}

// A failed instantiation is logged, reported, and undone at the end with whatever it half-made.
TEST_F(InstanciateSchemaTest, AFailedInstantiationIsReportedAndUndone) {
  const std::string before = Target();
  Script().Answer("KovITPSUdfSchemaServices::InstantiateSchema").Status(E_FAIL);
  ASSERT_NE(Run(Surface({"Base Plate/Boss.1/Face.Top"})), nullptr);
  const std::size_t mark = Journal().Mark();
  // Counted after the window has opened, so the one extra error below belongs to the OK.
  const std::size_t checks = Logged("error").size();
  ASSERT_EQ(Ui(std::string(kWindow) + " ok"), "");
  kovhost::RunLoop();
  const auto reported = Journal().LinesSince(mark, {"DisplayBlocked"});
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_NE(reported[0].find("InstanciateSchemaFailed"), std::string::npos);
  EXPECT_EQ(Logged("error").size(), checks + 1);
  EXPECT_EQ(Journal().LinesSince(mark, {"ExecuteUndoAtEnd"}).size(), 1u);
  // Neither the pattern text nor the emptying of the selection follows a failure.
  EXPECT_TRUE(Journal().LinesSince(mark, {"CreateText", "KovCSO::Empty"}).empty());
  EXPECT_EQ(Target(), before);
}

// The pattern text: none when nothing was created (the selection kept); else in the set of the
// first created annotation, "<n>x" with n the surface's elements, at a zero point when no place
// was handed over.
TEST_F(InstanciateSchemaTest, ThePatternTextFollowsWhatWasCreated) {
  {
    SCOPED_TRACE("nothing created");
    // A schema of no annotation.
    kovhost::ModelObject* view = At("Boss Template/Schema Set.1/Front View.1");
    // A copy of the list, since the children are removed while it is being walked.
    const std::vector<kovhost::ModelObject*> texts = view->Children();
    // The extra reference keeps each text alive once its view lets go of it. It is given back
    // after the text has been added again.
    for (kovhost::ModelObject* text : texts) text->AddRef();
    for (kovhost::ModelObject* text : texts) view->RemoveChild(text);
    ASSERT_NE(Run(Surface({"Base Plate/Boss.1/Face.Top"}), 1), nullptr);
    const std::size_t mark = Journal().Mark();
    ASSERT_EQ(Ui(std::string(kWindow) + " ok"), "");
    kovhost::RunLoop();
    EXPECT_TRUE(Journal().LinesSince(mark, {"CreateText", "KovCSO::Empty"}).empty());
    // The second block uses the same model and needs the schema with its annotations in place.
    for (kovhost::ModelObject* text : texts) {
      view->AddChild(text);
      text->Release();
    }
  }
  {
    SCOPED_TRACE("created");
    // Two faces of one boss make a surface of two elements, which is where the 2 of "2x" comes
    // from.
    ASSERT_NE(Run(Surface({"Base Plate/Boss.1/Face.Top", "Base Plate/Boss.1/Face.Side"}), 1),
              nullptr);
    ASSERT_EQ(Ui(std::string(kWindow) + " ok"), "");
    kovhost::RunLoop();
    std::vector<kovhost::Annotation*> texts = Made();
    ASSERT_EQ(texts.size(), 3u);
    kovhost::Annotation* pattern = nullptr;
    // The pattern text is told apart by its PatternTTRS key, not by its position among the
    // children. Were several texts to carry the key, the last would be taken.
    for (kovhost::Annotation* text : texts)
      if (text->Has(kovhost::keys::PatternTTRS)) pattern = text;
    ASSERT_NE(pattern, nullptr);
    EXPECT_EQ(pattern->Integer(kovhost::keys::PatternAnnotations), 2);
    ASSERT_NE(pattern->Drafting(), nullptr);
    EXPECT_EQ(pattern->Drafting()->Text(kovhost::keys::Text), "2x");
  }
}

// The frames of the target set: their texts, backwards fill keeping lines and items together.
TEST_F(InstanciateSchemaTest, TheFramesAreListedWithTheirDatumTexts) {
  auto* view = dynamic_cast<kovhost::View*>(At("Base Plate/Annotation Set.1/Front View.1"));
  struct Frame {
    const char* a;
    const char* b;
    const char* c;
    const char* shown;
  };
  // The listed text stops at the first empty datum: X, empty, Z gives "X", and an empty first
  // datum gives an empty line even though Y and Z are set.
  const Frame frames[] = {
      {"X", "Y", "Z", "X|Y|Z"}, {"X", "", "Z", "X"}, {"", "Y", "Z", ""}, {"X", "Y", "", "X|Y"}};
  // The fixture already holds Reference Frame.1, so the new ones are numbered 2 to 5.
  int n = 2;
  for (const Frame& f : frames) {
    // A text placed before each new frame makes a frame's position among the children differ from
    // its line in the list, so mixing the two up would be noticed.
    kovhost::NewAnnotation(view, "text", "Between." + std::to_string(n), "KovTPSText");
    kovhost::Annotation* frame = kovhost::NewAnnotation(
        view, "reference-frame", "Reference Frame." + std::to_string(n++), "KovTPSReferenceFrame");
    frame->SetProperty(kovhost::keys::FrameDatum1, std::string(f.a));
    frame->SetProperty(kovhost::keys::FrameDatum2, std::string(f.b));
    frame->SetProperty(kovhost::keys::FrameDatum3, std::string(f.c));
  }
  ASSERT_NE(Run(Surface({"Base Plate/Boss.1/Face.Top"})), nullptr);
  std::string error;
  auto* list = dynamic_cast<KovDlgMultiList*>(kovhost::FindUiWidget(
      "KovTPSInstanciateSchemaWindow/GlobalFrame/DatumViewFrame/DatumFrame/DatumList", error));
  ASSERT_NE(list, nullptr);
  // The fixture's own frame, shown as "A|B|C", and the four added above.
  ASSERT_EQ(list->GetLineCount(), 5);
  const char* expected[] = {"A|B|C", "X|Y|Z", "X", "", "X|Y"};
  // Line i must hold both the datums and the name of frame i + 1. Checking the two columns
  // together catches texts that have slipped against their frames.
  for (int i = 0; i < 5; ++i) {
    KovUnicodeString datums, name;
    list->GetColumnItem(0, datums, i);
    list->GetColumnItem(1, name, i);
    EXPECT_EQ(datums, KovUnicodeString(expected[i])) << i;
    EXPECT_EQ(name, KovUnicodeString("Reference Frame." + std::to_string(i + 1))) << i;
  }
  // The line chosen is the frame instantiated on.
  ASSERT_EQ(Ui(std::string(kCombo) + " select 1"), "");
  ASSERT_EQ(Ui("KovTPSInstanciateSchemaWindow/GlobalFrame/DatumViewFrame/DatumFrame/DatumList "
               "select 3"),
            "");
  const std::size_t mark = Journal().Mark();
  ASSERT_EQ(Ui(std::string(kWindow) + " ok"), "");
  kovhost::RunLoop();
  const auto lines = Journal().LinesSince(mark, {"InstantiateSchema"});
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("Reference Frame.4"), std::string::npos) << lines[0];
}

// The report: its keys in the order up to date, standard, re-rooting; no schema replaces them.
TEST_F(InstanciateSchemaTest, TheReportNamesEveryReasonInOrder) {
  // A null text means that no report is expected; line is the combo entry to choose, with 0
  // standing for the one already chosen on opening.
  struct Case {
    const char* what;
    bool stale;
    bool otherStandard;
    bool noFrame;
    int line;
    const char* text;
  };
  // The last case expects the three keys as one unbroken string, which fixes their order and
  // leaves no room for anything between them.
  const Case cases[] = {
      {"usable", false, false, false, 0, nullptr},
      {"stale", true, false, false, 0, "InstanciateSchemaNoUpToDate"},
      {"other standard", false, true, false, 0, "InstanciateSchemaNoCompatibleStd"},
      {"all three", true, true, true, 1,
       "KovTPSCmdTolSchema:InstanciateSchemaNoUpToDateKovTPSCmdTolSchema:"
       "InstanciateSchemaNoCompatibleStdKovTPSCmdTolSchema:InstanciateSchemaNoDRFForReroot"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Loaded again for each case, to drop the properties set and the frame removed by the case
    // before.
    kovhost::LoadFixture("schema");
    // Both sets are changed, because the cases use different combo entries.
    for (const char* set : {"Boss Template/Schema Set.1", "Boss Template/Schema Set.2"}) {
      if (c.stale) At(set)->SetProperty(kovhost::keys::SchemaNeedsUpdate, true);
      if (c.otherStandard) At(set)->SetProperty("standard", std::string("ANSI"));
    }
    if (c.noFrame) {
      kovhost::ModelObject* view = At("Base Plate/Annotation Set.1/Front View.1");
      view->RemoveChild(view->FindChild("Reference Frame.1"));
    }
    std::size_t mark = Journal().Mark();
    ASSERT_NE(Run(Surface({"Base Plate/Boss.1/Face.Top"})), nullptr);
    if (c.line) {
      // Opening the window has already reported on entry 0. Moving the mark leaves only the report
      // caused by the new choice, so exactly one line is expected.
      mark = Journal().Mark();
      ASSERT_EQ(Ui(std::string(kCombo) + " select " + std::to_string(c.line)), "");
    }
    const auto reported = Journal().LinesSince(mark, {"DisplayBlocked"});
    if (!c.text) {
      EXPECT_TRUE(reported.empty());
    } else {
      ASSERT_EQ(reported.size(), 1u);
      EXPECT_NE(reported[0].find(c.text), std::string::npos) << reported[0];
    }
    auto* command = dynamic_cast<KovTPSCmdInstanciateSchema*>(designer.activeCommand());
    ASSERT_NE(command, nullptr);
    // OK is enabled exactly when nothing was reported.
    EXPECT_EQ(command->GetWindow()->IsOKEnabled(), !c.text);
    // The command must be gone before the next case replaces the model beneath it.
    designer.cancel();
    kovhost::RunLoop();
  }
}

}  // namespace
