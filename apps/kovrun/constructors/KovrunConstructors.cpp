// The exported constructors kovrun offers to scripts (`construct SIGNATURE ARG...`): each row
// calls one constructor of a class the library exports, as another library would, with the
// objects the script's paths end at. Loaded by kovrun at the first `construct` line.
#include <cstdlib>
#include <stdexcept>

#include "KovITPS.h"
#include "KovITPSComponent.h"
#include "KovITPSFlagNote.h"
#include "KovITTRS.h"
#include "KovScenario.h"
#include "KovTPSCmdFlagNoteCreation.h"
#include "KovTPSCmdInstanciateSchema.h"
#include "KovTPSCmdTextCreation.h"
#include "KovTTRS.h"

namespace {

using kovhost::StartArgument;

// The object a path argument ends at as the interface the constructor takes; null for `null`.
// A path whose object does not answer it is the script's mistake.
template <class I>
KovVar<I> Given(const StartArgument& argument, const char* signature) {
  if (argument.kind != StartArgument::Kind::Path || argument.path.chain.empty()) return KovVar<I>();
  KovBaseUnknown* object = argument.path.chain.back();
  KovVar<I> typed(object);
  if (!typed)
    throw std::invalid_argument(std::string(signature) + ": " + argument.path.text + " is no " +
                                I::kovInterfaceName());
  return typed;
}

// A surface argument: the TTRS at the path, or one made on the geometry there (as another
// library makes one on a picked face). The command holds its own reference.
KovVar<KovITTRS> Surface(const StartArgument& argument, const char* signature) {
  if (argument.kind == StartArgument::Kind::Path && !argument.path.chain.empty())
    if (auto* geometry = dynamic_cast<kovhost::ModelObject*>(argument.path.chain.back());
        geometry && !KovVar<KovITTRS>(static_cast<KovBaseUnknown*>(geometry))) {
      KovVar<KovITTRS> made;
      made.Attach(
          static_cast<KovITTRS*>(kovhost::MakeTTRS("TTRS:" + geometry->Name(), {geometry}, 2)));
      return made;
    }
  return Given<KovITTRS>(argument, signature);
}

struct Table {
  Table() {
    Add("KovTPSCmdTextCreation(KovITPSText*)", {StartArgument::Kind::Path},
        [](const Args& a, const char* s) {
          return new KovTPSCmdTextCreation(Given<KovITPSText>(a[0], s).Get());
        });
    Add("KovTPSCmdTextCreation(KovITTRS*,KovITPS*,KovCommandMode)",
        {StartArgument::Kind::Path, StartArgument::Kind::Path, StartArgument::Kind::Int},
        [](const Args& a, const char* s) {
          return new KovTPSCmdTextCreation(Given<KovITTRS>(a[0], s).Get(),
                                           Given<KovITPS>(a[1], s).Get(),
                                           static_cast<KovCommandMode>(a[2].number));
        });
    Add("KovTPSCmdFlagNoteCreation(KovITPSFlagNote*)", {StartArgument::Kind::Path},
        [](const Args& a, const char* s) {
          return new KovTPSCmdFlagNoteCreation(Given<KovITPSFlagNote>(a[0], s).Get());
        });
    Add("KovTPSCmdFlagNoteCreation(KovITTRS*,KovITPS*,unsigned char,KovCommandMode)",
        {StartArgument::Kind::Path, StartArgument::Kind::Path, StartArgument::Kind::Int,
         StartArgument::Kind::Int},
        [](const Args& a, const char* s) {
          return new KovTPSCmdFlagNoteCreation(
              Given<KovITTRS>(a[0], s).Get(), Given<KovITPS>(a[1], s).Get(),
              static_cast<unsigned char>(a[2].number), static_cast<KovCommandMode>(a[3].number));
        });
    // The schema instantiation on a surface, with the pattern-text flag; the second form also
    // hands it the pattern text's place ("X Y Z", the vector type 0 along Z).
    Add("KovTPSCmdInstanciateSchema(KovITTRS*,unsigned char)",
        {StartArgument::Kind::Path, StartArgument::Kind::Int}, [](const Args& a, const char* s) {
          return new KovTPSCmdInstanciateSchema(Surface(a[0], s).Get(),
                                                static_cast<unsigned char>(a[1].number));
        });
    Add("KovTPSCmdInstanciateSchema(KovITTRS*,unsigned char)+SetPointAndVector",
        {StartArgument::Kind::Path, StartArgument::Kind::Int, StartArgument::Kind::Text},
        [](const Args& a, const char* s) {
          auto* command = new KovTPSCmdInstanciateSchema(Surface(a[0], s).Get(),
                                                         static_cast<unsigned char>(a[1].number));
          const std::string& at = a[2].text;
          char* end = nullptr;
          const double x = std::strtod(at.c_str(), &end);
          const double y = std::strtod(end, &end);
          const double z = std::strtod(end, &end);
          command->SetPointAndVector(KovMathPoint(x, y, z), 0, KovMathVector(0, 0, 1));
          return command;
        });
  }

  using Args = std::vector<StartArgument>;
  template <class Make>
  static void Add(const char* signature, std::vector<StartArgument::Kind> parameters, Make make) {
    kovhost::RegisterScenarioConstructor(
        {signature, std::move(parameters),
         [signature, make](const Args& a) -> KovCommand* { return make(a, signature); }});
  }
};

const Table table;

}  // namespace
