// What the library's initialisers leave in the host's class dictionary: every entry of the table
// in its order, each command's factory and each interface entry's creator under its own name, the
// meta-objects the interface entries hand over, the named creator's place and the strings built at
// load.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "KovDropLateTypes.h"
#include "KovFillDictionary.h"
#include "KovHostTest.h"
#include "KovHoxRegistrationTable.h"
#include "KovMetaClass.h"
#include "KovScript.h"
#include "KovTPSSchemaIdentifier.h"

// Every command's factory and every interface entry's creator, by the name the table's rule gives
// it; weak, so that a class missing from the library fails its own row instead of the link.
// clang-format off
#define KOV_TEST_COMMANDS(X)                                                                       \
  X(KovTPSCmdGeneratePresentation) X(KovTPSCmdLoad3DData) X(KovTPSCmdRemovePresentation)           \
  X(KovTPSCmdAddLeader) X(KovTPSCmdAddOriLink) X(KovTPSCmdAddPosLink) X(KovTPSCmdOriLink)          \
  X(KovTPSCmdPosLink) X(KovTPSCmdDatumCreation) X(KovTPSCaptureMgtCmd) X(KovTPSCmdCaptureCreation) \
  X(KovTPSCmdCaptureExit) X(KovTPSCmdSetOrUnsetCurrent) X(KovTPSCmdSwitchCaptureActiveViewState)   \
  X(KovTPSCmdSwitchCaptureCurrentState) X(KovTPSConnectionMgtCmd) X(KovTPSCmdTargetCreation)       \
  X(KovTPSCmdFlagNoteCreation) X(KovTPSCmdNonSemanticGDTCreation) X(KovTPSCmdManageHiddenText)     \
  X(KovHoxImportAnnotSetCmd) X(KovHoxImportAnnotSetMultiDocCmd)                                    \
  X(KovHoxImportAnnotSetVIDSYPMetaClassBuilder) X(KovHoxLogObjItemSYPMetaClassBuilder)             \
  X(KovHoxAddLeaderCmd) X(KovTPSCmdCreateExtractionView) X(KovTPSCurvDimCmd)                       \
  X(KovTPSCmdNoaCreation) X(KovTPSCmdNoaInstantiation) X(KovTPSCmdAddAutoGroupTPS)                 \
  X(KovTPSCmdAddManuGroupTPS) X(KovTPSQuickDimCmd) X(KovTPSCmdTextQryLink)                         \
  X(KovTPSCmdRoughnessCreation) X(KovTPSCmdAddDimVisu) X(KovTPSCmdTextCreation)                    \
  X(KovTPSCmdInstanciateSchema) X(KovTPSCreateSchema) X(KovTPSUpgradeUdf)                          \
  X(KovPyxViewEditFilterCmd) X(KovTPSCmdActivateView) X(KovTPSCmdCreateView)                       \
  X(KovTPSCmdInvertNormal) X(KovTPSCmdProjectedView) X(KovTPSCmdSelectViewAnnot)                   \
  X(KovTPSCmdSelectViews) X(KovTPSCmdTransferToView) X(KovTPSProjectionViewCreation)               \
  X(KovTPSViewAssocCmd) X(KovTPSCmdWeldCreation)

// description, creator, kind, base meta-object, late type, further late types. The add-leader
// command's meta-object has the class's own base (the creation base), so that the runtime's
// IsAKindOf answers as the class derives.
#define KOV_TEST_INTERFACES(X)                                                                     \
  X("KovTPSCmdAddLeader/KovIRepeatableCommand", CreateTIEKovIRepeatableCommandKovTPSCmdAddLeader, 1, "KovTPSCmdCreationBase", "Kovnull", {}) \
  X("KovTPSCmdAddOriLink/KovIRepeatableCommand", CreateTIEKovIRepeatableCommandKovTPSCmdAddOriLink, 1, "KovTPSCmdAddLeader", "KovNull", {}) \
  X("KovTPSCmdAddPosLink/KovIRepeatableCommand", CreateTIEKovIRepeatableCommandKovTPSCmdAddPosLink, 1, "KovTPSCmdAddLeader", "KovNull", {}) \
  X("KovEEditNonSemanticDatum/KovIEdit", CreateBOAKovIEditKovEEditNonSemanticDatum, 2, "KovIEdit", "KovTPSNonSemanticDatum", {}) \
  X("KovESelectMoveSelectorTPSCapture/KovISelectMoveSelector", CreateBOAKovISelectMoveSelectorKovESelectMoveSelectorTPSCapture, 4, "KovISelectMoveSelector", "KovTPSCapture", {}) \
  X("KovEEditNonSemanticTarget/KovIEdit", CreateBOAKovIEditKovEEditNonSemanticTarget, 2, "KovIEdit", "KovTPSNonSemanticTarget", {}) \
  X("KovEEditFlagNote/KovIEdit", CreateBOAKovIEditKovEEditFlagNote, 2, "KovIEdit", "KovTPSFlagNote", {}) \
  X("KovEEditNonSemanticGDT/KovIEdit", CreateBOAKovIEditKovEEditNonSemanticGDT, 2, "KovIEdit", "KovTPSNonSemanticGDT", {}) \
  X("KovEPyxFeatureDropOnApplication/KovIAfrDropExternalObject", CreateTIEKovIAfrDropExternalObjectKovEPyxFeatureDropOnApplication, 4, "KovExtIAfrDropExternalObject", "KovTPSBasicDim", kDropTypes) \
  X("KovEContextualMenuExtrView/KovIContextualMenu", CreateTIEKovIContextualMenuKovEContextualMenuExtrView, 2, "KovBaseUnknown", "KovTPSExtractionView", {}) \
  X("KovEDbc2DBoxManipAgentPreview3DGeoVisu/KovI3DGeoVisu", CreateTIEKovI3DGeoVisuKovEDbc2DBoxManipAgentPreview3DGeoVisu, 2, "KovBaseUnknown", "KovTPS2DBoxManipAgentPreview", {}) \
  X("KovESelectMove3DCapture/KovI3DCompassSnap", CreateTIEKovI3DCompassSnapKovESelectMove3DCapture, 2, "KovBaseUnknown", "KovTPSCapture", {}) \
  X("KovESelectMove3DCapture/KovISelectMove3D", CreateTIEKovISelectMove3DKovESelectMove3DCapture, 2, "KovBaseUnknown", "KovTPSCapture", {}) \
  X("KovESelectMove3DCapture/KovIAsmSelectMove3D", CreateTIEKovIAsmSelectMove3DKovESelectMove3DCapture, 2, "KovBaseUnknown", "KovTPSCapture", {}) \
  X("KovETPS3DCustomHandleDim/KovI3DCustomHandle", CreateTIEKovI3DCustomHandleKovETPS3DCustomHandleDim, 1, "KovBaseUnknown", "KovETPS3DCustomHandleDim", {}) \
  X("KovETPS3DCustomHandleText/KovI3DCustomHandle", CreateTIEKovI3DCustomHandleKovETPS3DCustomHandleText, 1, "KovBaseUnknown", "KovETPS3DCustomHandleText", {}) \
  X("KovETPSSelectMove3DDim/KovI3DCompassSnap", CreateTIEKovI3DCompassSnapKovETPSSelectMove3DDim, 2, "KovBaseUnknown", "KovTPSNonSemanticDimension", kDimTypes) \
  X("KovETPSSelectMove3DDim/KovISelectMove3D", CreateTIEKovISelectMove3DKovETPSSelectMove3DDim, 2, "KovBaseUnknown", "KovTPSNonSemanticDimension", kDimTypes) \
  X("KovETPSSelectMove3DDim/KovIAsmSelectMove3D", CreateTIEKovIAsmSelectMove3DKovETPSSelectMove3DDim, 2, "KovBaseUnknown", "KovTPSNonSemanticDimension", kDimTypes) \
  X("KovETPSSelectMove3DText/KovI3DCompassSnap", CreateTIEKovI3DCompassSnapKovETPSSelectMove3DText, 2, "KovBaseUnknown", "KovTPSText", kTextTypes) \
  X("KovETPSSelectMove3DText/KovISelectMove3D", CreateTIEKovISelectMove3DKovETPSSelectMove3DText, 2, "KovBaseUnknown", "KovTPSText", kTextTypes) \
  X("KovETPSSelectMove3DText/KovIAsmSelectMove3D", CreateTIEKovIAsmSelectMove3DKovETPSSelectMove3DText, 2, "KovBaseUnknown", "KovTPSText", kTextTypes) \
  X("KovTPSHandle/KovIDbcHandleListener", CreateTIEKovIDbcHandleListenerKovTPSHandle, 1, "Kov3DVisuHandle", "Kovnull", {}) \
  X("KovTPSHandle/KovIDbcHandle", CreateTIEKovIDbcHandleKovTPSHandle, 1, "Kov3DVisuHandle", "Kovnull", {}) \
  X("KovEEditNoa/KovIEdit", CreateBOAKovIEditKovEEditNoa, 2, "KovIEdit", "KovTPSNoa", {}) \
  X("KovETPSNoaCatalogIntegration/PLMICatalogIntegration", CreateBOAPLMICatalogIntegrationKovETPSNoaCatalogIntegration, 4, "PLMICatalogIntegration", "KovTPSNoa", {}) \
  X("KovETPSNoaCatalogUsage/PLMICatalogUsage", CreateBOAPLMICatalogUsageKovETPSNoaCatalogUsage, 4, "PLMICatalogUsage", "KovTPSNoa", {}) \
  X("KovEEditRoughness/KovIEdit", CreateBOAKovIEditKovEEditRoughness, 2, "KovIEdit", "KovTPSRoughness", {}) \
  X("KovEDbc2DBoxManipulatableProxy3DGeoVisu/KovI3DGeoVisu", CreateTIEKovI3DGeoVisuKovEDbc2DBoxManipulatableProxy3DGeoVisu, 2, "KovBaseUnknown", "KovTPSAnnot2DBoxManipulatableProxy", {}) \
  X("KovEEditText/KovIEdit", CreateBOAKovIEditKovEEditText, 2, "KovIEdit", "KovTPSText", {}) \
  X("KovEKovDbcModelForISO3DGeoVisu/KovI3DGeoVisu", CreateTIEKovI3DGeoVisuKovEKovDbcModelForISO3DGeoVisu, 2, "KovExtIVisu", "KovDbcModelForISO", {}) \
  X("KovTPSFactoryTTRS/KovITPSFactoryTTRS", CreateTIEKovITPSFactoryTTRSKovTPSFactoryTTRS, 1, "KovBaseUnknown", "KovTPSFactoryTTRS", {}) \
  X("KovEDbcTPSViewContextSpecific/KovIDbcContextSpecific", CreateBOAKovIDbcContextSpecificKovEDbcTPSViewContextSpecific, 4, "KovIDbcContextSpecific", "KovTPSView", kViewTypes) \
  X("KovEEditView/KovIEdit", CreateBOAKovIEditKovEEditView, 2, "KovIEdit", "KovTPSView", kViewTypes) \
  X("KovETPSViewChangeViewSupport/KovIFwlChangeViewSupport", CreateTIEKovIFwlChangeViewSupportKovETPSViewChangeViewSupport, 2, "KovBaseUnknown", "KovTPSView", {}) \
  X("KovETPSViewChangeViewSupport/KovINuqChangeViewSupportObservable", CreateTIEKovINuqChangeViewSupportObservableKovETPSViewChangeViewSupport, 2, "KovBaseUnknown", "KovTPSView", {}) \
  X("KovETPSViewTextCreation/KovITPSViewTextCreation", CreateBOAKovITPSViewTextCreationKovETPSViewTextCreation, 4, "KovITPSViewTextCreation", "KovTPSView", kViewTypes) \
  X("KovEEditWeld/KovIEdit", CreateBOAKovIEditKovEEditWeld, 2, "KovIEdit", "KovTPSWeld", {})
// clang-format on

#define KOV_TEST_DECLARE_FACTORY(Class) \
  extern KovBaseUnknown* fctCreate##Class(void*) __attribute__((weak));
// Compares the host's class dictionary with kRegistrationTable and with two hand-written lists,
// one of commands and one of interface entries. Both lists are macros expanded twice: first to
// declare the factories and creators, later to build the rows that the parameterised tests walk.
// Entry() and LibraryEntries() read the dictionary through Described(), which puts its entries
// into the table's spelling, so that the tests can match them as plain strings.
KOV_TEST_COMMANDS(KOV_TEST_DECLARE_FACTORY)
#define KOV_TEST_DECLARE_CREATOR(Description, Creator, ...) \
  extern KovBaseUnknown* Creator(KovBaseUnknown*) __attribute__((weak));
KOV_TEST_INTERFACES(KOV_TEST_DECLARE_CREATOR)

namespace {

// The dictionary's description of an entry, as the table writes it.
std::string Described(const kovhost::DictionaryEntry& entry) {
  // The table marks a named creator with a prefix, while the dictionary keeps that fact in the
  // entry's kind. Putting the prefix back turns KovTPSFactoryTTRS into named:KovTPSFactoryTTRS and
  // keeps it apart from a command of the same name.
  return entry.kind == kovhost::DictionaryEntry::NamedCreator ? "named:" + entry.name : entry.name;
}

bool RegistersAnEntry(const std::string& description) {
  // With position 0, rfind can match only at the start, which makes this a prefix test. Lines with
  // meta: or string: are not looked for in the dictionary; named: lines are.
  return description.rfind("meta:", 0) != 0 && description.rfind("string:", 0) != 0;
}

// The library's own entries, in dictionary order (the tests register none of the table's).
std::vector<std::string> LibraryEntries() {
  // The table's C strings are copied into std::string so that the lookup compares text and not
  // pointers.
  const std::set<std::string> table(std::begin(kovlib::kRegistrationTable),
                                    std::end(kovlib::kRegistrationTable));
  // Filled by walking the dictionary and not the table, so the result shows the order of
  // registration, and a description registered twice appears twice.
  std::vector<std::string> found;
  for (const kovhost::DictionaryEntry& entry : kovhost::DictionaryEntries())
    if (table.count(Described(entry))) found.push_back(Described(entry));
  return found;
}

// Gives the first entry in dictionary order with this description, or null, which callers have to
// test before use. A named creator is found only under its named: form.
const kovhost::DictionaryEntry* Entry(const std::string& description) {
  for (const kovhost::DictionaryEntry& entry : kovhost::DictionaryEntries())
    if (Described(entry) == description) return &entry;
  return nullptr;
}

TEST(Registration, EveryEntryOfTheTableInItsOrder) {
  // Of these 95 lines, 50 are counted as commands and 38 as interface entries below, which leaves
  // 7 for the meta:, string: and named: lines. Adding or removing a registration means changing
  // the matching numbers here.
  ASSERT_EQ(std::size(kovlib::kRegistrationTable), 95u);
  int commands = 0, interfaces = 0;
  for (const char* description : kovlib::kRegistrationTable) {
    const std::string d = description;
    // A slash parts class and interface in an interface entry's description, so a line without one
    // counts as a command. Named creators have no slash either and are skipped first, or they
    // would raise the command count.
    if (!RegistersAnEntry(d) || d.rfind("named:", 0) == 0) continue;
    (d.find('/') == std::string::npos ? commands : interfaces)++;
  }
  EXPECT_EQ(commands, 50);
  EXPECT_EQ(interfaces, 38);

  std::vector<std::string> expected;
  for (const char* description : kovlib::kRegistrationTable)
    if (RegistersAnEntry(description)) expected.push_back(description);
  const std::vector<std::string> found = LibraryEntries();
  // This loop names each missing entry. The comparison of the whole lists after it also catches a
  // wrong order or a duplicate.
  for (const std::string& description : expected)
    EXPECT_NE(std::find(found.begin(), found.end(), description), found.end())
        << description << " is missing from the dictionary";
  EXPECT_EQ(found, expected);

  // The add-leader family's meta-objects are made before their entries (by the entries' getters).
  for (const char* name : {"KovTPSCmdAddLeader", "KovTPSCmdAddOriLink", "KovTPSCmdAddPosLink"}) {
    const KovMetaClass* meta = kovhost::FindClassMeta(name);
    // A missing meta-object ends the whole test and not just this turn of the loop, because ASSERT
    // returns from the function.
    ASSERT_NE(meta, nullptr) << name;
    EXPECT_EQ(meta->GetKind(), KovMetaClass::ComponentKind);
    EXPECT_STREQ(meta->GetModule(), "DraftingPyxCommands2");
  }
}

// One command of the list with the address of its factory, which is null when the weak symbol was
// not linked in.
struct CommandRow {
  const char* name;
  KovCommandFactory factory;
};
// Name and factory come from the same token, so they cannot drift apart: KovTPSCmdAddLeader gives
// that text as the name and fctCreateKovTPSCmdAddLeader as the factory.
#define KOV_TEST_COMMAND_ROW(Class) CommandRow{#Class, &fctCreate##Class},
const CommandRow kCommands[] = {KOV_TEST_COMMANDS(KOV_TEST_COMMAND_ROW)};

class RegisteredCommand : public kovtest::HostTest,
                          public ::testing::WithParamInterface<CommandRow> {};

// A command is registered under its class's name with fctCreate followed by it, and its factory
// answers null when the host allocator fails.
TEST_P(RegisteredCommand, UnderItsClassNameWithItsFactoryFailingToNull) {
  const CommandRow& row = GetParam();
  const kovhost::DictionaryEntry* entry = Entry(row.name);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->kind, kovhost::DictionaryEntry::Command);
  // Has to stand before the call at the end of the test: a weak factory that was not linked in is
  // null, and calling it would crash the run instead of failing this row.
  ASSERT_NE(row.factory, nullptr) << "no fctCreate" << row.name;
  EXPECT_EQ(entry->factory, row.factory);
  // The widget-introspection builders are made with the plain allocator.
  if (std::string(row.name).find("SYPMetaClassBuilder") != std::string::npos) return;
  // The failure is armed under this class's name right before the call, so that the null below is
  // the factory's answer to a failed allocation.
  Script().FailNextAllocation(row.name);
  EXPECT_EQ(row.factory(nullptr), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Registration, RegisteredCommand, ::testing::ValuesIn(kCommands),
                         [](const ::testing::TestParamInfo<CommandRow>& info) {
                           // gtest accepts only letters, digits and underscores in a parameter
                           // name, and no duplicates; the class names meet this as they stand.
                           return std::string(info.param.name);
                         });

// Besides the one it is registered on.
const std::vector<std::string> kDropTypes(std::begin(kovtest::kDropLateTypes) + 1,
                                          std::end(kovtest::kDropLateTypes));
// The order counts in these lists, since they are appended to the late type and compared with
// GetExtendedTypes() element by element. A KovTPSNonSemanticDimension row expects that type, then
// KovTPSDimension, then KovTPSBasicDim.
const std::vector<std::string> kDimTypes = {"KovTPSDimension", "KovTPSBasicDim"};
// Twelve types besides KovTPSText, so the three KovETPSSelectMove3DText rows stand for thirteen
// extended types each.
const std::vector<std::string> kTextTypes = {"KovTPSFlagNote",         "KovTPSWeld",
                                             "KovTPSRoughness",        "KovTPSNoa",
                                             "KovTPSNonSemanticDatum", "KovTPSNonSemanticTarget",
                                             "KovTPSNonSemanticGDT",   "KovTPSDatum",
                                             "KovTPSTarget",           "KovTPSToleranceWithoutDRF",
                                             "KovTPSToleranceWithDRF", "KovTPSCoordDim"};
// Used by the KovTPSView rows whose extension also covers the extraction view. The two
// KovETPSViewChangeViewSupport rows give an empty list instead and so stand for KovTPSView alone.
const std::vector<std::string> kViewTypes = {"KovTPSExtractionView"};

// What one interface entry should hand over. Kind, base and late types describe the class's
// meta-object and not the single entry, so rows of the same class have to repeat the same values.
struct InterfaceRow {
  const char* description;
  KovInterfaceCreator creator;
  int kind;
  const char* base;
  // Compared with its case: some rows expect Kovnull and others KovNull, so the two spellings must
  // not be merged.
  const char* lateType;
  std::vector<std::string> further;
};
// The last field passes through the variable arguments, so even a braced list with commas in it
// would reach the row whole. The address of a creator that was not linked in is null here, which
// the test checks.
#define KOV_TEST_INTERFACE_ROW(Description, Creator, Kind, Base, LateType, ...) \
  InterfaceRow{Description, &Creator, Kind, Base, LateType, __VA_ARGS__},
// Built at the first call and then kept, so a reference to a row stays valid for the rest of the
// run. The rows copy the type lists above, so the first call has to come after those lists are
// constructed.
const std::vector<InterfaceRow>& InterfaceRows() {
  static const std::vector<InterfaceRow> rows = {KOV_TEST_INTERFACES(KOV_TEST_INTERFACE_ROW)};
  return rows;
}

// The parameter is a row's index and not the row itself; the test body and the name generator both
// look it up in InterfaceRows().
class RegisteredInterface : public ::testing::TestWithParam<std::size_t> {};

// Each interface entry hands over its class's meta-object (kind, base, late types, module) and the
// creator the table names (TIE or BOA), with null and 1 as its last arguments.
TEST_P(RegisteredInterface, ItsMetaObjectAndCreator) {
  const InterfaceRow& row = InterfaceRows()[GetParam()];
  const kovhost::DictionaryEntry* entry = Entry(row.description);
  ASSERT_NE(entry, nullptr);
  // Checked before the comparison, because a creator that was not linked in is null and would
  // equal an entry whose creator is null too.
  ASSERT_NE(row.creator, nullptr);
  EXPECT_EQ(entry->creator, row.creator);
  EXPECT_EQ(entry->reserved, nullptr);
  EXPECT_EQ(entry->flag, 1);
  const KovMetaClass* meta = entry->classMeta;
  ASSERT_NE(meta, nullptr);
  EXPECT_EQ(meta->GetKind(), row.kind);
  // The next line reads the base's name, so a meta-object without a base has to stop the test
  // here.
  ASSERT_NE(meta->GetBaseMetaObject(), nullptr);
  EXPECT_STREQ(meta->GetBaseMetaObject()->GetClassName(), row.base);
  EXPECT_STREQ(meta->GetLateType(), row.lateType);
  EXPECT_STREQ(meta->GetModule(), "DraftingPyxCommands2");
  if (meta->IsExtension()) {
    // The late type comes first, then the further ones: a KovTPSView row with kViewTypes gives
    // KovTPSView, KovTPSExtractionView.
    std::vector<std::string> types = {row.lateType};
    types.insert(types.end(), row.further.begin(), row.further.end());
    EXPECT_EQ(meta->GetExtendedTypes(), types);
    // And the runtime finds it on each of them, once.
    for (const std::string& type : types) {
      // Several extensions can sit on one type, as the KovTPSView rows show, so only this
      // meta-object is counted among those found. A count of 0 would mean that the runtime does
      // not find it on the type, 2 that it was attached twice.
      const std::vector<const KovMetaClass*> found = kovhost::ExtensionsOf(type.c_str());
      EXPECT_EQ(std::count(found.begin(), found.end(), meta), 1) << type;
    }
  }
}

// The range is half open and gives the indexes 0 to 37, one for each row of KOV_TEST_INTERFACES.
// The bound has to follow the list: a row beyond it would get no test, and an index beyond the
// rows would read past the end of the vector.
INSTANTIATE_TEST_SUITE_P(Registration, RegisteredInterface, ::testing::Range<std::size_t>(0, 38),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                           std::string name = InterfaceRows()[info.param].description;
                           // gtest does not accept a slash in a parameter name, so
                           // KovEEditText/KovIEdit becomes KovEEditText_KovIEdit.
                           std::replace(name.begin(), name.end(), '/', '_');
                           return name;
                         });

// A class registered by several entries hands over one meta-object to all of them.
TEST(Registration, OneMetaObjectPerClass) {
  // The sets hold addresses, so a class keeps size 1 only if its entries hand over the very same
  // object and not equal copies.
  std::map<std::string, std::set<const KovMetaClass*>> metas;
  for (const InterfaceRow& row : InterfaceRows())
    if (const kovhost::DictionaryEntry* entry = Entry(row.description)) {
      const std::string d = row.description;
      // The part before the slash is the key: KovTPSHandle/KovIDbcHandle and
      // KovTPSHandle/KovIDbcHandleListener both go under KovTPSHandle.
      metas[d.substr(0, d.find('/'))].insert(entry->classMeta);
    }
  for (const auto& [cls, found] : metas) EXPECT_EQ(found.size(), 1u) << cls;
  // Rows without a dictionary entry are passed over above, so these lines make sure that two
  // classes with two rows each took part in the check.
  EXPECT_EQ(metas.count("KovTPSHandle"), 1u);
  EXPECT_EQ(metas.count("KovETPSViewChangeViewSupport"), 1u);
}

// The named creator comes after the text command, the text's edit extension and the ISO model's
// visualisation, right before its own interface entry.
TEST(Registration, TheNamedCreatorRightBeforeItsInterfaceEntry) {
  const std::vector<std::string> entries = LibraryEntries();
  // Gives a description's position among the library's entries, or the size of the list when it is
  // absent.
  auto at = [&](const std::string& d) {
    return std::find(entries.begin(), entries.end(), d) - entries.begin();
  };
  const auto named = at("named:KovTPSFactoryTTRS");
  // Rules out the position that stands for an absent entry before the order is compared.
  ASSERT_LT(named, static_cast<long>(entries.size()));
  // A name absent from the list gives its size, which named cannot exceed, so these three
  // comparisons also fail when the other entry is not registered.
  EXPECT_GT(named, at("KovTPSCmdTextCreation"));
  EXPECT_GT(named, at("KovEEditText/KovIEdit"));
  EXPECT_GT(named, at("KovEKovDbcModelForISO3DGeoVisu/KovI3DGeoVisu"));
  EXPECT_EQ(named + 1, at("KovTPSFactoryTTRS/KovITPSFactoryTTRS"));
  // The order of entries says nothing about the host's lookup by name, so that is asked on its
  // own.
  EXPECT_NE(kovhost::FindNamedCreator("KovTPSFactoryTTRS"), nullptr);
}

// The schema identifier is built at load with the other registrations.
TEST(Registration, TheSchemaIdentifierString) {
  // The table's string: lines are left out of the dictionary comparison, so the string is checked
  // through its accessor.
  EXPECT_EQ(kovlib::SchemaIdentifierKey(), KovUnicodeString("Pyx Identifier"));
}

}  // namespace
