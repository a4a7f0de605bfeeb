// The names of the model objects' properties, in one place: the host reads and writes them only
// through these constants, and the model dump prints them as they are here (the golden files
// depend on them). Properties the library sets by a name of its own (display values, attributes)
// are not listed: the host only passes those through.
#pragma once

namespace kovhost::keys {

// An annotation (3D).
inline constexpr char Drafting[] = "drafting";         // the name of its 2D child
inline constexpr char Z[] = "z";                       // its Z offset
inline constexpr char DefaultMode[] = "default-mode";  // present on a default annotation
inline constexpr char HotPointsDisabled[] = "hot-points-disabled";  // present: no hot points
inline constexpr char NotModifiable[] = "not-modifiable";           // present: not modifiable
inline constexpr char Comment[] = "comment";  // its hyperlinks manager's comment

// A 2D representation (drafting annotation).
inline constexpr char X[] = "x";
inline constexpr char Y[] = "y";
inline constexpr char Angle[] = "angle";
inline constexpr char Text[] = "text";  // also a view text's label
inline constexpr char TextMode[] = "text-mode";
inline constexpr char ExtensionLineLength[] = "extension-line-length";
inline constexpr char Width[] = "width";
inline constexpr char Height[] = "height";
inline constexpr char Scale[] = "scale";  // also a view's scale
inline constexpr char LeaderFlag[] = "leader-flag";
inline constexpr char Locked[] = "Locked";  // the annotation lock (and a view's)

// A leader of a 2D representation.
inline constexpr char AnchorX[] = "anchor-x";
inline constexpr char AnchorY[] = "anchor-y";
inline constexpr char AnchorLocation[] = "anchor-location";
inline constexpr char ExtremityMode[] = "extremity-mode";
inline constexpr char Symbol[] = "symbol";

// An annotation set, its views and captures.
inline constexpr char ActiveView[] = "active-view";
inline constexpr char Hidden[] = "hidden";
inline constexpr char NotDisplayed[] = "not-displayed";
inline constexpr char Type[] = "type";              // a view's stored type
inline constexpr char GridStep[] = "grid-step";     // a view's snapping grid
inline constexpr char Reframe[] = "reframe";        // a view's last reframing
inline constexpr char At[] = "at";                  // where a view text is placed
inline constexpr char Views[] = "views";            // a capture's views, joined by ","
inline constexpr char Components[] = "components";  // a capture's annotations
inline constexpr char Current[] = "current";        // the current capture
inline constexpr char Geometries[] = "geometries";  // a capture's tolerancing geometries
inline constexpr char Captures[] = "captures";      // the other captures a capture shows
inline constexpr char ActiveViewState[] = "active-view-state";  // present: it has one
inline constexpr char Visu3D[] = "visu-3d";                     // present: its 3D display on
inline constexpr char Viewpoint[] = "viewpoint";                // its stored viewpoint plane
inline constexpr char ViewOption[] = "view-option";             // present: its view option on
// An annotation's linked annotations, joined by ",".
inline constexpr char Linked[] = "linked";
// A view's reference flag, once set apart from its reference (absent: it follows the reference it
// was made on, if any); its normal inverted (absent: not); its plane moved by hand; the prefix of
// its name (absent: its name). A view's lock is Locked, as an annotation's.
inline constexpr char ReferenceFlag[] = "reference-flag";
inline constexpr char NormalInverted[] = "normal-inverted";
inline constexpr char PlaneModified[] = "plane-modified";
inline constexpr char Prefix[] = "prefix";
// A view renamed to a name another view of its set has: the name its captures and set know it by.
inline constexpr char ListedAs[] = "listed-as";

// A hyperlink.
inline constexpr char Title[] = "title";
inline constexpr char Address[] = "address";
inline constexpr char Plm[] = "plm";

// Specifications and products.
inline constexpr char NotUpToDate[] = "NotUpToDate";
inline constexpr char LoadMode[] = "load-mode";

// Any model object.
inline constexpr char Icon[] = "icon";  // the icon it shows in lists (KovIIcon)

}  // namespace kovhost::keys
