#pragma once
#include "platform/render/draw.h"
