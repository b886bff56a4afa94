#include "CombatFixture.hpp"
