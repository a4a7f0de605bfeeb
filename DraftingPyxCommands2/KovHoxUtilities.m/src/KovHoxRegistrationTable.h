// The library's static initialisers, in the one order in which they run at load. Each
// registration object carries its position here as its init_priority, so the order is this
// table's whatever the link order. Entries whose classes do not exist yet are simply absent from
// the dictionary. The description of an entry is the name the dictionary gives it: a command
// name, "Class/Interface" for an interface entry, "named:Name" for a named creator; meta-object and
// string initialisers register nothing.
#pragma once

// The loading test reads this table line by line: one entry a line, as written.
// clang-format off
#define KOV_REGISTRATION_TABLE(X)                                                                     \
  X(CmdGeneratePresentation, "KovTPSCmdGeneratePresentation")                                         \
  X(CmdLoad3DData, "KovTPSCmdLoad3DData")                                                             \
  X(CmdRemovePresentation, "KovTPSCmdRemovePresentation")                                             \
  X(MetaAddLeader, "meta:KovTPSCmdAddLeader")                                                         \
  X(TieRepeatableAddLeader, "KovTPSCmdAddLeader/KovIRepeatableCommand")                               \
  X(CmdAddLeader, "KovTPSCmdAddLeader")                                                               \
  X(MetaAddOriLink, "meta:KovTPSCmdAddOriLink")                                                       \
  X(TieRepeatableAddOriLink, "KovTPSCmdAddOriLink/KovIRepeatableCommand")                             \
  X(CmdAddOriLink, "KovTPSCmdAddOriLink")                                                             \
  X(MetaAddPosLink, "meta:KovTPSCmdAddPosLink")                                                       \
  X(TieRepeatableAddPosLink, "KovTPSCmdAddPosLink/KovIRepeatableCommand")                             \
  X(CmdAddPosLink, "KovTPSCmdAddPosLink")                                                             \
  X(CmdOriLink, "KovTPSCmdOriLink")                                                                   \
  X(CmdPosLink, "KovTPSCmdPosLink")                                                                   \
  X(EditNonSemanticDatum, "KovEEditNonSemanticDatum/KovIEdit")                                        \
  X(CmdDatumCreation, "KovTPSCmdDatumCreation")                                                       \
  X(SelectMoveSelectorCapture, "KovESelectMoveSelectorTPSCapture/KovISelectMoveSelector")             \
  X(CmdCaptureMgt, "KovTPSCaptureMgtCmd")                                                             \
  X(CmdCaptureCreation, "KovTPSCmdCaptureCreation")                                                   \
  X(CmdCaptureExit, "KovTPSCmdCaptureExit")                                                           \
  X(CmdSetOrUnsetCurrent, "KovTPSCmdSetOrUnsetCurrent")                                               \
  X(CmdSwitchCaptureActiveViewState, "KovTPSCmdSwitchCaptureActiveViewState")                         \
  X(CmdSwitchCaptureCurrentState, "KovTPSCmdSwitchCaptureCurrentState")                               \
  X(CmdConnectionMgt, "KovTPSConnectionMgtCmd")                                                       \
  X(EditNonSemanticTarget, "KovEEditNonSemanticTarget/KovIEdit")                                      \
  X(CmdTargetCreation, "KovTPSCmdTargetCreation")                                                     \
  X(EditFlagNote, "KovEEditFlagNote/KovIEdit")                                                        \
  X(CmdFlagNoteCreation, "KovTPSCmdFlagNoteCreation")                                                 \
  X(EditNonSemanticGDT, "KovEEditNonSemanticGDT/KovIEdit")                                            \
  X(CmdNonSemanticGDTCreation, "KovTPSCmdNonSemanticGDTCreation")                                     \
  X(HyperlinkEmptyUnicodeString, "string:empty KovUnicodeString")                                     \
  X(HyperlinkEmptyString, "string:empty KovString")                                                   \
  X(DropOnApplication, "KovEPyxFeatureDropOnApplication/KovIAfrDropExternalObject")                   \
  X(CmdManageHiddenText, "KovTPSCmdManageHiddenText")                                                 \
  X(CmdImportAnnotSet, "KovHoxImportAnnotSetCmd")                                                     \
  X(CmdImportAnnotSetMultiDoc, "KovHoxImportAnnotSetMultiDocCmd")                                     \
  X(BuilderImportAnnotSetVID, "KovHoxImportAnnotSetVIDSYPMetaClassBuilder")                           \
  X(BuilderLogObjItem, "KovHoxLogObjItemSYPMetaClassBuilder")                                         \
  X(CmdHoxAddLeader, "KovHoxAddLeaderCmd")                                                            \
  X(ContextualMenuExtrView, "KovEContextualMenuExtrView/KovIContextualMenu")                          \
  X(CmdCreateExtractionView, "KovTPSCmdCreateExtractionView")                                         \
  X(BoxPreviewGeoVisu, "KovEDbc2DBoxManipAgentPreview3DGeoVisu/KovI3DGeoVisu")                        \
  X(CaptureCompassSnap, "KovESelectMove3DCapture/KovI3DCompassSnap")                                  \
  X(CaptureSelectMove3D, "KovESelectMove3DCapture/KovISelectMove3D")                                  \
  X(CaptureAsmSelectMove3D, "KovESelectMove3DCapture/KovIAsmSelectMove3D")                            \
  X(CustomHandleDim, "KovETPS3DCustomHandleDim/KovI3DCustomHandle")                                   \
  X(CustomHandleText, "KovETPS3DCustomHandleText/KovI3DCustomHandle")                                 \
  X(DimCompassSnap, "KovETPSSelectMove3DDim/KovI3DCompassSnap")                                       \
  X(DimSelectMove3D, "KovETPSSelectMove3DDim/KovISelectMove3D")                                       \
  X(DimAsmSelectMove3D, "KovETPSSelectMove3DDim/KovIAsmSelectMove3D")                                 \
  X(TextCompassSnap, "KovETPSSelectMove3DText/KovI3DCompassSnap")                                     \
  X(TextSelectMove3D, "KovETPSSelectMove3DText/KovISelectMove3D")                                     \
  X(TextAsmSelectMove3D, "KovETPSSelectMove3DText/KovIAsmSelectMove3D")                               \
  X(HandleListener, "KovTPSHandle/KovIDbcHandleListener")                                             \
  X(HandleHandle, "KovTPSHandle/KovIDbcHandle")                                                       \
  X(CmdCurvDim, "KovTPSCurvDimCmd")                                                                   \
  X(EditNoa, "KovEEditNoa/KovIEdit")                                                                  \
  X(NoaCatalogIntegration, "KovETPSNoaCatalogIntegration/PLMICatalogIntegration")                     \
  X(NoaCatalogUsage, "KovETPSNoaCatalogUsage/PLMICatalogUsage")                                       \
  X(CmdNoaCreation, "KovTPSCmdNoaCreation")                                                           \
  X(CmdNoaInstantiation, "KovTPSCmdNoaInstantiation")                                                 \
  X(CmdAddAutoGroup, "KovTPSCmdAddAutoGroupTPS")                                                      \
  X(CmdAddManuGroup, "KovTPSCmdAddManuGroupTPS")                                                      \
  X(CmdQuickDim, "KovTPSQuickDimCmd")                                                                 \
  X(CmdTextQryLink, "KovTPSCmdTextQryLink")                                                           \
  X(EditRoughness, "KovEEditRoughness/KovIEdit")                                                      \
  X(CmdRoughnessCreation, "KovTPSCmdRoughnessCreation")                                               \
  X(BoxProxyGeoVisu, "KovEDbc2DBoxManipulatableProxy3DGeoVisu/KovI3DGeoVisu")                         \
  X(EditText, "KovEEditText/KovIEdit")                                                                \
  X(CmdAddDimVisu, "KovTPSCmdAddDimVisu")                                                             \
  X(CmdTextCreation, "KovTPSCmdTextCreation")                                                         \
  X(CmdInstanciateSchema, "KovTPSCmdInstanciateSchema")                                               \
  X(SchemaIdentifierString, "string:Pyx Identifier")                                                  \
  X(CmdCreateSchema, "KovTPSCreateSchema")                                                            \
  X(CmdUpgradeUdf, "KovTPSUpgradeUdf")                                                                \
  X(ModelForISOGeoVisu, "KovEKovDbcModelForISO3DGeoVisu/KovI3DGeoVisu")                               \
  X(NamedFactoryTTRS, "named:KovTPSFactoryTTRS")                                                      \
  X(TieFactoryTTRS, "KovTPSFactoryTTRS/KovITPSFactoryTTRS")                                           \
  X(ViewContextSpecific, "KovEDbcTPSViewContextSpecific/KovIDbcContextSpecific")                      \
  X(EditView, "KovEEditView/KovIEdit")                                                                \
  X(ViewChangeViewSupport, "KovETPSViewChangeViewSupport/KovIFwlChangeViewSupport")                   \
  X(ViewChangeViewSupportObservable, "KovETPSViewChangeViewSupport/KovINuqChangeViewSupportObservable") \
  X(ViewTextCreation, "KovETPSViewTextCreation/KovITPSViewTextCreation")                              \
  X(CmdViewEditFilter, "KovPyxViewEditFilterCmd")                                                     \
  X(CmdActivateView, "KovTPSCmdActivateView")                                                         \
  X(CmdCreateView, "KovTPSCmdCreateView")                                                             \
  X(CmdInvertNormal, "KovTPSCmdInvertNormal")                                                         \
  X(CmdProjectedView, "KovTPSCmdProjectedView")                                                       \
  X(CmdSelectViewAnnot, "KovTPSCmdSelectViewAnnot")                                                   \
  X(CmdSelectViews, "KovTPSCmdSelectViews")                                                           \
  X(CmdTransferToView, "KovTPSCmdTransferToView")                                                     \
  X(CmdProjectionViewCreation, "KovTPSProjectionViewCreation")                                        \
  X(CmdViewAssoc, "KovTPSViewAssocCmd")                                                               \
  X(EditWeld, "KovEEditWeld/KovIEdit")                                                                \
  X(CmdWeldCreation, "KovTPSCmdWeldCreation")

namespace kovlib {

// Turns the registration table into two parallel compile-time lists: an enumerator for each
// entry's position, from 0, and the text naming that entry. Both come from expanding the same
// table macro, so the text at index n always belongs to the enumerator with value n.
// KOV_REGISTRATION_PRIORITY adds 1000 to the position, and KOV_REGISTRATION_ORDER makes that the
// init_priority of a registration object defined elsewhere. Moving, inserting or removing a line
// therefore changes the load order and shifts the priority of each entry after it, so every source
// that uses the table has to be rebuilt together.
enum class RegistrationIndex : int {
// Keeps the Id of an entry and drops its description. The comma belongs to the expansion because
// the table puts no separator between its X(...) calls; the one after the last entry is what lets
// Count follow. An Id must be a valid identifier, appear once and not be Count, or the enum does
// not compile. The same Id is pasted into the object name kovRegistration<Id> by the entry macros,
// and an entry macro given an Id that the table lacks fails to compile instead of getting a wrong
// position.
#define KOV_REGISTRATION_INDEX(Id, Description) Id,
  // Expands to the bare Ids in table order, so the first three are CmdGeneratePresentation = 0,
  // CmdLoad3DData = 1 and CmdRemovePresentation = 2, and Count, written after them, equals the
  // number of entries. The helper macro has to be defined at this point, not where the table is
  // defined, since the table only names it through its parameter X. Further down MetaAddLeader is
  // 3, TieRepeatableAddLeader 4 and CmdAddLeader 5, which places the meta-object of that command
  // before its interface entry and the interface entry before the command itself.
  KOV_REGISTRATION_TABLE(KOV_REGISTRATION_INDEX)
#undef KOV_REGISTRATION_INDEX
      Count
};

// The descriptions, in table order.
inline constexpr const char* kRegistrationTable[] = {
#define KOV_REGISTRATION_DESCRIPTION(Id, Description) Description,
    KOV_REGISTRATION_TABLE(KOV_REGISTRATION_DESCRIPTION)
#undef KOV_REGISTRATION_DESCRIPTION
};

}  // namespace kovlib

// The init_priority of a table entry (priorities below 1000 are left to the runtime).
#define KOV_REGISTRATION_PRIORITY(Id) (1000 + static_cast<int>(::kovlib::RegistrationIndex::Id))
// Stands between the name of a registration object and its constructor arguments, as the entry
// macros place it. Lower priorities are initialised first: CmdLoad3DData is at position 1 and gets
// 1001, CmdAddLeader is at 5 and gets 1005, so the former registers earlier even when its object
// file is linked later. Objects without the attribute run after all of these. The attribute needs
// an integer constant, which the cast enumerator is, and it may only be put on namespace-scope
// objects of class type, not on locals or plain integers. The leading :: lets the macro work
// inside any namespace.
#define KOV_REGISTRATION_ORDER(Id) __attribute__((init_priority(KOV_REGISTRATION_PRIORITY(Id))))
// clang-format on
