// The embedded fixtures scenarios and tests start from (there is no part file format): the
// machined bracket with its annotation set, the bracket placed twice in an assembly, and the
// bare bracket. Every dimension the fixtures use is here, in millimetres.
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

// Loads a fixture into the open instance's model: "default", "assembly", "bare" or "import".
// False for another name. The building is no model change: nothing of it reaches the transaction
// log.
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
