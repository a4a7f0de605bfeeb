// The designer's 3D compass on a selected object: it asks the object's select-move extension
// (KovIAsmSelectMove3D under a product, KovISelectMove3D otherwise) to show its custom handles,
// feeds it the running transformation of each move or turn, snaps on the object's axis, and can
// grab one of the custom handles' manipulators, whose agent then receives the moves instead.
// Successive moves are one drag; each turn is a drag of its own (the drag under way ends first).
// Everything from the first step to the release is one undo step.
#pragma once

#include <string>
#include <vector>

#include "KovHostInterface.h"
#include "KovI3DCustomHandle.h"
#include "KovMathAxis.h"
#include "KovMathLine.h"
#include "KovMathTransformation.h"
#include "KovPathElement.h"

class KovExtAnnotManipAgent;
class KovISelectMove3D;
class KovIAsmSelectMove3D;

class KOVHOST_API KovCompass3D : public virtual KovBaseUnknown,
                                 public kovhost::Host<KovI3DCustomHandleManager> {
  KOV_DECLARE_CLASS(KovCompass3D)
 public:
  KovCompass3D();
  ~KovCompass3D() override;

  // Keeps the handle (one reference) until the compass leaves the object, and shows it.
  HRESULT Host_AddCustomHandle(KovI3DCustomHandle* handle) override;

  // Each answers "" or why nothing happened (the system's refusals are no error: they show in
  // the journal and in Describe).
  std::string On(KovPathElement* path);
  std::string Off();
  std::string Move(const KovMathVector& displacement);
  // A turn reaches the object in two steps, half of it and then all of it, as a drag does.
  std::string Turn(double degrees, const KovMathLine& axis);
  std::string Snap();
  std::string LetGo();
  std::string Grab(const std::string& handle);

  bool IsOn() const { return !!_object; }
  const KovMathTransformation& Running() const { return _running; }
  const KovMathAxis& Axis() const { return _axis; }
  int SnapMode() const { return _snapMode; }
  int HandleCount() const { return static_cast<int>(_handles.size()); }
  // The `dump ui` lines ("" while the compass is on nothing).
  std::string Describe() const override;

 private:
  HRESULT CallMove(KovMathTransformation& transformation);
  // One step of the running transformation: answers whether the object accepted it.
  bool Step(const KovMathTransformation& candidate);
  void OpenTransaction();
  void CloseTransaction();
  void MarkAgentsStale();
  // Ends the drag under way (EndMove); the undo step goes on until the release.
  void EndDrag();

  KovPathElement_var _path;
  KovBaseUnknown_var _object;
  KovVar<KovISelectMove3D> _move;
  KovVar<KovIAsmSelectMove3D> _asmMove;
  std::vector<KovVar<KovI3DCustomHandle>> _handles;
  HRESULT _attach = S_OK;
  bool _moving = false;
  bool _turning = false;  // the drag under way is a turn
  KovMathTransformation _running;
  KovMathAxis _axis;
  int _snapMode = 0;
  std::string _last;  // what the last action gave
  KovVar<KovExtAnnotManipAgent> _grabbedAgent;
  std::string _grabbedName;
  unsigned int _transaction = 0;
  bool _transactionOpen = false;
};

namespace kovhost {
// The open instance's compass (made on first use, gone with the instance).
KOVHOST_API KovCompass3D* Compass();
}  // namespace kovhost
