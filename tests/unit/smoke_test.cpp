/*
 * Passes whenever the engine header compiles and the test program links.
 */
#include "engine/engine.h"

#include <gtest/gtest.h>

TEST(Smoke, Builds) { SUCCEED(); }
