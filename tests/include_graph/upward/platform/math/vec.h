#pragma once
#include "platform/scene/node.h"
