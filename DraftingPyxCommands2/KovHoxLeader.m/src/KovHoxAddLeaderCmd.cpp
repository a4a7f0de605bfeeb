// The leader end symbol of a drafting style.
#include "KovHoxAddLeaderCmd.h"

#include "KovDrwAnnotationServices.h"
#include "KovIDftStyle.h"

HRESULT KovHoxAddLeaderCmd::GetStyleLeaderSymbol(const KovUnicodeString& styleType, int& symbol) {
  if (styleType.GetLengthInChar() == 0) return E_FAIL;
  KovIDftStyle* style = nullptr;
  if (FAILED(KovDrwAnnotationServices::GetCurrentStyle(styleType, style)) || !style) {
    if (style) style->Release();
    return E_FAIL;
  }
  KovUnicodeString value;
  HRESULT hr = E_FAIL;
  if (SUCCEEDED(style->GetAttribute(KovUnicodeString("Leader.Symbol"), value, 1)))
    hr = GetSymbolTypeFromStandardEnum(value, symbol);
  style->Release();
  return hr;
}
