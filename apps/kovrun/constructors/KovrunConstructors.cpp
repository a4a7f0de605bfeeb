// The exported constructors kovrun offers to scripts (`construct SIGNATURE ARG...`): each row
// calls one constructor of a class the library exports, as another library would, with the
// objects the script's paths end at. Loaded by kovrun at the first `construct` line.
#include <stdexcept>

#include "KovITPS.h"
#include "KovITPSComponent.h"
#include "KovITPSFlagNote.h"
#include "KovITTRS.h"
#include "KovScenario.h"
#include "KovTPSCmdFlagNoteCreation.h"
#include "KovTPSCmdTextCreation.h"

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
