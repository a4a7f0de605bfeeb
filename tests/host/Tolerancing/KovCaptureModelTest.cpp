// Captures as the capture commands read them back: what they show as lists of their set's
// objects, their container and part, the part's captures, the capture made in the current
// shape, the editor's part and workshop context, linked annotations and the sort setting.
#include <gtest/gtest.h>

#include "KovAnnotation.h"
#include "KovAnnotationSet.h"
#include "KovCapture.h"
#include "KovFixtures.h"
#include "KovFrmEditor.h"
#include "KovHostTest.h"
#include "KovIPrtPart.h"
#include "KovIPyxCaptureContainer.h"
#include "KovIPyxSetServices.h"
#include "KovITPSEditorUIPyxSettingAtt.h"
#include "KovITPSLinkedAnnotations.h"
#include "KovITPSSetManager.h"
#include "KovInstantiateComponent.h"
#include "KovModel.h"
#include "KovModelDump.h"
#include "KovModelKeys.h"
#include "KovObjectList.h"
#include "KovSettingRepository.h"
#include "KovTolerancingGeometry.h"
#include "KovView.h"
#include "KovZuhViewCreationToolbox.h"

namespace {

// The tests add annotations, captures and geometry under the set and view found here, ask for the
// same things through the interfaces, and compare the answers with stored properties, object
// identity or the dump. Both pointers are plain ones that own nothing; the model loaded by SetUp
// keeps the objects alive, so they must not be released.
class CaptureModelTest : public kovtest::HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    ASSERT_TRUE(kovhost::LoadFixture("default"));
    // Leaf is the last object of the path. The cast gives null if that object is of another type,
    // and the assertion below then ends the test before a null pointer is used.
    set = dynamic_cast<kovhost::AnnotationSet*>(
        kovhost::Model::Current().Lookup("Bracket/Annotation Set.1").Leaf());
    view = dynamic_cast<kovhost::View*>(
        kovhost::Model::Current().Lookup("Bracket/Annotation Set.1/Front View.1").Leaf());
    ASSERT_TRUE(set && view);
  }
  // The names of a list's items, in order.
  template <class Item, class List>
  static std::string Names(List* list) {
    std::string out;
    int count = 0;
    if (!list) return "<none>";
    list->GetCount(&count);
    for (int i = 0; i < count; ++i) {
      Item* item = nullptr;
      // An item that cannot be had is left out without a mark, so the string may name fewer items
      // than the count.
      if (FAILED(list->GetItem(i, &item)) || !item) continue;
      auto* object = dynamic_cast<kovhost::ModelObject*>(kovhost::AsObject(item));
      out += (out.empty() ? "" : " ") + (object ? object->Name() : std::string("?"));
      // GetItem's reference is given back for each item, after its name has been copied.
      item->Release();
    }
    return out;
  }
  kovhost::AnnotationSet* set = nullptr;
  kovhost::View* view = nullptr;
};

TEST_F(CaptureModelTest, ACaptureShowsItsSetsObjectsAsListsAndKnowsItsPart) {
  kovhost::NewAnnotation(view, "text", "Text.1", "KovTPSText");
  kovhost::NewAnnotation(view, "text", "Text.2", "KovTPSText");
  kovhost::AddTolerancingGeometry(set, "Geometry.1");
  // Made before "Capture.1" on purpose: the part's list further down is expected in this order.
  kovhost::Capture* other = kovhost::AddCapture(set, "Other", {}, false);
  kovhost::Capture* capture = kovhost::AddCapture(set, "Capture.1", {}, false);
  KovIPyxCapture_var pyx(static_cast<kovhost::ModelObject*>(capture));
  ASSERT_TRUE(pyx);

  // Each list is written as a whole and read back as the set's objects, in the order given.
  KovVar<KovITPSList> annotations;
  ASSERT_EQ(set->Host_GetComponents(annotations.Out()), S_OK);
  ASSERT_EQ(pyx->SetAnnotations(annotations), S_OK);
  KovVar<KovITPSList> shown;
  ASSERT_EQ(pyx->GetAnnotations(shown.Out()), S_OK);
  EXPECT_EQ(Names<KovITPS>(shown.Get()), "Text.1 Text.2");
  KovVar<KovITPSViewList> views;
  set->Host_GetViews(views.Out());
  pyx->SetViews(views);
  KovVar<KovIUnknownList> geometries;
  set->Host_GetGeometries(geometries.Out());
  pyx->SetGeometries(geometries);
  KovVar<KovITPSCaptureList> captures;
  KovCreateKovITPSCaptureList(nullptr, captures.Out());
  captures->Add(0, static_cast<KovITPSCapture*>(other));
  pyx->SetCaptures(captures);
  // The properties hold names joined with commas, where Names joins them with blanks, so the same
  // two texts read "Text.1,Text.2" here and "Text.1 Text.2" above.
  EXPECT_EQ(capture->Text(kovhost::keys::Components), "Text.1,Text.2");
  EXPECT_EQ(capture->Text(kovhost::keys::Views), "Front View.1");
  EXPECT_EQ(capture->Text(kovhost::keys::Geometries), "Geometry.1");
  EXPECT_EQ(capture->Text(kovhost::keys::Captures), "Other");
  KovVar<KovIUnknownList> readGeometries;
  pyx->GetGeometries(readGeometries.Out());
  // This list holds plain IUnknown items, so Names is told to ask for that type; the names still
  // come from the model objects behind them.
  EXPECT_EQ(Names<IUnknown>(readGeometries.Get()), "Geometry.1");

  // Its container is the set, whose part is the bracket; the part lists its sets' captures.
  KovVar<KovIPyxCaptureContainer> container;
  ASSERT_EQ(pyx->GetContainer(container.Out()), S_OK);
  KovVar<KovIPrtPart> part;
  ASSERT_EQ(container->GetPart(part.Out()), S_OK);
  // Compared by identity, so another object with the same name would not pass.
  EXPECT_EQ(kovhost::AsObject(part.Get()), kovhost::Model::Current().Lookup("Bracket").Leaf());
  KovVar<KovIPyxCaptureList> ofPart;
  ASSERT_EQ(KovITPSSetManager_var(part.Get())->GetPartCaptures(ofPart.Out()), S_OK);
  EXPECT_EQ(Names<KovIPyxCapture>(ofPart.Get()), "Other Capture.1");

  // What it shows is in the dump.
  EXPECT_NE(kovhost::DumpModel().find(
                "capture \"Capture.1\" captures=\"Other\" components=\"Text.1,Text.2\" "
                "geometries=\"Geometry.1\" views=\"Front View.1\""),
            std::string::npos)
      << kovhost::DumpModel();
}

TEST_F(CaptureModelTest, TheCaptureOfTheCurrentShapeShowsTheActiveViewAndItsAnnotations) {
  kovhost::NewAnnotation(view, "text", "Text.1", "KovTPSText");
  // Takes the first number, so the capture made next has to find a free one and becomes
  // "Capture.2".
  kovhost::AddCapture(set, "Capture.1", {}, false);
  KovIPyxCapture_var made;
  ASSERT_EQ(KovZuhCaptureCreationToolbox::CreateCaptureInCurrentShape(
                KovFrmEditor::GetCurrentEditor(), made),
            S_OK);
  auto* capture = dynamic_cast<kovhost::Capture*>(kovhost::AsObject(made.Get()));
  ASSERT_NE(capture, nullptr);
  EXPECT_EQ(capture->Name(), "Capture.2");
  EXPECT_EQ(capture->Text(kovhost::keys::Views), "Front View.1");
  EXPECT_EQ(capture->Text(kovhost::keys::Components), "Text.1");
  // Making a capture does not make it the current one.
  EXPECT_FALSE(capture->IsCurrentCapture());
  // The editor's part, and none while a capture is the UI-active object.
  KovIPyxSetServices* services = nullptr;
  // This pointer is a raw one with no handle to release it, hence the Release by hand once both
  // questions have been asked.
  ASSERT_EQ(KovPyxInstantiateComponent(KovPyxComponent_SetServices, IID_KovIPyxSetServices,
                                       reinterpret_cast<void**>(&services)),
            S_OK);
  KovVar<KovIPrtPart> part;
  EXPECT_EQ(services->GetPartToUpdate(part.Out()), S_OK);
  EXPECT_TRUE(part);
  KovVar<KovPathElement> path;
  // Attach takes over the reference that NewPath made; assigning the pointer would add a second
  // one.
  path.Attach(kovhost::Model::NewPath(
      kovhost::Model::Current().Lookup("Bracket/Annotation Set.1/Capture.2").chain));
  KovFrmEditor::GetCurrentEditor()->SetUIActiveObject(*path);
  // Emptied first, so nothing from the successful call is carried into the one that has to fail.
  part = nullptr;
  EXPECT_EQ(services->GetPartToUpdate(part.Out()), E_FAIL);
  services->Release();
  // Without an annotation set there is no capture to make.
  EXPECT_EQ(KovZuhCaptureCreationToolbox::CreateCaptureInCurrentShape(
                KovFrmEditor::GetCurrentEditor(), made),
            E_FAIL);
  // The handle still held "Capture.2" from the first call, so this shows that a failing call
  // empties it.
  EXPECT_FALSE(made);
}

TEST_F(CaptureModelTest, LinkedAnnotationsTheWorkshopContextAndTheSortSetting) {
  kovhost::Annotation* first = kovhost::NewAnnotation(view, "text", "Text.1", "KovTPSText");
  kovhost::NewAnnotation(view, "text", "Text.2", "KovTPSText");
  kovhost::NewAnnotation(view, "text", "Text.3", "KovTPSText");
  KovITPSLinkedAnnotations_var links(static_cast<kovhost::ModelObject*>(first));
  ASSERT_TRUE(links);
  KovVar<KovITPSList> linked;
  ASSERT_EQ(links->GetLinkedAnnotations(linked.Out()), S_OK);
  EXPECT_EQ(Names<KovITPS>(linked.Get()), "");
  // The property is a comma-separated list of names. The result keeps its order, not the order of
  // creation, and passes over a name that no annotation has: "Text.3,Missing,Text.2" gives Text.3,
  // then Text.2.
  first->SetProperty(kovhost::keys::Linked, "Text.3,Missing,Text.2");
  linked = nullptr;
  links->GetLinkedAnnotations(linked.Out());
  EXPECT_EQ(Names<KovITPS>(linked.Get()), "Text.3 Text.2");

  KovIPyxWorkshopContext_var context(KovFrmEditor::GetCurrentEditor());
  ASSERT_TRUE(context);
  KovBaseUnknown_var remembered;
  // Before anything is remembered the answer is a failure, not success with a null object.
  EXPECT_EQ(context->GetRememberedObject(remembered.Out()), E_FAIL);
  context->RememberObject(set);
  ASSERT_EQ(context->GetRememberedObject(remembered.Out()), S_OK);
  EXPECT_EQ(remembered.Get(), static_cast<KovBaseUnknown*>(set));

  KovITPSEditorUIPyxSettingAtt* settings = nullptr;
  ASSERT_EQ(
      KovInstantiateComponent("KovTPSEditorUIPyxSettingCtrl", IID_KovITPSEditorUIPyxSettingAtt,
                              reinterpret_cast<void**>(&settings)),
      S_OK);
  // A value the setting is never given here, so finding it unchanged proves that the failing read
  // wrote nothing.
  unsigned char normalized = 7;
  EXPECT_EQ(settings->GetCaptureListNormalized(normalized), E_FAIL);
  EXPECT_EQ(normalized, 7);
  // Set after the settings object was made, and still seen by it: the value is looked up at each
  // read, not kept from the start.
  kovhost::SetSetting("KovTPSEditorUIPyxSettingCtrl", "CaptureListNormalized", 1);
  EXPECT_EQ(settings->GetCaptureListNormalized(normalized), S_OK);
  EXPECT_EQ(normalized, 1);
  settings->Release();
}

}  // namespace
