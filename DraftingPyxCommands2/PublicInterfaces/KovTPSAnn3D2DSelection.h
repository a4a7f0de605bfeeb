// The record of one pick of the 3D dimension commands: the host's record with what a 3D
// dimension needs besides, the picked toleranced surface (TTRS), its body and its product. Each
// of the three is held with one reference, or is null.
#pragma once

#include "DraftingPyxCommands2Export.h"
#include "KovAnn3D2DSelection.h"

class KovITTRS;
class KovBody;
class KovIProduct;

class ExportedByDraftingPyxCommands2 KovTPSAnn3D2DSelection : public KovAnn3D2DSelection {
 public:
  KovTPSAnn3D2DSelection(KovBaseUnknown* element, KovBaseUnknown* secondElement,
                         KovMathPoint2D* point, KovAnnInfo info);
  // The host part copied, the three fields empty.
  explicit KovTPSAnn3D2DSelection(const KovAnn3D2DSelection& record);
  // The host part copied, the three fields shared.
  KovTPSAnn3D2DSelection(const KovTPSAnn3D2DSelection& other);
  KovTPSAnn3D2DSelection& operator=(const KovTPSAnn3D2DSelection& other);
  ~KovTPSAnn3D2DSelection() override;

  KovAnnSelection* Copy() const override;
  const char* IsA() const override;
  int IsAKindOf(const char* name) const override;
  static const char* ClassName() { return "KovTPSAnn3D2DSelection"; }

  // The field with one more reference for the caller; E_FAIL without out argument or value.
  HRESULT GetSelectedElement(KovITTRS** element) const;
  HRESULT GetBody(KovBody** body) const;
  HRESULT GetProduct(KovIProduct** product) const;
  HRESULT SetSelectedElement(KovITTRS* element);
  // A body is also the host part's annotable body; null only clears the field.
  HRESULT SetBody(KovBody* body);
  HRESULT SetProduct(KovIProduct* product);

 private:
  KovITTRS* _selectedElement = nullptr;
  KovBody* _body = nullptr;
  KovIProduct* _product = nullptr;
};
