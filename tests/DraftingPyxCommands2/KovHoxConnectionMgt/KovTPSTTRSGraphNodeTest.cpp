// The TTRS graph node and its graph model: trees built from the model (broken RGEs and TTRS that
// lost their elements included), labels and masks, the TTRS and annotations a change reaches,
// and the impact model that writes the changes to the model.
#include <gtest/gtest.h>

#include <algorithm>

#include "ConnectionTestSupport.h"
#include "KovFrmEditor.h"
#include "KovGraphArc.h"
#include "KovIAlias.h"
#include "KovITPSContextServices.h"
#include "KovITerTechRes.h"
#include "KovInstantiateComponent.h"
#include "KovModelDump.h"
#include "KovMsgCatalog.h"
#include "KovPathElement.h"
#include "KovTPSTTRSGraphNode.h"
#include "KovUndo.h"

namespace {

using Node = KovTPSTTRSGraphNode;

std::string NodeText(const KovUnicodeString& text) {
  return text.ConvertToChar();
}

// The tree as the viewer shows it: one line per node, its text and its masks.
void Render(Node* node, int depth, std::vector<std::string>& lines) {
  // Two blanks per level come before the text. A broken RGE at depth 2 has four blanks and then
  // its text " ? ", which begins with a blank itself, hence the five blanks in the expected lines.
  std::string line =
      std::string(static_cast<std::size_t>(2 * depth), ' ') + NodeText(node->getText());
  for (const KovGraphNode::Mask& mask : node->GetMasks())
    line += std::string(" [") + mask.name.CastToCharPtr() + "]";
  lines.push_back(line);
  for (Node* child : node->GetChildNodes()) Render(child, depth + 1, lines);
}
// Starts at depth 0 and lists each node before its children, so the expected vectors read from top
// to bottom like the tree.
std::vector<std::string> Render(Node* node) {
  std::vector<std::string> lines;
  Render(node, 0, lines);
  return lines;
}

// A null list gives an empty result, because the count stays 0. An item without an alias still
// adds an empty string, so the number and order of names match the list.
std::vector<std::string> TTRSNames(KovITTRSList* list) {
  std::vector<std::string> names;
  int count = 0;
  if (list) list->GetCount(&count);
  for (int i = 0; i < count; ++i) {
    KovITTRS* item = nullptr;
    list->GetItem(i, &item);
    KovIAlias_var alias(static_cast<KovBaseUnknown*>(item));
    KovUnicodeString name;
    if (alias) name = alias->GetAlias();
    names.push_back(NodeText(name));
    // The reference handed out by GetItem is given back only after the alias has been read.
    if (item) item->Release();
  }
  return names;
}

class GraphNodeTest : public kovtest::ConnectionTest {
 protected:
  // The trees go first, then the factories and the product, and the base fixture last. Each listed
  // node is destroyed with everything below it, so a node that still hangs under a listed root
  // must not be listed as well.
  void TearDown() override {
    for (Node* root : roots) root->DestroySubTree();
    roots.clear();
    ttrsFactory = nullptr;
    rgeFactory = nullptr;
    product = nullptr;
    ConnectionTest::TearDown();
  }
  // A graph built on a TTRS of the set, destroyed at the end of the test.
  Node* Graph(const std::string& ttrs, HRESULT expected = S_OK) {
    auto* root = new Node();
    // Listed before the build, so that a tree whose build fails, as with the cycle of Loop.A, is
    // destroyed at the end too.
    roots.push_back(root);
    root->SetTTRS(TTRS(ttrs));
    Node* built = nullptr;
    EXPECT_EQ(root->BuildSubTree(built), expected) << ttrs;
    // The node that comes back is the root itself, also when the build is expected to fail.
    EXPECT_EQ(built, root);
    return root;
  }
  // A node on its own, destroyed at the end of the test.
  Node* Lone() {
    auto* node = new Node();
    roots.push_back(node);
    return node;
  }
  // Follows child indices downwards: {4, 0} from "Hole Pattern" leads to TTRS.7 and then to its
  // RGE.7. An empty path gives the node itself, and an index out of range throws.
  static Node* Child(Node* node, std::initializer_list<int> path) {
    for (int i : path) node = node->GetChildNodes().at(static_cast<std::size_t>(i));
    return node;
  }
  // The designer connects the RGE node of a component of the pattern (0 for "TTRS.3") to
  // geometry, as the window marks it: the node and its ancestors modified.
  static void Connect(Node* root, int component, const std::string& geometry) {
    Node* rge = Child(root, {component, 0});
    rge->SetGeometry(kovtest::ModelAt<kovhost::ModelObject>("Bracket/" + geometry));
    // SetGeometry marks only the RGE node as modified. The nodes above it are marked by hand,
    // because a node that is not modified collects no TTRS and reaches no annotation.
    Child(root, {component})->SetModified(true);
    root->SetModified(true);
  }
  void Factories() {
    KovVar<KovITPSContextServices> context;
    KovTPSInstantiateComponent(KovTPSComponent_ContextServices, IID_KovITPSContextServices,
                               reinterpret_cast<void**>(context.Out()));
    int flag = 1;
    ASSERT_EQ(context->GetTTRSFactory(KovFrmEditor::GetCurrentEditor(), 0, ttrsFactory.Out(),
                                      rgeFactory.Out(), product.Out(), flag),
              S_OK);
  }
  // The visit marks are reset after the update whether it succeeded or not, since a node already
  // marked as visited would be passed over in a later update of the same tree.
  HRESULT Apply(Node* root, const KovTPSImpactedAnnotationList& impacted = {}, int final = 1) {
    HRESULT hr = root->UpdateImpactModel(ttrsFactory, rgeFactory, product, impacted, final);
    root->SetVisitMarks(false, true);
    return hr;
  }
  // Returns only the journal lines written after the mark that match the filter, so calls made
  // while the test was being set up are not counted.
  std::vector<std::string> JournalSince(std::size_t mark, const char* filter) {
    return Journal().LinesSince(mark, {filter});
  }
  std::vector<Node*> roots;
  KovVar<KovITTRSFactory> ttrsFactory;
  KovVar<KovIRGEFactory> rgeFactory;
  KovBaseUnknown_var product;
};

TEST_F(GraphNodeTest, PositionsGraphShowsItsBrokenRGEsWithoutPath) {
  Node* root = Graph("Hole Pattern");
  EXPECT_EQ(Render(root), (std::vector<std::string>{
                              "Hole Pattern", "  TTRS.3", "    RGE.3 ( Hole.1 )", "  TTRS.4",
                              "    RGE.4 ( Hole.2 )", "  TTRS.5", "    RGE.5 ( Hole.3 )",
                              "  TTRS.6", "    RGE.6 ( Hole.4 )", "  TTRS.7", "     ? ", "  TTRS.8",
                              "     ? ", "  TTRS.9", "     ? "}));
  // The two nodes compared below: RGE.3, which still reaches Hole.1, and RGE.7 under TTRS.7, which
  // lost its geometry.
  Node* reached = Child(root, {0, 0});
  Node* broken = Child(root, {4, 0});
  EXPECT_EQ(broken->GetKind(), Node::KindRGE);
  KovUnicodeString name;
  broken->GetName(name);
  EXPECT_EQ(NodeText(name), " ? ");
  reached->GetName(name);
  EXPECT_EQ(NodeText(name), "RGE.3") << "the name has no path";
  IUnknown* geometry = nullptr;
  EXPECT_EQ(broken->GetGeometry(&geometry), E_FAIL);
  EXPECT_FALSE(broken->CanBeRenamed());
  EXPECT_TRUE(reached->CanBeRenamed());
  EXPECT_TRUE(root->CanBeRenamed());
  // Incompleteness passes upwards: the broken RGE.7 makes TTRS.7 and the root incomplete, while
  // TTRS.3, whose only RGE has its geometry, stays complete.
  EXPECT_FALSE(broken->IsComplete());
  EXPECT_FALSE(Child(root, {4})->IsComplete());
  EXPECT_FALSE(root->IsComplete());
  EXPECT_TRUE(Child(root, {0})->IsComplete());
  // What a node hands out carries a reference for the caller.
  ASSERT_EQ(reached->GetGeometry(&geometry), S_OK);
  EXPECT_TRUE(KovComCmp(dynamic_cast<KovBaseUnknown*>(geometry), Geometry("Hole.1")));
  geometry->Release();
  IUnknown* actual = nullptr;
  ASSERT_EQ(root->GetActualObject(&actual), S_OK);
  EXPECT_TRUE(KovComCmp(dynamic_cast<KovBaseUnknown*>(actual), TTRS("Hole Pattern")));
  actual->Release();
  KovITTRS* ttrs = nullptr;
  // An RGE node has no TTRS to give. The broken one still gives its model object RGE.7, because
  // only the geometry is lost.
  EXPECT_EQ(broken->GetTTRS(&ttrs), E_FAIL);
  KovIRGE* rge = nullptr;
  ASSERT_EQ(broken->GetRGE(&rge), S_OK);
  EXPECT_TRUE(KovComCmp(kovhost::AsObject(rge), RGE("RGE.7")));
  rge->Release();
  // Broken links are an expected state of the model, so showing them must not trip a check.
  EXPECT_EQ(FailedChecks(), 0u);
}

TEST_F(GraphNodeTest, ATTRSThatLostEveryElementGetsPlaceholders) {
  struct Case {
    bool multiple;
    std::vector<std::string> tree;
  };
  // The Multiple property decides the shape. Without it a single RGE placeholder hangs directly
  // under the TTRS; with it there are two TTRS placeholders, each with one RGE placeholder below.
  const Case cases[] = {
      {false, {"TTRS.2 [I_MaskTTRSNodeModified]", "   ?  [I_MaskTTRSNodeCreated]"}},
      {true,
       {"TTRS.2 [I_MaskTTRSNodeModified]",
        "  KovTTRSModel:KovMmrTTRS.Support.n0 [I_MaskTTRSNodeCreated]",
        "     ?  [I_MaskTTRSNodeCreated]",
        "  KovTTRSModel:KovMmrTTRS.Support.n0 [I_MaskTTRSNodeCreated]",
        "     ?  [I_MaskTTRSNodeCreated]"}},
  };
  TTRS("TTRS.2")->SetComponents({});
  for (const Case& c : cases) {
    TTRS("TTRS.2")->SetProperty(kovhost::keys::Multiple, c.multiple);
    // The tree is built anew for each case, after the property is set, because the placeholders
    // are made during the build.
    Node* root = Graph("TTRS.2");
    EXPECT_EQ(Render(root), c.tree) << c.multiple;
    EXPECT_TRUE(root->IsModified());
    for (Node* child : root->GetChildNodes()) {
      EXPECT_TRUE(child->IsCreated());
      EXPECT_EQ(child->GetKind(), c.multiple ? Node::KindTTRS : Node::KindRGE);
      IUnknown* object = nullptr;
      EXPECT_EQ(child->GetActualObject(&object), E_FAIL) << "a placeholder has no object";
    }
  }
}

TEST_F(GraphNodeTest, LabelsAndMasksFollowTheState) {
  // The catalog text holds format signs on purpose. They must come out unchanged, so index 7 gives
  // "Element %s %d.n7" and nothing is put in their place.
  kovhost::SetMessageText("KovTTRSModel", "KovMmrRGE", KovUnicodeString("Element %s %d"));
  struct Case {
    const char* what;
    std::function<Node*()> make;
    const char* text;
    const char* mask;  // "" for none
  };
  const Case cases[] = {
      {"an unchanged TTRS", [&] { return Graph("TTRS.1"); }, "TTRS.1", ""},
      {"an unchanged RGE", [&] { return Child(Graph("TTRS.1"), {0}); }, "RGE.1 ( Face.Top )", ""},
      {"a modified TTRS",
       [&] {
         Node* n = Graph("TTRS.1");
         n->SetModified(true);
         return n;
       },
       "TTRS.1", "I_MaskTTRSNodeModified"},
      {"a replaced and modified TTRS over an RGE",
       [&] {
         Node* n = Graph("TTRS.1");
         // The index ends up in the label: 4 gives ".n4". This TTRS stands over an RGE, so the
         // label says "Support"; the "Hole Pattern" case, which stands over other TTRS, says
         // "Node".
         n->SetIndex(4);
         n->SetReplaced(true);
         return n;
       },
       "KovTTRSModel:KovMmrTTRS.Support.n4", "I_MaskTTRSNodeReplaced"},
      {"a created and modified TTRS over TTRS",
       [&] {
         Node* n = Graph("Hole Pattern");
         n->SetIndex(2);
         n->SetCreated(true);
         return n;
       },
       "KovTTRSModel:KovMmrTTRS.Node.n2", "I_MaskTTRSNodeCreated"},
      {"a created RGE without geometry",
       [&] {
         Node* n = Lone();
         n->SetGeometry(nullptr);
         n->SetCreated(true);
         return n;
       },
       " ? ", "I_MaskTTRSNodeCreated"},
      {"a created RGE with geometry: the catalog text is no format",
       [&] {
         Node* n = Lone();
         n->SetGeometry(Geometry("Face.Left"));
         n->SetIndex(7);
         n->SetCreated(true);
         return n;
       },
       "Element %s %d.n7 ( Face.Left )", "I_MaskTTRSNodeCreated"},
      {"an RGE connected to an element with an RGE shows that RGE's path",
       [&] {
         Node* n = Child(Graph("Hole Pattern"), {4, 0});
         // RGE.1 lies on Face.Top, so that is what the parentheses show, while the name in front
         // stays RGE.7. SetGeometry alone is enough to give the node its modified mask.
         n->SetGeometry(RGE("RGE.1"));
         return n;
       },
       "RGE.7 ( Face.Top )", "I_MaskTTRSNodeModified"},
  };
  for (const Case& c : cases) {
    Node* node = c.make();
    EXPECT_EQ(NodeText(node->getText()), c.text) << c.what;
    // The mask names are joined into one string, so a second mask would break the comparison. A
    // node that is both replaced and modified must show the replaced mask alone.
    std::string masks;
    for (const KovGraphNode::Mask& mask : node->GetMasks()) masks += mask.name.CastToCharPtr();
    EXPECT_EQ(masks, c.mask) << c.what;
    if (!node->GetMasks().empty()) {
      EXPECT_EQ(node->GetMasks()[0].width, 13) << c.what;
    }
    EXPECT_STREQ(node->getPixmap().CastToCharPtr(), "I_TTRSNode") << c.what;
  }
  // A mask the host does not know is not added.
  Script().Answer("KovGraphNode::isPixmapNameValid").Returns(0);
  Node* node = Graph("TTRS.1");
  node->SetModified(true);
  EXPECT_TRUE(node->GetMasks().empty());
}

// A technological result of the model: the hole feature a face was made by.
class HoleFeature : public kovhost::ModelObject, public kovhost::Host<KovITerTechRes> {
 public:
  HoleFeature() : ModelObject("feature", "Hole Feature.1") {}
};

TEST_F(GraphNodeTest, AGeometryMadeByATechnologicalResultShowsThatResultsPath) {
  KovVar<HoleFeature> feature;
  feature.Attach(new HoleFeature());
  KovVar<KovPathElement> path;
  // The path runs from Bracket to the feature, but the label shows only its last element: "Hole
  // Feature.1", not "Bracket/Hole Feature.1".
  path.Attach(
      kovhost::MakePath({kovtest::ModelAt<kovhost::ModelObject>("Bracket"), feature.Get()}));
  Script()
      .Answer("KovIPyxAnnotationServices::GetTechnologicalResult")
      .Outputs(static_cast<KovBaseUnknown*>(static_cast<kovhost::ModelObject*>(feature.Get())));
  Script()
      .Answer("KovIPyxAnnotationServices::GetTechResultPath")
      .Outputs(static_cast<KovBaseUnknown*>(path.Get()));
  // Built after both answers are scripted. Without them the same node reads "RGE.3 ( Hole.1 )", as
  // the test of the positions graph shows.
  Node* rge = Child(Graph("Hole Pattern"), {0, 0});
  EXPECT_EQ(NodeText(rge->getText()), "RGE.3 ( Hole Feature.1 )");
  EXPECT_TRUE(Journal().HasSubsequence(
      {"KovPyxInstantiateComponentBase(0, \"KovIPyxAnnotationServices\")",
       "KovIPyxAnnotationServices::GetTechnologicalResult(Hole.1, &Hole Feature.1)",
       "KovIPyxAnnotationServices::GetTechResultPath(Hole Feature.1, &Bracket/Hole Feature.1)"}));
}

TEST_F(GraphNodeTest, ANameSurvivesEveryLaterRelabel) {
  Node* node = Graph("TTRS.1");
  node->SetIndex(3);
  node->SetCreated(true);
  EXPECT_EQ(NodeText(node->getText()), "KovTTRSModel:KovMmrTTRS.Support.n3");
  node->SetName(KovUnicodeString("Top surface"));
  EXPECT_TRUE(node->IsNamed());
  EXPECT_EQ(NodeText(node->getText()), "Top surface");
  // Without a name, these steps would change the label, starting with ".n3" becoming ".n5". Once
  // SetName has been called, the given text stays and only the masks follow the state.
  node->SetIndex(5);
  node->SetReplaced(true);
  node->SetCreated(false);
  node->ResetPixmap();
  EXPECT_EQ(NodeText(node->getText()), "Top surface");
  KovUnicodeString name;
  node->GetName(name);
  EXPECT_EQ(NodeText(name), "Top surface");
  // Turning off the created state takes its mask away, which leaves the replaced mask as the only
  // one.
  ASSERT_EQ(node->GetMasks().size(), 1u);
  EXPECT_STREQ(node->GetMasks()[0].name.CastToCharPtr(), "I_MaskTTRSNodeReplaced");
}

// "Hole Pattern" is a component of "Datum System" and represented by "Pattern Axis".
class ReachTest : public GraphNodeTest {
 protected:
  void SetUp() override {
    GraphNodeTest::SetUp();
    // A fatal failure in the base SetUp ends only that function, so it has to be asked for here
    // before the model is used.
    if (HasFatalFailure()) return;
    kovhost::TTRS* system = NewTTRS("Datum System", {});
    system->AddComponent(TTRS("Hole Pattern"));
    TTRS("Hole Pattern")->AddRepresenting(NewTTRS("Pattern Axis", {}));
    // Built from "Hole Pattern" downwards, so "Datum System" and "Pattern Axis" are related to the
    // root in the model but are not nodes of the tree. The tests use them to tell what lies
    // outside it.
    root = Graph("Hole Pattern");
  }
  Node* root = nullptr;
};

TEST_F(ReachTest, CollectTTRSWalksModifiedChildrenAndAddsParentsAndRepresentations) {
  Connect(root, 4, "Face.Left");
  struct Case {
    int mode;
    std::vector<std::string> ttrs;
  };
  // With the walk, only TTRS.7 is added, since the other components are unchanged. With both flags
  // the order is the node's own TTRS, its representation, the modified children and last the
  // parent.
  const Case cases[] = {
      {0, {"Hole Pattern"}},
      {Node::WalkModifiedChildren, {"Hole Pattern", "TTRS.7"}},
      {Node::AddParentsAndRepresenting, {"Hole Pattern", "Pattern Axis", "Datum System"}},
      {Node::WalkModifiedChildren | Node::AddParentsAndRepresenting,
       {"Hole Pattern", "Pattern Axis", "TTRS.7", "Datum System"}},
  };
  for (const Case& c : cases) {
    // The list goes in as null and comes back with a reference that the caller has to release.
    KovITTRSList* list = nullptr;
    EXPECT_EQ(root->CollectTTRS(c.mode, list), S_OK) << c.mode;
    EXPECT_EQ(TTRSNames(list), c.ttrs) << c.mode;
    list->Release();
  }
  // Neither an unchanged node nor a created one collects anything.
  KovITTRSList* list = nullptr;
  // The call fails, yet it still hands back a list, an empty one, which must be released like any
  // other.
  EXPECT_EQ(Child(root, {0})->CollectTTRS(3, list), E_FAIL);
  EXPECT_EQ(TTRSNames(list), std::vector<std::string>{});
  list->Release();
  Node* created = Lone();
  created->SetTTRS(TTRS("TTRS.1"));
  created->SetIndex(1);
  created->SetCreated(true);
  // The old list has just been released, so the pointer is set to null before it is passed in
  // again.
  list = nullptr;
  EXPECT_EQ(created->CollectTTRS(3, list), E_FAIL);
  list->Release();
}

TEST_F(ReachTest, TheScopeDecidesWhichAnnotationsAChangeReaches) {
  KovTPSImpactedAnnotationList list;
  EXPECT_EQ(root->GetImpactedAnnotations(1, list), E_FAIL) << "the root is not modified";
  EXPECT_TRUE(list.empty());
  Connect(root, 4, "Face.Left");
  // Placed on the parent of "Hole Pattern", so it is reached only when the scope goes beyond the
  // TTRS of the tree: scope 1 finds Position.1 alone, and scope 2 finds Flatness.1 as well.
  kovhost::Annotation* system = NewAnnotation("gdt", "Flatness.1", TTRS("Datum System"));
  (void)system;
  ASSERT_EQ(root->GetImpactedAnnotations(1, list), S_OK);
  EXPECT_EQ(KovDescribeValue(list), "(Position.1)");
  // Emptied so that the second result is judged on its own and not together with Position.1 from
  // the first call.
  list.clear();
  ASSERT_EQ(root->GetImpactedAnnotations(2, list), S_OK);
  EXPECT_EQ(KovDescribeValue(list), "(Position.1, Flatness.1)");
}

TEST_F(ReachTest, ANodeIsReplacedWhenItsChangeReachesAnAnnotationOutsideTheList) {
  Connect(root, 4, "Face.Left");
  KovTPSImpactedAnnotationList window;
  root->UpdateReplacedMark(window);
  EXPECT_TRUE(root->IsReplaced()) << "Position.1 is reached and not listed";
  KovVar<KovTPSImpactedAnnotation> entry;
  entry.Attach(new KovTPSImpactedAnnotation(Annotation("Position.1"), KovTPSImpactByGeometry));
  window.push_back(entry);
  // The mark is worked out afresh on each call: once Position.1 is in the list, the mark set by
  // the first call is taken away again.
  root->UpdateReplacedMark(window);
  EXPECT_FALSE(root->IsReplaced());
  // A change reaching a datum reaches the annotations that reference it.
  Node* pocket = Graph("TTRS.2");
  Node* pocketRGE = Child(pocket, {0});
  // Connect cannot be used here, because the RGE hangs directly under TTRS.2 with no component in
  // between. SetGeometry marks the RGE node, and the TTRS above it is marked by hand.
  pocketRGE->SetGeometry(Geometry("Face.Left"));
  pocket->SetModified(true);
  KovVar<KovTPSImpactedAnnotation> datum;
  datum.Attach(new KovTPSImpactedAnnotation(Annotation("Datum.A"), KovTPSImpactByGeometry));
  // Listing Datum.A is not enough: Position.1 refers to it, is reached through it and is missing
  // from the list, so the node becomes replaced.
  KovTPSImpactedAnnotationList onlyDatum{datum};
  pocket->UpdateReplacedMark(onlyDatum);
  EXPECT_TRUE(pocket->IsReplaced()) << "Position.1 references Datum.A";
  Child(root, {0})->UpdateReplacedMark({});
  EXPECT_FALSE(Child(root, {0})->IsReplaced()) << "an unchanged node collects nothing";
}

TEST_F(GraphNodeTest, TreesAreCopiedAsPlaceholdersAndReadForTheirRGEsAndGeometries) {
  Node* root = Graph("Hole Pattern");
  std::vector<Node*> rges;
  root->CollectRGENodes(rges);
  ASSERT_EQ(rges.size(), 7u);
  EXPECT_EQ(rges[4], Child(root, {4, 0}));
  KovListValKovBaseUnknown_var geometries;
  // Seven RGE nodes give four geometries. The three broken ones are left out without making the
  // call fail, whereas a subtree with no geometry at all, like that of TTRS.7, gives E_FAIL.
  EXPECT_EQ(root->CollectGeometries(geometries), S_OK);
  EXPECT_EQ(Names(geometries), (std::vector<std::string>{"Hole.1", "Hole.2", "Hole.3", "Hole.4"}));
  KovListValKovBaseUnknown_var none;
  EXPECT_EQ(Child(root, {4})->CollectGeometries(none), E_FAIL);
  Node* copy = nullptr;
  ASSERT_EQ(Child(root, {0})->CopySubTree(copy), S_OK);
  // The copy is a root of its own and not a child of the tree it came from, so it has to be listed
  // separately to be destroyed.
  roots.push_back(copy);
  EXPECT_EQ(Render(copy),
            (std::vector<std::string>{"KovTTRSModel:KovMmrTTRS.Support.n0 [I_MaskTTRSNodeCreated]",
                                      "   ?  [I_MaskTTRSNodeCreated]"}));
  EXPECT_TRUE(copy->IsCreated() && copy->IsModified());
  EXPECT_EQ(copy->GetIndex(), 0);
  EXPECT_EQ(copy->GetChildNodes()[0]->GetKind(), Node::KindRGE);
  // Destroying a subtree unlinks it from its parent.
  Child(root, {6})->DestroySubTree();
  EXPECT_EQ(root->GetChildNodes().size(), 6u);
}

TEST_F(GraphNodeTest, ACycleAmongComponentsIsACheckAndTheBuildStops) {
  kovhost::TTRS* a = NewTTRS("Loop.A", {});
  kovhost::TTRS* b = NewTTRS("Loop.B", {});
  a->AddComponent(b);
  // Closes the loop: Loop.A holds Loop.B, which holds Loop.A again.
  b->AddComponent(a);
  Graph("Loop.A", E_FAIL);
  EXPECT_EQ(FailedChecks(), 1u);
  // Opens the loop again, so that the two TTRS no longer hold each other when the test ends.
  a->SetComponents({});
}

TEST_F(GraphNodeTest, HighlightUsesTheModelObjectsOfWhatIsUnchanged) {
  KovVar<KovITPSContextServices> context;
  KovTPSInstantiateComponent(KovTPSComponent_ContextServices, IID_KovITPSContextServices,
                             reinterpret_cast<void**>(context.Out()));
  Node* root = Graph("Hole Pattern");
  Connect(root, 4, "Face.Left");
  KovFrmEditor* editor = KovFrmEditor::GetCurrentEditor();
  std::size_t mark = Journal().Mark();
  // With 1 the whole pattern is highlighted by a single call on its own TTRS. With 0 there is one
  // call per component, seven in all: an unchanged one such as TTRS.3 goes by its TTRS, the
  // modified TTRS.7 by its newly connected Face.Left.
  root->Highlight(1, editor, context);
  EXPECT_EQ(JournalSince(mark, "KovITPSContextServices"),
            std::vector<std::string>{
                "KovITPSContextServices::HighlightTTRSGeometry(Hole Pattern, KovFrmEditor#1)"});
  mark = Journal().Mark();
  root->Highlight(0, editor, context);
  std::vector<std::string> lines = JournalSince(mark, "KovITPSContextServices");
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0], "KovITPSContextServices::HighlightTTRSGeometry(TTRS.3, KovFrmEditor#1)");
  EXPECT_EQ(lines[4], "KovITPSContextServices::HighlightElement(Face.Left, KovFrmEditor#1)");
}

class ImpactModelTest : public ReachTest {
 protected:
  void SetUp() override {
    ReachTest::SetUp();
    if (HasFatalFailure()) return;
    Factories();
  }
  // Keeps the UpdateModel lines whose last argument is the given value and returns the text before
  // the first colon, which is the name of the updated object. The order is that of the calls, so
  // tests can compare positions.
  std::vector<std::string> UpdatesSince(std::size_t mark, const char* final) {
    std::vector<std::string> updates;
    for (const std::string& line : JournalSince(mark, "UpdateModel"))
      if (line.ends_with(std::string(", ") + final + ")"))
        updates.push_back(line.substr(0, line.find(':')));
    return updates;
  }
};

TEST_F(ImpactModelTest, ANodeReachedTwiceIsVisitedOnce) {
  Connect(root, 4, "Face.Left");
  // The connected RGE node hangs under a second TTRS node too.
  new KovGraphArc(Child(root, {5}), Child(root, {4, 0}));
  std::size_t mark = Journal().Mark();
  ASSERT_EQ(Apply(root), S_OK);
  std::vector<std::string> first = UpdatesSince(mark, "1");
  EXPECT_EQ(std::count(first.begin(), first.end(), "RGE.7"), 1);
  std::vector<std::string> set = JournalSince(mark, "SetObjects");
  EXPECT_EQ(std::count_if(set.begin(), set.end(),
                          [](const std::string& line) {
                            return line.find("SetObjects(RGE.7, null, Face.Left") !=
                                   std::string::npos;
                          }),
            1)
      << "its element is made once";
  // One root, seven TTRS and seven RGE make 15. A second visit to the shared RGE node would make
  // it 16.
  ASSERT_EQ(first.size(), 15u);
  EXPECT_EQ(first.back(), "Hole Pattern") << "children first";
  EXPECT_EQ(RGE("RGE.7")->Geometry(), Geometry("Face.Left"));
  EXPECT_EQ(FailedChecks(), 0u);
}

TEST_F(ImpactModelTest, AReferencingTTRSIsUpdatedAfterWhatItReferences) {
  Connect(root, 4, "Face.Left");
  std::size_t mark = Journal().Mark();
  ASSERT_EQ(Apply(root), S_OK);
  std::vector<std::string> unchanged = UpdatesSince(mark, "0");
  // Gives the position of a name among the updates, or the size of the list when the name is
  // missing.
  auto at = [&](const char* name) {
    return std::find(unchanged.begin(), unchanged.end(), name) - unchanged.begin();
  };
  // A missing name on the right of the comparisons below would get the largest position and let
  // them pass, so TTRS.3 and "Datum System" are asserted to be there first. "Hole Pattern" needs
  // no such line: if missing, it could not come before "Datum System".
  ASSERT_LT(at("TTRS.3"), static_cast<long>(unchanged.size()));
  ASSERT_LT(at("Datum System"), static_cast<long>(unchanged.size()));
  EXPECT_LT(at("RGE.3"), at("TTRS.3"));
  EXPECT_LT(at("TTRS.3"), at("Hole Pattern"));
  EXPECT_LT(at("Hole Pattern"), at("Datum System")) << "the TTRS outside the tree, after";
}

TEST_F(ImpactModelTest, StoreNamesWritesTheLabelsAsAliases) {
  Connect(root, 4, "Face.Left");
  root->SetName(KovUnicodeString("Pattern of seven"));
  ASSERT_EQ(Apply(root), S_OK);
  // Position.1 still points to its TTRS, and that same object is now found under the new name, so
  // the surface was renamed and not replaced.
  EXPECT_EQ(
      TTRS("Pattern of seven"),
      kovhost::AsObject(static_cast<KovITTRS*>(Annotation("Position.1")->TTRSItems()[0].Get())));
  EXPECT_NE(TTRS("TTRS.7"), nullptr) << "a modified node writes its own alias again";
}

TEST_F(ImpactModelTest, AReplacedRootBecomesANewSurfaceForTheScopeOnly) {
  Connect(root, 4, "Face.Left");
  // The index becomes part of the name of the new TTRS, which is how it is looked up after the
  // update: index 1 gives "KovTTRSModel:KovMmrTTRS.Node.n1".
  root->SetIndex(1);
  root->SetReplaced(true);
  KovVar<KovTPSImpactedAnnotation> entry;
  entry.Attach(new KovTPSImpactedAnnotation(Annotation("Position.1"), KovTPSImpactByGeometry));
  ASSERT_EQ(Apply(root, {entry}), S_OK);
  kovhost::TTRS* made = TTRS("KovTTRSModel:KovMmrTTRS.Node.n1");
  ASSERT_NE(made, nullptr);
  // Position.1 is in the list passed to Apply, so it is moved to the new TTRS.
  EXPECT_EQ(Annotation("Position.1")->TTRSItems()[0].Get(), made);
  EXPECT_EQ(TTRS("Datum System")->Components()[0].Get(), TTRS("Hole Pattern"))
      << "outside the scope, the old surface stays";
  IUnknown* actual = nullptr;
  // After the update the node stands for the new TTRS and no longer for "Hole Pattern".
  ASSERT_EQ(root->GetActualObject(&actual), S_OK);
  EXPECT_TRUE(KovComCmp(dynamic_cast<KovBaseUnknown*>(actual), made));
  actual->Release();
}

TEST_F(ImpactModelTest, InANamedTransactionTheChangeIsUndoneWithIt) {
  const std::string before = kovhost::DumpModel();
  Connect(root, 4, "Face.Left");
  Connect(root, 5, "Face.Right");
  // Opened after the nodes are connected but before Apply. Connecting changes only the nodes; the
  // model is written in Apply, so those writes fall inside the transaction.
  unsigned int transaction = KovAfrNewTransaction("KovTPSConnectionMgtCmd");
  ASSERT_EQ(Apply(root), S_OK);
  KovAfrCommitTransaction(transaction);
  const std::string after = kovhost::DumpModel();
  EXPECT_NE(after.find("rge \"RGE.7\" geometry=\"Face.Left\""), std::string::npos);
  EXPECT_NE(after.find("rge \"RGE.8\" geometry=\"Face.Right\""), std::string::npos);
  KovAfrExecuteUndo(1);
  // The text dumps of the whole model are compared, so a leftover in some other object would show
  // too, not only one in the two RGEs.
  EXPECT_EQ(kovhost::DumpModel(), before);
}

TEST_F(ImpactModelTest, TheFirstFailingElementStopsTheUpdateAndEarlierWritesStay) {
  Connect(root, 4, "Face.Left");
  Connect(root, 5, "Face.Right");
  root->SetName(KovUnicodeString("Never stored"));
  // Only the update of RGE.8 is made to fail. RGE.7 comes before it in the tree, so its geometry
  // has already been written by then.
  Script()
      .Answer("KovTPSImpactedTTRSAndRGE::UpdateModel")
      .On(static_cast<kovhost::ModelObject*>(RGE("RGE.8")))
      .Status(E_FAIL);
  std::size_t mark = Journal().Mark();
  EXPECT_EQ(Apply(root), E_FAIL);
  EXPECT_EQ(RGE("RGE.7")->Geometry(), Geometry("Face.Left")) << "written before the failure";
  EXPECT_TRUE(RGE("RGE.8")->IsBroken());
  std::vector<std::string> updated = UpdatesSince(mark, "1");
  ASSERT_FALSE(updated.empty());
  // The failing call is in the journal as well, so RGE.8 is the last entry of the round that ends
  // in 1.
  EXPECT_EQ(updated.back(), "RGE.8") << "nothing after it";
  EXPECT_EQ(TTRS("Never stored"), nullptr);
  // The round that ends in 0 comes after the other one and must not start once an element has
  // failed.
  EXPECT_EQ(UpdatesSince(mark, "0"), std::vector<std::string>{});
}

TEST_F(ImpactModelTest, WithoutFactoriesNothingIsWritten) {
  Connect(root, 4, "Face.Left");
  const std::string before = kovhost::DumpModel();
  // Only the TTRS factory is null; the RGE factory and the product are valid. Apply would pass the
  // fixture's own factory, so the update is called directly and the visit marks are reset by hand.
  EXPECT_EQ(root->UpdateImpactModel(nullptr, rgeFactory, product, {}, 1), E_FAIL);
  root->SetVisitMarks(false, true);
  EXPECT_EQ(kovhost::DumpModel(), before);
}

}  // namespace
