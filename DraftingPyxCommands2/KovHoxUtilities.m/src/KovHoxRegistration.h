// Writing one registration of the table: each is a file-scope object beside the class it
// registers, carrying its table position as its init_priority.
#pragma once

#include "KovFillDictionary.h"
#include "KovHostInterface.h"
#include "KovHoxRegistrationTable.h"

// A command entry: "Class" with its factory fctCreate<Class>, which the module defines and which
// reads its argument as a text (or takes none).
#define KOV_COMMAND_ENTRY(Id, Class) KOV_COMMAND_ENTRY_ARGUMENT(Id, Class, Text)
// The same for a factory that reads its argument otherwise (Int, Path, Object: KovFactoryArgument).
#define KOV_COMMAND_ENTRY_ARGUMENT(Id, Class, Argument)                    \
  KovBaseUnknown* fctCreate##Class(void* argument);                        \
  static KovFillDictionary kovRegistration##Id KOV_REGISTRATION_ORDER(Id)( \
      #Class, &fctCreate##Class, KovFactoryArgument::Argument)

// An interface entry: the class's meta-object, the interface's, and the TIE or BOA creator.
#define KOV_INTERFACE_ENTRY(Id, ClassMeta, Interface, Creator)             \
  static KovFillDictionary kovRegistration##Id KOV_REGISTRATION_ORDER(Id)( \
      (ClassMeta), Interface::MetaObject(), &Creator, nullptr, 1)
