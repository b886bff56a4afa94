#include "game/staticdata/StaticTableLoads.hpp"

namespace game::table_loads {
template void LoadOfPart<2>(int);
}  // namespace game::table_loads
