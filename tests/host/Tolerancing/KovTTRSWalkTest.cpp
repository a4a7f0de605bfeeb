// The walk of a TTRS's tree for its first RGE, which stops there, and the users a component
// shared by many TTRS keeps while they take it, go and give it back: both must answer as the
// whole walk and the plain list of users would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KovTTRS.h"

namespace {

using kovhost::ModelObject;
using kovhost::RGE;
using kovhost::TTRS;

KovVar<TTRS> NewTTRS(const std::string& name, std::vector<ModelObject*> components) {
  KovVar<TTRS> ttrs;
  ttrs.Attach(new TTRS(name));
  std::vector<KovVar<ModelObject>> held(components.begin(), components.end());
  ttrs->SetComponents(std::move(held));
  return ttrs;
}

std::vector<std::string> Names(const std::vector<TTRS*>& users) {
  std::vector<std::string> names;
  for (TTRS* user : users) names.push_back(user->Name());
  return names;
}

TEST(TTRSWalk, TheFirstRGEIsTheWholeWalksFirst) {
  KovVar<ModelObject> edge;
  edge.Attach(new ModelObject("edge", "Edge.1"));
  KovVar<TTRS> piece, other;
  piece.Attach(kovhost::MakeTTRS("Piece", {edge.Get()}));
  other.Attach(kovhost::MakeTTRS("Other", {edge.Get()}));
  KovVar<TTRS> empty = NewTTRS("Empty", {});
  KovVar<TTRS> cycle = NewTTRS("Cycle", {});
  KovVar<TTRS> inCycle = NewTTRS("InCycle", {cycle.Get()});
  cycle->SetComponents({KovVar<ModelObject>(inCycle.Get()), KovVar<ModelObject>(other.Get())});
  struct Case {
    const char* what;
    KovVar<TTRS> top;
    RGE* first;
  };
  const std::vector<Case> cases = {
      {"no component", empty, nullptr},
      {"an empty TTRS before the RGEs", NewTTRS("Late", {empty.Get(), piece.Get()}),
       piece->GetRGEs().front()},
      {"a TTRS met again", NewTTRS("Shared", {NewTTRS("W", {piece.Get()}).Get(), piece.Get()}),
       piece->GetRGEs().front()},
      {"a cycle before the RGE", NewTTRS("Loop", {inCycle.Get()}), other->GetRGEs().front()},
  };
  for (const Case& c : cases) {
    const std::vector<RGE*> all = c.top->AllRGEs();
    EXPECT_EQ(c.top->FirstRGE(), all.empty() ? nullptr : all.front()) << c.what;
    EXPECT_EQ(c.top->FirstRGE(), c.first) << c.what;
  }
  cycle->SetComponents({});
}

TEST(TTRSWalk, ASharedComponentKeepsItsLivingUsersInOrder) {
  KovVar<TTRS> piece = NewTTRS("Piece", {});
  std::vector<KovVar<TTRS>> users;
  for (int i = 1; i <= 40; ++i) users.push_back(NewTTRS("W." + std::to_string(i), {piece.Get()}));
  // Every third goes, then the last ones give it back latest first, as an undo would.
  for (std::size_t i = 0; i < users.size(); i += 3) users[i] = KovVar<TTRS>();
  for (std::size_t i = 39; i >= 35; --i)
    if (users[i]) users[i]->SetComponents({});
  std::vector<std::string> expected;
  for (int i = 1; i <= 35; ++i)
    if ((i - 1) % 3 != 0) expected.push_back("W." + std::to_string(i));
  EXPECT_EQ(Names(piece->Users()), expected);
  // New users after the dead ones come last.
  KovVar<TTRS> late = NewTTRS("Late", {piece.Get(), piece.Get()});
  expected.push_back("Late");
  expected.push_back("Late");
  EXPECT_EQ(Names(piece->Users()), expected);
  late->SetComponents({piece.Get()});
  expected.pop_back();
  EXPECT_EQ(Names(piece->Users()), expected);
}

}  // namespace
