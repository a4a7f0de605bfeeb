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
inline constexpr char Comment[] = "comment";             // its hyperlinks manager's comment
inline constexpr char PositionedOn[] = "positioned-on";  // the annotation its position links to
inline constexpr char OrientedOn[] = "oriented-on";      // the annotation its orientation links to
inline constexpr char DimensionVisu[] = "dimension-visu";  // it asks for a dimension visualisation
inline constexpr char DimensionVisuType[] = "dimension-visu-type";
inline constexpr char DimensionVisuSubtype[] = "dimension-visu-subtype";
// A presentation: the path of the annotation it shows ("Bracket Assembly/Bracket.1/...") and
// whether it still follows it (1) or its link was cut (0).
inline constexpr char PresentationOf[] = "presentation-of";
inline constexpr char LinkState[] = "link-state";
inline constexpr char RefreshError[] = "refresh-error";  // present: refreshing it raises an error
inline constexpr char UpdateError[] = "update-error";    // present: updating it raises an error
inline constexpr char NotTransferable[] = "not-transferable";  // present: stays in its view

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
inline constexpr char TextOption[] = "text-option";
inline constexpr char TextOrientation[] = "text-orientation";  // its text keeps its orientation
inline constexpr char TextFlag[] = "text-flag";
inline constexpr char OrientationMode[] = "orientation-mode";
inline constexpr char SubStringPrefix[] = "sub-string-";  // "sub-string-13": a sub-string property
inline constexpr char Label[] = "label";                  // a datum feature's label
inline constexpr char AttachedTo[] = "attached-to";       // the dimension a symbol is attached to
inline constexpr char RoughnessValuePrefix[] = "roughness-value-";  // "roughness-value-1" ...
inline constexpr char WeldedOn[] = "welded-on";        // the element a weld symbol is on
inline constexpr char WeldVariant[] = "weld-variant";  // a weld made other than the default
inline constexpr char WeldType[] = "weld-type";        // a weld symbol's type and size
inline constexpr char WeldSize[] = "weld-size";
inline constexpr char DimensionMode[] = "dimension-mode";  // a tolerance leader along a dimension
// A geometrical tolerance's frame: its row count, then per row R "row-R-type", "row-R-cell-C"
// (C 0 the value, 1 and above the references), "row-R-references", "row-R-value-int-1" and
// "-2", "row-R-reference-J-int"; its indicators are children of kind "indicator" (row, kind,
// texts) and "inline-indication" (row, text).
inline constexpr char GDTRows[] = "rows";
inline constexpr char GDTRowPrefix[] = "row-";
inline constexpr char IndicatorRow[] = "row";
inline constexpr char IndicatorKind[] = "indicator-kind";
inline constexpr char FirstText[] = "first-text";
inline constexpr char SecondText[] = "second-text";
// A dimension's lines: the ends and the value's place of its dimension line, the origins of its
// extension lines; its type and whether its dimension line is not linear.
inline constexpr char Line1X[] = "line-1-x";
inline constexpr char Line1Y[] = "line-1-y";
inline constexpr char Line2X[] = "line-2-x";
inline constexpr char Line2Y[] = "line-2-y";
inline constexpr char Line3X[] = "line-3-x";
inline constexpr char Line3Y[] = "line-3-y";
inline constexpr char Extension1X[] = "extension-1-x";
inline constexpr char Extension1Y[] = "extension-1-y";
inline constexpr char Extension2X[] = "extension-2-x";
inline constexpr char Extension2Y[] = "extension-2-y";
// How far each extension line runs on beyond the dimension line (absent: 0).
inline constexpr char OverRun1[] = "over-run-1";
inline constexpr char OverRun2[] = "over-run-2";
// The other parts of a dimension (all absent on the fixtures' dimensions): how far each extension
// line stops short of its origin, the form of an extension line (absent: 1, straight), its 2D
// part's and its foreshortening's points, how many symbols it carries, the texts inserted before
// and after its value, whether its symbols' side is ambiguous and whether they are turned over,
// and its lineic mode (absent: 1, its lines drawn).
inline constexpr char Blanking1[] = "blanking-1";
inline constexpr char Blanking2[] = "blanking-2";
inline constexpr char ExtensionForm[] = "extension-form";
inline constexpr char Part2DX[] = "part-2d-x";
inline constexpr char Part2DY[] = "part-2d-y";
inline constexpr char ForeshortenedX[] = "foreshortened-x";
inline constexpr char ForeshortenedY[] = "foreshortened-y";
inline constexpr char DimSymbols[] = "symbols";
inline constexpr char TextBefore[] = "text-before";
inline constexpr char TextAfter[] = "text-after";
inline constexpr char Ambiguous[] = "ambiguous";
inline constexpr char SymbolsInverted[] = "symbols-inverted";
inline constexpr char LineicMode[] = "lineic-mode";
inline constexpr char DimensionType[] = "dimension-type";
inline constexpr char NotLinear[] = "not-linear";
inline constexpr char OrientationAngle[] = "orientation-angle";  // what it offers, in degrees
inline constexpr char Locked[] = "Locked";  // the annotation lock (and a view's)

// A note with attributes (NOA): its type and text, how it is shown (1 its text, 2 a ditto, which
// is its child of kind "ditto"), whether it is attached to the geometry without leaders, and its
// attributes by the names the library reads them with.
inline constexpr char NoaType[] = "noa-type";
inline constexpr char NoaText[] = "noa-text";
inline constexpr char NoaRepresentation[] = "noa-representation";
inline constexpr char NoaAssociative[] = "noa-associative";
inline constexpr char NoaReference[] = "NoaReference";
inline constexpr char NoaInstCommentsEditable[] = "NoaInstCommentsEditable";
inline constexpr char NoaInstanceOf[] = "instance-of";  // the reference an instance was made from
inline constexpr char CatalogDescriptionDitto[] = "CatalogDescriptionDitto";
// A ditto: the detail it shows ("Details/Detail.2"), its scale and angle (radians). A 2D text
// frame's name and sub-mode.
inline constexpr char DittoOf[] = "ditto-of";
inline constexpr char FrameName[] = "frame-name";
inline constexpr char TextSubMode[] = "text-sub-mode";

// A leader of a 2D representation.
inline constexpr char AnchorX[] = "anchor-x";
inline constexpr char AnchorY[] = "anchor-y";
// A leader's gaps, "(x1, y1)-(x2, y2)" each, joined by "; ".
inline constexpr char Interruptions[] = "interruptions";
inline constexpr char AnchorLocation[] = "anchor-location";
inline constexpr char ExtremityMode[] = "extremity-mode";
inline constexpr char Symbol[] = "symbol";
inline constexpr char LinkedTo[] = "linked-to";      // what its end is tied to by its associativity
inline constexpr char LinkKind[] = "link-kind";      // "position" or "orientation"
inline constexpr char LinkMode[] = "link-mode";      // the projecting mode of that link
inline constexpr char SecondLink[] = "second-link";  // what a leader's second link points at
inline constexpr char LeaderPoints[] = "points";     // a leader's points between its two ends

// An annotation set, its views and captures.
inline constexpr char ActiveView[] = "active-view";
// The sets imported logically, once, into the set's part: one "Part/Set" per line.
inline constexpr char ImportedSets[] = "imported-sets";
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
// An annotation's dimension visualisations (names joined by ","); present on an annotation that is
// a dimension visualisation (its owner's name); a reference frame's datum texts (joined by ",").
inline constexpr char AttachedVisus[] = "attached-visus";
inline constexpr char DimVisuOf[] = "dim-visu-of";
inline constexpr char DatumLabels[] = "datum-labels";
// A view's reference flag, once set apart from its reference (absent: it follows the reference it
// was made on, if any); its normal inverted (absent: not); its plane moved by hand; the prefix of
// its name (absent: its name). A view's lock is Locked, as an annotation's.
inline constexpr char ReferenceFlag[] = "reference-flag";
inline constexpr char NormalInverted[] = "normal-inverted";
inline constexpr char PlaneModified[] = "plane-modified";
inline constexpr char Prefix[] = "prefix";
// A view renamed to a name another view of its set has: the name its captures and set know it by.
inline constexpr char ListedAs[] = "listed-as";
inline constexpr char Members[] = "members";             // a group's annotations, joined by ","
inline constexpr char Master[] = "master";               // a group's master
inline constexpr char Standard[] = "standard";           // a set's drafting standard ("ISO"...)
inline constexpr char GeometryKind[] = "geometry-kind";  // a view's kind of geometry
inline constexpr char Multiple[] = "multiple";           // a TTRS made of several surfaces

// Toleranced surfaces and the annotations that reference each other.
// The datums an annotation references, by name, joined by ","; those referenced with a material
// condition are also listed in "material-condition".
inline constexpr char DatumReferences[] = "datum-references";
inline constexpr char MaterialCondition[] = "material-condition";
inline constexpr char DimType[] = "dim-type";  // a dimension's type
// An oriented dimension's kind (1 a distance between two elements); a dimension with one answers
// KovITPSOrientedDimension. Its attributes are "DimensionType" and "LinearDimSubType".
inline constexpr char OrientedKind[] = "oriented-kind";
inline constexpr char ControlZ[] = "control-z";     // a dimension's Z control flag
inline constexpr char Registered[] = "registered";  // a dimension registered by its command
// A semantic dimension (one its command upgraded); "tolerance" a dimension's tolerance value.
inline constexpr char Semantic[] = "semantic";
inline constexpr char Tolerance[] = "tolerance";
inline constexpr char GeneralToleranceClass[] = "general-tolerance-class";
inline constexpr char DimensionCreationMode[] = "dimension-creation-mode";  // of a set
inline constexpr char DimensionTypeAttribute[] = "DimensionType";
inline constexpr char LinearDimSubType[] = "LinearDimSubType";
// A set's first text of its new flag notes; a pattern text's TTRS and how many annotations it
// came with.
inline constexpr char DefaultFlagNoteText[] = "default-flag-note-text";
inline constexpr char PatternTTRS[] = "pattern-ttrs";
inline constexpr char PatternAnnotations[] = "pattern-annotations";

// A hyperlink.
inline constexpr char Title[] = "title";
inline constexpr char Address[] = "address";
inline constexpr char Plm[] = "plm";

// Specifications and products.
inline constexpr char NotUpToDate[] = "NotUpToDate";
inline constexpr char LoadMode[] = "load-mode";

// Sketches.
inline constexpr char SketchBroken[] = "broken";  // the sketcher left it unusable (GetState 1)
inline constexpr char ExtractionKind[] = "extraction-kind";  // an extraction view's kind (0 to 3)
// Tolerancing schemas. A face of a user feature carries its applicative attribute (the user
// feature's identifier, "Pyx" and a UUID) valued by the face's number; an instance carries the
// type of its user feature; a schema set may need an update; a reference frame has three datum
// texts; an annotation made on a reference frame names it.
inline constexpr char PyxAttribute[] = "pyx-attribute";
inline constexpr char PyxFaceNumber[] = "pyx";
inline constexpr char UdfType[] = "udf-type";
inline constexpr char SchemaNeedsUpdate[] = "needs-update";
inline constexpr char FrameDatum1[] = "datum-1";
inline constexpr char FrameDatum2[] = "datum-2";
inline constexpr char FrameDatum3[] = "datum-3";
inline constexpr char OnReferenceFrame[] = "on-reference-frame";
// A face of a user feature names the feature that made it (a model path; else its element made
// it); the host may refuse to write attributes on a face; an instance's face answers what the
// user feature's face it comes from carries (a model path). A schema set made into a schema
// carries the identifier and the type of its user feature.
inline constexpr char MadeBy[] = "made-by";
inline constexpr char AttributesRefused[] = "attributes-refused";
inline constexpr char SourceFace[] = "source-face";
inline constexpr char SchemaIdentifier[] = "schema-identifier";
inline constexpr char SchemaUdfType[] = "schema-udf-type";

// Any model object.
inline constexpr char Icon[] = "icon";  // the icon it shows in lists (KovIIcon)

}  // namespace kovhost::keys
