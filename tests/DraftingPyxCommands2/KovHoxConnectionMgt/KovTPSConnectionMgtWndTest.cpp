// The connection window opened in code on the broken-links bracket, under a father command that
// records what the window sends it, driven as the designer drives it (`ui` actions) and read back
// from `dump ui`: the list and its scopes, the graph editing and menus, the check and OK.
#include <gtest/gtest.h>

#include <sstream>

#include "ConnectionTestSupport.h"
#include "KovDialog.h"
#include "KovDlgDialog.h"
#include "KovDlgMultiList.h"
#include "KovGraphViewer.h"
#include "KovHostLoop.h"
#include "KovModelDump.h"
#include "KovScript.h"
#include "KovTPSConnectionMgtWnd.h"
#include "KovTPSTTRSGraphNode.h"

namespace {

// The command the window reports to: every notification it is sent, by class, in order.
class Father : public KovCommand {
 public:
  Father() : KovCommand("ConnectionTestFather") {}
  void Listen(KovTPSConnectionMgtWnd* window) {
    for (const char* name :
         {"KovTPSStartConnectionNotification", "KovTPSEndConnectionNotification",
          "KovTPSCheckValidityNotification", "KovTPSStopAutoModeNotification",
          "KovTPSSkipConnectionNotification", "KovTPSDeleteConnectionNotification",
          "KovDlgDiaOKNotification", "KovDlgDiaCANCELNotification", "KovDlgWindCloseNotification"})
      AddAnalyseNotificationCB(window, name, &Father::Record);
  }
  void* SendCommandSpecificObject(const char* name, KovNotification* n) override {
    if (std::string(name) == "NumberOfRemainingBrokenLink") return &remaining;
    return KovCommand::SendCommandSpecificObject(name, n);
  }
  void Record(KovCommand*, KovNotification* notification, KovCommandClientData) {
    received.push_back(notification->IsA());
  }
  std::vector<std::string> received;
  int remaining = 2;
};

class ConnectionWndTest : public kovtest::ConnectionTest {
 protected:
  void TearDown() override {
    if (window) window->RequestDelayedDestruction();
    window = nullptr;
    if (father) father->RequestDelayedDestruction();
    father = nullptr;
    kovhost::RunLoop();
    ConnectionTest::TearDown();
  }
  template <class T>
  void Open(T* object) {
    father = new Father();
    window = new KovTPSConnectionMgtWnd(object);
    window->SetFather(father);
    father->Listen(window);
    window->SetVisibility(KovDlgShow);
    kovhost::RunLoop();
  }
  void OpenOn(const std::string& annotation) { Open(static_cast<KovITPS*>(Annotation(annotation))); }
  void OpenOnTTRS(const std::string& ttrs) { Open(static_cast<KovITTRS*>(TTRS(ttrs))); }
  std::string Ui(const std::string& widget, const std::string& action,
                 const std::vector<std::string>& args = {}) {
    return kovhost::PerformUi("KovTPSConnectionMgtWnd/" + widget, action, args);
  }
  std::string Viewer(const std::string& action, const std::vector<std::string>& args = {}) {
    return Ui("KovQelMeasureGraphViewer", action, args);
  }
  // The lines of `dump ui` that contain a text.
  static std::vector<std::string> DumpLines(const std::string& containing = "") {
    std::vector<std::string> lines;
    std::stringstream dump(kovhost::DumpUi());
    for (std::string line; std::getline(dump, line);)
      if (line.find(containing) != std::string::npos) lines.push_back(line);
    return lines;
  }
  // The RGE the command hands over after the designer picked geometry: the first of its TTRS.
  KovIRGE* PickedRGE(const std::string& geometry) {
    kovhost::TTRS* ttrs = NewTTRS("Picked." + geometry, {Geometry(geometry)});
    return static_cast<KovIRGE*>(RGE("Picked." + geometry + ".RGE.1"));
    (void)ttrs;
  }
  KovTPSConnectionMgtWnd* window = nullptr;
  Father* father = nullptr;
};

TEST_F(ConnectionWndTest, Explore) {
  OpenOn("Position.1");
  for (auto [node, face] : {std::pair{"10", "Face.Left"}, {"12", "Face.Right"}, {"14", "Face.Top"}}) {
    EXPECT_EQ(Viewer("context", {node, "Connect"}), "");
    window->ConnectSelectedNode(PickedRGE(face));
    kovhost::RunLoop();
  }
  std::cout << kovhost::DumpUi() << std::endl;
  EXPECT_EQ(window->PressCheckValidity(), S_OK);
  kovhost::RunLoop();
  window->CheckValidity();
  kovhost::RunLoop();
  for (auto& l : DumpLines("line")) std::cout << l << std::endl;
  for (auto& r : father->received) std::cout << r << std::endl;
  std::cout << FailedChecks() << std::endl;
}

}  // namespace
