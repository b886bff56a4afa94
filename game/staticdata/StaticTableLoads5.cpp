#include "game/staticdata/StaticTableLoads.hpp"

namespace game::table_loads {
template void LoadOfPart<5>(int);
}  // namespace game::table_loads
