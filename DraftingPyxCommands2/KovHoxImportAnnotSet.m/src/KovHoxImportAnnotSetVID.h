// The import panel: the content of the import command's window. It holds what the designer
// chose (the set's and the symmetry plane's names, the import kind and import-once, both kept as
// preferences from one confirmed import to the next), the list of reroute objects (a row each),
// which of its three fields has the focus, and tells its father command what the designer did
// by notifications. Its look is the style "Default" of "KovHoxImportAnnotSetVID.sypstyle".
#pragma once

#include "KovHoxImportAnnotSetNotifications.h"
#include "KovSO.h"
#include "KovSettingRepository.h"
#include "KovUnicodeString.h"
#include "KovVidCtlListView.h"
#include "KovVidWidget.h"

class KovHoxImportAnnotSetVID : public KovVidCtl {
  KOV_DECLARE_CLASS(KovHoxImportAnnotSetVID)
 public:
  // Which field has the focus.
  enum { FocusSetName = 0, FocusSymPlaneName = 1, FocusObjectList = 2 };

  KovHoxImportAnnotSetVID();
  ~KovHoxImportAnnotSetVID() override;

  KovString GetResourceFilename(int level) override;
  void TemplateDataUpdated() override;

  // The properties the style sheet binds.
  int GetRerouteOption() { return _rerouteOption; }
  void SetRerouteOption(int option);
  int GetFocus() { return _focus; }
  bool GetImportOnce() { return _importOnce; }
  void SetImportOnce(bool importOnce);
  bool GetIsAnyLogObjSelected() { return _isAnyLogObjSelected; }
  void SetIsAnyLogObjSelected(bool listed);
  KovUnicodeString GetAnnotSetName() { return _annotSetName; }
  // Shows the chosen set's name and moves the focus on (an empty name is refused).
  void SetAnnotSetName(const KovUnicodeString& name);
  KovUnicodeString GetSymPlaneName() { return _symPlaneName; }
  void SetSymPlaneName(const KovUnicodeString& name);
  KovUnicodeString GetDefaultLogObjName() { return _defaultLogObjName; }

  // The handlers the style sheet raises.
  void ImportFromEditorActivated(KovSYPEventArgs* args);
  void SymPlaneEditorActivated(KovSYPEventArgs* args);
  void LogObjListActivated(KovSYPEventArgs* args);
  void ClearSymmetryPlane(KovSYPEventArgs* args);
  void CB_EltObjListSelectionChange(KovSYPEventArgs* args);
  // A row's remove button ("RemoveEvent" of the row).
  void OnRemoveLogObj(KovBaseUnknown* sender, KovSYPEventArgs* args);

  // Rebuilds the list whole from the command's reroute objects (paths), in their order.
  HRESULT FillLogicalObjectList(KovSO* objects);
  // Selects the row of that object alone; null only clears the selection.
  void SelectLogicalObject(KovPathElement* path);
  HRESULT ReadPreferences();
  HRESULT WritePreferences();

  // The notifications, each made on its first request and owned by the panel.
  KovHoxClearSymPlanelNotif* GetClearSymPlaneNotif();
  KovHoxFocusChangeNotif* GetFocusChangeNotif();
  KovHoxLogObjRemovalNotif* GetLogObjRemovalNotif();
  KovHoxChangeRouteOptionNotif* GetChangeRouteOptionNotif();
  KovHoxLogObjSelectNotif* GetLogObjSelectNotif();

 private:
  void StoreFocus(int focus);
  void Announce(const char* property);
  void Notify(KovNotification* notification);
  KovUnicodeString DefaultObjectText() const;

  int _rerouteOption = 0;
  int _focus = FocusSetName;
  bool _importOnce = true;
  bool _isAnyLogObjSelected = false;
  KovVar<KovVidMdlStandardList> _listModel;
  KovVidCtlListView* _listView = nullptr;
  KovSysPreferenceRepository* _repository = nullptr;
  KovUnicodeString _annotSetName;
  KovUnicodeString _symPlaneName;
  KovUnicodeString _defaultLogObjName;
  KovHoxClearSymPlanelNotif* _clearNotif = nullptr;
  KovHoxFocusChangeNotif* _focusNotif = nullptr;
  KovHoxLogObjRemovalNotif* _removalNotif = nullptr;
  KovHoxChangeRouteOptionNotif* _routeOptionNotif = nullptr;
  KovHoxLogObjSelectNotif* _selectNotif = nullptr;
};
