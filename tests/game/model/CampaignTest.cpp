#include <gtest/gtest.h>

#include "ModelFixture.hpp"
