#include "game/staticdata/StaticTableLoads.hpp"

namespace game::table_loads {
template void LoadOfPart<3>(int);
}  // namespace game::table_loads
