#pragma once
#include "platform/math/vec.h"
