// The record of one pick of the dimension commands: the picked element, a second element, the 2D
// point of the pick and its annotation information, with the body the pick belongs to. Records
// are plain values the commands copy into their selection lists; heirs add what they need.
#pragma once

#include "KovBaseUnknown.h"
#include "KovHostExport.h"
#include "KovHostInterface.h"
#include "KovMathPoint2D.h"
#include "KovVar.h"

// What kind of element a pick found (0: nothing said).
typedef int KovAnnInfo;

// The default annotation configuration a record is made with.
inline constexpr int KovAnnDefaultConfiguration = 1;

// Any record of a selection list.
class KOVHOST_API KovAnnSelection {
 public:
  KovAnnSelection();
  KovAnnSelection(const KovAnnSelection& other);
  KovAnnSelection& operator=(const KovAnnSelection& other);
  virtual ~KovAnnSelection();

  virtual const char* IsA() const;
  // 1 for its own class name and its bases'.
  virtual int IsAKindOf(const char* name) const;
  // A new record of the same class, for the caller to delete.
  virtual KovAnnSelection* Copy() const;
  static const char* ClassName() { return "KovAnnSelection"; }
};

// What an annotation is attached to: the body of its geometry. SetBody takes the body, or
// clears it with an empty handle.
#define KovAnnAnnotable_METHODS(X, C) X(C, PLAIN, void, SetBody, (const KovBaseUnknown_var&))

class KOVHOST_API KovAnnAnnotable {
 public:
  KOV_HOST_METHODS(KovAnnAnnotable)
  KovAnnAnnotable();
  KovAnnAnnotable(const KovAnnAnnotable& other);
  KovAnnAnnotable& operator=(const KovAnnAnnotable& other);
  virtual ~KovAnnAnnotable();
  KovBaseUnknown* GetAnnotableBody() const { return _body; }

 private:
  KovBaseUnknown_var _body;
};

class KOVHOST_API KovAnn3D2DSelection : public KovAnnSelection, public KovAnnAnnotable {
 public:
  // The point may be null ((0, 0) is kept).
  KovAnn3D2DSelection(KovBaseUnknown* element, KovBaseUnknown* secondElement, KovMathPoint2D* point,
                      KovAnnInfo info, int configuration = KovAnnDefaultConfiguration);
  KovAnn3D2DSelection(const KovAnn3D2DSelection& other);
  KovAnn3D2DSelection& operator=(const KovAnn3D2DSelection& other);
  ~KovAnn3D2DSelection() override;

  const char* IsA() const override;
  int IsAKindOf(const char* name) const override;
  KovAnnSelection* Copy() const override;
  static const char* ClassName() { return "KovAnn3D2DSelection"; }

  KovBaseUnknown* GetElement() const { return _element; }
  KovBaseUnknown* GetSecondElement() const { return _secondElement; }
  const KovMathPoint2D& GetPoint() const { return _point; }
  KovAnnInfo GetInfo() const { return _info; }
  int GetConfiguration() const { return _configuration; }

 private:
  KovBaseUnknown_var _element;
  KovBaseUnknown_var _secondElement;
  KovMathPoint2D _point;
  KovAnnInfo _info = 0;
  int _configuration = KovAnnDefaultConfiguration;
};
