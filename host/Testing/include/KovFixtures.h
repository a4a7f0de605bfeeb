// The embedded fixtures scenarios and tests start from (there is no part file format): the
// machined bracket with its annotation set, the same bracket already annotated, the bracket
// placed twice in an assembly, and the bare bracket. Every dimension the fixtures use is here, in
// millimetres.
#pragma once

#include <string>

#include "KovHostExport.h"
#include "KovPart.h"
#include "KovProduct.h"
#include "KovVar.h"

namespace kovhost {

// The bracket: a block from (0, 0, 0) to (Length, Width, Height), four through holes along Z
// in a rectangular pattern, the first threaded.
namespace bracket {
inline constexpr double Length = 100.0;  // along X
inline constexpr double Width = 60.0;    // along Y
inline constexpr double Height = 20.0;   // along Z
inline constexpr double HoleRadius = 4.0;
inline constexpr double HoleCentres[4][2] = {
    {15.0, 15.0}, {85.0, 15.0}, {15.0, 45.0}, {85.0, 45.0}};
inline constexpr double ThreadDiameter = 8.0;
inline constexpr double ThreadPitch = 1.25;
inline constexpr double ThreadDepth = 12.0;
}  // namespace bracket

// The annotated bracket: "Front View.1" (the XY plane, scale 1) also holds, each with its 2D
// representation (in the view's 2D coordinates) and on the TTRS of one face ("TTRS:Face.Top"
// ...): "Dimension.1", a linear dimension whose box runs from its position along its dimension
// line, the distance of Face.Left and Face.Right on their TTRS ("TTRS:Face.Left+Face.Right",
// drafting type 0, oriented kind 1, "DimensionType" 1, "LinearDimSubType" 0, its value measured:
// 100); "Dimension.2", the diameter of Hole.1 (8); "Roughness.1"; "Datum.1" labelled "A"; "Datum
// Target.1" showing "A1"; "Text.1" ("Note"), positioned on the dimension; and the group "Group.1"
// of ["Dimension.1", "Text.1"]. Every other 2D box is 10 by 5 from its position (the drafting
// annotation's default).
namespace annotated {
struct Point2D {
  double x, y;
};
inline constexpr Point2D DimensionLine[3] = {{0.0, 70.0}, {100.0, 70.0}, {50.0, 70.0}};
inline constexpr Point2D ExtensionOrigins[2] = {{0.0, 62.0}, {100.0, 62.0}};
inline constexpr Point2D DimensionPosition = {0.0, 62.0};  // its box's bottom-left corner
inline constexpr double DimensionBoxWidth = 100.0;
inline constexpr double DimensionBoxHeight = 13.0;
inline constexpr Point2D RoughnessPosition = {20.0, 40.0};    // on Face.Top, Z 20
inline constexpr Point2D DatumPosition = {60.0, 40.0};        // on Face.Bottom, Z 0
inline constexpr Point2D DatumTargetPosition = {80.0, 20.0};  // on Face.Left, Z 10
inline constexpr Point2D TextPosition = {45.0, 78.0};         // on Face.Back, Z 10
inline constexpr double DimensionZ = 0.0;                     // between Face.Left and Face.Right
// "Dimension.2": the diameter of Hole.1 (drafting type 5), its line across the hole.
inline constexpr Point2D DiameterLine[3] = {{11.0, 15.0}, {19.0, 15.0}, {15.0, 15.0}};
inline constexpr double RoughnessZ = 20.0;
inline constexpr double DatumZ = 0.0;
inline constexpr double DatumTargetZ = 10.0;
inline constexpr double TextZ = 10.0;
}  // namespace annotated

// The parts of the import fixture beside the bracket: the cover has the bracket's outline, the
// others one face at their thickness.
namespace importing {
inline constexpr double CoverThickness = 5.0;
inline constexpr double PlateThickness = 8.0;
inline constexpr double SpacerThickness = 3.0;
inline constexpr double LidThickness = 4.0;
}  // namespace importing

// "Bracket", with "Annotation Set.1" and its active "Front View.1" when asked for.
KOVHOST_API KovVar<Part> BuildBracket(bool withAnnotationSet = true);
// "Bracket Assembly": "Bracket.1" in design mode, "Bracket.2" in visualisation mode, both
// placing the one bracket.
KOVHOST_API KovVar<Product> BuildBracketAssembly(KovVar<Part> bracket);

// "Bracket" after an edit, with links that broke: "Face.Pocket" and the holes "Hole.5" to
// "Hole.7" were made, annotated, then deleted for good. "Annotation Set.1" holds, beside "Front
// View.1", the toleranced surfaces and their RGEs ("TTRS.1" on "Face.Top", "TTRS.2" on the pocket,
// the composite "Hole Pattern" of "TTRS.3" to "TTRS.9" on "Hole.1" to "Hole.7"); the view holds
// "Text.1" on "TTRS.1", "Datum.A" on "TTRS.2" and "Position.1" on "Hole Pattern", referencing
// "Datum.A". Four RGEs reach nothing: the pocket's and those of "Hole.5" to "Hole.7".
KOVHOST_API KovVar<Part> BuildBrokenLinksBracket();

// The annotated bracket (see namespace annotated).
KOVHOST_API KovVar<Part> BuildAnnotatedBracket();

// The NOA fixture ("noa"): the default bracket whose "Front View.1" holds "NOA.1", a reference
// of type Type on "Face.Top" shown as a ditto of "Details/Detail.2", at Position with a leader to
// LeaderEnd; document 2 is the drawing "Details" with "Detail.1" (one text, "Ra 1.6") and
// "Detail.2" (three texts, Detail2Contents).
namespace noa {
struct Point2D {
  double x, y;
};
inline constexpr char Type[] = "Surface finish";
inline constexpr Point2D Position = {30.0, 70.0};
inline constexpr Point2D LeaderEnd = {50.0, 30.0};
inline constexpr int Detail2Texts = 3;
inline constexpr const char* Detail2Contents[Detail2Texts] = {"Grind", "Ra 0.8", "Both sides"};
}  // namespace noa

class View;
class Detail;
// The drawing "Details" of the NOA fixture, and its NOA reference in a view.
KOVHOST_API KovVar<ModelObject> BuildDetailsDrawing();
KOVHOST_API void AddNoaReference(View* view, ModelObject* face, Detail* shown);

// The schema fixture, one document: "Base Plate" (UI-active: "Face.Top", "Annotation Set.1" with
// its active "Front View.1" holding "Reference Frame.1" A|B|C, and "Boss.1", "Boss.2", instances
// of the user feature UdfType whose "Face.Top" and "Face.Side" carry the attribute Identifier
// numbered 0 and 1, and "Rib.1", an instance of the user feature RibType whose faces answer what
// the rib's faces carry), then "Boss Template" (the user feature "Boss", its own element, its
// faces stamped as its instances' are; its schemas "Schema Set.1", two texts on the boss's faces,
// and "Schema Set.2", a frame D|E|F and a text on it; "Fillet.1", a feature of the part; the user
// feature "Rib", not stamped, of two elements: "Rib Body.1" with "Face.Top" and "Face.Side",
// "Rib Web.1" with "Face.Front" (made by its "Pocket.1/Sketch.2") and "Face.Round" (made by
// "Fillet.1", outside the rib); and "Rib Set.1", a schema set not yet made into a schema, with
// "Text.1" on the rib's top and "Text.2" on its web's front).
namespace schema {
inline constexpr char UdfType[] = "Boss";
inline constexpr char RibType[] = "Rib";
inline constexpr char Identifier[] = "Pyx{3F2504E0-4F89-41D3-9A0C-0305E82C3301}";
inline constexpr double BossHeight = 15.0;
}  // namespace schema
KOVHOST_API std::vector<KovVar<ModelObject>> BuildSchemaDocument();

// Loads a fixture into the open instance's model: "default", "annotated", "assembly",
// "annotated-assembly" (the assembly, the bracket's "Front View.1" holding the text "Text.1" on
// "Face.Top", its set of standard "ISO"), "bare", "import", "broken-links", "noa" or "schema"
// (above). False for another name. The building is no model change: nothing of it reaches the
// transaction log.
//
// "import" opens two documents. Document 1: the product "Import Assembly" placing "Bracket.1"
// (the bracket, which the designer edits: the UI-active path is "Import Assembly/Bracket.1"; here
// it also holds its body "PartBody" and "Geometrical Set.1" with "Plane.1", its middle plane
// x = 50),
// "Cover.1" (the part "Cover": "Annotation Set.1" with "Front View.1" holding two texts on its
// faces, "Result Set.1", "Light Set.1"), "Plate.1" (two ordinary sets), "Spacer.1" (a light set
// only) and "Notes.1" (a representation "Notes" of type "KovNotes", no part); the parts and the
// representation are roots of the document as well. Document 2: the product "Lid Assembly"
// placing "Lid.1" (the part "Lid", its set holding a text) and "Bracket.3" (the edited bracket
// again), with "Lid" a root too; its UI-active path is "Lid Assembly".
KOVHOST_API bool LoadFixture(const std::string& name);

}  // namespace kovhost
