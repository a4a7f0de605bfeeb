// The NOA window's representation frame in the NOA command: the numbers the size and angle
// editors take, the four ways a picked element becomes the NOA's ditto, the text radio taking
// the attachment to the geometry back, and OK waiting for a detail.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "KovDescribe.h"
#include "KovDetails.h"
#include "KovDialogAgent.h"
#include "KovDlgDialog.h"
#include "KovDlgEditor.h"
#include "KovHoxNoaAccess.h"
#include "KovMathConstants.h"
#include "KovModelKeys.h"
#include "KovTPSCmdNoaCreation.h"
#include "KovTPSNoaRepresentationFrame.h"
#include "KovTPSNoaWnd.h"
#include "NoaTestSupport.h"

namespace {

using noatest::kRep;
using noatest::NoaTest;

class RepresentationFrame : public NoaTest {
 protected:
  KovTPSNoaRepresentationFrame* Frame() {
    auto* command = dynamic_cast<KovTPSCmdNoaCreation*>(designer.activeCommand());
    KovTPSNoaWnd* window = command ? command->GetWindow() : nullptr;
    return window ? window->GetRepresentationFrame() : nullptr;
  }
  KovDlgDialog* Window() {
    auto* command = dynamic_cast<KovTPSCmdNoaCreation*>(designer.activeCommand());
    return command ? command->GetWindow() : nullptr;
  }
  // Ditto radio, browse, the detail picked in the drawing's document.
  void PickDetail(const char* detail) {
    ASSERT_EQ(Ui(std::string(kRep) + "RepFrameDittoRbt check"), "");
    ASSERT_EQ(Ui(std::string(kRep) + "RepFrameBrowser check"), "");
    ASSERT_TRUE(designer.document("Details"));
    ASSERT_TRUE(designer.pick(std::string("Details/") + detail));
  }
  kovhost::ModelObject* DittoOfMade() {
    kovhost::Annotation* made = Made();
    if (!made) return nullptr;
    for (kovhost::ModelObject* child : made->Children())
      if (child->Kind() == "ditto") return child;
    return nullptr;
  }
  std::string TypeInto(const char* editor, const std::string& text) {
    Ui(std::string(kRep) + editor + " clear");
    if (text.empty()) return "";
    return Ui(std::string(kRep) + editor + " type " + text);
  }
};

struct NumberCase {
  const char* typed;
  double scale;    // the ditto's scale afterwards
  double degrees;  // the ditto's angle afterwards, in degrees
};

// Only a whole finite number is taken; anything else keeps the value there was. A size of 0.001
// or less is kept by the frame but not given to the ditto.
TEST_F(RepresentationFrame, SizeAndAngleTakeOnlyAWholeFiniteNumber) {
  const NumberCase cases[] = {
      {"2.5", 2.5, 2.5},   {"0.001", 2.5, 0.001}, {"abc", 2.5, 0.001}, {"1e999", 2.5, 0.001},
      {"nan", 2.5, 0.001}, {"", 2.5, 0.001},      {"30", 30.0, 30.0},
  };
  StartOnTop();
  PickDetail("Detail.1");
  kovhost::ModelObject* ditto = DittoOfMade();
  ASSERT_NE(ditto, nullptr);
  for (const NumberCase& c : cases) {
    SCOPED_TRACE(c.typed);
    TypeInto("RepFrameSizeEdt", c.typed);
    TypeInto("RepFrameAngleEdt", c.typed);
    kovhost::RunLoop();
    EXPECT_DOUBLE_EQ(ditto->Double(kovhost::keys::Scale, 1.0), c.scale);
    EXPECT_NEAR(ditto->Double(kovhost::keys::Angle) * KovRadianToDegree, c.degrees, 1e-9);
  }
  // The small size stays in the frame: a detail chosen now is not given it either.
  TypeInto("RepFrameSizeEdt", "0.001");
  kovhost::RunLoop();
  EXPECT_DOUBLE_EQ(Frame()->GetDittoSize(), 0.001);
}

// The reading of a typed number takes the whole text: a NUL inside it does not end it, so what
// follows the NUL makes the text no number.
TEST(NoaTypedNumber, IsTheWholeTextNulsIncluded) {
  struct Case {
    std::string typed;
    std::optional<double> value;
  };
  const Case cases[] = {
      {" 30 \t", 30.0},
      {std::string("2.5\0", 4), std::nullopt},
      {std::string("2.5\0x", 5), std::nullopt},
      {std::string("\0", 1), std::nullopt},
      {"2.5 x", std::nullopt},
      {"-1e308", -1e308},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(kovhost::Quote(c.typed));
    const KovUnicodeString text(c.typed.data(), static_cast<int>(c.typed.size()));
    EXPECT_EQ(kovlib::ReadWholeFiniteNumber(text), c.value);
  }
}

// Without NOA or element a failure; an element that is neither a detail nor a ditto changes
// nothing; a detail replaces the detail of the NOA's ditto or makes one; a picked ditto gives a
// new ditto of its detail.
TEST_F(RepresentationFrame, SetDetailTurnsWhatWasPickedIntoTheNoasDitto) {
  StartOnTop();
  KovTPSNoaRepresentationFrame* frame = Frame();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->SetDetail(nullptr), E_FAIL);
  kovhost::Model& model = kovhost::Model::Current();
  auto* face = model.Lookup("Bracket/Face.Top").Leaf();
  EXPECT_EQ(frame->SetDetail(face), S_OK);
  EXPECT_EQ(DittoOfMade(), nullptr);

  auto* first = model.Lookup("Details/Detail.1").Leaf();
  auto* second = model.Lookup("Details/Detail.2").Leaf();
  EXPECT_EQ(frame->SetDetail(first), S_OK);
  kovhost::ModelObject* made = DittoOfMade();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->Text(kovhost::keys::DittoOf), "Details/Detail.1");

  EXPECT_EQ(frame->SetDetail(second), S_OK);
  EXPECT_EQ(DittoOfMade(), made) << "the detail of the ditto there is is replaced";
  EXPECT_EQ(made->Text(kovhost::keys::DittoOf), "Details/Detail.2");

  // The fixture's reference shows Detail.2 by a ditto: picking that ditto makes a new one.
  kovhost::ModelObject* referenceDitto = Reference()->FindChild("Ditto of Detail.2");
  ASSERT_NE(referenceDitto, nullptr);
  EXPECT_EQ(frame->SetDetail(referenceDitto), S_OK);
  EXPECT_NE(DittoOfMade(), made);
  EXPECT_EQ(DittoOfMade()->Text(kovhost::keys::DittoOf), "Details/Detail.2");
  auto* name = dynamic_cast<KovDlgEditor*>(Widget(std::string(kRep) + "RepFrameDittoNmeEdt"));
  auto* document = dynamic_cast<KovDlgEditor*>(Widget(std::string(kRep) + "RepFrameDittoChpEdt"));
  ASSERT_NE(name, nullptr);
  ASSERT_NE(document, nullptr);
  EXPECT_EQ(name->GetText(), KovUnicodeString("Detail.2"));
  EXPECT_EQ(document->GetText(), KovUnicodeString("Details"));
}

// Choosing the ditto leaves OK disabled until a detail is picked; the text radio enables it again.
TEST_F(RepresentationFrame, OkWaitsForADetailOnlyForADitto) {
  StartOnTop();
  ASSERT_NE(Window(), nullptr);
  EXPECT_EQ(Window()->GetOKSensitivity(), KovDlgEnable);
  ASSERT_EQ(Ui(std::string(kRep) + "RepFrameDittoRbt check"), "");
  kovhost::RunLoop();
  EXPECT_EQ(Window()->GetOKSensitivity(), KovDlgDisable);
  EXPECT_EQ(Made()->Integer(kovhost::keys::NoaRepresentation), 2);
  ASSERT_EQ(Ui(std::string(kRep) + "RepFrameTextRbt check"), "");
  kovhost::RunLoop();
  EXPECT_EQ(Window()->GetOKSensitivity(), KovDlgEnable);
  ASSERT_EQ(Ui(std::string(kRep) + "RepFrameDittoRbt check"), "");
  ASSERT_EQ(Ui(std::string(kRep) + "RepFrameBrowser check"), "");
  ASSERT_TRUE(designer.document("Details"));
  ASSERT_TRUE(designer.pick("Details/Detail.2"));
  EXPECT_EQ(Window()->GetOKSensitivity(), KovDlgEnable);
}

// Back to the text, the attachment to the geometry is switched off with its notification: the
// leader comes back.
TEST_F(RepresentationFrame, TheTextRadioSwitchesTheAttachmentOff) {
  StartOnTop();
  PickDetail("Detail.1");
  ASSERT_EQ(Ui(std::string(kRep) + "RepFrameAssocToGeomCbt check"), "");
  kovhost::RunLoop();
  kovhost::Annotation* made = Made();
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(made->Bool(kovhost::keys::NoaAssociative));
  EXPECT_TRUE(made->Drafting()->Leaders().empty());
  ASSERT_EQ(Ui(std::string(kRep) + "RepFrameTextRbt check"), "");
  kovhost::RunLoop();
  EXPECT_FALSE(made->Bool(kovhost::keys::NoaAssociative));
  EXPECT_EQ(made->Drafting()->Leaders().size(), 1u);
  EXPECT_EQ(made->Integer(kovhost::keys::NoaRepresentation), 1);
}

// Every leader taken away is given back, each at its own end point.
TEST_F(RepresentationFrame, EveryRemovedLeaderComesBackAtItsPoint) {
  StartOnTop();
  kovhost::Annotation* made = Made();
  ASSERT_NE(made, nullptr);
  made->Drafting()->AddLeader(5.0, 6.0);
  PickDetail("Detail.1");
  const std::string before = kovhost::DumpModel();
  ASSERT_EQ(Ui(std::string(kRep) + "RepFrameAssocToGeomCbt check"), "");
  kovhost::RunLoop();
  EXPECT_TRUE(made->Drafting()->Leaders().empty());
  ASSERT_EQ(Ui(std::string(kRep) + "RepFrameAssocToGeomCbt uncheck"), "");
  kovhost::RunLoop();
  std::vector<kovhost::DraftingLeader*> leaders = made->Drafting()->Leaders();
  ASSERT_EQ(leaders.size(), 2u);
  EXPECT_DOUBLE_EQ(leaders[0]->Double(kovhost::keys::AnchorX), 50.0);
  EXPECT_DOUBLE_EQ(leaders[1]->Double(kovhost::keys::AnchorX), 5.0);
  EXPECT_DOUBLE_EQ(leaders[1]->Double(kovhost::keys::AnchorY), 6.0);
}

}  // namespace
